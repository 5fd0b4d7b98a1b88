/*
 * Builds the widgets shared by the customer directory's windows: buttons, edits limited by a
 * validator, the closing button row and the flags of dialogs closed only by their buttons. Each
 * widget made here is created with the given parent, which then owns it.
 */
#include "customers/formparts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/cp1251validator.h"
#include "ui/named.h"

namespace customers {

QPushButton* MakeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeEdit(const char* name, QWidget* parent) {
    auto* edit = Named(new QLineEdit(parent), name);
    // The validator is parented to the edit, so it is deleted with it.
    edit->setValidator(new Cp1251Validator(edit));
    edit->setMinimumWidth(320);
    return edit;
}

void AddButtonRow(QVBoxLayout& layout, QPushButton* confirm, QPushButton* cancel) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    layout.addLayout(buttons);
    layout.setSizeConstraint(QLayout::SetFixedSize);
}

void MakeClosedByButtonsOnly(QDialog& dialog, const char* name, const QString& caption) {
    Named(&dialog, name);
    dialog.setWindowTitle(caption);
    // Replacing the flags drops the title-bar buttons but keeps the title; setting flags on a
    // shown window hides it, so this belongs before showing.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace customers
