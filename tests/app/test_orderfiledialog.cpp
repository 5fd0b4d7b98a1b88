/*
 * Tests EmailOrderFromStartMenu with FakeDialogs and RecordingMailer standing in for the open
 * dialog and the mail client. The function takes the dialogs, a parent (nullptr here), the mailer,
 * the program folder and a string it writes the chosen path into. When the "Заказы" folder exists,
 * the dialog starts there and the chosen file is mailed. Without the folder, a message comes first
 * and the dialog starts in the program folder. On cancel nothing is sent and the string is
 * emptied.
 */
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/orderfiledialog.h"
#include "fakedialogs.h"
#include "recordingmailer.h"

using namespace Qt::StringLiterals;

// The open dialog of order files, as the start menu's e-mail button uses it.
class TestOrderFileDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The missing-folder message's title is compared with applicationName, so it is set once for
    // all tests.
    void initTestCase() { QCoreApplication::setApplicationName(u"KvarelOrder"_s); }

    // The start menu: a complete order chosen in the orders folder is sent.
    void startMenuSendsChosenOrder() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"Заказы"_s));
        const QString chosen = folder.filePath(u"Заказы/1.kvo"_s);
        FakeDialogs dialogs;
        dialogs.AnswerOpen(chosen);
        RecordingMailer mailer;
        // Pre-filled so the test shows that the function overwrites the string with the chosen
        // path.
        QString opened = u"stale"_s;
        EmailOrderFromStartMenu(dialogs, nullptr, mailer, folder.path(), opened);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(dialogs.opened.size(), 1);
        // With the orders folder present, the dialog opens inside it rather than in the program
        // folder.
        QCOMPARE(dialogs.opened[0].initialPath, folder.filePath(u"Заказы"_s));
        QCOMPARE(dialogs.opened[0].filter, u"Файлы заказов КВАРЕЛ (*.kvo) |*.kvo"_s);
        QCOMPARE(opened, chosen);
        QCOMPARE(mailer.sent.size(), 1);
        QCOMPARE(mailer.sent[0].attachmentPath, chosen);
    }

    void startMenuWithoutOrdersFolder() {
        QTemporaryDir folder;
        // A name that exists nowhere, as if typed in the dialog; it is still mailed and reported
        // back, as the checks below expect.
        const QString chosen = folder.filePath(u"typed name.kvo"_s);
        FakeDialogs dialogs;
        dialogs.AnswerOpen(chosen);
        RecordingMailer mailer;
        QString opened;
        EmailOrderFromStartMenu(dialogs, nullptr, mailer, folder.path(), opened);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].text, u"Не обнаружено файлов заказов"_s);
        QCOMPARE(dialogs.shown[0].title, QCoreApplication::applicationName());
        // Still the dialog, in the program folder with no file chosen.
        QCOMPARE(dialogs.opened.size(), 1);
        QCOMPARE(dialogs.opened[0].initialPath, folder.path());
        QCOMPARE(dialogs.opened[0].filter, u"Файлы заказов КВАРЕЛ (*.kvo) |*.kvo"_s);
        QCOMPARE(mailer.sent.size(), 1);
        QCOMPARE(opened, chosen);
    }

    void startMenuCancelled() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"Заказы"_s));
        FakeDialogs dialogs;  // no answer queued: the dialog is cancelled
        // A mailer set to report a missing mail client is never reached, because a cancelled
        // dialog shows nothing and sends nothing.
        RecordingMailer mailer(kMailClientMissing);
        QString opened = folder.filePath(u"Заказы/earlier.kvo"_s);
        EmailOrderFromStartMenu(dialogs, nullptr, mailer, folder.path(), opened);
        QCOMPARE(dialogs.opened.size(), 1);
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(mailer.sent.isEmpty());
        // On cancel the earlier path is cleared, not kept.
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(TestOrderFileDialog)
#include "test_orderfiledialog.moc"
