/*
 * Builds a top-level help window around one help file, with a HelpBrowser in the centre, a
 * HelpNavigation in a left dock, and a toolbar for back, forward, start page and the dock. Pages
 * chosen in the navigation are resolved against the archive's root and followed in the browser.
 * ShowDefaultTopic reopens the archive on every call and hands it to the browser and the
 * navigation. When the archive cannot be opened, it falls back to ShowProblem, which writes an
 * error page into the browser.
 */
#include "help_window.h"

#include <QDir>
#include <QDockWidget>
#include <QToolBar>

#include "chm_archive.h"
#include "help_browser.h"
#include "help_navigation.h"

namespace help {

HelpWindow::HelpWindow(const QString& file)
    : QMainWindow(nullptr),
      file_(file),
      browser_(new HelpBrowser(this)),
      navigation_(new HelpNavigation(this)),
      navigationDock_(new QDockWidget(tr("Navigation"), this)) {
    // Closing the window deletes it, so a pointer to it that is held elsewhere needs a guard such
    // as QPointer; closing it never quits the application.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowModality(Qt::NonModal);
    setCentralWidget(browser_);
    resize(900, 640);

    navigationDock_->setObjectName(QStringLiteral("navigation"));
    navigationDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    navigationDock_->setWidget(navigation_);
    addDockWidget(Qt::LeftDockWidgetArea, navigationDock_);
    // Gives the dock a starting width of 280 pixels.
    resizeDocks({navigationDock_}, {280}, Qt::Horizontal);
    connect(navigation_, &HelpNavigation::PageRequested, this, [this](const QUrl& page) {
        // Navigation pages are relative to the archive's root, so they are resolved against the
        // root's topic URL; a fragment such as "#top" is kept.
        browser_->FollowLink(HelpBrowser::TopicUrl(QStringLiteral("/")).resolved(page));
    });

    QToolBar* toolBar = addToolBar(tr("Navigation"));
    toolBar->setObjectName(QStringLiteral("toolbar"));
    toolBar->setMovable(false);
    QAction* back = toolBar->addAction(tr("Back"), browser_, &QTextBrowser::backward);
    QAction* forward = toolBar->addAction(tr("Forward"), browser_, &QTextBrowser::forward);
    toolBar->addAction(tr("Start page"), this, [this] { ShowDefaultTopic(); });
    QAction* showNavigation = navigationDock_->toggleViewAction();
    showNavigation->setText(tr("Contents and index"));
    toolBar->addAction(showNavigation);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // Both actions start disabled because a new browser has no history; the browser's availability
    // signals keep them in step afterwards.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::ShowDefaultTopic() {
    // The archive is reopened on each call, so a file replaced on disk is picked up; on failure,
    // problem_ receives the reason that ShowProblem shows.
    const std::shared_ptr<ChmArchive> archive = ChmArchive::Open(file_, &problem_);
    // Handed over before the null check, so a failed open also replaces the browser's previous
    // archive.
    browser_->SetArchive(archive);
    if (archive == nullptr) {
        navigation_->Clear();
        navigationDock_->hide();
        ShowProblem();
        return false;
    }
    // Cleared on success, so Problem() is empty while the file is shown.
    problem_.clear();
    setWindowTitle(archive->Title().isEmpty() ? tr("Help") : archive->Title());
    // The dock is shown only when the file has a contents or an index.
    navigationDock_->setVisible(navigation_->Fill(*archive));
    const QUrl start = HelpBrowser::TopicUrl(archive->DefaultTopic());
    if (browser_->source() == start) {
        browser_->reload();  // the file may have changed since the page was read
    } else {
        browser_->setSource(start);
    }
    return true;
}

void HelpWindow::ShowProblem() {
    setWindowTitle(tr("Help"));
    // History is cleared so Back cannot return to pages from an archive that just failed to open.
    browser_->clearHistory();
    // The path and the reason are both HTML-escaped because they are placed into rich text.
    browser_->setHtml(
        tr("<h2>The help cannot be shown</h2>"
           "<p>The help file <b>%1</b> could not be opened. %2</p>"
           "<p>The program looks for the help file in the folder it was started from, then in "
           "the folder where it is installed. Installing the program again puts the help file "
           "back.</p>")
            .arg(QDir::toNativeSeparators(file_).toHtmlEscaped(), problem_.toHtmlEscaped()));
}

}  // namespace help
