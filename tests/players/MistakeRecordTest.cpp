// The mistake record beside the profile: attempts and errors per cell, kept across a restart (a fresh
// read of the file), ranked by recent errors, and cleared by Reset.

#include "players/MistakeRecord.h"

#include "players/Bank.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const players::MistakeCell k16v10{StrategyKind::Hard, 2, 9};
const players::MistakeCell k12v3{StrategyKind::Hard, 6, 2};
const players::MistakeCell kA7v9{StrategyKind::Soft, 5, 8};
const players::MistakeCell k88vA{StrategyKind::Pairs, 4, 10};

} // namespace

TEST(MistakeRecord, CountsPerCellAndSurvivesARestart) {
    QTemporaryDir dir;
    const QString path = players::MistakesPathForProfile(dir.filePath(QStringLiteral("Ann.GAM")));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Ann.MIS")));
    const struct {
        players::MistakeCell cell;
        bool wrong;
    } decisions[] = {{k16v10, true}, {k16v10, false}, {k16v10, true},
                     {k12v3, false}, {kA7v9, true},   {k88vA, false}};
    for (const auto& d : decisions)
        ASSERT_TRUE(players::RecordDecision(path, d.cell, d.wrong, 100));
    // Read afresh, as after a restart.
    const players::MistakeRecord r = players::MistakeRecord::Read(path);
    const struct {
        players::MistakeCell cell;
        int attempts, errors;
    } want[] = {
        {k16v10, 3, 2}, {k12v3, 1, 0}, {kA7v9, 1, 1}, {k88vA, 1, 0}, {{StrategyKind::Hard, 1, 1}, 0, 0}};
    for (const auto& w : want) {
        EXPECT_EQ(r.Tally(w.cell).attempts, w.attempts) << int(w.cell.kind) << " " << w.cell.index();
        EXPECT_EQ(r.Tally(w.cell).errors, w.errors) << int(w.cell.kind) << " " << w.cell.index();
    }
    EXPECT_EQ(r.Cells().size(), 4);
}

TEST(MistakeRecord, WeakestByRecentErrors) {
    players::MistakeRecord r;
    // Two old errors on 16 v 10 (60 days ago: a sixteenth each), one fresh error on 12 v 3.
    r.Add(k16v10, true, 0);
    r.Add(k16v10, true, 0);
    r.Add(k12v3, true, 60);
    r.Add(kA7v9, false, 60); // never wrong: never among the weakest
    EXPECT_EQ(r.Weakest(5, 60), QList<players::MistakeCell>({k12v3, k16v10}));
    EXPECT_EQ(r.Weakest(1, 60), QList<players::MistakeCell>({k12v3}));
    // On the day of the old errors 16 v 10 leads.
    EXPECT_EQ(r.Weakest(1, 0), QList<players::MistakeCell>({k16v10}));
    // Right answers since push a cell down.
    for (int i = 0; i < 5; ++i)
        r.Add(k12v3, false, 60);
    r.Add(k16v10, true, 60);
    EXPECT_EQ(r.Weakest(1, 60), QList<players::MistakeCell>({k16v10}));
    // Kind filters.
    r.Add(k88vA, true, 60);
    EXPECT_EQ(r.Weakest(5, 60, {StrategyKind::Pairs}), QList<players::MistakeCell>({k88vA}));
    EXPECT_TRUE(r.Weakest(5, 60, {StrategyKind::Soft}).isEmpty());
}

TEST(MistakeRecord, DamagedLinesAreSkippedAndCellsOfHandsWithoutRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bob.MIS"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[Hard]\r\n19=4,1,1.0000,10\r\n20=oops\r\n21=2,5,0,1\r\n300=1,1,1,1\r\n[Pairs]\r\n40=2,2,1.5,10\r\n");
    f.close();
    const players::MistakeRecord r = players::MistakeRecord::Read(path);
    EXPECT_EQ(r.Cells().size(), 2); // 19 and Pairs 40; errors above attempts and key 300 are passed over
    EXPECT_EQ(r.Tally(k16v10).attempts, 4);
    EXPECT_EQ(r.Tally(k88vA).errors, 2);
    // The next decision on a damaged cell starts it afresh rather than failing.
    EXPECT_TRUE(players::RecordDecision(path, {StrategyKind::Hard, 2, 10}, true, 10));
    EXPECT_EQ(players::MistakeRecord::Read(path).Tally({StrategyKind::Hard, 2, 10}).attempts, 1);
    // A missing file is an empty record.
    EXPECT_TRUE(players::MistakeRecord::Read(dir.filePath(QStringLiteral("None.MIS"))).empty());

    EXPECT_FALSE(players::CellOf(StrategyKind::Hard, 18, 10));
    EXPECT_FALSE(players::CellOf(StrategyKind::Soft, 11, 10));
    EXPECT_EQ(*players::CellOf(StrategyKind::Soft, 18, 1), (players::MistakeCell{StrategyKind::Soft, 5, 10}));
    EXPECT_EQ(*players::CellOf(StrategyKind::Pairs, 1, 2), (players::MistakeCell{StrategyKind::Pairs, 1, 1}));
}

TEST(MistakeRecord, ResetAndDeleteClearIt) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    Settings s;
    s.ProgramFolder = dir.path();
    s.SettingsIni.Init(s.MainSettingsPath());
    for (const bool remove : {false, true}) {
        ASSERT_TRUE(players::CreatePlayer(s, QStringLiteral("Cara"), 1000, 100));
        const QString path = players::MistakesPathForProfile(players::ProfilePath(s, QStringLiteral("Cara")));
        ASSERT_TRUE(players::RecordDecision(path, k16v10, true, 5));
        ASSERT_TRUE(QFile::exists(path));
        if (remove)
            EXPECT_TRUE(players::DeletePlayer(s, QStringLiteral("Cara")));
        else
            EXPECT_TRUE(players::ResetPlayer(s, QStringLiteral("Cara")));
        EXPECT_FALSE(QFile::exists(path));
    }
}
