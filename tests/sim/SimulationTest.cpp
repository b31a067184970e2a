// The simulator's counting player, its texts (bet ramps, index plays) and a run's figures.

#include "sim/Simulation.h"
#include "analysis/ExactAnalysis.h"
#include "analysis/GameRules.h"
#include "settings/Settings.h"
#include "sim/Betting.h"

#include <gtest/gtest.h>

namespace {

const QString kAssets = QStringLiteral(FELTMORE_SOURCE_ASSETS "/Data/");

TEST(BetRamp, ParsesAndPicksTheStepOfTheCount) {
    sim::BetRamp ramp;
    ASSERT_EQ(sim::ParseRamp(QStringLiteral("1:1, 2:2 ,3:4,4:8"), ramp), QString());
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {9, 8}};
    for (const auto& [count, units] : cases)
        EXPECT_EQ(ramp.unitsAt(count), units) << "count " << count;
    EXPECT_EQ(ramp.maxUnits(), 8);
}

TEST(BetRamp, RefusesWhatIsNotARamp) {
    // Out of order, a count twice and a falling bet are refused rather than sorted into another ramp.
    for (const char* text :
         {"", "1", "1:x", "a:2", "1:0", "1:2:3", "2:5000", "3:1,1:5", "1:2,1:4", "1:4,2:2"}) {
        sim::BetRamp ramp;
        EXPECT_NE(sim::ParseRamp(QString::fromLatin1(text), ramp), QString()) << text;
    }
}

TEST(IndexPlays, ParsesHandsUpCardsCountsAndMoves) {
    sim::IndexPlays plays;
    for (const char* line : {"[Index Plays]", "1=16v10:0:S", "A8v6:1:D  # soft 19", "TTv5:5:P", "13v2:-1:S:H",
                             "15vA:1:R", "Insurance=3", "", "   # a comment", "; a note"})
        ASSERT_EQ(sim::ParseIndexLine(QString::fromLatin1(line), plays), QString()) << line;
    ASSERT_EQ(plays.plays.size(), 5u);
    EXPECT_EQ(plays.plays[0].hand.kind, StrategyKind::Hard);
    EXPECT_EQ(plays.plays[0].hand.key, 16);
    EXPECT_EQ(plays.plays[0].up, 10);
    EXPECT_EQ(plays.plays[1].hand.kind, StrategyKind::Soft);
    EXPECT_EQ(plays.plays[1].hand.key, 19);
    EXPECT_EQ(plays.plays[2].hand.kind, StrategyKind::Pairs);
    EXPECT_EQ(plays.plays[2].hand.key, 10);
    EXPECT_EQ(plays.plays[3].count, -1);
    EXPECT_EQ(plays.plays[3].below, Move::Hit);
    EXPECT_EQ(plays.plays[4].up, 1);
    EXPECT_EQ(plays.insuranceAt, 3);

    for (const char* bad : {"16:0:S", "16v1x:0:S", "16v10:zero:S", "16v10:0:X", "B7v2:0:S", "16v10"}) {
        sim::IndexPlays none;
        EXPECT_NE(sim::ParseIndexLine(QString::fromLatin1(bad), none), QString()) << bad;
    }
    // A second line for a hand would override the first unseen; a surrender index beside another is fine.
    for (const char* again : {"16v10:2:S", "Insurance:2", "15vA:3:R"})
        EXPECT_NE(sim::ParseIndexLine(QString::fromLatin1(again), plays), QString()) << again;
    EXPECT_EQ(sim::ParseIndexLine(QStringLiteral("16v10:3:R"), plays), QString());
    // Pairs of twos to nines are written as two digits; "11" is the hard total.
    ASSERT_EQ(sim::ParseIndexLine(QStringLiteral("88vT:2:R"), plays), QString());
    ASSERT_EQ(sim::ParseIndexLine(QStringLiteral("11v5:-9:D"), plays), QString());
    EXPECT_EQ(plays.plays[plays.plays.size() - 2].hand.kind, StrategyKind::Pairs);
    EXPECT_EQ(plays.plays[plays.plays.size() - 2].hand.key, 8);
    EXPECT_EQ(plays.plays.back().hand.kind, StrategyKind::Hard);
    EXPECT_EQ(plays.plays.back().hand.key, 11);
}

