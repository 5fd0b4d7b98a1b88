/*
 * Builds three dialogs about saving. TSaveFullForm reports a saved order and offers preview,
 * mailing and exit. TSaveNotFullForm asks whether to save a draft and lists what is missing, and
 * TDeletingForm asks whether to delete a draft. AskSaveDraft and AskDeleteDraft run their forms
 * through Dialogs::Exec and return true only on Accepted; IncompleteOrderReasons builds the list
 * that TSaveNotFullForm shows.
 */
#include "wizard/savedialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/orderstore.h"
#include "ui/dialogs.h"
#include "ui/named.h"

using namespace Qt::StringLiterals;

TSaveFullForm::TSaveFullForm(QWidget* parent) : QDialog(parent) {
    Named(this, "SaveFullForm");
    setWindowTitle(u"Сохранение"_s);
    setModal(true);
    Label1 = Named(
        new QLabel(u"Составленный заказ успешно сохранен в папку \"%1\"."_s.arg(kOrdersFolderName), this),
        "Label1");
    // Plain text, so the folder name is shown literally even if it looks like markup.
    Label1->setTextFormat(Qt::PlainText);
    Button1 = Named(new QPushButton(u"Просмотр и печать карты заказа"_s, this), "Button1");
    Button2 = Named(new QPushButton(u"Отправить заказ по E-Mail"_s, this), "Button2");
    Button3 = Named(new QPushButton(u"Выход"_s, this), "Button3");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(8);
    for (QPushButton* button : {Button1, Button2, Button3}) {
        layout->addWidget(button);
    }
    // The preview and mail buttons only emit signals and do not close the dialog themselves; only
    // "Выход" accepts it.
    connect(Button1, &QPushButton::clicked, this, &TSaveFullForm::previewRequested);
    connect(Button2, &QPushButton::clicked, this, &TSaveFullForm::mailRequested);
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
}

TSaveNotFullForm::TSaveNotFullForm(QWidget* parent, const QStringList& reasons)
    : TQuestionForm(parent, "SaveNotFullForm") {
    Button1 = Named(new QPushButton(u"Да"_s, this), "Button1");
    Button2 = Named(new QPushButton(u"Нет"_s, this), "Button2");
    Label1 = MakeText(
        u"Введена не вся информация необходимая для составления заказа. Поэтому сохранение "
        u"возможно только в черновик. В дальнейшем Вы сможете использовать черновик при "
        u"составлении заказа. \n"_s +
        QString(21, u' ') + u'\n' + QString(24, u' ') + u"Сохранить информацию в черновик?"_s);
    Label1->setMinimumWidth(400);
    // "Не хватает:" is shown only with at least one reason, one reason a line, in plain text.
    Label2 = Named(new QLabel(u"Не хватает:\n"_s + reasons.join(u'\n'), this), "Label2");
    Label2->setTextFormat(Qt::PlainText);
    Label2->setVisible(!reasons.isEmpty());
    Build(u"Сохранение в черновик"_s, true, {Label1, Label2}, Button1, Button2);
    Button1->setDefault(true);
}

bool AskSaveDraft(Dialogs& dialogs, QWidget* parent, const QStringList& reasons) {
    TSaveNotFullForm form(parent, reasons);
    return dialogs.Exec(form) == QDialog::Accepted;
}

// The final page's items come first, then up to two lines for each system. pageChecks[s][0] is the
// measurement page and [1] the temperature page, and a nonzero value marks the page. For example,
// system 2 with {0, 5} adds "Система 2: страница температур".
QStringList IncompleteOrderReasons(const QStringList& finalPageMissing,
                                   const std::array<std::array<qint32, 2>, kMaxSystems>& pageChecks) {
    QStringList reasons = finalPageMissing;
    for (int s = 0; s < kMaxSystems; ++s) {
        if (pageChecks[s][0] != 0) {
            reasons.append(u"Система %1: страница измерений"_s.arg(s + 1));
        }
        if (pageChecks[s][1] != 0) {
            reasons.append(u"Система %1: страница температур"_s.arg(s + 1));
        }
    }
    return reasons;
}

TDeletingForm::TDeletingForm(QWidget* parent) : TQuestionForm(parent, "DeletingForm") {
    Button1 = Named(new QPushButton(u"Да"_s, this), "Button1");
    Button2 = Named(new QPushButton(u"Нет"_s, this), "Button2");
    Label1 = MakeText(u"Удалить черновик этого заказа?"_s);
    Build(u"Удаление черновика"_s, false, {Label1}, Button1, Button2);
    // "Нет" is the default here, so Enter keeps the draft; the other two forms default to "Да".
    Button2->setDefault(true);
}

bool AskDeleteDraft(Dialogs& dialogs, QWidget* parent) {
    TDeletingForm form(parent);
    return dialogs.Exec(form) == QDialog::Accepted;
}
