#include "settings/LoadRulesAndOptions.h"

#include "common/ErrorReport.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class RecordingHooks : public LoadHooks {
public:
    void ApplyStatusColor(int32_t color) override { colors.append(color); }
    void ShowSideBetSpot(int16_t sidebet) override { sideBetSpots.append(sidebet); }
    void UpdateTrainingMode(const QString& word) override { words.append(word); }
    void FillMusicList(const QStringList& names) override { musicLists.append(names); }
    QList<int32_t> colors;
    QList<int16_t> sideBetSpots;
    QStringList words;
    QList<QStringList> musicLists;
};

const QByteArray kSingleDeck = "[Hard]\r\n1=S\r\n7=H\r\n[Soft]\r\n5=Ds\r\n[Pairs]\r\n40=Ph\r\n";
const QByteArray kHiLo =
    "[System]\r\nStartCount=0\r\n1=-1\r\n2=1\r\n3=1\r\n4=1\r\n5=1\r\n6=1\r\n7=0\r\n8=0\r\n"
    "9=0\r\n10=-1\r\n";

class LoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(home.path()).mkpath("Data"));
        s.ProgramFolder = home.path();
    }
    void put(const QString& relative, const QByteArray& bytes) {
        const QString path = home.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    void load() {
        err::ScopedErrorSink scope(&errors);
        LoadRulesAndOptions(s, hooks);
    }
    QString data(const QString& name) const { return home.filePath("Data/" + name); }

    QTemporaryDir home;
    Settings s;
    RecordingHooks hooks;
    err::RecordingErrorSink errors;
};

TEST_F(LoadTest, NothingOnDiskGivesTheDefaults) {
    load();
    EXPECT_TRUE(errors.reports.isEmpty());
    EXPECT_FALSE(s.TrainingMode);
    EXPECT_FALSE(s.CountingMode);
    EXPECT_FALSE(s.LoggingMode);
    EXPECT_EQ(s.BasicStrategy, QString());
    EXPECT_EQ(s.NumDecks, 1);
    EXPECT_EQ(s.NumPlayers, 1);
    EXPECT_EQ(s.DealSpeed, "Fast");
    EXPECT_EQ(s.DealDelayLong, 500);
    EXPECT_EQ(s.DealDelayMedium, 250);
    EXPECT_EQ(s.DealDelayShort, 50);
    EXPECT_EQ(s.TableMin, 5);
    EXPECT_EQ(s.TableMax, 100000);
    EXPECT_EQ(s.BetIncrement, 5);
    EXPECT_EQ(s.DeckBack, 6);
    EXPECT_EQ(s.Sounds, 1);
    EXPECT_EQ(s.Music, 1);
    EXPECT_EQ(s.ShowHandTotals, 1);
    EXPECT_EQ(s.ShufflePointText, "1/3 Cards Remaining");
    EXPECT_EQ(s.MusicFile, home.filePath("Sounds/Echoes.mid"));
    EXPECT_EQ(s.Sidebet, 1);
    EXPECT_EQ(s.SplitBase, 2);
    EXPECT_EQ(s.NumSplits, 4);
    EXPECT_EQ(s.DealerPeeks, 1);
    EXPECT_EQ(s.Insurance, 1);
    EXPECT_EQ(s.HitSoft17, 0);
    EXPECT_EQ(s.ColorStatus, 65535);
    EXPECT_TRUE(s.Tours && s.Colors && s.Resolution && s.NoSoundCard && s.NoCurrentPlayer);
    EXPECT_EQ(s.CurrentGambler, "None");
    EXPECT_FALSE(s.HasCurrentPlayer());
    EXPECT_EQ(hooks.colors, QList<int32_t>{65535});
    EXPECT_EQ(hooks.sideBetSpots, QList<int16_t>{1});
    EXPECT_EQ(hooks.words, QStringList{"OFF"});
    EXPECT_EQ(s.GameOptionsIni.path(), data("TBX.DAT"));
    EXPECT_EQ(s.HouseRulesIni.path(), data("TBX.DAT"));
    EXPECT_FALSE(QFile::exists(data("TBX.DAT"))) << "loading alone writes nothing";
}

