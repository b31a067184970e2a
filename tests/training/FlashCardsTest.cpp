// The flash-card drill: flips, its count, its pace and the timed count-down.

#include "training/counting/FlashCards.h"

#include "../cards/CardsFakes.h"
#include "common/Random.h"
#include "players/DrillRecords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Hi-Lo: 2..6 count +1, tens and aces -1. A shoe that keeps its build order deals clubs A..K first.
constexpr std::array<int, 11> kHiLo = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};

struct Drill {
    explicit Drill(int decks = 1, int startCount = 0)
        : drill(int16_t(decks), kHiLo, startCount, &view, &random) {}
    SequenceRandom random{{0.99999994f}};
    RecordingDeckView view;
    counting::FlashCardDrill drill;
};

TEST(FlashCards, AFlipLaysItsCardsOutAndCountsThem) {
    const struct {
        int cards;
        int running; // A, 2, 3, 4 of clubs
    } cases[] = {{1, -1}, {2, 0}, {3, 1}, {4, 2}};
    for (const auto& c : cases) {
        Drill d;
        const QList<CardPtr> flip = d.drill.Flip(c.cards);
        ASSERT_EQ(flip.size(), c.cards);
        QStringList dealt;
        for (int i = 0; i < c.cards; ++i)
            dealt << QString("Dealt %1 1 %2,22").arg(i + 1).arg(15 + 79 * i);
        EXPECT_EQ(d.view.matching("Dealt"), dealt) << c.cards << " cards";
        EXPECT_EQ(d.drill.RunningCount(), c.running) << c.cards << " cards";
        EXPECT_TRUE(d.view.matching("Pause|PlaySound|CutCard 1").isEmpty()) << "silent, instant, no cut card";
        EXPECT_FALSE(d.drill.state().FlashCardFlipping);
    }
}

TEST(FlashCards, TrueCountRoundsHalvesToEven) {
    // Two decks, A and 2 flipped (0): 102 cards left make 2 decks, so the true count is start / 2.
    const struct { int start, trueCount; } cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {-3, -2}, {-5, -2}};
    for (const auto& c : cases) {
        Drill d(2, c.start);
        d.drill.Flip(2);
        EXPECT_EQ(d.drill.RunningCount(), c.start);
        EXPECT_EQ(d.drill.TrueCount(), c.trueCount) << "start " << c.start;
    }
}

TEST(FlashCards, TheEndOfTheShoeMakesAShortFlipAndTheNextStartsAFreshShoe) {
    Drill d(1, -2);
    for (int i = 0; i < 17; ++i)
        ASSERT_EQ(d.drill.Flip(3).size(), 3);
    EXPECT_EQ(d.drill.Flip(3).size(), 1) << "52 = 17 x 3 + 1";
    EXPECT_TRUE(d.drill.ShoeEmpty());
    EXPECT_EQ(d.drill.RunningCount(), -2) << "a balanced count ends the shoe where it started";
    EXPECT_EQ(d.drill.PercentDelt(), 0);

    d.drill.Flip(3);
    EXPECT_EQ(d.drill.CardsRemaining(), 49);
    EXPECT_EQ(d.drill.RunningCount(), -2 + 1) << "A, 2, 3 of a fresh shoe counted from the start count";
}

TEST(FlashCards, TheDrillShoeKeepsItsOwnState) {
    ShoeState table;
    table.RunningCount = 7;
    table.ShufflePoint = 17;
    Drill d;
    for (int i = 0; i < 20; ++i)
        d.drill.Flip(4);
    EXPECT_EQ(table.RunningCount, 7);
    EXPECT_EQ(table.ShufflePoint, 17);
    EXPECT_FALSE(table.FlashCardsOpen);
    EXPECT_NE(&d.drill.state(), &table);
}

TEST(FlashCards, CountDownIntervalPassesOneDeckInTheChosenSeconds) {
    const struct {
        int seconds, cards, ms;
    } cases[] = {{52, 1, 1000}, {52, 4, 4000}, {10, 1, 192}, {10, 4, 769}, {90, 2, 3462}};
    for (const auto& c : cases)
        EXPECT_EQ(counting::CountDownInterval(c.seconds, c.cards), c.ms) << c.seconds << "s, " << c.cards;
}

TEST(FlashCards, PaceFollowsTheLists) {
    counting::FlashPace pace;
    EXPECT_EQ(pace.interval, 1000);
    pace.chooseCards(1);
    pace.chooseSpeed(4);
    EXPECT_EQ(pace.interval, 2500);
    pace.chooseCards(2);
    EXPECT_EQ(pace.interval, 2500) << "speed mode keeps its interval when the cards change";

    const QStringList countDown = counting::FlashCountDownList();
    ASSERT_EQ(countDown.size(), 42);
    pace.chooseCountDown(countDown.indexOf("52"));
    EXPECT_TRUE(pace.countDown());
    EXPECT_EQ(pace.interval, 3000) << "52 s a deck at 3 cards a flip";
    pace.chooseCards(1);
    EXPECT_EQ(pace.interval, 2000) << "count-down recomputes when the cards change";
    pace.chooseCountDown(0);
    EXPECT_FALSE(pace.countDown());
    EXPECT_EQ(pace.interval, 2000) << "N/A keeps the interval until a speed is chosen";
}

TEST(FlashCards, CountDownAnswersAndBestTimes) {
    const struct {
        int answer;
        bool wholeShoe;
        std::optional<qint64> best;
        bool right, newBest;
    } cases[] = {
        {3, true, std::nullopt, true, true},   {3, true, 40000, true, true},
        {3, true, 20000, true, false},         {2, true, std::nullopt, false, false},
        {3, false, std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        const counting::CountDownAnswer a = counting::JudgeCountDown(c.answer, 3, 30000, c.wholeShoe, c.best);
        EXPECT_EQ(a.right, c.right);
        EXPECT_EQ(a.newBest, c.newBest) << c.answer << " " << c.wholeShoe;
    }
    EXPECT_EQ(counting::FormatRunTime(67340), "1:07.3");
    EXPECT_EQ(counting::FormatRunTime(41960), "0:42.0");

    QTemporaryDir home;
    players::PlayerRecord profile(home.filePath("Gambler.GAM"));
    EXPECT_EQ(players::ReadCountDownBest(profile, 6), std::nullopt);
    ASSERT_TRUE(players::WriteCountDownBest(profile, 6, 298500));
    EXPECT_EQ(players::ReadCountDownBest(profile, 6), 298500);
    EXPECT_EQ(players::ReadCountDownBest(profile, 1), std::nullopt) << "kept per number of decks";
    EXPECT_EQ(CIniManager(profile.path()).GetSetting("Gambler", "CountDownBest6Decks"), "298500");
}

} // namespace
