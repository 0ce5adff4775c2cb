#pragma once

#include <QApplication>
#include <exception>
#include <functional>

// The application object: its title comes from the executable's name, and every error that
// escapes the handling of an event is shown in one error box, after which the application goes on.
class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& argc, char** argv);

    QString Title() const { return title_; }

    // Closing `form` ends the message loop, whatever other windows are open.
    void SetMainForm(QWidget* form);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error box for `error` and returns when the user has closed it.
    void HandleException(std::exception_ptr error);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString title_;
    QWidget* mainForm_ = nullptr;
    bool showingError_ = false;
};

// Runs an event handler of the program's own. Qt's frames must not be unwound by an error, so an
// error that the handler raises is handed to the application's error display right here; the
// notify() override only catches what escapes from event handling elsewhere.
void RunHandler(const std::function<void()>& handler);
