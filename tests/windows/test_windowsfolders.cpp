#include <windows.h>
// windows.h first: the shell header relies on its types.
#include <shlobj.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "common/programfolder.h"
#include "order/order.h"
#include "storage/orderstore.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

QString KnownFolder(const KNOWNFOLDERID& id) {
    PWSTR path = nullptr;
    if (FAILED(SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        return {};
    }
    const QString folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

}  // namespace

// Where a Windows copy keeps its files, and file names in Russian on a Windows file system.
class TestWindowsFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(u"KvarelOrder"_s); }

    // Unpacked anywhere writable, the program keeps its files beside itself; installed under
    // Program Files, in the user's application data folder, even where it could write there.
    void programFolder() {
        QTemporaryDir unpacked(QDir::tempPath() + u"/Мои программы XXXXXX"_s);
        QVERIFY(unpacked.isValid());
        QCOMPARE(ProgramFolderFor(unpacked.path()), unpacked.path());

        const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        for (const KNOWNFOLDERID& id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
            const QString installed = KnownFolder(id) + u"/KvarelOrder Test"_s;
            QVERIFY(QDir().mkpath(installed));
            QCOMPARE(ProgramFolderFor(installed), userFolder);
            QVERIFY(QFileInfo(userFolder).isDir());
            QDir(installed).removeRecursively();
        }
        // A folder whose name only begins like Program Files is not inside it.
        const QString lookalike = KnownFolder(FOLDERID_ProgramFiles) + u" Copy"_s;
        QVERIFY(QDir().mkpath(lookalike));
        QCOMPARE(ProgramFolderFor(lookalike), lookalike);
        QDir(lookalike).removeRecursively();
    }

    // A Cyrillic program folder, "Заказы" in it and a Cyrillic order name, written and read back.
    void cyrillicNames() {
        QTemporaryDir root(QDir::tempPath() + u"/Заказчик XXXXXX"_s);
        QVERIFY(root.isValid());
        const QString path = root.filePath(u"Заказы/10.12.2006_17_Школа №5.kvo"_s);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        TOrder order;
        order.customer.object_name = u"Школа №5"_s;
        order.number = 17;
        QVERIFY(SaveOrderFile({QFileInfo(path).path(), QFileInfo(path).fileName()}, order).result.ok);
        QCOMPARE(QDir(root.filePath(u"Заказы"_s)).entryList(QDir::Files),
                 QStringList{u"10.12.2006_17_Школа №5.kvo"_s});
        TOrder read;
        QVERIFY(LoadOrderFile(path, read).ok);
        QCOMPARE(read.customer.object_name, u"Школа №5"_s);
        QCOMPARE(read.number, 17);
    }

    // A comment Windows cannot take into a file name stops the save, with the program's own message.
    void commentWindowsRefuses_data() {
        QTest::addColumn<QString>("comment");
        QTest::newRow("colon") << u"Школа: корпус 2"_s;
        QTest::newRow("question mark") << u"Школа?"_s;
        QTest::newRow("quotes") << u"\"Школа\""_s;
    }
    void commentWindowsRefuses() {
        QFETCH(QString, comment);
        WizardHarness h;
        h.ComposeOrder();
        h.Find<QLineEdit>(u"CommentEdit"_s)->setText(comment);
        h.Click(u"SaveFullButton"_s);
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown[0].title, u"Ошибка"_s);
        QVERIFY2(h.dialogs.shown[0].text.contains(u"нельзя использовать в имени файла заказа"_s),
                 qPrintable(h.dialogs.shown[0].text));
        QVERIFY(!QDir(h.folder.filePath(u"Заказы"_s)).exists());
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        QCOMPARE(h.Find<QLineEdit>(u"CommentEdit"_s)->text(), comment);
    }
};

QTEST_MAIN(TestWindowsFolders)
#include "test_windowsfolders.moc"
