/*
 * Drives a help window opened on the built help file the way the program opens it, through
 * HtmlHelp, and checks the browser inside it. The tests cover the start page and following links,
 * which links may leave the file, where resources can be loaded from, and the contents tree and
 * the index. SetUp replaces the external link opener with a lambda that appends each URL to
 * opened_, so tests can see what would have been handed out. TearDown closes every window.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTreeWidget>

#include "help_browser.h"
#include "help_navigation.h"
#include "help_window.h"
#include "html_help.h"

namespace help {
namespace {

// The names of the pictures that the shown page places.
QStringList ImageNames(const QTextDocument& document) {
    // Walks every fragment of every block; a placed picture is a fragment with an image format
    // that carries the picture's name.
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                names << format.toImageFormat().name();
            }
        }
    }
    return names;
}

// The built help file in a help window opened the way the program opens it.
class HelpBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const quintptr handle =
            HtmlHelp(nullptr, QStringLiteral(BUILT_HELP_FILE), HH_DISPLAY_TOPIC, 0);
        window_ = reinterpret_cast<HelpWindow*>(handle);
        ASSERT_NE(window_, nullptr);
        browser_ = window_->Browser();
        browser_->SetExternalLinkOpener([this](const QUrl& url) { opened_ << url; });
    }
    void TearDown() override { HtmlHelp(nullptr, {}, HH_CLOSE_ALL, 0); }

    HelpWindow* window_ = nullptr;
    HelpBrowser* browser_ = nullptr;
    QList<QUrl> opened_;
};

TEST_F(HelpBrowserTest, OpensAtTheStartPageAndFollowsALinkToAPageWithAPicture) {
    EXPECT_TRUE(window_->Problem().isEmpty());
    EXPECT_EQ(browser_->source(), HelpBrowser::TopicUrl(QStringLiteral("/index.htm")));
    EXPECT_TRUE(browser_->toPlainText().contains(QLatin1String("Quick start")));

    // A relative link is resolved against the current page, so it opens the file's own
    // configuration page.
    browser_->FollowLink(QUrl(QStringLiteral("configuration.htm")));

    EXPECT_EQ(browser_->source(), HelpBrowser::TopicUrl(QStringLiteral("/configuration.htm")));
    EXPECT_EQ(browser_->documentTitle(), "The configuration panel");
    const QStringList images = ImageNames(*browser_->document());
    ASSERT_EQ(images.size(), 1);
    const QVariant picture =
        browser_->document()->resource(QTextDocument::ImageResource, QUrl(images.first()));
    // A picture resource may come back as a QImage or as a QPixmap, so the check fails only when
    // both conversions are null.
    EXPECT_FALSE(picture.value<QImage>().isNull() && picture.value<QPixmap>().isNull());
    // Following the link puts the start page into the history, so going back is possible.
    EXPECT_TRUE(browser_->isBackwardAvailable());
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(HelpBrowserTest, HandsOnlyWebLinksToTheDesktopBrowser) {
    const QUrl start = browser_->source();
    // Local file, mail, script and other-archive links must neither change the page nor reach the
    // opener.
    for (const char* link : {"file:///etc/passwd", "mailto:someone@example.org",
                             "javascript:alert(1)", "ms-its:other.chm::/index.htm"}) {
        browser_->FollowLink(QUrl(QString::fromLatin1(link)));
        EXPECT_EQ(browser_->source(), start) << link;
    }
    EXPECT_TRUE(opened_.isEmpty());

    // Only http and https links go to the opener, in the order followed, and the shown page stays
    // the same.
    browser_->FollowLink(QUrl(QStringLiteral("https://www.ti.com/product/INA226")));
    browser_->FollowLink(QUrl(QStringLiteral("http://example.org/")));
    EXPECT_EQ(opened_, QList<QUrl>({QUrl(QStringLiteral("https://www.ti.com/product/INA226")),
                                    QUrl(QStringLiteral("http://example.org/"))}));
    EXPECT_EQ(browser_->source(), start);
}

TEST_F(HelpBrowserTest, LoadsResourcesOnlyFromInsideTheFile) {
    // The relative stylesheet name resolves to the stylesheet stored in the help file.
    EXPECT_TRUE(
        browser_->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("style.css")))
            .toString()
            .contains(QLatin1String("body")));
    // Web addresses, local files, Qt resources and an unknown path inside the help file must all
    // give an invalid QVariant.
    for (const char* outside :
         {"http://example.org/picture.png", "https://example.org/style.css", "file:///etc/passwd",
          "qrc:/qt-project.org/styles/commonstyle/images/up-16.png",
          "chm:///no-such-picture.png"}) {
        EXPECT_FALSE(
            browser_->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(outside)))
                .isValid())
            << outside;
    }
}

// A page can name a file on the disk; the document that lays the page out must not read it either.
TEST_F(HelpBrowserTest, APageCannotPullInFilesFromTheDisk) {
    // The picture and stylesheet really exist on disk, so an invalid resource means the document
    // refused to read them, not that they were absent.
    QTemporaryDir folder;
    const QString picturePath = folder.filePath(QStringLiteral("picture.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(picturePath));
    const QString stylePath = folder.filePath(QStringLiteral("style.css"));
    QFile style(stylePath);
    ASSERT_TRUE(style.open(QIODevice::WriteOnly));
    style.write("body { color: red; }");
    style.close();
    const QUrl pictureUrl = QUrl::fromLocalFile(picturePath);
    const QUrl styleUrl = QUrl::fromLocalFile(stylePath);

    // setHtml goes around FollowLink, so this checks the document's own resource lookup.
    browser_->setHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head>"
                                     "<body><img src=\"%2\"></body></html>")
                          .arg(styleUrl.toString(), pictureUrl.toString()));

    QTextDocument& document = *browser_->document();
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, pictureUrl).isValid());
    EXPECT_FALSE(document.resource(QTextDocument::StyleSheetResource, styleUrl).isValid());
    // A page of the file still gets what the file holds.
    browser_->FollowLink(QUrl(QStringLiteral("configuration.htm")));
    const QStringList images = ImageNames(*browser_->document());
    ASSERT_EQ(images.size(), 1);
    EXPECT_TRUE(browser_->document()
                    ->resource(QTextDocument::ImageResource, QUrl(images.first()))
                    .isValid());
}

TEST_F(HelpBrowserTest, ContentsAndIndexOpenTheirPages) {
    // The contents tree has one start item with at least nine children; clicking the last child
    // must show a page whose title equals the item's text.
    auto* contents = window_->Navigation()->findChild<QTreeWidget*>();
    ASSERT_NE(contents, nullptr);
    ASSERT_EQ(contents->topLevelItemCount(), 1);
    QTreeWidgetItem* start = contents->topLevelItem(0);
    ASSERT_GE(start->childCount(), 9);
    QTreeWidgetItem* last = start->child(start->childCount() - 1);
    emit contents->itemClicked(last, 0);
    EXPECT_EQ(browser_->documentTitle(), last->text(0));

    auto* index = window_->Navigation()->findChild<QListWidget*>();
    auto* filter = window_->Navigation()->findChild<QLineEdit*>();
    ASSERT_NE(index, nullptr);
    ASSERT_NE(filter, nullptr);
    ASSERT_GE(index->count(), 30);
    // Exactly one index entry must stay visible for this filter text, and pressing Return must
    // open its page.
    filter->setText(QStringLiteral("OVERFLOW"));
    QList<QListWidgetItem*> shown;
    for (int row = 0; row < index->count(); ++row) {
        if (!index->item(row)->isHidden()) {
            shown << index->item(row);
        }
    }
    ASSERT_EQ(shown.size(), 1);
    emit filter->returnPressed();
    EXPECT_EQ(browser_->source(), HelpBrowser::TopicUrl(QStringLiteral("/errors.htm")));
}

}  // namespace
}  // namespace help
