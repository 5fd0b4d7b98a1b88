/*
 * Drives TDataForm's organisation and contact-person dialogs through CustomerHarness. Each test
 * writes a settings file, builds the form over a fake dialog runner, queues a callback, and then
 * clicks the form button that opens a dialog. The callback acts on that dialog while it is open,
 * records what it sees into locals captured by reference, and returns the dialog's result; the
 * checks run after the click returns. Settings are compared byte for byte with what Expected
 * builds from record lines, so any unwanted write, or any missing one, is caught.
 */
#include <QFile>
#include <QTest>

#include "customerharness.h"
#include "ui/cp1251validator.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kAlpha = u"ООО «Альфа»"_s;
const QString kBeta = u"ЗАО «Бета»"_s;
const QString kPhone = u"(000) 111-22-33"_s;
const QString kFax = u"(000) 111-22-34"_s;
const QString kEmail = u"alpha@example.ru"_s;
// Ends the settings lines after the last record, and must stay last after new records are added.
const QString kClosing = u"N_ORDER=3"_s;

// An organisation with its own record and one contact person, and a second organisation.
QStringList AlphaWithContact() {
    // Records 0 and 1 carry the same organisation details; record 1 adds only a contact name.
    // Record 2 has no fax or e-mail. Each record takes five lines, as the tests below rely on:
    // mid(10) skips two records, and mid(15, 5) takes the fourth.
    return CustomerHarness::Record(0, kAlpha, kPhone, kFax, kEmail, {}) +
           CustomerHarness::Record(1, kAlpha, kPhone, kFax, kEmail, u"Контакт А"_s) +
           CustomerHarness::Record(2, kBeta, u"(000) 444-55-66"_s, {}, {}, {}) + QStringList{kClosing};
}

// The state of an open dialog as the user sees it.
struct Seen {
    QStringList texts;  // the edits, in the dialog's order
    QString button;     // caption of the confirming button
    bool buttonEnabled = false;
    bool cancelEnabled = false;
    // Read right after Cancel is clicked, so false means that click closed the dialog.
    bool stillOpen = false;
};

}  // namespace

class TestCustomerDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void organisationButtonNeedsNameAndPhone_data();
    void organisationButtonNeedsNameAndPhone();
    void changeDialogsShowStoredValuesUntilEdited();
    void changedOrganisationKeepsEmptiedFaxAndEmail();
    void newContactGetsOrganisationsCurrentDetails();
    void contactDialogWithoutSettingsFile();
    void failedChangeKeepsDialogOpen();
    void validatorRefusesWhatTheFileCannotHold_data();
    void validatorRefusesWhatTheFileCannotHold();
    void editsRefuseCharactersOutsideCodePage();
};

void TestCustomerDialogs::organisationButtonNeedsNameAndPhone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("nothing") << QString() << QString() << QString() << false;
    // A fax without a phone does not enable the button.
    QTest::newRow("name only") << u"ООО «Гамма»"_s << QString() << u"1"_s << false;
    QTest::newRow("phone only") << QString() << u"1"_s << QString() << false;
    // One space counts as a given name; the button is expected to enable without trimming it.
    QTest::newRow("name of one space") << u" "_s << u"1"_s << QString() << true;
    QTest::newRow("both") << u"ООО «Гамма»"_s << u"(000) 1"_s << QString() << true;
}

void TestCustomerDialogs::organisationButtonNeedsNameAndPhone() {
    QFETCH(QString, name);
    QFETCH(QString, phone);
    QFETCH(QString, fax);
    QFETCH(bool, enabled);

    CustomerHarness h;
    h.WriteSettings(AlphaWithContact());
    TDataForm form(h.fake, h.folder.path(), h.settingsReady);
    form.show();
    Seen seen;
    // The callback must be queued before the click that opens the dialog, or nothing would act on
    // it.
    h.fake.Queue([&](QDialog& d) {
        Type(EditOf(d, u"Org_Name_Edit"_s), name);
        Type(EditOf(d, u"Phone_Edit"_s), phone);
        Type(EditOf(d, u"Fax_Edit"_s), fax);
        seen.buttonEnabled = ButtonOf(d, u"AddFirmLastButton"_s)->isEnabled();
        seen.button = ButtonOf(d, u"AddFirmLastButton"_s)->text();
        Click(ButtonOf(d, u"CancelButton1"_s));
        seen.stillOpen = d.isVisible();
        return d.result();
    });
    Click(form.AddFirmButton);

    QCOMPARE(seen.button, u"Добавить"_s);
    QCOMPARE(seen.buttonEnabled, enabled);
    QVERIFY(!seen.stillOpen);
    // A cancelled dialog must leave the settings file exactly as it was written.
    QCOMPARE(h.SettingsBytes(), CustomerHarness::Expected(AlphaWithContact()));  // cancelled: nothing written
}

