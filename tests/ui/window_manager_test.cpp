// The window under a real window manager, on a screen whose usable area is smaller than the
// window's designed size: first showing, maximising, minimising and the size limit.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "ResizeKit.h"
#include "form_fixture.h"
#include "ui_test_main.h"

namespace {

QList<QRect> Layout(const TForm1& form) {
    return {form.Panel1->geometry(), form.Panel2->geometry(), form.Edit5->geometry(),
            form.Label7->geometry()};
}

QRect Usable(const QWidget& window) {
    return window.screen()->availableGeometry();
}

const char* Describe(const QWidget& window) {
    static QByteArray text;
    const QRect f = window.frameGeometry();
    const QRect g = window.geometry();
    const QRect u = Usable(window);
    text = QStringLiteral("frame %1,%2 %3x%4, window %5,%6 %7x%8, usable %9x%10, state %11")
               .arg(f.x())
               .arg(f.y())
               .arg(f.width())
               .arg(f.height())
               .arg(g.x())
               .arg(g.y())
               .arg(g.width())
               .arg(g.height())
               .arg(u.width())
               .arg(u.height())
               .arg(int(window.windowState()))
               .toUtf8();
    return text.constData();
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("needs an X server");
        }
    }

    // The screen is lower than the window: the first showing fits it in, compressing the layout
    // vertically and the fonts with it.
    void firstShowingFitsTheUsableArea() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        QVERIFY(Usable(form).height() < 674);
        QTRY_VERIFY2(Usable(form).contains(form.frameGeometry()), Describe(form));
        QCOMPARE(form.Client->width(), 752);
        QVERIFY(form.Client->height() < 674);
        QVERIFY(form.ResizeKit1->WindowFontPoints() < 8);
        QVERIFY(form.Panel2->geometry().bottom() < form.Client->height());
    }

    // Maximised, the window fills the usable area; restored, the layout is exactly as before.
    void maximiseAndRestore() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        QTRY_VERIFY2(Usable(form).contains(form.frameGeometry()), Describe(form));
        QTest::qWait(200);
        const QRect normal = form.geometry();
        const QList<QRect> before = Layout(form);

        form.showMaximized();
        QTRY_VERIFY(form.isMaximized() && form.width() > normal.width());
        // The window manager may hide the border beyond the screen's edge.
        QTRY_VERIFY2(Usable(form).contains(form.geometry()) &&
                         form.frameGeometry().width() >= Usable(form).width(),
                     Describe(form));
        QVERIFY(form.Panel1->width() > before[0].width());
        QTest::qWait(300);  // let the window manager finish maximising before restoring

        form.showNormal();
        QTRY_VERIFY2(form.geometry().size() == normal.size(), Describe(form));
        QCOMPARE(Layout(form), before);
    }

    void minimiseAndRestore() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        QTest::qWait(200);
        const QList<QRect> before = Layout(form);
        form.showMinimized();
        QTRY_VERIFY(form.isMinimized());
        QTest::qWait(100);
        form.showNormal();
        QTRY_VERIFY(!form.isMinimized());
        QTest::qWait(100);
        QCOMPARE(Layout(form), before);
    }

    void cannotGrowBeyondTheUsableArea() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        QTest::qWait(200);
        form.resize(3000, 3000);
        QTest::qWait(200);
        QVERIFY(form.frameGeometry().width() <= Usable(form).width());
        QVERIFY(form.frameGeometry().height() <= Usable(form).height());
    }
};

UI_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
