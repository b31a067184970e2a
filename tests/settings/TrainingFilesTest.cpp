#include "settings/TrainingFiles.h"

#include "common/ErrorReport.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TrainingFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(home.path()).mkpath("Data"));
        s.ProgramFolder = home.path();
        s.SettingsIni.Init(s.MainSettingsPath());
        s.GameOptionsIni.Init(data("Shoe.OPT"));
    }
    void put(const QString& name, const QByteArray& bytes) {
        QFile f(data(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString data(const QString& name) const { return home.filePath("Data/" + name); }
    QString tbx(const char* key) const { return s.SettingsIni.GetSetting("Options", key); }

    QTemporaryDir home;
    Settings s;
    err::RecordingErrorSink errors;
    err::ScopedErrorSink scope{&errors};
};

TEST_F(TrainingFilesTest, LoadStrategyNamesAndCancels) {
    put("My Rules.BST", "[Hard]\r\n19=Rh\r\n");
    EXPECT_EQ(LoadStrategy(s, data("My Rules.BST")), QString("Name: My Rules"));
    EXPECT_EQ(s.BasicStrategy, data("My Rules.BST"));
    EXPECT_EQ(s.Strategy.StrategyHard[19], "Rh");

    // A cancelled chooser changes nothing.
    s.Strategy.StrategyHard[19] = "H";
    EXPECT_EQ(LoadStrategy(s, QString()), std::nullopt);
    EXPECT_EQ(s.BasicStrategy, data("My Rules.BST"));
    EXPECT_EQ(s.Strategy.StrategyHard[19], "H");

    // The data folder itself: no file chosen.
    s.TrainingMode = true;
    EXPECT_EQ(LoadStrategy(s, home.filePath("Data") + "/"), QString("Name: None"));
    EXPECT_FALSE(s.TrainingMode);
    EXPECT_EQ(s.Strategy.StrategyHard[19], "H");
}

TEST_F(TrainingFilesTest, UseStrategyWritesStoredPath) {
    put("My Rules.BST", "[Hard]\r\n1=S\r\n");
    LoadStrategy(s, data("My Rules.BST"));
    s.CountingMode = true;
    const UseOutcome use = UseStrategy(s);
    EXPECT_TRUE(use.used);
    EXPECT_EQ(use.trainingWord, "Basic/Counting");
    EXPECT_TRUE(s.TrainingMode);
    EXPECT_EQ(tbx("TrainingMode"), "True");
    EXPECT_EQ(tbx("BasicStrategy"), "\\DATA\\My Rules.BST");
}

TEST_F(TrainingFilesTest, UseWithoutAStrategyRefuses) {
    const UseOutcome use = UseStrategy(s);
    EXPECT_FALSE(use.used);
    EXPECT_EQ(use.message, "You must Open a Basic Strategy or Save the current Strategy before you can enter "
                           "Training Mode.");
    EXPECT_FALSE(s.TrainingMode);
    EXPECT_FALSE(QFile::exists(data("TBX.DAT")));
}

TEST_F(TrainingFilesTest, StopUsingStrategy) {
    for (bool counting : {true, false}) {
        s.TrainingMode = s.LoggingMode = true;
        s.CountingMode = counting;
        s.BasicStrategy = data("x.BST");
        s.Strategy.FillStand();
        EXPECT_EQ(StopUsingStrategy(s), counting ? "Counting" : "OFF");
        EXPECT_FALSE(s.TrainingMode || s.LoggingMode);
        EXPECT_TRUE(s.BasicStrategy.isEmpty());
        EXPECT_TRUE(s.Strategy.StrategyHard[1].isEmpty());
        EXPECT_EQ(tbx("TrainingMode"), "False");
        EXPECT_EQ(s.GameOptionsIni.GetSetting("Options", "LoggingMode"), "FALSE");
    }
}

TEST_F(TrainingFilesTest, SaveStrategyThatCannotBeWrittenIsReported) {
    s.BasicStrategy = data("Old.BST");
    EXPECT_EQ(SaveStrategy(s, home.filePath("gone/New.BST")), std::nullopt);
    EXPECT_EQ(s.BasicStrategy, data("Old.BST"));
    ASSERT_EQ(errors.reports.size(), 1);
    EXPECT_EQ(errors.reports[0].place, "frmStrategy.SaveStrategy");

    s.Strategy.FillStand();
    EXPECT_EQ(SaveStrategy(s, data("New.BST")), QString("Name: New"));
    EXPECT_EQ(s.BasicStrategy, data("New.BST"));
}

TEST_F(TrainingFilesTest, CountingSystemLoadSaveUseStop) {
    put("Hi-Lo.CSY", "[System]\r\nStartCount=0\r\n1=-1\r\n2=1\r\n10=-1\r\n");
    CountingSystemValues dialog;
    EXPECT_EQ(LoadCountingSystem(s, data("Hi-Lo.CSY"), dialog), QString("Name: Hi-Lo"));
    EXPECT_EQ(s.CountValues[1], 0) << "loading fills the dialog only";

    const UseOutcome use = UseCountingSystem(s, dialog);
    EXPECT_TRUE(use.used);
    EXPECT_EQ(use.trainingWord, "Counting");
    EXPECT_TRUE(s.CountingMode);
    EXPECT_EQ(s.CountValues[1], -1);
    EXPECT_EQ(s.CountValues[2], 1);
    EXPECT_EQ(s.CountValues[10], -1);
    EXPECT_EQ(tbx("CountingMode"), "True");
    EXPECT_EQ(tbx("CountingSystem"), "\\DATA\\Hi-Lo.CSY");

    dialog.StartCount = -3;
    EXPECT_EQ(SaveCountingSystem(s, data("Mine.CSY"), dialog), QString("System: Mine"));
    EXPECT_EQ(s.CountingSystem, data("Mine.CSY"));

    s.TrainingMode = true;
    EXPECT_EQ(StopUsingCountingSystem(s), "Basic");
    EXPECT_FALSE(s.CountingMode);
    EXPECT_EQ(s.StartCount, 0);
    EXPECT_EQ(s.CountValues[1], 0);
    EXPECT_EQ(tbx("CountingMode"), "False");

    // Use right after Stop Using has no system to use.
    const UseOutcome again = UseCountingSystem(s, dialog);
    EXPECT_FALSE(again.used);
    EXPECT_EQ(again.message,
              "You must Open a Counting System or Save the current Counting System before you can "
              "enter Counting Mode.");
    EXPECT_FALSE(s.CountingMode);
    EXPECT_TRUE(errors.reports.isEmpty());
}

TEST_F(TrainingFilesTest, CountingValueOutOfRangeIsReported) {
    put("Bad.CSY", "[System]\r\nStartCount=0\r\n1=-1\r\n2=12\r\n3=1\r\n");
    CountingSystemValues dialog;
    EXPECT_EQ(LoadCountingSystem(s, data("Bad.CSY"), dialog), std::nullopt);
    ASSERT_EQ(errors.reports.size(), 1);
    EXPECT_EQ(errors.reports[0].place, "frmCardCounting.LoadCountingSystem");
    EXPECT_EQ(dialog.CountValues[1], -1);
    EXPECT_EQ(dialog.CountValues[3], 0);
    EXPECT_TRUE(s.CountingSystem.isEmpty()) << "a half-read file does not become the current system";
    EXPECT_FALSE(UseCountingSystem(s, dialog).used);
}

TEST_F(TrainingFilesTest, StopWordsOfCounting) {
    const struct {
        bool training, logging;
        const char* word;
    } cases[] = {{false, false, "OFF"}, {true, false, "Basic"}, {true, true, "Error Logging"}};
    for (const auto& c : cases) {
        s.TrainingMode = c.training;
        s.LoggingMode = c.logging;
        s.CountingMode = true;
        EXPECT_EQ(StopUsingCountingSystem(s), c.word);
    }
}

TEST_F(TrainingFilesTest, StartLoggingNeedsTrainingMode) {
    const UseOutcome refused = StartLogging(s);
    EXPECT_FALSE(refused.used);
    EXPECT_EQ(refused.message, "You must have a Basic Strategy defined before you can enter Logging Mode.\n"
                               "Please Select a Basic Strategy.");
    EXPECT_FALSE(s.LoggingMode);
    EXPECT_FALSE(QFile::exists(data("Shoe.OPT")));

    s.TrainingMode = true;
    const UseOutcome started = StartLogging(s);
    EXPECT_TRUE(started.used);
    EXPECT_EQ(started.trainingWord, "Error Logging");
    EXPECT_TRUE(s.LoggingMode);
    EXPECT_EQ(s.GameOptionsIni.GetSetting("Options", "LoggingMode"), "TRUE");
}

TEST_F(TrainingFilesTest, StopLoggingWords) {
    const struct {
        bool training, counting;
        const char* word;
    } cases[] = {{true, true, "Basic/Counting"},
                 {true, false, "Basic"},
                 {false, true, "Counting"},
                 {false, false, "Off"}};
    for (const auto& c : cases) {
        s.LoggingMode = true;
        s.TrainingMode = c.training;
        s.CountingMode = c.counting;
        s.ErrorLogText = "Player 10 6  vs Dealer's 7     You Stood when you should have Hit.\n";
        EXPECT_EQ(StopLogging(s), c.word);
        EXPECT_FALSE(s.LoggingMode);
        EXPECT_EQ(s.GameOptionsIni.GetSetting("Options", "LoggingMode"), "FALSE");
        EXPECT_FALSE(s.ErrorLogText.isEmpty()) << "only Clear Log empties the log";
    }
}

} // namespace

// Every place the status panel's training word is set asks the one function; its spelling of "off" is the
// caller's, as each screen has always shown it.
TEST(TrainingWord, EachCombinationOfModes) {
    const struct {
        bool training, logging, counting;
        OffWord off;
        const char* word;
    } cases[] = {
        {.training = true,
         .logging = true,
         .counting = true,
         .off = OffWord::Capitals,
         .word = "Error Logging"},
        {.training = true,
         .logging = false,
         .counting = true,
         .off = OffWord::Capitals,
         .word = "Basic/Counting"},
        {.training = true, .logging = false, .counting = false, .off = OffWord::Title, .word = "Basic"},
        {.training = false, .logging = false, .counting = true, .off = OffWord::Title, .word = "Counting"},
        {.training = false, .logging = false, .counting = false, .off = OffWord::Capitals, .word = "OFF"},
        {.training = false, .logging = false, .counting = false, .off = OffWord::Title, .word = "Off"},
    };
    for (const auto& c : cases) {
        Settings s;
        s.TrainingMode = c.training;
        s.LoggingMode = c.logging;
        s.CountingMode = c.counting;
        EXPECT_EQ(TrainingWord(s, c.off), QString::fromLatin1(c.word)) << c.word;
    }
}
