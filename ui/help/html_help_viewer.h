#pragma once

#include <functional>

#include "help_viewer.h"

class QWidget;

namespace help {

// The signature of HtmlHelp, so that tests can watch the calls.
using HtmlHelpFunction =
    std::function<quintptr(QWidget* caller, const QString& file, unsigned command, quintptr data)>;

// The viewer for compiled help files. Initialises HtmlHelp on its first use only and closes every
// help window when shut down or destroyed, if it was used. It passes no owner window, so the help
// window stays independent of the main window.
class HtmlHelpViewer final : public HelpViewer {
  public:
    explicit HtmlHelpViewer(HtmlHelpFunction htmlHelp = {});
    ~HtmlHelpViewer() override;

    bool CanShowTableOfContents() const override { return true; }
    bool ShowTableOfContents(const QString& file) override;
    bool ShowContext(const QString& file, quintptr context) override;
    void Shutdown() override;

  private:
    void InitialiseOnce();

    HtmlHelpFunction htmlHelp_;
    bool initialised_ = false;
    quintptr cookie_ = 0;
};

}  // namespace help
