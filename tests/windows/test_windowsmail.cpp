#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "common/cp1251.h"
#include "fakedialogs.h"
#include "filetools.h"
#include "mail/mailer.h"
#include "mail/mailmessage.h"
#include "mail/sendorder.h"

using namespace Qt::StringLiterals;

namespace {

// Written as the default value of the Mail key and also used as the subkey that holds DllPath.
const char kClientName[] = "KvarelTestClient";

// Sets a string value under HKEY_LOCAL_MACHINE, creating the key; an empty name sets the default value.
bool SetMachineString(const QString& key, const char* valueName, const QString& value) {
    HKEY handle = nullptr;
    // RegCreateKeyExW opens the key if it is already there, so running this twice is fine.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, reinterpret_cast<LPCWSTR>(key.utf16()), 0, nullptr, 0, KEY_WRITE,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const QString name = QString::fromLatin1(valueName);
    // The size counts the terminating null: "abc" takes (3 + 1) * 2 = 8 bytes.
    const bool ok = RegSetValueExW(handle, name.isEmpty() ? nullptr : reinterpret_cast<LPCWSTR>(name.utf16()),
                                   0, REG_SZ, reinterpret_cast<const BYTE*>(value.utf16()),
                                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return ok;
}

void RemoveClientRegistration() {
    // The return value is ignored, so a tree that is already gone is not an error.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Clients\\Mail");
}

// The record the stand-in client wrote: one "key=value" line per field, texts as the client got them.
QMultiMap<QString, QByteArray> ReadRecord(const QString& path) {
    QMultiMap<QString, QByteArray> record;
    const QList<QByteArray> lines = ReadBytes(path).split('\n');
    // The lines are inserted last to first, and QMultiMap::value returns the most recently
    // inserted value, so the first line wins for a repeated key: for "a=1" then "a=2", value("a")
    // gives "1".
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const qsizetype equals = line->indexOf('=');
        // A line without '=' and a line that starts with '=' are both skipped.
        if (equals > 0) {
            record.insert(QString::fromLatin1(line->left(equals)), line->mid(equals + 1));
        }
    }
    return record;
}

}  // namespace

