#pragma once

#include <QDateTime>
#include <QString>

#include "ui/questionform.h"

class Dialogs;
class QLabel;
class QPushButton;

// "Восстановление заказа": a run of the wizard ended without being closed (a crash, a killed process,
// a power cut) and left its order. "Да" continues it; "Нет", Escape and the close box keep it as a
// draft, so that the answer never loses it.
class TRecoveryForm : public TQuestionForm {
    Q_OBJECT

public:
    // Names the order's object and the last change of its copy.
    TRecoveryForm(const QString& objectName, const QDateTime& lastChanged, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Да": accepts
    QPushButton* Button2 = nullptr;  // "Нет"
};

// True when the user wants the order continued.
bool AskRecoverOrder(Dialogs& dialogs, QWidget* parent, const QString& objectName,
                     const QDateTime& lastChanged);

// The question's caption and text, the last change in the program's date form.
QString RecoveryQuestionTitle();
QString RecoveryQuestionText(const QString& objectName, const QDateTime& lastChanged);
