/*
 * Checks the string functions that name and vet order files: names built from date, number and
 * comment, the search for characters a file name may not hold, and the length check against
 * per-system limits. A complete order's name is date_number_comment.kvo, and a draft's is
 * date_number_.kvn without the comment. Limits come as FileNameLimits values, so the Windows
 * UTF-16 rule is checked on every system. Rows whose byte counts follow Linux file name encoding
 * are built only outside Windows.
 */
#include <QDir>
#include <QTest>

#include "storage/orderfilenames.h"

using namespace Qt::StringLiterals;

// Registers FileNameLimits with the meta-type system so it can serve as a data column.
Q_DECLARE_METATYPE(FileNameLimits)

class TestOrderFileNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void names_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("complete");
        QTest::addColumn<QString>("draft");
        QTest::newRow("Russian date") << u"10.12.2006"_s << u"17"_s << u"Школа №5"_s
                                      << u"10.12.2006_17_Школа №5.kvo"_s << u"10.12.2006_17_.kvn"_s;
        QTest::newRow("empty comment")
            << u"10.12.2006"_s << u"17"_s << QString() << u"10.12.2006_17_.kvo"_s << u"10.12.2006_17_.kvn"_s;
        QTest::newRow("empty number")
            << u"10.12.2006"_s << QString() << QString() << u"10.12.2006__.kvo"_s << u"10.12.2006__.kvn"_s;
        // The number is used as typed, leading space included.
        QTest::newRow("number as typed")
            << u"10.12.2006"_s << u" 5"_s << u"x"_s << u"10.12.2006_ 5_x.kvo"_s << u"10.12.2006_ 5_.kvn"_s;
        // Slashes in the date become dots, so a date like 12/10/2006 stays one name.
        QTest::newRow("slashes in the date")
            << u"12/10/2006"_s << u"17"_s << QString() << u"12.10.2006_17_.kvo"_s << u"12.10.2006_17_.kvn"_s;
        QTest::newRow("ISO date kept")
            << u"2006-12-10"_s << u"17"_s << QString() << u"2006-12-10_17_.kvo"_s << u"2006-12-10_17_.kvn"_s;
        QTest::newRow("every forbidden date character")
            << u"1\\2/3:4*5?6\"7<8>9|0\t"_s << u"1"_s << QString() << u"1.2.3.4.5.6.7.8.9.0._1_.kvo"_s
            << u"1.2.3.4.5.6.7.8.9.0._1_.kvn"_s;
    }
    void names() {
        QFETCH(QString, date);
        QFETCH(QString, number);
        QFETCH(QString, comment);
        QFETCH(QString, complete);
        QFETCH(QString, draft);
        QCOMPARE(CompleteOrderFileName(date, number, comment), complete);
        QCOMPARE(DraftFileName(date, number), draft);
    }

    void forbiddenChar_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");  // empty: none
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("allowed punctuation") << u"Школа №5 (корп. 2), «А»; 'б' & c+d=e!"_s << QString();
        const QString forbidden = u"\\/:*?\"<>|"_s;
        for (const QChar c : forbidden) {
            // Each forbidden character gets its own row named by it; "%s" keeps the character from
            // being read as part of the format.
            QTest::addRow("%s", QString(c).toUtf8().constData()) << u"до "_s + c + u" после"_s << QString(c);
        }
        QTest::newRow("tab") << u"a\tb"_s << u"\t"_s;
        // Control characters such as tab and U+0001 are forbidden as well.
        QTest::newRow("U+0001") << u"a\u0001"_s << u"\u0001"_s;
        // Of several forbidden characters, the first one in the text is reported.
        QTest::newRow("first of two") << u"a|b/c"_s << u"|"_s;
    }
    void forbiddenChar() {
        QFETCH(QString, text);
        QFETCH(QString, found);
        const std::optional<QChar> c = ForbiddenFileNameChar(text);
        QCOMPARE(c.has_value(), !found.isEmpty());
        if (c) {
            QCOMPARE(QString(*c), found);
        }
    }

    void forbiddenChars_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("none") << u"Школа №5"_s << QString();
        // Each distinct forbidden character is listed once, in order of first appearance; the
        // repeated | and / appear only once.
        QTest::newRow("each once, in order") << u"a|b/c|d\\e/\t"_s << u"|/\\\t"_s;
    }
    void forbiddenChars() {
        QFETCH(QString, text);
        QTEST(ForbiddenFileNameChars(text), "found");
    }

    void lengthProblem_data() {
        // The Linux limits and the note they append go unused on Windows, where their rows are not
        // built.
        [[maybe_unused]] const FileNameLimits linux{false, 255, 4095};
        const FileNameLimits windows{true, 255, 259};
        [[maybe_unused]] const QString cyrillic = u"; русская буква занимает 2 байта"_s;
        QTest::addColumn<FileNameLimits>("limits");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
#ifndef Q_OS_WIN
        // Byte counts follow the file name encoding of Linux; Windows counts UTF-16 units.
        QTest::newRow("255 bytes") << linux << u"/o"_s << QString(255, u'a') << QString();
        QTest::newRow("256 bytes")
            << linux << u"/o"_s << QString(256, u'a')
            << u"Имя файла заказа длиннее допустимого на 1 байт (можно не более 255 байт%1)."_s.arg(cyrillic);
        // 130 Cyrillic letters take 260 bytes, 5 over 255.
        QTest::newRow("Cyrillic counts two bytes")
            << linux << u"/o"_s << QString(130, u'я')
            << u"Имя файла заказа длиннее допустимого на 5 байт (можно не более 255 байт%1)."_s.arg(cyrillic);
#endif
        QTest::newRow("Cyrillic is one UTF-16 unit") << windows << u"/o"_s << QString(130, u'я') << QString();
        // 257 UTF-16 units exceed 255 by 2, while 130 Cyrillic letters fit.
        QTest::newRow("UTF-16 units")
            << windows << u"/o"_s << QString(257, u'я')
            << u"Имя файла заказа длиннее допустимого на 2 символа (можно не более 255 символов)."_s;
#ifndef Q_OS_WIN
        const QString deep = u"/"_s + QString(3900, u'd');
        // The path is folder, separator and name. 3901 + 1 + 193 = 4095 bytes fits; with 205 it is
        // 4107, which is 12 over.
        QTest::newRow("path within 4095 bytes") << linux << deep << QString(193, u'a') << QString();
        QTest::newRow("path over 4095 bytes")
            << linux << deep << QString(205, u'a')
            << u"Путь к файлу заказа «%1» длиннее допустимого на 12 байт (можно не более 4095 байт%2)."_s.arg(
                   deep, cyrillic);
#endif
        const QString windowsFolder = u"/"_s + QString(200, u'd');
        // 201 + 1 + 68 = 270 units, which is 11 over 259. The message shows the folder with native
        // separators.
        QTest::newRow("Windows path over 259")
            << windows << windowsFolder << QString(68, u'a')
            << u"Путь к файлу заказа «%1» длиннее допустимого на 11 символов (можно не более 259 символов)."_s
                   .arg(QDir::toNativeSeparators(windowsFolder));
    }
    void lengthProblem() {
        QFETCH(FileNameLimits, limits);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QTEST(FileNameLengthProblem(folder, name, limits), "problem");
    }
};

// No QApplication is created, since these checks only handle strings.
QTEST_APPLESS_MAIN(TestOrderFileNames)
#include "test_orderfilenames.moc"
