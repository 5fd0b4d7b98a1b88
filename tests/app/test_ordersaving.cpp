// Composing, saving, leaving and reopening orders through the real main window.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include "common/cp1251.h"
#include "common/linefile.h"
#include "common/today.h"
#include "mail/mailer.h"
#include "order/orderfile.h"
#include "recordingmailer.h"
#include "storage/orderstore.h"
#include "storage/settingsfile.h"
#include "wizard/finalpage.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

// The day that init installs as today; every expected file name and date "10.12.2006" follows from
// it.
const QDate kDay(2006, 12, 10);

// Plain files only, sorted by name, so comparisons with a fixed list ignore subfolders and
// directory order.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The settings keep the next number to propose, so the last stored number is one less. For
// example, after order 17 is saved, NextOrderNumber gives 18 and this returns "17". These tests
// see "16" when nothing has been saved completely.
QString StoredOrderNumber(const QString& folder) {
    const settings::Loaded loaded = settings::Load(folder);
    return QString::number(loaded.file.NextOrderNumber() - 1);
}

}  // namespace

class TestOrderSaving : public QObject {
    Q_OBJECT

private:
    // Orders and drafts go to these subfolders of the harness's temporary folder; several tests
    // check that they do not exist, so saving must create them only when it writes.
    QString Orders(const WizardHarness& h) const { return QDir(h.folder.path()).filePath(u"Заказы"_s); }
    QString Drafts(const WizardHarness& h) const { return QDir(h.folder.path()).filePath(u"Черновики"_s); }

private Q_SLOTS:
    // Runs before each test function and each data row, so every order gets the fixed date and
    // starts under the Russian locale.
    void init() {
        SetTodayForTesting(kDay);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    // Undoes init so the fixed date and locale do not leak into later tests.
    void cleanup() {
        SetTodayForTesting(QDate());
        QLocale::setDefault(QLocale::system());
    }

    void completeOrder() {
        WizardHarness h;
        h.ComposeOrder();
        h.Find<QPlainTextEdit>(u"PSMemo"_s)->setPlainText(u"первая\nвторая"_s);
        // Answers are queued before the click because the save dialog opens modally inside the
        // click.
        h.AnswerButton(u"Button3"_s);  // "Выход" of the save dialog
        h.Click(u"SaveFullButton"_s);

        // The name is date, number and comment joined by underscores: "10.12.2006", 17 and "Школа
        // №5".
        QCOMPARE(FilesIn(Orders(h)), QStringList{u"10.12.2006_17_Школа №5.kvo"_s});
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown[0].title, u"Сохранение"_s);
        // A complete save moves the stored counter to the saved number.
        QCOMPARE(StoredOrderNumber(h.folder.path()), u"17"_s);
        QCOMPARE(h.CurrentPage(), u"Panel1"_s);
        QCOMPARE(h.form->windowTitle(), TMainForm::base_caption);
        QVERIFY(h.form->state.order_saved);
        const QString path = QDir(Orders(h)).filePath(u"10.12.2006_17_Школа №5.kvo"_s);
        QCOMPARE(h.form->state.last_order_file, path);

        // Byte for byte: Windows-1251, every line ended by CR LF.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The whole file must equal WriteOrderLines joined by CR LF, with a final CR LF, encoded
        // in Windows-1251; writing and encoding are checked against each other.
        QCOMPARE(bytes, cp1251::Encode(QString(WriteOrderLines(h.form->order).join(u"\r\n"_s) + u"\r\n"_s)));
        // The fixed prefix pins the first lines, starting with number 17 and the date,
        // independently of WriteOrderLines.
        QVERIFY(
            bytes.startsWith("17\r\n10.12.2006\r\n2\r\n\xd8\xea\xee\xeb\xe0 \xb9"
                             "5\r\n"));

        TOrder saved;
        QVERIFY(LoadOrderFile(path, saved).ok);
        QCOMPARE(saved.number, 17);
        QCOMPARE(saved.date, u"10.12.2006"_s);
        QCOMPARE(saved.customer.object_name, u"Школа №5"_s);
        QCOMPARE(saved.customer.contact_name, u"Иванов"_s);
        QCOMPARE(saved.customer.phone, u"111"_s);
        // The memo's two lines are stored as separate note lines.
        QCOMPARE(saved.notes.lines[1], u"вторая"_s);
        QCOMPARE(saved.extras.system_counts[0], 1);
        QCOMPARE(saved.systems[0], h.form->order.systems[0]);
        QCOMPARE(saved.systems[0].diam_t_1, 50);

        // The next order proposes the following number.
        h.Click(u"New_Zakaz_Button"_s);
        // The proposed number comes from the counter advanced by the save, 17 + 1.
        QCOMPARE(h.Find<QLineEdit>(u"n_order_Edit"_s)->text(), u"18"_s);
    }

