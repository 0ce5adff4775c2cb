// The main window's layout: every control with its design bounds, text, colours, fonts and tab
// order. Bounds are in pixels of the design client area, relative to the control's parent.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "ColorButton.h"
#include "CompletingComboBox.h"
#include "CorvaleUnit.h"
#include "ResizeKit.h"
#include "WindowFont.h"
#include "calc/calculators.h"

namespace {

// Same colours as clTeal and clCream in Colors.h.
const QColor kWindowColor(0, 128, 128);   // teal
const QColor kPanelColor(255, 251, 240);  // cream

void Paint(QWidget* widget, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    // A plain QWidget or QFrame paints its Window colour only with auto-fill on; child controls
    // inherit the palette unless they set their own.
    widget->setAutoFillBackground(true);
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect bounds) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    // With lineWidth 1 the raised frame takes one pixel from every side of the bounds.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(bounds);
    panel->setFocusPolicy(Qt::NoFocus);
    Paint(panel, kPanelColor);
    return panel;
}

QLabel* MakeLabel(QWidget* panel, const char* name, QRect bounds, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // PlainText stops a caption from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLabel* MakeHeading(QWidget* panel, const char* name, QRect bounds, const char* text) {
    QLabel* label = MakeLabel(panel, name, bounds, text);
    // Setting the font on the label itself keeps it from inheriting the client's window-size font.
    label->setFont(QFont(kWindowFontFamily));
    SetFontPoints(label, TForm1::kHeadingFontPoints);
    return label;
}

QLineEdit* MakeEdit(QWidget* panel, const char* name, QRect bounds, const QString& text = {}) {
    auto* edit = new QLineEdit(text, panel);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(bounds);
    // Cursor at 0, so a default text longer than the box shows its start.
    edit->setCursorPosition(0);
    return edit;
}

// N is deduced from the std::array, so each list's length comes from calc.
template <std::size_t N>
TComboBox* MakeComboBox(QWidget* panel, const char* name, QRect bounds,
                        const std::array<std::string_view, N>& entries) {
    auto* combo = new TComboBox(panel);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(bounds);
    for (const std::string_view entry : entries) {
        combo->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    // addItem selects the first entry of an empty box; -1 makes every list start with no
    // selection.
    combo->setCurrentIndex(-1);
    return combo;
}

TColorButton* MakeButton(QWidget* panel, const char* name, QRect bounds, const char* text) {
    auto* button = new TColorButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    button->setText(QString::fromUtf8(text));
    // Every command button gets the same lime face.
    button->SetBackColor(clLime);
    return button;
}

}  // namespace

void TForm1::LoadLayout() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(
        "Determine calibration for INA226 using PICO -W/PICO 2W and Webmite software"));
    // Only the area below the menu bar is teal; the menu bar keeps the desktop's menu colours.

    MainMenu1 = menuBar();
    // menuBar() creates the bar on its first call.
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Help1 = MainMenu1->addAction(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setFont(QFont(kWindowFontFamily));
    SetFontPoints(Client, kWindowFontPoints);
    Paint(Client, kWindowColor);
    // The main window takes ownership of Client and places it below the menu bar.
    setCentralWidget(Client);

    // The panels must exist before the Load*Panel calls, which parent their controls to them.
    Panel1 = MakePanel(Client, "Panel1", {25, 26, 401, 367});
    Panel3 = MakePanel(Client, "Panel3", {431, 26, 297, 159});
    Panel4 = MakePanel(Client, "Panel4", {432, 191, 296, 201});
    Panel2 = MakePanel(Client, "Panel2", {25, 415, 703, 241});
    LoadCalibrationPanel();
    LoadShuntPanel();
    LoadCurrentPanel();
    LoadConfigurationPanel();
    // Tab order and buddies need every control, so they follow all four panels.
    SetTabOrder();
    NameBoxesAfterCaptions();

    // The menu bar's height is added so the client area, not the whole window, matches the design
    // size.
    resize(kDesignClientSize.width(), kDesignClientSize.height() + MainMenu1->sizeHint().height());
    ResizeKit1 = new TResizeKit(this, Client, kDesignClientSize, kWindowFontPoints);
    ResizeKit1->setObjectName(QStringLiteral("ResizeKit1"));
    // Record runs only after every control exists with its design geometry and font.
    ResizeKit1->Record();

    // Focus starts in the shunt-resistance box with its text selected, so typing replaces the
    // default.
    Edit2->setFocus();
    Edit2->selectAll();
}

