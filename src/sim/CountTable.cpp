/*
 * Turns per-count sums of results, kept in whole half units, into per-count rows. merge and rounds
 * add the bins up. CountRows finds the lowest and highest counts met and folds thin tails into the
 * end rows. It then converts each row's sums to EV, second moment, variance and standard error in
 * units.
 */
#include "sim/CountTable.h"

#include <cmath>

namespace sim {

// Whole-number sums bin by bin, so merging tables in any order gives the same table.
void CountTable::merge(const CountTable& other) {
    for (size_t i = 0; i < bins_.size(); ++i) {
        bins_[i].rounds += other.bins_[i].rounds;
        bins_[i].sum += other.bins_[i].sum;
        bins_[i].sumSquares += other.bins_[i].sumSquares;
    }
}

bool CountTable::empty() const {
    return rounds() == 0;
}

long long CountTable::rounds() const {
    long long n = 0;
    for (const CountBin& b : bins_)
        n += b.rounds;
    return n;
}

// For example, with minShare 0.01 over 1000 rounds and counts -3, -2 and -1 met 2, 5 and 100
// times, -3 and -2 fold in. The row for -1 then holds 107 rounds and is marked or less. With
// minShare 0 nothing folds, as no share is below it.
std::vector<CountRow> CountRows(const CountTable& table, double minShare) {
    const long long total = table.rounds();
    std::vector<CountRow> rows;
    if (total == 0) return rows;
    int first = CountTable::kHigh, last = CountTable::kLow;
    for (int c = CountTable::kLow; c <= CountTable::kHigh; ++c)
        if (table.at(c).rounds > 0) first = std::min(first, c), last = std::max(last, c);
    // Fold thin tails inward: the ends keep at least minShare of the rounds each where they can.
    const auto share = [&](long long n) { return static_cast<double>(n) / static_cast<double>(total); };
    long long below = 0, above = 0;
    int lo = first, hi = last;
    // lo moves up only while the folded rounds plus the next bin stay under minShare, and never
    // past hi, so at least one row remains.
    while (lo < hi && share(below + table.at(lo).rounds) < minShare)
        below += table.at(lo++).rounds;
    while (hi > lo && share(above + table.at(hi).rounds) < minShare)
        above += table.at(hi--).rounds;
    for (int c = lo; c <= hi; ++c) {
        CountBin bin{};
        // The end rows also take the folded counts, first..lo and hi..last. A count inside the
        // range with no rounds gives no row.
        for (int k = (c == lo ? first : c); k <= (c == hi ? last : c); ++k) {
            bin.rounds += table.at(k).rounds;
            bin.sum += table.at(k).sum;
            bin.sumSquares += table.at(k).sumSquares;
        }
        if (bin.rounds == 0) continue;
        CountRow row;
        row.count = c;
        // kLow and kHigh gather every clamped count, so an end row there reads or less or or more
        // even with nothing folded.
        row.orLess = c == lo && (first < lo || c == CountTable::kLow);
        row.orMore = c == hi && (last > hi || c == CountTable::kHigh);
        row.rounds = bin.rounds;
        row.share = share(bin.rounds);
        const double n = static_cast<double>(bin.rounds);
        // Half units become units: ev divides by 2 and the second moment by 4. For example, two
        // rounds of +2 and -2 half units give ev 0, second moment 8/2/4 = 1, variance 1 and se
        // √(1/2) ≈ 0.71.
        row.ev = static_cast<double>(bin.sum) / n / 2.0;
        row.secondMoment = static_cast<double>(bin.sumSquares) / n / 4.0;
        // Clamped at 0 because floating-point rounding can leave the difference just below zero
        // when all results are alike.
        row.variance = std::max(0.0, row.secondMoment - row.ev * row.ev);
        row.se = std::sqrt(row.variance / n);
        rows.push_back(row);
    }
    return rows;
}

} // namespace sim
