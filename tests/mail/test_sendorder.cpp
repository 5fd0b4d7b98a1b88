/*
 * Checks the steps of mailing an order: the table of MAPI error texts, the message built for an
 * order file, and how SendOrderByMail reports a mailer's result. RecordingMailer keeps each
 * message and returns the row's result, and FakeDialogs records each dialog instead of showing it,
 * so the test reads both after the call. A result of 0 shows nothing, and kMailClientMissing shows
 * its own caption and text. Any other result shows the table's text under the Status caption.
 */
#include <QCoreApplication>
#include <QtTest>

#include "fakedialogs.h"
#include "mail/mailmessage.h"
#include "mail/sendorder.h"
#include "recordingmailer.h"

using namespace Qt::StringLiterals;

class TestSendOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(u"KvarelOrder"_s); }

    void errorTexts() {
        // The index in this list is the code: 27 texts for codes 0 to 26. Code 7 already reads
        // UNKNOWN, like codes outside the table.
        const QStringList texts = {u"SUCCESS_SUCCESS"_s,
                                   u"Операция прервана"_s,
                                   u"Ошибка"_s,
                                   u"Ошибка регистрации"_s,
                                   u"Не достаточно места на диске"_s,
                                   u"Недостаточно памяти"_s,
                                   u"Доступ запрещен"_s,
                                   u"UNKNOWN"_s,
                                   u"Слишком много сессий"_s,
                                   u"Слишком много файлов"_s,
                                   u"Слишком много получателей"_s,
                                   u"Не найден присоединенный файл"_s,
                                   u"Невозможно открыть присоединенный файл"_s,
                                   u"Невозможно записать присоединенный файл"_s,
                                   u"Неизвестный получатель"_s,
                                   u"Неверный тип получателя"_s,
                                   u"Нет сообщения"_s,
                                   u"Неверное сообщение"_s,
                                   u"Слишком большое сообщение"_s,
                                   u"Нет сессии"_s,
                                   u"Не поддерживаемый тип"_s,
                                   u"Неопределенный получатель"_s,
                                   u"Сообщение используется в данный момент"_s,
                                   u"Проблема с сетью"_s,
                                   u"Неверные поля"_s,
                                   u"Неверные получатели"_s,
                                   u"MAPI не поддерживается"_s};
        for (int code = 0; code < texts.size(); ++code) {
            QCOMPARE(MapiErrorText(code), texts[code]);
        }
        // 27 is the first code past the table, and the negative and extreme values check both ends
        // of the int range.
        for (int code : {27, 100, INT_MAX, -1, INT_MIN}) {
            QCOMPARE(MapiErrorText(code), u"UNKNOWN"_s);
        }
    }

    void preparedMessage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileName");
        // Only the part after the last separator becomes the attachment name, while the attachment
        // path stays the whole path.
        QTest::newRow("folders") << u"/home/user/Заказы/01.02.2024_17_Альфа.kvo"_s
                                 << u"01.02.2024_17_Альфа.kvo"_s;
        QTest::newRow("no folder") << u"заказ.kvo"_s << u"заказ.kvo"_s;
        // Spaces, quotes and semicolons pass into the name unchanged.
        QTest::newRow("spaces and quotes") << u"/a b/c \"d\"/x 'y'; z.kvo"_s << u"x 'y'; z.kvo"_s;
#ifdef Q_OS_WIN
        // Backslash separates folders only on Windows, so this row is built only there.
        QTest::newRow("backslashes") << u"C:\\Программа\\Заказы\\1.kvo"_s << u"1.kvo"_s;
#endif
    }
    void preparedMessage() {
        QFETCH(QString, path);
        QFETCH(QString, fileName);
        const MailMessage message = PrepareOrderMessage(path);
        QCOMPARE(message.subject, u"Заказ на теплосчетчик КВАРЕЛ"_s);
        QCOMPARE(message.body, u"Просим выписать и прислать счет"_s);
        QCOMPARE(message.address, kOrderDeskAddress);
        QCOMPARE(message.attachmentPath, path);
        QCOMPARE(message.attachmentName, fileName);
    }

    void reportsResult_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("sent") << 0 << QString() << QString();
        // A missing mail client is reported with its own caption and text, not from the error
        // table.
        QTest::newRow("no client") << int(kMailClientMissing) << u"ОШИБКА"_s << u"MAPI не установлен"_s;
        QTest::newRow("cancelled") << 1 << u"Status"_s << u"Операция прервана"_s;
        QTest::newRow("attachment missing") << 11 << u"Status"_s << u"Не найден присоединенный файл"_s;
        // Code 7 falls inside the table but still reads UNKNOWN, like 27 beyond it.
        QTest::newRow("7") << 7 << u"Status"_s << u"UNKNOWN"_s;
        QTest::newRow("27") << 27 << u"Status"_s << u"UNKNOWN"_s;
    }
    void reportsResult() {
        QFETCH(int, result);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        FakeDialogs dialogs;
        RecordingMailer mailer(result);
        const QString path = u"/orders/Заказы/1.kvo"_s;
        SendOrderByMail(dialogs, nullptr, mailer, path);
        // The message goes out exactly once, whatever the result.
        QCOMPARE(mailer.sent.size(), 1);
        QCOMPARE(mailer.sent[0].attachmentPath, path);
        // An empty caption marks rows where nothing may be shown.
        if (caption.isEmpty()) {
            QVERIFY(dialogs.shown.isEmpty());
            return;
        }
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].className, u"QMessageBox"_s);
        QCOMPARE(dialogs.shown[0].title, caption);
        QCOMPARE(dialogs.shown[0].text, text);
    }
};

QTEST_MAIN(TestSendOrder)
#include "test_sendorder.moc"
