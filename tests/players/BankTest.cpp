// The Bank dialog's files and texts: the statistics panel's formats, and players lists and profiles that
// are damaged or refer to what is not there.

#include "players/Bank.h"

#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class BankFiles : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(home.path()).mkpath(QStringLiteral("Data"));
        s.ProgramFolder = home.path();
        s.SettingsIni.Init(s.MainSettingsPath());
    }
    QTemporaryDir home;
    Settings s;
};

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

TEST_F(BankFiles, StatisticsFormats) {
    const QString path = players::ProfilePath(s, QStringLiteral("Ann"));
    Write(path,
          "[Gambler]\r\nName=Ann\r\nWins=12\r\nLosses=15\r\nPushes=3\r\nBlackJacks=1\r\nSurrenders=0\r\n"
          "CurrentBalance=1234\r\nCurrentStake=100\r\nBalanceHigh=2000\r\nBalanceLow=-5\r\n"
          "S7Wins=1\r\nS7Losses=2\r\nS7_WinAmount=500\r\nS7_LossAmount=3\r\n");
    const players::StatsTexts t = players::GetPlayerStats(CIniManager(path), QString(), kUs);
    EXPECT_EQ(t.Name, QStringLiteral("Ann"));
    EXPECT_EQ(t.Hands, QStringLiteral("30"));
    EXPECT_EQ(t.Wins, QStringLiteral("12 (40.00%)"));
    EXPECT_EQ(t.Losses, QStringLiteral("15 (50.00%)"));
    EXPECT_EQ(t.Pushes, QStringLiteral("3 (10.00%)"));
    EXPECT_EQ(t.BlackJacks, QStringLiteral("1 (03.33%)"));
    EXPECT_EQ(t.Surrenders, QStringLiteral("0 (00.00%)"));
    EXPECT_EQ(t.CurrentBalance, QStringLiteral("$1,234.00"));
    EXPECT_EQ(t.BalanceLow, QStringLiteral("($5.00)")); // the US way of writing a negative amount
    EXPECT_EQ(t.S7_Wins, QStringLiteral("$500"));
    EXPECT_EQ(t.S7_WinsP, QStringLiteral("33%"));
    EXPECT_EQ(t.S7_LossesP, QStringLiteral("67%"));
    EXPECT_EQ(t.OU_WinsP, QStringLiteral("0%"));
}

TEST_F(BankFiles, LocaleWithoutCurrencyShowsDollarsBeforeTheAmount) {
    EXPECT_EQ(players::FormatCurrency(1005, QLocale::c()), QStringLiteral("$1,005.00"));
}

TEST_F(BankFiles, MissingOrGarbageProfileShowsZeros) {
    const players::StatsTexts missing = players::GetPlayerStats(
        CIniManager(players::ProfilePath(s, QStringLiteral("Gone"))), QStringLiteral("Gone"), kUs);
    EXPECT_EQ(missing.Name, QStringLiteral("Gone"));
    EXPECT_EQ(missing.Wins, QStringLiteral("0 (00.00%)"));
    EXPECT_EQ(missing.CurrentBalance, QStringLiteral("$0.00"));

    const QString path = players::ProfilePath(s, QStringLiteral("Odd"));
    Write(path,
          "[Gambler]\r\nWins=lots\r\nLosses=2147483647\r\nPushes=2147483647\r\nCurrentBalance=1e999\r\n");
    const players::StatsTexts odd = players::GetPlayerStats(CIniManager(path), QStringLiteral("Odd"), kUs);
    EXPECT_EQ(odd.Hands, QStringLiteral("4294967294")) << "counts near the limit are summed without wrapping";
    EXPECT_EQ(odd.Wins, QStringLiteral("0 (00.00%)"));
    EXPECT_EQ(odd.CurrentBalance, QStringLiteral("$0.00"));
}