TEST_F(LoadTest, DefaultStrategyTurnsTrainingOn) {
    put("Data/Single Deck.BST", kSingleDeck);
    load();
    EXPECT_TRUE(errors.reports.isEmpty());
    EXPECT_TRUE(s.TrainingMode);
    EXPECT_EQ(s.BasicStrategy, data("Single Deck.BST"));
    EXPECT_EQ(hooks.words, QStringList{"Basic"});
    EXPECT_EQ(s.Strategy.StrategyHard[7], "H");
    EXPECT_EQ(s.Strategy.StrategySoft[5], "Ds");
    EXPECT_EQ(s.Strategy.StrategyPairs[40], "Ph");
    EXPECT_EQ(s.Strategy.StrategyHard[8], "S");
}

TEST_F(LoadTest, StoredPathsMatchFoldersInAnyCase) {
    put("Data/single deck.bst", kSingleDeck);
    put("Data/TBX.DAT", "[Options]\r\nTrainingMode=True\r\nBasicStrategy=\\DATA\\SINGLE DECK.BST\r\n");
    load();
    EXPECT_EQ(s.BasicStrategy, data("single deck.bst"));
    EXPECT_EQ(s.Strategy.StrategyHard[7], "H");
}

struct ValueCase {
    const char* name;
    QByteArray tbx; // contents of Data/TBX.DAT
    bool strategy;  // Data/Single Deck.BST present
    std::function<void(const Settings&)> check;
    QList<int> errorLines; // lines reported under theGame.LoadRulesAndOptions
    QList<int> errorNumbers;
};

class LoadValueTest : public LoadTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(LoadValueTest, Loads) {
    const ValueCase& c = GetParam();
    put("Data/TBX.DAT", c.tbx);
    if (c.strategy) put("Data/Single Deck.BST", kSingleDeck);
    load();
    c.check(s);
    QList<int> lines, numbers;
    for (const err::ErrorInfo& e : errors.reports) {
        EXPECT_EQ(e.place, "theGame.LoadRulesAndOptions");
        lines.append(e.line);
        numbers.append(e.number);
    }
    EXPECT_EQ(lines, c.errorLines);
    EXPECT_EQ(numbers, c.errorNumbers);
}

