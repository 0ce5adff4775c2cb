/*
 * Feeds the help viewer files that are missing, wrong or damaged, each written under a new name in
 * a temporary folder. Each request goes through HtmlHelp. The window that comes back must either
 * show text naming the file and its problem, or show a page. Damage comes from cutting the built
 * help file short or from inverting one of its bytes. TearDown and each loop step close all
 * windows, so every request opens the file again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "help_browser.h"
#include "help_window.h"
#include "html_help.h"

namespace help {
namespace {

// An unreadable built file gives an empty array, which SetUp then stops on through its size check.
QByteArray BuiltHelpFile() {
    QFile file(QStringLiteral(BUILT_HELP_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// XOR with 0xFF inverts all eight bits of the byte at position in this copy.
QByteArray Flipped(QByteArray bytes, qsizetype position) {
    bytes[position] = static_cast<char>(bytes[position] ^ 0xFF);
    return bytes;
}

// Help files that cannot be used: the window must say so and name the file, never crash.
class DamagedHelpFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        intact_ = BuiltHelpFile();
        ASSERT_GT(intact_.size(), 4096);
    }
    void TearDown() override { HtmlHelp(nullptr, {}, HH_CLOSE_ALL, 0); }

    QString Write(const QByteArray& bytes) {
        // The counter gives every write its own name, for example "damaged 1.chm", so no case
        // reads a file an earlier case left behind.
        const QString path = folder_.filePath(QStringLiteral("damaged %1.chm").arg(++written_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Shows the file; returns the window's problem, after checking that the window shows it.
    QString ProblemShownFor(const QString& path) {
        // HtmlHelp returns the window as an integer handle; a null handle means no window was
        // opened.
        auto* window = reinterpret_cast<HelpWindow*>(HtmlHelp(nullptr, path, HH_DISPLAY_TOPIC, 0));
        if (window == nullptr) {
            ADD_FAILURE() << "no window for " << path.toStdString();
            return {};
        }
        const QString text = window->Browser()->toPlainText();
        // A refused file must show its path, with native separators, and the problem text; an
        // accepted file must show a page with some text.
        if (!window->Problem().isEmpty()) {
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
            EXPECT_TRUE(text.contains(window->Problem())) << text.toStdString();
        } else {
            EXPECT_FALSE(text.isEmpty());
        }
        return window->Problem();
    }

    QByteArray intact_;
    QTemporaryDir folder_;
    int written_ = 0;
};

TEST_F(DamagedHelpFileTest, RefusesFilesThatAreNoHelpFile) {
    const struct {
        const char* what;
        std::function<QString()> path;
    } cases[] = {
        {"missing", [this] { return folder_.filePath("none.chm"); }},
        {"a folder", [this] { return folder_.path(); }},
        {"empty", [this] { return Write({}); }},
        {"header only", [this] { return Write(intact_.first(0x60)); }},
        {"cut in half", [this] { return Write(intact_.first(intact_.size() / 2)); }},
        {"text", [this] { return Write(QByteArray(5000, 'x')); }},
        {"signature flipped", [this] { return Write(Flipped(intact_, 0)); }},
        {"signature and zeros",
         [this] { return Write(QByteArray("ITSF") + QByteArray(5000, '\0')); }},
    };
    for (const auto& damaged : cases) {
        const QString path = damaged.path();
        EXPECT_FALSE(ProblemShownFor(path).isEmpty()) << damaged.what;
    }
}

TEST_F(DamagedHelpFileTest, TruncatedOrFlippedAnywhereIsShownOrRefusedCleanly) {
    const qsizetype size = intact_.size();
    int refused = 0;
    // Positions start at 1 because byte 0 is the signature, already covered. The steps of 97 and
    // 997 spread the damage over the whole file; each case may be shown or refused, but at least
    // one must be refused.
    for (qsizetype position = 1; position < size; position += 97) {
        refused += ProblemShownFor(Write(Flipped(intact_, position))).isEmpty() ? 0 : 1;
        HtmlHelp(nullptr, {}, HH_CLOSE_ALL, 0);
    }
    for (qsizetype length = 0; length < size; length += 997) {
        refused += ProblemShownFor(Write(intact_.first(length))).isEmpty() ? 0 : 1;
        HtmlHelp(nullptr, {}, HH_CLOSE_ALL, 0);
    }
    EXPECT_GT(refused, 0);
}

// The repaired file must load on the next request at the same path, so a problem found earlier for
// that path must not stick.
TEST_F(DamagedHelpFileTest, AFileRepairedWhileItsWindowIsOpenIsShownOnTheNextRequest) {
    const QString path = Write(intact_.first(100));
    EXPECT_FALSE(ProblemShownFor(path).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(intact_);
    file.close();
    EXPECT_TRUE(ProblemShownFor(path).isEmpty());
}

}  // namespace
}  // namespace help
