// The player's record at the table: results are kept in memory and written once at the safe points.

#include "players/PlayerRecord.h"

#include "players/DrillRecords.h"

#include "table/TableFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int32_t OnDisk(const QString& path, const char* key) {
    return CIniManager(path).GetSetting(players::kSection, QString::fromLatin1(key)).toInt();
}

TEST(PlayerRecord, ResultsStayInMemoryUntilSavedAndAFileChangedOnDiskIsReadAgain) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/P.GAM");
    CIniManager file(path);
    file.SaveSetting(players::kSection, QStringLiteral("Name"), "P");
    file.SaveSetting(players::kSection, QStringLiteral("Wins"), 3);
    file.SaveSetting(players::kSection, QStringLiteral("Nickname"), "kept");

    players::PlayerRecord record(path);
    players::StatsInput win;
    win.code = players::StatsWin;
    win.BankBalance = 1010;
    win.CurrentStake = 100;
    ASSERT_TRUE(players::ApplyPlayerStats(record.stats(), win).written);
    record.Changed();
    EXPECT_EQ(OnDisk(path, "Wins"), 3) << "nothing is written before the save";
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(OnDisk(path, "Wins"), 4);
    EXPECT_EQ(OnDisk(path, "CurrentBalance"), 1010);
    EXPECT_EQ(file.GetSetting(players::kSection, "Nickname"), QStringLiteral("kept"));

    // Another writer (the bank dialog) changes the file; the record picks it up before the next result.
    file.SaveSetting(players::kSection, QStringLiteral("Wins"), 40);
    EXPECT_EQ(record.stats().Wins, 40);
    QFile::remove(path);
    EXPECT_EQ(record.stats().Wins, 0) << "a deleted profile starts again from nothing";
}

TEST(PlayerRecord, ASaveKeepsWhatAnotherWriterPutInTheFileSince) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/P.GAM");
    CIniManager file(path);
    file.SaveSetting(players::kSection, QStringLiteral("Wins"), 3);

    players::PlayerRecord record(path);
    ++record.stats().Wins;
    record.Changed();
    file.SaveSetting(players::kSection, QStringLiteral("CountDownBest6Decks"), 298500);
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(OnDisk(path, "Wins"), 4);
    EXPECT_EQ(OnDisk(path, "CountDownBest6Decks"), 298500);
}

class PlayerRecordAtTheTable : public TableFixture {};

TEST_F(PlayerRecordAtTheTable, ABestTimeKeptBesideABetInMemorySurvivesBoth) {
    withPlayer();
    {
        Table& t = start();
        t.ChooseBet(25);
        t.PlaceBet();
        players::PlayerRecord* record = t.CurrentPlayerRecord();
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(players::WriteCountDownBest(*record, 6, 298500));
        t.RemoveBetPlayed();
        table.reset();
    }
    EXPECT_EQ(OnDisk(profilePath(), "CountDownBest6Decks"), 298500);
    EXPECT_EQ(OnDisk(profilePath(), "CurrentBalance"), 1000) << "the bet went back to the balance";
}

TEST_F(PlayerRecordAtTheTable, TheBankFindsTheBetReturnedInTheFileAndTheTableReadsTheBanksChange) {
    withPlayer();
    Table& t = start();
    t.ChooseBet(25);
    t.PlaceBet();
    t.BankChanging();
    EXPECT_EQ(OnDisk(profilePath(), "CurrentBalance"), 1000);
    CIniManager(profilePath()).SaveSetting(players::kSection, QStringLiteral("Wins"), 7);
    stack({"10", "10", "King", "8"});
    betAndDeal(10);
    t.Stand();
    EXPECT_EQ(OnDisk(profilePath(), "Wins"), 8);
}

TEST_F(PlayerRecordAtTheTable, TheProfileIsWrittenWhenTheRoundEnds) {
    withPlayer();
    Table& t = start();
    stack({"10", "10", "King", "8"});
    betAndDeal(10);
    EXPECT_EQ(OnDisk(profilePath(), "CurrentBalance"), 1000) << "mid-round the record is in memory";
    t.Stand();
    EXPECT_EQ(OnDisk(profilePath(), "CurrentBalance"), 1010);
    EXPECT_EQ(OnDisk(profilePath(), "Wins"), 1);
    EXPECT_EQ(OnDisk(profilePath(), "Hands"), 1);
}

TEST_F(PlayerRecordAtTheTable, ABetPlacedIsWrittenWhenTheTableCloses) {
    withPlayer();
    {
        Table& t = start();
        t.ChooseBet(25);
        t.PlaceBet();
        t.SideBet_Up(); // no side bet on offer: nothing happens
        EXPECT_EQ(t.bankBalance(), 975);
        table.reset(); // the window closes without asking (as after QueryUnload)
    }
    // The chips on the felt are counted back to the player, as a kill between rounds would find them.
    EXPECT_EQ(OnDisk(profilePath(), "CurrentBalance"), 1000);
}

} // namespace
