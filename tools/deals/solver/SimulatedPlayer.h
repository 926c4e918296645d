// A casual player, by whose success the level of a deal is measured. It sees no covered card, remembers nothing, never
// takes a move back and now and then overlooks one.
#pragma once

#include "solver/Move.h"

namespace solver {

/// How many of `games` attempts at the deal are won. The same arguments always give the same count.
int CountSimulatedWins(const deals::Deck& deck, Draw draw, int games);

} // namespace solver
