#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class Dialogs;
class QLabel;
class QPushButton;
class QWidget;

// "Ошибка": some values of a system page are missing or wrong; go on anyway, or correct them.
// `detail`, a line under the text, names the value that failed.
class TErrorForm : public QDialog {
    Q_OBJECT

public:
    explicit TErrorForm(QWidget* parent = nullptr, const QString& detail = QString());

    QLabel* Label2 = nullptr;  // the detail

    QPushButton* Button1 = nullptr;  // "Продолжить"
    QPushButton* Button2 = nullptr;  // "Исправить"
    bool go_on = false;              // the answer; only "Продолжить" sets it

protected:
    void showEvent(QShowEvent* event) override;
};

// "Перейти к следующей системе?" between two systems of the walk.
class TCheckForm : public QDialog {
    Q_OBJECT

public:
    explicit TCheckForm(QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr;  // "Да"
    QPushButton* Button2 = nullptr;  // "Нет"
    bool yes = false;
};

// Builds the usual small question window of the wizard: a caption, the text, and two buttons in a
// row below it; the second button rejects. Without `closeBox` the title bar has no close button.
QLabel* BuildQuestionForm(QDialog& dialog, const QString& caption, const QString& text, bool closeBox,
                          QPushButton* first, QPushButton* second);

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
