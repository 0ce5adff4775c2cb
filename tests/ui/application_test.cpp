// The application shell: the title rule, the error box for errors that escape event handling,
// the start-up failure text and the end of the program when the main window closes.

#include <QTimer>
#include <stdexcept>

#include "ApplicationTitle.h"
#include "ErrorDisplay.h"
#include "calc/errors.h"
#include "message_box_recorder.h"
#include "ui_test_main.h"

namespace {

// A widget whose handling of a key press raises the error it is given.
class FailingWidget : public QWidget {
  public:
    std::function<void()> raise;

  protected:
    void keyPressEvent(QKeyEvent*) override { raise(); }
};

TApplication& App() {
    return *static_cast<TApplication*>(qApp);
}

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void titleFromExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("windows") << "C:\\Tools\\Ina\\ZirivodErezedu.exe"
                                 << "Zirivoderezedu";
        QTest::newRow("unix") << "/usr/bin/ZirivodErezedu"
                              << "Zirivoderezedu";
        QTest::newRow("first full stop") << "D:\\INA226.Calc.exe"
                                         << "Ina226";
        QTest::newRow("first letter kept") << "/opt/zIRIVOD"
                                           << "zirivod";
        QTest::newRow("non-ASCII") << "/opt/ÄRGER.exe"
                                   << "Ärger";
    }

    void titleFromExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFromPath(path), title);
    }

    // The errors of a handler reach one error box, with the full-stop rule, and the application
    // goes on.
    void escapedErrorsShowInTheErrorBox_data() {
        QTest::addColumn<std::function<void()>>("raise");
        QTest::addColumn<QString>("text");
        QTest::newRow("division by zero")
            << std::function<void()>([] { throw calc::EZeroDivide(); })
            << "Floating point division by zero.";
        QTest::newRow("ends in a full stop")
            << std::function<void()>([] { throw calc::EConvertError("Bad value."); })
            << "Bad value.";
        QTest::newRow("ends in a question mark")
            << std::function<void()>([] { throw calc::ERangeError("Too big?"); }) << "Too big?.";
        QTest::newRow("any standard error")
            << std::function<void()>([] { throw std::runtime_error("disk full"); }) << "disk full.";
        QTest::newRow("empty message")
            << std::function<void()>([] { throw calc::Exception(""); }) << "";
    }

    void escapedErrorsShowInTheErrorBox() {
        QFETCH(std::function<void()>, raise);
        QFETCH(QString, text);
        MessageBoxRecorder recorder;
        FailingWidget widget;
        widget.raise = raise;
        widget.show();
        QTest::keyClick(&widget, Qt::Key_A);
        QCOMPARE(recorder.boxes.size(), 1u);
        QCOMPARE(recorder.boxes[0].text, text);
        QCOMPARE(recorder.boxes[0].title, App().Title());
        QCOMPARE(App().Title(), QStringLiteral("application_test"));  // first letter kept
        QCOMPARE(recorder.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(recorder.boxes[0].buttons, QStringList{QStringLiteral("OK")});

        QTest::keyClick(&widget, Qt::Key_B);
        QCOMPARE(recorder.boxes.size(), 2u);
    }

    // An error raised while the box is up is not stacked on it.
    void noSecondBoxWhileOneIsUp() {
        MessageBoxRecorder recorder;
        FailingWidget widget;
        widget.raise = [] { throw calc::EOverflow(); };
        widget.show();
        recorder.whileOpen = [&widget](QMessageBox&) {
            QTest::ignoreMessage(QtCriticalMsg, "Floating point overflow.");
            QTest::keyClick(&widget, Qt::Key_C);
        };
        QTest::keyClick(&widget, Qt::Key_A);
        QCOMPARE(recorder.boxes.size(), 1u);
    }

    void startupFailureText() {
        const std::exception_ptr error =
            std::make_exception_ptr(calc::EConvertError("'x' is not a valid integer value"));
        QCOMPARE(StartupFailureText(error, QStringLiteral("ZirivodErezedu")),
                 QStringLiteral("Exception calc::EConvertError in module ZirivodErezedu.\n"
                                "'x' is not a valid integer value.\n"));
        // Unlike the error box, this one adds a full stop after any character but ".".
        QCOMPARE(StartupFailureText(std::make_exception_ptr(calc::Exception("Bad (layout)")),
                                    QStringLiteral("ZirivodErezedu")),
                 QStringLiteral("Exception calc::Exception in module ZirivodErezedu.\n"
                                "Bad (layout).\n"));
    }

    // Closing the main window ends the loop with exit code 0, even with other windows open.
    void closingTheMainFormEndsTheProgram() {
        QWidget form;
        QWidget helpWindow;
        App().SetMainForm(&form);
        form.show();
        helpWindow.show();
        QTimer::singleShot(0, &form, &QWidget::close);
        QTimer failsafe;
        failsafe.setSingleShot(true);
        connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        failsafe.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        App().SetMainForm(nullptr);
    }
};

UI_TEST_MAIN(ApplicationTest)
#include "application_test.moc"
