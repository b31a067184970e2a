// A counting run's figures by count, the ramp sized from them, and a run split into streams played apart.

#include "sim/OptimalRamp.h"
#include "sim/Simulation.h"

#include <gtest/gtest.h>

namespace {

const QString kAssets = QStringLiteral(FELTMORE_SOURCE_ASSETS "/Data/");

sim::SimConfig HiLoConfig() {
    sim::SimConfig config;
    config.rules.decks = 6;
    config.rules.shufflePoint = sim::ShufflePointOf(QStringLiteral("1/4 Cards Remaining"), 6);
    config.rules.surrender = true;
    ReadStrategyFile(kAssets + QStringLiteral("Multi Deck.BST"), config.strategy);
    CountingSystemValues hiLo;
    ReadCountingSystemFile(kAssets + QStringLiteral("Hi-Lo.CSY"), hiLo);
    config.counting = hiLo;
    config.seed = 11;
    return config;
}

// Flat bets: the rounds and results by count add up to the run's, and the EV rises with the count.
TEST(CountingRun, RoundsByCountAddUpToTheRun) {
    sim::SimConfig config = HiLoConfig();
    config.rounds = 400'000;
    config.threads = 2;
    const sim::SimResults r = sim::RunSimulation(config);
    long long rounds = 0;
    double units = 0;
    for (const sim::CountBin& b : r.byCount.bins()) {
        rounds += b.rounds;
        units += static_cast<double>(b.sum) / 2;
    }
    EXPECT_EQ(rounds, r.rounds);
    EXPECT_DOUBLE_EQ(units, r.totalUnits);
    const auto rows = sim::CountRows(r.byCount, 0.01);
    ASSERT_GT(rows.size(), 5u);
    EXPECT_TRUE(rows.front().orLess);
    EXPECT_TRUE(rows.back().orMore);
    double share = 0;
    for (const sim::CountRow& row : rows)
        share += row.share;
    EXPECT_NEAR(share, 1.0, 1e-12);
    EXPECT_LT(rows.front().ev, -0.01);
    EXPECT_GT(rows.back().ev, 0.0);
}

// A run played as two streams by two separate callers (as two processes would) gives exactly the
// figures of the run on two threads, the totals passing through their bytes on the way.
TEST(CountingRun, StreamsPlayedApartCombineToTheThreadedRun) {
    sim::SimConfig config = HiLoConfig();
    config.rounds = 100'001;
    config.threads = 2;
    sim::ParseRamp(QStringLiteral("1:1,2:2,3:4"), config.ramp);
    config.bankroll = 50;
    config.tripRounds = 500;
    const sim::SimResults threaded = sim::RunSimulation(config);

    std::vector<sim::StreamTotals> streams;
    for (int s = 0; s < 2; ++s) {
        sim::SimConfig part = config;
        part.threads = 1;
        part.streams = 2;
        part.firstStream = s;
        ASSERT_EQ(sim::CheckConfig(part), QString());
        for (sim::StreamTotals& t : sim::LoadStreams(sim::SaveStreams(sim::RunStreams(part, {}, nullptr))))
            streams.push_back(std::move(t));
    }
    const sim::SimResults apart = sim::CombineStreams(config, streams, 1.0);
    EXPECT_EQ(apart.rounds, threaded.rounds);
    EXPECT_EQ(apart.totalUnits, threaded.totalUnits);
    EXPECT_EQ(apart.sdPerRound, threaded.sdPerRound);
    EXPECT_EQ(apart.averageBet, threaded.averageBet);
    EXPECT_EQ(apart.trips, threaded.trips);
    EXPECT_EQ(apart.ruinedTrips, threaded.ruinedTrips);
    EXPECT_EQ(apart.finalBankrolls, threaded.finalBankrolls);
    for (int c = sim::CountTable::kLow; c <= sim::CountTable::kHigh; ++c)
        EXPECT_EQ(apart.byCount.at(c).sumSquares, threaded.byCount.at(c).sumSquares) << c;
    EXPECT_FALSE(apart.cancelled);
}

// A table of counts with a known EV and variance: the Kelly bet is bankroll x EV / variance, in whole
// units between 1 and the spread, and never falls where a thin count measured less.
TEST(OptimalRamp, KellyBetsFromTheEvAndVarianceOfEachCount) {
    sim::CountTable table;
    // count, rounds, EV per unit; the variance of a result of +-1 is 1 - EV^2.
    const struct {
        int count;
        long long rounds;
        double ev;
    } counts[] = {{-1, 300'000, -0.01}, {0, 400'000, 0.0},   {1, 200'000, 0.0051}, {2, 100'000, 0.0101},
                  {3, 60'000, 0.0151},  {4, 30'000, 0.0101}, {5, 1'000, 0.5}};
    for (const auto& c : counts) {
        sim::CountBin& b = table.bins()[static_cast<size_t>(c.count - sim::CountTable::kLow)];
        b.rounds = c.rounds;
        const long long wins = std::llround(c.rounds * (1 + c.ev) / 2);
        b.sum = 2 * (wins - (c.rounds - wins));
        b.sumSquares = 4 * c.rounds;
    }
    sim::RampGoal goal;
    goal.bankroll = 400;
    goal.spread = 5;
    QString error;
    const std::optional<sim::RampPlan> full = sim::OptimalRamp(table, goal, error);
    ASSERT_TRUE(full) << error.toStdString();
    // Kelly: 400 x 0.0051 = 2.0, 4.0, 6.0 -> 5 (the spread); 4 keeps 5, 5 is too thin to trust.
    EXPECT_EQ(full->text, QStringLiteral("1:2,2:4,3:5"));
    const sim::RampFigures f = sim::FiguresOf(table, full->ramp, goal.bankroll, 100);
    EXPECT_DOUBLE_EQ(f.evPerRound, full->figures.evPerRound);
    EXPECT_GT(f.evPerRound, 0);
    EXPECT_NEAR(f.score, 1e6 * f.evPerRound * f.evPerRound / (f.sdPerRound * f.sdPerRound), 1e-9);

    goal.kelly = 0.5;
    EXPECT_EQ(sim::OptimalRamp(table, goal, error)->text, QStringLiteral("2:2,3:3"));

    // Asked for a risk of ruin, the ramp keeps to it; asked for one no ramp reaches, it says so.
    goal.riskOfRuin = 0.2;
    const std::optional<sim::RampPlan> safe = sim::OptimalRamp(table, goal, error);
    ASSERT_TRUE(safe) << error.toStdString();
    EXPECT_LE(safe->figures.riskOfRuin, 0.2);
    goal.riskOfRuin = 1e-9;
    EXPECT_FALSE(sim::OptimalRamp(table, goal, error));
    EXPECT_NE(error.indexOf(QStringLiteral("the lowest is")), -1) << error.toStdString();
}

TEST(OptimalRamp, RampTextReadsBackAsTheRamp) {
    sim::BetRamp ramp;
    ASSERT_EQ(sim::ParseRamp(QStringLiteral("-1:2,2:4,3:8"), ramp), QString());
    EXPECT_EQ(sim::RampText(ramp), QStringLiteral("-1:2,2:4,3:8"));
}

} // namespace
