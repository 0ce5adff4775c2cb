#pragma once

#include <QComboBox>

// An editable drop-down list that completes inline as the user types: after every typed character
// the first entry that begins with the text (letter case ignored) becomes the selection and the
// field shows it whole, with the completed rest selected. Backspace and Delete erase as in any
// edit field and leave the list with no selection; so does text that begins no entry.
class TComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit TComboBox(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CompleteTypedText(const QString& typed);
    void ClearSelectionKeepingText();

    bool erasing_ = false;
};
