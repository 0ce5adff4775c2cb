#include "html_help.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <vector>

#include "help_window.h"

namespace help {
namespace {

std::vector<QPointer<HelpWindow>>& Registry() {
    static std::vector<QPointer<HelpWindow>> windows;
    std::erase_if(windows, [](const QPointer<HelpWindow>& window) { return window.isNull(); });
    return windows;
}

bool SameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

HelpWindow* FindWindow(const QString& file) {
    for (const QPointer<HelpWindow>& window : Registry()) {
        if (SameFile(window->File(), file)) {
            return window.data();
        }
    }
    return nullptr;
}

quintptr Handle(HelpWindow* window) {
    return reinterpret_cast<quintptr>(window);
}

quintptr DisplayTopic(const QString& file) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (file.isEmpty() || application == nullptr) {
        return 0;
    }
    HelpWindow* window = FindWindow(file);
    if (window == nullptr) {
        window = new HelpWindow(file);
        Registry().emplace_back(window);
        // Closed at exit even when no HH_CLOSE_ALL comes before the application object goes.
        QObject::connect(application, &QCoreApplication::aboutToQuit, window, &QWidget::close,
                         Qt::UniqueConnection);
    }
    window->ShowDefaultTopic();
    window->show();
    window->raise();
    window->activateWindow();
    return Handle(window);
}

void CloseAll() {
    if (QCoreApplication::instance() == nullptr) {
        return;  // the application has already taken its windows down
    }
    // Close first, so that each window can tidy up as on a user's close, then delete at once:
    // at exit no event loop is left to carry out a deferred delete.
    const std::vector<QPointer<HelpWindow>> windows = Registry();
    for (const QPointer<HelpWindow>& window : windows) {
        if (window) {
            window->close();
        }
        delete window.data();
    }
    Registry().clear();
}

}  // namespace

quintptr HtmlHelp(QWidget* /*caller*/, const QString& file, unsigned command, quintptr data) {
    switch (command) {
        case HH_INITIALIZE:
            if (data != 0) {
                *reinterpret_cast<quintptr*>(data) = 1;
            }
            return 0;
        case HH_DISPLAY_TOPIC:
            return DisplayTopic(file);
        case HH_HELP_CONTEXT:
            return Handle(FindWindow(file));
        case HH_CLOSE_ALL:
            CloseAll();
            return 0;
        default:
            return 0;
    }
}

QList<HelpWindow*> OpenHelpWindows() {
    QList<HelpWindow*> windows;
    for (const QPointer<HelpWindow>& window : Registry()) {
        windows.append(window.data());
    }
    return windows;
}

}  // namespace help