#define CHECK(expr) [](const Settings& s) { EXPECT_TRUE(expr) << #expr; }

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadValueTest,
    ::testing::Values(
        ValueCase{
            "ThreeDecksBecomeTwo", "[Options]\r\nNumDecks=3\r\n", false, CHECK(s.NumDecks == 2), {}, {}},
        ValueCase{
            "FiveDecksBecomeFour", "[Options]\r\nNumDecks=5\r\n", false, CHECK(s.NumDecks == 4), {}, {}},
        ValueCase{
            "SevenDecksBecomeSix", "[Options]\r\nNumDecks=7\r\n", false, CHECK(s.NumDecks == 6), {}, {}},
        ValueCase{"EightDecksStay", "[Options]\r\nNumDecks=8\r\n", false, CHECK(s.NumDecks == 8), {}, {}},
        ValueCase{"TableMaxCapped",
                  "[Options]\r\nTableMax=250000\r\nTableMin=500000\r\n",
                  false,
                  CHECK(s.TableMax == 100000 && s.TableMin == 5),
                  {613},
                  {380}},
        ValueCase{"TableMinAboveMaxGivesBothDefaults",
                  "[Options]\r\nTableMin=500\r\nTableMax=100\r\n",
                  false,
                  CHECK(s.TableMin == 5 && s.TableMax == 100000),
                  {614},
                  {380}},
        ValueCase{"TableMinEqualToMaxStays",
                  "[Options]\r\nTableMin=100\r\nTableMax=100\r\n",
                  false,
                  CHECK(s.TableMin == 100 && s.TableMax == 100),
                  {},
                  {}},
        ValueCase{"SlowPauses",
                  "[Options]\r\nDealSpeed=Slow\r\n",
                  false,
                  CHECK(s.DealDelayLong == 2000 && s.DealDelayMedium == 1000 && s.DealDelayShort == 200),
                  {},
                  {}},
        ValueCase{"NormalPauses",
                  "[Options]\r\nDealSpeed=Normal\r\n",
                  false,
                  CHECK(s.DealDelayLong == 1000 && s.DealDelayMedium == 500 && s.DealDelayShort == 100),
                  {},
                  {}},
        ValueCase{"LowerCaseSpeedLeavesPauses",
                  "[Options]\r\nDealSpeed=fast\r\n",
                  false,
                  CHECK(s.DealSpeed == "fast" && s.DealDelayLong == 0 && s.DealDelayMedium == 0 &&
                        s.DealDelayShort == 0),
                  {},
                  {}},
        ValueCase{"WordForDecksIsReportedAndDefaultUsed",
                  "[Options]\r\nNumDecks=abc\r\nNumPlayers=1\r\n",
                  false,
                  CHECK(s.NumDecks == 1 && s.NumPlayers == 1),
                  {610},
                  {13}},
        ValueCase{"WordForCheckBoxKeepsZero",
                  "[House Rules]\r\nInsurance=yes\r\nHitSoft17=1\r\n",
                  false,
                  CHECK(s.Insurance == 0 && s.HitSoft17 == 1),
                  {909},
                  {13}},
        ValueCase{"DecksOverflowNeverWrap",
                  "[Options]\r\nNumDecks=65538\r\n",
                  false,
                  CHECK(s.NumDecks == 1),
                  {610},
                  {6}},
        ValueCase{"TableMaxOverflow",
                  "[Options]\r\nTableMax=5000000000\r\n",
                  false,
                  CHECK(s.TableMax == 100000),
                  {614},
                  {6}},
        ValueCase{"DecksOutOfRange",
                  "[Options]\r\nNumDecks=0\r\nDeckBack=9\r\n",
                  false,
                  CHECK(s.NumDecks == 1 && s.DeckBack == 6),
                  {610, 622},
                  {380, 380}},
        ValueCase{"HalfRoundsToEven",
                  "[Options]\r\nNumDecks=2.5\r\nBetIncrement=10.5\r\n",
                  false,
                  CHECK(s.NumDecks == 2 && s.BetIncrement == 10),
                  {},
                  {}},
        ValueCase{"TrainingModeYesIsAnError",
                  "[Options]\r\nTrainingMode=yes\r\n",
                  true,
                  CHECK(!s.TrainingMode && s.NumDecks == 1),
                  {110},
                  {13}},
        ValueCase{"TrainingModeNumber",
                  "[Options]\r\nTrainingMode=-1\r\nBasicStrategy=\\DATA\\Single Deck.BST\r\n",
                  false,
                  CHECK(s.TrainingMode),
                  {},
                  {}},
        ValueCase{"EmptyStrategyReadsAsDefaultWhenPresent",
                  "[Options]\r\nTrainingMode=True\r\nBasicStrategy=\r\n",
                  true,
                  CHECK(s.TrainingMode&& s.BasicStrategy.endsWith("Data/Single Deck.BST")),
                  {},
                  {}},
        ValueCase{"EmptyStrategyWithoutDefaultFileTurnsTrainingOff",
                  "[Options]\r\nTrainingMode=True\r\nBasicStrategy=\r\n",
                  false,
                  CHECK(!s.TrainingMode && s.BasicStrategy.isEmpty()),
                  {},
                  {}},
        ValueCase{"StrategyWithoutExtensionTurnsTrainingOff",
                  "[Options]\r\nTrainingMode=True\r\nBasicStrategy=\\DATA\\\r\n",
                  true,
                  CHECK(!s.TrainingMode),
                  {},
                  {}},
        ValueCase{"OptionsInTbxWhenNoOptionsFile",
                  "[Options]\r\nGameOptions=\r\nNumDecks=4\r\n",
                  false,
                  CHECK(s.NumDecks == 4),
                  {},
                  {}},
        ValueCase{"MissingOptionsFileGivesDefaults",
                  "[Options]\r\nGameOptions=\\DATA\\Gone.OPT\r\nNumDecks=4\r\nHouseRules=\\Data\\Gone.HRL\r\n"
                  "[House Rules]\r\nHitSoft17=1\r\n",
                  false,
                  CHECK(s.NumDecks == 1 && s.HitSoft17 == 0 && s.GameOptions.endsWith("Data/Gone.OPT")),
                  {},
                  {}},
        ValueCase{"StoredPathsStayInsideTheProgramFolder",
                  "[Options]\r\nHouseRules=\\..\\..\\etc\\passwd\r\nGameOptions=/../x.OPT\r\n",
                  false,
                  [](const Settings& s) {
                      EXPECT_EQ(s.HouseRules, s.ProgramFolder + "/etc/passwd");
                      EXPECT_EQ(s.GameOptions, s.ProgramFolder + "/x.OPT");
                  },
                  {},
                  {}},
        ValueCase{"ColorWordReported",
                  "[Options]\r\nColorStatus=yellow\r\n",
                  false,
                  CHECK(s.ColorStatus == 65535),
                  {400},
                  {13}},
        ValueCase{
            "ColorRead", "[Options]\r\nColorStatus=255\r\n", false, CHECK(s.ColorStatus == 255), {}, {}},
        ValueCase{"NoticeFlags",
                  "[Messages]\r\nColors=False\r\nNoSoundCard=0\r\nTours=garbage\r\n",
                  false,
                  CHECK(!s.Colors && !s.NoSoundCard && !s.Tours && s.Resolution && s.NoCurrentPlayer),
                  {},
                  {}},
        ValueCase{"DebugWord", "[Options]\r\nDebug=on\r\n", false, CHECK(s.Debug), {}, {}},
        ValueCase{"EmptyGamblerIsNoPlayer",
                  "[CurrentGambler]\r\nCurrentGambler=\r\n",
                  false,
                  CHECK(!s.HasCurrentPlayer() && s.CurrentGambler == "None"),
                  {},
                  {}},
        ValueCase{"PlayerFileBound",
                  "[CurrentGambler]\r\nCurrentGambler=Ann Lee\r\n",
                  false,
                  CHECK(s.HasCurrentPlayer() && s.PlayerFile->path().endsWith("Data/Ann Lee.GAM") &&
                        s.CurrentGambler == "Ann Lee"),
                  {},
                  {}},
        ValueCase{"PlayerNameLeavingTheFolderRefused",
                  "[CurrentGambler]\r\nCurrentGambler=../../etc/x\r\n",
                  false,
                  CHECK(!s.HasCurrentPlayer() && s.CurrentGambler == "None"),
                  {1300},
                  {52}}),
    [](const auto& info) { return std::string(info.param.name); });

