// The game's source of chance. Tests seed it, so that a run can be replayed. Not for secrets.
#pragma once

#include <QRandomGenerator>

namespace engine {

void SeedRandom(quint32 seed);
QRandomGenerator& RandomGenerator();

/// A whole number from `min` up to, but not including, `max`; `min` when the range is empty.
int RandomInt(int min, int max);

float RandomFloat(float min, float max);

} // namespace engine
