#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;
class QStyle;

// Everything one paint of a colour button depends on.
struct ButtonLook {
    QString caption;
    QFont font;
    QPalette palette;  // supplies the system colours: frame, shadow, face, highlight
    QColor back;       // the face
    QColor fore;       // the caption
    bool isDown = false;
    bool isDisabled = false;
    bool hasKeyboardFocus = false;  // the button holds the keyboard focus now
    bool isActive = false;          // the button is the window's active push button
};

// Paints the whole button into `item`: the outer frame of the active button, the raised edge (or
// the flat pressed look), the face, the one-line centred caption and the dotted focus rectangle.
void DrawColorButton(QPainter& painter, const QRect& item, const ButtonLook& look);

// The style that draws the raised edge, so that the button looks the same on every desktop.
QStyle& ClassicButtonStyle();