    // An order of several types composed as a user clicks, saved, reopened as the base of a new order
    // and walked again: every page shows what was saved, and saving again writes the same order.
    void roundTripThroughFile() {
        WizardHarness h;
        h.WriteSettings();
        // Three systems in all, so the wizard walks the system pages three times, with one
        // next-system question between each.
        h.StartOrder({{1, 1}, {4, 1}, {8, 1}});  // oz2c, gvs, r1c
        h.Click(u"NextButton1"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"80"_s);
        h.Click(u"NextButton2"_s);
        h.Pick(u"length_term_ComboBox"_s, u"120"_s);
        // Answered before NextButton3 because the question opens within that click; true goes on
        // to the next system.
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);
        h.Find<QRadioButton>(u"impulse_dr_RadioButton"_s)->click();
        // Three presses on each arrow; the reopened page later reads "3" in litr_impulse_2_Edit.
        for (int i = 0; i < 3; ++i) {
            h.Arrow(u"for_litr_impulse_1_UpDown"_s, true);
            h.Arrow(u"for_litr_impulse_2_UpDown"_s, true);
        }
        h.Click(u"NextButton2"_s);
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"40"_s);
        h.Click(u"NextButton2"_s);
        h.Find<QRadioButton>(u"temperature_var_RadioButton"_s)->click();
        h.Pick(u"length_term_cold_ComboBox"_s, u"100"_s);
        h.Click(u"NextButton3"_s);
        // After the last system's pages the wizard reaches Panel5.
        QCOMPARE(h.CurrentPage(), u"Panel5"_s);
        h.Find<QCheckBox>(u"CheckBox2"_s)->click();
        h.Click(u"NextButton4"_s);
        h.Arrow(u"UpDown12"_s, true);  // an archiver brings its interface unit and software
        h.Find<QLineEdit>(u"Edit7"_s)->setText(u"25"_s);
        h.Click(u"NextButton5"_s);
        h.Pick(u"OrgNamesComboBox"_s, u"ООО «Альфа»"_s);
        h.Pick(u"NamesComboBox"_s, u"Иванов"_s);
        // Typed as 17 so the file name and the counter are known.
        h.Find<QLineEdit>(u"n_order_Edit"_s)->setText(u"17"_s);
        h.Find<QLineEdit>(u"CommentEdit"_s)->setText(u"Школа №5"_s);
        QStringList notes;
        for (int i = 1; i <= 10; ++i) {
            notes << u"примечание %1"_s.arg(i);
        }
        // Ten note lines, so the round trip covers the last of them (lines[9]) as well as the
        // first.
        h.Find<QPlainTextEdit>(u"PSMemo"_s)->setPlainText(notes.join(u'\n'));
        h.AnswerButton(u"Button3"_s);
        h.Click(u"SaveFullButton"_s);
        // Copied after the save, so it can be compared with the order written by the second save.
        const TOrder composed = h.form->order;
        QCOMPARE(composed.notes.lines[9], u"примечание 10"_s);

        // Reopening the saved file as the base of a new order starts on Panel2 with the next
        // number, 18, not the file's 17.
        h.dialogs.AnswerOpen(h.form->state.last_order_file);
        h.Click(u"New_Zakaz_On_Old_Button"_s);
        QCOMPARE(h.CurrentPage(), u"Panel2"_s);
        QCOMPARE(h.Find<QLineEdit>(u"n_order_Edit"_s)->text(), u"18"_s);
        QCOMPARE(h.Find<QLineEdit>(u"gvsEdit"_s)->text(), u"1"_s);
        h.Click(u"NextButton1"_s);
        // Each check below follows the same page order as the composition above and expects the
        // value entered there.
        QCOMPARE(h.Find<QComboBox>(u"Diam_t_2_ComboBox"_s)->currentText(), u"80"_s);
        h.Click(u"NextButton2"_s);
        QCOMPARE(h.Find<QComboBox>(u"length_term_ComboBox"_s)->currentText(), u"120"_s);
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);
        QVERIFY(h.Find<QRadioButton>(u"impulse_dr_RadioButton"_s)->isChecked());
        QCOMPARE(h.Find<QLineEdit>(u"litr_impulse_2_Edit"_s)->text(), u"3"_s);
        h.Click(u"NextButton2"_s);
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);
        h.Click(u"NextButton2"_s);
        QVERIFY(h.Find<QRadioButton>(u"temperature_var_RadioButton"_s)->isChecked());
        QCOMPARE(h.Find<QComboBox>(u"length_term_cold_ComboBox"_s)->currentText(), u"100"_s);
        h.Click(u"NextButton3"_s);
        QVERIFY(h.Find<QCheckBox>(u"CheckBox2"_s)->isChecked());
        h.Click(u"NextButton4"_s);
        QCOMPARE(h.Find<QLineEdit>(u"Edit4"_s)->text(), u"1"_s);
        QCOMPARE(h.Find<QLineEdit>(u"Edit7"_s)->text(), u"25"_s);
        h.Click(u"NextButton5"_s);
        QCOMPARE(h.Find<QComboBox>(u"NamesComboBox"_s)->currentText(), u"Иванов"_s);
        QCOMPARE(h.Find<QPlainTextEdit>(u"PSMemo"_s)->toPlainText(), notes.join(u'\n'));
        // Saved unchanged except the number, which gives a second file beside the first.
        h.AnswerButton(u"Button3"_s);
        h.Click(u"SaveFullButton"_s);

        TOrder again;
        // Loaded back, everything except the number must equal the first composition; the counter
        // now stands at 18.
        QVERIFY(LoadOrderFile(QDir(Orders(h)).filePath(u"10.12.2006_18_Школа №5.kvo"_s), again).ok);
        QCOMPARE(again.number, 18);
        QCOMPARE(again.customer, composed.customer);
        QCOMPARE(again.extras, composed.extras);
        QCOMPARE(again.notes, composed.notes);
        QCOMPARE(again.systems, composed.systems);
        QCOMPARE(StoredOrderNumber(h.folder.path()), u"18"_s);
    }

    // The save dialog's card preview may print; the final page's preview may not.
    void previews() {
        WizardHarness h;
        h.ComposeOrder();
        bool printEnabled = true;
        // Queue gives the next modal dialog a handler; returning Rejected closes the preview
        // without printing.
        h.dialogs.Queue([&](QDialog& preview) {
            printEnabled = preview.findChild<QPushButton*>(u"PrintButton"_s)->isEnabled();
            return QDialog::Rejected;
        });
        h.Click(u"Print_Preview_Button"_s);
        QVERIFY(!printEnabled);
        // The preview leaves number 17 and today's date in the order, yet nothing is saved and no
        // orders folder appears.
        QCOMPARE(h.form->order.number, 17);
        QCOMPARE(h.form->order.date, u"10.12.2006"_s);
        QVERIFY(!h.form->state.order_saved);
        QVERIFY(!QDir(Orders(h)).exists());

        // Two handlers are queued in order. Button1 of the save dialog opens the preview while the
        // first handler still runs, so the preview takes the second handler before Button3 closes
        // the save dialog.
        h.dialogs.Queue([&](QDialog& saved) {
            PressIn(saved, u"Button1"_s);  // the card, with printing
            return PressIn(saved, u"Button3"_s);
        });
        h.dialogs.Queue([&](QDialog& preview) {
            printEnabled = preview.findChild<QPushButton*>(u"PrintButton"_s)->isEnabled();
            return QDialog::Rejected;
        });
        h.Click(u"SaveFullButton"_s);
        QVERIFY(printEnabled);
        // Three dialogs: the first preview, the save dialog and the preview opened from it.
        QCOMPARE(h.dialogs.shown.size(), 3);
        QCOMPARE(h.dialogs.shown[2].className, u"TPrintPreviewForm"_s);
    }

    // Both ways of sending hand the saved order file to the mail client.
    void email() {
        WizardHarness h;
        RecordingMailer mailer;
        // The recorder replaces the form's mailer before anything is sent.
        h.form->SetMailer(mailer);
        h.ComposeOrder();
        h.dialogs.Queue([](QDialog& saved) {
            PressIn(saved, u"Button2"_s);  // "Отправить заказ по E-Mail"; the dialog stays open
            return PressIn(saved, u"Button3"_s);
        });
        h.Click(u"SaveFullButton"_s);
        QCOMPARE(mailer.sent.size(), 1);
        QCOMPARE(mailer.sent[0].attachmentPath, h.form->state.last_order_file);
        // The attachment name is the bare file name, the path is passed separately.
        QCOMPARE(mailer.sent[0].attachmentName, u"10.12.2006_17_Школа №5.kvo"_s);
        QCOMPARE(mailer.sent[0].subject, u"Заказ на теплосчетчик КВАРЕЛ"_s);
        QCOMPARE(h.dialogs.shown.size(), 1);  // no failure to report

        // The start menu's e-mail button opens the dialog in the orders folder, which now exists,
        // and remembers the chosen path.
        h.dialogs.AnswerOpen(h.form->state.last_order_file);
        h.Click(u"EmailButton"_s);
        QCOMPARE(mailer.sent.size(), 2);
        QCOMPARE(mailer.sent[1].attachmentPath, h.form->state.last_order_file);
        QCOMPARE(h.dialogs.opened.constLast().initialPath, Orders(h));
        QCOMPARE(h.form->state.opened_order_file, h.form->state.last_order_file);
    }

    // Anything missing makes the order a draft, offered with its own question.
    void draft_data() {
        // Each row gives the kind of gap to create and the widget expected to hold the focus after
        // "Нет".
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("lacking");  // the list under the question
        QTest::newRow("a page passed over")
            << u"page"_s << u"SaveFullButton"_s << u"Не хватает:\nСистема 15: страница температур"_s;
        QTest::newRow("no contact person")
            << u"contact"_s << u"NamesComboBox"_s << u"Не хватает:\nНе выбрано контактное лицо."_s;
        QTest::newRow("number 0") << u"number"_s << u"n_order_Edit"_s
                                  << u"Не хватает:\nНе указан номер заказа."_s;
        QTest::newRow("all of it")
            << u"all"_s << u"n_order_Edit"_s
            << u"Не хватает:\nНе указан номер заказа.\nНе выбрано контактное лицо.\nСистема 1: страница "
               u"измерений\nСистема 1: страница температур"_s;
    }
    void draft() {
        QFETCH(QString, missing);
        QFETCH(QString, focus);
        WizardHarness h;
        h.ComposeOrder();
        h.ShowWindow();
        if (missing == u"page"_s) {
            // Index 14 is system 15 in the list and the second entry its temperature page, as the
            // row's text shows.
            h.form->state.page_checks[14][1] = 9;  // also a system no longer in the order counts
        } else if (missing == u"contact"_s) {
            h.Pick(u"OrgNamesComboBox"_s, u"ООО «Альфа»"_s);  // picking again loses the contact
        } else if (missing == u"number"_s) {
            h.Find<QLineEdit>(u"n_order_Edit"_s)->setText(u"0"_s);
        } else {
            // Both entries of system 1 are changed, so both of its pages are listed after the
            // missing number and contact.
            h.form->state.page_checks[0] = {3, 10};
            h.Pick(u"OrgNamesComboBox"_s, u"ООО «Альфа»"_s);
            h.Find<QLineEdit>(u"n_order_Edit"_s)->setText(QString());
        }
        // The focus is put on the save button first, so the test can tell whether the refusal
        // moved it; in the "page" row it stays there.
        h.Find(u"SaveFullButton"_s)->setFocus();

        h.AnswerButton(u"Button2"_s);  // "Нет"
        // With "Нет" queued, the draft question is answered no: the wizard stays on Panel7 and no
        // drafts folder is made.
        h.Click(u"SaveFullButton"_s);
        QCOMPARE(h.dialogs.shown.constLast().title, u"Сохранение в черновик"_s);
        QTEST(h.dialogs.shown.constLast().labels.constLast(), "lacking");
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        // The focus goes to the first lacking field in the list's order, so "all of it" lands on
        // the number before the contact.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(!QDir(Drafts(h)).exists());

        h.AnswerButton(u"Button1"_s);  // "Да"
        h.Click(u"SaveFullButton"_s);
        // A draft name is date, number and an empty comment part, so the number field decides it;
        // "all of it" gives "10.12.2006__.kvn".
        const QString number = missing == u"number"_s ? u"0"_s : missing == u"all"_s ? QString() : u"17"_s;
        QCOMPARE(FilesIn(Drafts(h)), QStringList{u"10.12.2006_%1_.kvn"_s.arg(number)});
        QVERIFY(!QDir(Orders(h)).exists());
        // A draft leaves the counter at 16; only a complete save advances it.
        QCOMPARE(StoredOrderNumber(h.folder.path()), u"16"_s);
        // Saving a draft still marks the order saved and returns to the start menu.
        QVERIFY(h.form->state.order_saved);
        QCOMPARE(h.CurrentPage(), u"Panel1"_s);
    }

    // A draft continued and then saved complete offers to delete the draft.
    void continuedDraft_data() {
        QTest::addColumn<bool>("remove");
        QTest::newRow("Да") << true;
        QTest::newRow("Нет") << false;
    }
    void continuedDraft() {
        QFETCH(bool, remove);
        WizardHarness h;
        h.ComposeOrder();
        // "Да" is queued for the draft question, which the changed page check below makes appear.
        h.AnswerButton(u"Button1"_s);
        h.form->state.page_checks[0][0] = 1;
        h.Click(u"SaveFullButton"_s);  // a draft
        const QString draft = QDir(Drafts(h)).filePath(u"10.12.2006_17_.kvn"_s);
        QVERIFY(QFile::exists(draft));

        // Continuing the draft reopens it as it stands, starting on Panel2.
        h.dialogs.AnswerOpen(draft);
        h.Click(u"Continue_Old_Button"_s);
        QCOMPARE(h.CurrentPage(), u"Panel2"_s);
        QCOMPARE(h.Find<QLineEdit>(u"n_order_Edit"_s)->text(), u"17"_s);  // N_ORDER 16 + 1
        QCOMPARE(h.Find<QLineEdit>(u"ObjectNameEdit"_s)->text(), u"Школа №5"_s);
        // Each page is passed unchanged, so the save writes what the draft held.
        h.Click(u"NextButton1"_s);
        // The stored system is shown again.
        QCOMPARE(h.Find<QComboBox>(u"Diam_t_ComboBox"_s)->currentText(), u"50"_s);
        h.Click(u"NextButton2"_s);
        h.Click(u"NextButton3"_s);
        h.Click(u"NextButton4"_s);
        h.Click(u"NextButton5"_s);
        QCOMPARE(h.Find<QComboBox>(u"NamesComboBox"_s)->currentText(), u"Иванов"_s);
        QCOMPARE(h.Find<QLineEdit>(u"CommentEdit"_s)->text(), u"Школа №5"_s);

        // Two answers in order: the save dialog's exit, then the delete-draft question, where
        // Button1 deletes and Button2 keeps.
        h.AnswerButton(u"Button3"_s);
        h.AnswerButton(remove ? u"Button1"_s : u"Button2"_s);
        const int before = h.dialogs.shown.size();
        h.Click(u"SaveFullButton"_s);
        // Exactly two dialogs on this click: the save dialog and the delete-draft question.
        QCOMPARE(h.dialogs.shown.size(), before + 2);
        QCOMPARE(h.dialogs.shown.constLast().title, u"Удаление черновика"_s);
        QCOMPARE(QFile::exists(draft), !remove);
        // The complete order lands in the orders folder under number 17 whichever answer was
        // given.
        QCOMPARE(FilesIn(Orders(h)), QStringList{u"10.12.2006_17_Школа №5.kvo"_s});
    }

    // A comment a file name cannot hold stops the save before anything is written, saying why.
    void refusedComment_data() {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("reason");
        QTest::newRow("one forbidden character")
            << u"корпус 1/2"_s
            << u"Комментарий содержит символ «/», который нельзя использовать в имени файла заказа."_s;
        // The tab is named by its code 9; the characters are listed once each in order of first
        // appearance, though "/" occurs twice.
        QTest::newRow("every forbidden character, each once")
            << u"a/b:c/d?\\e\t"_s
            << u"Комментарий содержит символы «/», «:», «?», «\\», с кодом 9, которые нельзя использовать в "
               u"имени файла "
               u"заказа."_s;
#ifndef Q_OS_WIN
        // 10.12.2006_17_ and .kvo are 18 bytes; 119 letters of 2 bytes make 256 bytes. (Windows counts
        // UTF-16 units, see test_orderfilenames; under Wine its files still land on a Linux file system.)
        QTest::newRow("name one byte too long")
            << QString(119, u'я')
            << u"Имя файла заказа длиннее допустимого на 1 байт (можно не более 255 байт; русская буква "
               u"занимает 2 байта)."_s;
        // 300 letters of 2 bytes plus 18 bytes make 618, which is 363 over 255.
        QTest::newRow("name much too long")
            << QString(300, u'я')
            << u"Имя файла заказа длиннее допустимого на 363 байта (можно не более 255 байт; русская буква "
               u"занимает 2 байта)."_s;
#endif
    }
    void refusedComment() {
        QFETCH(QString, comment);
        QFETCH(QString, reason);
        WizardHarness h;
        h.ComposeOrder();
        h.ShowWindow();
        h.Find<QLineEdit>(u"CommentEdit"_s)->setText(comment);
        h.Click(u"SaveFullButton"_s);
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown[0].title, u"Ошибка"_s);
        // The reason is followed by " Заказ не сохранен." in one message.
        QCOMPARE(h.dialogs.shown[0].text, reason + u" Заказ не сохранен."_s);
        QVERIFY(!QDir(Orders(h)).exists());
        QCOMPARE(StoredOrderNumber(h.folder.path()), u"16"_s);
        QVERIFY(!h.form->state.order_saved);
        // The wizard stays on the final page with the focus and the refused text still in
        // CommentEdit, ready to be corrected.
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"CommentEdit"_s);
        QCOMPARE(h.Find<QLineEdit>(u"CommentEdit"_s)->text(), comment);
    }

    // The longest comment that fits is saved.
    void longestCommentFits() {
#ifdef Q_OS_WIN
        QSKIP("Windows allows 255 UTF-16 units, which Wine's Linux file system below cannot hold in Russian");
#endif
        WizardHarness h;
        h.ComposeOrder();
        // 118 letters of 2 bytes plus one ASCII letter make 237 bytes; with the 18 bytes of date,
        // number and extension the name is exactly 255.
        h.Find<QLineEdit>(u"CommentEdit"_s)->setText(QString(118, u'я') + u'z');
        h.AnswerButton(u"Button3"_s);
        h.Click(u"SaveFullButton"_s);
        QCOMPARE(FilesIn(Orders(h)).size(), 1);
        // encodeName gives the bytes the file system stores, which are counted here.
        QCOMPARE(QFile::encodeName(FilesIn(Orders(h))[0]).size(), 255);
    }

    // The order date is the Russian short date under any locale, in the file name and in the file.
    void dateUnderEveryLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia);
    }
    void dateUnderEveryLocale() {
        QFETCH(QLocale, locale);
        // Overrides the Russian default from init for this row; cleanup restores the system
        // locale.
        QLocale::setDefault(locale);
        WizardHarness h;
        h.ComposeOrder();
        h.AnswerButton(u"Button3"_s);
        h.Click(u"SaveFullButton"_s);
        // The name keeps the day.month.year form whatever the locale.
        QCOMPARE(FilesIn(Orders(h)), QStringList{u"10.12.2006_17_Школа №5.kvo"_s});
        TOrder saved;
        QVERIFY(LoadOrderFile(QDir(Orders(h)).filePath(FilesIn(Orders(h))[0]), saved).ok);
        QCOMPARE(saved.date, u"10.12.2006"_s);
    }

    // A write that fails leaves everything as it was, with the system's reason shown.
    void failedWrite() {
        WizardHarness h;
        h.ComposeOrder();
        // A file with the orders folder's name makes creating that folder, and so the write, fail.
        QFile blocker(Orders(h));  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // No answer is queued: on a failed write the save dialog never opens, only the error.
        h.Click(u"SaveFullButton"_s);
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown[0].title, u"Ошибка"_s);
        QCOMPARE(StoredOrderNumber(h.folder.path()), u"16"_s);
        QVERIFY(!h.form->state.order_saved);
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        // The contact chosen on the final page survives the failure.
        QCOMPARE(h.Find<QComboBox>(u"NamesComboBox"_s)->currentText(), u"Иванов"_s);
    }

    // "Отмена" on every page before the final one.
    void cancel_data() {
        QTest::addColumn<QString>("page");
        // Each of the five pages gets three rows, making 15 in all.
        QTest::addColumn<QString>("answer");  // RadioButton2 save, RadioButton3 leave, none
        for (const QString& page : {u"Panel2"_s, u"Panel3"_s, u"Panel4"_s, u"Panel5"_s, u"Panel6"_s}) {
            QTest::addRow("%s save", qPrintable(page)) << page << u"RadioButton2"_s;
            QTest::addRow("%s leave", qPrintable(page)) << page << u"RadioButton3"_s;
            QTest::addRow("%s stay", qPrintable(page)) << page << QString();
        }
    }
    void cancel() {
        QFETCH(QString, page);
        QFETCH(QString, answer);
        WizardHarness h;
        h.WriteSettings();
        h.StartOrder({{0, 1}});
        // The Next buttons that lead from Panel2 to each page.
        const QHash<QString, QStringList> route = {
            {u"Panel2"_s, {}},
            {u"Panel3"_s, {u"NextButton1"_s}},
            {u"Panel4"_s, {u"NextButton1"_s, u"NextButton2"_s}},
            {u"Panel5"_s, {u"NextButton1"_s, u"NextButton2"_s, u"NextButton3"_s}},
            {u"Panel6"_s, {u"NextButton1"_s, u"NextButton2"_s, u"NextButton3"_s, u"NextButton4"_s}},
        };
        for (const QString& button : route[page]) {
            // The diameter is picked just before leaving Panel3, so a draft from Panel2 or Panel3
            // holds 0 and one from later pages holds 80.
            if (button == u"NextButton2"_s) {
                h.Pick(u"Diam_t_ComboBox"_s, u"80"_s);
            }
            h.Click(button);
        }
        QCOMPARE(h.CurrentPage(), page);
        const QString caption = h.form->windowTitle();
        // The answer is captured by value because the handler runs later, inside the cancel click.
        h.dialogs.Queue([answer](QDialog& dialog) {
            if (answer.isEmpty()) {
                return PressIn(dialog, u"Button2"_s);
            }
            dialog.findChild<QRadioButton*>(answer)->setChecked(true);
            return PressIn(dialog, u"Button1"_s);
        });
        // Cancel buttons are numbered one below their panel: "Panel4".mid(5) is "4", giving
        // CancelButton3.
        const int cancelNumber = page.mid(5).toInt() - 1;
        h.Click(u"CancelButton%1"_s.arg(cancelNumber));
        QCOMPARE(h.dialogs.shown.constLast().title, u"Отмена"_s);

        const bool saved = answer == u"RadioButton2"_s;
        QCOMPARE(QDir(Drafts(h)).exists(), saved);
        // Staying keeps both the page and the caption; saving or leaving returns to Panel1 with
        // the base caption.
        QCOMPARE(h.CurrentPage(), answer.isEmpty() ? page : u"Panel1"_s);
        QCOMPARE(h.form->windowTitle(), answer.isEmpty() ? caption : TMainForm::base_caption);
        // Cancelling never marks the order saved, even when a draft is written.
        QVERIFY(!h.form->state.order_saved);
        if (saved) {
            TOrder draft;
            QVERIFY(LoadOrderFile(QDir(Drafts(h)).filePath(u"10.12.2006_17_.kvn"_s), draft).ok);
            QCOMPARE(draft.extras.system_counts[0], 1);
            // From the system's own pages the draft holds what they show.
            QCOMPARE(draft.systems[0].filled, page != u"Panel2"_s);
            QCOMPARE(draft.systems[0].diam_t_1, page == u"Panel2"_s || page == u"Panel3"_s ? 0 : 80);
        }
    }

    // The draft saved from system 3's temperature page holds what its pages show.
    void cancelFromThirdSystem() {
        WizardHarness h;
        h.WriteSettings();
        // Three systems of the first type, so system 3 is reached after two full walks.
        h.StartOrder({{0, 3}});
        h.Click(u"NextButton1"_s);
        for (int n = 1; n <= 2; ++n) {
            h.Pick(u"Diam_t_ComboBox"_s, u"50"_s);
            h.Click(u"NextButton2"_s);
            h.AnswerNextSystem(true);
            h.Click(u"NextButton3"_s);
        }
        // System 3 gets its own diameter, 200, which differs from the 50 of the first two and so
        // shows which system the draft stored.
        h.Pick(u"Diam_t_ComboBox"_s, u"200"_s);
        h.Click(u"NextButton2"_s);
        h.Pick(u"length_term_ComboBox"_s, u"120"_s);
        // Button1 of the cancel question, with its choice left as it is, writes the draft, as the
        // file loaded below shows.
        h.AnswerButton(u"Button1"_s);
        // CancelButton3 belongs to Panel4, the page where the temperature length was just picked.
        h.Click(u"CancelButton3"_s);
        TOrder draft;
        QVERIFY(LoadOrderFile(QDir(Drafts(h)).filePath(u"10.12.2006_17_.kvn"_s), draft).ok);
        QCOMPARE(draft.systems[2].diam_t_1, 200);
        QCOMPARE(draft.systems[2].length_term, u"120"_s);
        QVERIFY(draft.systems[2].filled);
    }

    // The window's close box on a wizard page asks as "Отмена" does; the program ends only when left.
    void closeBox() {
        WizardHarness h;
        h.WriteSettings();
        h.StartOrder({{0, 1}});
        // Shown so that close() goes through the window's close event.
        h.form->show();
        h.AnswerButton(u"Button2"_s);  // "Отмена" of the cancel question
        // close() returns false because the close event is refused.
        QVERIFY(!h.form->close());
        QVERIFY(h.form->isVisible());
        QCOMPARE(h.CurrentPage(), u"Panel2"_s);

        // Button1 with the default choice saves the draft and leaves, so the window closes.
        h.dialogs.Queue([](QDialog& dialog) { return PressIn(dialog, u"Button1"_s); });  // save and leave
        QVERIFY(h.form->close());
        QCOMPARE(FilesIn(Drafts(h)), QStringList{u"10.12.2006_17_.kvn"_s});

        // On the final page it asks to leave unsaved; on the start menu it is "Выход".
        WizardHarness last;
        last.ComposeOrder();
        last.form->show();
        // "Нет" of the leave-unsaved question keeps the window open on Panel7.
        last.AnswerButton(u"sButton2"_s);
        QVERIFY(!last.form->close());
        QCOMPARE(last.dialogs.shown.constLast().title, u"Выход без сохранения"_s);
        QCOMPARE(last.CurrentPage(), u"Panel7"_s);
        last.form->ShowStartMenu();
        const int asked = last.dialogs.shown.size();
        QVERIFY(last.form->close());
        // On the start menu the window closes without asking anything.
        QCOMPARE(last.dialogs.shown.size(), asked);
    }

    void cancelOnFinalPage() {
        WizardHarness h;
        h.ComposeOrder();
        // CancelButton6 is the final page's cancel button.
        h.AnswerButton(u"sButton2"_s);  // "Нет"
        h.Click(u"CancelButton6"_s);
        QCOMPARE(h.dialogs.shown.constLast().title, u"Выход без сохранения"_s);
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        QCOMPARE(h.Find<QLineEdit>(u"CommentEdit"_s)->text(), u"Школа №5"_s);
        // "sButton1" leaves without saving: back to the start menu, and no drafts folder is made.
        h.AnswerButton(u"sButton1"_s);
        h.Click(u"CancelButton6"_s);
        QCOMPARE(h.CurrentPage(), u"Panel1"_s);
        QVERIFY(!QDir(Drafts(h)).exists());
    }
};

QTEST_MAIN(TestOrderSaving)
#include "test_ordersaving.moc"
