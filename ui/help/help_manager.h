#pragma once

#include <memory>
#include <vector>

#include "help_system.h"
#include "help_viewer.h"

namespace help {

// The application's help manager: keeps the current help file and hands help requests to its
// viewers. Create it after the QApplication and destroy it before: its destruction closes every
// help window.
class HelpManager final : public HelpSystem {
  public:
    // With the program's one viewer, the HtmlHelpViewer.
    HelpManager();
    // With the given viewers, in the order of their registration.
    explicit HelpManager(std::vector<std::unique_ptr<HelpViewer>> viewers);
    ~HelpManager() override;
    HelpManager(const HelpManager&) = delete;
    HelpManager& operator=(const HelpManager&) = delete;

    void SetHelpFile(const QString& path) override { helpFile_ = path; }
    QString HelpFile() const override { return helpFile_; }

    // HELP_CONTENTS: the first viewer that can show a table of contents shows it; with none,
    // raises calc::Exception "Unable to find a Table of Contents". HELP_CONTEXT: the first viewer
    // shows the file and the context. Other commands are not handled. Returns whether a viewer
    // showed something.
    bool HelpCommand(unsigned command, quintptr data) override;

    // Closes every help window; also done on destruction.
    void Shutdown();

  private:
    QString helpFile_;
    std::vector<std::unique_ptr<HelpViewer>> viewers_;
};

}  // namespace help
