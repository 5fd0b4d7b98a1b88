#include "wizard/walkdialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs.h"
#include "common/named.h"

QLabel* BuildQuestionForm(QDialog& dialog, const QString& caption, const QString& text, bool closeBox,
                          QPushButton* first, QPushButton* second) {
    dialog.setWindowTitle(caption);
    dialog.setModal(true);
    if (!closeBox) {
        dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    auto* label = Named(new QLabel(text, &dialog), "Label1");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(first);
    buttons->addWidget(second);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addLayout(buttons);
    QObject::connect(second, &QPushButton::clicked, &dialog, &QDialog::reject);
    return label;
}

TErrorForm::TErrorForm(QWidget* parent, const QString& detail) : QDialog(parent) {
    setObjectName(QStringLiteral("ErrorForm"));
    Button1 = Named(new QPushButton(QStringLiteral("Продолжить"), this), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("Исправить"), this), "Button2");
    QLabel* text = BuildQuestionForm(
        *this, QStringLiteral("Ошибка"),
        QStringLiteral("Не все необходимые значения параметров системы указаны или значения не корректны."),
        false, Button1, Button2);
    Label2 = Named(new QLabel(detail, this), "Label2");
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setVisible(!detail.isEmpty());
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(text) + 1, Label2);
    setFixedWidth(380);
    connect(Button1, &QPushButton::clicked, this, [this] {
        go_on = true;
        accept();
    });
    Button2->setDefault(true);
}

void TErrorForm::showEvent(QShowEvent* event) {
    // Each showing asks anew: the answer is "correct" until "Продолжить" is pressed.
    go_on = false;
    QDialog::showEvent(event);
}

TCheckForm::TCheckForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CheckForm"));
    Button1 = Named(new QPushButton(QStringLiteral("Да"), this), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("Нет"), this), "Button2");
    BuildQuestionForm(*this, QStringLiteral("Kvarel_Order"), QStringLiteral("Перейти к следующей системе?"),
                      false, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, [this] {
        yes = true;
        accept();
    });
    Button1->setDefault(true);
}

bool IsMissing(const QString& text) {
    return text.isEmpty() || text == QStringLiteral("0");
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
        if (check.applies && check.fails) {
            TErrorForm form(parent, QString::fromUtf16(check.detail));
            dialogs.Exec(form);
            result.code = check.code;
            result.go_on = form.go_on;
            FocusWholeText(check.focus);
            break;
        }
    }
    return result;
}

bool AskNextSystem(Dialogs& dialogs, QWidget* parent) {
    TCheckForm form(parent);
    dialogs.Exec(form);
    return form.yes;
}
