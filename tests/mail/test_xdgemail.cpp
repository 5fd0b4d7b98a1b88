#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "fakedialogs.h"
#include "mail/mailmessage.h"
#include "mail/sendorder.h"
#include "mail/xdgemailmailer.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMissingClient =
    u"Не найдена почтовая программа. Установите почтовую программу и назначьте ее программой по умолчанию."_s;

// A window that counts its repaints, with a button that counts its clicks.
class CountingWindow : public QWidget {
public:
    CountingWindow() {
        button = new QPushButton(u"Новый заказ"_s, this);
        (new QVBoxLayout(this))->addWidget(button);
        resize(300, 200);
    }
    QPushButton* button;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The notice as a user sees it: shown until it closes by itself (a test bound, not a wait for input).
int WaitForNoticeToClose(QDialog& notice) {
    QSignalSpy closed(&notice, &QDialog::finished);
    if (notice.isVisible()) {
        closed.wait(20000);
    }
    return notice.result();
}

}  // namespace

// The Linux mailer against stand-in xdg-emails first on PATH: each writes its arguments one per line
// into a file, may wait, and exits with a chosen status.
class TestXdgEmail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
#ifdef Q_OS_WIN
        QSKIP(
            "xdg-email is the Linux mailer and its stand-ins are shell scripts; Windows sends through "
            "Simple MAPI, tested in test_windowsmail");
