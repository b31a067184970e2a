#include "common/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Paths, StoredPathsResolveCaseInsensitively) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("Data/Backgrounds"));
    QFile f(root.path() + "/Data/Single Deck.BST");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(paths::Resolve(root.path(), "\\DATA\\single deck.bst"), root.path() + "/Data/Single Deck.BST");
    EXPECT_EQ(paths::Resolve(root.path(), "\\Data\\Backgrounds\\x.gif"),
              root.path() + "/Data/Backgrounds/x.gif");
    EXPECT_EQ(paths::Resolve(root.path(), "\\Sounds\\Echoes.mid"), root.path() + "/Sounds/Echoes.mid");
    EXPECT_EQ(paths::Resolve(root.path(), "  "), "");
    EXPECT_EQ(paths::ToStored(root.path(), root.path() + "/Sounds/Echoes.mid"), "\\Sounds\\Echoes.mid");
    EXPECT_EQ(paths::StoredDataPath("/elsewhere/My Rules.HRL"), "\\DATA\\My Rules.HRL");
}

TEST(Paths, StepsSplitAtEitherSeparatorAndDropEmptyOnes) {
    const struct {
        const char* path;
        QStringList steps;
    } cases[] = {
        {"\\DATA\\Single Deck.BST", {"DATA", "Single Deck.BST"}},
        {"Data/Backgrounds\\x.gif", {"Data", "Backgrounds", "x.gif"}},
        {"\\\\//Sounds//\\Echoes.mid\\", {"Sounds", "Echoes.mid"}},
        {"..\\..\\etc", {"..", "..", "etc"}},
        {"", {}},
        {"\\/\\", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::Steps(QString::fromUtf8(c.path)), c.steps) << c.path;
}
