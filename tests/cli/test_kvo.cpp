/*
 * Tests the kvo command-line program from outside, starting the built binary for each case and
 * checking its exit status, its standard output and its standard error. Orders reach it from the
 * sample file, from SaveOrderFile or TRecoveryStore, or as raw bytes from WriteBytes, always
 * inside a QTemporaryDir so each case starts with an empty folder. The json output is parsed with
 * ParseObject and reduced to system type names with Types. The cases cover the json, card and
 * check commands, --help and --version. They expect status 0 on success, 1 when a file cannot be
 * read, is refused or cannot be written, and 2 when the command line itself is wrong.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "common/linefile.h"
#include "filetools.h"
#include "order/systemfields.h"
#include "storage/orderstore.h"
#include "storage/recoverystore.h"

using namespace Qt::StringLiterals;

namespace {

// Every case goes through here, so the binary under test is always the one named by the KVO_PATH
// macro.
KvoRun Kvo(const QStringList& arguments) {
    return RunKvo(QStringLiteral(KVO_PATH), arguments);
}

// Returns whatever the tool wrote to its standard output, even when it fails or runs past 30
// seconds. A failed run then shows up as a missing match in the caller's check, not as an error
// here.
QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A parse error gives an empty object, and so does a document whose top level is an array. A
// comparison then fails instead of reading from an invalid document.
QJsonObject ParseObject(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// A JSON null type becomes the text "null", so it shows up in a comparison. A missing "type" key
// is undefined rather than null, so it comes out as an empty string.
QStringList Types(const QJsonObject& order) {
    QStringList types;
    for (const QJsonValue& system : order[u"systems"_s].toArray()) {
        const QJsonValue type = system[u"type"_s];
        types.append(type.isNull() ? u"null"_s : type.toString());
    }
    return types;
}

}  // namespace

class TestKvo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jsonOfTheSampleOrder() {
        const KvoRun result = Kvo({u"json"_s, QStringLiteral(SAMPLE_ORDER)});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QString());
        const QJsonObject order = ParseObject(result.out);
        QFile expectedFile(QStringLiteral(SAMPLE_JSON));
        QVERIFY(expectedFile.open(QIODevice::ReadOnly));
        // The whole object must equal the stored sample; the checks below pin single keys that
        // matter on their own.
        QCOMPARE(order, ParseObject(expectedFile.readAll()));

        // The shape other programs rely on.
        QCOMPARE(order[u"number"_s].toInt(), 127);
        QCOMPARE(order[u"customer"_s][u"org_name"_s].toString(), u"ООО «ТеплоСервис»"_s);
        QCOMPARE(order[u"notes"_s][u"lines"_s].toArray().size(), 2);
        QCOMPARE(order[u"extras"_s][u"system_counts"_s].toArray().size(), 11);
        QCOMPARE(order[u"extras"_s][u"product_counts"_s].toArray()[6].toInt(), 25);
        QVERIFY(order[u"extras"_s][u"printer_support"_s].isBool());
        QCOMPARE(Types(order), QStringList({u"o1c"_s, u"oz2c"_s, u"gvs"_s, u"cw"_s}));
        for (const QJsonValue& value : order[u"systems"_s].toArray()) {
            const QJsonObject system = value.toObject();
            // Each system carries one key more than the field table; that extra key is the "type"
            // that Types reads.
            QCOMPARE(system.size(), kSystemFieldCount + 1);
            for (const SystemField& field : kSystemFields) {
                const QJsonValue v = system[QLatin1StringView(field.name)];
                // Flags must be JSON booleans, integers JSON numbers (QJsonValue holds every
                // number as a double) and all other fields strings. The field's name is the
                // failure message.
                QVERIFY2(field.kind == FieldKind::Flag      ? v.isBool()
                         : field.kind == FieldKind::Integer ? v.isDouble()
                                                            : v.isString(),
                         field.name);
            }
        }
        // A decimal range limit stays the string "0.5" and is not turned into a number.
        QCOMPARE(order[u"systems"_s][1][u"another_diap_min_2"_s].toString(), u"0.5"_s);
    }

    // Systems are the first min(15, sum of the counts) records, named by the card's type walk.
    void jsonSystemsFollowTheCounts_data() {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("types");
        QList<int> many(kTypeCount, 0);
        many[1] = 20;
        // 20 systems of the second type are cut to the first 15.
        QTest::newRow("more than fifteen") << many << QStringList(15, u"oz2c"_s);
        QList<int> mixed(kTypeCount, 0);
        mixed[0] = 1;
        mixed[10] = 2;
        // The names follow type order: one of the first type, then two of the eleventh.
        QTest::newRow("o1c and cw") << mixed << QStringList({u"o1c"_s, u"cw"_s, u"cw"_s});
        QTest::newRow("none") << QList<int>(kTypeCount, 0) << QStringList{};
        QList<int> negative(kTypeCount, 0);
        negative[0] = -1;
        negative[4] = 3;
        // The counts add up to -1 + 3 = 2, so only two systems are listed.
        QTest::newRow("a negative count") << negative << QStringList({u"o1c"_s, u"o1c"_s});
    }
    void jsonSystemsFollowTheCounts() {
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, types);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"order.kvo"_s);
        TOrder order;
        for (int k = 0; k < kTypeCount; ++k) {
            order.extras.system_counts[static_cast<size_t>(k)] = counts[k];
        }
        // Every system record is marked filled, so only the counts decide how many systems the
        // json lists.
        for (TSystemParams& system : order.systems) {
            system.filled = true;
        }
        QVERIFY(SaveOrderFile({dir.path(), u"order.kvo"_s}, order).result.ok);
        const KvoRun result = Kvo({u"json"_s, path});
        QCOMPARE(result.status, 0);
        QCOMPARE(Types(ParseObject(result.out)), types);
    }

    // The copy kept for recovery after a crash is an order file in the form the program writes.
    void recoveryCopyIsAnOrderFile() {
        QTemporaryDir dir;
        TRecoveryStore store(dir.path());
        TOrder order;
        order.number = 58;
        order.customer.object_name = u"Школа №5"_s;
        order.extras.system_counts[1] = 2;
        // A count of 2 for the second type must come back as two oz2c systems.
        QVERIFY(store.Write(order).ok);
        const KvoRun checked = Kvo({u"check"_s, store.CopyPath()});
        QCOMPARE(checked.status, 0);
        // check prints nothing for a valid file.
        QCOMPARE(checked.out, QByteArray());
        const KvoRun json = Kvo({u"json"_s, store.CopyPath()});
        QCOMPARE(json.status, 0);
        QCOMPARE(json.err, QString());
        const QJsonObject read = ParseObject(json.out);
        QCOMPARE(read[u"number"_s].toInt(), 58);
        QCOMPARE(read[u"customer"_s][u"object_name"_s].toString(), u"Школа №5"_s);
        QCOMPARE(Types(read), QStringList({u"oz2c"_s, u"oz2c"_s}));
    }

    void cardIsOneLandscapeA4Page() {
#ifdef Q_OS_WIN
        QSKIP("pdfinfo is a Linux program; tools/windows-packages-test checks the card kvo.exe writes");
#endif
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"card.pdf"_s);
        const KvoRun result = Kvo({u"card"_s, QStringLiteral(SAMPLE_ORDER), u"-o"_s, pdf});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QString());
        const QString info = Tool(u"pdfinfo"_s, {pdf});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
        // Landscape A4 is 841.89 x 595.276 points. The rounded 842 x 595 form is accepted too,
        // since pdfinfo may print the size either way.
        QVERIFY2(info.contains(QRegularExpression(u"Page size:\\s+841.89 x 595.276 pts \\(A4\\)"_s)) ||
                     info.contains(QRegularExpression(u"Page size:\\s+842 x 595 pts \\(A4\\)"_s)),
                 qPrintable(info));
        const QString text = Tool(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY2(text.contains(u"Заказ № 127"_s), qPrintable(text));
        QVERIFY(text.contains(u"Петров Иван Сергеевич"_s));
    }

    void cardBesideTheOrderWithoutOutput() {
        QTemporaryDir dir;
        // A Cyrillic file name checks that the PDF name is derived from the order's own name, with
        // the same base and a .pdf ending.
        const QString order = dir.filePath(u"заказ.kvo"_s);
        QVERIFY(QFile::copy(QStringLiteral(SAMPLE_ORDER), order));
        QCOMPARE(Kvo({u"card"_s, order}).status, 0);
        QVERIFY(QFile::exists(dir.filePath(u"заказ.pdf"_s)));
    }

    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        const QString missing = u"/nonexistent/order.kvo"_s;
        QTest::newRow("json of a missing file") << QStringList{u"json"_s, missing} << 1;
        QTest::newRow("card of a missing file")
            << QStringList{u"card"_s, missing, u"-o"_s, u"/tmp/x.pdf"_s} << 1;
        // A folder in place of an order file counts as an unreadable file, status 1, not as
        // misuse.
        QTest::newRow("a folder") << QStringList{u"json"_s, QDir::tempPath()} << 1;
        QTest::newRow("unwritable output")
            << QStringList{u"card"_s, QStringLiteral(SAMPLE_ORDER), u"-o"_s, u"/nonexistent/card.pdf"_s} << 1;
        // The last four rows are command-line mistakes and expect status 2; the rows above are
        // file problems and expect status 1.
        QTest::newRow("no command") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{u"print"_s, missing} << 2;
        QTest::newRow("no order file") << QStringList{u"json"_s} << 2;
        QTest::newRow("-o without a name")
            << QStringList{u"card"_s, QStringLiteral(SAMPLE_ORDER), u"-o"_s} << 2;
    }
    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const KvoRun result = Kvo(arguments);
        QCOMPARE(result.status, status);
        // In every failure standard output stays empty and standard error holds exactly one line,
        // starting "kvo: ".
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.startsWith(u"kvo: "_s), qPrintable(result.err));
        QCOMPARE(result.err.count(u'\n'), 1);
        QVERIFY(result.err.endsWith(u'\n'));
    }

    // What is not an order file at all gives no JSON and no card, only one line of complaint.
    void refusesWhatIsNotAnOrderFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("bytes");
        QFile sample(QStringLiteral(SAMPLE_ORDER));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray order = sample.readAll();
        // The NUL byte goes into the middle of the sample, so the file still starts like an order.
        const QByteArray withNul = QByteArray(order).insert(order.size() / 2, '\0');
        // A full mebibyte of spaces on top of the sample is over 1 MiB whatever the sample's own
        // size.
        const QByteArray tooLarge = order + QByteArray(1024 * 1024, ' ');
        QTest::newRow("json, NUL byte") << u"json"_s << withNul;
        QTest::newRow("card, NUL byte") << u"card"_s << withNul;
        QTest::newRow("json, over 1 MiB") << u"json"_s << tooLarge;
        QTest::newRow("card, over 1 MiB") << u"card"_s << tooLarge;
    }
    void refusesWhatIsNotAnOrderFile() {
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"вложение.kvo"_s);
        QVERIFY(WriteBytes(path, bytes));

        // There is no -o, so a card would be written into the temporary folder. The folder listing
        // below proves that nothing but the input is there.
        const KvoRun result = Kvo({command, path});  // a card would go beside the order

        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err.count(u'\n'), 1);
        QVERIFY2(result.err.startsWith(u"kvo: Файл «%1» не является файлом заказа КВАРЕЛ: "_s.arg(path)),
                 qPrintable(result.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"вложение.kvo"_s});
    }

    // `check` names the first line that departs from the form the program writes; json still does its
    // work and names the same line on the error stream.
    void check_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");  // empty: an order file
        QFile sample(QStringLiteral(SAMPLE_ORDER));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        // The sample has 2 note lines and 4 systems, 193 lines in all. changed(i, ...) replaces
        // the zero-based line i, which the message numbers i + 1. For example, changed(12, "16")
        // is reported as "строка 13".
        const QStringList lines = SplitLines(sample.readAll());  // 2 note lines, 4 systems
        const auto changed = [&lines](int i, const QString& line) {
            QStringList copy = lines;
            copy[i] = line;
            return JoinLines(copy);
        };
        const QString missing = u"строки нет, файл кончается раньше"_s;
        QTest::newRow("the sample") << JoinLines(lines) << QString();
        QTest::newRow("LF line ends") << JoinLines(lines).replace("\r\n", "\n") << QString();
        QTest::newRow("empty file") << QByteArray() << u"строка 1 (номер заказа): "_s + missing;
        QTest::newRow("a letter") << JoinLines({u"Добрый день!"_s, u"Высылаем заказ."_s})
                                  << u"строка 1 (номер заказа): «Добрый день!» — не целое число"_s;
        QTest::newRow("the settings file") << QByteArray("Org_Name1=Alfa\r\nPhone1=1\r\nN_ORDER=5\r\n")
                                           << u"строка 1 (номер заказа): «Org_Name1=Alfa» — не целое число"_s;
        QTest::newRow("number with a blank")
            << changed(0, u" 127"_s) << u"строка 1 (номер заказа): « 127» — не целое число"_s;
        QTest::newRow("11 note lines")
            << changed(2, u"11"_s) << u"строка 3 (число строк примечаний): 11 вне допустимых значений 0…10"_s;
        QTest::newRow("count 16")
            << changed(12, u"16"_s)
            << u"строка 13 (количество систем типа 1): 16 вне допустимых значений 0…15"_s;
        QTest::newRow("counts add up to 16")
            << changed(22, u"13"_s) << u"строка 23 (количество систем типа 11): всего систем больше 15"_s;
        QTest::newRow("flag 2") << changed(34, u"2"_s)
                                << u"строка 35 (температура воздуха): «2» — не флаг 0 или 1"_s;
        QTest::newRow("text beyond its field")
            << changed(37 + 7, u"12345"_s)
            << u"строка 45 (система 1, litr_impulse_1): текст длиннее 4 знаков (5)"_s;
        QTest::newRow("integer with letters in a block")
            << changed(37 + 9, u"50мм"_s) << u"строка 47 (система 1, diam_t_1): «50мм» — не целое число"_s;
        QTest::newRow("last line missing") << JoinLines(lines.mid(0, lines.size() - 1))
                                           << u"строка 193 (система 4, another_diap_max_dop): "_s + missing;
        // One extra line makes 194 lines against the 193 this order needs.
        QTest::newRow("a line too many") << JoinLines(lines + QStringList{u"0"_s})
                                         << u"строка 194 (после последней системы): лишние строки: в файле "
                                            u"194 строк, а заказ с 2 строками "
                                            u"примечаний и 4 системами занимает 193"_s;
    }
    void check() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"заказ.kvo"_s);
        QVERIFY(WriteBytes(path, bytes));
        // The expected report is the path, a colon, the problem and a line end. A valid file
        // expects no report at all.
        const QString line = problem.isEmpty() ? QString() : path + u": "_s + problem + u'\n';

        const KvoRun checked = Kvo({u"check"_s, path});
        QCOMPARE(checked.status, problem.isEmpty() ? 0 : 1);
        QCOMPARE(QString::fromUtf8(checked.out), line);
        QCOMPARE(checked.err, QString());

        // json still succeeds on every file check rejects here, and writes the same report line to
        // standard error instead of standard output.
        const KvoRun json = Kvo({u"json"_s, path});
        QCOMPARE(json.status, 0);
        QCOMPARE(json.err, line);
        QVERIFY(ParseObject(json.out).contains(u"systems"_s));
    }

    void checkSeveralFiles() {
        QTemporaryDir dir;
        const QString letter = dir.filePath(u"письмо.kvo"_s);
        const QString empty = dir.filePath(u"пусто.kvo"_s);
        // Opening the temporary QFile for writing creates the file empty; it is closed when the
        // temporary is destroyed.
        QFile(empty).open(QIODevice::WriteOnly);
        QFile letterFile(letter);
        QVERIFY(letterFile.open(QIODevice::WriteOnly));
        letterFile.write("Hello\r\n");
        letterFile.close();
        const QString order = QStringLiteral(SAMPLE_ORDER);

        // The reports follow the order of the arguments, and the valid sample adds none. Any bad
        // file makes the status 1.
        KvoRun result = Kvo({u"check"_s, order, letter, u"/nonexistent/order.kvo"_s, empty});
        QCOMPARE(result.status, 1);
        const QStringList out = QString::fromUtf8(result.out).split(u'\n');
        // A text that ends with a line end splits into one empty part after the last line, so
        // three lines give four parts.
        QCOMPARE(out.size(), 4);  // three lines, then nothing after the last line end
        QVERIFY(out[0].startsWith(letter + u": строка 1 "_s));
        QVERIFY(out[1].contains(u"/nonexistent/order.kvo"_s));
        QVERIFY(out[2].startsWith(empty + u": строка 1 "_s));

        // Naming the same valid file twice still gives status 0 and no output.
        result = Kvo({u"check"_s, order, order});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QByteArray());

        // check with no file at all is a command-line mistake, status 2.
        QCOMPARE(Kvo({u"check"_s}).status, 2);
    }

    void help() {
        const KvoRun result = Kvo({u"--help"_s});
        QCOMPARE(result.status, 0);
        const QString text = QString::fromUtf8(result.out);
        // The help text has to name every command.
        QVERIFY(text.contains(u"kvo card"_s));
        QVERIFY(text.contains(u"kvo json"_s));
        QVERIFY(text.contains(u"kvo check"_s));
        QVERIFY(text.contains(u"kvo --version"_s));
    }

    // The version is the build's, the one the window's caption and the packages carry.
    void version() {
        const KvoRun result = Kvo({u"--version"_s});
        QCOMPARE(result.status, 0);
        // The macro is a string literal joined to "kvo ", so the output must be exactly that one
        // line and nothing else.
        QCOMPARE(result.out, QByteArray("kvo " KVAREL_VERSION "\n"));
        QCOMPARE(result.err, QString());
    }
};

QTEST_GUILESS_MAIN(TestKvo)
#include "test_kvo.moc"
