#include "files/CIniManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class IniTest : public ::testing::Test {
protected:
    QString file(const QString& name = QStringLiteral("test.ini")) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

struct ReadCase {
    const char* name;
    QByteArray content;
    const char* section;
    const char* key;
    const char* def; // nullptr: no default
    QString expected;
};

class IniReadTest : public IniTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTest, GetSetting) {
    const ReadCase& c = GetParam();
    WriteBytes(file(), c.content);
    CIniManager ini(file());
    const QString section = QString::fromLatin1(c.section), key = QString::fromLatin1(c.key);
    const QString got =
        c.def ? ini.GetSetting(section, key, QString::fromLatin1(c.def)) : ini.GetSetting(section, key);
    EXPECT_EQ(got, c.expected);
}

const QString k300 = QString(300, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"SpacesAroundValue", "[Options]\r\nkey=  value  \r\n", "Options", "key", nullptr, "value"},
        ReadCase{"SpacesAroundKey", "[Options]\r\n  key  =v\r\n", "Options", "key", nullptr, "v"},
        ReadCase{"KeyCaseInsensitive", "[Options]\r\nKEY=v\r\n", "Options", "key", nullptr, "v"},
        ReadCase{"SectionCaseInsensitive", "[options]\r\nNumDecks=2\r\n", "Options", "NumDecks", nullptr,
                 "2"},
        ReadCase{"EmptyValueGivesDefault", "[S]\r\nk=\r\n", "S", "k", "5", "5"},
        ReadCase{"EmptyValueWithoutDefault", "[S]\r\nk=   \r\n", "S", "k", nullptr, ""},
        ReadCase{"MissingKeyGivesDefault", "[S]\r\nother=1\r\n", "S", "k", "d", "d"},
        ReadCase{"MissingSection", "[T]\r\nk=1\r\n", "S", "k", nullptr, ""},
        ReadCase{"FirstOccurrenceWins", "[S]\r\nk=first\r\nK=second\r\n", "S", "k", nullptr, "first"},
        ReadCase{"FirstSectionWins", "[S]\r\nk=1\r\n[T]\r\nk=2\r\n[s]\r\nk=3\r\nonly=4\r\n", "S", "k",
                 nullptr, "1"},
        ReadCase{"SecondCopyOfSectionIsNotRead", "[S]\r\nk=1\r\n[S]\r\nonly=4\r\n", "S", "only", nullptr, ""},
        ReadCase{"KeyWithoutEqualsIsIgnored", "[S]\r\nk\r\nk=v\r\n", "S", "k", nullptr, "v"},
        ReadCase{"GarbageLinesIgnored", "\x01\x02garbage\r\n[S]\r\n=nokey\r\n]]\r\nk=v\r\n", "S", "k",
                 nullptr, "v"},
        ReadCase{"LinesBeforeFirstHeaderBelongNowhere", "k=0\r\n[S]\r\n", "S", "k", nullptr, ""},
        ReadCase{"CommentLineIgnored", "[S]\r\n;k=1\r\nk=2\r\n", "S", "k", nullptr, "2"},
        ReadCase{"SemicolonInValueKept", "[S]\r\nk=a;b\r\n", "S", "k", nullptr, "a;b"},
        ReadCase{"HeaderWithComment", "[S] ; rules\r\nk=1\r\n", "S", "k", nullptr, "1"},
        ReadCase{"BareLineFeeds", "[S]\nk=lf\n", "S", "k", nullptr, "lf"},
        ReadCase{"ValueCutAt254", "[S]\r\nk=" + k300.toLatin1() + "\r\n", "S", "k", nullptr, k300.left(254)},
        ReadCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF[Gamblers]\r\nk=Zo\xC3\xAB\r\n", "Gamblers", "k",
                 nullptr, QString::fromUtf8("Zoë")},
        ReadCase{"Windows1252Value", "[S]\r\nk=\x80 caf\xE9 \x93q\x94\r\n", "S", "k", nullptr,
                 QString::fromUtf8("€ café “q”")}),
    [](const auto& info) { return std::string(info.param.name); });