#undef CHECK

TEST_F(LoadTest, SideBetSpot) {
    for (int sidebet : {1, 2, 3}) {
        put("Data/TBX.DAT", "[House Rules]\r\nSidebet=" + QByteArray::number(sidebet) + "\r\n");
        hooks = RecordingHooks();
        load();
        EXPECT_EQ(hooks.sideBetSpots, QList<int16_t>{int16_t(sidebet)});
    }
    // A value no spot belongs to is reported and the rule falls back to no side bet.
    put("Data/TBX.DAT", "[House Rules]\r\nSidebet=4\r\n");
    hooks = RecordingHooks();
    load();
    EXPECT_EQ(hooks.sideBetSpots, QList<int16_t>{1});
    ASSERT_EQ(errors.reports.size(), 1);
    EXPECT_EQ(errors.reports[0].line, 715);
}

TEST_F(LoadTest, HouseRulesAndOptionsFromTheirFiles) {
    put("Data/TBX.DAT",
        "[Options]\r\nHouseRules=\\DATA\\Vegas.HRL\r\nGameOptions=\\DATA\\Shoe.OPT\r\nNumDecks=1\r\n"
        "[House Rules]\r\nHitSoft17=0\r\n");
    put("Data/Vegas.HRL", "[House Rules]\r\nHitSoft17=1\r\nSurrender=2\r\nSideBet=3\r\n");
    put("Data/Shoe.OPT", "[Options]\r\nNumDecks=6\r\nLoggingMode=TRUE\r\nWindowState=2\r\n");
    load();
    EXPECT_TRUE(errors.reports.isEmpty());
    EXPECT_EQ(s.HouseRules, data("Vegas.HRL"));
    EXPECT_EQ(s.HitSoft17, 1);
    EXPECT_EQ(s.Surrender, 2);
    EXPECT_EQ(s.Sidebet, 3);
    EXPECT_EQ(s.NumDecks, 6);
    EXPECT_TRUE(s.LoggingMode);
    EXPECT_EQ(s.WindowState, 2);
    EXPECT_EQ(s.GameOptionsIni.path(), data("Shoe.OPT"));
}