TEST_F(BankFiles, PlayersListTakesEachNameOnceAndNoPaths) {
    Write(s.MainSettingsPath(), "[Gamblers]\r\nAnn=Ann\r\nBob=Bob\r\nann=ann\r\n..\\..\\evil=x\r\nC/d=y\r\n"
                                "Eve=Eve\r\n");
    const players::PlayerList list = players::ListPlayers(s);
    EXPECT_EQ(list.names, (QStringList{"Ann", "Bob", "Eve"}));
    EXPECT_EQ(list.refused, (QStringList{"..\\..\\evil", "C/d"}));
}

TEST_F(BankFiles, LongAndAccentedNamesRoundTrip) {
    const QString longName = QString(100, QLatin1Char('a')).replace(0, 1, QLatin1Char('A'));
    const QString accented = QStringLiteral("Jos\u00e9 M\u00fcller");
    for (const QString& name : {longName, accented}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(players::CreatePlayer(s, name, 2000, 200));
        EXPECT_TRUE(players::ListPlayers(s).names.contains(name));
        EXPECT_TRUE(players::PlayerExists(s, name.toUpper()));
        EXPECT_EQ(players::ReadStakeStart(CIniManager(players::ProfilePath(s, name))).balance, 2000);
        EXPECT_TRUE(players::DeletePlayer(s, name));
        EXPECT_FALSE(players::PlayerExists(s, name));
    }
}

TEST_F(BankFiles, ResetWritesTheFreshProfile) {
    ASSERT_TRUE(players::CreatePlayer(s, QStringLiteral("Ann"), 5000, 700));
    ASSERT_TRUE(players::ResetPlayer(s, QStringLiteral("Ann")));
    const players::StatsTexts t = players::GetPlayerStats(*s.PlayerFile, QString(), kUs);
    EXPECT_EQ(t.CurrentBalance, QStringLiteral("$1,000.00"));
    EXPECT_EQ(t.CurrentStake, QStringLiteral("$100.00"));
    EXPECT_EQ(t.BalanceHigh, QStringLiteral("$1,000.00"));
    EXPECT_EQ(t.Hands, QStringLiteral("0"));
}

} // namespace

namespace {

// TBX.DAT emptied (or its players section lost): every profile of the data folder is a player again, and
// a new player of a profile's name is offered that profile instead of being refused.
TEST_F(BankFiles, AnEmptyPlayersListIsMadeAgainFromTheProfiles) {
    Write(players::ProfilePath(s, QStringLiteral("Ann")), "[Gambler]\r\nName=Ann\r\nCurrentBalance=990\r\n");
    Write(players::ProfilePath(s, QStringLiteral("Bob")), "[Gambler]\r\nName=Bob\r\n");
    Write(s.MainSettingsPath(), "");
    EXPECT_EQ(players::ListPlayers(s).names, (QStringList{"Ann", "Bob"})) << "shown before it is written";
    EXPECT_EQ(players::RestorePlayerList(s), (QStringList{"Ann", "Bob"}));
    IniEntries listed;
    EXPECT_EQ(s.SettingsIni.GetSectionEntries(players::kGamblersSection, listed), 2);
    EXPECT_TRUE(players::RestorePlayerList(s).isEmpty()) << "a list with players is left alone";

    // One player listed, the other's profile left over: that name is offered, not refused.
    Write(s.MainSettingsPath(), "[Gamblers]\r\nAnn=Ann\r\n");
    EXPECT_FALSE(players::UnlistedProfile(s, QStringLiteral("Ann")));
    EXPECT_TRUE(players::UnlistedProfile(s, QStringLiteral("Bob")));
    EXPECT_FALSE(players::UnlistedProfile(s, QStringLiteral("Cy")));
    ASSERT_TRUE(players::ListExistingPlayer(s, QStringLiteral("Bob")));
    EXPECT_EQ(players::ListPlayers(s).names, (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(s.CurrentGambler, QStringLiteral("Bob"));
    EXPECT_EQ(s.PlayerFile->path(), players::ProfilePath(s, QStringLiteral("Bob")));
}

} // namespace
