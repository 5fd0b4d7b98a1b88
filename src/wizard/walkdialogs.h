#pragma once

#include <QString>
#include <vector>

#include "ui/questionform.h"

class Dialogs;
class QLabel;
class QPushButton;
class QWidget;

// "Ошибка": some values of a system page are missing or wrong; go on anyway, or correct them.
// `detail`, a line under the text, names the value that failed.
class TErrorForm : public TQuestionForm {
    Q_OBJECT

public:
    explicit TErrorForm(QWidget* parent = nullptr, const QString& detail = QString());

    QLabel* Label2 = nullptr;  // the detail

    QPushButton* Button1 = nullptr;  // "Продолжить": accepts
    QPushButton* Button2 = nullptr;  // "Исправить"
};

// "Перейти к следующей системе?" between two systems of the walk.
class TCheckForm : public TQuestionForm {
    Q_OBJECT

public:
    explicit TCheckForm(QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr;  // "Да": accepts
    QPushButton* Button2 = nullptr;  // "Нет"
};

// A value is missing when its text is empty or exactly "0".
bool IsMissing(const QString& text);

// One row of a page's check table.
struct PageCheck {
    int code;
    bool applies;            // the condition under which the check is made at all
    bool fails;              // the check's verdict (only looked at when it applies)
    QWidget* focus;          // receives the focus, its whole text selected, when this is the first failure
    const char16_t* detail;  // what failed, in the user's words: the line "Ошибка" adds
};

struct PageCheckResult {
    int code = 0;       // the first failing check's code, 0 when all passed
    bool go_on = true;  // false after "Исправить": the page stays
};

// Runs a page's checks in order: the first failing one opens "Ошибка", then focuses its control
// with the whole text selected. Later failures show and note nothing.
PageCheckResult RunPageChecks(Dialogs& dialogs, QWidget* parent, const std::vector<PageCheck>& checks);

// Asks "Перейти к следующей системе?"; true for "Да".
bool AskNextSystem(Dialogs& dialogs, QWidget* parent);
