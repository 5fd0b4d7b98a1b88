// Writes that really fail, in the middle of the file (the process may not write files beyond a few
// bytes, as on a full disk) or at once (a file stands where the folder should be): saving orders and
// drafts, the order number, and every change of the customer directory. Each time the old file stays
// byte for byte, the user is told why in Russian with the system's reason, and the windows keep
// every value.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>
#include <cerrno>
#include <csignal>

#include "common/cp1251.h"
#include "common/today.h"
#include "customerharness.h"
#include "filetools.h"
#include "storage/orderstore.h"
#include "storage/settingsfile.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

const QDate kDay(2006, 12, 10);
const QString kCompleteName = u"10.12.2006_17_Школа №5.kvo"_s;
const QString kDraftName = u"10.12.2006_17_.kvn"_s;

// Every file under the folder with its bytes: what must not change when a write fails (no cut file,
// no temporary file left behind).
QMap<QString, QByteArray> FilesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadBytes(path));
    }
    return files;
}

// What the user sees of every named control: its value, whether it can be used, whether it shows.
QStringList Snapshot(const QWidget* root) {
    QStringList state;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)) {
            continue;
        }
        QString value;
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            value = edit->text();
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
            value = memo->toPlainText();
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i) {
                items << box->itemText(i);
            }
            value = u"%1 of [%2]"_s.arg(box->currentText(), items.join(u'|'));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            value = button->isCheckable() ? (button->isChecked() ? u"checked"_s : u"unchecked"_s) : QString();
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) {
                items << (list->item(i)->isSelected() ? u"*"_s : QString()) + list->item(i)->text();
            }
            value = items.join(u'|');
        } else if (const auto* stack = qobject_cast<const QStackedWidget*>(w)) {
            value = stack->currentWidget()->objectName();
        }
        state << u"%1 %2 %3%4"_s.arg(w->objectName(), value, w->isEnabled() ? u"enabled"_s : u"disabled"_s,
                                     w->isVisibleTo(root) ? QString() : u" hidden"_s);
    }
    state << root->windowTitle();
    return state;
}

// The system's error for a folder made inside one that is gone.
#ifdef Q_OS_WIN
constexpr int kParentMissing = 3;  // ERROR_PATH_NOT_FOUND
#else
constexpr int kParentMissing = ENOENT;
#endif

// The message of a failed write: in Russian, naming the file and the system's reason.
void CheckFailureMessage(const FakeDialogs::Shown& shown, const QString& path, int error) {
    QCOMPARE(shown.className, u"QMessageBox"_s);
    QCOMPARE(shown.title, u"Ошибка"_s);
    QVERIFY2(shown.text.contains(u"Не удалось"_s), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QDir::toNativeSeparators(path)) || shown.text.contains(path),
             qPrintable(shown.text));
    // Windows ends its reasons with a line break, which the message leaves out.
    QVERIFY2(shown.text.contains(qt_error_string(error).trimmed()),
             qPrintable(shown.text + u" / "_s + qt_error_string(error)));
}

// A whole order of one o1c system on the final page, number 17, settings N_ORDER=16, two notes.
void ComposeOrder(WizardHarness& h) {
    h.ComposeOrder();
    h.Find<QPlainTextEdit>(u"PSMemo"_s)->setPlainText(u"первая\nвторая"_s);
}

// Enough organisations that the settings file is larger than an order file.
void WriteLargeSettings(const WizardHarness& h) {
    QStringList lines;
    for (int i = 0; i < 60; ++i) {
        lines += CustomerHarness::Record(i, u"ООО «Альфа»"_s, u"111"_s, u"222"_s, u"a@b"_s,
                                         i == 0 ? u"Иванов"_s : u"Контакт %1"_s.arg(i));
    }
    lines << u"N_ORDER=16"_s;
    QVERIFY(WriteBytes(settings::PathIn(h.folder.path()), CustomerHarness::Expected(lines)));
}

