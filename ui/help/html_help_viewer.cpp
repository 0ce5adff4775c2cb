/*
 * Adapts HtmlHelp to the HelpViewer interface. The first request sends HH_INITIALIZE, which writes
 * into cookie_. Shutdown sends HH_CLOSE_ALL only once initialised and then resets the flag, so the
 * destructor does nothing after an explicit Shutdown.
 */
#include "html_help_viewer.h"

#include "html_help.h"

namespace help {

HtmlHelpViewer::HtmlHelpViewer(HtmlHelpFunction htmlHelp)
    : htmlHelp_(htmlHelp ? std::move(htmlHelp) : HtmlHelpFunction(&HtmlHelp)) {}

HtmlHelpViewer::~HtmlHelpViewer() {
    Shutdown();
}

void HtmlHelpViewer::InitialiseOnce() {
    if (!initialised_) {
        htmlHelp_(nullptr, QString(), HH_INITIALIZE, reinterpret_cast<quintptr>(&cookie_));
        initialised_ = true;
    }
}

bool HtmlHelpViewer::ShowTableOfContents(const QString& file) {
    InitialiseOnce();
    // The start page of our help files is their table of contents.
    return htmlHelp_(nullptr, file, HH_DISPLAY_TOPIC, 0) != 0;
}

bool HtmlHelpViewer::ShowContext(const QString& file, quintptr context) {
    InitialiseOnce();
    // Opens the window first, because HH_HELP_CONTEXT only finds an open one.
    htmlHelp_(nullptr, file, HH_DISPLAY_TOPIC, 0);
    return htmlHelp_(nullptr, file, HH_HELP_CONTEXT, context) != 0;
}

void HtmlHelpViewer::Shutdown() {
    if (initialised_) {
        htmlHelp_(nullptr, QString(), HH_CLOSE_ALL, 0);
        initialised_ = false;
    }
}

}  // namespace help