void TestCustomerDialogs::changeDialogsShowStoredValuesUntilEdited() {
    CustomerHarness h;
    h.WriteSettings(AlphaWithContact());
    TDataForm form(h.fake, h.folder.path(), h.settingsReady);
    form.show();
    ClickEntry(form.FirmsListBox, kAlpha);
    ClickEntry(form.NamesListBox, u"Контакт А"_s);

    Seen firm;
    bool enabledAfterEdit = false;
    h.fake.Queue([&](QDialog& d) {
        // The edits are read in the dialog's order to match the order of the stored values
        // compared below.
        for (const QString& edit : {u"Org_Name_Edit"_s, u"Phone_Edit"_s, u"Fax_Edit"_s, u"Email_Edit"_s}) {
            firm.texts.append(EditOf(d, edit)->text());
        }
        firm.button = ButtonOf(d, u"AddFirmLastButton"_s)->text();
        firm.buttonEnabled = ButtonOf(d, u"AddFirmLastButton"_s)->isEnabled();
        firm.cancelEnabled = ButtonOf(d, u"CancelButton1"_s)->isEnabled();
        // The change button starts disabled because nothing differs from the stored values; typing
        // one character must enable it.
        Type(EditOf(d, u"Email_Edit"_s), u"x"_s);
        enabledAfterEdit = ButtonOf(d, u"AddFirmLastButton"_s)->isEnabled();
        Click(ButtonOf(d, u"CancelButton1"_s));
        return d.result();
    });
    Click(form.ChangeFirmButton);

    QCOMPARE(firm.texts, (QStringList{kAlpha, kPhone, kFax, kEmail}));
    QCOMPARE(firm.button, u"Изменить"_s);
    QVERIFY(!firm.buttonEnabled);
    QVERIFY(firm.cancelEnabled);
    QVERIFY(enabledAfterEdit);

    Seen person;
    h.fake.Queue([&](QDialog& d) {
        person.texts.append(EditOf(d, u"NameEdit"_s)->text());
        person.button = ButtonOf(d, u"AddNameLastButton"_s)->text();
        person.buttonEnabled = ButtonOf(d, u"AddNameLastButton"_s)->isEnabled();
        person.cancelEnabled = ButtonOf(d, u"CancelButton2"_s)->isEnabled();
        Type(EditOf(d, u"NameEdit"_s), u"в"_s);
        enabledAfterEdit = ButtonOf(d, u"AddNameLastButton"_s)->isEnabled();
        Click(ButtonOf(d, u"CancelButton2"_s));
        return d.result();
    });
    Click(form.ChangeNameButton);

    QCOMPARE(person.texts, QStringList{u"Контакт А"_s});
    QCOMPARE(person.button, u"Изменить"_s);
    QVERIFY(!person.buttonEnabled);
    QVERIFY(person.cancelEnabled);
    QVERIFY(enabledAfterEdit);
    QCOMPARE(h.SettingsBytes(), CustomerHarness::Expected(AlphaWithContact()));
    // Two dialogs were shown, and the second is the contact dialog, identified by its object name
    // and title.
    QCOMPARE(h.fake.shown.size(), 2);
    QCOMPARE(h.fake.shown[1].objectName, u"AddNameForm"_s);
    QCOMPARE(h.fake.shown[1].title, u"Добавление контактного лица"_s);
}

