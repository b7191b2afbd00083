#include "core/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Where the game finds its data folder for a program standing in bin/ of a prefix.
TEST(ProgramFolderTest, BesideTheProgramElseTheInstalledShareFolder)
{
    const struct Case {
        const char* name;
        QStringList folders;  // made under the prefix
        const char* expected; // relative to the prefix
    } cases[] = {
        {"build folder", {"bin/id"}, "bin"},
        {"installed", {"bin", "share/zerolith/id"}, "share/zerolith"},
        {"portable copy beside an install", {"bin/id", "share/zerolith/id"}, "bin"},
        {"share folder without its data", {"bin", "share/zerolith"}, "bin"},
        {"nothing anywhere", {"bin"}, "bin"},
    };
    for (const Case& c : cases) {
        QTemporaryDir prefix;
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir().mkpath(prefix.filePath(folder)));
        EXPECT_EQ(QDir::cleanPath(ProgramFolder::dataFolderFor(prefix.filePath(QStringLiteral("bin")))),
                  QDir::cleanPath(prefix.filePath(QLatin1String(c.expected))))
            << c.name;
    }
}