TEST_F(LoadTest, LoggingAndCountingWithStrategyAndSystem) {
    put("Data/Single Deck.BST", kSingleDeck);
    put("Data/Hi-Lo.CSY", kHiLo);
    put("Data/TBX.DAT",
        "[Options]\r\nTrainingMode=True\r\nCountingMode=True\r\nCountingSystem=\\DATA\\Hi-Lo.CSY\r\n"
        "LoggingMode=TRUE\r\n");
    load();
    EXPECT_TRUE(errors.reports.isEmpty());
    EXPECT_TRUE(s.TrainingMode && s.CountingMode && s.LoggingMode);
    EXPECT_EQ(hooks.words.last(), "Error Logging");
    EXPECT_EQ(s.CountValues[1], -1);
    EXPECT_EQ(s.CountValues[5], 1);
    EXPECT_EQ(s.CountValues[8], 0);
    EXPECT_EQ(s.CountValues[10], -1);
    EXPECT_EQ(s.Strategy.StrategyPairs[40], "Ph");
}

TEST_F(LoadTest, ACountingSystemThatStopsOnABadValueIsNotPutInUse) {
    put("Data/Bad.CSY", "[System]\r\nStartCount=0\r\n1=-1\r\n2=1\r\n3=14\r\n4=1\r\n");
    put("Data/TBX.DAT", "[Options]\r\nCountingMode=True\r\nCountingSystem=\\DATA\\Bad.CSY\r\n");
    load();
    ASSERT_EQ(errors.reports.size(), 1);
    EXPECT_EQ(errors.reports[0].place, "frmCardCounting.LoadCountingSystem");
    EXPECT_TRUE(errors.reports[0].description.contains("3=14")) << "the report names the key";
    EXPECT_FALSE(s.CountingMode);
    EXPECT_EQ(s.CountValues, (std::array<int, 11>{})) << "no tag of the half-read file is in force";
    EXPECT_EQ(hooks.words.last(), "OFF");
}

TEST_F(LoadTest, TrainingWords) {
    put("Data/Single Deck.BST", kSingleDeck);
    put("Data/Hi-Lo.CSY", kHiLo);
    const struct {
        const char* options;
        const char* word;
    } cases[] = {
        {"TrainingMode=True\r\nCountingMode=True\r\nCountingSystem=\\DATA\\Hi-Lo.CSY\r\n", "Basic/Counting"},
        {"TrainingMode=False\r\nCountingMode=True\r\nCountingSystem=\\DATA\\Hi-Lo.CSY\r\n", "Counting"},
        {"TrainingMode=True\r\nCountingMode=True\r\nCountingSystem=\r\n", "Basic"},
        {"TrainingMode=False\r\n", "OFF"},
    };
    for (const auto& c : cases) {
        put("Data/TBX.DAT", QByteArray("[Options]\r\n") + c.options);
        hooks = RecordingHooks();
        load();
        EXPECT_EQ(hooks.words.last(), QString::fromLatin1(c.word)) << c.options;
    }
}

