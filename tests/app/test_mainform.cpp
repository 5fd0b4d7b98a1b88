/*
 * Tests the main window, TMainForm, by driving it through FakeDialogs. FakeDialogs records every
 * dialog the form shows and every file-open request, and answers queued dialogs in the order they
 * open; a dialog with no queued answer is cancelled. Each test builds a form over the temporary
 * folder that init has just emptied. It may first seed a settings file or saved order files there.
 * It then clicks buttons or calls form methods and checks the current page, the caption, button
 * states, form.order, form.state and what FakeDialogs recorded.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "app/mainform.h"
#include "app/programicon.h"
#include "common/linefile.h"
#include "common/translations.h"
#include "control.h"
#include "fakedialogs.h"
#include "order/orderfile.h"
#include "storage/orderstore.h"
#include "storage/settingsfile.h"
#include "wizard/featurespage.h"
#include "wizard/finalpage.h"
#include "wizard/productspage.h"
#include "wizard/systemspage.h"

using namespace Qt::StringLiterals;

namespace {

// The start-menu caption, compared exactly; wizard pages extend it with kNumberMark and the
// proposed order number.
const QString kBase = u"Заказ для «КВАРЕЛ-ПРИБОР» версия 1.0  "_s;
// Cyrillic Ze, Latin A K A, Cyrillic Ze.
const QString kNumberMark = u"::\u0417AKA\u0417 \u2116 "_s;

// Writes the lines to the settings path that settings::PathIn gives for the folder. A failed
// QVERIFY inside this void helper only returns from the helper, so the calling test goes on after
// the failure is recorded.
void WriteSettings(const QString& folder, const QStringList& lines) {
    QVERIFY(WriteLineFile(settings::PathIn(folder), lines).ok);
}

// The user's answers when the data window opens the organisation dialog as it is shown (no
// settings file yet): "ООО «Гамма»" is added, then the data window is closed.
void QueueFirstOrganisation(FakeDialogs& dialogs, const std::function<void(QDialog&)>& look = {}) {
    // The first answer goes to the organisation dialog, which opens nested while the data window
    // is still being shown. The optional look callback inspects it before anything is filled in.
    dialogs.Queue([look](QDialog& addFirm) {
        if (look) {
            look(addFirm);
        }
        // The name is inserted directly but the phone is typed key by key, so the dialog sees it
        // as user input.
        addFirm.findChild<QLineEdit*>(u"Org_Name_Edit"_s)->insert(u"ООО «Гамма»"_s);
        QTest::keyClicks(addFirm.findChild<QLineEdit*>(u"Phone_Edit"_s), u"123"_s);
        // The click on AddFirmLastButton is what closes the dialog, so result() is read only after
        // it.
        QTest::mouseClick(addFirm.findChild<QPushButton*>(u"AddFirmLastButton"_s), Qt::LeftButton);
        return addFirm.result();
    });
    // The second answer is for the data window itself, which regains control once the organisation
    // dialog returns; accepting it closes it.
    dialogs.Queue([](QDialog& data) {
        data.accept();
        return data.result();
    });
}

// Settings with three indexed organisation entries and N_ORDER=17, from which the tests expect 18
// as the proposed number. Entries 0 and 1 share the organisation "ООО «Альфа»" with different
// contacts, so the organisation combo lists two distinct names, not three.
const QStringList kTwoOrganisations = {u"Org_Name0=ООО «Альфа»"_s,
                                       u"Phone0=(000) 111-22-33"_s,
                                       u"Fax0=(000) 111-22-34"_s,
                                       u"E-mail0="_s,
                                       u"Name0="_s,
                                       u"Org_Name1=ООО «Альфа»"_s,
                                       u"Phone1=(000) 111-22-33"_s,
                                       u"Fax1=(000) 111-22-34"_s,
                                       u"E-mail1="_s,
                                       u"Name1=Контакт А"_s,
                                       u"Org_Name2=ЗАО «Бета»"_s,
                                       u"Phone2=(000) 444-55-66"_s,
                                       u"Fax2="_s,
                                       u"E-mail2="_s,
                                       u"Name2="_s,
                                       u"N_ORDER=17"_s};

}  // namespace

// Each private slot is one test; folder_ is the program folder shared by all of them and reset by
// init.
class TestMainForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before every test function and every data row, so no settings file or
    // order folder from one test reaches the next.
    void init() {
        QVERIFY(folder_.isValid());
        QDir(folder_.path()).removeRecursively();
        QDir().mkpath(folder_.path());
    }

    // Checks the start menu as built: seven stacked pages named Panel1 to Panel7 with Panel1
    // current. Each button has no text of its own; its caption sits in a QLabel named after the
    // button plus "_Label".
    void startMenuAsDesigned() {
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        QCOMPARE(form.windowTitle(), kBase);
        QCOMPARE(form.size(), QSize(800, 600));
        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel1"));
        QCOMPARE(form.Pages->count(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(form.Pages->widget(i)->objectName(), u"Panel%1"_s.arg(i + 1));
        }
        // Pairs of button object name and the text its label must show.
        const QList<std::pair<const char*, QString>> buttons = {
            {"New_Zakaz_Button", u"Новый заказ"_s},
            {"New_Zakaz_On_Old_Button", u"Новый заказ на основе составленного ранее"_s},
            {"Continue_Old_Button", u"Продолжить неоконченный заказ"_s},
            {"Print_View_Button", u"Просмотр и печать карты заказа"_s},
            {"EmailButton", u"Отправить заказ по E-Mail"_s},
            {"Preferences_Button", u"Настройки"_s},
            {"ExitBitBtn", u"Выход"_s}};
        for (const auto& [name, label] : buttons) {
            auto* button = form.findChild<QPushButton*>(QLatin1StringView(name));
            QVERIFY2(button, name);
            QCOMPARE(button->size(), QSize(65, 49));
            QVERIFY(button->text().isEmpty());
            auto* buddy = form.findChild<QLabel*>(QLatin1StringView(name) + u"_Label"_s);
            QVERIFY2(buddy, name);
            QCOMPARE(buddy->text(), label);
        }
        // The read-only introduction is split on newlines; it must have exactly five lines, and
        // only the first and last are compared.
        const QStringList intro = Control<QPlainTextEdit>(form, "Memo3")->toPlainText().split(u'\n');
        QCOMPARE(intro.size(), 5);
        QCOMPARE(intro[0],
                 u"Теплосчетчики \"Кварел\" обладают большим числом характеристик и каждый теплосчетчик "_s);
        QCOMPARE(intro[4], u"каждого объекта учета тепла. "_s);
        QVERIFY(Control<QPlainTextEdit>(form, "Memo3")->isReadOnly());
    }

    // Without a settings file every activation disables the five buttons and opens the data window
    // (which at once offers a first organisation), but not on the activation its own closing causes.
    void activationWithoutSettings() {
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.show();
        // Counts only dialogs titled "Данные", so the nested organisation dialog is not mistaken
        // for another data window.
        const auto dataWindows = [&dialogs] {
            return std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                                 [](const FakeDialogs::Shown& s) { return s.title == u"Данные"_s; });
        };
        form.FormActivate();
        const QList<QPushButton*> needSettings = {Control<QPushButton>(form, "New_Zakaz_Button"),
                                                  Control<QPushButton>(form, "New_Zakaz_On_Old_Button"),
                                                  Control<QPushButton>(form, "Continue_Old_Button"),
                                                  Control<QPushButton>(form, "Print_View_Button"),
                                                  Control<QPushButton>(form, "EmailButton")};
        for (QPushButton* button : needSettings) {
            QVERIFY(!button->isEnabled());
        }
        QVERIFY(Control<QPushButton>(form, "Preferences_Button")->isEnabled());
        QVERIFY(Control<QPushButton>(form, "ExitBitBtn")->isEnabled());
        QCOMPARE(dataWindows(), 1);
        // The organisation dialog is recorded after the data window because it opens while the
        // data window is being shown; neither has an answer, so both are cancelled.
        QCOMPARE(dialogs.shown.constLast().title, u"Добавление реквизитов организации"_s);

        // The form skips exactly one activation after the data window closes; the next one opens
        // it again, as the count of 2 shows.
        form.FormActivate();  // caused by the data window closing
        QCOMPARE(dataWindows(), 1);
        form.FormActivate();  // the user comes back later
        QCOMPARE(dataWindows(), 2);
        QVERIFY(!form.state.settings_ready);

        // Opened from "Настройки" and closed with still no file: the same.
        QTest::mouseClick(Control<QPushButton>(form, "Preferences_Button"), Qt::LeftButton);
        QCOMPARE(dataWindows(), 3);
        form.FormActivate();  // caused by the data window closing
        QCOMPARE(dataWindows(), 3);

        // Once a settings file exists, activation enables the five buttons and opens no data
        // window, so the count stays at 3.
        WriteSettings(folder_.path(), {u"N_ORDER=0"_s});
        form.FormActivate();
        QCOMPARE(dataWindows(), 3);
        for (QPushButton* button : needSettings) {
            QVERIFY(button->isEnabled());
        }
        QVERIFY(form.state.settings_ready);
    }

    // First run: the organisation entered in the data window makes the start menu usable.
    void firstOrganisationEnablesStartMenu() {
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.show();
        // The organisation dialog opens while the data window is being shown, so it answers first.
        QSize dataWindowSize;
        QSize dataWindowHandleSize;
        QueueFirstOrganisation(dialogs, [&](QDialog& addFirm) {
            // The data window is on the screen at its own size, not at the platform's default.
            const QWidget* data = addFirm.parentWidget()->window();
            dataWindowSize = data->size();
            dataWindowHandleSize = data->windowHandle()->size();
        });
        form.FormActivate();
        // The native window handle having the same size as the widget shows the data window was
        // sized before it was shown.
        QCOMPARE(dataWindowHandleSize, dataWindowSize);
        // Any width above 300 rules out a small default size.
        QVERIFY(dataWindowSize.width() > 300);
        QVERIFY(form.state.settings_ready);
        QVERIFY(Control<QPushButton>(form, "New_Zakaz_Button")->isEnabled());
        QVERIFY(Control<QPushButton>(form, "EmailButton")->isEnabled());
        QVERIFY(settings::Exists(folder_.path()));

        // With the settings file just written, the new order offers only the organisation entered
        // and proposes number 1.
        QTest::mouseClick(Control<QPushButton>(form, "New_Zakaz_Button"), Qt::LeftButton);
        QCOMPARE(Control<QComboBox>(form, "OrgNamesComboBox")->count(), 1);
        QCOMPARE(Control<QComboBox>(form, "OrgNamesComboBox")->itemText(0), u"ООО «Гамма»"_s);
        QCOMPARE(Control<QLineEdit>(form, "n_order_Edit")->text(), u"1"_s);
    }

    // The first-run organisation dialog cancelled, an organisation added later through "Настройки":
    // the buttons are usable as soon as the data window closes, without another activation (none
    // comes where there is no window manager).
    void organisationAddedLaterEnablesStartMenu() {
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.show();
        form.FormActivate();  // no answers: the organisation dialog and the data window are cancelled
        QVERIFY(!Control<QPushButton>(form, "New_Zakaz_Button")->isEnabled());

        // The answers must be queued before the click, because Preferences_Button opens the data
        // window and its nested organisation dialog synchronously.
        QueueFirstOrganisation(dialogs);
        QTest::mouseClick(Control<QPushButton>(form, "Preferences_Button"), Qt::LeftButton);
        QVERIFY(settings::Exists(folder_.path()));
        for (QPushButton* button :
             {Control<QPushButton>(form, "New_Zakaz_Button"),
              Control<QPushButton>(form, "New_Zakaz_On_Old_Button"),
              Control<QPushButton>(form, "Continue_Old_Button"),
              Control<QPushButton>(form, "Print_View_Button"), Control<QPushButton>(form, "EmailButton")}) {
            QVERIFY(button->isEnabled());
            // Each label is enabled together with its button, not just the button.
            QVERIFY(form.findChild<QLabel*>(button->objectName() + u"_Label"_s)->isEnabled());
        }
    }

    // Without settings the proposed number is 1 and no organisations are offered. With
    // kTwoOrganisations it is 17 + 1 = 18, and the duplicate "ООО «Альфа»" appears once.
    void newOrder_data() {
        QTest::addColumn<bool>("withSettings");
        QTest::addColumn<int>("proposed");
        QTest::addColumn<QStringList>("organisations");
        QTest::newRow("no settings file") << false << 1 << QStringList();
        QTest::newRow("N_ORDER=17") << true << 18 << QStringList{u"ООО «Альфа»"_s, u"ЗАО «Бета»"_s};
    }
    void newOrder() {
        QFETCH(bool, withSettings);
        QFETCH(int, proposed);
        QFETCH(QStringList, organisations);
        if (withSettings) {
            WriteSettings(folder_.path(), kTwoOrganisations);
        }
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        // Leftovers of an earlier run must not survive a new order.
        form.order.systems[3].filled = true;
        form.order.notes.comment = u"old"_s;
        Control<QLineEdit>(form, "ObjectNameEdit")->setText(u"old object"_s);
        Control<QLineEdit>(form, "oo2cEdit")->setText(u"4"_s);
        Control<QLineEdit>(form, "Edit7")->setText(u"25"_s);
        Control<QCheckBox>(form, "CheckBox2")->setChecked(true);
        Control<QPlainTextEdit>(form, "PSMemo")->setPlainText(u"note"_s);
        form.state.page_checks[2][1] = 5;
        form.state.from_draft = true;

        QTest::mouseClick(Control<QPushButton>(form, "New_Zakaz_Button"), Qt::LeftButton);

        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel2"));
        QCOMPARE(form.windowTitle(), kBase + kNumberMark + QString::number(proposed));
        QCOMPARE(form.state.proposed_order_number, proposed);
        QCOMPARE(Control<QLineEdit>(form, "n_order_Edit")->text(), QString::number(proposed));
        // The whole order must equal a default-constructed TOrder.
        QCOMPARE(form.order, TOrder{});
        QVERIFY(Control<QLineEdit>(form, "ObjectNameEdit")->text().isEmpty());
        // Count fields are reset to "0" rather than left empty.
        QCOMPARE(Control<QLineEdit>(form, "oo2cEdit")->text(), u"0"_s);
        QCOMPARE(Control<QLineEdit>(form, "Edit7")->text(), u"0"_s);
        QVERIFY(!Control<QCheckBox>(form, "CheckBox2")->isChecked());
        QVERIFY(Control<QPlainTextEdit>(form, "PSMemo")->toPlainText().isEmpty());
        QCOMPARE(form.state.page_checks[2][1], 0);
        QVERIFY(!form.state.from_draft);
        QStringList items;
        for (int i = 0; i < Control<QComboBox>(form, "OrgNamesComboBox")->count(); ++i) {
            items << Control<QComboBox>(form, "OrgNamesComboBox")->itemText(i);
        }
        QCOMPARE(items, organisations);
        // No organisation is preselected, and the contact combo stays empty while none is chosen.
        QCOMPARE(Control<QComboBox>(form, "OrgNamesComboBox")->currentIndex(), -1);
        QCOMPARE(Control<QComboBox>(form, "NamesComboBox")->count(), 0);

        // Leaving the wizard restores the caption exactly and keeps the order.
        form.order.number = 5;
        form.ShowStartMenu();
        QCOMPARE(form.windowTitle(), kBase);
        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel1"));
        QCOMPARE(form.order.number, 5);
    }

    // Which folder and filter the open dialog gets, and what a missing folder tells the user.
    void openDialogSettings_data() {
        // Each row sets the draft and view-any flags and whether the matching folder exists. It
        // then gives the message expected (empty for none), the folder the open dialog should
        // start in and its filter.
        QTest::addColumn<bool>("fromDraft");
        QTest::addColumn<bool>("viewAny");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("initialFolder");  // empty: the program folder
        QTest::addColumn<QString>("filter");
        // Filters are written as a description, then "|", then the patterns.
        const QString complete = u"Файлы заказов КВАРЕЛ (*.kvo) |*.kvo"_s;
        const QString drafts = u"Файлы не полных заказов КВАРЕЛ (*.kvn) |*.kvn"_s;
        const QString any = u"Файлы заказов КВАРЕЛ (*.kvo, *.kvn) |*.kvo; *.kvn"_s;
        QTest::newRow("orders") << false << false << true << QString() << u"Заказы"_s << complete;
        // When the folder is missing, the user is told, and the dialog starts in the program
        // folder.
        QTest::newRow("orders missing")
            << false << false << false << u"Не обнаружено файлов заказов"_s << QString() << complete;
        QTest::newRow("drafts") << true << false << true << QString() << u"Черновики"_s << drafts;
        QTest::newRow("drafts missing")
            << true << false << false << u"Не обнаружено черновиков заказов"_s << QString() << drafts;
        QTest::newRow("view, orders missing")
            << false << true << false << u"Не обнаружено файлов заказов"_s << QString() << any;
        QTest::newRow("view, orders present") << false << true << true << QString() << u"Заказы"_s << any;
        // In view mode with from_draft set, only Черновики is created and Заказы is missing. The
        // row expects no message, the program folder as start and the combined filter.
        QTest::newRow("view, drafts present, orders missing")
            << true << true << true << QString() << QString() << any;
    }
    void openDialogSettings() {
        QFETCH(bool, fromDraft);
        QFETCH(bool, viewAny);
        QFETCH(bool, folderExists);
        QFETCH(QString, message);
        QFETCH(QString, initialFolder);
        QFETCH(QString, filter);
        const QDir folder(folder_.path());
        if (folderExists) {
            folder.mkpath(fromDraft ? u"Черновики"_s : u"Заказы"_s);
        }
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.state.from_draft = fromDraft;
        form.state.view_any_order = viewAny;
        // The order number and opened file are set beforehand to see what a cancelled open does to
        // each.
        form.order.number = 99;
        form.state.opened_order_file = u"earlier"_s;

        // No AnswerOpen was given, so the fake open dialog is cancelled and OpenOrderFile returns
        // false.
        QVERIFY(!form.OpenOrderFile());  // cancelled

        QCOMPARE(dialogs.shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(dialogs.shown[0].text, message);
        }
        QCOMPARE(dialogs.opened.size(), 1);
        const QString expected = initialFolder.isEmpty() ? folder.path() : folder.filePath(initialFolder);
        QCOMPARE(dialogs.opened[0].initialPath, expected);
        QCOMPARE(dialogs.opened[0].filter, filter);
        QCOMPARE(form.order.number, 99);  // a cancelled open leaves the order alone
        // A cancelled open still clears opened_order_file, unlike the order itself.
        QVERIFY(form.state.opened_order_file.isEmpty());
    }

    // The kind of the chosen file decides `from_draft`, by its exact lower-case extension.
    void openSetsDraftFlagFromExtension_data() {
        // Only an exact lower-case "kvo" or "kvn" extension changes from_draft; "KVN" leaves it at
        // whatever it was before.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("kvo") << u"a.kvo"_s << true << false;
        QTest::newRow("kvn") << u"a.kvn"_s << false << true;
        QTest::newRow("KVN keeps true") << u"a.KVN"_s << true << true;
        QTest::newRow("KVN keeps false") << u"a.KVN"_s << false << false;
    }
    void openSetsDraftFlagFromExtension() {
        QFETCH(QString, name);
        QFETCH(bool, before);
        QFETCH(bool, after);
        TOrder saved;
        saved.number = 12;
        const QString path = QDir(folder_.path()).filePath(name);
        // SaveOrderFile takes the folder and the file name separately; its result.ok reports
        // success.
        QVERIFY(SaveOrderFile({folder_.path(), name}, saved).result.ok);
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.state.from_draft = before;
        // The next open dialog returns this path as if the user had chosen it.
        dialogs.AnswerOpen(path);
        QVERIFY(form.OpenOrderFile());
        QCOMPARE(form.state.from_draft, after);
        QCOMPARE(form.state.opened_order_file, path);
        QCOMPARE(form.order.number, 12);
    }

    void unreadableFileKeepsOrder() {
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.order.number = 7;
        // Заказы is never created, so the button first reports the missing folder and then cannot
        // read the chosen file.
        dialogs.AnswerOpen(QDir(folder_.path()).filePath(u"Заказы/нет такого.kvo"_s));
        QTest::mouseClick(Control<QPushButton>(form, "New_Zakaz_On_Old_Button"), Qt::LeftButton);
        QCOMPARE(form.order.number, 7);
        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel1"));
        // Two messages: the missing-folder one and the read error, which names the file.
        QCOMPARE(dialogs.shown.size(), 2);  // the missing folder, then the read error
        QVERIFY(dialogs.shown[1].text.contains(u"нет такого.kvo"_s));
    }

    // A draft continued: the pages show the file, the number is the newly proposed one.
    void continueDraft() {
        // Settings with N_ORDER=17, so the continued draft is offered number 18, not its saved 12.
        WriteSettings(folder_.path(), kTwoOrganisations + QStringList{});
        TOrder draft;
        draft.number = 12;
        draft.customer.object_name = u"Школа №5"_s;
        draft.customer.org_name = u"ООО «Альфа»"_s;
        draft.customer.contact_name = u"Контакт А"_s;
        // These extras are checked below in their widgets: system_counts[0] in o1cEdit,
        // product_counts[6] in Edit7 and modem_support in CheckBox3.
        draft.extras.system_counts[0] = 2;
        draft.extras.product_counts[6] = 25;
        draft.extras.modem_support = true;
        draft.notes.comment = u"к зиме"_s;
        draft.notes.lines[0] = u"первая"_s;
        draft.notes.lines[1] = u"вторая"_s;
        QDir(folder_.path()).mkpath(u"Черновики"_s);
        const QString path = QDir(folder_.path()).filePath(u"Черновики/10.12.2006_12_.kvn"_s);
        QVERIFY(SaveOrderFile({QFileInfo(path).path(), QFileInfo(path).fileName()}, draft).result.ok);

        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        // A non-zero page check that loading the draft must reset to 0.
        form.state.page_checks[0][0] = 4;
        dialogs.AnswerOpen(path);
        QTest::mouseClick(Control<QPushButton>(form, "Continue_Old_Button"), Qt::LeftButton);

        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel2"));
        QCOMPARE(Control<QLineEdit>(form, "n_order_Edit")->text(), u"18"_s);
        QCOMPARE(form.windowTitle(), kBase + kNumberMark + u"18"_s);
        QVERIFY(form.state.from_draft);
        QCOMPARE(form.state.page_checks[0][0], 0);
        QCOMPARE(form.state.opened_order_file, path);
        QCOMPARE(Control<QLineEdit>(form, "ObjectNameEdit")->text(), draft.customer.object_name);
        QCOMPARE(Control<QLineEdit>(form, "o1cEdit")->text(), u"2"_s);
        QCOMPARE(Control<QLineEdit>(form, "Edit7")->text(), u"25"_s);
        QVERIFY(Control<QCheckBox>(form, "CheckBox3")->isChecked());
        QCOMPARE(Control<QComboBox>(form, "OrgNamesComboBox")->currentText(), draft.customer.org_name);
        QCOMPARE(Control<QComboBox>(form, "NamesComboBox")->currentText(), draft.customer.contact_name);
        QCOMPARE(Control<QLineEdit>(form, "CommentEdit")->text(), draft.notes.comment);
        // The note lines are joined with a newline in PSMemo.
        QCOMPARE(Control<QPlainTextEdit>(form, "PSMemo")->toPlainText(), u"первая\nвторая"_s);

        // Collecting the pages gives back what was read.
        form.CollectOrder();
        QCOMPARE(form.order.extras, draft.extras);
        QCOMPARE(form.order.notes, draft.notes);
        // The draft has no phone; the collected one is the phone of the matching "ООО «Альфа»"
        // entry in the settings file.
        QCOMPARE(form.order.customer.phone, u"(000) 111-22-33"_s);
        QCOMPARE(form.order.customer.contact_name, draft.customer.contact_name);
    }

    // Any saved file can be viewed; only a complete order can be printed from there.
    void printViewShowsCard_data() {
        // The folder in each name decides whether the file is a complete order or a draft.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("printAllowed");
        QTest::newRow("complete order") << u"Заказы/10.12.2006_17_Школа.kvo"_s << true;
        QTest::newRow("draft") << u"Черновики/10.12.2006_17_.kvn"_s << false;
    }
    void printViewShowsCard() {
        QFETCH(QString, name);
        QFETCH(bool, printAllowed);
        const QDir folder(folder_.path());
        folder.mkpath(u"Заказы"_s);
        folder.mkpath(u"Черновики"_s);
        TOrder saved;
        saved.number = 17;
        const QFileInfo file(folder.filePath(name));
        QVERIFY(SaveOrderFile({file.path(), file.fileName()}, saved).result.ok);

        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        dialogs.AnswerOpen(folder.filePath(name));
        // It starts opposite to the expected value, so the test fails if the preview callback
        // never runs.
        bool printEnabled = !printAllowed;
        dialogs.Queue([&](QDialog& preview) {
            printEnabled = preview.findChild<QPushButton*>(u"PrintButton"_s)->isEnabled();
            // Rejecting closes the preview without printing.
            return QDialog::Rejected;
        });
        QTest::mouseClick(Control<QPushButton>(form, "Print_View_Button"), Qt::LeftButton);

        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, u"Предварительный просмотр карты заказа."_s);
        QCOMPARE(printEnabled, printAllowed);
        QCOMPARE(form.order.number, 17);  // the viewed order stays in memory
        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel1"));
        // The view-any flag is cleared once the preview closes.
        QVERIFY(!form.state.view_any_order);
    }

    // Exit hides the form at once, without a confirmation dialog.
    void exitClosesWindow() {
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.show();
        QVERIFY(form.isVisible());
        QTest::mouseClick(Control<QPushButton>(form, "ExitBitBtn"), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The start menu opens with the focus on its first enabled button; Enter presses a focused button.
    void keyboard() {
        WriteSettings(folder_.path(), kTwoOrganisations);
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.show();
        // Focus is only given to an active window, so the test waits for the window system to
        // activate the form.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Focus is set asynchronously after the window is shown, hence the retrying compare.
        QTRY_COMPARE(QApplication::focusWidget(), Control<QPushButton>(form, "New_Zakaz_Button"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel2"));

        // Also in a dialog: Enter on the focused "Отмена" of the cancel question keeps the page.
        dialogs.Queue([](QDialog& cancel) {
            auto* no = cancel.findChild<QPushButton*>(u"Button2"_s);
            no->setFocus();
            QTest::keyClick(no, Qt::Key_Enter);
            return cancel.result();
        });
        // CancelButton1 on Panel2 opens the "Отмена" question, which the queued answer declines.
        Control<QPushButton>(form, "CancelButton1")->setFocus();
        QTest::keyClick(Control<QPushButton>(form, "CancelButton1"), Qt::Key_Return);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, u"Отмена"_s);
        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel2"));
    }

    // Without a settings file the first usable button has the focus, and the disabled ones' labels grey out.
    void startMenuWithoutSettings() {
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder_.path());
        form.show();
        // Showing the form is enough to bring and close the data window, with no explicit
        // FormActivate call; with no answers queued it is cancelled.
        QTRY_VERIFY(!dialogs.shown.isEmpty());  // the data window came and went
        // Activation is requested again so the focus can be checked on the form itself.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The five order buttons are disabled, so the first enabled one, Preferences_Button,
        // receives the focus.
        QTRY_COMPARE(QApplication::focusWidget(), Control<QPushButton>(form, "Preferences_Button"));
        QVERIFY(!form.findChild<QLabel*>(u"New_Zakaz_Button_Label"_s)->isEnabled());
        QVERIFY(!form.findChild<QLabel*>(u"EmailButton_Label"_s)->isEnabled());
        QVERIFY(form.findChild<QLabel*>(u"Preferences_Button_Label"_s)->isEnabled());
    }

    // Qt's standard dialogs speak Russian like the rest of the program.
    void standardButtonsInRussian() {
        // The Cancel button text below only comes out in Russian if the translations were
        // installed first.
        QVERIFY(InstallRussianTranslations());
        QMessageBox box(QMessageBox::Information, u"Ошибка"_s, u"текст"_s,
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Отмена"_s);
    }

    // The window's icon comes with the program itself, in the small sizes the taskbar takes and the
    // large ones the window switcher takes, each drawn for its size, smallest first (X11 stops
    // passing sizes on at the first one too large).
    void programIcon() {
        const QIcon icon = ProgramIcon();
        // The sizes must come in exactly this order, smallest first.
        const QList<QSize> expected = {{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                       {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(icon.availableSizes(), expected);
        // Asking for 48x48 at device pixel ratio 1.0 must give exactly 48x48 pixels.
        QCOMPARE(icon.pixmap(QSize(48, 48), 1.0).size(), QSize(48, 48));
    }

private:
    // One temporary folder serves every test; init empties it, and it is deleted with the test
    // object.
    QTemporaryDir folder_;
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainForm)
#include "test_mainform.moc"
