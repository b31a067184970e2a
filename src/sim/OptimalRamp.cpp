#include "sim/OptimalRamp.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// A count met in fewer rounds than this tells too little about its EV to size a bet by: it bets as the
// count below it does.
constexpr long long kTrustedRounds = 20'000;

BetRamp KellyRamp(const std::vector<CountRow>& rows, const RampGoal& goal, double fraction) {
    BetRamp ramp;
    int units = 1;
    for (const CountRow& row : rows) {
        if (row.rounds < kTrustedRounds || row.variance <= 0) continue;
        const double kelly = fraction * goal.bankroll * row.ev / row.variance;
        const int bet = static_cast<int>(std::clamp(std::lround(kelly), 1L, static_cast<long>(goal.spread)));
        if (bet > units) {
            units = bet;
            ramp.steps.push_back({row.orLess ? CountTable::kLow : row.count, units});
        }
    }
    return ramp;
}

} // namespace

RampFigures FiguresOf(const CountTable& table, const BetRamp& ramp, double bankroll, double roundsPerHour) {
    RampFigures f;
    const long long total = table.rounds();
    if (total == 0) return f;
    double ev = 0, second = 0, bet = 0;
    for (int c = CountTable::kLow; c <= CountTable::kHigh; ++c) {
        const CountBin& b = table.at(c);
        if (b.rounds == 0) continue;
        const double units = ramp.unitsAt(c);
        ev += units * static_cast<double>(b.sum) / 2.0;
        second += units * units * static_cast<double>(b.sumSquares) / 4.0;
        bet += units * static_cast<double>(b.rounds);
    }
    const double n = static_cast<double>(total);
    f.evPerRound = ev / n;
    const double variance = std::max(0.0, second / n - f.evPerRound * f.evPerRound);
    f.sdPerRound = std::sqrt(variance);
    f.evPerHour = f.evPerRound * roundsPerHour;
    f.sdPerHour = f.sdPerRound * std::sqrt(roundsPerHour);
    f.averageBet = bet / n;
    f.riskOfRuin =
        f.evPerRound > 0 && variance > 0 ? std::exp(-2.0 * f.evPerRound * bankroll / variance) : 1.0;
    f.score = variance > 0 && f.evPerRound > 0 ? 1e6 * f.evPerRound * f.evPerRound / variance : 0.0;
    return f;
}

QString RampText(const BetRamp& ramp) {
    QStringList parts;
    for (const RampStep& s : ramp.steps)
        parts << QStringLiteral("%1:%2").arg(s.count).arg(s.units);
    return parts.join(QLatin1Char(','));
}

std::optional<RampPlan> OptimalRamp(const CountTable& table, const RampGoal& goal, QString& error) {
    error.clear();
    if (goal.bankroll <= 0) {
        error = QStringLiteral("an optimal ramp needs the bankroll (--bankroll) in units");
        return std::nullopt;
    }
    if (goal.spread < 1) {
        error = QStringLiteral("the spread must be at least 1");
        return std::nullopt;
    }
    const std::vector<CountRow> rows = CountRows(table);
    if (rows.empty()) {
        error = QStringLiteral("no rounds were played by a count");
        return std::nullopt;
    }
    const auto plan = [&](double fraction) {
        RampPlan p;
        p.kelly = fraction;
        p.ramp = KellyRamp(rows, goal, fraction);
        p.text = RampText(p.ramp);
        p.figures = FiguresOf(table, p.ramp, goal.bankroll, goal.roundsPerHour);
        return p;
    };
    if (!goal.riskOfRuin) return plan(goal.kelly);

    // The risk of ruin grows with the fraction of Kelly bet, but not smoothly (bets are whole units):
    // every fraction of a fine grid is tried and the best EV within the risk kept.
    std::optional<RampPlan> best;
    double lowest = 1.0;
    QString lowestText;
    for (int i = 0; i <= 400; ++i) {
        const double fraction = 0.01 * std::pow(1000.0, i / 400.0); // 0.01 .. 10
        RampPlan p = plan(fraction);
        if (p.figures.riskOfRuin < lowest) lowest = p.figures.riskOfRuin, lowestText = p.text;
        if (p.figures.riskOfRuin <= *goal.riskOfRuin &&
            (!best || p.figures.evPerRound > best->figures.evPerRound + 1e-12))
            best = std::move(p);
    }
    if (!best)
        error = QStringLiteral("no ramp with a spread of 1 to %1 keeps the risk of ruin of %2 units at %3 %; "
                               "the lowest is %4 % (%5)")
                    .arg(goal.spread)
                    .arg(goal.bankroll)
                    .arg(100 * *goal.riskOfRuin)
                    .arg(100 * lowest, 0, 'f', 2)
                    .arg(lowestText.isEmpty() ? QStringLiteral("flat bets") : lowestText);
    return best;
}

} // namespace sim
