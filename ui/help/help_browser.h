#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>

namespace help {

class ChmArchive;

// Shows the pages of one compiled help file. Pages, style sheets and pictures come from inside the
// file only; nothing is loaded from the network or the disk, and QTextBrowser runs no scripts.
// A click on an http or https link hands it to the desktop's browser; other schemes are ignored.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    using ExternalLinkOpener = std::function<void(const QUrl&)>;

    explicit HelpBrowser(QWidget* parent = nullptr);

    void SetArchive(std::shared_ptr<const ChmArchive> archive);
    // Replaces the desktop's browser, for tests.
    void SetExternalLinkOpener(ExternalLinkOpener opener);

    // The address of a page inside the archive: "chm:///index.htm".
    static QUrl TopicUrl(const QString& pathInArchive);

    QVariant loadResource(int type, const QUrl& name) override;

  public slots:
    // What a click on a link does; public so that tests can click.
    void FollowLink(const QUrl& link);

  private:
    std::shared_ptr<const ChmArchive> archive_;
    ExternalLinkOpener openExternalLink_;
};

}  // namespace help
