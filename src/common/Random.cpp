#include "common/Random.h"

#include <chrono>
#include <cmath>

int RandomSource::pick(int low, int high) {
    const float r = nextSingle();
    return static_cast<int>(std::floor(low + static_cast<double>(r) * (high - low + 1)));
}

ClockRandom::ClockRandom() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::random_device device;
    std::seed_seq seq{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32), device()};
    engine_.seed(seq);
}

float ClockRandom::nextSingle() {
    // 24 random bits give every representable single in [0, 1) on an even grid, never 1.0.
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

void ClockRandom::reseed() {
    // Seeded once when made: the stream goes on from there, as unpredictable as a new seed and without
    // opening the system's entropy source before every shuffle.
}

float SequenceRandom::nextSingle() {
    if (values_.isEmpty()) return 0.0f;
    const float v = values_[next_ % values_.size()];
    ++next_;
    return v;
}
