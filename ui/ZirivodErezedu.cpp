// The program: start-up, the message loop and shutdown.

#include <QFileInfo>
#include <QIcon>
#include <memory>

#include "Application.h"
#include "CorvaleUnit.h"
#include "ErrorDisplay.h"
#include "ShowCommand.h"
#include "WindowFont.h"
#include "calc/format_settings.h"
#include "help/help_manager.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/ZirivodErezedu.png")));
    RegisterWindowFont();
    const calc::FormatSettings settings = calc::LoadFormatSettings();

    // Destroyed after the window, which closes every help window the program opened.
    help::HelpManager helpSystem;

    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>(helpSystem, settings);
    } catch (...) {
        ShowStartupFailure(std::current_exception(),
                           QFileInfo(TApplication::applicationFilePath()).fileName());
        return 1;
    }
    application.SetMainForm(Form1.get());
    ShowAsStarted(*Form1);
    return TApplication::exec();
}
