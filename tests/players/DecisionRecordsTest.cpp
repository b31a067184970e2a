#include "players/DecisionRecords.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace players;

TEST(DecisionRecords, MovesAddUpInTheProfileBesideWhatOthersKeepThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tester.GAM"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Gambler]\r\nName=Tester\r\nHands=12\r\n");
    }
    PlayerRecord record(path);
    EXPECT_EQ(AccuracyText(ReadDecisions(record)).toStdString(), "-");
    AddDecision(record, true);
    AddDecision(record, true);
    AddDecision(record, false);
    ASSERT_TRUE(record.Save());
    const CIniManager file(path);
    const DecisionCounts c = ReadDecisions(file);
    EXPECT_EQ(c.moves, 3);
    EXPECT_EQ(c.matched, 2);
    EXPECT_EQ(AccuracyText(c).toStdString(), "66 % (2 of 3)");
    EXPECT_EQ(file.GetSetting(kSection, QStringLiteral("Hands")).toStdString(), "12");
}

TEST(DecisionRecords, AnUnreadableRecordReadsAsNoMoves) {
    struct Case {
        const char* moves;
        const char* matched;
    };
    for (const Case& c : {Case{"ten", "3"}, Case{"5", "6"}, Case{"-2", "0"}, Case{"", ""}}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tester.GAM"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Gambler]\r\nStrategyMoves=%1\r\nStrategyMatched=%2\r\n")
                    .arg(QLatin1String(c.moves), QLatin1String(c.matched))
                    .toLatin1());
        f.close();
        EXPECT_EQ(ReadDecisions(CIniManager(path)).moves, 0) << c.moves << " / " << c.matched;
    }
}
