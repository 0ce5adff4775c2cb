/*
 * Tests the HtmlHelp entry point directly. HH_DISPLAY_TOPIC returns the help window as an integer
 * and keeps one window per file in the registry that OpenHelpWindows reports. HH_HELP_CONTEXT
 * returns the open window for a file, or 0. HH_CLOSE_ALL closes them all. The fixture closes every
 * window after each test, so each test starts with an empty registry.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include "help_browser.h"
#include "help_window.h"
#include "html_help.h"

namespace help {
namespace {

// Null means no window was shown.
HelpWindow* Display(const QString& file, QWidget* caller = nullptr) {
    return reinterpret_cast<HelpWindow*>(HtmlHelp(caller, file, HH_DISPLAY_TOPIC, 0));
}

class HtmlHelpTest : public ::testing::Test {
  protected:
    void TearDown() override { HtmlHelp(nullptr, {}, HH_CLOSE_ALL, 0); }

    const QString helpFile_ = QStringLiteral(BUILT_HELP_FILE);
};

TEST_F(HtmlHelpTest, ShowsAnUnownedWindowThatLeavesTheCallerUsable) {
    QWidget mainWindow;
    mainWindow.show();

    HelpWindow* window = Display(helpFile_, &mainWindow);

    ASSERT_NE(window, nullptr);
    // The window has no parent even though a caller was passed. It is non-modal and does not quit
    // the application on close, so the main window stays enabled.
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(OpenHelpWindows(), QList<HelpWindow*>({window}));
}

TEST_F(HtmlHelpTest, ASecondDisplayOfTheSameFileReusesItsWindow) {
    HelpWindow* first = Display(helpFile_);
    // Navigating away first lets the check below show that the reused window went back to
    // index.htm.
    first->Browser()->FollowLink(QUrl(QStringLiteral("errors.htm")));

    HelpWindow* second = Display(helpFile_);

    EXPECT_EQ(second, first);
    EXPECT_EQ(OpenHelpWindows().size(), 1);
    EXPECT_TRUE(second->Browser()->source().path().endsWith(QLatin1String("/index.htm")));
}

TEST_F(HtmlHelpTest, CloseAllClosesEveryHelpWindow) {
    QTemporaryDir elsewhere;
    QPointer<HelpWindow> first = Display(helpFile_);
    // A file that does not exist still gets its own window, making two.
    QPointer<HelpWindow> second = Display(elsewhere.filePath(QStringLiteral("missing.chm")));
    ASSERT_EQ(OpenHelpWindows().size(), 2);

    EXPECT_EQ(HtmlHelp(nullptr, {}, HH_CLOSE_ALL, 0), 0u);

    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(OpenHelpWindows().isEmpty());
}

TEST_F(HtmlHelpTest, AWindowTheUserClosedIsGoneFromTheRegistry) {
    QPointer<HelpWindow> window = Display(helpFile_);
    window->close();
    // The closed window is deleted through a deferred delete. Flushing those events lets the
    // QPointer see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(OpenHelpWindows().isEmpty());
    EXPECT_NE(Display(helpFile_), nullptr);
}

TEST_F(HtmlHelpTest, InitialiseContextAndEmptyNames) {
    quintptr cookie = 0;
    // The cookie is written through the address passed as data.
    HtmlHelp(nullptr, {}, HH_INITIALIZE, reinterpret_cast<quintptr>(&cookie));
    EXPECT_NE(cookie, 0u);

    EXPECT_EQ(HtmlHelp(nullptr, helpFile_, HH_HELP_CONTEXT, 0), 0u) << "no window open yet";
    HelpWindow* window = Display(helpFile_);
    EXPECT_EQ(HtmlHelp(nullptr, helpFile_, HH_HELP_CONTEXT, 0), reinterpret_cast<quintptr>(window));

    // An empty file name opens nothing and leaves the one window as it was.
    EXPECT_EQ(Display(QString()), nullptr);
    EXPECT_EQ(OpenHelpWindows().size(), 1);
}

}  // namespace
}  // namespace help
