#include "Application.h"

#include <QScopeGuard>
#include <QWidget>

#include "ApplicationTitle.h"
#include "ErrorDisplay.h"

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitleFromPath(applicationFilePath())) {
    setApplicationName(title_);
    // Lets a Wayland shell match the window to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral("zirivoderezedu"));
    setQuitOnLastWindowClosed(false);
}

void TApplication::SetMainForm(QWidget* form) {
    if (mainForm_ != nullptr) {
        mainForm_->removeEventFilter(this);
    }
    mainForm_ = form;
    if (form != nullptr) {
        form->installEventFilter(this);
    }
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainForm_ && event->type() == QEvent::Close) {
        // Runs after the form's own handling has accepted or refused the close.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (mainForm_ != nullptr && !mainForm_->isVisible()) {
                    quit();
                }
            },
            Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void TApplication::HandleException(std::exception_ptr error) {
    // An error raised while the box is up (a paint, say) must not stack a second box on it.
    if (showingError_) {
        qCritical("%s", qUtf8Printable(ErrorBoxText(error)));
        return;
    }
    showingError_ = true;
    const auto done = qScopeGuard([this] { showingError_ = false; });
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    QWidget* owner = activeWindow() != nullptr ? activeWindow() : mainForm_;
    ShowErrorBox(owner, title_, ErrorBoxText(error));
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
        if (application == nullptr) {
            throw;
        }
        application->HandleException(std::current_exception());
    }
}
