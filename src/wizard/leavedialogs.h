#pragma once

#include "ui/questionform.h"

class Dialogs;
class QLabel;
class QPushButton;
class QRadioButton;

// Leaving the wizard before the order is saved.

enum class CancelAnswer {
    None,          // stay on the page
    SaveAndLeave,  // keep the work as a draft, then leave
    Leave,         // leave without saving
};

// "Отмена": keep the work as a draft or drop it. Closes only through its buttons (or Escape, which
// gives no answer).
class TCancelForm : public TQuestionForm {
    Q_OBJECT

public:
    explicit TCancelForm(QWidget* parent = nullptr);

    QRadioButton* RadioButton2 = nullptr;  // "Выйти и сохранить изменения в черновик "
    QRadioButton* RadioButton3 = nullptr;  // "Выйти без сохранения изменений"
    QPushButton* Button1 = nullptr;        // "Да": accepts
    QPushButton* Button2 = nullptr;        // "Отмена"

    // The choice of the radio buttons once "Да" closed the window, CancelAnswer::None otherwise.
    CancelAnswer Answer() const;

protected:
    void showEvent(QShowEvent* event) override;
};

CancelAnswer AskCancel(Dialogs& dialogs, QWidget* parent);

// "Выход без сохранения": leaving the final page while the order is not saved.
class TNotSavedExitForm : public TQuestionForm {
    Q_OBJECT

public:
    explicit TNotSavedExitForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* sButton1 = nullptr;  // "Да": accepts
    QPushButton* sButton2 = nullptr;  // "Нет"
};

// True when the user confirms leaving.
bool AskLeaveUnsaved(Dialogs& dialogs, QWidget* parent);
