/*
 * Exercises the order wizard's final page, TFinalPage, built with FakeDialogs over a temporary
 * folder whose settings file each test may write. The tests cover the page's layout and tab order,
 * the reset done by StartNew, the FinalPageCode rules and the focus moves of FinalPageCheck, and
 * how organisation and contact lists and customer details are read from the settings file. The
 * shared folder_ outlives single tests, so init clears the settings path before each one. Dialogs
 * the page raises land in dialogs.shown, which several tests expect to stay empty.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/linefile.h"
#include "fakedialogs.h"
#include "finalcontrols.h"
#include "storage/settingsfile.h"

using namespace Qt::StringLiterals;

namespace {

// kAlpha and kBeta appear in kSettings; kGone never does, so it plays an organisation the settings
// file no longer lists.
const QString kAlpha = u"ООО «Альфа»"_s;
const QString kBeta = u"ЗАО «Бета»"_s;
const QString kGone = u"ИП Ушедший"_s;

// Builds the five key=value lines of settings entry i, with fax and mail derived from i. For
// example Record(2, kAlpha, "113", "Петров") yields Org_Name2, Phone2=113, Fax2=fax2,
// E-mail2=mail2 and Name2=Петров.
QStringList Record(int i, const QString& org, const QString& phone, const QString& name) {
    const QString n = QString::number(i);
    return {u"Org_Name"_s + n + u'=' + org, u"Phone"_s + n + u'=' + phone, u"Fax"_s + n + u"=fax"_s + n,
            u"E-mail"_s + n + u"=mail"_s + n, u"Name"_s + n + u'=' + name};
}

// Альфа with the contacts Иванов (twice) and Петров; Бета without contacts.
const QStringList kSettings =
    Record(0, kAlpha, u"111"_s, QString()) + Record(1, kAlpha, u"112"_s, u"Иванов"_s) +
    Record(2, kAlpha, u"113"_s, u"Петров"_s) + Record(3, kBeta, u"222"_s, QString()) +
    Record(4, kAlpha, u"114"_s, u"Иванов"_s) + QStringList{u"N_ORDER=17"_s};

// Returns the box's item texts in list order, so a comparison also catches a wrong order or a
// dropped repeat.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// Picks the item as the user does with the keyboard, which reports the choice.
void Pick(QComboBox* box, int index) {
    // Setting index - 1 first lets one Down press land exactly on index; for index 0 that start is
    // -1, no choice at all.
    box->setCurrentIndex(index - 1);
    QTest::keyClick(box, Qt::Key_Down);
    // Confirms the key press really reached the wanted row, so later expectations do not run
    // against the wrong item.
    QCOMPARE(box->currentIndex(), index);
}

}  // namespace

class TestFinalPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function. unreadableSettingsFile puts a folder at the settings path
    // and other tests write a file there, so both removals are needed for every test to start
    // without settings.
    void init() {
        QVERIFY(folder_.isValid());
        QFile::remove(settings::PathIn(folder_.path()));
        QDir(settings::PathIn(folder_.path())).removeRecursively();
    }

    void pageAsDesigned() {
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        QCOMPARE(page.objectName(), u"Panel7"_s);
        const QList<std::pair<QString, QString>> buttons = {
            {u"Print_Preview_Button"_s, u"Предварительный просмотр"_s},
            {u"SaveFullButton"_s, u"Сохранить заказ"_s},
            {u"BackButton6"_s, u"<< Назад"_s},
            {u"CancelButton6"_s, u"Отмена"_s}};
        for (const auto& [name, text] : buttons) {
            auto* button = page.findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), text);
        }
        QStringList labels;
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            labels << label->text();
        }
        for (const QString& text :
             {u"Присвоить заказу №"_s, u"Название организации"_s, u"Контактное лицо"_s,
              u"Комментарий(используется только для имени файла заказа):"_s,
              u"Примечания(то что не удалось указать в программе):"_s,
              u"На этой странице Вы можете оставить свои необходимые примечания и сохранить заказ(если "
              u"указаны "
              u"не все необходимые параметры возможно только сохранение в черновик)"_s}) {
            QVERIFY2(labels.contains(text), qPrintable(text));
        }
        // Neither list is editable, so the user can only choose among the names the page supplies.
        QVERIFY(!Organisations(page)->isEditable());
        QVERIFY(!Contacts(page)->isEditable());
        QCOMPARE(LimitHint(page)->text(), u"Не более 10 строк примечаний"_s);
        QVERIFY(LimitHint(page)->isHidden());
        QVERIFY(page.minimumSizeHint().width() <= 798);
        QVERIFY(page.minimumSizeHint().height() <= 598);

        // Tab goes through the controls as they stand on the page.
        const QList<QWidget*> order = {Number(page),
                                       Organisations(page),
                                       Contacts(page),
                                       Comment(page),
                                       Memo(page),
                                       Control<QPushButton>(page, "Print_Preview_Button"),
                                       Control<QPushButton>(page, "SaveFullButton"),
                                       Control<QPushButton>(page, "BackButton6"),
                                       Control<QPushButton>(page, "CancelButton6")};
        // For each pair, walks the focus chain past widgets that take no Tab focus, such as the
        // labels, and expects the next stop to be the following control; the last button has no
        // successor to check.
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget* next = order[i]->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus)) {
                next = next->nextInFocusChain();
            }
            QCOMPARE(next, order[i + 1]);
        }
    }

    // Fills the controls with stale text first, so the assertions show that StartNew clears the
    // comment, memo and contact list, replaces the organisations and leaves none chosen.
    void startNew() {
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        Comment(page)->setText(u"old"_s);
        Memo(page)->setPlainText(u"old"_s);
        Organisations(page)->addItem(u"old"_s);
        Contacts(page)->addItem(u"old"_s);
        page.StartNew({kAlpha, kBeta}, 18);
        QCOMPARE(Number(page)->text(), u"18"_s);
        QVERIFY(Comment(page)->text().isEmpty());
        QVERIFY(Memo(page)->toPlainText().isEmpty());
        QCOMPARE(Items(Organisations(page)), (QStringList{kAlpha, kBeta}));
        QCOMPARE(Organisations(page)->currentIndex(), -1);
        QCOMPARE(Contacts(page)->count(), 0);
    }

    // Codes: 0 passes, 1 no organisation, 2 no contact, 3 bad order number. The empty-number row
    // also lacks organisation and contact yet yields 3, and the no-organisation rows yield 1 even
    // without a contact, so the number is judged first, then the organisation, then the contact.
    void finalPageCode_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("org");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<int>("code");
        QTest::newRow("complete") << u"5"_s << kAlpha << u"Иванов"_s << 0;
        QTest::newRow("number 0") << u"0"_s << kAlpha << u"Иванов"_s << 3;
        QTest::newRow("number empty") << QString() << QString() << QString() << 3;
        // Of these rows only "0" and the empty text fail the number test; 00, abc, " 5" and 5a are
        // not rejected.
        QTest::newRow("number 00 passes") << u"00"_s << kAlpha << u"Иванов"_s << 0;
        QTest::newRow("letters pass") << u"abc"_s << kAlpha << u"Иванов"_s << 0;
        QTest::newRow("blank and 5 passes") << u" 5"_s << kAlpha << u"Иванов"_s << 0;
        QTest::newRow("5a passes") << u"5a"_s << kAlpha << u"Иванов"_s << 0;
        QTest::newRow("no organisation") << u"5"_s << QString() << u"Иванов"_s << 1;
        QTest::newRow("no organisation, no contact") << u"5"_s << QString() << QString() << 1;
        QTest::newRow("no contact") << u"5"_s << kAlpha << QString() << 2;
    }
    void finalPageCode() {
        QFETCH(QString, number);
        QFETCH(QString, org);
        QFETCH(QString, contact);
        QFETCH(int, code);
        QCOMPARE(FinalPageCode(number, org, contact), code);
    }

    void checkMovesFocus_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("org");      // index to choose, -1 none
        QTest::addColumn<int>("contact");  // index to choose, -1 none
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("focus");  // empty: stays on the comment
        QTest::newRow("number 0") << u"0"_s << 0 << 0 << 3 << u"n_order_Edit"_s;
        QTest::newRow("no organisation") << u"7"_s << -1 << -1 << 1 << u"OrgNamesComboBox"_s;
        QTest::newRow("no contact") << u"7"_s << 0 << -1 << 2 << u"NamesComboBox"_s;
        QTest::newRow("complete") << u"7"_s << 0 << 0 << 0 << QString();
    }
    // FinalPageCheck returns the same codes and moves focus to the control at fault; with code 0
    // focus stays on the comment edit, and no dialog is shown either way.
    void checkMovesFocus() {
        QFETCH(QString, number);
        QFETCH(int, org);
        QFETCH(int, contact);
        QFETCH(int, code);
        QFETCH(QString, focus);
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        // Focus is only tracked in an active window, so the page is shown and awaited before
        // focusWidget is read.
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.StartNew({kAlpha}, 1);
        // StartNew empties the contacts, so the contact is added after it for the index columns to
        // have something to choose.
        Contacts(page)->addItem(u"Иванов"_s);
        Number(page)->setText(number);
        Organisations(page)->setCurrentIndex(org);
        Contacts(page)->setCurrentIndex(contact);
        Comment(page)->setFocus();
        QCOMPARE(page.FinalPageCheck(), code);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus.isEmpty() ? u"CommentEdit"_s : focus);
        // A rejected number is also fully selected, so typing replaces it.
        if (code == 3) {
            QCOMPARE(Number(page)->selectedText(), number);
        }
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Picking an organisation lists its contact persons afresh, repeats kept, none chosen; choosing
    // from code does not.
    void pickingAnOrganisationListsItsContacts() {
        // Writes kSettings so the page has contacts to list: Иванов from records 1 and 4, Петров
        // from record 2.
        QVERIFY(WriteLineFile(settings::PathIn(folder_.path()), kSettings).ok);
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.show();
        page.StartNew({kAlpha, kBeta}, 18);

        Organisations(page)->setCurrentIndex(0);
        QCOMPARE(Contacts(page)->count(), 0);

        Pick(Organisations(page), 0);
        // The contacts come in file order, the empty names of records 0 and 3 left out and Иванов
        // kept twice.
        QCOMPARE(Items(Contacts(page)), (QStringList{u"Иванов"_s, u"Петров"_s, u"Иванов"_s}));
        QCOMPARE(Contacts(page)->currentIndex(), -1);

        // A chosen contact does not survive a change of organisation: picking Бета clears the
        // list, so FinalPageCheck reports code 2, no contact.
        Contacts(page)->setCurrentIndex(1);
        Pick(Organisations(page), 1);
        QCOMPARE(Contacts(page)->count(), 0);  // Бета has no contact persons
        QCOMPARE(page.FinalPageCheck(), 2);

        // Returning to Альфа rebuilds its three contacts instead of restoring the earlier choice.
        Pick(Organisations(page), 0);
        QCOMPARE(Contacts(page)->count(), 3);
        QCOMPARE(Contacts(page)->currentText(), QString());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Without any settings file, refreshing the contacts drops leftover entries and raises no
    // dialog.
    void contactsWithoutSettingsFile() {
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.StartNew({kAlpha}, 1);
        Contacts(page)->addItem(u"leftover"_s);
        Organisations(page)->setCurrentIndex(0);
        // Calls the organisation-change handler directly, standing in for a user pick.
        page.OrgNamesComboBoxChange();
        QCOMPARE(Contacts(page)->count(), 0);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A settings file that cannot be read is reported and gives nothing; the order keeps its details.
    void unreadableSettingsFile() {
        QVERIFY(QDir().mkpath(settings::PathIn(folder_.path())));  // a folder in its place
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.StartNew({kAlpha}, 1);
        Organisations(page)->setCurrentIndex(0);
        page.OrgNamesComboBoxChange();
        QCOMPARE(Contacts(page)->count(), 0);
        TCustomerInfo customer;
        customer.phone = u"kept"_s;
        page.CollectCustomer(customer);
        QCOMPARE(customer.org_name, kAlpha);
        QCOMPARE(customer.phone, u"kept"_s);
        // One error from the contact refresh and one from CollectCustomer, each naming the
        // settings file.
        QCOMPARE(dialogs.shown.size(), 2);
        for (const FakeDialogs::Shown& shown : dialogs.shown) {
            QCOMPARE(shown.title, u"Ошибка"_s);
            QVERIFY(shown.text.contains(TSettingsFile::kFileName));
        }
    }

    void showCustomer_data() {
        QTest::addColumn<bool>("withSettings");
        QTest::addColumn<QString>("org");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<int>("orgIndex");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<int>("contactIndex");
        // Альфа's contacts in file order, listed once ShowCustomer finds the organisation.
        const QStringList alphaContacts = {u"Иванов"_s, u"Петров"_s, u"Иванов"_s};
        QTest::newRow("both found") << true << kAlpha << u"Петров"_s << 2 << alphaContacts << 1;
        // Иванов matches both index 0 and index 2, and the later one is chosen.
        QTest::newRow("of equal contacts the last")
            << true << kAlpha << u"Иванов"_s << 2 << alphaContacts << 2;
        QTest::newRow("contact gone") << true << kAlpha << u"Сидоров"_s << 2 << alphaContacts << -1;
        // kGone matches nothing and is not added to the list, so nothing is chosen.
        QTest::newRow("organisation gone") << true << kGone << u"Иванов"_s << -1 << QStringList() << -1;
        // Matching is case-sensitive: a lower-case name finds nothing and the contact list stays
        // empty.
        QTest::newRow("letter case differs")
            << true << u"ооо «альфа»"_s << u"Иванов"_s << -1 << QStringList() << -1;
        QTest::newRow("no settings file") << false << kAlpha << u"Иванов"_s << -1 << QStringList() << -1;
    }
    void showCustomer() {
        QFETCH(bool, withSettings);
        QFETCH(QString, org);
        QFETCH(QString, contact);
        QFETCH(int, orgIndex);
        QFETCH(QStringList, contacts);
        QFETCH(int, contactIndex);
        if (withSettings) {
            QVERIFY(WriteLineFile(settings::PathIn(folder_.path()), kSettings).ok);
        }
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        // The list starts with Бета, which the settings file also holds, and Прежняя, which it
        // does not; the leftover contact shows that ShowCustomer clears the old contacts in every
        // row.
        page.StartNew({kBeta, u"Прежняя"_s}, 1);
        Contacts(page)->addItem(u"leftover"_s);
        TCustomerInfo customer;
        customer.org_name = org;
        customer.contact_name = contact;
        page.ShowCustomer(customer);

        // Organisations the list lacks are added after those it holds, each once.
        const QStringList organisations =
            withSettings ? QStringList{kBeta, u"Прежняя"_s, kAlpha} : QStringList{kBeta, u"Прежняя"_s};
        // Бета, already listed, is not added again, and Прежняя stays though the file lacks it; a
        // found Альфа therefore sits at index 2.
        QCOMPARE(Items(Organisations(page)), organisations);
        QCOMPARE(Organisations(page)->currentIndex(), orgIndex);
        QCOMPARE(Items(Contacts(page)), contacts);
        QCOMPARE(Contacts(page)->currentIndex(), contactIndex);
        QCOMPARE(Contacts(page)->currentText(), contactIndex < 0 ? QString() : contact);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // org indexes the list {kBeta, kAlpha, kGone} that collectCustomer sets up.
    void collectCustomer_data() {
        QTest::addColumn<bool>("withSettings");
        QTest::addColumn<int>("org");  // index in the list, -1 none
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("email");
        // Альфа has four records and the details come from the first, record 0, not from the
        // chosen contact's own record.
        QTest::newRow("first record of the organisation") << true << 1 << u"111"_s << u"fax0"_s << u"mail0"_s;
        QTest::newRow("Бета") << true << 0 << u"222"_s << u"fax3"_s << u"mail3"_s;
        // Never another organisation's details.
        QTest::newRow("not in the file") << true << 2 << QString() << QString() << QString();
        QTest::newRow("none chosen") << true << -1 << QString() << QString() << QString();
        // Without the file the old details are kept, unlike a readable file that lacks the
        // organisation, which blanks them.
        QTest::newRow("no settings file: kept")
            << false << 1 << u"old phone"_s << u"old fax"_s << u"old mail"_s;
    }
    void collectCustomer() {
        QFETCH(bool, withSettings);
        QFETCH(int, org);
        QFETCH(QString, phone);
        QFETCH(QString, fax);
        QFETCH(QString, email);
        if (withSettings) {
            QVERIFY(WriteLineFile(settings::PathIn(folder_.path()), kSettings).ok);
        }
        FakeDialogs dialogs;
        TFinalPage page(dialogs, folder_.path());
        page.StartNew({kBeta, kAlpha, kGone}, 1);
        Organisations(page)->setCurrentIndex(org);
        // Choosing the organisation from code leaves the contacts alone, so these items remain for
        // the contact choice.
        Contacts(page)->addItems({u"Иванов"_s, u"Петров"_s});
        Contacts(page)->setCurrentIndex(1);
        TCustomerInfo customer{u"объект"_s, u"old"_s, u"old phone"_s, u"old fax"_s, u"old mail"_s, u"old"_s};
        page.CollectCustomer(customer);
        QCOMPARE(customer.object_name, u"объект"_s);
        // org_name copies the list's current text, which is empty when nothing is chosen.
        QCOMPARE(customer.org_name, Organisations(page)->currentText());
        QCOMPARE(customer.contact_name, u"Петров"_s);
        QCOMPARE(customer.phone, phone);
        QCOMPARE(customer.fax, fax);
        QCOMPARE(customer.email, email);
    }

private:
    // One temporary folder serves every test function of this object; init clears its settings
    // path.
    QTemporaryDir folder_;
};

QTEST_MAIN(TestFinalPage)
#include "test_finalpage.moc"
