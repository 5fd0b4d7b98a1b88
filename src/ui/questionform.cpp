/*
 * Builds the shared layout of the question windows. A subclass passes its ready controls to Build,
 * which stacks them above a row holding the accept and reject buttons and wires those to accept
 * and reject.
 */
#include "ui/questionform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/named.h"

TQuestionForm::TQuestionForm(QWidget* parent, const char* name) : QDialog(parent) {
    Named(this, name);
}

QLabel* TQuestionForm::MakeText(const QString& text) {
    auto* label = Named(new QLabel(text, this), "Label1");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void TQuestionForm::Build(const QString& caption, bool closeBox, std::initializer_list<QWidget*> body,
                          QPushButton* yes, QPushButton* no, ButtonRow row) {
    setWindowTitle(caption);
    setModal(true);
    if (!closeBox) {
        // Replacing the flags without WindowCloseButtonHint leaves a title bar with no close box.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    // A second stretch balances the first and centres the pair; without it they sit at the right.
    if (row == ButtonRow::Centred) {
        buttons->addStretch();
    }
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : body) {
        layout->addWidget(widget);
    }
    if (row == ButtonRow::Right) {
        layout->addSpacing(8);
    }
    layout->addLayout(buttons);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
}
