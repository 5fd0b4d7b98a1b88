#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "fakedialogs.h"
#include "mail/mailer.h"
#include "mail/sendorder.h"

using namespace Qt::StringLiterals;

// The Linux mailer against a fake xdg-email first on PATH, which writes its arguments one per line
// into a file and exits with a chosen status.
class TestXdgEmail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QVERIFY(bin_.isValid());
        QVERIFY(QDir(bin_.path()).removeRecursively() && QDir().mkpath(bin_.path()));
        savedPath_ = qgetenv("PATH");
    }
    void cleanup() { qputenv("PATH", savedPath_); }

    void exitStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("caption");  // empty: nothing shown
        QTest::addColumn<QString>("text");
        QTest::newRow("0 sent") << 0 << QString() << QString();
        QTest::newRow("1 syntax") << 1 << u"Status"_s << u"Ошибка"_s;
        QTest::newRow("2 file missing") << 2 << u"Status"_s << u"Не найден присоединенный файл"_s;
        QTest::newRow("3 no composer") << 3 << u"ОШИБКА"_s << u"MAPI не установлен"_s;
        QTest::newRow("4 failed") << 4 << u"Status"_s << u"Ошибка"_s;
        QTest::newRow("5 unreadable") << 5 << u"Status"_s << u"Невозможно открыть присоединенный файл"_s;
        QTest::newRow("other") << 77 << u"Status"_s << u"Ошибка"_s;
    }
    void exitStatus() {
        QFETCH(int, status);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        const QString log = bin_.filePath(u"arguments.txt"_s);
        const QString script =
            u"#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > '%1'\n"
            u"exit %2\n"_s.arg(log)
                .arg(status);
        QFile fake(bin_.filePath(u"xdg-email"_s));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write(script.toUtf8());
        fake.close();
        QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + savedPath_);

        // Nothing in the name may be taken for shell syntax or split.
        const QString order = bin_.filePath(u"Заказ 1 \"Альфа\" 'Бета'; rm -rf $HOME `id` & x.kvo"_s);
        FakeDialogs dialogs;
        SendOrderByMail(dialogs, nullptr, PlatformMailer(), order);

        QFile recorded(log);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        QStringList arguments = QString::fromUtf8(recorded.readAll()).split(u'\n');
        QCOMPARE(arguments.takeLast(), QString());
        QCOMPARE(arguments, (QStringList{u"--subject"_s, u"Заказ на теплосчетчик КВАРЕЛ"_s, u"--body"_s,
                                         u"Просим выписать и прислать счет"_s, u"--attach"_s, order,
                                         u"zakaz@kvarel.example"_s}));
        if (caption.isEmpty()) {
            QVERIFY(dialogs.shown.isEmpty());
            return;
        }
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, caption);
        QCOMPARE(dialogs.shown[0].text, text);
    }

    void missingFromPath() {
        qputenv("PATH", QFile::encodeName(bin_.path()));  // an empty folder only
        FakeDialogs dialogs;
        SendOrderByMail(dialogs, nullptr, PlatformMailer(), bin_.filePath(u"1.kvo"_s));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, u"ОШИБКА"_s);
        QCOMPARE(dialogs.shown[0].text, u"MAPI не установлен"_s);
    }

private:
    QTemporaryDir bin_;
    QByteArray savedPath_;
};

QTEST_MAIN(TestXdgEmail)
#include "test_xdgemail.moc"