void TestCustomerDialogs::changedOrganisationKeepsEmptiedFaxAndEmail() {
    CustomerHarness h;
    h.WriteSettings(AlphaWithContact());
    TDataForm form(h.fake, h.folder.path(), h.settingsReady);
    form.show();
    ClickEntry(form.FirmsListBox, kAlpha);
    h.fake.Queue([](QDialog& d) {
        Retype(d, u"Org_Name_Edit"_s, u"ООО «Альфа-М»"_s);
        Retype(d, u"Phone_Edit"_s, u"(000) 999-00-00"_s);
        // Fax and e-mail are emptied, yet the expected records below still hold kFax and kEmail:
        // an emptied field keeps its stored value.
        Erase(EditOf(d, u"Fax_Edit"_s));
        Erase(EditOf(d, u"Email_Edit"_s));
        Click(ButtonOf(d, u"AddFirmLastButton"_s));
        return d.result();
    });
    Click(form.ChangeFirmButton);

    // Both Alpha records take the new name and phone, while record 2 and the closing line stay
    // unchanged.
    QCOMPARE(h.SettingsBytes(),
             CustomerHarness::Expected(
                 CustomerHarness::Record(0, u"ООО «Альфа-М»"_s, u"(000) 999-00-00"_s, kFax, kEmail, {}) +
                 CustomerHarness::Record(1, u"ООО «Альфа-М»"_s, u"(000) 999-00-00"_s, kFax, kEmail,
                                         u"Контакт А"_s) +
                 AlphaWithContact().mid(10)));
    // The contact person followed the organisation to its new name.
    ClickEntry(form.FirmsListBox, u"ООО «Альфа-М»"_s);
    QCOMPARE(Entries(form.NamesListBox), QStringList{u"Контакт А"_s});
}

void TestCustomerDialogs::newContactGetsOrganisationsCurrentDetails() {
    CustomerHarness h;
    h.WriteSettings(AlphaWithContact());
    TDataForm form(h.fake, h.folder.path(), h.settingsReady);
    form.show();
    ClickEntry(form.FirmsListBox, kAlpha);
    h.fake.Queue([](QDialog& d) {
        Retype(d, u"Phone_Edit"_s, u"(000) 999-00-00"_s);
        Retype(d, u"Fax_Edit"_s, u"(000) 999-00-01"_s);
        Retype(d, u"Email_Edit"_s, u"new@example.ru"_s);
        Click(ButtonOf(d, u"AddFirmLastButton"_s));
        return d.result();
    });
    Click(form.ChangeFirmButton);
    // Only phone, fax and e-mail changed, so the organisation is still found under its old name.
    ClickEntry(form.FirmsListBox, kAlpha);
    h.fake.Queue([](QDialog& d) {
        Type(EditOf(d, u"NameEdit"_s), u"Новиков"_s);
        Click(ButtonOf(d, u"AddNameLastButton"_s));
        return d.result();
    });
    Click(form.AddNameButton);

    const QStringList lines = CustomerHarness::SplitSettings(h.SettingsBytes());
    QCOMPARE(lines.mid(15, 5), CustomerHarness::Record(3, kAlpha, u"(000) 999-00-00"_s, u"(000) 999-00-01"_s,
                                                       u"new@example.ru"_s, u"Новиков"_s));
    // 4 records of 5 lines plus the closing line give 21, so nothing else was added.
    QCOMPARE(lines.size(), 21);
    QCOMPARE(Entries(form.NamesListBox), (QStringList{u"Контакт А"_s, u"Новиков"_s}));
    QCOMPARE(SelectedEntry(form.FirmsListBox), kAlpha);
}

void TestCustomerDialogs::contactDialogWithoutSettingsFile() {
    CustomerHarness h;
    h.WriteSettings(AlphaWithContact());
    TDataForm form(h.fake, h.folder.path(), h.settingsReady);
    form.show();
    ClickEntry(form.FirmsListBox, kAlpha);
    // The file is removed after the form has loaded, so the form works from what it already holds.
    QVERIFY(QFile::remove(h.SettingsPath()));

    Seen seen;
    bool openAfterCancel = false;
    h.fake.Queue([&](QDialog& d) {
        // Without a settings file, Cancel is disabled, and Escape must not close the dialog
        // either.
        seen.cancelEnabled = ButtonOf(d, u"CancelButton2"_s)->isEnabled();
        Click(ButtonOf(d, u"CancelButton2"_s));
        QTest::keyClick(&d, Qt::Key_Escape);
        openAfterCancel = d.isVisible();
        // Adding a name still closes the dialog.
        Type(EditOf(d, u"NameEdit"_s), u"Петров"_s);
        Click(ButtonOf(d, u"AddNameLastButton"_s));
        seen.stillOpen = d.isVisible();
        return d.result();
    });
    Click(form.AddNameButton);

    QVERIFY(!seen.cancelEnabled);
    QVERIFY(openAfterCancel);
    QVERIFY(!seen.stillOpen);
    // Adding a name does not create the settings file again.
    QVERIFY(!QFile::exists(h.SettingsPath()));
    QVERIFY(h.fake.shown.size() == 1);  // no message either
}

