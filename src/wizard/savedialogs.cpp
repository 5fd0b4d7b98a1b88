#include "wizard/savedialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs.h"
#include "common/named.h"
#include "storage/orderstore.h"
#include "wizard/leavedialogs.h"

TSaveFullForm::TSaveFullForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SaveFullForm"));
    setWindowTitle(QStringLiteral("Сохранение"));
    setModal(true);
    Label1 = Named(
        new QLabel(
            QStringLiteral("Составленный заказ успешно сохранен в папку \"%1\".").arg(kOrdersFolderName),
            this),
        "Label1");
    Label1->setTextFormat(Qt::PlainText);
    Button1 = Named(new QPushButton(QStringLiteral("Просмотр и печать карты заказа"), this), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("Отправить заказ по E-Mail"), this), "Button2");
    Button3 = Named(new QPushButton(QStringLiteral("Выход"), this), "Button3");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(8);
    for (QPushButton* button : {Button1, Button2, Button3}) {
        layout->addWidget(button);
    }
    connect(Button1, &QPushButton::clicked, this, &TSaveFullForm::previewRequested);
    connect(Button2, &QPushButton::clicked, this, &TSaveFullForm::mailRequested);
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
}

TSaveNotFullForm::TSaveNotFullForm(QWidget* parent, const QStringList& reasons) : QDialog(parent) {
    setObjectName(QStringLiteral("SaveNotFullForm"));
    Button1 = Named(new QPushButton(QStringLiteral("Да"), this), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("Нет"), this), "Button2");
    Label1 = BuildQuestionForm(
        *this, QStringLiteral("Сохранение в черновик"),
        QStringLiteral("Введена не вся информация необходимая для составления заказа. Поэтому сохранение "
                       "возможно только в черновик. В дальнейшем Вы сможете использовать черновик при "
                       "составлении заказа. \n") +
            QString(21, u' ') + u'\n' + QString(24, u' ') +
            QStringLiteral("Сохранить информацию в черновик?"),
        true, Button1, Button2);
    Label1->setMinimumWidth(400);
    Label2 = Named(new QLabel(QStringLiteral("Не хватает:\n") + reasons.join(u'\n'), this), "Label2");
    Label2->setTextFormat(Qt::PlainText);
    Label2->setVisible(!reasons.isEmpty());
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(Label1) + 1, Label2);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] {
        yes = true;
        accept();
    });
}

bool AskSaveDraft(Dialogs& dialogs, QWidget* parent, const QStringList& reasons) {
    TSaveNotFullForm form(parent, reasons);
    dialogs.Exec(form);
    return form.yes;
}

QStringList IncompleteOrderReasons(const QStringList& finalPageMissing,
                                   const std::array<std::array<qint32, 2>, kMaxSystems>& pageChecks) {
    QStringList reasons = finalPageMissing;
    for (int s = 0; s < kMaxSystems; ++s) {
        if (pageChecks[s][0] != 0) {
            reasons.append(QStringLiteral("Система %1: страница измерений").arg(s + 1));
        }
        if (pageChecks[s][1] != 0) {
            reasons.append(QStringLiteral("Система %1: страница температур").arg(s + 1));
        }
    }
    return reasons;
}

TDeletingForm::TDeletingForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DeletingForm"));
    Button1 = Named(new QPushButton(QStringLiteral("Да"), this), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("Нет"), this), "Button2");
    Label1 = BuildQuestionForm(*this, QStringLiteral("Удаление черновика"),
                               QStringLiteral("Удалить черновик этого заказа?"), false, Button1, Button2);
    Button2->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] {
        remove = true;
        accept();
    });
}

bool AskDeleteDraft(Dialogs& dialogs, QWidget* parent) {
    TDeletingForm form(parent);
    dialogs.Exec(form);
    return form.remove;
}
