/*
 * Dialog for adding a contact person to the selected organisation or renaming the selected one.
 * Each non-spontaneous show takes the mode from the data form's AddMode, and Cancel is enabled
 * only when the settings file exists. Adding writes through settings::AddContact, then reloads the
 * data form and reselects the organisation. Renaming edits a copy of the data form's lines and
 * stores it with StoreLines. A failed write keeps the dialog open.
 */
#include "customers/addnameform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "customers/dataform.h"
#include "customers/formparts.h"
#include "ui/named.h"

using namespace Qt::StringLiterals;
using customers::MakeButton;
using customers::MakeEdit;

TAddNameForm::TAddNameForm(TDataForm& dataForm) : QDialog(&dataForm), data_(dataForm) {
    customers::MakeClosedByButtonsOnly(*this, "AddNameForm", u"Добавление контактного лица"_s);

    Label1 = Named(new QLabel(u"Контактное лицо"_s, this), "Label1");
    NameEdit = MakeEdit("NameEdit", this);
    Label2 = Named(new QLabel(u"ФИО"_s, this), "Label2");
    AddNameLastButton = MakeButton("AddNameLastButton", u"Добавить"_s, this);
    CancelButton2 = MakeButton("CancelButton2", u"Отмена"_s, this);
    AddNameLastButton->setDefault(true);
    Label1->setBuddy(NameEdit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(NameEdit);
    layout->addWidget(Label2);
    customers::AddButtonRow(*layout, AddNameLastButton, CancelButton2);

    connect(NameEdit, &QLineEdit::textChanged, this, &TAddNameForm::NameEditChange);
    connect(AddNameLastButton, &QPushButton::clicked, this, [this] {
        if (addMode_) {
            AddNameLastButtonClick();
        } else {
            AddNameLastButtonClickChange();
        }
    });
    connect(CancelButton2, &QPushButton::clicked, this, &TAddNameForm::CancelButton2Click);
}

void TAddNameForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring a minimised window, leave the typed name alone.
    if (!event->spontaneous()) {
        FormActivate();
    }
}

void TAddNameForm::FormActivate() {
    AddNameLastButton->setEnabled(false);
    CancelButton2->setEnabled(settings::Exists(data_.ProgramFolder()));
    addMode_ = data_.AddMode;
    changeRuleOn_ = false;
    if (addMode_) {
        AddNameLastButton->setText(u"Добавить"_s);
        NameEdit->clear();
    } else {
        AddNameLastButton->setText(u"Изменить"_s);
        const QString name = data_.SelectedContact();
        // The person is looked up under the selected organisation, so the same name under another
        // one is not matched; a person who is not found leaves a negative index.
        RecordIndex = data_.Lines.FindRecord(data_.SelectedOrganisation(), name);
        NameEdit->setText(name);
    }
    changeRuleOn_ = true;
}

void TAddNameForm::NameEditChange() {
    if (changeRuleOn_) {
        // The button is set only after a user edit, because FormActivate turns the rule off while
        // it fills the edit.
        AddNameLastButton->setEnabled(!NameEdit->text().isEmpty());
    }
}

void TAddNameForm::AddNameLastButtonClick() {
    if (!settings::Exists(data_.ProgramFolder())) {
        accept();  // a contact person needs an organisation on file
        return;
    }
    // The organisation is read before data_.FormActivate() reloads the lists, so it can be
    // selected again afterwards and its contacts shown through FirmsListBoxClick.
    const QString org = data_.SelectedOrganisation();
    const FileResult result = settings::AddContact(data_.ProgramFolder(), org, NameEdit->text());
    if (!result.ok) {
        data_.ReportFailure(result, this);  // the dialog stays open with what was typed
        return;
    }
    data_.FormActivate();
    data_.SelectOrganisation(org);
    data_.FirmsListBoxClick();
    accept();
}

void TAddNameForm::AddNameLastButtonClickChange() {
    if (RecordIndex < 0) {
        accept();  // the person is no longer in the lines: nothing to change
        return;
    }
    // Both keys come from the stored record, since the edit already holds the new name.
    const QString org = data_.Lines.RecordValue(RecordIndex, TSettingsFile::OrgName);
    const QString oldName = data_.Lines.RecordValue(RecordIndex, TSettingsFile::Name);
    TSettingsFile changed = data_.Lines;
    // The copy keeps data_.Lines untouched here; a failed StoreLines leaves the dialog open.
    changed.ChangeContact(org, oldName, NameEdit->text());
    if (!data_.StoreLines(changed, this)) {
        return;
    }
    data_.ShowContactRenamed(oldName, NameEdit->text());
    accept();
}

void TAddNameForm::CancelButton2Click() {
    reject();
}

void TAddNameForm::reject() {
    // Escape and the system's close request act as "Отмена", and only while it is available: with
    // no settings file the dialog can only be left through its confirming button.
    if (CancelButton2->isEnabled()) {
        QDialog::reject();
    }
}
