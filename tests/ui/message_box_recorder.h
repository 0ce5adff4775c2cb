#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Closes every message box as soon as it is up and records what it showed, so that a test can
// run code that shows a modal box.
class MessageBoxRecorder : public QObject {
    Q_OBJECT

  public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        bool modal = false;
        QWidget* owner = nullptr;
    };

    MessageBoxRecorder();

    // Runs while a box is up, before it is closed.
    std::function<void(QMessageBox&)> whileOpen;

    std::vector<Box> boxes;

  private:
    void CloseOpenBoxes();

    QTimer timer_;
};
