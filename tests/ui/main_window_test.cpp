// The main window: its start-up state, what each button writes, the error box, the keyboard and
// the lists.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "ColorButton.h"
#include "CompletingComboBox.h"
#include "ResizeKit.h"
#include "form_fixture.h"
#include "message_box_recorder.h"
#include "ui_test_main.h"

namespace {

// The command the calibration button writes to Edit5 for the preset shunt of 0.0025. Its last two
// bytes are the hex pair "&H08 &H00" that Edit4 shows for the decimal value 2048.
const QString kCalibrationCommand = QStringLiteral("I2C WRITE &H40,&H00,&H03,&H05,&H08,&H00");

// QTest clicks the middle of the widget through the normal mouse event path, so the button's own
// press and release handling runs as it would for a user.
void Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QString ApplicationTitle() {
    // The cast holds because UI_TEST_MAIN creates a TApplication before any test runs; this is the
    // title the error box must carry.
    return static_cast<TApplication*>(qApp)->Title();
}

// The control that holds the focus, the list itself when its text field has it.
QString FocusedControl() {
    QWidget* focused = QApplication::focusWidget();
    // An editable combo box keeps its text field as a child widget, and QApplication reports that
    // child as focused, so the parent's name is used to match names like "ComboBox1".
    if (focused != nullptr && qobject_cast<TComboBox*>(focused->parentWidget()) != nullptr) {
        focused = focused->parentWidget();
    }
    return focused == nullptr ? QString() : focused->objectName();
}

}  // namespace

