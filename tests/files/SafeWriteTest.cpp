// Writes that fail for real (a file size limit stands in for a full disk) leave the old file whole and
// are reported; the settings reader refuses a device or a huge file before reading it.

#include "files/FileSizeLimit.h"

#include "files/CIniManager.h"
#include "files/SafeWrite.h"
#include "players/BalanceHistory.h"
#include "training/strategy/LogFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct Recorded {
    QList<files::WriteFailure> failures;
    int successes = 0;
};

class SafeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        files::SetWriteOutcomeSink([this](bool ok, const files::WriteFailure& f) {
            if (ok)
                ++seen.successes;
            else
                seen.failures.append(f);
        });
    }
    void TearDown() override { files::SetWriteOutcomeSink({}); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    Recorded seen;
};

// Each writer replaces (or extends) a file of 40 bytes with more than the 64 bytes the limit allows.
TEST_F(SafeWrite, AFailedWriteKeepsTheOldFileWholeAndIsReported) {
    const QByteArray old = "[Gambler]\r\nName=Ann\r\nCurrentBalance=990\r\n";
    const QByteArray big(400, 'x');
    const struct {
        const char* name;
        const char* file;
        std::function<bool(const QString&)> write;
    } cases[] = {
        {"settings key", "Ann.GAM",
         [&](const QString& p) {
             return CIniManager(p).SaveSetting(QStringLiteral("Gambler"), QStringLiteral("Note"),
                                               QString::fromLatin1(big));
         }},
        {"whole file", "Manifest", [&](const QString& p) { return files::ReplaceFile(p, big); }},
        {"append", "Ann.HIS", [&](const QString& p) { return files::AppendToFile(p, big); }},
        {"history point", "Bob.HIS",
         [&](const QString& p) {
             return players::AppendBalancePoint(p, 5, true, QDateTime::currentDateTime(), 100000);
         }},
        {"log file", "Test.log",
         [&](const QString& p) {
             cLogFile log;
             log.Init(p, QString::fromLatin1(big));
             return log.Save();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = path(c.file);
        Put(p, old);
        seen.failures.clear();
        bool written = true;
        {
            FileSizeLimit limit(64);
            written = c.write(p);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Bytes(p), old);
        ASSERT_EQ(seen.failures.size(), 1);
        EXPECT_EQ(seen.failures[0].path, p);
        EXPECT_TRUE(seen.failures[0].diskFull()) << seen.failures[0].reason.toStdString();
    }
    // No temporary is left behind by any of them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), std::size(cases));
}

TEST_F(SafeWrite, TheReaderTakesTheFileAgainOnlyOnceAWriteSucceeds) {
    const QString p = path("TBX.DAT");
    CIniManager ini(p);
    ASSERT_TRUE(ini.SaveSetting(QStringLiteral("Options"), QStringLiteral("NumDecks"), 6));
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(ini.SaveSetting(QStringLiteral("Options"), QStringLiteral("NumDecks"), 8));
    }
    // The failed value is not taken for the file's.
    EXPECT_EQ(ini.GetSetting(QStringLiteral("Options"), QStringLiteral("NumDecks")), QStringLiteral("6"));
    EXPECT_TRUE(ini.SaveSetting(QStringLiteral("Options"), QStringLiteral("NumDecks"), 8));
    EXPECT_EQ(CIniManager(p).GetSetting(QStringLiteral("Options"), QStringLiteral("NumDecks")),
              QStringLiteral("8"));
}

TEST(SafeWriteNotice, SaysWhatIsKeptByKindOfFile) {
    files::WriteFailure f;
    f.error = ENOSPC;
    f.path = QStringLiteral("/x/Data/Ann.GAM");
    EXPECT_EQ(files::FailureNotice(f),
              QStringLiteral("The record of Ann could not be saved: the disk is full. Your last results are "
                             "kept in memory and saved when there is room."));
    f.path = QStringLiteral("/x/Data/TBX.DAT");
    EXPECT_TRUE(
        files::FailureNotice(f).startsWith(QStringLiteral("TBX.DAT could not be saved: the disk is full.")));
    f.error = EACCES;
    f.reason = QStringLiteral("Permission denied");
    EXPECT_TRUE(files::FailureNotice(f).startsWith(
        QStringLiteral("TBX.DAT could not be saved (Permission denied).")));
}

// A rules file that never ends (a device linked in its place) or one of gigabytes is refused by name
// before it is read; nothing of it is used and nothing is written over it.
TEST_F(SafeWrite, SettingsReaderRefusesDevicesAndHugeFiles) {
    const QString device = path("Endless.HRL");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString huge = path("Huge.HRL");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[House Rules]\r\nNumSplits=2\r\n");
        ASSERT_TRUE(f.resize(kMaxSettingsFileBytes + 1)); // sparse: no disk used
    }
    const struct {
        const char* name;
        QString file;
        SettingsFileBytes::Status status;
        const char* says;
    } cases[] = {{"device", device, SettingsFileBytes::Status::NotAFile, "is not an ordinary file"},
                 {"huge", huge, SettingsFileBytes::Status::TooLarge, "is too large to be a settings file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsFileBytes read = ReadSettingsFileBytes(c.file);
        EXPECT_EQ(read.status, c.status);
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_TRUE(read.problem.contains(QDir::toNativeSeparators(c.file)));
        EXPECT_TRUE(read.problem.contains(QLatin1String(c.says))) << read.problem.toStdString();
        CIniManager ini(c.file);
        EXPECT_EQ(ini.GetSetting(QStringLiteral("House Rules"), QStringLiteral("NumSplits"), 4),
                  QStringLiteral("4"));
        EXPECT_EQ(ini.FileProblem(), read.problem);
        EXPECT_FALSE(ini.SaveSetting(QStringLiteral("House Rules"), QStringLiteral("NumSplits"), 3));
    }
    EXPECT_EQ(QFileInfo(huge).size(), kMaxSettingsFileBytes + 1);
    EXPECT_TRUE(ReadSettingsFileBytes(path("missing.HRL")).problem.isEmpty());
}

} // namespace
