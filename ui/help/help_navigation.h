#pragma once

#include <QTabWidget>
#include <QUrl>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace help {

class ChmArchive;
struct SitemapEntry;

// The help window's ways into a help file: its table of contents and its keyword index, both read
// from the file's sitemaps.
class HelpNavigation : public QTabWidget {
    Q_OBJECT
  public:
    explicit HelpNavigation(QWidget* parent = nullptr);

    // Shows the archive's contents and index; returns whether it has either.
    bool Fill(const ChmArchive& archive);
    void Clear();

  signals:
    // A page chosen by the user, relative to the archive's root ("errors.htm#top").
    void PageRequested(const QUrl& page);

  private:
    void AddContents(const std::vector<SitemapEntry>& entries, QTreeWidgetItem* parent);
    void AddKeywords(const std::vector<SitemapEntry>& entries, const QString& prefix);
    void FilterIndex(const QString& text);
    void Request(const QString& page);

    QTreeWidget* contents_;
    QLineEdit* indexFilter_;
    QListWidget* index_;
};

}  // namespace help
