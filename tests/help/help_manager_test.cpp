/*
 * Tests that HelpManager hands help requests to its viewers in the right order. A recording
 * HtmlHelpViewer shows that HH_INITIALIZE comes once, before the first display. It also shows that
 * contents and context requests become HH_DISPLAY_TOPIC (then HH_HELP_CONTEXT), and that
 * HH_CLOSE_ALL is sent once on Shutdown or destruction, but only after the viewer was used. A
 * contents request with no viewer able to show contents throws calc::Exception. The
 * default-constructed manager opens one real help window, reuses it, and closes it when destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calc/errors.h"
#include "help_manager.h"
#include "help_window.h"
#include "html_help.h"
#include "html_help_viewer.h"

namespace help {
namespace {

// One recorded viewer call; the defaulted == lets EXPECT_EQ compare whole call lists.
struct Call {
    QString file;
    unsigned command;
    quintptr data;
    bool operator==(const Call&) const = default;
};

// gtest uses this overload to print Call values readably in failure messages.
void PrintTo(const Call& call, std::ostream* out) {
    *out << "{" << call.file.toStdString() << ", " << call.command << ", " << call.data << "}";
}

// A help manager whose one viewer records its HtmlHelp calls instead of opening windows.
class RecordingHelpManagerTest : public ::testing::Test {
  protected:
    std::unique_ptr<HelpManager> MakeManager() {
        std::vector<std::unique_ptr<HelpViewer>> viewers;
        viewers.push_back(std::make_unique<HtmlHelpViewer>(
            [this](QWidget* caller, const QString& file, unsigned command, quintptr data) {
                EXPECT_EQ(caller, nullptr);
                // The HH_INITIALIZE data is an address that changes from run to run, so it is
                // stored as 0 to keep the expected lists fixed. The check below still requires it
                // to be nonzero.
                calls_.push_back({file, command, command == HH_INITIALIZE ? 0 : data});
                if (command == HH_INITIALIZE) {
                    EXPECT_NE(data, 0u) << "the cookie's address";
                }
                return quintptr{1};
            }));
        // The callback captures this, so every call, including the one made on destruction, lands
        // in calls_. The manager must therefore not outlive the fixture.
        return std::make_unique<HelpManager>(std::move(viewers));
    }

    std::vector<Call> calls_;
};

TEST_F(RecordingHelpManagerTest, TwoContentsRequestsInitialiseOnceAndDisplayTwice) {
    {
        // The inner block destroys the manager before the check, so its closing call is already in
        // calls_.
        std::unique_ptr<HelpManager> manager = MakeManager();
        manager->SetHelpFile(QStringLiteral("zirivoderezedu.chm"));
        EXPECT_TRUE(manager->HelpCommand(HELP_CONTENTS, 0));
        EXPECT_TRUE(manager->HelpCommand(HELP_CONTENTS, 0));
    }
    const QString file = QStringLiteral("zirivoderezedu.chm");
    // Initialisation and closing carry no file name; the second contents request initialises
    // nothing again.
    EXPECT_EQ(calls_, std::vector<Call>({{{}, HH_INITIALIZE, 0},
                                         {file, HH_DISPLAY_TOPIC, 0},
                                         {file, HH_DISPLAY_TOPIC, 0},
                                         {{}, HH_CLOSE_ALL, 0}}));
}

TEST_F(RecordingHelpManagerTest, ContextHelpShowsTheStartPageThenTheContext) {
    std::unique_ptr<HelpManager> manager = MakeManager();
    // With no help file set yet, context help still goes out with an empty file: first the start
    // page, then context 0.
    EXPECT_TRUE(manager->HelpCommand(HELP_CONTEXT, 0));
    manager->SetHelpFile(QStringLiteral("/opt/help.chm"));
    manager->HelpCommand(HELP_CONTEXT, 7);
    manager->Shutdown();
    manager->Shutdown();
    // Changing the help file does not repeat the initialisation, and the two Shutdown calls yield
    // only one HH_CLOSE_ALL.
    EXPECT_EQ(calls_, std::vector<Call>({{{}, HH_INITIALIZE, 0},
                                         {{}, HH_DISPLAY_TOPIC, 0},
                                         {{}, HH_HELP_CONTEXT, 0},
                                         {QStringLiteral("/opt/help.chm"), HH_DISPLAY_TOPIC, 0},
                                         {QStringLiteral("/opt/help.chm"), HH_HELP_CONTEXT, 7},
                                         {{}, HH_CLOSE_ALL, 0}}));
}

// Neither setting a file alone nor the command 0x0002 reaches the viewer. So both managers have
// nothing to close when they are destroyed.
TEST_F(RecordingHelpManagerTest, AnUnusedViewerClosesNothing) {
    MakeManager()->SetHelpFile(QStringLiteral("zirivoderezedu.chm"));
    EXPECT_FALSE(MakeManager()->HelpCommand(0x0002, 0));
    EXPECT_TRUE(calls_.empty());
}

// Reports success for everything, but declines to show a table of contents.
class NoContentsViewer final : public HelpViewer {
  public:
    bool CanShowTableOfContents() const override { return false; }
    bool ShowTableOfContents(const QString&) override { return true; }
    bool ShowContext(const QString&, quintptr) override { return true; }
    void Shutdown() override {}
};

// Both a manager with no viewers and one whose only viewer declines contents must throw, with the
// same message.
TEST(HelpManagerTest, WithoutAViewerForContentsRaisesTheError) {
    std::vector<std::unique_ptr<HelpManager>> managers;
    managers.push_back(std::make_unique<HelpManager>(std::vector<std::unique_ptr<HelpViewer>>()));
    std::vector<std::unique_ptr<HelpViewer>> viewers;
    viewers.push_back(std::make_unique<NoContentsViewer>());
    managers.push_back(std::make_unique<HelpManager>(std::move(viewers)));
    for (const std::unique_ptr<HelpManager>& manager : managers) {
        manager->SetHelpFile(QStringLiteral("zirivoderezedu.chm"));
        try {
            manager->HelpCommand(HELP_CONTENTS, 0);
            ADD_FAILURE() << "no error raised";
        } catch (const calc::Exception& error) {
            EXPECT_EQ(error.Message(), "Unable to find a Table of Contents");
        }
    }
}

// The second contents request must reuse the one visible window rather than open another.
TEST(HelpManagerTest, TheProgramsManagerShowsTheHelpAndClosesItWhenDestroyed) {
    {
        HelpManager manager;
        manager.SetHelpFile(QStringLiteral(BUILT_HELP_FILE));
        EXPECT_TRUE(manager.HelpCommand(HELP_CONTENTS, 0));
        EXPECT_TRUE(manager.HelpCommand(HELP_CONTENTS, 0));
        ASSERT_EQ(OpenHelpWindows().size(), 1);
        EXPECT_TRUE(OpenHelpWindows().first()->isVisible());
    }
    EXPECT_TRUE(OpenHelpWindows().isEmpty());
}

}  // namespace
}  // namespace help
