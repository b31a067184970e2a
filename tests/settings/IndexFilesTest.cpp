#include "settings/IndexFiles.h"

#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IndexFiles, DefaultIsTheSystemsFileNearestTheDecks) {
    const QStringList names = {"Hi-Lo 1D H17", "Hi-Lo 2D H17", "Hi-Lo 6D S17", "KO 6D", "Hi-Lo Custom"};
    const struct {
        const char* system;
        int decks;
        const char* want;
    } cases[] = {
        {"Hi-Lo", 1, "Hi-Lo 1D H17"},
        {"Hi-Lo", 2, "Hi-Lo 2D H17"},
        {"Hi-Lo", 4, "Hi-Lo 6D S17"},
        {"Hi-Lo", 8, "Hi-Lo 6D S17"},
        {"KO", 1, "KO 6D"},
        {"Zen Count", 6, ""},
        {"", 6, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indexfiles::DefaultFor(QString::fromLatin1(c.system), c.decks, names),
                  QString::fromLatin1(c.want))
            << c.system << " " << c.decks;
}

TEST(IndexFiles, ChoiceIsKeptPerSystemAndNoneStaysNone) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    for (const char* name : {"Hi-Lo 6D S17.IDX", "Hi-Lo 2D H17.IDX"}) {
        QFile f(dir.filePath(QStringLiteral("Data/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Settings s;
    s.ProgramFolder = dir.path();
    s.SettingsIni.Init(dir.filePath(QStringLiteral("Data/TBX.DAT")));
    s.NumDecks = 6;
    s.CountingSystem = s.FullPath(QStringLiteral("\\DATA\\Hi-Lo.CSY"));
    EXPECT_EQ(indexfiles::Available(s), QStringList({"Hi-Lo 2D H17", "Hi-Lo 6D S17"}));
    EXPECT_EQ(indexfiles::ChosenFor(s, QStringLiteral("Hi-Lo")), QStringLiteral("Hi-Lo 6D S17"));
    ASSERT_TRUE(indexfiles::SaveChoice(s, QStringLiteral("Hi-Lo"), QStringLiteral("Hi-Lo 2D H17")));
    EXPECT_EQ(indexfiles::ChosenFor(s, QStringLiteral("Hi-Lo")), QStringLiteral("Hi-Lo 2D H17"));
    EXPECT_TRUE(indexfiles::PathForCurrentSystem(s).endsWith(QStringLiteral("Hi-Lo 2D H17.IDX")));
    ASSERT_TRUE(indexfiles::SaveChoice(s, QStringLiteral("Hi-Lo"), indexfiles::kNone));
    EXPECT_TRUE(indexfiles::ChosenFor(s, QStringLiteral("Hi-Lo")).isEmpty());
    EXPECT_TRUE(indexfiles::PathForCurrentSystem(s).isEmpty());
}