TEST_F(LoadTest, ReloadKeepsLegalValuesOnErrorAndDropsThePlayer) {
    put("Data/TBX.DAT", "[Options]\r\nNumDecks=6\r\n[House Rules]\r\nInsurance=1\r\n"
                        "[CurrentGambler]\r\nCurrentGambler=Ann\r\n");
    load();
    ASSERT_TRUE(s.HasCurrentPlayer());
    put("Data/TBX.DAT", "[Options]\r\nNumDecks=six\r\n[House Rules]\r\nInsurance=x\r\n");
    load();
    EXPECT_EQ(s.NumDecks, 6);
    EXPECT_EQ(s.Insurance, 1);
    EXPECT_FALSE(s.HasCurrentPlayer());
    EXPECT_EQ(errors.reports.size(), 2);
}

TEST_F(LoadTest, MusicList) {
    put("Sounds/b.mid", "x");
    put("Sounds/A.MID", "x");
    put("Sounds/.hidden.mid", "x");
    put("Sounds/chips.wav", "x");
    put("Sounds/notes.mid.txt", "x");
    put("Sounds/folder.mid/inside.mid", "x");
    load();
    ASSERT_EQ(hooks.musicLists.size(), 1);
    EXPECT_EQ(hooks.musicLists[0], (QStringList{"A", "b"}));
    EXPECT_EQ(s.MusicTracks, (QStringList{home.filePath("Sounds/A.MID"), home.filePath("Sounds/b.mid")}));
}

} // namespace

namespace {

// A main settings file as a player might leave it after editing it by hand: comments, garbage lines, a
// key twice, the section twice in another case, a word for a number, a bare line feed, an accented name.
TEST_F(LoadTest, HandEditedSettingsFile) {
    QFile fixture(FELTMORE_FIXTURES_DIR "/settings/handedited/Data/TBX.DAT");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    put("Data/TBX.DAT", original);
    load();
    EXPECT_EQ(s.NumDecks, 4) << "first NumDecks of the first Options section, 5 read as 4";
    EXPECT_EQ(s.TableMin, 5) << "keys of the second Options section are not read";
    EXPECT_EQ(s.DealDelayLong, 2000);
    EXPECT_EQ(s.TableMax, 100000);
    EXPECT_EQ(s.BetIncrement, 5);
    EXPECT_EQ(s.ColorStatus, 255);
    EXPECT_EQ(s.HitSoft17, 1);
    EXPECT_EQ(s.Sidebet, 2);
    EXPECT_EQ(hooks.sideBetSpots, QList<int16_t>{2});
    EXPECT_FALSE(s.TrainingMode);
    EXPECT_EQ(s.CurrentGambler, QString::fromUtf8("Zoë"));
    ASSERT_TRUE(s.HasCurrentPlayer());
    EXPECT_EQ(s.PlayerFile->path(), data(QString::fromUtf8("Zoë.GAM")));
    ASSERT_EQ(errors.reports.size(), 1);
    EXPECT_EQ(errors.reports[0].line, 615);
    EXPECT_EQ(errors.reports[0].number, 13);
    EXPECT_TRUE(errors.reports[0].description.contains("BetIncrement=ten"));

    QFile after(data("TBX.DAT"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), original) << "loading never rewrites the file";
}

// A value that cannot be used tells the player which key of which file it was and what stands in for it,
// instead of the general error notice.
TEST_F(LoadTest, BadValuesTellKeyFileAndReplacement) {
    const struct {
        QByteArray tbx;
        const char* setting;
        const char* used;
    } cases[] = {
        {"[Options]\r\nNumDecks=-5\r\n", "NumDecks=-5", "1 is used instead"},
        {"[Options]\r\nTrainingMode=yes\r\n", "TrainingMode=yes", "False is used instead"},
        {"[Options]\r\nTableMax=abc\r\n", "TableMax=abc", "100000 is used instead"},
        {"[Options]\r\nTableMin=500\r\nTableMax=100\r\n", "TableMin=500 above TableMax=100",
         "TableMin=5 with TableMax=100000 is used instead"},
        {"[CurrentGambler]\r\nCurrentGambler=../x\r\n", "CurrentGambler=../x", "No current player"},
    };
    for (const auto& c : cases) {
        put("Data/TBX.DAT", c.tbx);
        errors.reports.clear();
        s = Settings();
        s.ProgramFolder = home.path();
        load();
        ASSERT_EQ(errors.reports.size(), 1) << c.setting;
        const QString notice = errors.reports[0].notice;
        EXPECT_TRUE(notice.contains(QLatin1String(c.setting))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(data("TBX.DAT")))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QLatin1String(c.used))) << notice.toStdString();
    }
}

} // namespace

