#pragma once
// The rounds of a run by the count they were bet at: how many, and the sum and sum of squares of their
// results per unit bet, in half units (whole numbers), so tables of threads, or of processes on many
// machines, add up exactly in any order. From it: the share of rounds and the EV per unit bet at each
// count, and the variance a bet ramp sized by the count needs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

struct CountBin {
    long long rounds = 0;
    long long sum = 0;        // results, half units per unit bet
    long long sumSquares = 0; // their squares
};

class CountTable {
public:
    // Counts beyond these are gathered at the ends (a true count past ±30 or a running count past ±60 is
    // met once in many millions of rounds).
    static constexpr int kLow = -60;
    static constexpr int kHigh = 60;
    static constexpr int kBins = kHigh - kLow + 1;

    void add(int count, int halfUnits) {
        CountBin& b = bins_[static_cast<size_t>(index(count))];
        ++b.rounds;
        b.sum += halfUnits;
        b.sumSquares += static_cast<long long>(halfUnits) * halfUnits;
    }
    void merge(const CountTable& other);
    bool empty() const;
    long long rounds() const;
    const CountBin& at(int count) const { return bins_[static_cast<size_t>(index(count))]; }

    // The raw bins, low count first, for sending between processes.
    const std::array<CountBin, kBins>& bins() const { return bins_; }
    std::array<CountBin, kBins>& bins() { return bins_; }

private:
    static int index(int count) { return (count < kLow ? kLow : count > kHigh ? kHigh : count) - kLow; }
    std::array<CountBin, kBins> bins_{};
};

// One count's figures per unit bet (units, not half units).
struct CountRow {
    int count = 0;
    bool orLess = false; // the lowest row gathers every count below
    bool orMore = false; // the highest row every count above
    long long rounds = 0;
    double share = 0;    // of all rounds
    double ev = 0;       // per unit bet
    double se = 0;       // standard error of ev
    double variance = 0; // of the result per unit bet
    double secondMoment = 0;
};

// The counts met, low to high. Counts met in fewer than `minShare` of the rounds at either end are folded
// into the rows next to them, so the first and last rows read "or less" and "or more".
std::vector<CountRow> CountRows(const CountTable& table, double minShare = 0.0);

} // namespace sim
