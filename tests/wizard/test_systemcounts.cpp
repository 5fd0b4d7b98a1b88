/*
 * Checks the count rules in countmarks: how raising or lowering one type's count moves the system
 * records, how counts are held to 0..15 with a total of at most 15, and which type each numbered
 * system has. Counts are written as "code:count" pairs; records as 15 letters, one per system
 * slot, with "-" for an empty slot.
 */
#include <QtTest>

#include "countmarks.h"

using namespace Qt::StringLiterals;

using namespace countmarks;

class TestSystemCounts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void changeSystemCount_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("records");

        // Lowering a type with no systems changes neither the counts nor the records.
        QTest::newRow("down on an empty type")
            << u"o1c:2"_s << u"oz2c"_s << false << u"o1c:2"_s << u"ab-------------"_s;
        QTest::newRow("down with no systems") << u""_s << u"cw"_s << false << u""_s << u"---------------"_s;
        // "abcde" loses its fourth letter: the last record of the oz2c block goes, and later
        // records shift down.
        QTest::newRow("down drops the block's last")
            << u"o1c:2 oz2c:2 cw:1"_s << u"oz2c"_s << false << u"o1c:2 oz2c:1 cw:1"_s << u"abce-----------"_s;
        QTest::newRow("1+14, down of o1c")
            << u"o1c:1 oz2c:14"_s << u"o1c"_s << false << u"oz2c:14"_s << u"bcdefghijklmno-"_s;
        QTest::newRow("1+14, up of oz2c")
            << u"o1c:1 oz2c:14"_s << u"oz2c"_s << true << u"oz2c:15"_s << u"bcdefghijklmno-"_s;
        QTest::newRow("15, up of the same type")
            << u"o1c:15"_s << u"o1c"_s << true << u"o1c:15"_s << u"abcdefghijklmno"_s;
        QTest::newRow("15, up of another type moves from o1c")
            << u"o1c:15"_s << u"cw"_s << true << u"o1c:14 cw:1"_s << u"abcdefghijklmn-"_s;
        // Raising o1c to 4 opens an empty slot after its block, and oz2c, the first other type,
        // gives up one system, so its last record "o" is dropped.
        QTest::newRow("15, the giver is the first type other than k")
            << u"o1c:3 oz2c:12"_s << u"o1c"_s << true << u"o1c:4 oz2c:11"_s << u"abc-defghijklmn"_s;
        // The new gvs slot lands after o1c's block and before r1c's, following the type order.
        QTest::newRow("gvs up between o1c and r1c")
            << u"o1c:2 r1c:1"_s << u"gvs"_s << true << u"o1c:2 gvs:1 r1c:1"_s << u"ab-c-----------"_s;
        // Counts already outside the limits are not touched by a change.
        QTest::newRow("total beyond 15 is left alone")
            << u"o1c:10 oz2c:10"_s << u"cw"_s << true << u"o1c:10 oz2c:10"_s << u"abcdefghijklmno"_s;
        QTest::newRow("negative count is left alone")
            << u"o1c:-1 oz2c:3"_s << u"oz2c"_s << false << u"o1c:-1 oz2c:3"_s << u"ab-------------"_s;
    }

    void changeSystemCount() {
        QFETCH(QString, before);
        QFETCH(QString, type);
        QFETCH(bool, up);
        TSystemCounts counts = ParseCounts(before);
        Systems systems;
        // Marks as many systems in use as the counts give.
        MarkSystems(systems, UsedSystemCount(TExtras{counts, {}, false, false, false}));

        ChangeSystemCount(counts, systems, TypeOfCode(type), up);

        QTEST(FormatCounts(counts), "after");
        QTEST(Letters(systems), "records");
    }

    void countsWithinLimits_data() {
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("within");

        QTest::newRow("within already") << u"o1c:2 cw:13"_s << u"o1c:2 cw:13"_s;
        QTest::newRow("one count beyond 15") << u"oz2c:20"_s << u"oz2c:15"_s;
        // Counts are kept in order until the total reaches 15: o1c 10, oz2c 5, and cw drops out.
        QTest::newRow("total beyond 15: the last types give up")
            << u"o1c:10 oz2c:10 cw:3"_s << u"o1c:10 oz2c:5"_s;
        QTest::newRow("negative") << u"o1c:-3 cw:4"_s << u"cw:4"_s;
        // The smallest int is dropped like any negative count, and the largest is held to 15.
        QTest::newRow("extremes") << u"o1c:-2147483648 cw:2147483647"_s << u"cw:15"_s;
    }

    void countsWithinLimits() {
        QFETCH(QString, counts);
        QTEST(FormatCounts(CountsWithinLimits(ParseCounts(counts))), "within");
    }

    // The type of each system as the pages show it: the walk over the counts the system list follows.
    void systemTypeOf_data() {
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("types");  // the type code of systems 1, 2, ...

        QTest::newRow("o1c and cw") << u"o1c:1 cw:1"_s << u"o1c cw"_s;
        QTest::newRow("none") << u""_s << u""_s;
        QTest::newRow("counts held to 0..15")
            << u"o1c:-1 oz2c:16 gvs:2"_s << QStringList(15, u"oz2c"_s).join(u' ');
        QTest::newRow("never more than 15")
            << u"o1c:10 oz2c:10"_s << u"o1c o1c o1c o1c o1c o1c o1c o1c o1c o1c oz2c oz2c oz2c oz2c oz2c"_s;
    }

    void systemTypeOf() {
        QFETCH(QString, counts);
        QFETCH(QString, types);
        const QStringList codes = types.split(u' ', Qt::SkipEmptyParts);
        const TSystemCounts applied = CountsWithinLimits(ParseCounts(counts));

        // The card's walk names the same types; systems beyond the counts repeat the last one.
        TypeWalk walk(applied);
        // Every system number from 1 to kMaxSystems, checked by both SystemTypeOf and the walk.
        for (int n = 1; n <= kMaxSystems; ++n) {
            const int expected =
                codes.isEmpty() ? -1 : TypeOfCode(codes[std::min<qsizetype>(n, codes.size()) - 1]);
            QCOMPARE(SystemTypeOf(applied, n), expected);
            QCOMPARE(walk.Next(), expected);
        }
        // Numbers outside 1..kMaxSystems have no type.
        QCOMPARE(SystemTypeOf(applied, 0), -1);
        QCOMPARE(SystemTypeOf(applied, kMaxSystems + 1), -1);
    }
};

QTEST_MAIN(TestSystemCounts)
#include "test_systemcounts.moc"