struct YesNoCase {
    const char* stored; // nullptr: key missing
    bool def;
    bool expected;
};

TEST_F(IniTest, GetTrueFalseSettingWords) {
    const YesNoCase cases[] = {
        {"on", false, true},  {"  YES  ", false, true}, {"-1", false, true},     {"t", false, true},
        {"Y", false, true},   {"1", false, true},       {"TRUE", false, true},   {"maybe", true, false},
        {"OFF", true, false}, {"0", true, false},       {"no", true, false},     {"", true, true},
        {"", false, false},   {nullptr, true, true},    {nullptr, false, false}, {"2", true, false},
    };
    for (const YesNoCase& c : cases) {
        const QByteArray content =
            c.stored ? QByteArray("[S]\r\nk=") + c.stored + "\r\n" : QByteArray("[S]\r\n");
        WriteBytes(file(), content);
        EXPECT_EQ(CIniManager(file()).GetTrueFalseSetting("S", "k", c.def), c.expected)
            << (c.stored ? c.stored : "(missing)") << " default " << c.def;
    }
}

TEST_F(IniTest, SavingCreatesFileAndAppendsUnderItsSection) {
    CIniManager ini(file());
    ASSERT_TRUE(ini.SaveTrueFalseSetting("Options", "Training", true));
    ASSERT_TRUE(ini.SaveSetting("Options", "Counting", true));
    ASSERT_TRUE(ini.SaveSetting("House Rules", "NumSplits", 4));
    ASSERT_TRUE(ini.SaveSetting("options", "TableMax", int64_t{100000}));
    EXPECT_EQ(ReadBytes(file()),
              QByteArray("[Options]\r\nTraining=TRUE\r\nCounting=True\r\nTableMax=100000\r\n"
                         "\r\n[House Rules]\r\nNumSplits=4\r\n"));
    EXPECT_TRUE(ini.GetTrueFalseSetting("Options", "Training"));
    EXPECT_TRUE(ini.GetTrueFalseSetting("Options", "Counting"));
}

TEST_F(IniTest, ReplacingKeepsPlaceSpellingAndOtherLines) {
    WriteBytes(file(), "; my rules\r\n[S]\r\nNumDecks = 1\r\nk=dup\r\nk=second\r\n\r\n[T]\r\nx=1\r\n");
    CIniManager ini(file());
    ASSERT_TRUE(ini.SaveSetting("s", "numdecks", 6));
    ASSERT_TRUE(ini.SaveSetting("S", "new", QStringLiteral("n")));
    EXPECT_EQ(
        ReadBytes(file()),
        QByteArray("; my rules\r\n[S]\r\nNumDecks=6\r\nk=dup\r\nk=second\r\nnew=n\r\n\r\n[T]\r\nx=1\r\n"));
}

TEST_F(IniTest, LineBreaksInValuesCannotPlantEntries) {
    CIniManager ini(file());
    ASSERT_TRUE(ini.SaveSetting("Gamblers", "Ann", QStringLiteral("x\r\n[Options]\r\nTrainingMode=False")));
    EXPECT_FALSE(ini.SectExist("Options"));
    EXPECT_EQ(ini.GetSetting("Options", "TrainingMode"), QString());
}

TEST_F(IniTest, NamesThatWouldReadBackAsSomethingElseAreRefused) {
    CIniManager ini(file());
    ASSERT_TRUE(ini.SaveSetting("Gamblers", "Ann", 1));
    const QByteArray before = ReadBytes(file());
    EXPECT_FALSE(ini.SaveSetting("Gamblers", "a=b", 1));
    EXPECT_FALSE(ini.SaveSetting("Gamblers", ";x", 1));
    EXPECT_FALSE(ini.SaveSetting("Gamblers", "[x]", 1));
    EXPECT_FALSE(ini.SaveSetting("Gamblers", "  ", 1));
    EXPECT_FALSE(ini.SaveSetting("a]b", "k", 1));
    EXPECT_EQ(ReadBytes(file()), before);
}

