/*
 * Runs the customer directory window: organisations on the left and the contact persons of the
 * selected one on the right, each with add, change and delete buttons whose enabled state follows
 * the selections. Showing the window loads the settings file into Lines and fills the organisation
 * list, and picking an organisation refills the contact list from Lines. Deletions are done here
 * on a copy of Lines that goes through StoreLines and reaches the lists only after the file was
 * written. Adding and changing open TAddFirmForm or TAddNameForm with AddMode set beforehand.
 * Changes to the lists made from code block the list's signals, so the click steps run only for
 * the user's own selections.
 */
#include "customers/dataform.h"

#include <QCollator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWindow>

#include "customers/addfirmform.h"
#include "customers/addnameform.h"
#include "customers/formparts.h"
#include "ui/dialogs.h"
#include "ui/named.h"

using namespace Qt::StringLiterals;
using customers::MakeButton;

namespace {

// Goes by the selection rather than the current item, because a list can have a current item with
// nothing selected; gives null when nothing is selected.
QListWidgetItem* SelectedEntry(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

// Leaves the list with no entry selected and no current entry, without running its click step.
void Unselect(QListWidget* list) {
    const QSignalBlocker blocker(list);
    list->clearSelection();
    // Clearing the selection alone would leave a current item behind; row -1 drops that as well.
    list->setCurrentRow(-1);
}

void RemoveEntry(QListWidget* list, QListWidgetItem* item) {
    const QSignalBlocker blocker(list);
    // takeItem detaches the item and hands it back to the caller, so it is deleted here; `item`
    // must not be used after this call.
    delete list->takeItem(list->row(item));
}

QListWidget* MakeList(const char* name, QWidget* parent) {
    auto* list = Named(new QListWidget(parent), name);
    // With single selection the first selected item is the only one, which SelectedEntry relies
    // on.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(260, 240);
    return list;
}

QGroupBox* MakeGroup(const char* name, const QString& caption, QListWidget* list,
                     std::initializer_list<QPushButton*> buttons, QWidget* parent) {
    auto* group = Named(new QGroupBox(caption, parent), name);
    auto* column = new QVBoxLayout(group);
    column->addWidget(list);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons) {
        // The buttons were made with another parent; setting the group as parent makes the group
        // own them.
        button->setParent(group);
        row->addWidget(button);
    }
    column->addLayout(row);
    return group;
}

}  // namespace

// dialogs_ and settingsReady_ are held as references, so the Dialogs object and the caller's flag
// must outlive this window.
TDataForm::TDataForm(Dialogs& dialogs, const QString& programFolder, bool& settingsReady, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), programFolder_(programFolder), settingsReady_(settingsReady) {
    Named(this, "DataForm");
    setWindowTitle(u"Данные"_s);

    FirmsListBox = MakeList("FirmsListBox", this);
    AddFirmButton = MakeButton("AddFirmButton", u"Добавить"_s, this);
    ChangeFirmButton = MakeButton("ChangeFirmButton", u"Изменить"_s, this);
    DeleteFirmButton = MakeButton("DeleteFirmButton", u"Удалить"_s, this);
    GroupBox1 = MakeGroup("GroupBox1", u"Реквизиты организации заказчика"_s, FirmsListBox,
                          {AddFirmButton, ChangeFirmButton, DeleteFirmButton}, this);

    NamesListBox = MakeList("NamesListBox", this);
    AddNameButton = MakeButton("AddNameButton", u"Добавить"_s, this);
    ChangeNameButton = MakeButton("ChangeNameButton", u"Изменить"_s, this);
    DeleteNameButton = MakeButton("DeleteNameButton", u"Удалить"_s, this);
    GroupBox2 = MakeGroup("GroupBox2", u"Контактные лица"_s, NamesListBox,
                          {AddNameButton, ChangeNameButton, DeleteNameButton}, this);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    // The window keeps the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Until an organisation is selected, only adding an organisation is possible.
    for (QPushButton* button :
         {ChangeFirmButton, DeleteFirmButton, AddNameButton, ChangeNameButton, DeleteNameButton}) {
        button->setEnabled(false);
    }

    // A selection changed by the keyboard or the mouse runs the click step; a click on the entry that
    // is already selected runs it too. Selections made from code block the list's signals.
    connect(FirmsListBox, &QListWidget::itemSelectionChanged, this, &TDataForm::FirmsListBoxClick);
    // A click on the entry already selected changes no selection and so emits no
    // itemSelectionChanged; a click that does change it may run the step twice, which only repeats
    // the same refresh.
    connect(FirmsListBox, &QListWidget::itemClicked, this, &TDataForm::FirmsListBoxClick);
    connect(NamesListBox, &QListWidget::itemSelectionChanged, this, &TDataForm::NamesListBoxClick);
    connect(NamesListBox, &QListWidget::itemClicked, this, &TDataForm::NamesListBoxClick);

    connect(AddFirmButton, &QPushButton::clicked, this, &TDataForm::AddFirmButtonClick);
    connect(ChangeFirmButton, &QPushButton::clicked, this, &TDataForm::ChangeFirmButtonClick);
    connect(DeleteFirmButton, &QPushButton::clicked, this, &TDataForm::DeleteFirmButtonClick);
    connect(AddNameButton, &QPushButton::clicked, this, &TDataForm::AddNameButtonClick);
    connect(ChangeNameButton, &QPushButton::clicked, this, &TDataForm::ChangeNameButtonClick);
    connect(DeleteNameButton, &QPushButton::clicked, this, &TDataForm::DeleteNameButtonClick);
}

void TDataForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; only a show asked for by the program reloads the data.
    if (!event->spontaneous()) {
        // The first organisation dialog may open from here, before the window system has been told
        // this window's size (Qt passes it on only after the show event): pass it on now, or the
        // window stays at the platform's default size once the dialog closes.
        if (QWindow* window = windowHandle()) {
            window->setGeometry(geometry());
        }
        FormActivate();
    }
}

void TDataForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A minimise gives a spontaneous hide, so it is not treated as closing.
    if (!event->spontaneous()) {
        FormClose();
    }
}

void TDataForm::FormActivate() {
    AddMode = false;
    // Reset first: when loading fails, Lines stays this empty file and the organisation list stays
    // empty.
    Lines = TSettingsFile();
    {
        const QSignalBlocker firmsBlocker(FirmsListBox);
        FirmsListBox->clear();
    }
    ClearNames();

    if (settings::Exists(programFolder_)) {
        settings::Loaded loaded = settings::Load(programFolder_);
        if (loaded.result.ok) {
            Lines = std::move(loaded.file);
        } else {
            ReportFailure(loaded.result, this);
        }
        const QSignalBlocker blocker(FirmsListBox);
        // The organisations keep the file's order; only the contact list is sorted.
        FirmsListBox->addItems(Lines.ListOrganisations());
    } else {
        // A first run: an organisation has to be entered before anything else.
        AddFirmButtonClick();
    }

    // Only when no organisation ends up selected are all buttons but AddFirmButton turned off;
    // otherwise they keep the state the steps run meanwhile gave them.
    if (SelectedEntry(FirmsListBox) == nullptr) {
        for (QPushButton* button :
             {AddNameButton, DeleteFirmButton, DeleteNameButton, ChangeFirmButton, ChangeNameButton}) {
            button->setEnabled(false);
        }
    }
}

// Runs on every selection change, deselection included: the contact list is rebuilt from Lines,
// and the contact buttons go off because no contact is selected afterwards.
void TDataForm::FirmsListBoxClick() {
    ClearNames();
    const QListWidgetItem* entry = SelectedEntry(FirmsListBox);
    const bool selected = entry != nullptr;
    // The last remaining organisation can be changed but not deleted.
    DeleteFirmButton->setEnabled(selected && FirmsListBox->count() > 1);
    ChangeFirmButton->setEnabled(selected);
    if (selected) {
        // AddContactEntry puts each name at its sorted place, so the file's order of contacts is
        // not kept in the list.
        for (const QString& name : Lines.ListContacts(entry->text())) {
            AddContactEntry(name);
        }
    }
    AddNameButton->setEnabled(selected);
    DisableNameButtons();
}

void TDataForm::NamesListBoxClick() {
    const bool selected = SelectedEntry(NamesListBox) != nullptr;
    DeleteNameButton->setEnabled(selected);
    ChangeNameButton->setEnabled(selected);
}

void TDataForm::AddFirmButtonClick() {
    AddMode = true;
    // Adding and changing share TAddFirmForm; only AddMode, set before the form is built, tells
    // them apart. The form lives on the stack and is gone once Exec returns.
    TAddFirmForm form(*this);
    dialogs_.Exec(form);
}

void TDataForm::ChangeFirmButtonClick() {
    AddMode = false;
    TAddFirmForm form(*this);
    dialogs_.Exec(form);
}

void TDataForm::AddNameButtonClick() {
    AddMode = true;
    TAddNameForm form(*this);
    dialogs_.Exec(form);
}

void TDataForm::ChangeNameButtonClick() {
    AddMode = false;
    TAddNameForm form(*this);
    dialogs_.Exec(form);
}

// Works on a copy: the list and Lines change only after the file was written, so a failed save
// leaves file, Lines and list as they were.
void TDataForm::DeleteFirmButtonClick() {
    QListWidgetItem* entry = SelectedEntry(FirmsListBox);
    if (entry == nullptr) {
        return;
    }
    TSettingsFile changed = Lines;
    changed.DeleteOrganisation(entry->text());
    if (!StoreLines(changed, this)) {
        return;
    }
    RemoveEntry(FirmsListBox, entry);
    // The removal may leave another row current; Unselect clears it, and since no click step runs
    // with the signals blocked, the buttons are set by hand below.
    Unselect(FirmsListBox);
    ClearNames();
    for (QPushButton* button : {DeleteFirmButton, ChangeFirmButton, AddNameButton}) {
        button->setEnabled(false);
    }
    DisableNameButtons();
}

