/*
 * Tests the line-file helpers: SplitLines turns raw bytes into lines, WriteLineFile writes lines
 * in code page 1251 with CR LF endings, and OpenForReading with ReadBytes loads a file back. Each
 * test works inside its own QTemporaryDir, so nothing outside it is touched. The round-trip test
 * chains write, open, read and split in that order. The failure test checks two things: the
 * earlier file must survive, and no other file may appear beside it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "common/linefile.h"
#include "filetools.h"

using namespace Qt::StringLiterals;

class TestLineFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitLines_data();
    void splitLines();
    void writeEndsEveryLineWithCrLf();
    void readReturnsWhatWasWritten();
    void failedWriteKeepsTheOldFile();
    void missingFileIsReported();
};

void TestLineFile::splitLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << "a\r\nb\r\n"_ba << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone CR") << "a\rb\r"_ba << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone LF") << "a\nb\n"_ba << QStringList{u"a"_s, u"b"_s};
    // A last line without an ending still counts as a line and is not dropped.
    QTest::newRow("last line without end") << "a\r\nb"_ba << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty lines kept") << "\r\n\r\nc\r\n"_ba << QStringList{QString(), QString(), u"c"_s};
    // An LF followed by a CR is not one pair, so each ends a line and an empty line lies between a
    // and b. In the next row, the first CR ends "a" on its own and the CR LF after it ends an
    // empty line.
    QTest::newRow("LF then CR are two ends") << "a\n\rb"_ba << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("CR CR LF are two ends") << "a\r\r\nb"_ba << QStringList{u"a"_s, QString(), u"b"_s};
    // Empty input yields no lines at all, not one empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The bytes are decoded through code page 1251, one byte per character, not as UTF-8.
    QTest::newRow("Windows-1251") << "\xCE\xCE\xCE \xAB\xC0\xEB\xFC\xF4\xE0\xBB\r\n"_ba
                                  << QStringList{u"ООО «Альфа»"_s};
}

void TestLineFile::splitLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(bytes), lines);
}

void TestLineFile::writeEndsEveryLineWithCrLf() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"file.txt"_s);
    const FileResult result = WriteLineFile(path, {u"Заказ №1"_s, QString(), u"a=b"_s});
    QVERIFY(result.ok);
    // Every line ends in CR LF, the empty one and the last one too, and each Cyrillic letter and
    // the № sign takes a single byte.
    QCOMPARE(ReadBytes(path), "\xC7\xE0\xEA\xE0\xE7 \xB9\x31\r\n\r\na=b\r\n"_ba);
}

void TestLineFile::readReturnsWhatWasWritten() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"file.txt"_s);
    // Written out, the trailing empty line is a bare CR LF after the CR LF of "ёЁ№". It must split
    // back into an empty entry rather than vanish.
    const QStringList lines{u"ЗАО «Бета»"_s, QString(), u"ёЁ№"_s, QString()};
    QVERIFY(WriteLineFile(path, lines).ok);
    QFile file(path);
    QVERIFY(OpenForReading(file).ok);
    QByteArray bytes;
    QVERIFY(ReadBytes(file, bytes).ok);
    QCOMPARE(SplitLines(bytes), lines);
}

void TestLineFile::failedWriteKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"file.txt"_s);
    const QByteArray old = "old\r\nfile\r\n"_ba;
    QVERIFY(WriteBytes(path, old));

    FileResult result;
    {
        // The limit lives only inside this block, so the checks below read and list the folder
        // without it.
        FileSizeLimit limit(64);
        REQUIRE_FILE_SIZE_LIMIT(limit);
        // 100 lines of 24 characters plus CR LF come to 2,600 bytes, far over the 64-byte limit,
        // so the write cannot complete.
        result = WriteLineFile(path, QStringList(100, u"a line that does not fit"_s));
    }
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    QCOMPARE(ReadBytes(path), old);
    // Hidden files are listed too, so a leftover temporary file from the failed write would show
    // up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"file.txt"_s});
}

void TestLineFile::missingFileIsReported() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing.txt"_s);
    QFile file(path);
    const FileResult result = OpenForReading(file);
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains(path));
}

QTEST_APPLESS_MAIN(TestLineFile)
#include "test_linefile.moc"
