#include "settings/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ProgramFolderChoose, CommandLineThenEnvironmentThenUserFolder) {
    const struct {
        QStringList args;
        const char* env;
        const char* expected;
    } cases[] = {
        {{"blackjack", "--home", "/tmp/a"}, "/tmp/env", "/tmp/a"},
        {{"blackjack", "--demo", "--home=/tmp/b/"}, "/tmp/env", "/tmp/b"},
        {{"blackjack"}, "/tmp/env", "/tmp/env"},
        {{"blackjack"}, "  ", "/tmp/user"},
        {{"blackjack"}, "", "/tmp/user"},
        {{"blackjack", "--home"}, "/tmp/env", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(programfolder::Choose(c.args, QString::fromLatin1(c.env), QStringLiteral("/tmp/user")),
                  QString::fromLatin1(c.expected))
            << qPrintable(c.args.join(' '));
    }
    EXPECT_EQ(programfolder::Choose({"blackjack", "--home", "rel"}, {}, {}),
              QDir::current().absoluteFilePath("rel"));
}

TEST(ProgramFolderAssets, InstalledShareFolderWinsOverTheSourceTree) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    EXPECT_EQ(programfolder::InstalledAssets(prefix.path() + "/bin"),
              QDir::cleanPath(FELTMORE_SOURCE_ASSETS));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/feltmore"));
    EXPECT_EQ(programfolder::InstalledAssets(prefix.path() + "/bin"), prefix.path() + "/share/feltmore");
}

