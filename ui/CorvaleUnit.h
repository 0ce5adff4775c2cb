#pragma once

#include <QMainWindow>
#include <QString>
#include <string>

#include "calc/format_settings.h"
#include "calc/outputs.h"

namespace help {
class HelpSystem;
}

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class TColorButton;
class TComboBox;
class TResizeKit;

// The directory that was current when the program started: the help file is looked for there.
extern const QString Pathname1;

// The main window: four panels (calibration register, shunt resistance, current through a shunt,
// configuration register), each with its inputs, one command button and its outputs, and a menu
// bar with the help command. Every button runs its calculator on the texts as they stand and
// writes each output the moment it is computed.
class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // The size of the area below the menu bar that the layout is designed for.
    static constexpr QSize kDesignClientSize{752, 674};
    static constexpr int kWindowFontPoints = 8;
    static constexpr int kHeadingFontPoints = 12;

    TForm1(help::HelpSystem& helpSystem, const calc::FormatSettings& settings,
           QWidget* parent = nullptr);

    // The controls, by the names the rest of the program and its tests use.
    QWidget* Client = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TComboBox* ComboBox4 = nullptr;
    TColorButton* ColorButton2 = nullptr;
    TColorButton* ColorButton3 = nullptr;
    TColorButton* ColorButton4 = nullptr;
    TColorButton* ColorButton5 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* Help1 = nullptr;
    TResizeKit* ResizeKit1 = nullptr;

  public slots:
    void ColorButton4Click();  // the calibration register
    void ColorButton5Click();  // the configuration register
    void Button2Click();       // the shunt resistance
    void Button3Click();       // the current through the shunt
    void Gethelp();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LoadLayout();
    void LoadCalibrationPanel();
    void LoadShuntPanel();
    void LoadCurrentPanel();
    void LoadConfigurationPanel();
    void SetTabOrder();
    void NameBoxesAfterCaptions();
    void ConnectHandlers();

    calc::OutputSink Sink();
    QLineEdit* OutputBox(calc::Output output) const;

    help::HelpSystem& helpSystem_;
    const calc::FormatSettings settings_;
};
