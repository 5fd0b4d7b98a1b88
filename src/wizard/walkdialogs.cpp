/*
 * Builds the two questions a walk through the systems asks: "Ошибка" when a page's values fail and
 * "Перейти к следующей системе?" between systems. RunPageChecks goes through a page's check table
 * in order and stops at the first check that both applies and fails. It shows "Ошибка" for that
 * check and records its code and the user's answer. It then puts the focus on the check's control
 * with its whole text selected.
 */
#include "wizard/walkdialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dialogs.h"
#include "ui/named.h"

using namespace Qt::StringLiterals;

TErrorForm::TErrorForm(QWidget* parent, const QString& detail) : TQuestionForm(parent, "ErrorForm") {
    Button1 = Named(new QPushButton(u"Продолжить"_s, this), "Button1");
    Button2 = Named(new QPushButton(u"Исправить"_s, this), "Button2");
    QLabel* text =
        MakeText(u"Не все необходимые значения параметров системы указаны или значения не корректны."_s);
    Label2 = Named(new QLabel(detail, this), "Label2");
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    // An empty detail hides the bold line, so the form shows only the general sentence.
    Label2->setVisible(!detail.isEmpty());
    Build(u"Ошибка"_s, false, {text, Label2}, Button1, Button2);
    setFixedWidth(380);
    // Makes "Исправить" the default rather than the accepting "Продолжить".
    Button2->setDefault(true);
}

TCheckForm::TCheckForm(QWidget* parent) : TQuestionForm(parent, "CheckForm") {
    Button1 = Named(new QPushButton(u"Да"_s, this), "Button1");
    Button2 = Named(new QPushButton(u"Нет"_s, this), "Button2");
    Build(u"Kvarel_Order"_s, false, {MakeText(u"Перейти к следующей системе?"_s)}, Button1, Button2);
    Button1->setDefault(true);
}

bool IsMissing(const QString& text) {
    // The comparison is exact: "0" is missing, while "00" or " 0" are not.
    return text.isEmpty() || text == u"0"_s;
}

namespace {
void FocusWholeText(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->selectAll();
    } else if (auto* box = qobject_cast<QComboBox*>(widget); box && box->lineEdit()) {
        box->lineEdit()->selectAll();
    }
}
}  // namespace

PageCheckResult RunPageChecks(Dialogs& dialogs, QWidget* parent, const std::vector<PageCheck>& checks) {
    PageCheckResult result;
    for (const PageCheck& check : checks) {
        // Checks are tried in table order. For example, rows {1, applies, passes}, {2, applies,
        // fails}, {3, applies, fails} give code 2, and row 3 is never shown.
        if (check.applies && check.fails) {
            TErrorForm form(parent, QString::fromUtf16(check.detail));
            result.code = check.code;
            // go_on stays true only when the form is accepted by "Продолжить"; any other close
            // counts as "Исправить".
            result.go_on = dialogs.Exec(form) == QDialog::Accepted;
            // Runs after the modal form has closed, so the focus lands on the page's control.
            FocusWholeText(check.focus);
            break;
        }
    }
    return result;
}

bool AskNextSystem(Dialogs& dialogs, QWidget* parent) {
    TCheckForm form(parent);
    return dialogs.Exec(form) == QDialog::Accepted;
}
