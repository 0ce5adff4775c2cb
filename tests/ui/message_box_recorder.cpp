/*
 * Polls every 5 ms for visible message boxes among the top-level windows. Each box not yet marked
 * is recorded into boxes, handed to whileOpen and closed with Ok. The timer fires inside the box's
 * own modal event loop, and closing the box there is what lets the blocking call that showed it
 * return.
 */
#include "message_box_recorder.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxRecorder::MessageBoxRecorder() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxRecorder::CloseOpenBoxes);
    timer_.start(5);
}

void MessageBoxRecorder::CloseOpenBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // The "recorded" property keeps a box that is still visible on the next tick from being
        // recorded twice.
        if (box == nullptr || !box->isVisible() || box->property("recorded").toBool()) {
            continue;
        }
        box->setProperty("recorded", true);
        Box seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            // An ampersand marks a mnemonic, so "&OK" is recorded as "OK".
            seen.buttons << button->text().remove(u'&');
        }
        // This is read before done() closes the box, while it can still be the active modal
        // widget.
        seen.modal = QApplication::activeModalWidget() == box;
        seen.owner = box->parentWidget();
        boxes.push_back(seen);
        if (whileOpen) {
            whileOpen(*box);
        }
        box->done(QMessageBox::Ok);
    }
}
