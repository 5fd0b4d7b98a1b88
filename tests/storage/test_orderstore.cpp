/*
 * Checks reading and saving of order files through LoadOrderFile, PlaceOfOrder and SaveOrderFile.
 * Reading refuses files over kMaxOrderFileSize and files holding a NUL byte, and a refusal leaves
 * the caller's order exactly as it was. PlaceOfOrder picks the folder by order kind and builds the
 * name from date, number and, for complete orders only, the comment. Saving creates the order's
 * own folder but not the program folder above it, and writes nothing when that folder cannot be
 * made.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "common/linefile.h"
#include "order/orderfile.h"
#include "storage/orderstore.h"

using namespace Qt::StringLiterals;

namespace {

// A real order file stretched to exactly `size` bytes by a long comment line.
QByteArray OrderOfSize(qint64 size) {
    TOrder order;
    order.number = 42;
    order.notes.comment = u"x"_s;
    QByteArray bytes = JoinLines(WriteOrderLines(order));
    // Adding 2 skips the line break, so the filler goes in front of the comment's x. The comment
    // line just grows and no new line is made.
    const qsizetype comment = bytes.indexOf("\r\nx\r\n") + 2;
    // The file ends up exactly `size` bytes long, which needs `size` to be at least the plain
    // order's length.
    bytes.insert(comment, QByteArray(size - bytes.size(), 'x'));
    return bytes;
}

}  // namespace

class TestOrderStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Files that are not order files at all are refused before anything reaches the order.
    void notAnOrderFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("path");    // read instead of `bytes` when set
        QTest::addColumn<QString>("reason");  // empty: the file is read
        const QString large = u"не является файлом заказа КВАРЕЛ: он больше 1 МБ."_s;
        const QString binary = u"не является файлом заказа КВАРЕЛ: в нём есть двоичные данные"_s;
        // The limit is inclusive: exactly kMaxOrderFileSize bytes load, and one more byte is
        // refused.
        QTest::newRow("exactly 1 MiB") << OrderOfSize(kMaxOrderFileSize) << QString() << QString();
        QTest::newRow("1 MiB and a byte") << OrderOfSize(kMaxOrderFileSize + 1) << QString() << large;
        // A device that never ends also counts as too large. This row can only finish if reading
        // stops once the limit is passed.
        QTest::newRow("endless device") << QByteArray() << u"/dev/zero"_s << large;
        const QByteArray order = OrderOfSize(1000);
        // A NUL byte anywhere, whether first, mid-line or last, marks the file as binary.
        QTest::newRow("NUL first") << "\0"_ba + order << QString() << binary;
        QTest::newRow("NUL inside a line") << QByteArray(order).insert(500, '\0') << QString() << binary;
        QTest::newRow("NUL last") << order + "\0"_ba << QString() << binary;
    }
    void notAnOrderFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        if (path.isEmpty()) {
            path = dir.filePath(u"заказ.kvo"_s);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        // A filled order is kept in `before` so a refused read can be shown to change nothing.
        TOrder order;
        order.number = 7;
        order.customer.object_name = u"Школа №5"_s;
        order.extras.system_counts[0] = 1;
        const TOrder before = order;

        const FileResult result = LoadOrderFile(path, order);

        if (reason.isEmpty()) {
            QVERIFY2(result.ok, qPrintable(result.error));
            QCOMPARE(order.number, 42);
            // The comment line of over a megabyte is read whole into the comment.
            QVERIFY(order.notes.comment.size() > 1'000'000);
        } else {
            QVERIFY(!result.ok);
            // The error begins with the path in quotes, names the reason and stays on one line.
            QVERIFY2(result.error.startsWith(u"Файл «%1» "_s.arg(path)), qPrintable(result.error));
            QVERIFY2(result.error.contains(reason), qPrintable(result.error));
            QVERIFY(!result.error.contains(u'\n'));
            QCOMPARE(order, before);
        }
    }

    // An order goes into the folder of its kind under its name, the comment only in a complete one's.
    void placeOfOrder() {
        const OrderFilePlace complete =
            PlaceOfOrder(u"/p"_s, OrderKind::Complete, u"10.12.2006"_s, u"17"_s, u"Школа"_s);
        QCOMPARE(complete.folder, u"/p/Заказы"_s);
        QCOMPARE(complete.name, u"10.12.2006_17_Школа.kvo"_s);
        const OrderFilePlace draft =
            PlaceOfOrder(u"/p"_s, OrderKind::Draft, u"10.12.2006"_s, u"17"_s, u"Школа"_s);
        QCOMPARE(draft.folder, u"/p/Черновики"_s);
        QCOMPARE(draft.name, u"10.12.2006_17_.kvn"_s);
    }

    // Saving makes the order's folder when it is missing, and only that folder; what stands in its
    // way is reported and nothing is written.
    void saveIntoFolder_data() {
        QTest::addColumn<QString>("before");  // "": nothing; "folder", "file": what is at the folder's place
        QTest::addColumn<bool>("programFolder");
        QTest::addColumn<QString>("error");  // empty: saved
        QTest::newRow("folder made") << QString() << true << QString();
        QTest::newRow("folder there, file replaced") << u"folder"_s << true << QString();
        QTest::newRow("no program folder") << QString() << false << u"Не удалось создать папку «"_s;
        QTest::newRow("a file in the folder's place") << u"file"_s << true << u"Заказы"_s;
    }
    void saveIntoFolder() {
        QFETCH(QString, before);
        QFETCH(bool, programFolder);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // Without the program folder, saving must fail rather than create both levels, and the
        // program folder must still be missing afterwards.
        const QString program = programFolder ? dir.path() : dir.filePath(u"нет"_s);
        const QString folder = QDir(program).filePath(kOrdersFolderName);
        const QString path = QDir(folder).filePath(u"заказ.kvo"_s);
        if (before == u"folder"_s) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(WriteLineFile(path, {u"старый"_s}).ok);
        } else if (before == u"file"_s) {
            // A plain file at the folder's path blocks the folder, and the error names the orders
            // folder.
            QVERIFY(WriteLineFile(folder, {u"не папка"_s}).ok);
        }
        TOrder order;
        order.number = 42;
        order.customer.object_name = u"Школа №5"_s;

        const SavedOrderFile saved = SaveOrderFile({folder, u"заказ.kvo"_s}, order);

        if (error.isEmpty()) {
            QVERIFY2(saved.result.ok, qPrintable(saved.result.error));
            // The saved path is folder and name joined, and reading it back gives an equal order.
            QCOMPARE(saved.path, path);
            TOrder read;
            QVERIFY(LoadOrderFile(path, read).ok);
            QCOMPARE(read, order);
        } else {
            QVERIFY(!saved.result.ok);
            QVERIFY2(saved.result.error.contains(error), qPrintable(saved.result.error));
            QVERIFY(saved.path.isEmpty());
            QVERIFY(!QFileInfo(path).exists());
            QCOMPARE(QFileInfo::exists(program), programFolder);
        }
    }
};

QTEST_APPLESS_MAIN(TestOrderStore)
#include "test_orderstore.moc"