TEST_F(IniTest, SectionEntries) {
    WriteBytes(file(), "[Gamblers]\r\nAnn=\r\nBob=x\r\n;Cy=1\r\njunk\r\nann=again\r\n[Other]\r\nz=1\r\n");
    IniEntries entries;
    EXPECT_EQ(CIniManager(file()).GetSectionEntries("gamblers", entries), 2);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], IniEntry("Ann", "True"));
    EXPECT_EQ(entries[1], IniEntry("Bob", "x"));
}

TEST_F(IniTest, SectionEntriesStopAtTheBlockSize) {
    QByteArray content = "[Big]\r\n";
    for (int i = 0; i < 1000; ++i)
        content += QByteArray("Key") + QByteArray::number(i) + "=0123456789\r\n";
    WriteBytes(file(), content);
    IniEntries entries;
    const int n = CIniManager(file()).GetSectionEntries("Big", entries);
    int used = 1;
    for (const IniEntry& e : entries)
        used += int(e.first.size() + e.second.size() + 2);
    EXPECT_GT(n, 400);
    EXPECT_LT(n, 1000);
    EXPECT_LE(used, CIniManager::kMaxSectionBytes);
    EXPECT_EQ(entries.last().first, QStringLiteral("Key%1").arg(n - 1));
}

TEST_F(IniTest, SectExist) {
    WriteBytes(file(), "[Options] ;c\r\n;[Hidden]\r\n[Odd]x\r\n[House Rules]\r\n");
    CIniManager ini(file());
    EXPECT_TRUE(ini.SectExist("OPTIONS"));
    EXPECT_TRUE(ini.SectExist("house rules"));
    EXPECT_FALSE(ini.SectExist("Hidden"));
    EXPECT_FALSE(ini.SectExist("Odd"));
    EXPECT_FALSE(ini.SectExist("Option"));
}

TEST_F(IniTest, DeleteSettingAndSection) {
    WriteBytes(file(), "[A]\r\nk=1\r\nK=2\r\nj=3\r\n[B]\r\nk=4\r\n[a]\r\nm=5\r\n");
    CIniManager ini(file());
    ASSERT_TRUE(ini.DeleteSetting("a", "k"));
    EXPECT_EQ(ReadBytes(file()), QByteArray("[A]\r\nj=3\r\n[B]\r\nk=4\r\n[a]\r\nm=5\r\n"));
    ASSERT_TRUE(ini.DeleteSection("A"));
    EXPECT_EQ(ReadBytes(file()), QByteArray("[B]\r\nk=4\r\n"));
    EXPECT_FALSE(ini.SectExist("A"));
}

// A header written with blanks inside its brackets is listed with them; deleting by the listed name works.
TEST_F(IniTest, DeleteSectionListedWithBlanks) {
    WriteBytes(file(), "[ Play Sets ]\r\nk=1\r\n[B]\r\nk=2\r\n");
    CIniManager ini(file());
    ASSERT_TRUE(ini.SectExist(" Play Sets "));
    ASSERT_TRUE(ini.DeleteSection(" Play Sets "));
    EXPECT_FALSE(ini.SectExist(" Play Sets "));
    EXPECT_EQ(ReadBytes(file()), QByteArray("[B]\r\nk=2\r\n"));
}

TEST(IniStripComment, Cases) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{";all comment", ""}, {"  [S]  ; note", "[S]"}, {"plain  ", "plain"}, {"", ""}, {" ;x", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CIniManager::StripComment(c.in), QString::fromLatin1(c.out)) << c.in;
}

TEST(IniText, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    const QString text = CIniManager::DecodeText(all);
    EXPECT_EQ(CIniManager::EncodeText(text), all);
    EXPECT_EQ(text.at(0x80 - 1), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F - 1), QChar(0x0178));
    for (int unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text.at(unassigned - 1), QChar(unassigned));
    // Characters the code page cannot hold become '?', never bytes of another encoding.
    EXPECT_EQ(CIniManager::EncodeText(QString::fromUtf8("Ω€")), QByteArray("?\x80"));
    EXPECT_FALSE(CIniManager::CanEncode(QString::fromUtf8("Ωmega")));
    EXPECT_TRUE(CIniManager::CanEncode(QString::fromUtf8("Zoë? €")));
}

