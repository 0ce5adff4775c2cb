#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <vector>

#include "LayoutScaling.h"

class QWidget;

// Scales a window's layout with its client area: every control's bounds and font follow the ratio
// of the client size to the design client size, always computed from the design values recorded
// once. It also fits the window into the usable screen area when it is first shown and keeps the
// window from growing beyond that area.
class TResizeKit : public QObject {
    Q_OBJECT

  public:
    // `client` is the area below the menu bar whose size drives the scaling; its font is the
    // window font, in `windowFontPoints`.
    TResizeKit(QWidget* form, QWidget* client, QSize designClientSize, int windowFontPoints);

    // Records the design bounds and font sizes of every control in the client area. Call once,
    // after the layout is loaded.
    void Record();

    layout::ScaleFactors Scale() const { return scale_; }
    int WindowFontPoints() const { return windowPoints_; }
    // The font size, in points, that the scaling gave `control` (its own or the window's).
    int FontPoints(const QWidget* control) const;
    layout::Bounds DesignBounds(const QWidget* control) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Control {
        QPointer<QWidget> widget;
        layout::Bounds design;
        int designPoints = 0;
        bool ownFont = false;
        int points = 0;
    };

    void RecordChildren(QWidget* container);
    void Rescale(QSize clientSize);
    void FitIntoUsableArea();
    void CapToUsableArea();
    const Control* Find(const QWidget* control) const;

    QWidget* form_;
    QWidget* client_;
    QSize design_;
    int basePoints_;
    int windowPoints_;
    layout::ScaleFactors scale_;
    std::vector<Control> controls_;
    bool recorded_ = false;
    bool shownOnce_ = false;
    // Shown, but fitted before the window manager had put its frame around the window.
    bool fitPending_ = false;
};

// Gives `widget` a font of `points` points at the design resolution (at least 1 pixel high).
void SetFontPoints(QWidget* widget, int points);
