/*
 * Paints a push button from its three colours and keeps IsFocused in step with the application's
 * focus changes, so that paintEvent can frame the window's active button. Hovering swaps the face
 * to HoverColor and back again. Enter clicks the focused button.
 */
#include "ColorButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "ColorButtonPainter.h"

TColorButton::TColorButton(QWidget* parent) : QPushButton(parent) {
    resize(75, 25);
    setFocusPolicy(Qt::StrongFocus);
    // With auto-default off, a dialog does not make this the default button just because it has
    // the focus.
    setAutoDefault(false);
    // The fields start at zero, so each writer stores its default.
    SetBackColor(clBtnFace);
    SetForeColor(clBtnText);
    SetHoverColor(clBtnFace);
    // With this as the context object, the connection ends when the button is destroyed. Every
    // focus change in the application reaches FollowFocus.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

void TColorButton::SetBackColor(TColor value) {
    if (value != FBackColor) {
        FBackColor = value;
        update();
    }
}

void TColorButton::SetForeColor(TColor value) {
    if (value != FForeColor) {
        FForeColor = value;
        update();
    }
}

void TColorButton::SetHoverColor(TColor value) {
    if (value != FHoverColor) {
        FHoverColor = value;
        update();
    }
}

void TColorButton::SetButtonStyle(bool value) {
    if (value != IsFocused) {
        IsFocused = value;
        update();
    }
}

void TColorButton::FollowFocus(QWidget* now) {
    // When the focus moves to another window or to nothing, the active look stays as it was.
    if (now == nullptr || now->window() != window()) {
        return;
    }
    if (now == this) {
        SetButtonStyle(true);
    } else if (qobject_cast<QPushButton*>(now) != nullptr) {
        SetButtonStyle(false);
    } else {
        // While a control that is not a push button has the focus, the default button stays
        // active.
        SetButtonStyle(isDefault());
    }
}

void TColorButton::paintEvent(QPaintEvent*) {
    ButtonLook look;
    look.caption = text();
    look.font = font();
    look.palette = palette();
    look.back = ToQColor(FBackColor, look.palette);
    look.fore = ToQColor(FForeColor, look.palette);
    look.isDown = isDown();
    look.isDisabled = !isEnabled();
    look.hasKeyboardFocus = hasFocus();
    look.isActive = IsFocused;
    QPainter painter(this);
    DrawColorButton(painter, rect(), look);
}

void TColorButton::enterEvent(QEnterEvent* event) {
    // While the pointer is over the button, FBackColor holds the hover colour, so BackColor()
    // returns it then; leaveEvent restores the saved face.
    FBackBeforeHoverColor = FBackColor;
    SetBackColor(FHoverColor);
    update();
    QPushButton::enterEvent(event);
}

void TColorButton::leaveEvent(QEvent* event) {
    SetBackColor(FBackBeforeHoverColor);
    update();
    QPushButton::leaveEvent(event);
}

void TColorButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        update();
    }
    QPushButton::changeEvent(event);
}

// Enter clicks the button that has the focus, as the space bar does; outside a dialog Qt's push
// button would ignore it.
void TColorButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked out, so Enter on the numeric keypad counts as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Auto-repeat is ignored, so holding Enter down clicks only once.
    if (enter && plain && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
