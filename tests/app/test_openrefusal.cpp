/*
 * Drives the real main form through FakeDialogs to check two refusals on the start menu. The
 * data-driven test writes a valid order file with bytes appended, puts it in the orders folder of
 * a temporary program folder, and queues its path as the open-dialog answer before clicking
 * "New_Zakaz_On_Old_Button". The form's order is copied before the click so it can be compared
 * afterwards. The second test puts a directory where the settings file belongs. It then checks
 * that each of three start buttons reports that file before any open dialog appears.
 */
#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/mainform.h"
#include "common/linefile.h"
#include "control.h"
#include "fakedialogs.h"
#include "order/orderfile.h"
#include "storage/orderstore.h"
#include "storage/settingsfile.h"

using namespace Qt::StringLiterals;

// A file chosen in the open dialog that is not an order file at all is refused: the user is told
// why, the start menu stays and the order in memory is the one that was there.
class TestOpenRefusal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row starts from a valid order's bytes, so only the appended part can cause the refusal;
    // the foreign number 99 and object name would show in the form's order if it were loaded
    // anyway.
    void refusedOnTheStartMenu_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        TOrder other;
        other.number = 99;
        other.customer.object_name = u"чужой объект"_s;
        const QByteArray order = JoinLines(WriteOrderLines(other));
        // The _ba literal keeps the embedded zero, so exactly one NUL byte follows the order.
        QTest::newRow("NUL byte") << order + "\0"_ba << u"двоичные данные"_s;
        // Appending kMaxOrderFileSize newlines makes the file exceed that constant by the order's
        // own length.
        QTest::newRow("over 1 MiB") << order + QByteArray(kMaxOrderFileSize, '\n') << u"больше 1 МБ"_s;
    }
    void refusedOnTheStartMenu() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(kOrdersFolderName));
        // The name carries the .kvo extension and sits in the orders folder, so only the content
        // marks it as no order.
        const QString path = QDir(folder.path()).filePath(kOrdersFolderName + u"/картинка.kvo"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Comparing the written count with the size fails the test here on a short write, not
        // later in the form.
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        FakeDialogs dialogs;
        TMainForm form(dialogs, folder.path());
        // Distinct values (number 7, an object name, system_counts[4] set to 2) make `before`
        // differ from the refused file's order, so any partial load would break the equality
        // checked at the end.
        form.order.number = 7;
        form.order.customer.object_name = u"Школа №5"_s;
        form.order.extras.system_counts[4] = 2;
        const TOrder before = form.order;
        dialogs.AnswerOpen(path);
        QTest::mouseClick(Control<QPushButton>(form, "New_Zakaz_On_Old_Button"), Qt::LeftButton);

        QCOMPARE(dialogs.opened.size(), 1);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, u"Ошибка"_s);
        const QString& text = dialogs.shown[0].text;
        QVERIFY2(text.startsWith(u"Файл «%1» не является файлом заказа КВАРЕЛ: "_s.arg(path)),
                 qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel1"));
        QVERIFY(form.order == before);
    }

    // A settings file that is there but cannot be read is reported before an order is started or
    // anything is opened.
    void unreadableSettingsStopsStartingAnOrder() {
        QTemporaryDir folder;
        // mkpath creates a directory under the settings file's name, so the settings path exists
        // but cannot be read as a file.
        QVERIFY(QDir(folder.path()).mkpath(TSettingsFile::kFileName));
        FakeDialogs dialogs;
        TMainForm form(dialogs, folder.path());
        for (QPushButton* button : {Control<QPushButton>(form, "New_Zakaz_Button"),
                                    Control<QPushButton>(form, "New_Zakaz_On_Old_Button"),
                                    Control<QPushButton>(form, "Continue_Old_Button")}) {
            // Enabled by hand so the click reaches the button's handler whatever state the start
            // menu gave it.
            button->setEnabled(true);
            // Cleared for each button so each click's message count starts at zero.
            dialogs.shown.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            // No open dialog at all: the settings are checked first.
            QCOMPARE(dialogs.opened.size(), 0);
            QCOMPARE(dialogs.shown.size(), 1);
            QVERIFY2(dialogs.shown[0].text.contains(TSettingsFile::kFileName),
                     qPrintable(dialogs.shown[0].text));
            QCOMPARE(form.Pages->currentWidget(), Control(form, "Panel1"));
        }
    }
};

QTEST_MAIN(TestOpenRefusal)
#include "test_openrefusal.moc"
