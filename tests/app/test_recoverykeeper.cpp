// The keeper of the recovery copy: when it writes, what counts as an edit, how a failing disk is
// told, and the question asked at start.

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/recoverykeeper.h"
#include "filetools.h"
#include "storage/orderstore.h"
#include "wizard/recoverydialogs.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds kDelay{400};

// A keeper on a fresh program folder whose pages show `shown`; counts the orders it asked for.
struct Keeping {
    QTemporaryDir folder;
    TOrder shown;
    int asked = 0;
    TRecoveryKeeper keeper{folder.path(),
                           [this] {
                               ++asked;
                               return shown;
                           },
                           nullptr, kDelay};

    qint32 WrittenNumber() {
        TOrder read;
        return LoadOrderFile(keeper.Store().CopyPath(), read).ok ? read.number : -1;
    }
    QStringList RecoveryFiles() const {
        return QDir(RecoveryFolderIn(folder.path())).entryList(QDir::Files | QDir::Hidden);
    }
};

}  // namespace

class TestRecoveryKeeper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesOnPageChangesAndAfterEditsPause() {
        Keeping k;
        k.keeper.Edited();  // on the start menu: no run, nothing kept
        QTest::qWait(kDelay.count() * 2);
        QCOMPARE(k.asked, 0);

        k.shown.number = 1;
        k.keeper.PageChanged();
        QCOMPARE(k.WrittenNumber(), 1);

        // Edits that follow each other closer than the delay are written once, after the last.
        k.shown.number = 2;
        k.keeper.Edited();
        QTest::qWait(kDelay.count() * 6 / 10);
        k.keeper.Edited();
        QTest::qWait(kDelay.count() * 6 / 10);
        QCOMPARE(k.WrittenNumber(), 1);
        QTRY_COMPARE(k.WrittenNumber(), 2);
        QCOMPARE(k.asked, 2);

        // A page change does not wait; the edit before it is not written again.
        k.shown.number = 3;
        k.keeper.Edited();
        k.keeper.PageChanged();
        QCOMPARE(k.WrittenNumber(), 3);
        QTest::qWait(kDelay.count() * 2);
        QCOMPARE(k.asked, 3);

        // The end removes the copy; an edit just before it writes nothing afterwards.
        k.keeper.Edited();
        k.keeper.Finish();
        QCOMPARE(k.RecoveryFiles(), QStringList());
        QTest::qWait(kDelay.count() * 2);
        QCOMPARE(k.RecoveryFiles(), QStringList());
        QCOMPARE(k.asked, 3);
    }

    // "Да": the run goes on in the leftover's file.
    void continuesInTheLeftover() {
        Keeping k;
        TOrder left;
        left.number = 41;
        QVERIFY(TRecoveryStore(k.folder.path()).Write(left).ok);
        std::vector<RecoveryLeftover> leftovers = k.keeper.Store().Leftovers();
        QCOMPARE(leftovers.size(), std::size_t{1});
        const QString path = leftovers[0].path;
        QCOMPARE(k.keeper.Continue(std::move(leftovers[0])).number, 41);
        QVERIFY(k.keeper.Running());
        k.shown.number = 42;
        k.keeper.PageChanged();
        QCOMPARE(k.keeper.Store().CopyPath(), path);
        QCOMPARE(k.WrittenNumber(), 42);
        QCOMPARE(k.RecoveryFiles().size(), 2);  // that copy and its lock, no other
    }

    void inputCountsInsideTheWatchedPages_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("counts");
        QTest::newRow("a control on the pages") << u"edit"_s << true;
        QTest::newRow("a popup of that control") << u"popup"_s << true;
        QTest::newRow("another window") << u"other"_s << false;
    }
    void inputCountsInsideTheWatchedPages() {
        QFETCH(QString, target);
        QFETCH(bool, counts);
        QWidget pages;
        auto* edit = new QLineEdit(&pages);
        auto* popup = new QWidget(edit, Qt::Popup);
        QLineEdit other;
        Keeping k;
        k.keeper.WatchInput(&pages);
        k.keeper.PageChanged();
        QWidget* widget = target == u"edit"_s ? edit : target == u"popup"_s ? popup : &other;
        QTest::keyClick(widget, Qt::Key_A);
        QTest::qWait(kDelay.count() * 2);
        QCOMPARE(k.asked, counts ? 2 : 1);
    }

    // A disk that refuses the copy is told once a run; every change tries again.
    void failureToldOncePerRun() {
        Keeping k;
        const QString recovery = RecoveryFolderIn(k.folder.path());
        QVERIFY(WriteBytes(recovery, "not a folder"_ba));
        QSignalSpy told(&k.keeper, &TRecoveryKeeper::WriteFailed);
        k.keeper.PageChanged();
        k.keeper.Edited();
        QTest::qWait(kDelay.count() * 2);
        k.keeper.PageChanged();
        QCOMPARE(k.asked, 3);
        QCOMPARE(told.size(), 1);
        const QString message = told[0][0].toString();
        QVERIFY2(message.contains(u"Не удалось создать папку «%1»"_s.arg(recovery)), qPrintable(message));

        QVERIFY(QFile::remove(recovery));
        k.keeper.PageChanged();
        QCOMPARE(k.RecoveryFiles().size(), 2);
        k.keeper.Finish();

        QVERIFY(QDir(recovery).removeRecursively());
        QVERIFY(WriteBytes(recovery, "not a folder"_ba));
        k.keeper.PageChanged();  // a new run
        QCOMPARE(told.size(), 2);
    }

    void question_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("named");
        QTest::newRow("object") << u"Школа №5"_s << u"Объект: «Школа №5»\n"_s;
        QTest::newRow("no object") << u" "_s << u"Объект: не указан\n"_s;
        QTest::newRow("object with %2") << u"Дом %2"_s << u"Объект: «Дом %2»\n"_s;
    }
    void question() {
        QFETCH(QString, object);
        QFETCH(QString, named);
        const QString text = RecoveryQuestionText(object, QDateTime(QDate(2006, 12, 10), QTime(9, 5)));
        QVERIFY2(text.contains(named), qPrintable(text));
        QVERIFY2(text.contains(u"Последнее изменение: 10.12.2006 в 09:05\n"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Восстановить незавершенный заказ?"_s), qPrintable(text));
    }
};

QTEST_MAIN(TestRecoveryKeeper)
#include "test_recoverykeeper.moc"