namespace {

// A main settings file with every number bad: the start-up loads it under a NoticeBatch and the player
// reads one message naming each key, its file and the value used, not a box per key.
TEST_F(LoadTest, EveryBadNumberIsToldInOneMessage) {
    put("Data/TBX.DAT",
        "[Options]\r\nNumDecks=x\r\nTableMin=x\r\nTableMax=x\r\nBetIncrement=x\r\nDeckBack=x\r\n"
        "ColorStatus=x\r\n[House Rules]\r\nSplitBase=x\r\nInsurance=x\r\nNoHoleCard=x\r\n");
    {
        err::ScopedErrorSink scope(&errors);
        err::NoticeBatch batch;
        LoadRulesAndOptions(s, hooks);
    }
    ASSERT_EQ(errors.reports.size(), 1);
    const QString notice = errors.reports[0].notice;
    EXPECT_TRUE(notice.startsWith(QLatin1String("9 settings cannot be used"))) << notice.toStdString();
    for (const char* expected : {"NumDecks=x", "TableMin=x", "TableMax=x", "BetIncrement=x", "DeckBack=x",
                                 "ColorStatus=x", "SplitBase=x", "Insurance=x", "NoHoleCard=x"})
        EXPECT_TRUE(notice.contains(QLatin1String(expected))) << expected;
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(data("TBX.DAT"))));
    EXPECT_TRUE(notice.contains(QLatin1String("100000 is used instead")));
    EXPECT_EQ(s.NumDecks, 1);
}

// A rules file that is a device (or far too large) is named and refused; its keys take their defaults.
TEST_F(LoadTest, ARulesFileThatIsNoFileIsToldAndNotRead) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), data("Endless.HRL")));
    put("Data/TBX.DAT", "[Options]\r\nHouseRules=\\DATA\\Endless.HRL\r\n");
    load();
    ASSERT_EQ(errors.reports.size(), 1);
    EXPECT_TRUE(errors.reports[0].notice.contains(QDir::toNativeSeparators(data("Endless.HRL"))));
    EXPECT_TRUE(errors.reports[0].notice.contains(QLatin1String("The default house rules are used.")));
    EXPECT_EQ(s.NumSplits, 4);
}

// A counting system with a bad number names its file and the key to put right.
TEST_F(LoadTest, ABadCountingSystemNamesItsFileAndKey) {
    put("Data/TBX.DAT", "[Options]\r\nCountingMode=True\r\nCountingSystem=\\DATA\\Bad.CSY\r\n");
    put("Data/Bad.CSY", "[System]\r\nStartCount=0\r\n1=-1\r\n2=1\r\n3=14\r\n4=1\r\n");
    load();
    ASSERT_EQ(errors.reports.size(), 1);
    EXPECT_EQ(errors.reports[0].notice,
              QStringLiteral("The counting system \"%1\" cannot be used: 3=14 is not a whole number from -10 "
                             "to 10.\nThe counting system was not loaded.")
                  .arg(QDir::toNativeSeparators(data("Bad.CSY"))));
}

} // namespace