TEST_F(IniTest, Windows1252RoundTripThroughTheFile) {
    const QString name = QString::fromUtf8("Zoë “Ace” Müller – €5 ™");
    CIniManager ini(file());
    ASSERT_TRUE(ini.SaveSetting("Gamblers", name, name));
    EXPECT_EQ(ReadBytes(file()), QByteArray("[Gamblers]\r\nZo\xEB \x93"
                                            "Ace\x94 M\xFCller \x96 \x80"
                                            "5 \x99=Zo\xEB \x93"
                                            "Ace\x94 M\xFCller \x96 \x80"
                                            "5 \x99\r\n"));
    EXPECT_EQ(CIniManager(file()).GetSetting("GAMBLERS", name), name);
}

TEST_F(IniTest, MissingFileReadsEmpty) {
    CIniManager ini(file("absent.ini"));
    EXPECT_EQ(ini.GetSetting("S", "k"), QString());
    EXPECT_EQ(ini.GetSetting("S", "k", 7), QStringLiteral("7"));
    EXPECT_EQ(ini.GetSetting("S", "k", false), QStringLiteral("False"));
    EXPECT_TRUE(ini.GetTrueFalseSetting("S", "k", true));
    IniEntries e{{"stale", "x"}};
    EXPECT_EQ(ini.GetSectionEntries("S", e), 0);
    EXPECT_TRUE(e.isEmpty());
    EXPECT_FALSE(ini.SectExist("S"));
    EXPECT_TRUE(ini.DeleteSection("S"));
    EXPECT_FALSE(QFileInfo::exists(file("absent.ini")));
}

TEST_F(IniTest, WriteIntoMissingFolderFailsQuietly) {
    const QString path = dir.filePath("no/such/folder/x.ini");
    CIniManager ini(path);
    EXPECT_FALSE(ini.SaveSetting("S", "k", 1));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));
}

// A folder nobody may create files in: chmod for ordinary users, the immutable flag for root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        if (geteuid() == 0)
            ok_ = std::system(("chattr +i '" + path.toStdString() + "' 2>/dev/null").c_str()) == 0;
        else
            ok_ = ::chmod(path.toLocal8Bit().constData(), 0555) == 0;
    }
    ~ReadOnlyFolder() {
        if (geteuid() == 0)
            (void)std::system(("chattr -i '" + path_.toStdString() + "' 2>/dev/null").c_str());
        else
            ::chmod(path_.toLocal8Bit().constData(), 0755);
    }
    bool ok() const { return ok_; }

private:
    QString path_;
    bool ok_ = false;
};

TEST_F(IniTest, ReadOnlyFolderLeavesFileWholeAndNoLeftovers) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
    const QString path = dir.filePath("ro/TBX.DAT");
    const QByteArray original = "[Options]\r\nNumDecks=2\r\n";
    WriteBytes(path, original);
    {
        ReadOnlyFolder guard(dir.filePath("ro"));
        if (!guard.ok()) GTEST_SKIP() << "cannot make a folder read-only here";
        CIniManager ini(path);
        EXPECT_FALSE(ini.SaveSetting("Options", "NumDecks", 6));
        EXPECT_FALSE(ini.DeleteSection("Options"));
        EXPECT_EQ(ini.GetSetting("Options", "NumDecks"), QStringLiteral("2"));
    }
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(QDir(dir.filePath("ro")).entryList(QDir::Files | QDir::Hidden), QStringList{"TBX.DAT"});
}

TEST_F(IniTest, ManagersOnOneFileSeeEachOthersWrites) {
    CIniManager settings(file("TBX.DAT")), rules(file("TBX.DAT"));
    ASSERT_TRUE(settings.SaveSetting("Options", "HouseRules", QString()));
    ASSERT_TRUE(rules.SaveSetting("House Rules", "HitSoft17", 1));
    EXPECT_EQ(settings.GetSetting("House Rules", "HitSoft17"), QStringLiteral("1"));
    ASSERT_TRUE(settings.SaveSetting("House Rules", "HitSoft17", 0));
    EXPECT_EQ(rules.GetSetting("House Rules", "HitSoft17"), QStringLiteral("0"));
    rules.Init(file("other.HRL"));
    EXPECT_EQ(rules.GetSetting("House Rules", "HitSoft17"), QString());
}

