// The colour button: its colours, its look in each state, and its hover and keyboard behaviour.

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include "ColorButton.h"
#include "ColorButtonPainter.h"
#include "ui_test_main.h"

namespace {

const QColor kLime(0, 255, 0);
const QColor kInvertedLime(255, 0, 255);
const QSize kSize(75, 25);

QImage Paint(const ButtonLook& look) {
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawColorButton(painter, image.rect(), look);
    return image;
}

ButtonLook LimeLook() {
    ButtonLook look;
    look.palette = QApplication::palette();
    look.back = kLime;
    look.fore = look.palette.color(QPalette::ButtonText);
    return look;
}

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}
QRgb Rgb(const QColor& color) {
    return color.rgb() & 0xFFFFFF;
}

// Whether any pixel of `area` passes `test`; the caption is drawn antialiased.
bool Any(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixelColor(x, y))) {
                return true;
            }
        }
    }
    return false;
}

bool Reddish(QColor c) {
    return c.red() > c.green() + 60;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

}  // namespace

class ColorButtonTest : public QObject {
    Q_OBJECT

  private slots:
    // Outer frame and focus rectangle follow the active flag and the keyboard focus.
    void frameAndFocusRectangle_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("keyboardFocus");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("focusRectangle");
        QTest::newRow("neither") << false << false << false << false;
        QTest::newRow("keyboard focus") << false << true << true << false;
        QTest::newRow("active") << true << false << true << false;
        QTest::newRow("both") << true << true << true << true;
    }

    void frameAndFocusRectangle() {
        QFETCH(bool, active);
        QFETCH(bool, keyboardFocus);
        QFETCH(bool, frame);
        QFETCH(bool, focusRectangle);
        ButtonLook look = LimeLook();
        look.isActive = active;
        look.hasKeyboardFocus = keyboardFocus;
        const QImage image = Paint(look);

        const QColor frameColor = look.palette.color(QPalette::WindowText);
        QCOMPARE(At(image, 0, 12) == Rgb(frameColor), frame);
        QCOMPARE(At(image, 37, 0) == Rgb(frameColor), frame);
        // The face starts inside the edge: two pixels in, one more with the frame.
        const int faceInset = frame ? 3 : 2;
        QCOMPARE(At(image, faceInset, faceInset), Rgb(kLime));
        QVERIFY(At(image, faceInset - 1, faceInset - 1) != Rgb(kLime));
        // The dotted rectangle four pixels in inverts every other pixel of the face.
        QCOMPARE(At(image, 4, 4), Rgb(focusRectangle ? kInvertedLime : kLime));
        QCOMPARE(At(image, 5, 4), Rgb(kLime));
        QCOMPARE(At(image, 70, 20), Rgb(focusRectangle ? kInvertedLime : kLime));
    }

    // Pressed: a shadow line along the top and left, a face-coloured line inside it, and the face
    // moved one pixel right and down, over the outline's right and bottom lines.
    void pressedLook() {
        ButtonLook look = LimeLook();
        look.isDown = true;
        const QImage image = Paint(look);
        const QColor shadow = look.palette.color(QPalette::Dark);
        const QColor buttonFace = look.palette.color(QPalette::Button);
        QCOMPARE(At(image, 0, 0), Rgb(shadow));
        QCOMPARE(At(image, 40, 0), Rgb(shadow));
        QCOMPARE(At(image, 0, 12), Rgb(shadow));
        QCOMPARE(At(image, 1, 1), Rgb(buttonFace));
        QCOMPARE(At(image, 2, 2), Rgb(kLime));
        QCOMPARE(At(image, 74, 24), Rgb(kLime));
    }

    // The caption shows in ForeColor when enabled; disabled it is embossed and ForeColor does not
    // show, while the face keeps BackColor.
    void captionColours() {
        ButtonLook look = LimeLook();
        look.caption = QStringLiteral("Calculate");
        look.font = QFont(QStringLiteral("Tahoma"));
        look.font.setPixelSize(11);
        look.fore = QColor(200, 0, 0);
        const QRect content(2, 2, 71, 21);
        QVERIFY(Any(Paint(look), content, Reddish));

        look.isDisabled = true;
        const QImage disabled = Paint(look);
        QVERIFY(!Any(disabled, content, Reddish));
        QVERIFY(Any(disabled, content, [](QColor c) { return Rgb(c) != Rgb(kLime); }));
        QCOMPARE(At(disabled, 3, 3), Rgb(kLime));
    }

    void writersRepaintOnlyOnChange() {
        TColorButton button;
        QCOMPARE(button.BackColor(), clBtnFace);
        QCOMPARE(button.ForeColor(), clBtnText);
        QCOMPARE(button.HoverColor(), clBtnFace);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::qWait(50);
        PaintCounter counter(&button);

        button.SetBackColor(clBtnFace);
        button.SetForeColor(clBtnText);
        button.SetHoverColor(clBtnFace);
        QTest::qWait(30);
        QCOMPARE(counter.paints, 0);

        button.SetBackColor(clLime);
        QTRY_VERIFY(counter.paints > 0);
    }

    // The face turns to HoverColor under the pointer and back when it leaves; a leave before any
    // enter gives black.
    void hoverSwapsFace() {
        TColorButton button;
        button.resize(kSize);
        button.SetBackColor(clLime);
        QCOMPARE(At(button.grab().toImage(), 37, 12), Rgb(kLime));

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(button.BackColor(), clBtnFace);
        QCOMPARE(At(button.grab().toImage(), 37, 3), Rgb(button.palette().color(QPalette::Button)));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(button.BackColor(), clLime);
        QCOMPARE(At(button.grab().toImage(), 37, 3), Rgb(kLime));

        TColorButton fresh;
        QApplication::sendEvent(&fresh, &leave);
        QCOMPARE(fresh.BackColor(), clBlack);
    }

    // The focused button shows the frame and focus rectangle, and Enter or Space clicks it.
    void focusedButtonLooksActiveAndClicksOnEnter() {
        QWidget window;
        auto* button = new TColorButton(&window);
        button->setGeometry(QRect(QPoint(10, 10), kSize));
        button->SetBackColor(clLime);
        button->SetHoverColor(clLime);  // wherever the pointer is
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->IsActiveButton());
        const QImage image = button->grab().toImage();
        QCOMPARE(At(image, 0, 12), Rgb(button->palette().color(QPalette::WindowText)));
        QCOMPARE(At(image, 4, 4), Rgb(kInvertedLime));

        QSignalSpy clicks(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Escape);
        QCOMPARE(clicks.count(), 2);
    }
};

UI_TEST_MAIN(ColorButtonTest)
#include "color_button_test.moc"
