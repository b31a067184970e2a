#include "training/counting/TrueCountDrill.h"

#include "common/Random.h"

#include <gtest/gtest.h>

// The true count is rounded down, as the simulator rounds it; a decks-left answer counts within half the
// step a counter estimates in.
TEST(TrueCountDrill, RoundingAndDeckEstimates) {
    const struct {
        int decks, dealt, running;
        double decksAnswer;
        bool decksRight;
        int countAnswer;
        bool countRight;
    } cases[] = {
        // 3 decks left, running +7: 2.33 -> +2.
        {6, 156, 7, 3.0, true, 2, true},
        {6, 156, 7, 3.0, true, 3, false},
        // running -7 with 2 decks left: -3.5 -> -4 (down, not toward zero, not to even).
        {4, 104, -7, 2.0, true, -4, true},
        {4, 104, -7, 2.0, true, -3, false},
        // 2.5 decks left: 2.25 is a half step away (0.25 <= 0.25) and counts; 1.75 does not.
        {6, 182, 5, 2.25, true, 2, true},
        {6, 182, 5, 1.75, false, 2, true},
        // 1 deck left: quarter steps. 1.25 is a quarter off: out of a 0.125 tolerance.
        {2, 52, 3, 1.25, false, 3, true},
        {2, 52, 3, 1.0, true, 3, true},
        // 7 decks left: whole decks; 6.5 is within half a deck.
        {8, 52, 15, 6.5, true, 2, true},
        // The player's own accepted estimate may give another floor: 15 / 6.5 = 2.3 and 15 / 7 = 2.1 agree,
        // 11 / 2.25 = 4.9 and 11 / 2.5 = 4.4 both give 4; 9 / 2.25 = 4 and 9 / 2.5 = 3.6: either 3 or 4.
        {6, 182, 9, 2.25, true, 4, true},
        {6, 182, 9, 2.25, true, 3, true},
        {6, 182, 9, 2.5, true, 4, false},
        // running 0: 0 whatever the decks.
        {1, 26, 0, 0.5, true, 0, true},
    };
    for (const auto& c : cases) {
        const counting::TrueCountQuestion q{c.decks, c.dealt, c.running};
        EXPECT_EQ(counting::DecksLeftRight(q, c.decksAnswer), c.decksRight)
            << c.decks << "D dealt " << c.dealt << " answer " << c.decksAnswer;
        EXPECT_EQ(counting::TrueCountRight(q, c.decksAnswer, c.countAnswer), c.countRight)
            << c.decks << "D dealt " << c.dealt << " rc " << c.running << " tc " << c.countAnswer;
    }
    EXPECT_EQ(counting::FlooredTrueCount(-5, 2.0), -3);
    EXPECT_EQ(counting::FlooredTrueCount(6, 2.0), 3);
    EXPECT_EQ(counting::FlooredTrueCount(-6, 2.0), -3);
}

TEST(TrueCountDrill, QuestionsStayInsideTheShoe) {
    for (int decks : {1, 2, 6, 8}) {
        for (int k = 0; k < 20; ++k) {
            SequenceRandom random({float(k) / 20.0f, float(19 - k) / 20.0f, 0.5f});
            const counting::TrueCountQuestion q = counting::MakeTrueCountQuestion(decks, random);
            EXPECT_EQ(q.decks, decks);
            EXPECT_GE(q.cardsDealt, 13);
            EXPECT_GE(q.cardsLeft(), 26);
            EXPECT_LE(std::abs(counting::ExpectedTrueCount(q)), 10);
        }
    }
}

TEST(TrueCountDrill, ARunIsPerfectOnlyWhenEveryAnswerIsRight) {
    counting::TrueCountRun run;
    for (int i = 0; i < counting::TrueCountRun::kQuestions; ++i)
        run.Answer(true, i != 3);
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.perfect());
    EXPECT_EQ(run.ScoreText(), QStringLiteral("9 of 10 right"));
    counting::TrueCountRun all;
    for (int i = 0; i < counting::TrueCountRun::kQuestions; ++i)
        all.Answer(true, true);
    EXPECT_TRUE(all.perfect());
}