#endif
    }
    void init() {
        QVERIFY(bin_.isValid());
        QVERIFY(QDir(bin_.path()).removeRecursively() && QDir().mkpath(bin_.path()));
        savedPath_ = qgetenv("PATH");
    }
    void cleanup() {
        qputenv("PATH", savedPath_);
    }

    void exitStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("caption");  // empty: nothing shown
        QTest::addColumn<QString>("text");
        QTest::newRow("0 sent") << 0 << QString() << QString();
        QTest::newRow("1 syntax") << 1 << u"Status"_s << u"Ошибка"_s;
        QTest::newRow("2 file missing") << 2 << u"Status"_s << u"Не найден присоединенный файл"_s;
        QTest::newRow("3 no composer") << 3 << u"ОШИБКА"_s << kMissingClient;
        QTest::newRow("4 failed") << 4 << u"Status"_s << u"Ошибка"_s;
        QTest::newRow("5 unreadable") << 5 << u"Status"_s << u"Невозможно открыть присоединенный файл"_s;
        QTest::newRow("other") << 77 << u"Status"_s << u"Ошибка"_s;
    }
    void exitStatus() {
        QFETCH(int, status);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        const QString log = bin_.filePath(u"arguments.txt"_s);
        InstallStandIn(
            u"for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > '%1'\nexit %2\n"_s.arg(log).arg(
                status));

        // Nothing in the name may be taken for shell syntax or split.
        const QString order = bin_.filePath(u"Заказ 1 \"Альфа\" 'Бета'; rm -rf $HOME `id` & x.kvo"_s);
        FakeDialogs dialogs;
        dialogs.Queue(WaitForNoticeToClose);
        SendOrderByMail(dialogs, nullptr, PlatformMailer(), order);

        QFile recorded(log);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        QStringList arguments = QString::fromUtf8(recorded.readAll()).split(u'\n');
        QCOMPARE(arguments.takeLast(), QString());
        QCOMPARE(arguments, (QStringList{u"--subject"_s, u"Заказ на теплосчетчик КВАРЕЛ"_s, u"--body"_s,
                                         u"Просим выписать и прислать счет"_s, u"--attach"_s, order,
                                         kOrderDeskAddress}));
        QCOMPARE(dialogs.shown.value(0).objectName, u"MailNotice"_s);
        if (caption.isEmpty()) {
            QCOMPARE(dialogs.shown.size(), 1);
            return;
        }
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown[1].title, caption);
        QCOMPARE(dialogs.shown[1].text, text);
    }

    void missingFromPath() {
        qputenv("PATH", QFile::encodeName(bin_.path()));  // an empty folder only
        FakeDialogs dialogs;
        SendOrderByMail(dialogs, nullptr, PlatformMailer(), bin_.filePath(u"1.kvo"_s));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, u"ОШИБКА"_s);
        QCOMPARE(dialogs.shown[0].text, kMissingClient);
    }

    // While xdg-email runs, the window is repainted and takes no clicks; when xdg-email answers within
    // the patience the notice closes with its answer, otherwise the program goes on and a failure that
    // comes later is still shown.
    void waitsWithoutFreezing_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("goesOnBeforeAnswer");
        QTest::addColumn<QString>("shownText");  // empty: nothing shown
        QTest::newRow("returns at once") << u"exit 0\n"_s << false << QString();
        QTest::newRow("fails at once") << u"exit 4\n"_s << false << u"Ошибка"_s;
        QTest::newRow("stays, then succeeds") << u"sleep 2\nexit 0\n"_s << true << QString();
        QTest::newRow("stays, then fails")
            << u"sleep 2\nexit 5\n"_s << true << u"Невозможно открыть присоединенный файл"_s;
    }
    void waitsWithoutFreezing() {
        QFETCH(QString, script);
        QFETCH(bool, goesOnBeforeAnswer);
        QFETCH(QString, shownText);
        InstallStandIn(u"sleep 0.3\n"_s + script);  // long enough to look at the window meanwhile

        CountingWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(window.button, &QPushButton::clicked);
        FakeDialogs dialogs;
        bool looked = false;
        dialogs.Queue([&](QDialog& notice) {
            [&] { QCOMPARE(QApplication::activeModalWidget(), &notice); }();
            // Through the window system, as a user's click comes.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              window.button->mapTo(&window, window.button->rect().center()));
            const int paintsBefore = window.paints;
            window.update();
            [&] { QTRY_VERIFY_WITH_TIMEOUT(window.paints > paintsBefore, 250); }();
            looked = true;
            return WaitForNoticeToClose(notice);
        });
        XdgEmailMailer mailer(1000);
        QElapsedTimer timer;
        timer.start();
        SendOrderByMail(dialogs, &window, mailer, bin_.filePath(u"1.kvo"_s));
        QVERIFY(looked);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(dialogs.shown.value(0).objectName, u"MailNotice"_s);
        if (goesOnBeforeAnswer) {
            QVERIFY2(timer.elapsed() < 2000, "the program waited for the mail program");
            QCOMPARE(dialogs.shown.size(), 1);
        }
        const qsizetype expected = shownText.isEmpty() ? 1 : 2;
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown.size(), expected, 5000);
        QTest::qWait(static_cast<int>(std::max<qint64>(0, 2600 - timer.elapsed())));  // nothing more comes
        QCOMPARE(dialogs.shown.size(), expected);
        if (!shownText.isEmpty()) {
            QCOMPARE(dialogs.shown[1].title, u"Status"_s);
            QCOMPARE(dialogs.shown[1].text, shownText);
        }
    }

    // The window closes while the mail program is still open: nothing is shown over it afterwards.
    void windowClosedWhileMailProgramOpen() {
        InstallStandIn(u"sleep 5\nexit 4\n"_s);
        auto window = std::make_unique<QWidget>();
        window->show();
        FakeDialogs dialogs;
        dialogs.Queue(WaitForNoticeToClose);
        XdgEmailMailer mailer(200);
        SendOrderByMail(dialogs, window.get(), mailer, bin_.filePath(u"1.kvo"_s));
        QCOMPARE(dialogs.shown.size(), 1);  // the notice only
        QElapsedTimer timer;
        timer.start();
        window.reset();
        QVERIFY(timer.elapsed() < 3000);
        QTest::qWait(100);
        QCOMPARE(dialogs.shown.size(), 1);
    }

private:
    void InstallStandIn(const QString& body) {
        QFile fake(bin_.filePath(u"xdg-email"_s));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write((u"#!/bin/sh\n"_s + body).toUtf8());
        fake.close();
        QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + savedPath_);
    }

    QTemporaryDir bin_;
    QByteArray savedPath_;
};

QTEST_MAIN(TestXdgEmail)
#include "test_xdgemail.moc"
