#include "training/strategy/HintTexts.h"

#include <gtest/gtest.h>

namespace {

PlaySituation TwelveAgainstSix() {
    PlaySituation s;
    s.cards = {{QStringLiteral("10"), 10}, {QStringLiteral("2"), 2}};
    s.up = {QStringLiteral("6"), 6};
    s.Classify(false);
    return s;
}

} // namespace

TEST(HintTexts, WhatAMoveCostsIsSaidAsTheCardsLeftHaveIt) {
    struct Case {
        Move played;
        double cost;
        const char* said;
    };
    const Case cases[] = {
        {Move::Hit, 0.0412, "Hitting here costs 4.1 % of your bet."},
        {Move::Double, 0.2483, "Doubling Down here costs 24.8 % of your bet."},
        {Move::Stand, 0.0002, "For the cards left in the shoe, standing is as good here."},
        {Move::Stand, -0.0004, "For the cards left in the shoe, standing is as good here."},
        {Move::Hit, -0.013, "For the cards left in the shoe, hitting is the better move here: the count favours it."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(advice::CostText(c.played, c.cost).toStdString(), c.said);
}

TEST(HintTexts, AHintStatesTheStrategysMoveAndIsLoggedAsAHint) {
    StrategyTables tables;
    tables.FillStand();
    const PlaySituation s = TwelveAgainstSix();
    const StrategyAdvice a = AdviseMove(s, tables);
    ASSERT_TRUE(a.move);
    EXPECT_TRUE(advice::HintText(s, a, tables).startsWith(QStringLiteral("Hint: You should stand on 12 with a 6")));
    EXPECT_EQ(advice::HintLogLine(s, QStringLiteral("S")).toStdString(),
              "Player 10 2  vs Dealer's 6     Hint: Stand.\n");
    // A cell that holds no move gives no hint.
    tables.StrategyHard[StrategyTables::CellIndex(StrategyTables::HardRow(12), StrategyTables::Column(6))] =
        QStringLiteral("?");
    EXPECT_TRUE(advice::HintText(s, AdviseMove(s, tables), tables).isEmpty());
}
