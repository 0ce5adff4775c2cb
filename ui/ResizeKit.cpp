#include "ResizeKit.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Qt positions widgets in device-independent pixels and scales them to the screen itself, so the
// layout always runs at the design resolution.
constexpr double kRunDpi = layout::kDesignDpi;

layout::Bounds ToBounds(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect ToRect(const layout::Bounds& b) {
    return QRect(b.left, b.top, b.width, b.height);
}

// Plain containers hold controls of their own; the inner parts of compound controls (a combo
// box's field and list) are not controls of the window.
bool IsContainer(const QWidget* widget) {
    const QMetaObject* type = widget->metaObject();
    return type == &QFrame::staticMetaObject || type == &QWidget::staticMetaObject;
}

// Labels size themselves to their caption, so that a typeface a little wider than the design's
// never cuts one; they only ever grow to the right of their scaled bounds.
QRect FitCaption(const QWidget* widget, QRect bounds) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label == nullptr) {
        return bounds;
    }
    const QMargins margins = label->contentsMargins();
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + margins.left() +
                       margins.right() + 2 * label->margin();
    bounds.setWidth(std::max(bounds.width(), needed));
    return bounds;
}

bool HasFrame(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

int FontPointsOf(const QWidget* widget, int fallback) {
    const QVariant points = widget->property("designFontPoints");
    return points.isValid() ? points.toInt() : fallback;
}

}  // namespace

void SetFontPoints(QWidget* widget, int points) {
    QFont font = widget->font();
    font.setPixelSize(std::max(1, layout::PointsToPixels(points)));
    widget->setFont(font);
    widget->setProperty("designFontPoints", points);
}

TResizeKit::TResizeKit(QWidget* form, QWidget* client, QSize designClientSize, int windowFontPoints)
    : QObject(form),
      form_(form),
      client_(client),
      design_(designClientSize),
      basePoints_(windowFontPoints),
      windowPoints_(windowFontPoints) {}

void TResizeKit::Record() {
    if (recorded_) {
        return;
    }
    recorded_ = true;
    basePoints_ = layout::FontForResolution(basePoints_, kRunDpi);
    windowPoints_ = basePoints_;
    SetFontPoints(client_, basePoints_);
    RecordChildren(client_);
    client_->installEventFilter(this);
    form_->installEventFilter(this);
}

void TResizeKit::RecordChildren(QWidget* container) {
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) {
            continue;
        }
        Control control;
        control.widget = widget;
        control.ownFont = widget->testAttribute(Qt::WA_SetFont);
        if (control.ownFont) {
            SetFontPoints(widget,
                          layout::FontForResolution(FontPointsOf(widget, basePoints_), kRunDpi));
        }
        control.designPoints = control.ownFont ? FontPointsOf(widget, basePoints_) : basePoints_;
        control.points = control.designPoints;
        control.design =
            layout::BoundsForResolution(ToBounds(widget->geometry()), kRunDpi, kRunDpi);
        widget->setGeometry(FitCaption(widget, ToRect(control.design)));
        controls_.push_back(control);
        if (IsContainer(widget)) {
            RecordChildren(widget);
        }
    }
}

const TResizeKit::Control* TResizeKit::Find(const QWidget* control) const {
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [control](const Control& c) { return c.widget == control; });
    return found == controls_.end() ? nullptr : &*found;
}

int TResizeKit::FontPoints(const QWidget* control) const {
    const Control* found = Find(control);
    if (found == nullptr || !found->ownFont) {
        return windowPoints_;
    }
    return found->points;
}

layout::Bounds TResizeKit::DesignBounds(const QWidget* control) const {
    const Control* found = Find(control);
    return found == nullptr ? layout::Bounds{} : found->design;
}

bool TResizeKit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        Rescale(client_->size());
    } else if (watched == form_) {
        switch (event->type()) {
            case QEvent::Show:
                if (!shownOnce_) {
                    shownOnce_ = true;
                    FitIntoUsableArea();
                    // On X11 the frame is known only once the window manager has framed the
                    // window; the fitting is then done again with it.
                    fitPending_ = !HasFrame(*form_);
                }
                CapToUsableArea();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::ScreenChangeInternal:
                if (fitPending_ && HasFrame(*form_)) {
                    fitPending_ = false;
                    FitIntoUsableArea();
                }
                CapToUsableArea();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TResizeKit::Rescale(QSize clientSize) {
    if (form_->isMinimized() || clientSize.isEmpty()) {
        return;
    }
    scale_ = layout::ComputeScale(clientSize.width(), clientSize.height(), design_.width(),
                                  design_.height(), kRunDpi, kRunDpi);
    windowPoints_ = layout::ScaleWindowFont(basePoints_, scale_.font);

    // One repaint for the whole rescale.
    const bool updates = form_->updatesEnabled();
    form_->setUpdatesEnabled(false);
    SetFontPoints(client_, windowPoints_);
    for (Control& control : controls_) {
        if (control.widget == nullptr) {
            continue;
        }
        control.points = layout::ScaleControlFont(control.designPoints, scale_.font);
        if (control.ownFont) {
            SetFontPoints(control.widget, control.points);
        }
        control.widget->setGeometry(
            FitCaption(control.widget, ToRect(layout::ScaleBounds(control.design, scale_))));
    }
    form_->setUpdatesEnabled(updates);
}

void TResizeKit::FitIntoUsableArea() {
    if (form_->isMinimized() || form_->isMaximized() || form_->isFullScreen()) {
        return;
    }
    const QScreen* screen = form_->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect usable = screen->availableGeometry();
    const QRect frame = form_->frameGeometry();
    const QSize margins = frame.size() - form_->geometry().size();

    QRect fitted = frame;
    fitted.setWidth(std::min(frame.width(), usable.width()));
    fitted.setHeight(std::min(frame.height(), usable.height()));
    if (fitted.right() > usable.right()) {
        fitted.moveRight(usable.right());
    }
    if (fitted.bottom() > usable.bottom()) {
        fitted.moveBottom(usable.bottom());
    }
    fitted.moveLeft(std::max(fitted.left(), usable.left()));
    fitted.moveTop(std::max(fitted.top(), usable.top()));
    if (fitted == frame) {
        return;
    }
    form_->move(fitted.topLeft());
    form_->resize(fitted.size() - margins);
}

// The largest size the user can drag to, and the maximised size, is the usable screen area. The
// limit never resizes the window itself: while the window manager maximises or restores it, the
// frame changes and the window may briefly be larger than the limit worked out from the new
// frame; shrinking it then would undo the window manager's restore. The limit follows once the
// window fits it.
void TResizeKit::CapToUsableArea() {
    const QScreen* screen = form_->screen();
    if (screen == nullptr || form_->isMinimized()) {
        return;
    }
    const QSize margins = form_->frameGeometry().size() - form_->geometry().size();
    const QSize limit = (screen->availableGeometry().size() - margins).expandedTo(form_->size());
    if (form_->maximumSize() != limit) {
        form_->setMaximumSize(limit);
    }
}
