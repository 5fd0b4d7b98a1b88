// Recovery copies on disk: what a run keeps, what the next start offers, and what "Нет" leaves in
// "Черновики". The owner that dies is a real process, killed.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "common/linefile.h"
#include "filetools.h"
#include "order/orderfile.h"
#include "ordersamples.h"
#include "storage/orderstore.h"
#include "storage/recoverystore.h"

using namespace Qt::StringLiterals;

namespace {

constexpr char kHoldArgument[] = "--hold-recovery-copy";

// The child process: keeps a copy of SampleOrder(2, 1) in `folder`, says so, and runs until it is
// killed (or its parent goes, closing its input).
int HoldCopy(const QString& folder) {
    TRecoveryStore store(folder);
    if (!store.Write(SampleOrder(2, 1)).ok) {
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A copy left by a program that ended without finishing its run.
bool LeaveCopy(const QString& programFolder, const TOrder& order) {
    return TRecoveryStore(programFolder).Write(order).ok;
}

}  // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The copy holds the bytes a draft of the order has; the next start reads it back whole, goes on
    // writing into the same file, and a normal end leaves nothing behind.
    void copyIsTheOrder() {
        QTemporaryDir dir;
        const TOrder order = SampleOrder(kMaxSystems, kMaxNoteLines);
        QString path;
        {
            TRecoveryStore store(dir.path());
            QVERIFY(store.Write(order).ok);
            path = store.CopyPath();
            QCOMPARE(ReadBytes(path), JoinLines(WriteOrderLines(order)));
            QVERIFY(store.Leftovers().empty());  // its own copy is not offered to itself
        }
        TRecoveryStore next(dir.path());
        std::vector<RecoveryLeftover> leftovers = next.Leftovers();
        QCOMPARE(leftovers.size(), std::size_t{1});
        QCOMPARE(leftovers[0].path, path);
        QVERIFY(qAbs(leftovers[0].lastChanged.secsTo(QDateTime::currentDateTime())) < 60);
        QCOMPARE(next.TakeOver(std::move(leftovers[0])), order);

        TOrder changed = order;
        changed.notes.comment = u"изменено"_s;
        QVERIFY(next.Write(changed).ok);
        QCOMPARE(next.CopyPath(), path);
        TOrder read;
        QVERIFY(LoadOrderFile(path, read).ok);
        QCOMPARE(read, changed);
        next.Finish();
        QCOMPARE(FilesIn(RecoveryFolderIn(dir.path())), QStringList());
    }

    void failedWriteLeavesThePreviousCopy() {
        QTemporaryDir dir;
        TRecoveryStore store(dir.path());
        QVERIFY(store.Write(SampleOrder(1, 0)).ok);
        const QByteArray before = ReadBytes(store.CopyPath());
        const QStringList files = FilesIn(RecoveryFolderIn(dir.path()));
        FileResult result;
        {
            FileSizeLimit limit(64);
            REQUIRE_FILE_SIZE_LIMIT(limit);
            result = store.Write(SampleOrder(kMaxSystems, kMaxNoteLines));
        }
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(store.CopyPath()), qPrintable(result.error));
        QCOMPARE(ReadBytes(store.CopyPath()), before);
        QCOMPARE(FilesIn(RecoveryFolderIn(dir.path())), files);  // no cut temporary file beside it
    }

