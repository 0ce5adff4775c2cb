/*
 * Builds the main window and routes its commands: each button and the help action are connected
 * through RunHandler to one slot. Each slot reads its input boxes, hands their text to a
 * calculator and receives results through the sink that Sink returns. The sink maps each
 * calc::Output to its line edit, so calculators write results one at a time without knowing the
 * widgets. LoadLayout must run before ConnectHandlers, because the connections and the event
 * filter use the control pointers it fills in.
 */
#include "CorvaleUnit.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>

#include "Application.h"
#include "ColorButton.h"
#include "CompletingComboBox.h"
#include "calc/calculators.h"
#include "help/help_system.h"

// Captured when static objects are initialised, so later changes of the working directory do not
// move the help file lookup.
const QString Pathname1 = QDir::currentPath();

TForm1::TForm1(help::HelpSystem& helpSystem, const calc::FormatSettings& settings, QWidget* parent)
    : QMainWindow(parent), helpSystem_(helpSystem), settings_(settings) {
    LoadLayout();
    ConnectHandlers();
}

void TForm1::ConnectHandlers() {
    // Wraps a member-function pointer into a slot that calls it through RunHandler; each
    // connection captures its own pointer by value.
    const auto handler = [this](void (TForm1::*method)()) {
        return [this, method] { RunHandler([this, method] { (this->*method)(); }); };
    };
    connect(ColorButton4, &QPushButton::clicked, this, handler(&TForm1::ColorButton4Click));
    connect(ColorButton5, &QPushButton::clicked, this, handler(&TForm1::ColorButton5Click));
    connect(ColorButton2, &QPushButton::clicked, this, handler(&TForm1::Button2Click));
    connect(ColorButton3, &QPushButton::clicked, this, handler(&TForm1::Button3Click));
    connect(Help1, &QAction::triggered, this, handler(&TForm1::Gethelp));
    Edit4->installEventFilter(this);
}

// A mouse click into the calibration byte pair opens the help; reaching it with Tab does not.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit4 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Edit4->rect().contains(mouse->position().toPoint())) {
            RunHandler([this] { Gethelp(); });
        }
    }
    // The event is always passed on, so the box still handles the click itself.
    return QMainWindow::eventFilter(watched, event);
}

calc::OutputSink TForm1::Sink() {
    return [this](calc::Output output, const std::string& text) {
        // Each call replaces the whole text of one box.
        OutputBox(output)->setText(QString::fromStdString(text));
    };
}

QLineEdit* TForm1::OutputBox(calc::Output output) const {
    switch (output) {
        case calc::Output::MaxCurrent:
            return Edit1;
        case calc::Output::CalibrationDecimal:
            return Edit3;
        case calc::Output::CalibrationBytes:
            return Edit4;
        case calc::Output::CalibrationCommand:
            return Edit5;
        case calc::Output::ConfigurationCommand:
            return Edit15;
        case calc::Output::Ohms:
            return Edit8;
        case calc::Output::Amps:
            return Edit11;
    }
    return nullptr;
}

void TForm1::ColorButton4Click() {
    calc::CalculateCalibration(Edit2->text().toStdString(), Edit14->text().toStdString(), settings_,
                               Sink());
}

void TForm1::ColorButton5Click() {
    calc::ConfigurationSelection selection;
    // Indices are passed as they stand; -1 means no selection, as after typed text that begins no
    // entry.
    selection.averaging = ComboBox1->currentIndex();
    selection.busConversionTime = ComboBox2->currentIndex();
    selection.shuntConversionTime = ComboBox3->currentIndex();
    selection.mode = ComboBox4->currentIndex();
    // The I2C address is read from the calibration panel's Edit14.
    calc::FindConfigurationRegister(selection, Edit14->text().toStdString(), Sink());
}

void TForm1::Button2Click() {
    calc::CalculateOhms(Edit6->text().toStdString(), Edit7->text().toStdString(), settings_,
                        Sink());
}

void TForm1::Button3Click() {
    calc::CalculateAmps(Edit9->text().toStdString(), Edit10->text().toStdString(), settings_,
                        Sink());
}

void TForm1::Gethelp() {
    // The help file is located again on every request, relative to Pathname1.
    helpSystem_.SetHelpFile(help::LocateHelpFile(Pathname1));
    helpSystem_.HelpCommand(help::HELP_CONTENTS, 0);
}
