/*
 * Routes help commands to the registered viewers, passing them the stored help file path, and
 * shuts every viewer down on destruction.
 */
#include "help_manager.h"

#include "calc/errors.h"
#include "html_help_viewer.h"

namespace help {
namespace {

std::vector<std::unique_ptr<HelpViewer>> ProgramViewers() {
    std::vector<std::unique_ptr<HelpViewer>> viewers;
    viewers.push_back(std::make_unique<HtmlHelpViewer>());
    return viewers;
}

}  // namespace

HelpManager::HelpManager() : HelpManager(ProgramViewers()) {}

HelpManager::HelpManager(std::vector<std::unique_ptr<HelpViewer>> viewers)
    : viewers_(std::move(viewers)) {}

HelpManager::~HelpManager() {
    Shutdown();
}

bool HelpManager::HelpCommand(unsigned command, quintptr data) {
    if (command == HELP_CONTENTS) {
        for (const std::unique_ptr<HelpViewer>& viewer : viewers_) {
            // The first viewer able to show contents is used, even if it then returns false.
            if (viewer->CanShowTableOfContents()) {
                return viewer->ShowTableOfContents(helpFile_);
            }
        }
        throw calc::Exception("Unable to find a Table of Contents");
    }
    // Context help goes only to the first viewer, without asking whether it can show it; data is
    // passed on as the context.
    if (command == HELP_CONTEXT && !viewers_.empty()) {
        return viewers_.front()->ShowContext(helpFile_, data);
    }
    return false;
}

void HelpManager::Shutdown() {
    for (const std::unique_ptr<HelpViewer>& viewer : viewers_) {
        viewer->Shutdown();
    }
}

}  // namespace help
