/*
 * Checks how ApplicationPaths chooses its data folder and store folder from where the program
 * sits: one folder for everything, a build folder, an installed layout with share/kr2004 beside
 * bin, a file that only looks like that data folder, and a read-only portable copy. Each test
 * builds its tree under the fixture's QTemporaryDir through makeFolder, then compares each path
 * getter with the folder it expects.
 */
#include "ApplicationPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder tree of the test's own: a program folder, optionally with the
// installed data folder beside it, and a user's data folder.
class ApplicationPathsTest : public ::testing::Test
{
protected:
    // Cleans the joined path so the string has no doubled separators or dot parts before it is
    // compared, and makes every missing parent. The mkpath result is not checked, so a failure
    // shows up later as a wrong path.
    QString makeFolder(const QString &relative) const
    {
        const QString path = QDir::cleanPath(root.filePath(relative));
        QDir().mkpath(path);
        return path;
    }

    // Declared before userFolder on purpose: members are initialised in declaration order, and
    // userFolder's initialiser already needs root's path.
    QTemporaryDir root;
    // No test here creates this folder, so the expectations hold whether or not the user's folder
    // exists yet.
    const QString userFolder = root.filePath(QStringLiteral("home/.local/share/Kovrane/KR2004"));
};

TEST_F(ApplicationPathsTest, WhereEachFileIsFoundForEveryLayout)
{
    const QString buildFolder = makeFolder(QStringLiteral("build/app"));
    const QString installedProgram = makeFolder(QStringLiteral("usr/bin"));
    const QString installedData = makeFolder(QStringLiteral("usr/share/kr2004"));
    const struct
    {
        const char *layout;
        ApplicationPaths paths;
        QString data, stores;
        bool storesInUserFolder;
    } cases[] = {
        {"one folder", ApplicationPaths::inFolder(buildFolder), buildFolder, buildFolder, false},
        {"build folder", ApplicationPaths::forProgramIn(buildFolder, userFolder), buildFolder, buildFolder, false},
        // The program folder is writable here (and for root it always is):
        // an installed layout still keeps the stores per user.
        {"installed", ApplicationPaths::forProgramIn(installedProgram, userFolder), installedData, userFolder, true},
    };
    // Example: for "installed" the program is in usr/bin and usr/share/kr2004 exists, so data and
    // scripts come from that share folder while Settings.mdb and Dideroru.mdb sit in userFolder.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(c.paths.dataFolder(), c.data);
        EXPECT_EQ(c.paths.storeFolder(), c.stores);
        EXPECT_EQ(c.paths.storesInUserFolder(), c.storesInUserFolder);
        EXPECT_EQ(c.paths.settingsDbPath(), c.stores + "/Settings.mdb");
        EXPECT_EQ(c.paths.printDbPath(), c.stores + "/Dideroru.mdb");
        EXPECT_EQ(c.paths.helpFilePath(), c.data + "/kr2004.qhc");
        EXPECT_EQ(c.paths.reportFilePath("Monthly.rpt"), c.data + "/Monthly.rpt");
        EXPECT_EQ(c.paths.storeScriptPath("settings_schema.sql"), c.data + "/settings_schema.sql");
    }
}

// A plain file named share/kr2004 must not count as an installed data folder, so both folders fall
// back to the program folder.
TEST_F(ApplicationPathsTest, AFileNamedLikeTheDataFolderIsNoInstall)
{
    const QString program = makeFolder(QStringLiteral("odd/bin"));
    makeFolder(QStringLiteral("odd/share"));
    QFile file(root.filePath(QStringLiteral("odd/share/kr2004")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const ApplicationPaths paths = ApplicationPaths::forProgramIn(program, userFolder);
    EXPECT_EQ(paths.dataFolder(), program);
    EXPECT_EQ(paths.storeFolder(), program);
}

TEST_F(ApplicationPathsTest, AReadOnlyPortableCopyKeepsItsStoresPerUser)
{
    const QString program = makeFolder(QStringLiteral("cdrom/kr2004"));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root can still write after write permission is removed. In that case the right is given back
    // so QTemporaryDir can delete the tree, and the test is skipped.
    if (QFileInfo(program).isWritable()) {
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user can write a read-only folder (root)";
    }
    const ApplicationPaths paths = ApplicationPaths::forProgramIn(program, userFolder);
    // Write permission is given back as soon as the paths are computed, before any expectation can
    // fail, so the temporary tree can still be removed.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(paths.dataFolder(), program);
    EXPECT_EQ(paths.storeFolder(), userFolder);
    EXPECT_TRUE(paths.storesInUserFolder());
}

} // namespace
