/*
 * Tests that LocateHelpFileIn checks the startup folder first, then the given installed folders in
 * the order given, and falls back to the startup path when none holds a regular file of that name.
 * It also checks where InstalledHelpDirectories starts and ends. SetUp gives each test a fresh
 * temporary root with three empty subfolders. Locate always passes them as start, then program,
 * then share.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "help_file_locator.h"
#include "help_system.h"

namespace help {
namespace {

// Three folders: where the program was started, beside the executable, the install's data folder.
class HelpFileLocatorTest : public ::testing::Test {
  protected:
    QString Dir(const char* name) const { return root_.filePath(QString::fromLatin1(name)); }
    QString HelpIn(const char* name) const {
        return QDir(Dir(name)).filePath(QString::fromLatin1(kHelpFileName));
    }
    // An empty file is enough: opening it for writing creates it, and the QFile closes it on
    // leaving scope. A failed ASSERT here ends only this helper, not the calling test.
    void PutHelpFileIn(const char* name) {
        QFile file(HelpIn(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Locate() const {
        return LocateHelpFileIn(Dir("start"), {Dir("program"), Dir("share")});
    }

    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* name : {"start", "program", "share"}) {
            ASSERT_TRUE(QDir(root_.path()).mkdir(QString::fromLatin1(name)));
        }
    }

    QTemporaryDir root_;
};

TEST_F(HelpFileLocatorTest, PrefersTheStartupFolder) {
    PutHelpFileIn("start");
    PutHelpFileIn("program");
    EXPECT_EQ(Locate(), HelpIn("start"));
}

// share is found while it holds the only copy; once program holds one too, program wins because it
// comes earlier in the list.
TEST_F(HelpFileLocatorTest, FallsBackToTheInstalledCopyInOrder) {
    PutHelpFileIn("share");
    EXPECT_EQ(Locate(), HelpIn("share"));
    PutHelpFileIn("program");
    EXPECT_EQ(Locate(), HelpIn("program"));
}

TEST_F(HelpFileLocatorTest, NamesTheStartupPathWhenNoCopyExists) {
    // With no copy anywhere, the startup path is returned even though nothing exists there.
    EXPECT_EQ(Locate(), HelpIn("start"));
    // A folder of that name is no help file.
    ASSERT_TRUE(QDir(Dir("program")).mkdir(QString::fromLatin1(kHelpFileName)));
    EXPECT_EQ(Locate(), HelpIn("start"));
}

TEST(InstalledHelpDirectoriesTest, StartBesideTheExecutableAndEndWithTheDataFolder) {
    const QStringList directories = InstalledHelpDirectories();
    ASSERT_GE(directories.size(), 2);
    EXPECT_EQ(directories.first(), QCoreApplication::applicationDirPath());
    // Only the last path component is checked, so the folders above the data folder may differ
    // between installs.
    EXPECT_TRUE(directories.last().endsWith(QLatin1String("/zirivoderezedu")));
}

}  // namespace
}  // namespace help
