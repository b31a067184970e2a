#pragma once
// The one source of randomness: shuffles, tough hands, music tracks and test play draw from it.
// The application seeds it from the clock; tests install a fixed sequence so a shoe is predictable.

#include <QList>
#include <memory>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1) of single precision.
    virtual float nextSingle() = 0;
    // Start afresh before a shuffle (the clock source is seeded once and goes on; a fixed source ignores
    // this).
    virtual void reseed() = 0;
    // Int(low + r * (high - low + 1)): a whole number from low to high inclusive.
    int pick(int low, int high);
};

class ClockRandom : public RandomSource {
public:
    ClockRandom();
    float nextSingle() override;
    void reseed() override;

private:
    std::mt19937 engine_;
};

// Repeats the given values in order (each must be in [0, 1)); an empty list always gives 0.
class SequenceRandom : public RandomSource {
public:
    explicit SequenceRandom(QList<float> values = {}) : values_(std::move(values)) {}
    float nextSingle() override;
    void reseed() override {}

private:
    QList<float> values_;
    qsizetype next_ = 0;
};
