// The proportional layout: the arithmetic, and the window it drives.

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "ColorButton.h"
#include "LayoutScaling.h"
#include "ResizeKit.h"
#include "form_fixture.h"
#include "ui_test_main.h"

Q_DECLARE_METATYPE(layout::Bounds)

namespace {

QRect ToRect(const layout::Bounds& b) {
    return QRect(b.left, b.top, b.width, b.height);
}

}  // namespace

class LayoutScalingTest : public QObject {
    Q_OBJECT

  private slots:
    void roundingAndMinimums() {
        const layout::ScaleFactors half = layout::ComputeScale(376, 674, 752, 674);
        QCOMPARE(half.x, 0.5);
        QCOMPARE(half.y, 1.0);
        QCOMPARE(half.font, 0.5);
        // Halves go up.
        QCOMPARE(layout::ScaleBounds({25, 26, 5, 3}, half), (layout::Bounds{13, 26, 3, 3}));
        // Nothing shrinks to 0.
        const layout::ScaleFactors tiny = layout::ComputeScale(7, 6, 752, 674);
        QCOMPARE(layout::ScaleBounds({25, 26, 401, 367}, tiny), (layout::Bounds{1, 1, 4, 3}));
        QCOMPARE(layout::ScaleControlFont(12, tiny.font), 1);
        // The window font has no lower bound.
        QCOMPARE(layout::ScaleWindowFont(8, tiny.font), 0);
        // The body text rounds, the headings drop the fraction.
        const layout::ScaleFactors odd = layout::ComputeScale(1100, 1100, 752, 674);
        QCOMPARE(layout::ScaleWindowFont(8, odd.font), 12);    // 11.70
        QCOMPARE(layout::ScaleControlFont(12, odd.font), 17);  // 17.55
        QCOMPARE(layout::PointsToPixels(8), 11);
        QCOMPARE(layout::PointsToPixels(12), 16);
        QCOMPARE(layout::PointsToPixels(18), 24);
    }

    void resolutionAdaptation() {
        // At the design resolution nothing changes; at 144 pixels per inch everything grows by
        // half.
        QCOMPARE(layout::BoundsForResolution({25, 26, 401, 367}, 96, 96),
                 (layout::Bounds{25, 26, 401, 367}));
        QCOMPARE(layout::BoundsForResolution({25, 26, 401, 367}, 144, 144),
                 (layout::Bounds{38, 39, 602, 551}));
        QCOMPARE(layout::FontForResolution(8, 144), 12);
        const layout::ScaleFactors scale = layout::ComputeScale(1128, 1011, 752, 674, 144, 144);
        QCOMPARE(scale.x, 1.0);
        QCOMPARE(scale.y, 1.0);
    }

    void windowFollowsClientSize_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("bodyPoints");
        QTest::addColumn<int>("headingPoints");
        QTest::addColumn<layout::Bounds>("panel1");
        QTest::addColumn<layout::Bounds>("panel2");
        QTest::addColumn<layout::Bounds>("edit5");

        QTest::newRow("design") << QSize(752, 674) << 8 << 12 << layout::Bounds{25, 26, 401, 367}
                                << layout::Bounds{25, 415, 703, 241}
                                << layout::Bounds{72, 294, 305, 21};
        QTest::newRow("both 1.5") << QSize(1128, 1011) << 12 << 18
                                  << layout::Bounds{38, 39, 602, 551}
                                  << layout::Bounds{38, 623, 1055, 362}
                                  << layout::Bounds{108, 441, 458, 32};
        QTest::newRow("narrow") << QSize(376, 674) << 4 << 6 << layout::Bounds{13, 26, 201, 367}
                                << layout::Bounds{13, 415, 352, 241}
                                << layout::Bounds{36, 294, 153, 21};
        QTest::newRow("wide") << QSize(1504, 674) << 8 << 12 << layout::Bounds{50, 26, 802, 367}
                              << layout::Bounds{50, 415, 1406, 241}
                              << layout::Bounds{144, 294, 610, 21};
    }

    void windowFollowsClientSize() {
        QFETCH(QSize, client);
        QFETCH(int, bodyPoints);
        QFETCH(int, headingPoints);
        QFETCH(layout::Bounds, panel1);
        QFETCH(layout::Bounds, panel2);
        QFETCH(layout::Bounds, edit5);

        FormFixture fixture;
        TForm1& form = *fixture.form;
        // A detour first: every rescale starts from the design values.
        QVERIFY(fixture.ResizeClient({500, 900}));
        QVERIFY(fixture.ResizeClient(client));

        QCOMPARE(form.Panel1->geometry(), ToRect(panel1));
        QCOMPARE(form.Panel2->geometry(), ToRect(panel2));
        QCOMPARE(form.Edit5->geometry(), ToRect(edit5));
        QCOMPARE(form.ResizeKit1->DesignBounds(form.Panel1), (layout::Bounds{25, 26, 401, 367}));
        QCOMPARE(form.ResizeKit1->WindowFontPoints(), bodyPoints);
        QCOMPARE(form.ResizeKit1->FontPoints(form.Label2), bodyPoints);
        QCOMPARE(form.ResizeKit1->FontPoints(form.Label1), headingPoints);
        QCOMPARE(form.ResizeKit1->FontPoints(form.Label7), headingPoints);
        // What the controls show: the body font is inherited, the headings keep their own.
        QCOMPARE(form.Label2->font().pixelSize(), layout::PointsToPixels(bodyPoints));
        QCOMPARE(form.ColorButton4->font().pixelSize(), layout::PointsToPixels(bodyPoints));
        QCOMPARE(form.Label9->font().pixelSize(), layout::PointsToPixels(headingPoints));
        QCOMPARE(form.Label9->font().family(), QStringLiteral("Tahoma"));
    }

    void minimisedStateIsIgnored() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        const QRect before = form.Panel4->geometry();
        form.showMinimized();
        QVERIFY(form.isMinimized());
        // Some desktops shrink the client area of a minimised window; the layout must not follow.
        form.Client->resize(120, 90);
        QCOMPARE(form.Panel4->geometry(), before);
        QCOMPARE(form.ResizeKit1->WindowFontPoints(), 8);

        form.showNormal();
        form.layout()->invalidate();
        form.layout()->activate();
        QTRY_COMPARE(form.Client->size(), TForm1::kDesignClientSize);
        QCOMPARE(form.Panel4->geometry(), before);
    }

    // The window cannot be made larger than the usable area. The limit itself never resizes the
    // window: one that the window manager makes larger for a moment, as while it maximises or
    // restores it, keeps that size, and the limit returns once the window fits it again.
    void windowIsCappedToUsableArea() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        const QSize usable = form.screen()->availableGeometry().size();  // no frame offscreen
        QCOMPARE(form.maximumSize(), usable);

        form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize larger = usable + QSize(40, 30);
        form.resize(larger);
        QTest::qWait(20);
        QCOMPARE(form.size(), larger);

        form.resize(800, 700);
        QTRY_COMPARE(form.size(), QSize(800, 700));
        QCOMPARE(form.maximumSize(), usable);
    }
};

UI_TEST_MAIN(LayoutScalingTest)
#include "layout_scaling_test.moc"
