/*
 * Builds and runs the question asked when a run of the wizard left an unfinished order.
 * TRecoveryForm lays out RecoveryQuestionText under RecoveryQuestionTitle with "Да" as the default
 * button, and AskRecoverOrder runs it through Dialogs::Exec and returns true only when the result
 * is Accepted.
 */
#include "wizard/recoverydialogs.h"

#include <QLabel>
#include <QPushButton>

#include "common/today.h"
#include "ui/dialogs.h"
#include "ui/named.h"

using namespace Qt::StringLiterals;

TRecoveryForm::TRecoveryForm(const QString& objectName, const QDateTime& lastChanged, QWidget* parent)
    : TQuestionForm(parent, "RecoveryForm") {
    Button1 = Named(new QPushButton(u"Да"_s, this), "Button1");
    Button2 = Named(new QPushButton(u"Нет"_s, this), "Button2");
    Label1 = MakeText(RecoveryQuestionText(objectName, lastChanged));
    Label1->setMinimumWidth(420);
    Build(RecoveryQuestionTitle(), true, {Label1}, Button1, Button2);
    Button1->setDefault(true);
}

bool AskRecoverOrder(Dialogs& dialogs, QWidget* parent, const QString& objectName,
                     const QDateTime& lastChanged) {
    TRecoveryForm form(objectName, lastChanged, parent);
    return dialogs.Exec(form) == QDialog::Accepted;
}

QString RecoveryQuestionTitle() {
    return u"Восстановление заказа"_s;
}

QString RecoveryQuestionText(const QString& objectName, const QDateTime& lastChanged) {
    // A blank or whitespace-only name reads "не указан"; any other name is quoted as given,
    // untrimmed. The time has two-digit hours, so 9:05 shows as "09:05".
    const QString object = objectName.trimmed().isEmpty() ? u"не указан"_s : u"«%1»"_s.arg(objectName);
    return u"Работа программы была прервана, и заказ остался незавершенным.\n\n"
           u"Объект: %1\nПоследнее изменение: %2 в %3\n\n"
           u"Восстановить незавершенный заказ? При ответе «Нет» заказ будет сохранен "
           u"в папке «Черновики»."_s.arg(object, ShortDateText(lastChanged.date()),
                                         lastChanged.time().toString(u"HH:mm"_s));
}