// The program's own send step against a mail client registered the way real ones register: the
// client's name as the default value of HKLM\SOFTWARE\Clients\Mail, its Simple MAPI library as that
// client's "DllPath".
class TestWindowsMail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The texts are checked through fromLocal8Bit and cp1251::Encode, so the two only agree
        // when the local code page is 1251.
        QVERIFY2(GetACP() == 1251, "needs a Russian system (for Wine: LC_ALL=ru_RU.UTF-8)");
        QVERIFY(folder_.isValid());
        // The client library must sit beside the test executable.
        clientLibrary_ =
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u"/testmailclient.dll"_s);
        QVERIFY2(QFileInfo::exists(clientLibrary_), qPrintable(clientLibrary_));
        record_ = folder_.filePath(u"record.txt"_s);
        orderPath_ = folder_.filePath(u"Заказы/10.12.2006_17_Школа №5.kvo"_s);
        QVERIFY(QDir().mkpath(QFileInfo(orderPath_).path()));
        // This gives the send step a real file to attach; the client records its path and name.
        QVERIFY(WriteBytes(orderPath_, "order\r\n"));
        // This is set once for the run; every row then reads the record from this one path.
        qputenv("KVAREL_TEST_MAIL_RECORD", QDir::toNativeSeparators(record_).toLocal8Bit());
    }
    void cleanupTestCase() { RemoveClientRegistration(); }
    void init() {
        RemoveClientRegistration();
        QFile::remove(record_);
    }

    void result_data() {
        QTest::addColumn<bool>("throughVariable");  // DllPath begins with %VAR%
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("caption");  // empty: nothing shown
        QTest::addColumn<QString>("text");
        QTest::newRow("sent") << false << 0 << QString() << QString();
        QTest::newRow("sent, %VAR% path") << true << 0 << QString() << QString();
        QTest::newRow("cancelled") << false << 1 << u"Status"_s << u"Операция прервана"_s;
        QTest::newRow("attachment not found")
            << true << 11 << u"Status"_s << u"Не найден присоединенный файл"_s;
        QTest::newRow("beyond the known codes") << false << 40 << u"Status"_s << u"UNKNOWN"_s;
    }
    void result() {
        QFETCH(bool, throughVariable);
        QFETCH(int, result);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        const QString folder = QFileInfo(clientLibrary_).path();
        // The variable is set in this process before the registry names it, so expanding
        // %KVAREL_TEST_MAIL_DIR% leads to the library.
        qputenv("KVAREL_TEST_MAIL_DIR", QDir::toNativeSeparators(folder).toLocal8Bit());
        const QString dllPath =
            throughVariable ? u"%KVAREL_TEST_MAIL_DIR%\\testmailclient.dll"_s : clientLibrary_;
        QVERIFY(SetMachineString(u"SOFTWARE\\Clients\\Mail"_s, "", QString::fromLatin1(kClientName)));
        QVERIFY(SetMachineString(u"SOFTWARE\\Clients\\Mail\\"_s + QString::fromLatin1(kClientName), "DllPath",
                                 dllPath));
        qputenv("KVAREL_TEST_MAIL_RESULT", QByteArray::number(result));

        // A shown window is passed as the parent; the record's "parent" field is expected to be
        // "yes".
        QWidget window;
        window.show();
        FakeDialogs dialogs;
        SendOrderByMail(dialogs, &window, PlatformMailer(), orderPath_);

        const QMultiMap<QString, QByteArray> record = ReadRecord(record_);
        QVERIFY2(!record.isEmpty(), "the client was not called");
        // Texts reach the client in the system's ANSI code page, 1251 on a Russian system.
        QCOMPARE(record.value(u"subject"_s), cp1251::Encode(PrepareOrderMessage(orderPath_).subject));
        const MailMessage expected = PrepareOrderMessage(orderPath_);
        QCOMPARE(QString::fromLocal8Bit(record.value(u"subject"_s)), expected.subject);
        QCOMPARE(QString::fromLocal8Bit(record.value(u"body"_s)), expected.body);
        QCOMPARE(record.value(u"recipients"_s), "1"_ba);
        QCOMPARE(record.value(u"recipient.class"_s), "1"_ba);  // MAPI_TO
        QCOMPARE(QString::fromLocal8Bit(record.value(u"recipient.address"_s)),
                 u"SMTP:"_s + kOrderDeskAddress);
        QCOMPARE(record.value(u"files"_s), "1"_ba);
        QCOMPARE(QString::fromLocal8Bit(record.value(u"file.path"_s)), QDir::toNativeSeparators(orderPath_));
        QCOMPARE(QString::fromLocal8Bit(record.value(u"file.name"_s)), u"10.12.2006_17_Школа №5.kvo"_s);
        QCOMPARE(record.value(u"file.position"_s), "4294967295"_ba);  // not placed in the body
        QCOMPARE(record.value(u"flags"_s), "9"_ba);                   // MAPI_LOGON_UI | MAPI_DIALOG
        QCOMPARE(record.value(u"session"_s), "0"_ba);
        QCOMPARE(record.value(u"parent"_s), "yes"_ba);

        // Code 0 shows nothing; each other row expects exactly one box, titled "Status".
        if (caption.isEmpty()) {
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown[0].title, caption);
            QCOMPARE(dialogs.shown[0].text, text);
        }
    }

    // No client registered, or one whose library is not there: nothing to send with.
    void noClient_data() {
        QTest::addColumn<QString>("dllPath");  // empty: no client at all
        QTest::newRow("none registered") << QString();
        QTest::newRow("library missing") << u"C:\\nowhere\\mapi.dll"_s;
        QTest::newRow("variable not set") << u"%KVAREL_TEST_UNSET%\\testmailclient.dll"_s;
    }
    void noClient() {
        QFETCH(QString, dllPath);
        // The "none registered" row writes nothing, and the tree was already removed by init.
        if (!dllPath.isEmpty()) {
            QVERIFY(SetMachineString(u"SOFTWARE\\Clients\\Mail"_s, "", QString::fromLatin1(kClientName)));
            QVERIFY(SetMachineString(u"SOFTWARE\\Clients\\Mail\\"_s + QString::fromLatin1(kClientName),
                                     "DllPath", dllPath));
        }
        FakeDialogs dialogs;
        SendOrderByMail(dialogs, nullptr, PlatformMailer(), orderPath_);
        // No record file means the client library was never called.
        QVERIFY(!QFileInfo::exists(record_));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, u"ОШИБКА"_s);
        QCOMPARE(dialogs.shown[0].text, u"MAPI не установлен"_s);
    }

private:
    // One folder serves the whole class: it holds the record and the order file and goes when the
    // test object goes.
    QTemporaryDir folder_;
    QString clientLibrary_;
    QString record_;
    QString orderPath_;
};

QTEST_MAIN(TestWindowsMail)
#include "test_windowsmail.moc"