void TForm1::LoadCalibrationPanel() {
    // Default decimals use the configured separator, so where it is a comma Edit2 shows 0,0025.
    const QString separator = QString::fromStdString(calc::ToUtf8(settings_.DecimalSeparator));
    Label1 = MakeHeading(Panel1, "Label1", {102, 11, 173, 19}, "Calibration of INA226-w");
    Label3 = MakeLabel(Panel1, "Label3", {59, 74, 103, 13}, "Shunt resistor (ohms)");
    Label21 = MakeLabel(Panel1, "Label21", {264, 74, 127, 13}, "I2C address edit if needed");
    Edit2 = MakeEdit(Panel1, "Edit2", {59, 47, 113, 21}, QStringLiteral("0") + separator + "0025");
    Edit14 = MakeEdit(Panel1, "Edit14", {264, 47, 121, 21}, QStringLiteral("&H40"));
    ColorButton4 = MakeButton(Panel1, "ColorButton4", {162, 105, 113, 25}, "Calculate Calibration");
    Edit1 = MakeEdit(Panel1, "Edit1", {162, 155, 113, 21});
    // Output only; disabled so it takes no focus or input, and SetTabOrder leaves it out.
    Edit1->setEnabled(false);
    Label10 = MakeLabel(Panel1, "Label10", {162, 182, 137, 13}, "Max current in Decimal Amps");
    Edit3 = MakeEdit(Panel1, "Edit3", {56, 222, 121, 21});
    // ConnectHandlers also installs the help-click filter on this box.
    Edit4 = MakeEdit(Panel1, "Edit4", {264, 222, 121, 21});
    Label4 = MakeLabel(Panel1, "Label4", {56, 249, 123, 13}, "Calibration Register (Dec)");
    Label5 = MakeLabel(Panel1, "Label5", {264, 249, 81, 13}, "Calibration (Hex)");
    Edit5 = MakeEdit(Panel1, "Edit5", {72, 294, 305, 21});
    Label6 =
        MakeLabel(Panel1, "Label6", {124, 332, 175, 13}, "I2C string for the calibration register");
}

void TForm1::LoadShuntPanel() {
    Label9 = MakeHeading(Panel3, "Label9", {64, 11, 173, 19}, "Find shunt resistor value");
    Edit6 = MakeEdit(Panel3, "Edit6", {40, 47, 97, 21}, QStringLiteral("30"));
    Edit7 = MakeEdit(Panel3, "Edit7", {160, 47, 97, 21}, QStringLiteral("75"));
    Label14 = MakeLabel(Panel3, "Label14", {39, 74, 26, 13}, "Amps");
    Label11 = MakeLabel(Panel3, "Label11", {164, 74, 42, 13}, "milli Volts");
    ColorButton2 = MakeButton(Panel3, "ColorButton2", {40, 105, 97, 25}, "Calculate ohms");
    Edit8 = MakeEdit(Panel3, "Edit8", {160, 107, 97, 21});
    Label12 = MakeLabel(Panel3, "Label12", {177, 134, 58, 13}, "Result ohms");
}