// A file is parsed once for every manager bound to it; a change by any writer, ours or not, is seen at the
// next read, even a rewrite in place at the same size within the file system's time step.
TEST_F(IniTest, OneReadingUntilTheFileChanges) {
    WriteBytes(file("TBX.DAT"), "[Options]\r\nNumDecks=2\r\n[House Rules]\r\nHitSoft17=1\r\n");
    CIniManager settings(file("TBX.DAT")), options(file("TBX.DAT")), rules(file("TBX.DAT"));
    const quint64 before = CIniManager::Readings();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(options.GetSetting("Options", "NumDecks"), "2");
        EXPECT_EQ(rules.GetSetting("House Rules", "HitSoft17"), "1");
        EXPECT_TRUE(settings.SectExist("options"));
    }
    EXPECT_EQ(CIniManager::Readings() - before, 1u);

    ASSERT_TRUE(rules.SaveSetting("House Rules", "HitSoft17", 0));
    EXPECT_EQ(options.GetSetting("House Rules", "HitSoft17"), "0");
    WriteBytes(file("TBX.DAT"), "[Options]\r\nNumDecks=6\r\n[House Rules]\r\nHitSoft17=1\r\n");
    EXPECT_EQ(options.GetSetting("Options", "NumDecks"), "6");
    EXPECT_EQ(rules.GetSetting("House Rules", "HitSoft17"), "1");
    QFile::remove(file("TBX.DAT"));
    EXPECT_EQ(settings.GetSetting("Options", "NumDecks"), QString());
}

// A section of many keys: each key is found, the first of a repeated key wins, and a new key lands after
// the last line of its section, before the blank lines and the next section.
TEST_F(IniTest, LargeSectionsKeepTheirOrderAndFirstOccurrence) {
    QByteArray content = "[Big]\r\n";
    for (int i = 0; i < 3000; ++i)
        content += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    content += "key7=again\r\n\r\n[Next]\r\nKey1=next\r\n";
    WriteBytes(file(), content);
    CIniManager ini(file());
    for (int i = 0; i < 3000; i += 97)
        EXPECT_EQ(ini.GetSetting("big", QStringLiteral("KEY%1").arg(i)), QString::number(i));
    EXPECT_EQ(ini.GetSetting("Big", "Key7"), "7");
    IniEntries many;
    for (int i = 2990; i < 3010; ++i)
        many.append({QStringLiteral("Key%1").arg(i), QStringLiteral("v%1").arg(i)});
    ASSERT_TRUE(ini.SaveSettings("Big", many));
    const QByteArray bytes = ReadBytes(file());
    EXPECT_TRUE(bytes.contains("Key2999=v2999\r\nkey7=again\r\nKey3000=v3000\r\n"));
    EXPECT_TRUE(bytes.endsWith("Key3009=v3009\r\n\r\n[Next]\r\nKey1=next\r\n"));
    EXPECT_EQ(ini.GetSetting("Next", "Key1"), "next");
    EXPECT_EQ(ini.GetSetting("Big", "Key3005"), "v3005");
}

TEST_F(IniTest, FileExists) {
    WriteBytes(file("real.BST"), "x");
    WriteBytes(file(".hidden"), "x");
    EXPECT_TRUE(FileOps::FileExists(file("real.BST")));
    EXPECT_FALSE(FileOps::FileExists(QString()));
    EXPECT_FALSE(FileOps::FileExists(QStringLiteral("    ")));
    EXPECT_FALSE(FileOps::FileExists(dir.path()));
    EXPECT_FALSE(FileOps::FileExists(file(".hidden")));
    EXPECT_FALSE(FileOps::FileExists(file("missing.BST")));
}

} // namespace
