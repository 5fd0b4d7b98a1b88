/*
 * Builds the two question windows shown when the wizard is left before the order is saved, and
 * wraps each in a function that runs it through Dialogs and turns how it closed into an answer.
 * TCancelForm lets the user keep the work as a draft or drop it, and Answer reads the radio
 * buttons only after "Да" accepted the window. TNotSavedExitForm is a plain yes/no confirmation.
 */
#include "wizard/leavedialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/dialogs.h"
#include "ui/named.h"

using namespace Qt::StringLiterals;

TCancelForm::TCancelForm(QWidget* parent) : TQuestionForm(parent, "CancelForm") {
    RadioButton2 =
        Named(new QRadioButton(u"Выйти и сохранить изменения в черновик "_s, this), "RadioButton2");
    RadioButton3 = Named(new QRadioButton(u"Выйти без сохранения изменений"_s, this), "RadioButton3");
    Button1 = Named(new QPushButton(u"Да"_s, this), "Button1");
    Button2 = Named(new QPushButton(u"Отмена"_s, this), "Button2");
    RadioButton2->setChecked(true);
    Button1->setDefault(true);
    Build(u"Отмена"_s, false, {RadioButton2, RadioButton3}, Button1, Button2, ButtonRow::Right);
}

CancelAnswer TCancelForm::Answer() const {
    // Escape, "Отмена" or any other close that is not an acceptance gives None, whichever radio
    // button is selected.
    if (result() != QDialog::Accepted) {
        return CancelAnswer::None;
    }
    return RadioButton2->isChecked() ? CancelAnswer::SaveAndLeave : CancelAnswer::Leave;
}

void TCancelForm::showEvent(QShowEvent* event) {
    // Each showing asks anew, starting from the draft choice.
    RadioButton2->setChecked(true);
    QDialog::showEvent(event);
}

CancelAnswer AskCancel(Dialogs& dialogs, QWidget* parent) {
    TCancelForm form(parent);
    dialogs.Exec(form);
    return form.Answer();
}

TNotSavedExitForm::TNotSavedExitForm(QWidget* parent) : TQuestionForm(parent, "NotSavedExitForm") {
    sButton1 = Named(new QPushButton(u"Да"_s, this), "sButton1");
    sButton2 = Named(new QPushButton(u"Нет"_s, this), "sButton2");
    Label1 = MakeText(u"Внесенные изменения не сохранены. \nВы действительно хотите выйти?"_s);
    Build(u"Выход без сохранения"_s, true, {Label1}, sButton1, sButton2);
    // "Нет" is the default button, so pressing Enter keeps the user in the wizard.
    sButton2->setDefault(true);
}

bool AskLeaveUnsaved(Dialogs& dialogs, QWidget* parent) {
    TNotSavedExitForm form(parent);
    // Any result other than Accepted, Escape included, counts as staying.
    return dialogs.Exec(form) == QDialog::Accepted;
}