void TestCustomerDialogs::failedChangeKeepsDialogOpen() {
    CustomerHarness h;
    h.WriteSettings(AlphaWithContact());
    TDataForm form(h.fake, h.folder.path(), h.settingsReady);
    form.show();
    ClickEntry(form.FirmsListBox, kAlpha);
    ClickEntry(form.NamesListBox, u"Контакт А"_s);
    // From here on, writes to the settings file fail.
    h.BlockSettings();

    bool firmOpen = false;
    h.fake.Queue([&](QDialog& d) {
        Retype(d, u"Phone_Edit"_s, u"2"_s);
        Click(ButtonOf(d, u"AddFirmLastButton"_s));  // the error message is shown and dismissed
        // The dialog must stay open with the typed phone still in it, so the user can retry.
        firmOpen = d.isVisible() && EditOf(d, u"Phone_Edit"_s)->text() == u"2"_s;
        Click(ButtonOf(d, u"CancelButton1"_s));
        return d.result();
    });
    Click(form.ChangeFirmButton);
    bool nameOpen = false;
    h.fake.Queue([&](QDialog& d) {
        Retype(d, u"NameEdit"_s, u"Другой"_s);
        Click(ButtonOf(d, u"AddNameLastButton"_s));
        nameOpen = d.isVisible();
        Click(ButtonOf(d, u"CancelButton2"_s));
        return d.result();
    });
    Click(form.ChangeNameButton);

    QVERIFY(firmOpen);
    QVERIFY(nameOpen);
    QStringList titles;
    for (const FakeDialogs::Shown& shown : h.fake.shown) {
        titles.append(shown.title);
    }
    // Each failed change is followed by an error message, in the order the dialogs were shown.
    QCOMPARE(titles, (QStringList{u"Добавление реквизитов организации"_s, u"Ошибка"_s,
                                  u"Добавление контактного лица"_s, u"Ошибка"_s}));
    // The form's lines in memory must not take up the failed changes either.
    QCOMPARE(form.Lines.Lines(), AlphaWithContact());
    QCOMPARE(Entries(form.FirmsListBox), (QStringList{kAlpha, kBeta}));
    QCOMPARE(Entries(form.NamesListBox), QStringList{u"Контакт А"_s});
}

void TestCustomerDialogs::validatorRefusesWhatTheFileCannotHold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty") << QString() << true;
    // Every character in this text has a byte in code page 1251.
    QTest::newRow("Cyrillic, guillemets, dash, euro, numero") << u"ООО «Ёлка» — 5 € № 7"_s << true;
    QTest::newRow("Greek letter") << u"Ωмега"_s << false;
    QTest::newRow("Chinese") << u"漢"_s << false;
    // Line breaks are refused, since each stored value takes one line of the line file.
    QTest::newRow("line feed") << u"a\nb"_s << false;
    QTest::newRow("carriage return") << u"a\rb"_s << false;
}

void TestCustomerDialogs::validatorRefusesWhatTheFileCannotHold() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    Cp1251Validator validator;
    int pos = 0;
    // Any state other than Acceptable counts as refused.
    QCOMPARE(validator.validate(text, pos) == QValidator::Acceptable, accepted);
}

void TestCustomerDialogs::editsRefuseCharactersOutsideCodePage() {
    CustomerHarness h;
    h.WriteSettings(AlphaWithContact());
    TDataForm form(h.fake, h.folder.path(), h.settingsReady);
    form.show();
    QStringList typed;
    h.fake.Queue([&](QDialog& d) {
        for (const QString& edit : {u"Org_Name_Edit"_s, u"Phone_Edit"_s, u"Fax_Edit"_s, u"Email_Edit"_s}) {
            // Only the character with no byte in the code page is dropped; the rest of the typed
            // text stays.
            Type(EditOf(d, edit), u"Ωмега"_s);
            typed.append(EditOf(d, edit)->text());
        }
        Click(ButtonOf(d, u"CancelButton1"_s));
        return d.result();
    });
    Click(form.AddFirmButton);
    ClickEntry(form.FirmsListBox, kAlpha);
    h.fake.Queue([&](QDialog& d) {
        Type(EditOf(d, u"NameEdit"_s), u"漢Иван"_s);
        typed.append(EditOf(d, u"NameEdit"_s)->text());
        Click(ButtonOf(d, u"CancelButton2"_s));
        return d.result();
    });
    Click(form.AddNameButton);

    QCOMPARE(typed, (QStringList{u"мега"_s, u"мега"_s, u"мега"_s, u"мега"_s, u"Иван"_s}));
}

// The dialogs are real widgets, so this test needs a full application object.
QTEST_MAIN(TestCustomerDialogs)
#include "test_customerdialogs.moc"