const QString kAlpha = u"ООО «Альфа»"_s;

}  // namespace

class TestFailingWrites : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        SetTodayForTesting(kDay);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    void cleanup() {
        SetTodayForTesting(QDate());
        QLocale::setDefault(QLocale::system());
    }

    // The routine every file goes through, on its own: the disk fills after the first bytes.
    void cutWriteLeavesTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"file.txt"_s);
        const QByteArray old = "old\r\nfile\r\n"_ba;
        QVERIFY(WriteBytes(path, old));
        const QStringList lines(1000, u"строка, которая не поместится"_s);
        FileResult result;
        {
            FileSizeLimit limit(100);
            REQUIRE_FILE_SIZE_LIMIT(limit);
            result = WriteLineFile(path, lines);
        }
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(qt_error_string(EFBIG)), qPrintable(result.error));
        QCOMPARE(FilesUnder(dir.path()), (QMap<QString, QByteArray>{{u"file.txt"_s, old}}));
        // The same write with room for it succeeds: the limit was the only obstacle.
        QVERIFY(WriteLineFile(path, lines).ok);
        QCOMPARE(ReadBytes(path), JoinLines(lines));
    }

    // Saving from the final page and leaving with a draft: the write fails, nothing changes.
    void orderSaving_data() {
        QTest::addColumn<QString>("action");  // complete, draft, cancel on PanelN
        QTest::addColumn<bool>("folderIsFile");
        for (const bool folderIsFile : {false, true}) {
            const char* how = folderIsFile ? "folder is a file" : "disk full";
            QTest::addRow("complete, %s", how) << u"complete"_s << folderIsFile;
            QTest::addRow("draft, %s", how) << u"draft"_s << folderIsFile;
            for (const QString& page : {u"Panel2"_s, u"Panel4"_s, u"Panel6"_s}) {
                QTest::addRow("cancel on %s, %s", qPrintable(page), how) << page << folderIsFile;
            }
        }
    }
    void orderSaving() {
        QFETCH(QString, action);
        QFETCH(bool, folderIsFile);
        WizardHarness h;
        const QDir folder(h.folder.path());
        const bool complete = action == u"complete"_s;
        const QString sub = complete ? kOrdersFolderName : kDraftsFolderName;
        const QString path = folder.filePath(sub + u'/' + (complete ? kCompleteName : kDraftName));
        if (folderIsFile) {
            QVERIFY(WriteBytes(folder.filePath(sub), "not a folder"_ba));
        } else {
            QVERIFY(folder.mkpath(sub));
            QVERIFY(WriteBytes(path, "an older version of this file\r\n"_ba));
        }

        if (action.startsWith(u"Panel"_s)) {
            h.WriteSettings();
            h.StartOrder({{0, 2}});
            const QStringList route = {u"NextButton1"_s, u"NextButton2"_s, u"NextButton3"_s,
                                       u"NextButton2"_s, u"NextButton3"_s, u"NextButton4"_s};
            h.AnswerNextSystem(true);
            for (const QString& button : route) {
                if (h.CurrentPage() == action) {
                    break;
                }
                if (button == u"NextButton2"_s) {
                    h.Pick(u"Diam_t_ComboBox"_s, u"80"_s);
                }
                h.Click(button);
            }
            QCOMPARE(h.CurrentPage(), action);
        } else {
            ComposeOrder(h);
            QVERIFY(!QTest::currentTestFailed());
            if (action == u"draft"_s) {
                h.form->state.page_checks[0][1] = 1;  // a page passed over
            }
        }
        h.dialogs.answers.clear();
        h.dialogs.shown.clear();
        const QStringList before = Snapshot(h.form.get());
        const QMap<QString, QByteArray> files = FilesUnder(h.folder.path());

        const QString button = action.startsWith(u"Panel"_s)
                                   ? u"CancelButton%1"_s.arg(action.mid(5).toInt() - 1)
                                   : u"SaveFullButton"_s;
        if (!complete) {
            // "Да" to the draft, or "Да" in the cancel dialog with its first choice, save and leave.
            h.AnswerButton(u"Button1"_s);
        }
        {
            FileSizeLimit limit(folderIsFile ? RLIM_INFINITY : 64);
            REQUIRE_FILE_SIZE_LIMIT(limit);
            h.Click(button);
        }

        QCOMPARE(h.dialogs.shown.size(), complete ? 1 : 2);  // the draft question or the cancel dialog first
        CheckFailureMessage(h.dialogs.shown.constLast(), folderIsFile ? folder.filePath(sub) : path,
                            folderIsFile ? ENOTDIR : EFBIG);
        QCOMPARE(FilesUnder(h.folder.path()), files);
        QCOMPARE(Snapshot(h.form.get()), before);
        QVERIFY(!h.form->state.order_saved);
        QCOMPARE(h.form->state.last_order_file, QString());

        // Once there is room, the same click saves.
        h.dialogs.answers.clear();
        if (folderIsFile) {
            QVERIFY(QFile::remove(folder.filePath(sub)));
        }
        h.AnswerButton(complete ? u"Button3"_s : u"Button1"_s);
        h.Click(button);
        QCOMPARE(h.CurrentPage(), u"Panel1"_s);
        TOrder saved;
        QVERIFY(LoadOrderFile(path, saved).ok);
        QCOMPARE(saved.number, 17);
    }

    // The folder for the file cannot be made (the program folder is gone): the same, with the
    // system's reason.
    void folderCannotBeMade_data() {
        QTest::addColumn<bool>("complete");
        QTest::newRow("complete") << true;
        QTest::newRow("draft") << false;
    }
    void folderCannotBeMade() {
        QFETCH(bool, complete);
        WizardHarness h;
        ComposeOrder(h);
        QVERIFY(!QTest::currentTestFailed());
        h.form->state.page_checks[0][0] = complete ? 0 : 1;
        QVERIFY(QDir(h.folder.path()).removeRecursively());
        h.dialogs.shown.clear();
        const QStringList before = Snapshot(h.form.get());
        if (!complete) {
            h.AnswerButton(u"Button1"_s);
        }
        h.Click(u"SaveFullButton"_s);
        CheckFailureMessage(h.dialogs.shown.constLast(),
                            QDir(h.folder.path()).filePath(complete ? kOrdersFolderName : kDraftsFolderName),
                            kParentMissing);
        QCOMPARE(Snapshot(h.form.get()), before);
        QVERIFY(!h.form->state.order_saved);
    }

    // The order is written but its number cannot be kept: the settings file stays as it was, the
    // user is told, and the order itself is saved.
    void orderNumber() {
        WizardHarness h;
        ComposeOrder(h);
        WriteLargeSettings(h);
        QVERIFY(!QTest::currentTestFailed());
        const QString settingsPath = settings::PathIn(h.folder.path());
        const QByteArray settingsBefore = ReadBytes(settingsPath);
        h.dialogs.shown.clear();
        h.dialogs.Queue([](QDialog& message) {
            message.reject();
            return message.result();
        });
        h.AnswerButton(u"Button3"_s);
        {
            FileSizeLimit limit(1024);  // an order file fits, the settings file does not
            REQUIRE_FILE_SIZE_LIMIT(limit);
            h.Click(u"SaveFullButton"_s);
        }
        QCOMPARE(ReadBytes(settingsPath), settingsBefore);
        QCOMPARE(QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{TSettingsFile::kFileName});
        QCOMPARE(h.dialogs.shown.size(), 2);
        CheckFailureMessage(h.dialogs.shown[0], settingsPath, EFBIG);
        QVERIFY2(h.dialogs.shown[0].text.startsWith(u"Заказ сохранен"_s),
                 qPrintable(h.dialogs.shown[0].text));
        QCOMPARE(h.dialogs.shown[1].title, u"Сохранение"_s);
        TOrder saved;
        QVERIFY(LoadOrderFile(QDir(h.folder.path()).filePath(kOrdersFolderName + u'/' + kCompleteName), saved)
                    .ok);
        QCOMPARE(saved.number, 17);
        QCOMPARE(settings::Load(h.folder.path()).file.NextOrderNumber(), 17);
    }

    // Every change of the customer directory, made in the data window and its dialogs.
    void customerDirectory_data() {
        QTest::addColumn<QString>("change");
        for (const char* change : {"add organisation", "change organisation", "delete organisation",
                                   "add contact", "change contact", "delete contact"}) {
            QTest::newRow(change) << QString::fromUtf8(change);
        }
    }
    void customerDirectory() {
        QFETCH(QString, change);
        CustomerHarness h;
        h.WriteSettings(CustomerHarness::ExampleLines());
        const QByteArray settingsBefore = h.SettingsBytes();
        TDataForm form(h.fake, h.folder.path(), h.settingsReady);
        form.show();
        ClickEntry(form.FirmsListBox, kAlpha);
        ClickEntry(form.NamesListBox, u"Контакт А"_s);
        const QStringList lines = form.Lines.Lines();
        const QStringList before = Snapshot(&form);

        // A dialog answered with new values: the failure leaves it open with them, then "Отмена".
        bool keptOpen = false;
        const auto answer = [&](const QStringList& edits, const QString& confirm, const QString& cancel) {
            h.fake.Queue([&, edits, confirm, cancel](QDialog& d) {
                for (qsizetype i = 0; i + 1 < edits.size(); i += 2) {
                    Retype(d, edits[i], edits[i + 1]);
                }
                const QStringList typed = Snapshot(&d);
                Click(ButtonOf(d, confirm));
                keptOpen = d.isVisible() && Snapshot(&d) == typed;
                Click(ButtonOf(d, cancel));
                return d.result();
            });
        };
        QPushButton* button = nullptr;
        if (change == u"add organisation"_s) {
            answer({u"Org_Name_Edit"_s, u"ООО «Гамма»"_s, u"Phone_Edit"_s, u"333"_s}, u"AddFirmLastButton"_s,
                   u"CancelButton1"_s);
            button = form.AddFirmButton;
        } else if (change == u"change organisation"_s) {
            answer({u"Org_Name_Edit"_s, u"ООО «Альфа-2»"_s}, u"AddFirmLastButton"_s, u"CancelButton1"_s);
            button = form.ChangeFirmButton;
        } else if (change == u"add contact"_s) {
            answer({u"NameEdit"_s, u"Контакт В"_s}, u"AddNameLastButton"_s, u"CancelButton2"_s);
            button = form.AddNameButton;
        } else if (change == u"change contact"_s) {
            answer({u"NameEdit"_s, u"Контакт Я"_s}, u"AddNameLastButton"_s, u"CancelButton2"_s);
            button = form.ChangeNameButton;
        } else if (change == u"delete organisation"_s) {
            button = form.DeleteFirmButton;
            keptOpen = true;
        } else {
            button = form.DeleteNameButton;
            keptOpen = true;
        }
        {
            FileSizeLimit limit(32);  // less than any new content
            REQUIRE_FILE_SIZE_LIMIT(limit);
            Click(button);
        }

        QVERIFY(keptOpen);
        QCOMPARE(h.SettingsBytes(), settingsBefore);
        QCOMPARE(QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{TSettingsFile::kFileName});
        QList<FakeDialogs::Shown> messages;
        for (const FakeDialogs::Shown& shown : h.fake.shown) {
            if (shown.className == u"QMessageBox"_s) {
                messages << shown;
            }
        }
        QCOMPARE(messages.size(), 1);
        CheckFailureMessage(messages[0], h.SettingsPath(), EFBIG);
        QCOMPARE(form.Lines.Lines(), lines);
        QCOMPARE(Snapshot(&form), before);
    }
};

QTEST_MAIN(TestFailingWrites)
#include "test_failingwrites.moc"
