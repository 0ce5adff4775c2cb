#include "help_browser.h"

#include <QDesktopServices>
#include <QTextDocument>

#include "chm_archive.h"

namespace help {
namespace {

const QString kArchiveScheme = QStringLiteral("chm");

bool IsWebLink(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// The document behind the browser. QTextDocument reads a picture or style sheet that its viewer
// does not deliver from the disk itself when the page names it with a file: address, or with a
// relative one while the document has no address of its own; this one hands it only addresses
// inside the help file, resolved as the browser resolves them.
class ArchiveOnlyDocument final : public QTextDocument {
  public:
    explicit ArchiveOnlyDocument(HelpBrowser* browser) : QTextDocument(browser), browser_(browser) {
        setUndoRedoEnabled(false);  // as QTextBrowser sets up its own document
    }

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = name.isRelative() ? browser_->source().resolved(name) : name;
        if (url.scheme() != kArchiveScheme) {
            return {};
        }
        // The base class asks the browser, turns picture bytes into a picture and caches it.
        return QTextDocument::loadResource(type, url);
    }

  private:
    HelpBrowser* browser_;
};

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent),
      openExternalLink_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setDocument(new ArchiveOnlyDocument(this));
    // Navigation is ours, so that no link can make QTextBrowser open a file or a web address.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::FollowLink);
}

void HelpBrowser::SetArchive(std::shared_ptr<const ChmArchive> archive) {
    archive_ = std::move(archive);
}

void HelpBrowser::SetExternalLinkOpener(ExternalLinkOpener opener) {
    openExternalLink_ = std::move(opener);
}

QUrl HelpBrowser::TopicUrl(const QString& pathInArchive) {
    QUrl url;
    url.setScheme(kArchiveScheme);
    url.setPath(ArchivePath(pathInArchive));
    return url;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (archive_ == nullptr || url.scheme() != kArchiveScheme) {
        return {};
    }
    const std::optional<QByteArray> bytes = archive_->Read(url.path());
    if (!bytes) {
        return {};
    }
    if (type == QTextDocument::StyleSheetResource) {
        return QString::fromUtf8(*bytes);
    }
    // Pages as bytes, so that QTextBrowser honours their charset; pictures are decoded by Qt.
    return *bytes;
}

void HelpBrowser::FollowLink(const QUrl& link) {
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == kArchiveScheme) {
        setSource(url);
    } else if (IsWebLink(url)) {
        openExternalLink_(url);
    }
}

}  // namespace help