TEST(IndexPlays, TheShippedHiLoSetReads) {
    sim::IndexPlays plays;
    ASSERT_EQ(sim::ReadIndexFile(kAssets + QStringLiteral("Hi-Lo 6D S17.IDX"), plays), QString());
    EXPECT_EQ(plays.plays.size(), 21u);
    EXPECT_EQ(plays.insuranceAt, 3);
}

// A hand of the given ranks against an up-card, with the moves the rules allow.
struct Decision {
    std::vector<uint8_t> ranks;
    int up;
    bool canSurrender;
    int count;
    Move expected;
};

TEST(CountingPlayer, IndexPlaysChangeMovesAtTheirCounts) {
    StrategyTables tables;
    ReadStrategyFile(kAssets + QStringLiteral("Multi Deck.BST"), tables);
    const sim::CompiledStrategy strategy(tables, true);
    sim::IndexPlays plays;
    ASSERT_EQ(sim::ReadIndexFile(kAssets + QStringLiteral("Hi-Lo 6D S17.IDX"), plays), QString());

    const Decision cases[] = {
        {{10, 6}, 10, false, 0, Move::Stand},     // 16v10 stands from 0
        {{10, 6}, 10, false, -1, Move::Hit},      // and hits below
        {{10, 6}, 10, true, -5, Move::Surrender}, // surrender, where allowed, comes first
        {{10, 5}, 10, true, 0, Move::Surrender},  // 15v10 surrenders from 0
        {{10, 5}, 10, true, -1, Move::Hit},       // below, the hand is played without surrender
        {{10, 5}, 10, false, 4, Move::Stand},     // and stands from 4 where it cannot surrender
        {{13, 12}, 5, false, 5, Move::Split},     // tens split against a 5 from 5
        {{13, 12}, 5, false, 4, Move::Stand},     // and stand below
        {{6, 5}, 1, false, 1, Move::Double},      // 11vA doubles from 1
        {{6, 5}, 1, false, 0, Move::Hit},         // hits below
        {{10, 2}, 2, false, -1, Move::Hit},       // 12v2 hits below 3
        {{10, 3}, 2, false, -1, Move::Stand},     // 13v2 stands from -1
        {{10, 3}, 2, false, -2, Move::Hit},       // and hits below
    };
    for (const Decision& d : cases) {
        sim::SimRules rules;
        rules.surrender = d.canSurrender;
        sim::Engine engine(rules, 1);
        engine.setCount({}, d.count); // no tags: the running count stays at the start count
        const sim::CountingPlayer player(strategy, &plays, plays.insuranceAt, false);
        sim::SimHand hand;
        hand.reset(1);
        for (uint8_t r : d.ranks)
            hand.add(r);
        sim::Situation s;
        s.hand = &hand;
        s.up = d.up;
        s.canDouble = true;
        s.canSplit = d.ranks[0] == d.ranks[1] || (d.ranks[0] >= 10 && d.ranks[1] >= 10);
        s.canSurrender = d.canSurrender;
        EXPECT_EQ(player.decide(engine, s), d.expected)
            << int(d.ranks[0]) << "," << int(d.ranks[1]) << " v " << d.up << " at " << d.count;
        EXPECT_EQ(player.insurance(engine), d.count >= 3);
    }
}

// Six decks dealt to a quarter left, S17, double any two and after splits, peek, surrender.
Settings SixDeckSettings() {
    Settings s;
    s.NumDecks = 6;
    s.SplitBase = 1;
    s.NumSplits = 3;
    s.DoubleDown = 1;
    s.DealerPeeks = 2;
    s.Surrender = 2;
    s.DoubleDownAfterSplit = 1;
    s.DoubleDownSoft = 1;
    s.ResplitAces = 1;
    s.Insurance = 1;
    s.ShufflePointText = QStringLiteral("1/4 Cards Remaining");
    return s;
}

