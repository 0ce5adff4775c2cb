#pragma once

#include <QString>
#include <QtGlobal>

namespace help {

// A viewer that the help manager can hand a request to.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;

    virtual bool CanShowTableOfContents() const = 0;
    // Each returns whether the viewer showed something.
    virtual bool ShowTableOfContents(const QString& file) = 0;
    virtual bool ShowContext(const QString& file, quintptr context) = 0;
    // Closes every window that the viewer opened.
    virtual void Shutdown() = 0;
};

}  // namespace help