TEST(ProgramFolderFill, CopiesWhatIsMissingAndNeverOverwrites) {
    QTemporaryDir assets, home;
    writeFile(assets.path() + "/Data/TBX.DAT", "shipped settings");
    writeFile(assets.path() + "/Data/Single Deck.BST", "shipped strategy");
    writeFile(assets.path() + "/Data/Backgrounds/background01.gif", "GIF89a");
    writeFile(assets.path() + "/Sounds/deal.wav", "RIFF");
    writeFile(assets.path() + "/help/index.html", "<html>");
    // The player's folder spells Data in capitals and has changed the settings.
    writeFile(home.path() + "/DATA/tbx.dat", "player settings");
    QFile::setPermissions(assets.path() + "/Sounds/deal.wav", QFileDevice::ReadOwner);

    const programfolder::FillResult first = programfolder::Fill(assets.path(), home.path());
    EXPECT_TRUE(first.failed.isEmpty());
    EXPECT_EQ(first.copied,
              (QStringList{"Data/Backgrounds/background01.gif", "Data/Single Deck.BST", "Sounds/deal.wav"}));
    EXPECT_EQ(readFile(home.path() + "/DATA/tbx.dat"), "player settings");
    EXPECT_EQ(readFile(home.path() + "/DATA/Single Deck.BST"), "shipped strategy");
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/Data"));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/help"));
    EXPECT_TRUE(QFileInfo(home.path() + "/Sounds/deal.wav").isWritable());

    // The player changes a shipped file; the next start leaves it and copies nothing.
    writeFile(home.path() + "/DATA/Single Deck.BST", "my strategy");
    const programfolder::FillResult second = programfolder::Fill(assets.path(), home.path());
    EXPECT_TRUE(second.copied.isEmpty());
    EXPECT_EQ(readFile(home.path() + "/DATA/Single Deck.BST"), "my strategy");
    EXPECT_TRUE(QDir(home.path() + "/DATA").entryList({"*.part"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(ProgramFolderFill, CreatesTheFolderOnFirstStart) {
    QTemporaryDir assets, base;
    writeFile(assets.path() + "/Data/TBX.DAT", "shipped");
    const QString home = base.path() + "/new/Feltmore";
    programfolder::Fill(assets.path(), home);
    EXPECT_EQ(readFile(home + "/Data/TBX.DAT"), "shipped");
}

TEST(ProgramFolderFill, AShippedFileThePlayerDeletedStaysDeleted) {
    QTemporaryDir assets, home;
    writeFile(assets.path() + "/Data/Single Deck.BST", "single");
    writeFile(assets.path() + "/Data/Hi-Lo.CSY", "hi-lo");
    programfolder::Fill(assets.path(), home.path());
    ASSERT_TRUE(QFile::remove(home.path() + "/Data/Hi-Lo.CSY"));

    // An update of the installation brings a new file along.
    writeFile(assets.path() + "/Data/Zen Count.CSY", "zen");
    const programfolder::FillResult next = programfolder::Fill(assets.path(), home.path());
    EXPECT_EQ(next.copied, QStringList{"Data/Zen Count.CSY"});
    EXPECT_EQ(next.keptDeleted, QStringList{"Data/Hi-Lo.CSY"});
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/Data/Hi-Lo.CSY"));
    EXPECT_EQ(readFile(home.path() + "/Data/Zen Count.CSY"), "zen");

    // Without its list (a folder from before it was kept) every missing file is delivered again.
    ASSERT_TRUE(QFile::remove(home.path() + "/" + programfolder::ManifestName()));
    EXPECT_EQ(programfolder::Fill(assets.path(), home.path()).copied, QStringList{"Data/Hi-Lo.CSY"});
}

TEST(ProgramFolderMainSettings, OnlyTextWithSectionsIsASettingsFile) {
    const struct {
        QByteArray bytes;
        bool settings;
    } cases[] = {
        {"", true},
        {"[Options]\r\nSounds=1\r\n", true},
        {"  [Messages]  \r\n", true},
        {"Sounds=1\r\n", false},                              // no section at all
        {QByteArray("[Options]\r\n\0\0\x01\x02", 12), false}, // binary bytes after a header
        {QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         false},
        {"[Options]\r\nName=\x1a", true}, // the old end-of-file mark is still text
    };
    for (const auto& c : cases)
        EXPECT_EQ(programfolder::LooksLikeSettingsText(c.bytes), c.settings) << c.bytes.toHex().constData();
}

TEST(ProgramFolderMainSettings, GarbageIsKeptAsideAndTheShippedFileTakesItsPlace) {
    QTemporaryDir assets, home;
    writeFile(assets.path() + "/Data/TBX.DAT", "[Options]\r\nLeaveCardsOnTable=1\r\n");
    const QByteArray garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    writeFile(home.path() + "/Data/TBX.DAT", garbage);

    const auto first = programfolder::SetAsideUnreadableMainSettings(assets.path(), home.path());
    EXPECT_EQ(first.keptAs, QStringLiteral("TBX.DAT.bad"));
    EXPECT_TRUE(first.restored);
    EXPECT_EQ(readFile(home.path() + "/Data/TBX.DAT.bad"), garbage);
    EXPECT_EQ(readFile(home.path() + "/Data/TBX.DAT"), QByteArray("[Options]\r\nLeaveCardsOnTable=1\r\n"));

    // Said once: the file put back is a settings file and is left alone from now on.
    const auto second = programfolder::SetAsideUnreadableMainSettings(assets.path(), home.path());
    EXPECT_TRUE(second.keptAs.isEmpty());
    EXPECT_FALSE(second.restored);

    // A second unreadable file does not replace the first one kept aside.
    writeFile(home.path() + "/Data/TBX.DAT", "\x01\x02\x03");
    const auto third = programfolder::SetAsideUnreadableMainSettings(assets.path(), home.path());
    EXPECT_EQ(third.keptAs, QStringLiteral("TBX.DAT.bad2"));
    EXPECT_EQ(readFile(home.path() + "/Data/TBX.DAT.bad"), garbage);
}

TEST(ProgramFolderMainSettings, WithoutShippedFilesTheGarbageStillGoesAside) {
    QTemporaryDir home;
    writeFile(home.path() + "/Data/TBX.DAT", QByteArray("\0\0\0\0", 4));
    const auto result = programfolder::SetAsideUnreadableMainSettings(QString(), home.path());
    EXPECT_EQ(result.keptAs, QStringLiteral("TBX.DAT.bad"));
    EXPECT_FALSE(result.restored);
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/Data/TBX.DAT"));
    // A readable settings file is never touched.
    writeFile(home.path() + "/Data/TBX.DAT", "[Options]\r\n");
    EXPECT_TRUE(programfolder::SetAsideUnreadableMainSettings(QString(), home.path()).keptAs.isEmpty());
}

// What a save cut off before its rename leaves beside the file goes at start-up; anything that could be
// the player's own stays.
TEST(ProgramFolderStaleTemporaries, OnlyLeftoversOfOurSavesGo) {
    QTemporaryDir home;
    const QDir root(home.path());
    ASSERT_TRUE(root.mkpath("Data") && root.mkpath("Sounds"));
    const struct {
        const char* path;
        bool removed;
    } files[] = {
        {"Data/TBX.DAT", false},        {"Data/TBX.DAT.aBcDeF", true},      {"Data/Ann.GAM", false},
        {"Data/Ann.GAM.QwErTy", true},  {"Data/Ann.GAM.backup", false},     {"Data/Ann.GAM.BACKUP", false},
        {"Data/Ann.GAM.AbCdE1", false}, {"Data/Ann.GAM.AbCdEfG", false},    {"Data/Bob.GAM.XyZabc", false},
        {"Data/notes.txt", false},      {"Data/notes.txt.AbCdEf", false},   {"Data/Ann.GAM.bad", false},
        {"Sounds/Echoes.mid", false},   {"Sounds/Echoes.mid.ZZzzZZ", true}, {"Ann.GAM", false},
        {"Ann.GAM.AbCdEf", false},
    };
    for (const auto& f : files) {
        QFile file(root.filePath(f.path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Gambler]\r\n");
    }
    QStringList expected;
    for (const auto& f : files)
        if (f.removed) expected << f.path;
    QStringList removed = programfolder::RemoveStaleSaveTemporaries(home.path());
    removed.sort();
    expected.sort();
    EXPECT_EQ(removed, expected);
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(root.filePath(f.path)), !f.removed) << f.path;
}

// The names Qt gives the temporaries of a save: the file's name, a dot and six letters.
TEST(ProgramFolderStaleTemporaries, QtTemporaryNamesHaveTheShapeLookedFor) {
    QTemporaryDir home;
    const QString target = home.filePath("TBX.DAT");
    for (int i = 0; i < 20; ++i) {
        QTemporaryFile temp(target);
        ASSERT_TRUE(temp.open());
        const QString name = QFileInfo(temp.fileName()).fileName();
        ASSERT_EQ(name.size(), 14) << name.toStdString();
        EXPECT_TRUE(name.startsWith("TBX.DAT.")) << name.toStdString();
        for (QChar c : name.right(6))
            EXPECT_TRUE(c.isLetter() && c.unicode() < 0x80) << name.toStdString();
    }
}
