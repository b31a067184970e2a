#pragma once
// A bet ramp sized by the count from what a run measured at each count: the Kelly bet (a fraction of the
// bankroll times EV over variance) in whole units between 1 and the spread, never falling as the count
// rises; or, asked for a risk of ruin, the ramp of the highest EV that keeps to it. Its figures (EV and SD
// per round and per hour, risk of ruin, SCORE) come from the same table.

#include "sim/Betting.h"
#include "sim/CountTable.h"

#include <QString>
#include <optional>

namespace sim {

struct RampFigures {
    double evPerRound = 0; // units
    double sdPerRound = 0;
    double evPerHour = 0;
    double sdPerHour = 0;
    double averageBet = 0;
    double riskOfRuin = 1; // exp(-2 ev bankroll / variance); 1 without an edge
    // The expected win per 100 rounds of a player betting Kelly from 10 000 units: 10^6 (EV/SD)^2.
    double score = 0;
};

// The figures of playing `ramp` at the counts of the table.
RampFigures FiguresOf(const CountTable& table, const BetRamp& ramp, double bankroll, double roundsPerHour);

struct RampGoal {
    double bankroll = 0;              // units
    int spread = 8;                   // the largest bet, in units of the smallest
    double kelly = 1.0;               // fraction of the Kelly bet (ignored with a risk of ruin)
    std::optional<double> riskOfRuin; // the ramp of the highest EV whose risk of ruin is at most this
    double roundsPerHour = 100;
};

struct RampPlan {
    BetRamp ramp;
    QString text; // as --ramp takes it
    double kelly = 0;
    RampFigures figures;
};

// The ramp, or the reason there is none ("" in `error` when there is one).
std::optional<RampPlan> OptimalRamp(const CountTable& table, const RampGoal& goal, QString& error);

// "1:2,2:4,3:8": the steps of a ramp as --ramp reads them.
QString RampText(const BetRamp& ramp);

} // namespace sim
