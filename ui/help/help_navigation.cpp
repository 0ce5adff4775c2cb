/*
 * Builds the help window's two navigation tabs from an archive's sitemaps. Fill reads the contents
 * and index files through ReadSitemap, then AddContents and AddKeywords walk the parsed trees
 * recursively into a tree widget and a flat list. Each item keeps its page path under kPageRole.
 * Every click, activation or Enter in the filter goes through Request, which turns a non-empty
 * path into PageRequested. FilterIndex hides the index rows that lack the typed text.
 */
#include "help_navigation.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "chm_archive.h"
#include "sitemap.h"

namespace help {
namespace {

constexpr int kPageRole = Qt::UserRole;

// Returns an empty list when the archive names no such file or Read yields nothing, so a missing
// contents or index file only leaves its tab empty; the bytes are decoded as Latin-1.
std::vector<SitemapEntry> ReadSitemap(const ChmArchive& archive, const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    const std::optional<QByteArray> bytes = archive.Read(path);
    return bytes ? ParseSitemap(QString::fromLatin1(*bytes)) : std::vector<SitemapEntry>();
}

}  // namespace

HelpNavigation::HelpNavigation(QWidget* parent)
    : QTabWidget(parent),
      contents_(new QTreeWidget(this)),
      indexFilter_(new QLineEdit(this)),
      index_(new QListWidget(this)) {
    contents_->setHeaderHidden(true);
    addTab(contents_, tr("Contents"));

    auto* indexPage = new QWidget(this);
    auto* layout = new QVBoxLayout(indexPage);
    layout->setContentsMargins(0, 0, 0, 0);
    indexFilter_->setPlaceholderText(tr("Type a keyword"));
    indexFilter_->setClearButtonEnabled(true);
    layout->addWidget(indexFilter_);
    layout->addWidget(index_);
    addTab(indexPage, tr("Index"));

    // Both clicked and activated are connected, so a single click opens a page and activation from
    // the keyboard does too.
    const auto openContentsItem = [this](QTreeWidgetItem* item) {
        Request(item->data(0, kPageRole).toString());
    };
    connect(contents_, &QTreeWidget::itemActivated, this, openContentsItem);
    connect(contents_, &QTreeWidget::itemClicked, this, openContentsItem);
    const auto openIndexItem = [this](QListWidgetItem* item) {
        Request(item->data(kPageRole).toString());
    };
    connect(index_, &QListWidget::itemActivated, this, openIndexItem);
    connect(index_, &QListWidget::itemClicked, this, openIndexItem);
    connect(indexFilter_, &QLineEdit::textChanged, this, &HelpNavigation::FilterIndex);
    // Enter opens the first row, top to bottom, that the filter left visible; when every row is
    // hidden nothing happens.
    connect(indexFilter_, &QLineEdit::returnPressed, this, [this] {
        for (int row = 0; row < index_->count(); ++row) {
            if (!index_->item(row)->isHidden()) {
                Request(index_->item(row)->data(kPageRole).toString());
                return;
            }
        }
    });
}

bool HelpNavigation::Fill(const ChmArchive& archive) {
    // Clearing first keeps a refill from appending to the previous archive's items, and emptying
    // the filter keeps stale text from hiding the new rows.
    Clear();
    AddContents(ReadSitemap(archive, archive.ContentsFile()), nullptr);
    contents_->expandAll();
    AddKeywords(ReadSitemap(archive, archive.IndexFile()), QString());
    // Tabs without items are disabled rather than removed; the index tab is found through its page
    // widget, which is index_'s parent.
    setTabEnabled(indexOf(contents_), contents_->topLevelItemCount() > 0);
    setTabEnabled(indexOf(index_->parentWidget()), index_->count() > 0);
    return contents_->topLevelItemCount() > 0 || index_->count() > 0;
}

void HelpNavigation::Clear() {
    contents_->clear();
    index_->clear();
    indexFilter_->clear();
}

void HelpNavigation::AddContents(const std::vector<SitemapEntry>& entries,
                                 QTreeWidgetItem* parent) {
    for (const SitemapEntry& entry : entries) {
        // A null parent means a top-level item in the tree; children recurse with this item as
        // their parent.
        auto* item =
            parent == nullptr ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parent);
        item->setText(0, entry.name);
        item->setData(0, kPageRole, entry.local);
        AddContents(entry.children, item);
    }
}

void HelpNavigation::AddKeywords(const std::vector<SitemapEntry>& entries, const QString& prefix) {
    for (const SitemapEntry& entry : entries) {
        // Sub-keywords are flattened under their full path: a child "width" of "column" becomes
        // "column, width", and its own child "auto" becomes "column, width, auto".
        const QString keyword =
            prefix.isEmpty() ? entry.name : prefix + QStringLiteral(", ") + entry.name;
        auto* item = new QListWidgetItem(keyword, index_);
        item->setData(kPageRole, entry.local);
        AddKeywords(entry.children, keyword);
    }
}

void HelpNavigation::FilterIndex(const QString& text) {
    for (int row = 0; row < index_->count(); ++row) {
        QListWidgetItem* item = index_->item(row);
        // The match ignores case and surrounding spaces; an empty or all-space filter shows every
        // row, since every string contains the empty string.
        item->setHidden(!item->text().contains(text.trimmed(), Qt::CaseInsensitive));
    }
}

void HelpNavigation::Request(const QString& page) {
    // Headings keep an empty Local, so choosing one emits nothing.
    if (!page.isEmpty()) {
        emit PageRequested(QUrl(page));
    }
}

}  // namespace help
