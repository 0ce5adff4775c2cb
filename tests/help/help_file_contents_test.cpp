/*
 * Opens the built help file with ChmArchive and checks what it holds. The archive's records must
 * name the default topic, the title and the contents file. Every page listed in the contents must
 * exist, along with every target its non-web href or src points to. The register picture must
 * decode as an image. Read must ignore letter case and refuse unknown names.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "chm_archive.h"
#include "sitemap.h"

namespace help {
namespace {

// Recurses through the whole tree; QUrl path drops any #fragment, ArchivePath puts the name in
// archive form, and the set keeps each page once.
void CollectPages(const std::vector<SitemapEntry>& entries, QSet<QString>& pages) {
    for (const SitemapEntry& entry : entries) {
        pages.insert(ArchivePath(QUrl(entry.local).path()));
        CollectPages(entry.children, pages);
    }
}

// The compiled help as the build produces it: its records, and every page, link and picture.
class BuiltHelpFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        archive_ = ChmArchive::Open(QStringLiteral(BUILT_HELP_FILE), &problem_);
        ASSERT_NE(archive_, nullptr) << problem_.toStdString();
    }

    QString problem_;
    std::unique_ptr<ChmArchive> archive_;
};

TEST_F(BuiltHelpFileTest, NamesItsStartPageTitleAndContents) {
    EXPECT_EQ(archive_->DefaultTopic(), "/index.htm");
    EXPECT_FALSE(archive_->Title().isEmpty());
    EXPECT_EQ(archive_->ContentsFile(), "/contents.hhc");
    EXPECT_TRUE(archive_->Read(QStringLiteral("/index.hhk")));
}

TEST_F(BuiltHelpFileTest, EveryLinkAndPictureOfEveryPageIsInTheFile) {
    const std::optional<QByteArray> contents = archive_->Read(archive_->ContentsFile());
    ASSERT_TRUE(contents);
    QSet<QString> pages;
    CollectPages(ParseSitemap(QString::fromLatin1(*contents)), pages);
    ASSERT_GE(pages.size(), 10);

    // The capture stops at a quote or a #, so anchors are ignored; only double-quoted attribute
    // values are matched.
    static const QRegularExpression reference(QStringLiteral(R"re((?:href|src)="([^"#]+))re"));
    for (const QString& page : pages) {
        const std::optional<QByteArray> html = archive_->Read(page);
        ASSERT_TRUE(html) << page.toStdString();
        for (auto it = reference.globalMatch(QString::fromUtf8(*html)); it.hasNext();) {
            const QUrl target(it.next().captured(1));
            if (target.scheme() == QLatin1String("http") ||
                target.scheme() == QLatin1String("https")) {
                continue;
            }
            const QString path = QUrl(QStringLiteral("chm://") + page).resolved(target).path();
            EXPECT_TRUE(archive_->Read(path)) << page.toStdString() << " -> " << path.toStdString();
        }
    }
}

TEST_F(BuiltHelpFileTest, HoldsTheRegisterPictureAsAnImage) {
    const std::optional<QByteArray> png =
        archive_->Read(QStringLiteral("/images/configuration_register.png"));
    ASSERT_TRUE(png);
    EXPECT_FALSE(QImage::fromData(*png).isNull());
}

TEST_F(BuiltHelpFileTest, ReadIgnoresLetterCaseAndRefusesUnknownNames) {
    EXPECT_TRUE(archive_->Read(QStringLiteral("/INDEX.HTM")));
    EXPECT_FALSE(archive_->Read(QStringLiteral("/no-such-page.htm")));
    // A 1000-character name must simply not be found.
    EXPECT_FALSE(archive_->Read(QString(1000, u'a')));
}

}  // namespace
}  // namespace help