sim::SimConfig SixDeckConfig() {
    sim::SimConfig config;
    config.rules = sim::SimRules::FromValues(SixDeckSettings());
    ReadStrategyFile(kAssets + QStringLiteral("Multi Deck.BST"), config.strategy);
    return config;
}

TEST(Simulation, TheSameSeedRepeatsARunAndAnotherDoesNot) {
    sim::SimConfig config = SixDeckConfig();
    config.rounds = 50'000;
    config.threads = 2;
    config.seed = 42;
    const sim::SimResults a = sim::RunSimulation(config);
    const sim::SimResults b = sim::RunSimulation(config);
    config.seed = 43;
    const sim::SimResults c = sim::RunSimulation(config);
    EXPECT_EQ(a.rounds, 50'000);
    EXPECT_EQ(a.totalUnits, b.totalUnits);
    EXPECT_NE(a.totalUnits, c.totalUnits);
}

// The flat-bet result of the six-deck strategy lies where the exact analysis of that strategy puts it.
TEST(Simulation, FlatBetBasicStrategyAgreesWithTheExactAnalysis) {
    sim::SimConfig config = SixDeckConfig();
    config.rounds = 1'000'000;
    config.threads = 2;
    config.seed = 2026;
    const sim::SimResults r = sim::RunSimulation(config);
    const auto exact =
        analysis::Analyse(analysis::GameRules::FromValues(SixDeckSettings()), &config.strategy);
    ASSERT_TRUE(exact.has_value());
    EXPECT_NEAR(100 * r.evPerInitialUnit, exact->evPercent, 4 * 100 * r.se);
    EXPECT_NEAR(r.sdPerRound, 1.15, 0.03);
    EXPECT_DOUBLE_EQ(r.averageBet, 1.0);
}

TEST(Simulation, BankrollTripsEndInRuinOrTheirLength) {
    sim::SimConfig config = SixDeckConfig();
    config.rounds = 200'000;
    config.bankroll = 20;
    config.tripRounds = 1000;
    config.samplePaths = 3;
    config.samplePoints = 10;
    const sim::SimResults r = sim::RunSimulation(config);
    EXPECT_GT(r.trips, 200);
    EXPECT_EQ(static_cast<long long>(r.finalBankrolls.size()), r.trips);
    // Twenty units over a thousand rounds at an SD of 1.15 a round: most trips go broke.
    EXPECT_GT(r.simulatedRuin, 0.5);
    ASSERT_EQ(r.paths.size(), 3u);
    EXPECT_EQ(r.paths[0].front(), 20);
    EXPECT_EQ(r.formulaRuin, 1.0); // no edge
    EXPECT_NEAR(sim::RiskOfRuinFormula(0.01, 1.3, 100), std::exp(-2 * 0.01 * 100 / 1.3), 1e-12);
}

// One-round trips by the hundred thousand: the bankrolls kept for the chart stay a bounded sample.
TEST(Simulation, ManyTripsKeepABoundedSampleOfFinalBankrolls) {
    sim::SimConfig config = SixDeckConfig();
    config.rounds = 100'000;
    config.bankroll = 5;
    config.tripRounds = 1;
    const sim::SimResults r = sim::RunSimulation(config);
    EXPECT_EQ(r.trips, 100'000);
    EXPECT_EQ(r.finalBankrolls.size(), sim::kFinalBankrollSample);
}

TEST(Simulation, ACancelledRunReportsTheRoundsItPlayed) {
    sim::SimConfig config = SixDeckConfig();
    config.rounds = 1'000'000'000;
    std::atomic<bool> cancel{false};
    const sim::SimResults r = sim::RunSimulation(
        config, [&](long long) { cancel = true; }, &cancel);
    EXPECT_TRUE(r.cancelled);
    EXPECT_GT(r.rounds, 0);
    EXPECT_LT(r.rounds, config.rounds);
}

} // namespace
