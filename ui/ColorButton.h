#pragma once

#include <QPushButton>

#include "Colors.h"

// A push button that paints itself: a raised edge around a face in BackColor, the caption in
// ForeColor, HoverColor as the face while the pointer is over it, its own pressed look, a frame
// while it is the window's active push button and a dotted focus rectangle.
class TColorButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(TColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(TColor HoverColor READ HoverColor WRITE SetHoverColor)

  public:
    explicit TColorButton(QWidget* parent = nullptr);

    TColor BackColor() const { return FBackColor; }
    TColor ForeColor() const { return FForeColor; }
    TColor HoverColor() const { return FHoverColor; }

    // Each writer repaints only when the value changes.
    void SetBackColor(TColor value);
    void SetForeColor(TColor value);
    void SetHoverColor(TColor value);

    // True while this is the window's active push button: it has the focus, or it is the default
    // button while the focus is on a control that is not a push button.
    bool IsActiveButton() const { return IsFocused; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SetButtonStyle(bool value);
    void FollowFocus(QWidget* now);

    TColor FBackBeforeHoverColor = clBlack;
    bool IsFocused = false;
    TColor FBackColor = 0;
    TColor FForeColor = 0;
    TColor FHoverColor = 0;
};
