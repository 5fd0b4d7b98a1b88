/*
 * Dialog for entering a new organisation or editing the selected one, with name, phone, fax and
 * e-mail. Each non-spontaneous show reads the mode from the data form's AddMode and clears or
 * fills the edits. The single confirming button then either appends the organisation through
 * settings::AddOrganisation or edits a copy of the data form's lines and stores it with
 * StoreLines. On a failed write the dialog stays open; on success the data form is refreshed and
 * the dialog accepted.
 */
#include "customers/addfirmform.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "customers/dataform.h"
#include "customers/formparts.h"
#include "ui/named.h"

using namespace Qt::StringLiterals;
using customers::MakeButton;
using customers::MakeEdit;

TAddFirmForm::TAddFirmForm(TDataForm& dataForm) : QDialog(&dataForm), data_(dataForm) {
    customers::MakeClosedByButtonsOnly(*this, "AddFirmForm", u"Добавление реквизитов организации"_s);

    Label1 = Named(new QLabel(u"Название организации заказчика*"_s, this), "Label1");
    Org_Name_Edit = MakeEdit("Org_Name_Edit", this);
    Label2 = Named(new QLabel(u"Телефон*"_s, this), "Label2");
    Phone_Edit = MakeEdit("Phone_Edit", this);
    Label3 = Named(new QLabel(u"Факс"_s, this), "Label3");
    Fax_Edit = MakeEdit("Fax_Edit", this);
    Label4 = Named(new QLabel(u"Адрес электронной почты (e-mail)"_s, this), "Label4");
    Email_Edit = MakeEdit("Email_Edit", this);
    Label9 = Named(new QLabel(u"*Поля отмеченные звездочкой обязательны для заполнения"_s, this), "Label9");
    AddFirmLastButton = MakeButton("AddFirmLastButton", u"Добавить"_s, this);
    CancelButton1 = MakeButton("CancelButton1", u"Отмена"_s, this);
    AddFirmLastButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {Label1, Org_Name_Edit}, {Label2, Phone_Edit}, {Label3, Fax_Edit}, {Label4, Email_Edit}};
    for (const auto& [label, edit] : rows) {
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        connect(edit, &QLineEdit::textChanged, this, &TAddFirmForm::EditChange);
    }
    layout->addWidget(Label9);
    customers::AddButtonRow(*layout, AddFirmLastButton, CancelButton1);

    // The mode copied at the last show decides the action, so changing the data form's AddMode
    // while the dialog is open does not switch it.
    connect(AddFirmLastButton, &QPushButton::clicked, this, [this] {
        if (addMode_) {
            AddFirmLastButtonClick();
        } else {
            AddFirmLastButtonClickChange();
        }
    });
    connect(CancelButton1, &QPushButton::clicked, this, &TAddFirmForm::CancelButton1Click);
}

void TAddFirmForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window;
    // resetting the edits then would throw away what was typed.
    if (!event->spontaneous()) {
        FormActivate();
    }
}

void TAddFirmForm::FormActivate() {
    AddFirmLastButton->setEnabled(false);
    CancelButton1->setEnabled(true);
    addMode_ = data_.AddMode;
    // Filling the edits is not an edit of the user's: the button stays disabled until one is made.
    changeRuleOn_ = false;
    if (addMode_) {
        AddFirmLastButton->setText(u"Добавить"_s);
        for (QLineEdit* edit : {Org_Name_Edit, Phone_Edit, Fax_Edit, Email_Edit}) {
            edit->clear();
        }
    } else {
        AddFirmLastButton->setText(u"Изменить"_s);
        const QString org = data_.SelectedOrganisation();
        // A negative RecordIndex, meaning the organisation was not found, makes the change click
        // close without writing.
        RecordIndex = data_.Lines.FindRecord(org);
        Org_Name_Edit->setText(org);
        Phone_Edit->setText(data_.Lines.RecordValue(RecordIndex, TSettingsFile::Phone));
        Fax_Edit->setText(data_.Lines.RecordValue(RecordIndex, TSettingsFile::Fax));
        Email_Edit->setText(data_.Lines.RecordValue(RecordIndex, TSettingsFile::Email));
    }
    changeRuleOn_ = true;
}

void TAddFirmForm::EditChange() {
    if (changeRuleOn_) {
        // Only the name and phone are required; fax and e-mail may stay empty.
        AddFirmLastButton->setEnabled(!Org_Name_Edit->text().isEmpty() && !Phone_Edit->text().isEmpty());
    }
}

void TAddFirmForm::AddFirmLastButtonClick() {
    const FileResult result =
        settings::AddOrganisation(data_.ProgramFolder(), Org_Name_Edit->text(), Phone_Edit->text(),
                                  Fax_Edit->text(), Email_Edit->text());
    if (!result.ok) {
        data_.ReportFailure(result, this);  // the dialog stays open with what was typed
        return;
    }
    data_.FormActivate();
    // In the refreshed list the last row is selected and contacts may be added to it; an empty
    // list leaves both alone.
    if (data_.FirmsListBox->count() > 0) {
        data_.SelectOrganisationRow(data_.FirmsListBox->count() - 1);
        data_.AddNameButton->setEnabled(true);
    }
    data_.SetSettingsReady();
    accept();
}

void TAddFirmForm::AddFirmLastButtonClickChange() {
    if (RecordIndex < 0) {
        accept();  // the organisation is no longer in the lines: nothing to change
        return;
    }
    // The old name comes from the stored record because the edit may already hold the new one.
    const QString oldName = data_.Lines.RecordValue(RecordIndex, TSettingsFile::OrgName);
    // The change is made on a copy, so data_.Lines is not edited here; if StoreLines fails, the
    // dialog stays open with the typed values.
    TSettingsFile changed = data_.Lines;
    changed.ChangeOrganisation(oldName, Org_Name_Edit->text(), Phone_Edit->text(), Fax_Edit->text(),
                               Email_Edit->text());
    if (!data_.StoreLines(changed, this)) {
        return;
    }
    data_.ShowOrganisationRenamed(Org_Name_Edit->text());
    accept();
}

void TAddFirmForm::CancelButton1Click() {
    reject();
}

void TAddFirmForm::reject() {
    // Escape and the system's close request act as "Отмена", and only while it is available.
    if (CancelButton1->isEnabled()) {
        QDialog::reject();
    }
}
