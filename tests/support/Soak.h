// Endurance: plays the whole app at random, under a server that is at times slow, silent or gone. Every so often it
// checks that the cards are in order, that there is a way back to the start menu, and that the balances agree with the
// server's. Whatever the driver fails a test for fails this too.
#pragma once

#include <QtGlobal>

namespace test {

/// One player's story: a fresh installation, started several times, each in a process of its own. The seed decides the
/// screen, the language and every action, so the same arguments replay it.
void Soak(quint32 seed, int actions, bool narrate = false);

} // namespace test
