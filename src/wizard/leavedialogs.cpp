#include "wizard/leavedialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/dialogs.h"
#include "common/named.h"

TCancelForm::TCancelForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CancelForm"));
    setWindowTitle(QStringLiteral("Отмена"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Выйти и сохранить изменения в черновик "), this),
                         "RadioButton2");
    RadioButton3 =
        Named(new QRadioButton(QStringLiteral("Выйти без сохранения изменений"), this), "RadioButton3");
    Button1 = Named(new QPushButton(QStringLiteral("Да"), this), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("Отмена"), this), "Button2");
    RadioButton2->setChecked(true);
    Button1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioButton2);
    layout->addWidget(RadioButton3);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] {
        answer = RadioButton2->isChecked() ? CancelAnswer::SaveAndLeave : CancelAnswer::Leave;
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TCancelForm::showEvent(QShowEvent* event) {
    // Each showing asks anew, starting from the draft choice.
    answer = CancelAnswer::None;
    RadioButton2->setChecked(true);
    QDialog::showEvent(event);
}

CancelAnswer AskCancel(Dialogs& dialogs, QWidget* parent) {
    TCancelForm form(parent);
    dialogs.Exec(form);
    return form.answer;
}

TNotSavedExitForm::TNotSavedExitForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NotSavedExitForm"));
    sButton1 = Named(new QPushButton(QStringLiteral("Да"), this), "sButton1");
    sButton2 = Named(new QPushButton(QStringLiteral("Нет"), this), "sButton2");
    Label1 = BuildQuestionForm(
        *this, QStringLiteral("Выход без сохранения"),
        QStringLiteral("Внесенные изменения не сохранены. \nВы действительно хотите выйти?"), true, sButton1,
        sButton2);
    sButton2->setDefault(true);
    connect(sButton1, &QPushButton::clicked, this, [this] {
        yes = true;
        accept();
    });
}

bool AskLeaveUnsaved(Dialogs& dialogs, QWidget* parent) {
    TNotSavedExitForm form(parent);
    dialogs.Exec(form);
    return form.yes;
}
