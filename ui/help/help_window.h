#pragma once

#include <QMainWindow>
#include <QString>

class QDockWidget;

namespace help {

class HelpBrowser;
class HelpNavigation;

// A window that shows one help file: its contents and index beside its pages. It is a top-level
// window without an owner and not modal, so the program's main window stays usable; it does not
// keep the program running when the main window closes.
class HelpWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit HelpWindow(const QString& file);
    ~HelpWindow() override;

    const QString& File() const { return file_; }
    HelpBrowser* Browser() const { return browser_; }
    HelpNavigation* Navigation() const { return navigation_; }
    // Why the file cannot be shown, or empty while it is shown.
    const QString& Problem() const { return problem_; }

    // (Re)reads the file and shows its start page; when the file cannot be used, shows a message
    // that names its path instead. Returns whether the file could be used.
    bool ShowDefaultTopic();

  private:
    void ShowProblem();

    QString file_;
    QString problem_;
    HelpBrowser* browser_;
    HelpNavigation* navigation_;
    QDockWidget* navigationDock_;
};

}  // namespace help
