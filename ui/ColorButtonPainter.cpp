/*
 * Paints a colour button by hand in layers: an optional one-pixel frame, then either a raised edge
 * drawn by a shared style object or a flat pressed outline, then the face fill, the caption and
 * the focus dots. DrawColorButton runs the sequence and shrinks a working rectangle after each
 * layer, so every later layer lands inside the earlier ones. Each helper in the anonymous
 * namespace draws one layer into the rectangle it is given. System colours in ButtonLook are
 * resolved through ToQColor against its palette, and ClassicButtonStyle creates its style on the
 * first call and reuses it after that.
 */
#include "ColorButtonPainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include "Colors.h"

namespace {

// The raised edge is two pixels wide on every side.
constexpr int kEdgeWidth = 2;
// Applied to the outer item rectangle rather than the shrunk one, so the focus dots sit in the
// same place whether or not the button is pressed.
constexpr int kFocusInset = 4;

// A one-pixel outline whose right and bottom lines lie inside `r`, optionally filled.
void DrawOutline(QPainter& painter, const QRect& r, const QColor& pen, const QBrush& fill) {
    painter.setPen(QPen(pen, 1));
    painter.setBrush(fill);
    // A 1-pixel pen makes drawRect cover one pixel beyond the rectangle's right and bottom, hence
    // the shrink; for a 10x10 r the outline covers x 0..9.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

void DrawRaisedEdge(QPainter& painter, const QRect& r, const ButtonLook& look) {
    QStyleOptionButton option;
    option.rect = r;
    option.palette = look.palette;
    option.state = QStyle::State_Raised;
    // Leaving State_Enabled out makes the style draw its disabled edge.
    if (!look.isDisabled) {
        option.state |= QStyle::State_Enabled;
    }
    ClassicButtonStyle().drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
}

void DrawEnabledCaption(QPainter& painter, const QRect& content, const ButtonLook& look) {
    painter.save();
    // The clip keeps a caption wider than the face from painting over the edge; save and restore
    // drop the clip before later layers.
    painter.setClipRect(content);
    painter.setPen(look.fore);
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     look.caption);
    painter.restore();
}

// Embossed in the highlight and shadow colours, placed like the platform's disabled text: not
// cut to the content rectangle, "&" shown as itself.
void DrawDisabledCaption(QPainter& painter, const QRect& content, const ButtonLook& look) {
    const QFontMetrics metrics(look.font);
    const int w = metrics.horizontalAdvance(look.caption);
    const int h = metrics.height();
    // Centred by hand; with content 100 wide and w 60, x is left + 20. A caption wider than the
    // content gives an x left of the content and spills over the edge.
    const int x = content.left() + (content.width() - w) / 2;
    const int y = content.top() + (content.height() - h) / 2;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setPen(ToQColor(clBtnHighlight, look.palette));
    // The highlight copy goes first, one pixel down and right, so the shadow copy drawn over it
    // leaves only a lower-right fringe visible.
    painter.drawText(QRect(x + 1, y + 1, w, h), flags, look.caption);
    painter.setPen(ToQColor(clBtnShadow, look.palette));
    painter.drawText(QRect(x, y, w, h), flags, look.caption);
}

// The dotted focus rectangle: every other pixel of its outline inverted, so that it shows on any
// face colour.
void DrawFocusRectangle(QPainter& painter, const QRect& r) {
    // Empty when the item is 8 pixels or less in either dimension, since the inset removes 4 from
    // each side.
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    painter.save();
    // NotDestination inverts whatever lies under each point, so the result ignores the pen colour
    // and shows on any face.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(Qt::black);
    const auto dot = [&painter](int x, int y) {
        // Parity of x + y keeps the pattern aligned across sides and corners; for negative sums %
        // gives -1, which also skips the pixel.
        if ((x + y) % 2 == 0) {
            painter.drawPoint(x, y);
        }
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        // A one-pixel-high rectangle would otherwise invert its only row twice, which cancels out.
        if (r.bottom() != r.top()) {
            dot(x, r.bottom());
        }
    }
    // Starts below the top and stops above the bottom, because the horizontal pass already drew
    // the corners.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left()) {
            dot(r.right(), y);
        }
    }
    painter.restore();
}

}  // namespace

QStyle& ClassicButtonStyle() {
    // Initialised on the first call only; parenting to qApp ties the style's lifetime to the
    // application object.
    static QStyle* style = [] {
        QStyle* created = QStyleFactory::create(QStringLiteral("Windows"));
        if (created != nullptr && qApp != nullptr) {
            created->setParent(qApp);
        }
        return created;
    }();
    // Falls back to the application style when the factory has no style under that key.
    return style != nullptr ? *style : *QApplication::style();
}

void DrawColorButton(QPainter& painter, const QRect& item, const ButtonLook& look) {
    painter.save();
    painter.setFont(look.font);
    QRect r = item;

    // Either state alone earns the outer frame in the window-frame colour.
    if (look.isActive || look.hasKeyboardFocus) {
        DrawOutline(painter, r, ToQColor(clWindowFrame, look.palette), Qt::NoBrush);
        r.adjust(1, 1, -1, -1);
    }
    if (look.isDown) {
        DrawOutline(painter, r, ToQColor(clBtnShadow, look.palette),
                    ToQColor(clBtnFace, look.palette));
        r.adjust(1, 1, -1, -1);
        // Example, item 100x30 at (0,0), active and down: frame leaves (1,1,98,28), the outline
        // leaves (2,2,96,26), and the shift gives (3,3,96,26); when not down the edge leaves
        // (3,3,94,24) instead.
        r.translate(1, 1);
    } else {
        DrawRaisedEdge(painter, r, look);
        r.adjust(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    }

    // Filled after the edge and only inside it, so the edge stays visible.
    painter.fillRect(r, look.back);
    if (look.isDisabled) {
        DrawDisabledCaption(painter, r, look);
    } else {
        DrawEnabledCaption(painter, r, look);
    }

    // A focused button that is not the active one gets the frame but no dots.
    if (look.isActive && look.hasKeyboardFocus) {
        DrawFocusRectangle(painter,
                           item.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
    }
    painter.restore();
}
