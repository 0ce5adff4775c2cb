#include "CompletingComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Qt's completer changes the selection only on Enter; the completion below replaces it.
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::CompleteTypedText);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    erasing_ = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    QComboBox::keyPressEvent(event);
    erasing_ = false;
}

void TComboBox::CompleteTypedText(const QString& typed) {
    if (erasing_ || typed.isEmpty()) {
        ClearSelectionKeepingText();
        return;
    }
    for (int index = 0; index < count(); ++index) {
        const QString entry = itemText(index);
        if (entry.startsWith(typed, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            setEditText(entry);
            lineEdit()->setSelection(typed.size(), entry.size() - typed.size());
            return;
        }
    }
    ClearSelectionKeepingText();
}

// Changing the index rewrites the field, so the text and caret are put back afterwards.
void TComboBox::ClearSelectionKeepingText() {
    if (currentIndex() == -1) {
        return;
    }
    QLineEdit* field = lineEdit();
    const QString text = field->text();
    const int cursor = field->cursorPosition();
    setCurrentIndex(-1);
    field->setText(text);
    field->setCursorPosition(cursor);
}
