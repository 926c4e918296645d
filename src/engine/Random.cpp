/*
 * Draws every number here from one generator shared by the whole process, which seeds itself on
 * first use and repeats its sequence after SeedRandom with the same seed.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine {

void SeedRandom(quint32 seed) {
    RandomGenerator().seed(seed);
}

QRandomGenerator& RandomGenerator() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

int RandomInt(int min, int max) {
    return max > min ? RandomGenerator().bounded(min, max) : min;
}

float RandomFloat(float min, float max) {
    return std::lerp(min, max, static_cast<float>(RandomGenerator().generateDouble()));
}

} // namespace engine