// Every slot builds its own FormFixture, so each test starts from a freshly built window with the
// preset inputs.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startUpState() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Determine calibration for INA226 using PICO "
                                                    "-W/PICO 2W and Webmite software"));
        // The client area must start at the designed size.
        QCOMPARE(form.Client->size(), TForm1::kDesignClientSize);
        const std::pair<QLineEdit*, const char*> inputs[] = {
            {form.Edit2, "0.0025"}, {form.Edit14, "&H40"}, {form.Edit6, "30"},
            {form.Edit7, "75"},     {form.Edit9, "50"},    {form.Edit10, "0.00125"}};
        for (const auto& [box, text] : inputs) {
            QCOMPARE(box->text(), QString::fromLatin1(text));
        }
        for (QLineEdit* output : {form.Edit1, form.Edit3, form.Edit4, form.Edit5, form.Edit8,
                                  form.Edit11, form.Edit15}) {
            QVERIFY2(output->text().isEmpty(), qPrintable(output->objectName()));
        }
        for (TComboBox* list : {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4}) {
            // Index -1 means no entry is chosen; the lists start blank even though each holds
            // eight entries.
            QCOMPARE(list->currentIndex(), -1);
            QVERIFY(list->currentText().isEmpty());
            QCOMPARE(list->count(), 8);
            QCOMPARE(list->maxVisibleItems(), 8);
            QVERIFY(list->isEditable());
        }
        QCOMPARE(form.ComboBox4->itemText(7), QStringLiteral("Shunt and bus continuous"));
        QVERIFY(!form.Edit1->isEnabled());
        // QTRY_COMPARE retries until its timeout, because the focus reaches Edit2 only after the
        // window has been shown and activated.
        QTRY_COMPARE(FocusedControl(), QStringLiteral("Edit2"));
        // The whole preset is selected, so the first keystroke replaces it instead of adding to
        // it.
        QCOMPARE(form.Edit2->selectedText(), QStringLiteral("0.0025"));

        QCOMPARE(form.MainMenu1->actions().size(), 1);
        QCOMPARE(form.Help1->text(), QStringLiteral("&Help"));
        // With no submenu, the single menu bar entry is a plain action; triggering it opens help
        // directly, as helpCommandAndByteBoxClickOpenHelp checks.
        QVERIFY(form.Help1->menu() == nullptr);
    }

    void designLook() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        QCOMPARE(form.Client->palette().color(QPalette::Window), QColor(0, 128, 128));
        // The menu bar keeps the application's default window colour rather than the client's
        // background.
        QCOMPARE(form.MainMenu1->palette().color(QPalette::Window),
                 QApplication::palette(form.MainMenu1).color(QPalette::Window));
        for (QWidget* panel : {form.Panel1, form.Panel2, form.Panel3, form.Panel4}) {
            QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 251, 240));
            QVERIFY(panel->autoFillBackground());
        }
        for (TColorButton* button :
             {form.ColorButton2, form.ColorButton3, form.ColorButton4, form.ColorButton5}) {
            QCOMPARE(button->BackColor(), clLime);
            QCOMPARE(button->HoverColor(), clBtnFace);
        }
        QCOMPARE(form.Client->font().family(), QStringLiteral("Tahoma"));
        // The typeface really drawn, not only the one asked for (fonts-wine's copy on Debian).
        QCOMPARE(QFontInfo(form.Client->font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(form.Label1->font()).family(), QStringLiteral("Tahoma"));
        // Font sizes are checked in pixels, the same unit as the geometry checks that follow.
        QCOMPARE(form.Client->font().pixelSize(), 11);
        QCOMPARE(form.Label1->font().pixelSize(), 16);
        QCOMPARE(form.Label2->font().pixelSize(), 11);
        // These exact rectangles are expected at the design client size checked in startUpState.
        QCOMPARE(form.Panel3->geometry(), QRect(431, 26, 297, 159));
        QCOMPARE(form.ColorButton5->geometry(), QRect(264, 128, 177, 25));
        QCOMPARE(form.ComboBox3->geometry(), QRect(362, 56, 137, 21));

        // No caption is cut at the design size.
        for (QLabel* label : form.findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            // The failure message gives the label, its text width, its own width and the family
            // really used, so a substituted font shows up in the report.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(QStringLiteral("%1: %2 > %3 in %4")
                                    .arg(label->objectName())
                                    .arg(metrics.horizontalAdvance(label->text()))
                                    .arg(label->width())
                                    .arg(QFontInfo(label->font()).family())));
            // One pixel of slack is allowed in height.
            QVERIFY2(metrics.height() <= label->height() + 1, qPrintable(label->objectName()));
        }
        for (TColorButton* button : form.findChildren<TColorButton*>()) {
            const int content = button->width() - 6;  // inside the frame and the raised edge
            // Each caption must fit in the button's width less those 6 pixels.
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) <= content,
                     qPrintable(button->objectName()));
        }
    }

    void boxesAreNamedAfterTheirCaptions() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        // Each name is the caption shown for that box.
        QCOMPARE(form.Edit2->accessibleName(), QStringLiteral("Shunt resistor (ohms)"));
        QCOMPARE(form.Edit4->accessibleName(), QStringLiteral("Calibration (Hex)"));
        QCOMPARE(form.Edit9->accessibleName(), QStringLiteral("mV across shunt"));
        QCOMPARE(form.ComboBox3->accessibleName(), QStringLiteral("Shunt voltage conversion time"));
        QCOMPARE(form.Edit15->accessibleName(), QStringLiteral("Configuration Register entry"));
        for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
            // Line edits that belong to a TComboBox are skipped; every other line edit must have a
            // non-empty accessible name.
            if (qobject_cast<TComboBox*>(box->parentWidget()) == nullptr) {
                QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
            }
        }
    }

    void calibrationOutputs_data() {
        // Each row gives the shunt text and the expected contents of Edit1, Edit3, Edit4 and
        // Edit5, in that order.
        QTest::addColumn<QString>("shunt");
        QTest::addColumn<QStringList>("outputs");
        // The decimal value is about 5.12 divided by the shunt: 0.0025 gives 2048, and its hex
        // pair &H08 &H00 also ends the command. Edit1 falls the same way as the shunt grows, here
        // 32.768.
        QTest::newRow("preset") << "0.0025"
                                << QStringList{"32.768", "2048", "&H08 &H00", kCalibrationCommand};
        // 0.1 gives 51, written as &H00 &H33, and Edit1 is padded to two integer digits as 00.819.
        QTest::newRow("0.1") << "0.1"
                             << QStringList{"00.819", "51", "&H00 &H33",
                                            "I2C WRITE &H40,&H00,&H03,&H05,&H00,&H33"};
        // A shunt of 10 still gives a decimal value of 1, and Edit1 shows 00.008.
        QTest::newRow("10") << "10"
                            << QStringList{"00.008", "1", "&H00 &H01",
                                           "I2C WRITE &H40,&H00,&H03,&H05,&H00,&H01"};
    }

    void calibrationOutputs() {
        QFETCH(QString, shunt);
        QFETCH(QStringList, outputs);
        FormFixture fixture;
        TForm1& form = *fixture.form;
        // Only the shunt changes; the other inputs keep their presets.
        form.Edit2->setText(shunt);
        Click(form.ColorButton4);
        QCOMPARE((QStringList{form.Edit1->text(), form.Edit3->text(), form.Edit4->text(),
                              form.Edit5->text()}),
                 outputs);
    }

    void otherCalculatorsOutputs() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        // The result is Edit7 / 1000 / Edit6: the presets 75 and 30 give 0.00250, and 50 and 10
        // give 0.00500.
        Click(form.ColorButton2);
        QCOMPARE(form.Edit8->text(), QStringLiteral("0.00250 ohms"));
        form.Edit6->setText(QStringLiteral("10"));
        form.Edit7->setText(QStringLiteral("50"));
        Click(form.ColorButton2);
        QCOMPARE(form.Edit8->text(), QStringLiteral("0.00500 ohms"));

        // The result is Edit9 / 1000 / Edit10: the presets 50 and 0.00125 give 40 amps, and 75 and
        // 0.0025 give 30.
        Click(form.ColorButton3);
        QCOMPARE(form.Edit11->text(), QStringLiteral("40 amps"));
        form.Edit9->setText(QStringLiteral("75"));
        form.Edit10->setText(QStringLiteral("0.0025"));
        Click(form.ColorButton3);
        QCOMPARE(form.Edit11->text(), QStringLiteral("30 amps"));

        // Each index chooses one entry of its list for the configuration command that ColorButton5
        // builds.
        form.ComboBox1->setCurrentIndex(0);
        form.ComboBox2->setCurrentIndex(4);
        form.ComboBox3->setCurrentIndex(4);
        form.ComboBox4->setCurrentIndex(7);
        Click(form.ColorButton5);
        QCOMPARE(form.Edit15->text(), QStringLiteral("I2C WRITE &H40,&H00,&H03,&H00,&H41,&H27"));
        // The address in Edit14 becomes the first byte after WRITE: &H40 before this line, &H45
        // after it.
        form.Edit14->setText(QStringLiteral("&H45"));
        form.ComboBox1->setCurrentIndex(7);
        form.ComboBox4->setCurrentIndex(0);
        Click(form.ColorButton5);
        QCOMPARE(form.Edit15->text(), QStringLiteral("I2C WRITE &H45,&H00,&H03,&H00,&H4F,&H20"));
    }

    // A failing calculation shows its message in the error box and leaves the outputs it wrote
    // before the failure; the window goes on working.
    void errorsShowInTheBoxAndKeepEarlierOutputs() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        // The recorder closes each box as it appears, so a modal box does not block Click.
        MessageBoxRecorder recorder;
        Click(form.ColorButton4);
        // A first successful run fills every calibration output, so the failing run below can be
        // checked against those values.
        QCOMPARE(form.Edit5->text(), kCalibrationCommand);

        // The calibration fails after its decimal value.
        form.Edit2->setText(QStringLiteral("0.0001"));
        Click(form.ColorButton4);
        // Exactly one box, from the failing click; the successful click before it showed none.
        QCOMPARE(recorder.boxes.size(), 1u);
        const MessageBoxRecorder::Box box = recorder.boxes.back();
        QCOMPARE(box.title, ApplicationTitle());
        QVERIFY2(box.text.startsWith(QStringLiteral("The calibration value 51200")),
                 qPrintable(box.text));
        QVERIFY(box.text.endsWith(u'.'));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(box.modal);
        // The owner is the form, because HandleException uses the active window and the form is
        // active when its button is clicked.
        QCOMPARE(box.owner, &form);
        // 0.0001 gives 819.200 and 51200 before the failure; Edit4 and Edit5 keep the values from
        // the preset run.
        QCOMPARE(form.Edit1->text(), QStringLiteral("819.200"));
        QCOMPARE(form.Edit3->text(), QStringLiteral("51200"));
        QCOMPARE(form.Edit4->text(), QStringLiteral("&H08 &H00"));
        QCOMPARE(form.Edit5->text(), kCalibrationCommand);

        // Text that is not a number fails before anything is written, so Edit3 still holds 51200.
        form.Edit2->setText(QStringLiteral("abc"));
        Click(form.ColorButton4);
        QCOMPARE(recorder.boxes.back().text,
                 QStringLiteral("'abc' is not a valid floating point value."));
        QCOMPARE(form.Edit3->text(), QStringLiteral("51200"));

        // This first click writes 0.00250 ohms from the presets, and the failed division must
        // leave that value in place.
        Click(form.ColorButton2);
        form.Edit6->setText(QStringLiteral("0"));
        Click(form.ColorButton2);
        QCOMPARE(recorder.boxes.back().text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(form.Edit8->text(), QStringLiteral("0.00250 ohms"));

        // Likewise, 40 amps is written first. With the default settings a comma is not a decimal
        // separator, so "0,00125" is refused.
        Click(form.ColorButton3);
        form.Edit10->setText(QStringLiteral("0,00125"));
        Click(form.ColorButton3);
        QCOMPARE(recorder.boxes.back().text,
                 QStringLiteral("'0,00125' is not a valid floating point value."));
        QCOMPARE(form.Edit11->text(), QStringLiteral("40 amps"));

        // A list with no selection is refused, naming the list; the command box keeps its text.
        form.Edit15->setText(QStringLiteral("typed by the user"));
        Click(form.ColorButton5);
        QVERIFY2(recorder.boxes.back().text.contains(QStringLiteral("averaging")),
                 qPrintable(recorder.boxes.back().text));
        QCOMPARE(form.Edit15->text(), QStringLiteral("typed by the user"));
        // Five failures so far, each with exactly one box.
        QCOMPARE(recorder.boxes.size(), 5u);

        // Still usable.
        form.Edit2->setText(QStringLiteral("0.01"));
        Click(form.ColorButton4);
        QCOMPARE(form.Edit3->text(), QStringLiteral("512"));
        // The same window calculates again without a new box: 0.01 gives 512.
        QCOMPARE(recorder.boxes.size(), 5u);
    }

    void tabSequence() {
        FormFixture fixture;
        QTRY_COMPARE(FocusedControl(), QStringLiteral("Edit2"));
        // ComboBox2 comes after Edit15 rather than with the other lists, and the last Tab wraps
        // back to Edit2.
        const QStringList expected = {"Edit3",        "Edit4",     "Edit5",     "ColorButton4",
                                      "Edit14",       "Edit6",     "Edit7",     "Edit8",
                                      "ColorButton2", "Edit9",     "Edit10",    "Edit11",
                                      "ColorButton3", "ComboBox1", "ComboBox3", "ComboBox4",
                                      "ColorButton5", "Edit15",    "ComboBox2", "Edit2"};
        QStringList seen;
        // One Tab per expected name, each sent to whichever widget has the focus at that moment.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << FocusedControl();
        }
        QCOMPARE(seen, expected);
        // Backtab from Edit2 goes back to the last control before the wrap.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusedControl(), QStringLiteral("ComboBox2"));
        // Reaching the byte pair with Tab selects its text and opens no help.
        QVERIFY(fixture.help.commands.empty());
    }

    void listsCompleteAsTheUserTypes() {
        FormFixture fixture;
        TComboBox* list = fixture.form->ComboBox4;
        // The list needs the focus so that the typed keys reach its text field.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(list, QStringLiteral("Shunt volt c"));
        // The typed prefix is completed to entry 5, with the added remainder selected.
        QCOMPARE(list->currentIndex(), 5);
        QCOMPARE(list->currentText(), QStringLiteral("Shunt volt continuous"));
        QCOMPARE(list->lineEdit()->selectedText(), QStringLiteral("ontinuous"));

        // Backspace removes the selected remainder and leaves exactly the typed text, which no
        // longer counts as a chosen entry.
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QStringLiteral("Shunt volt c"));

        // Letter case is ignored; text that begins no entry leaves no selection.
        list->clearEditText();
        QTest::keyClicks(list, QStringLiteral("bus v"));
        // "bus v" matches "Bus voltage triggered", and the text takes the entry's capitals.
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(list->currentText(), QStringLiteral("Bus voltage triggered"));
        // The x replaces the selected remainder, leaving "Bus vx", which matches no entry.
        QTest::keyClicks(list, QStringLiteral("x"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QStringLiteral("Bus vx"));
    }

    void helpCommandAndByteBoxClickOpenHelp() {
        FormFixture fixture;
        TForm1& form = *fixture.form;
        // Help opens three ways here: the menu action, a mouse click on Edit4 and Alt+H on the
        // form. Each adds one command to the fake help system.
        form.Help1->trigger();
        QTest::mouseClick(form.Edit4, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(fixture.help.commands.size(), 3u);
        // The start-up folder's help file, or the installed copy when that folder has none.
        const QString helpFile = help::LocateHelpFile(Pathname1);
        QVERIFY(helpFile.endsWith(QStringLiteral("/zirivoderezedu.chm")));
        // Every request opens the contents page of the same help file with no extra data.
        for (const FakeHelpSystem::Command& command : fixture.help.commands) {
            QCOMPARE(command.file, helpFile);
            QCOMPARE(command.command, help::HELP_CONTENTS);
            QCOMPARE(command.data, quintptr(0));
        }
        // Pathname1 still equals the current directory after the three requests.
        QCOMPARE(Pathname1, QDir::currentPath());
    }

    // The presets follow the user's decimal separator, so that they are numbers in every locale.
    void presetsUseTheDecimalSeparator() {
        // Only the decimal separator differs from the default settings.
        calc::FormatSettings comma;
        comma.DecimalSeparator = U',';
        // The fixture builds the form with these settings, so the presets are written with a
        // comma.
        FormFixture fixture(comma);
        TForm1& form = *fixture.form;
        QCOMPARE(form.Edit2->text(), QStringLiteral("0,0025"));
        QCOMPARE(form.Edit10->text(), QStringLiteral("0,00125"));
        MessageBoxRecorder recorder;
        Click(form.ColorButton4);
        Click(form.ColorButton3);
        // Neither calculation fails, because the comma text is read back with the same settings.
        QCOMPARE(recorder.boxes.size(), 0u);
        // Outputs use the comma too: 32,768 rather than 32.768.
        QCOMPARE(form.Edit1->text(), QStringLiteral("32,768"));
        QCOMPARE(form.Edit11->text(), QStringLiteral("40 amps"));
    }
};

// Expands to a main that creates the TApplication and registers the window font before running the
// slots.
UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