void TDataForm::DeleteNameButtonClick() {
    QListWidgetItem* entry = SelectedEntry(NamesListBox);
    if (entry == nullptr) {
        return;
    }
    // Empty when no organisation is selected.
    const QString org = SelectedOrganisation();
    TSettingsFile changed = Lines;
    // Only the first matching record goes, even when the organisation has two persons of that name.
    const bool found = changed.FindRecord(org, entry->text()) >= 0;
    // When no record matches, the unchanged copy is still written and the list entry stays. With
    // entries "A", "A" under one organisation, one record and one entry go, leaving one "A" in
    // both.
    if (found) {
        changed.DeleteContact(org, entry->text());
    }
    if (!StoreLines(changed, this)) {
        return;
    }
    if (found) {
        RemoveEntry(NamesListBox, entry);
    }
    Unselect(NamesListBox);
    DisableNameButtons();
}

void TDataForm::FormClose() {
    // Only ever sets the caller's flag, never clears it, so a hide while the file is missing
    // leaves the flag as it was.
    if (settings::Exists(programFolder_)) {
        settingsReady_ = true;
    }
}

QString TDataForm::SelectedOrganisation() const {
    const QListWidgetItem* entry = SelectedEntry(FirmsListBox);
    return entry == nullptr ? QString() : entry->text();
}

QString TDataForm::SelectedContact() const {
    const QListWidgetItem* entry = SelectedEntry(NamesListBox);
    return entry == nullptr ? QString() : entry->text();
}

void TDataForm::SelectOrganisationRow(int row) {
    const QSignalBlocker blocker(FirmsListBox);
    // ClearAndSelect makes the row current and the only selected one; with the signals blocked the
    // contact list and buttons are not refreshed by this call.
    FirmsListBox->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void TDataForm::SelectOrganisation(const QString& org) {
    // Exact text match; an unknown name selects nothing and leaves the old selection as it is.
    for (int row = 0; row < FirmsListBox->count(); ++row) {
        if (FirmsListBox->item(row)->text() == org) {
            SelectOrganisationRow(row);
            return;
        }
    }
}

void TDataForm::ShowOrganisationRenamed(const QString& newName) {
    // The renamed organisation is taken to be the selected entry, which is removed before the new
    // name is added.
    if (QListWidgetItem* entry = SelectedEntry(FirmsListBox)) {
        RemoveEntry(FirmsListBox, entry);
    }
    // The new name goes last; when it is the name of another listed organisation, the two are now
    // one organisation, listed once.
    if (FirmsListBox->findItems(newName, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
        const QSignalBlocker blocker(FirmsListBox);
        FirmsListBox->addItem(newName);
    }
    // Afterwards nothing is selected, so only AddFirmButton stays usable until the user picks an
    // organisation again.
    Unselect(FirmsListBox);
    ClearNames();
    for (QPushButton* button : {DeleteFirmButton, ChangeFirmButton, AddNameButton}) {
        button->setEnabled(false);
    }
    DisableNameButtons();
}

void TDataForm::ShowContactRenamed(const QString& oldName, const QString& newName) {
    // Every record of the organisation with the old name was renamed, so every entry of it goes.
    const QSignalBlocker blocker(NamesListBox);
    // Counts what was removed, so two "A" entries renamed to "B" give two "B" entries, placed
    // where "B" sorts rather than where "A" stood.
    int renamed = 0;
    // Backwards, so taking a row does not shift the rows still to be checked.
    for (int row = NamesListBox->count() - 1; row >= 0; --row) {
        if (NamesListBox->item(row)->text() == oldName) {
            delete NamesListBox->takeItem(row);
            ++renamed;
        }
    }
    for (int i = 0; i < renamed; ++i) {
        AddContactEntry(newName);
    }
    Unselect(NamesListBox);
    DisableNameButtons();
}

bool TDataForm::StoreLines(const TSettingsFile& changed, QWidget* messageParent) {
    const FileResult result = settings::Save(programFolder_, changed);
    if (!result.ok) {
        ReportFailure(result, messageParent);
        return false;
    }
    // Assigned only after a successful save, so a failed save leaves Lines matching the file as it
    // last was.
    Lines = changed;
    return true;
}

void TDataForm::ReportFailure(const FileResult& result, QWidget* messageParent) {
    ShowMessage(dialogs_, messageParent, u"Ошибка"_s, result.error, /*critical=*/true);
}

void TDataForm::AddContactEntry(const QString& name) {
    // Alphabetical in the user's language, letter case ignored; a repeated name goes after the
    // entries equal to it.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int row = NamesListBox->count();
    // Walks back from the end while the entry above sorts after the name, so equal entries stop
    // the walk. Example: entries "a", "C", "d" and name "b": "d" and "C" compare greater, "a" does
    // not, so "b" goes to row 1.
    while (row > 0 && collator.compare(NamesListBox->item(row - 1)->text(), name) > 0) {
        --row;
    }
    const QSignalBlocker blocker(NamesListBox);
    NamesListBox->insertItem(row, name);
}

void TDataForm::ClearNames() {
    const QSignalBlocker blocker(NamesListBox);
    NamesListBox->clear();
}

void TDataForm::DisableNameButtons() {
    DeleteNameButton->setEnabled(false);
    ChangeNameButton->setEnabled(false);
}