void TForm1::LoadCurrentPanel() {
    const QString separator = QString::fromStdString(calc::ToUtf8(settings_.DecimalSeparator));
    Label2 = MakeLabel(Panel4, "Label2", {64, 16, 169, 13}, "Find current knowing shunt voltage");
    Edit9 = MakeEdit(Panel4, "Edit9", {48, 48, 81, 21}, QStringLiteral("50"));
    Edit10 =
        MakeEdit(Panel4, "Edit10", {160, 48, 65, 21}, QStringLiteral("0") + separator + "00125");
    Label13 = MakeLabel(Panel4, "Label13", {48, 75, 81, 13}, " mV across shunt");
    Label15 = MakeLabel(Panel4, "Label15", {160, 75, 78, 13}, "Resistor in ohms");
    ColorButton3 = MakeButton(Panel4, "ColorButton3", {88, 105, 121, 25}, "Calculate Amps");
    Edit11 = MakeEdit(Panel4, "Edit11", {88, 144, 121, 21});
    Label16 = MakeLabel(Panel4, "Label16", {88, 171, 97, 13}, "Amps through shunt");
}

void TForm1::LoadConfigurationPanel() {
    Label7 = MakeHeading(Panel2, "Label7", {192, 16, 236, 19}, "Determine Configuration Register");
    ComboBox1 = MakeComboBox(Panel2, "ComboBox1", {27, 56, 145, 21}, calc::kAveragingEntries);
    ComboBox2 = MakeComboBox(Panel2, "ComboBox2", {192, 56, 145, 21}, calc::kConversionTimeEntries);
    ComboBox3 = MakeComboBox(Panel2, "ComboBox3", {362, 56, 137, 21}, calc::kConversionTimeEntries);
    ComboBox4 = MakeComboBox(Panel2, "ComboBox4", {532, 56, 149, 21}, calc::kModeEntries);
    Label8 = MakeLabel(Panel2, "Label8", {56, 83, 49, 13}, "Averaging");
    Label22 = MakeLabel(Panel2, "Label22", {192, 83, 134, 13}, "Bus voltage conversion time");
    Label23 = MakeLabel(Panel2, "Label23", {354, 83, 145, 13}, "Shunt voltage conversion time");
    Label24 = MakeLabel(Panel2, "Label24", {532, 83, 67, 13}, "Mode settings");
    ColorButton5 =
        MakeButton(Panel2, "ColorButton5", {264, 128, 177, 25}, "Find configuration Register");
    Edit15 = MakeEdit(Panel2, "Edit15", {224, 184, 247, 21});
    Label25 = MakeLabel(Panel2, "Label25", {289, 211, 137, 13}, "Configuration Register entry");
}

// Panel by panel (calibration, shunt, current, configuration), each by its controls' order; the
// disabled maximum-current box is skipped.
void TForm1::SetTabOrder() {
    QWidget* const order[] = {Edit2,     Edit3,     Edit4,        Edit5,        ColorButton4,
                              Edit14,    Edit6,     Edit7,        Edit8,        ColorButton2,
                              Edit9,     Edit10,    Edit11,       ColorButton3, ComboBox1,
                              ComboBox3, ComboBox4, ColorButton5, Edit15,       ComboBox2};
    // Chains each neighbouring pair; setTabOrder places the second widget right after the first,
    // so the 20 widgets need 19 calls run front to back.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// Screen readers announce each box by the caption beneath it.
void TForm1::NameBoxesAfterCaptions() {
    // Each box is paired with the caption under it, the disabled Edit1 included.
    const std::pair<QWidget*, QLabel*> boxes[] = {
        {Edit2, Label3},     {Edit14, Label21},    {Edit1, Label10},     {Edit3, Label4},
        {Edit4, Label5},     {Edit5, Label6},      {Edit6, Label14},     {Edit7, Label11},
        {Edit8, Label12},    {Edit9, Label13},     {Edit10, Label15},    {Edit11, Label16},
        {ComboBox1, Label8}, {ComboBox2, Label22}, {ComboBox3, Label23}, {ComboBox4, Label24},
        {Edit15, Label25}};
    for (const auto& [box, label] : boxes) {
        // trimmed drops the leading space of " mV across shunt".
        box->setAccessibleName(label->text().trimmed());
        // The buddy link lets a mnemonic in a caption move focus to its box.
        label->setBuddy(box);
    }
}