    // A copy is offered only once its owner is gone, and to one starting program at a time.
    void copyOfARunningProgramIsNotOffered() {
        QTemporaryDir dir;
        QProcess owner;
        owner.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kHoldArgument), dir.path()});
        QVERIFY(owner.waitForStarted());
        QVERIFY(owner.waitForReadyRead(30000));
        QCOMPARE(owner.readLine().trimmed(), "ready"_ba);
        QCOMPARE(FilesIn(RecoveryFolderIn(dir.path())).size(), 2);  // the copy and its lock

        TRecoveryStore store(dir.path());
        QVERIFY(store.Leftovers().empty());
        // Nor after an hour of work: a lock's age says nothing of its owner. (Windows keeps the
        // owner's lock file shut to others.)
        const QStringList locks = QDir(RecoveryFolderIn(dir.path())).entryList({u"*.lock"_s});
        QCOMPARE(locks.size(), 1);
        QFile lock(RecoveryFolderIn(dir.path()) + u'/' + locks[0]);
        if (lock.open(QIODevice::ReadWrite)) {
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
            lock.close();
            QVERIFY(store.Leftovers().empty());
        }

        owner.kill();  // SIGKILL: nothing of the owner runs after this
        QVERIFY(owner.waitForFinished());
        std::vector<RecoveryLeftover> leftovers = store.Leftovers();
        QCOMPARE(leftovers.size(), std::size_t{1});
        QCOMPARE(leftovers[0].order, SampleOrder(2, 1));
        QVERIFY(TRecoveryStore(dir.path()).Leftovers().empty());  // asked by this program already
        leftovers.clear();                                        // not answered: offered again
        QCOMPARE(TRecoveryStore(dir.path()).Leftovers().size(), std::size_t{1});
    }

    // "Нет": the copy becomes a draft under the draft name, beside the drafts already there.
    void keepAsDraft_data() {
        QTest::addColumn<QString>("date");  // in the copy; empty: the day of its last change
        QTest::addColumn<QStringList>("drafts");
        QTest::addColumn<QString>("kept");
        const QString name = u"10.12.2006_17_.kvn"_s;
        QTest::newRow("no drafts folder") << u"10.12.2006"_s << QStringList() << name;
        QTest::newRow("other drafts") << u"10.12.2006"_s << QStringList{u"10.12.2006_18_.kvn"_s} << name;
        QTest::newRow("name taken") << u"10.12.2006"_s << QStringList{name} << u"10.12.2006_17_ (2).kvn"_s;
        QTest::newRow("two taken") << u"10.12.2006"_s << QStringList{name, u"10.12.2006_17_ (2).kvn"_s}
                                   << u"10.12.2006_17_ (3).kvn"_s;
        QTest::newRow("no date in the copy") << QString() << QStringList() << name;
        QTest::newRow("date with a slash and %1")
            << u"10/12%1"_s << QStringList{u"10.12%1_17_.kvn"_s} << u"10.12%1_17_ (2).kvn"_s;
    }
    void keepAsDraft() {
        QFETCH(QString, date);
        QFETCH(QStringList, drafts);
        QFETCH(QString, kept);
        QTemporaryDir dir;
        const QDir draftsFolder(QDir(dir.path()).filePath(kDraftsFolderName));
        for (const QString& draft : drafts) {
            QVERIFY(draftsFolder.mkpath(u"."_s));
            QVERIFY(WriteBytes(draftsFolder.filePath(draft), draft.toUtf8()));
        }
        TOrder order = SampleOrder(3, 2);
        order.number = 17;
        order.date = date;
        QVERIFY(LeaveCopy(dir.path(), order));
        const QString recovery = RecoveryFolderIn(dir.path());
        const QString copy = recovery + u'/' + FilesIn(recovery).value(0);
        {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2006, 12, 10), QTime(14, 5)),
                                     QFileDevice::FileModificationTime));
        }

        TRecoveryStore store(dir.path());
        std::vector<RecoveryLeftover> leftovers = store.Leftovers();
        QCOMPARE(leftovers.size(), std::size_t{1});
        QString draftPath;
        const FileResult result = store.KeepAsDraft(std::move(leftovers[0]), &draftPath);
        QVERIFY2(result.ok, qPrintable(result.error));

        QCOMPARE(draftPath, draftsFolder.filePath(kept));
        QCOMPARE(ReadBytes(draftPath), JoinLines(WriteOrderLines(order)));
        for (const QString& draft : drafts) {
            QCOMPARE(ReadBytes(draftsFolder.filePath(draft)), draft.toUtf8());
        }
        QCOMPARE(FilesIn(draftsFolder.path()).size(), drafts.size() + 1);
        QCOMPARE(FilesIn(recovery), QStringList());
        QVERIFY(store.Leftovers().empty());
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kHoldArgument) == 0) {
        return HoldCopy(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestRecoveryStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recoverystore.moc"
