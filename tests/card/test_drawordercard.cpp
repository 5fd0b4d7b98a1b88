/*
 * Tests the order card drawing by rendering orders onto a RecordingSurface and checking the
 * recorded texts, their font sizes and line segments at exact device coordinates. Small builders
 * make typical system records and an oversized order. Draw wraps DrawOrderCard with default
 * factors, and SameDrawing compares two recordings. Each slot fills a TOrder, then draws it or
 * measures it with MeasureCard, FitCard or CardExtent, and looks texts up by position or by
 * content. Expected positions follow from the surface's width rule (half the font size per
 * character) and from scaled coordinates being cut towards zero.
 */
#include <QtTest>

#include "card/drawordercard.h"
#include "recordingsurface.h"

using namespace Qt::StringLiterals;

namespace {

// Returns a fresh surface for each call, so a test only ever reads one drawing. As the title rows
// show, scaleX multiplies device x, scaleY multiplies device y, and scale multiplies both.
RecordingSurface Draw(const TOrder& order, float scaleX = 1, float scaleY = 1, float scale = 1) {
    RecordingSurface surface;
    DrawOrderCard(order, surface, scaleX, scaleY, scale);
    return surface;
}

// A heating system with one flow channel and a return pipe, as the pages store it.
TSystemParams OneChannelHeating() {
    TSystemParams s;
    // The chained assignment sets all three flags, so this record takes a single table row.
    s.filled = s.one_channel = s.t_2_without_d_r = true;
    s.diam_t_1 = 50;
    // The range text is compared character for character at x 335 in oneRowSystem, so its inner
    // spacing matters.
    s.diap_1 = u"Д2   0.12  -  36"_s;
    s.max_p = u"16"_s;
    s.length_term = u"80"_s;
    s.temperature_const = true;
    return s;
}

// A closed two-channel heating system.
TSystemParams TwoChannelHeating() {
    // one_channel stays false, so this record takes two table rows: in twoRowSystem the diam_t_2
    // pipe sits on the upper row at 235 and diam_t_1 on the lower row at 255.
    TSystemParams s;
    s.filled = true;
    s.diam_t_1 = 80;
    s.diap_1 = u"Д3   0.32  -  96"_s;
    s.diam_t_2 = 65;
    s.diap_2 = u"Д3   0.2  -  60"_s;
    s.max_p = u"16"_s;
    s.length_term = u"100"_s;
    s.temperature_const = true;
    return s;
}

TSystemParams ColdWater() {
    // A one-row record with no max_p and no temperature flag; typeWalk and channelTable use it as
    // the plain one-row case.
    TSystemParams s;
    s.filled = s.one_channel = true;
    s.diam_t_1 = 25;
    s.diap_1 = u"Д1   0.02  -   6"_s;
    s.length_term = u"60"_s;
    return s;
}

// Offsets in the lower block are taken from this base: +10 for the features line, +30 for the
// notes heading, +68 for the contact name and +87 for the signature captions.
constexpr int kNoSystemsBase = 320;  // B with no systems: T = 230, plus 90

// Fifteen two-channel systems with additional channels, every product and ten notes: far taller
// than a page.
TOrder TallOrder() {
    TOrder order;
    // Only type index 1 is counted. Every record below is filled, so the table's height comes from
    // the filled records, not from this count.
    order.extras.system_counts[1] = 15;
    // Each record becomes a two-row heating record with an extra channel, so each adds two table
    // rows and one channel-table row.
    for (TSystemParams& system : order.systems) {
        system = TwoChannelHeating();
        system.dop_channel = true;
    }
    // Every product gets a nonzero count, so the products table is listed in full.
    order.extras.product_counts.fill(2);
    // Every note line is filled; tallCardIsDrawnSmaller expects ten of them on the shrunken card.
    order.notes.lines.fill(u"примечание"_s);
    order.customer.contact_name = u"Иванов И."_s;
    return order;
}

// Compares the line lists and the texts index by index (position, content and size). Drawing order
// therefore counts, while fonts and pen colour are not compared.
bool SameDrawing(const RecordingSurface& a, const RecordingSurface& b) {
    if (a.lines != b.lines || a.texts.size() != b.texts.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.texts.size(); ++i) {
        const RecordingSurface::Text &x = a.texts[i], &y = b.texts[i];
        if (x.x != y.x || x.y != y.y || x.text != y.text || x.size != y.size) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Each private slot is a test. A slot named X_data supplies rows, and QTest runs X once for each
// row.
class TestDrawOrderCard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheCardFont() {
        TOrder order;
        // A contact name is set because it is the last text drawn, at size 10, which is what
        // surface.size holds once drawing ends.
        order.customer.contact_name = u"Иванов"_s;
        const RecordingSurface surface = Draw(order);
        // Fonts records only SetFont calls, so a single entry means every later change went
        // through SetFontSize.
        QCOMPARE(surface.fonts.size(), 1);  // set once, then only resized
        QCOMPARE(surface.fonts[0].name, u"Times New Roman"_s);
        QCOMPARE(surface.fonts[0].charset, 214);
        QCOMPARE(surface.fonts[0].size, 14);
        QCOMPARE(surface.pen, QColor(Qt::black));
        QCOMPARE(surface.size, 10);  // the contact name comes last
    }

    void title_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<float>("scaleX");
        QTest::addColumn<float>("scaleY");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPoint>("label");
        QTest::addColumn<QPoint>("numberAt");  // (-1, -1): nothing after the label
        // At scale 1 the number starts 10 past the end of the label: 370 + 49 + 10 = 429. The date
        // starts 10 past "от ": 520 + 21 + 10 = 551, and sits two units higher, at 103.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("date");
        // Widths at size 14: "Заказ №" 49, "от " 21.
        QTest::newRow("number 17") << 17 << 1.f << 1.f << 1.f << QPoint(370, 105) << QPoint(429, 105)
                                   << QPoint(520, 105) << QPoint(551, 103);
        // Number 0 draws nothing after the label; title checks this by requiring exactly two texts
        // on the label's row.
        QTest::newRow("number 0") << 0 << 1.f << 1.f << 1.f << QPoint(370, 105) << QPoint(-1, -1)
                                  << QPoint(520, 105) << QPoint(551, 103);
        // 462.5 and 131.25 are cut towards zero, never rounded.
        QTest::newRow("screen 1.25") << 17 << 1.f << 1.f << 1.25f << QPoint(462, 131) << QPoint(524, 131)
                                     << QPoint(650, 131) << QPoint(683, 128);
        // Positions and gaps grow with the factors, but widths do not: the number is at (370 + 10)
        // * 6 + 49 = 2329, the date at (520 + 10) * 6 + 21 = 3201, and the rows at 105 * 5 = 525
        // and 103 * 5 = 515.
        QTest::newRow("printer 6 x 5") << 17 << 6.f << 5.f << 1.f << QPoint(2220, 525) << QPoint(2329, 525)
                                       << QPoint(3120, 525) << QPoint(3201, 515);
    }
    void title() {
        QFETCH(int, number);
        QFETCH(float, scaleX);
        QFETCH(float, scaleY);
        QFETCH(float, scale);
        QFETCH(QPoint, label);
        QFETCH(QPoint, numberAt);
        QFETCH(QPoint, from);
        QFETCH(QPoint, date);
        TOrder order;
        order.number = number;
        // A fixed date string lets the drawn date be found by content; it is drawn at size 12,
        // while the label is drawn at size 14.
        order.date = u"05.03.2024"_s;
        const RecordingSurface s = Draw(order, scaleX, scaleY, scale);

        QCOMPARE(s.At(label.x(), label.y()), u"Заказ №"_s);
        QCOMPARE(s.Find(u"Заказ №"_s)[0].size, 14);
        // A negative numberAt marks the number 0 row. The whole label row must then hold just the
        // label and "от __________", which proves that no "0" was drawn.
        if (numberAt.x() < 0) {
            QCOMPARE(s.Row(label.y()), QStringList({u"Заказ №"_s, u"от __________"_s}));
        } else {
            QCOMPARE(s.At(numberAt.x(), numberAt.y()), QString::number(number));
        }
        QCOMPARE(s.At(from.x(), from.y()), u"от __________"_s);
        QCOMPARE(s.At(date.x(), date.y()), u"05.03.2024"_s);
        QCOMPARE(s.Find(u"05.03.2024"_s)[0].size, 12);
    }

    void customerBlock_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("labelAt");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QPoint>("valueAt");
        // The value starts 5 units after the label's x plus the label's width at size 10 (5 per character).
        QTest::newRow("object") << 1.f << u"Название объекта:"_s << QPoint(50, 125) << u"Дом 1"_s
                                << QPoint(55 + 85, 125);
        // "Название организации:" has 21 characters, which is 105 wide at size 10, so its value
        // starts at 55 + 105 = 160.
        QTest::newRow("organisation") << 1.f << u"Название организации:"_s << QPoint(50, 140)
                                      << u"ООО Тепло"_s << QPoint(55 + 105, 140);
        // "Телефон:" has 8 characters, 40 wide, so the phone starts at 95.
        QTest::newRow("phone") << 1.f << u"Телефон:"_s << QPoint(50, 155) << u"123"_s << QPoint(55 + 40, 155);
        // The fax label starts its own column at 200; its 5 characters are 25 wide, so the value
        // starts at 205 + 25 = 230.
        QTest::newRow("fax") << 1.f << u"Факс:"_s << QPoint(200, 155) << u"456"_s << QPoint(205 + 25, 155);
        // "E_mail:" is 35 wide, so the address starts at 375 + 35 = 410; the card edge limits it
        // in longCustomerValuesContinueBelow.
        QTest::newRow("e-mail") << 1.f << u"E_mail:"_s << QPoint(370, 155) << u"a@b.ru"_s
                                << QPoint(375 + 35, 155);
        // trunc(55 * 1.25 + 85) = trunc(153.75); the gap grows with the scale, the width does not.
        QTest::newRow("object at 1.25")
            << 1.25f << u"Название объекта:"_s << QPoint(62, 156) << u"Дом 1"_s << QPoint(153, 156);
    }
    void customerBlock() {
        QFETCH(float, scale);
        QFETCH(QString, label);
        QFETCH(QPoint, labelAt);
        QFETCH(QString, value);
        QFETCH(QPoint, valueAt);
        TOrder order;
        // Aggregate order is object, organisation, phone, fax, e-mail and contact, the same order
        // used by the values array further down. The contact stays empty.
        order.customer = {u"Дом 1"_s, u"ООО Тепло"_s, u"123"_s, u"456"_s, u"a@b.ru"_s, QString()};
        const RecordingSurface s = Draw(order, 1, 1, scale);
        QCOMPARE(s.At(labelAt.x(), labelAt.y()), label);
        // All customer labels are drawn at size 10, which the value offsets above rely on.
        QCOMPARE(s.Find(label)[0].size, 10);
        QCOMPARE(s.At(valueAt.x(), valueAt.y()), value);
    }

    void emptyCustomerKeepsLabelsAndInvoiceFields() {
        const RecordingSurface s = Draw(TOrder{});
        // With every customer value empty, each row holds only its labels. Row would list an empty
        // text if one were drawn, so this also proves that empty values draw nothing.
        QCOMPARE(s.Row(125), QStringList{u"Название объекта:"_s});
        QCOMPARE(s.Row(155), QStringList({u"Телефон:"_s, u"Факс:"_s, u"E_mail:"_s}));
        // The invoice number and date fields do not depend on the customer. Their labels and the
        // two rules at y 127 and 152 are drawn even for an empty order.
        QCOMPARE(s.At(748, 115), u"Счет №"_s);
        QCOMPARE(s.At(777, 140), u"от"_s);
        QVERIFY(s.HasLine(795, 127, 940, 127));
        QVERIFY(s.HasLine(795, 152, 940, 152));
    }

    void layout_data() {
        QTest::addColumn<QList<int>>(
            "kinds");  // per record: 0 not filled, 1 one row, 2 two rows, +10 channel
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("channels");
        QTest::newRow("no system") << QList<int>{} << 0 << 0 << 0;
        // The fourth record is unfilled, so only the first three are shown although the fifth is
        // filled: 1 + 2 + 1 = 4 rows.
        QTest::newRow("draft stops at the first unfilled record") << QList<int>{1, 2, 1, 0, 2} << 3 << 4 << 0;
        // Kinds 11 and 12 each carry a channel: 1 + 2 + 2 = 5 rows and 2 channel rows.
        QTest::newRow("channels") << QList<int>{11, 2, 12} << 3 << 5 << 2;
        // Thirty rows put tableBottom at 230 + 600 = 830.
        QTest::newRow("fifteen two-row systems") << QList<int>(15, 2) << 15 << 30 << 0;
    }
    void layout() {
        QFETCH(QList<int>, kinds);
        QFETCH(int, shown);
        QFETCH(int, rows);
        QFETCH(int, channels);
        TOrder order;
        for (int i = 0; i < kinds.size(); ++i) {
            TSystemParams& s = order.systems[static_cast<size_t>(i)];
            // kinds[i] % 10 picks 0 (unfilled), 1 (one channel, one row) or 2 (two rows). A value
            // of 10 or more adds the extra channel, so 12 is a filled two-row record with a
            // channel.
            s.filled = kinds[i] % 10 != 0;
            s.one_channel = kinds[i] % 10 == 1;
            s.dop_channel = kinds[i] >= 10;
        }
        // MeasureCard lays the card out without drawing. Its fields must satisfy T = 230 + 20 per
        // row and B = T + 90 + 20 per channel row; for "channels" that gives T = 330 and B = 330 +
        // 90 + 40 = 460.
        const CardLayout layout = MeasureCard(order);
        QCOMPARE(layout.shown, shown);
        QCOMPARE(layout.rows, rows);
        QCOMPARE(layout.tableBottom, 230 + 20 * rows);
        QCOMPARE(layout.channelRows, channels);
        QCOMPARE(layout.lowerBase, 230 + 20 * rows + 90 + 20 * channels);
        // The lower block follows B whether or not the channel table is drawn.
        const RecordingSurface s = Draw(order);
        // The lower block starts at B + 10, which ties the drawing to the measured layout.
        QCOMPARE(s.At(50, layout.lowerBase + 10), u"Дополнительные возможности:"_s);
        QCOMPARE(s.Find(u"Дополнительный канал расхода"_s).size(), channels > 0 ? 1 : 0);
    }

    void systemsHeader() {
        const RecordingSurface s = Draw(TOrder{});
        QCOMPARE(s.At(65, 198), u"Тип системы учета тепла"_s);
        QCOMPARE(s.At(481, 210), u"Р(max)"_s);
        // The header uses sizes 7 and 8, unlike the size 8 rows below it; the sizes are checked by
        // content because these texts have no fixed cell.
        QCOMPARE(s.Find(u"холодная вода"_s)[0].size, 7);
        QCOMPARE(s.Find(u"длина"_s)[0].size, 7);
        QCOMPARE(s.Find(u"расхода"_s)[0].size, 8);
        // The header frame runs from x 20 to 940, from y 180 down to y 230, where the first system
        // row begins.
        QVERIFY(s.HasLine(20, 180, 940, 180));
        // Only the columns between 720 and 870 get a middle rule at 215.
        QVERIFY(s.HasLine(720, 215, 870, 215));
        QVERIFY(s.HasLine(20, 230, 940, 230));
    }

    void oneRowSystem() {
        TOrder order;
        // The type name at x 45 comes from system_counts, not from the record itself: type index 0
        // counted once names the first row.
        order.extras.system_counts[0] = 1;
        order.systems[0] = OneChannelHeating();
        // Both pipe sensors on a one-channel record share one row, "Да" at 520 followed by ",Да".
        order.systems[0].is_p = order.systems[0].d_p_on_1 = order.systems[0].d_p_on_2 = true;
        const RecordingSurface s = Draw(order);
        QCOMPARE(s.At(25, 235), u"1"_s);
        QCOMPARE(s.At(45, 235), u"Отопление однок."_s);
        QCOMPARE(s.At(235, 235), u"э/м"_s);
        QCOMPARE(s.At(285, 235), u"50"_s);
        QCOMPARE(s.At(335, 235), u"Д2   0.12  -  36"_s);
        QCOMPARE(s.At(490, 235), u"16"_s);
        QCOMPARE(s.At(520, 235), u"Да"_s);
        QCOMPARE(s.At(528, 235), u",Да"_s);  // right after "Да" (8 pixels at size 8)
        QCOMPARE(s.At(680, 235), u"80"_s);
        QCOMPARE(s.Find(u"1"_s)[0].size, 8);
        // Each of the fifteen column borders is a separate vertical segment covering just this
        // row, 230 to 250.
        for (int x : {20, 40, 220, 270, 320, 420, 475, 516, 566, 670, 720, 770, 820, 870, 940}) {
            QVERIFY2(s.HasLine(x, 230, x, 250), qPrintable(QString::number(x)));
        }
        // The bottom rule at 250 is drawn in three pieces, 20–270, 270–870 and 870–940. In
        // twoRowSystem the two outer pieces move down to the row below.
        QVERIFY(s.HasLine(270, 250, 870, 250));
        QVERIFY(s.HasLine(20, 250, 270, 250));
        QVERIFY(s.HasLine(870, 250, 940, 250));
        // Nothing is drawn at 255, so a one-row record leaves the next row free.
        QCOMPARE(s.Row(255), QStringList{});  // nothing below the one row
    }

    void returnPipeMark_data() {
        QTest::addColumn<bool>("oneChannel");
        QTest::addColumn<bool>("supplySensor");
        QTest::addColumn<bool>("returnSensor");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("yesX");    // -1: no "Да"
        QTest::addColumn<int>("commaX");  // -1: no ",Да"
        QTest::newRow("both pipes") << true << true << true << 1.f << 520 << 528;
        // Without the supply sensor, ",Да" still starts at 528, as though "Да" had been drawn
        // before it.
        QTest::newRow("return pipe only keeps its place") << true << false << true << 1.f << -1 << 528;
        QTest::newRow("supply pipe only") << true << true << false << 1.f << 520 << -1;
        // 658 = 520 * 1.25 + 8: the offset after "Да" is its own width of 8 at size 8, which does
        // not scale.
        QTest::newRow("both at 1.25") << true << true << true << 1.25f << 650 << 658;
        // A two-channel record gives each pipe its own row, so each sensor draws a plain "Да" and
        // no comma form appears.
        QTest::newRow("two-channel: a mark per row") << false << true << true << 1.f << 520 << -1;
    }
    void returnPipeMark() {
        QFETCH(bool, oneChannel);
        QFETCH(bool, supplySensor);
        QFETCH(bool, returnSensor);
        QFETCH(float, scale);
        QFETCH(int, yesX);
        QFETCH(int, commaX);
        TOrder order;
        order.systems[0] = oneChannel ? OneChannelHeating() : TwoChannelHeating();
        order.systems[0].is_p = true;
        order.systems[0].d_p_on_1 = supplySensor;
        order.systems[0].d_p_on_2 = returnSensor;
        const RecordingSurface s = Draw(order, 1, 1, scale);
        // One-channel records mark the single row at 235, two-channel ones the lower row at 255.
        // Both are scaled and cut towards zero, so 235 * 1.25 = 293.75 becomes 293.
        const int lowerY = static_cast<int>((oneChannel ? 235 : 255) * scale);
        QCOMPARE(s.At(yesX, lowerY), yesX < 0 ? QString() : u"Да"_s);
        QCOMPARE(s.Find(u",Да"_s).size(), commaX < 0 ? 0 : 1);
        if (commaX >= 0) {
            QCOMPARE(s.At(commaX, lowerY), u",Да"_s);
        }
        if (!oneChannel) {
            // For a two-channel record the return sensor's "Да" stays unscaled at 520 on the upper
            // row, since this row only runs at scale 1.
            QCOMPARE(s.At(520, 235), u"Да"_s);  // the return pipe's own row
        }
    }

    void twoRowSystem() {
        TOrder order;
        order.extras.system_counts[2] = 1;  // open heating: uses the cold-water temperature
        TSystemParams system = TwoChannelHeating();
        system.t_cold_used = true;
        system.temperature_const = false;
        system.length_term_cold = u"60"_s;
        system.diap_2 = u"другой"_s;
        // With another_diap_2 set, the upper row shows the own range as three texts (minimum at
        // 335, "-" at 368, maximum at 390) instead of the diap_2 text.
        system.another_diap_2 = true;
        system.another_diap_min_2 = u"0.5"_s;
        system.another_diap_max_2 = u"90"_s;
        // Both sensors on a two-row record give one "Да" per row at 520 and no ",Да", which the
        // check below confirms.
        system.is_p = system.d_p_on_1 = system.d_p_on_2 = true;
        system.dop_channel = true;
        order.systems[0] = system;
        const RecordingSurface s = Draw(order);

        // Upper row: the return pipe.
        QCOMPARE(s.Row(235), QStringList({u"65"_s, u"0.5"_s, u"-"_s, u"90"_s, u"16"_s, u"Да"_s, u"100"_s,
                                          u"Да"_s, u"60"_s}));
        QCOMPARE(s.At(285, 235), u"65"_s);
        QCOMPARE(s.At(368, 235), u"-"_s);
        QCOMPARE(s.At(390, 235), u"90"_s);
        // With t_cold_used and temperature_const off, the return row gets a mark at 780 and
        // length_term_cold, "60", at 830; the supply row carries its own mark at 780.
        QCOMPARE(s.At(780, 235), u"Да"_s);
        QCOMPARE(s.At(830, 235), u"60"_s);
        // Lower row: number, type, sensor kind, the supply pipe and the channel mark.
        QCOMPARE(s.At(25, 255), u"1"_s);
        QCOMPARE(s.At(45, 255), u"Отопление двухк. откр."_s);
        QCOMPARE(s.At(235, 255), u"э/м"_s);
        QCOMPARE(s.At(285, 255), u"80"_s);
        QCOMPARE(s.At(335, 255), u"Д3   0.32  -  96"_s);
        QCOMPARE(s.At(520, 255), u"Да"_s);
        QCOMPARE(s.At(780, 255), u"Да"_s);
        // The extra-channel mark sits at 890 on the lower row only, inside the cell spanning both
        // rows.
        QCOMPARE(s.At(890, 255), u"Да"_s);
        QVERIFY(s.Find(u",Да"_s).isEmpty());
        // The number, type, sensor and channel cells span both rows.
        QVERIFY(s.HasLine(270, 250, 870, 250));
        // Under the spanning cells no rule is drawn at 250; the outer cells close at 270 instead.
        QVERIFY(!s.HasLine(20, 250, 270, 250));
        QVERIFY(!s.HasLine(870, 250, 940, 250));
        QVERIFY(s.HasLine(20, 270, 270, 270));
        QVERIFY(s.HasLine(870, 270, 940, 270));
    }

    void impulseRowsAndSignalRanges() {
        TOrder order;
        TSystemParams system = TwoChannelHeating();
        system.impulse_dr = system.litr_impulse_1_on = system.litr_impulse_2_on = true;
        // Zero diameters and cleared ranges must leave the diameter and range cells empty for
        // impulse records.
        system.diam_t_1 = system.diam_t_2 = 0;
        system.diap_1.clear();
        system.diap_2.clear();
        system.litr_impulse_1 = u"10"_s;
        system.litr_impulse_2 = u"25"_s;
        // d_p_own with range code 3 draws "0-20" at 610 on both rows.
        system.is_p = system.d_p_own = true;
        system.d_p_diap = 3;
        order.systems[0] = system;
        TSystemParams unknownRange = system;
        // The second record differs only in a range code that names no range; its rows are 275 and
        // 295, which the loop reaches as y + 40.
        unknownRange.d_p_diap = 7;
        order.systems[1] = unknownRange;
        TSystemParams noDiameter = ColdWater();
        // The third record follows four rows, so its single row is at 230 + 80 + 5 = 315.
        noDiameter.diam_t_1 = 0;
        order.systems[2] = noDiameter;
        const RecordingSurface s = Draw(order);

        // The supply pipe's impulse value goes on the lower row and the return pipe's on the upper
        // row.
        QCOMPARE(s.At(430, 255), u"10"_s);
        QCOMPARE(s.At(430, 235), u"25"_s);
        QCOMPARE(s.At(235, 255), u"имп."_s);
        for (int y : {235, 255}) {
            QCOMPARE(s.At(285, y), QString());
            QCOMPARE(s.At(335, y), QString());
            QCOMPARE(s.At(610, y), u"0-20"_s);
            QCOMPARE(s.At(610, y + 40), QString());  // code 7 names no range
        }
        QCOMPARE(s.At(285, 315), u"0"_s);  // an electromagnetic system without a diameter
    }

    void typeWalk_data() {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("names");
        QList<int> counts(kTypeCount, 0);
        // Two counts of type 0 and one of type 10 name three records in that order.
        counts[0] = 2;
        counts[10] = 1;
        QTest::newRow("2 o1c + 1 cw")
            << counts << 3 << QStringList{u"Отопление однок."_s, u"Отопление однок."_s, u"Холодная вода"_s};
        // Counts name three records but five are shown; the extra records repeat the last type
        // named.
        QTest::newRow("counts short of the shown systems")
            << counts << 5
            << QStringList{u"Отопление однок."_s, u"Отопление однок."_s, u"Холодная вода"_s,
                           u"Холодная вода"_s, u"Холодная вода"_s};
        // With no counts at all, no type name appears for any shown record.
        QTest::newRow("all counts 0") << QList<int>(kTypeCount, 0) << 2 << QStringList{QString(), QString()};
    }
    void typeWalk() {
        QFETCH(QList<int>, counts);
        QFETCH(int, shown);
        QFETCH(QStringList, names);
        TOrder order;
        for (int k = 0; k < kTypeCount; ++k) {
            // Type counts are copied one by one from the data row; the list must hold kTypeCount
            // entries.
            order.extras.system_counts[static_cast<size_t>(k)] = counts[k];
        }
        for (int i = 0; i < shown; ++i) {
            order.systems[static_cast<size_t>(i)] = ColdWater();
        }
        const RecordingSurface s = Draw(order);
        for (int i = 0; i < shown; ++i) {
            // ColdWater records take one row each, so record i is on row 235 + 20 * i.
            QCOMPARE(s.At(45, 235 + 20 * i), names[i]);
        }
    }

    void channelTable() {
        TOrder order;
        order.systems[0] = OneChannelHeating();
        order.systems[1] = OneChannelHeating();
        order.systems[2] = ColdWater();
        order.systems[2].dop_channel = true;
        // Kind 2 draws "ГВС" as the channel kind in the channel row.
        order.systems[2].kind_dop_channel = 2;
        order.systems[2].diam_t_dop = 25;
        // The own range draws minimum, "-" and maximum in place of a catalogue range.
        order.systems[2].another_diap_dop = true;
        order.systems[2].another_diap_min_dop = u"1"_s;
        order.systems[2].another_diap_max_dop = u"9"_s;
        order.systems[3] = OneChannelHeating();
        order.systems[3].dop_channel = true;
        order.systems[3].kind_dop_channel = 1;
        // An impulse channel draws "имп." as the sensor kind and its litre value at 335; mass adds
        // a mark at 480.
        order.systems[3].impulse_d_r_dop = true;
        order.systems[3].litr_impulse_dop = 100;
        order.systems[3].mass = true;
        order.systems[3].length_term_dop = u"60"_s;
        order.systems[4] = ColdWater();
        order.systems[4].dop_channel = true;
        order.systems[4].kind_dop_channel = 4;  // no such kind
        order.systems[4].diam_t_dop = 15;
        // Without another_diap_dop, the catalogue range text is drawn whole at 235.
        order.systems[4].diap_p_dop = u"Д0   0.01  -   3"_s;
        const RecordingSurface s = Draw(order);
        const int t = 330;  // five one-row systems

        // The channel table starts 20 below T: its heading is at T + 25, its frame rule at T + 20,
        // and its first data row at T + 95.
        QCOMPARE(s.At(270, t + 25), u"Дополнительный канал расхода"_s);
        QCOMPARE(s.At(22, t + 60), u"системы"_s);
        QVERIFY(s.HasLine(20, t + 20, 670, t + 20));
        QVERIFY(s.HasLine(70, t + 40, 70, t + 90));
        // The first row belongs to the third system and says so; own range, volume.
        QCOMPARE(s.Row(t + 95),
                 QStringList({u"3"_s, u"ГВС"_s, u"э/м"_s, u"25"_s, u"1"_s, u"-"_s, u"9"_s, u"Да"_s}));
        // The first cell holds the record's number counted from 1, so the third record writes "3".
        QCOMPARE(s.At(25, t + 95), u"3"_s);
        QCOMPARE(s.At(175, t + 95), u"25"_s);
        QCOMPARE(s.At(268, t + 95), u"-"_s);
        QCOMPARE(s.At(290, t + 95), u"9"_s);
        QCOMPARE(s.At(430, t + 95), u"Да"_s);
        // Impulse meter counting mass.
        QCOMPARE(s.Row(t + 115), QStringList({u"4"_s, u"Подпитка"_s, u"имп."_s, u"100"_s, u"Да"_s, u"60"_s}));
        QCOMPARE(s.At(335, t + 115), u"100"_s);
        QCOMPARE(s.At(480, t + 115), u"Да"_s);
        QCOMPARE(s.At(590, t + 115), u"60"_s);
        // An unknown kind draws no kind; a catalogue range.
        QCOMPARE(s.At(73, t + 135), QString());
        QCOMPARE(s.At(235, t + 135), u"Д0   0.01  -   3"_s);
        // Borders of the second channel row; each row draws its own vertical segments between T +
        // 110 and T + 130.
        for (int x : {20, 70, 120, 170, 220, 320, 420, 470, 520, 670}) {
            QVERIFY(s.HasLine(x, t + 110, x, t + 130));
        }
        QVERIFY(s.HasLine(20, t + 130, 670, t + 130));
        // B = T + 90 + 20 * 3.
        QCOMPARE(s.At(50, t + 160), u"Дополнительные возможности:"_s);
    }

    void products_data() {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("rows");  // "name|count", one per listed product
        QList<int> cable(kProductCount, 0);
        cable[6] = 25;
        QTest::newRow("only the cable") << cable << QStringList{u"Кабель КПВ 3 х 0,5+(2 х 0,35)Э.|25"_s};
        QList<int> mixed(kProductCount, 0);
        // Any nonzero count is listed, negative ones included; zero counts leave no row.
        mixed[0] = -3;
        mixed[10] = 2;
        QTest::newRow("negative count, last product")
            << mixed << QStringList{u"Переносной архиватор «КВАРЕЛ-АРХИВ»|-3"_s, u"Epson LX-300+|2"_s};
        // With nothing listed, neither the heading nor the table frame is drawn.
        QTest::newRow("none") << QList<int>(kProductCount, 0) << QStringList{};
    }
    void products() {
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, rows);
        TOrder order;
        for (int p = 0; p < kProductCount; ++p) {
            // Product counts are copied in order; the list must hold kProductCount entries.
            order.extras.product_counts[static_cast<size_t>(p)] = counts[p];
        }
        const RecordingSurface s = Draw(order);
        const int t = 230;
        QCOMPARE(s.Find(u"Дополнительно включить в поставку."_s).size(), rows.isEmpty() ? 0 : 1);
        if (rows.isEmpty()) {
            // The check against the top rule at T + 20 shows the table frame is absent along with
            // the heading.
            QVERIFY(!s.HasLine(720, t + 20, 1020, t + 20));
            return;
        }
        QCOMPARE(s.At(790, t + 22), u"Дополнительно включить в поставку."_s);
        QCOMPARE(s.At(974, t + 42), u"кол-во"_s);
        QVERIFY(s.HasLine(970, t + 40, 970, t + 60));
        // Listed products take consecutive rows in product order with no gaps for zero counts. For
        // the negative-count row the archiver sits at T + 61 and the last product at T + 81.
        for (int m = 1; m <= rows.size(); ++m) {
            const QStringList row = rows[m - 1].split(u'|');
            QCOMPARE(s.At(722, t + 41 + 20 * m), row[0]);
            QCOMPARE(s.At(972, t + 41 + 20 * m), row[1]);
            QVERIFY(s.HasLine(720, t + 60 + 20 * m, 1020, t + 60 + 20 * m));
            QVERIFY(s.HasLine(970, t + 40 + 20 * m, 970, t + 60 + 20 * m));
        }
        QCOMPARE(s.Row(t + 41 + 20 * (rows.size() + 1)).size(), 0);  // no empty rows for the others
    }

    void features_data() {
        QTest::addColumn<bool>("air");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("modem");
        QTest::addColumn<QString>("value");
        // The value is the texts of the enabled features as drawn after the label.
        QTest::newRow("none") << false << false << false << QString();
        QTest::newRow("printer") << false << true << false << u"Поддержка принтера, "_s;
        QTest::newRow("all") << true << true << true
                             << u"Измерение температуры воздуха, Поддержка принтера, Поддержка модема"_s;
    }
    void features() {
        QFETCH(bool, air);
        QFETCH(bool, printer);
        QFETCH(bool, modem);
        QFETCH(QString, value);
        TOrder order;
        order.extras.air_temperature = air;
        order.extras.printer_support = printer;
        order.extras.modem_support = modem;
        const RecordingSurface s = Draw(order);
        const int y = kNoSystemsBase + 10;
        QCOMPARE(s.At(50, y), u"Дополнительные возможности:"_s);
        QCOMPARE(s.At(55 + 108, y), value);  // the label is 27 characters at size 8
        // An empty value draws no text, so the row then holds the label alone.
        QCOMPARE(s.Row(y).size(), value.isEmpty() ? 1 : 2);
    }

    void notes_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<int>("contactY");  // relative to B
        QTest::newRow("none") << QStringList{} << QStringList{} << 70;
        // Drawing stops at the first empty line, so "b" after the gap is never drawn. A single
        // line leaves the contact at B + 70, as with none.
        QTest::newRow("a, empty, b") << QStringList{u"a"_s, QString(), u"b"_s} << QStringList{u"a"_s} << 70;
        // Each line beyond the first pushes the contact down 15: three lines give 70 + 2 * 15 =
        // 100.
        QTest::newRow("three") << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"a"_s, u"b"_s, u"c"_s}
                               << 100;
        QTest::newRow("ten") << QStringList(10, u"n"_s) << QStringList(10, u"n"_s) << 70 + 15 * 9;
    }
    void notes() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, drawn);
        QFETCH(int, contactY);
        TOrder order;
        for (int j = 0; j < lines.size(); ++j) {
            order.notes.lines[static_cast<size_t>(j)] = lines[j];
        }
        const RecordingSurface s = Draw(order);
        const int b = kNoSystemsBase;
        // Notes start 15 under their heading, one line per 15 units: line j is at B + 45 + 15 * j.
        QCOMPARE(s.At(50, b + 30), u"Примечания:"_s);
        for (int j = 0; j < drawn.size(); ++j) {
            QCOMPARE(s.At(50, b + 45 + 15 * j), drawn[j]);
        }
        QCOMPARE(s.At(50, b + 45 + 15 * static_cast<int>(drawn.size())), QString());
        // The count of "b" catches a note drawn after the empty line at any position.
        QVERIFY(s.Find(u"b"_s).size() == drawn.count(u"b"_s));
        QCOMPARE(s.At(50, b + contactY), u"Контактное лицо:"_s);
    }

    void contactAndSignature_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPoint>("nameAt");
        // "Иванов И." is 45 pixels wide at size 10: 45 div 2 = 22, so 402 - 22.
        QTest::newRow("centred on 402") << u"Иванов И."_s << 1.f << QPoint(380, kNoSystemsBase + 68);
        // trunc(502.5 - 22) = 480; y = trunc(388 * 1.25) = 485.
        QTest::newRow("at 1.25") << u"Иванов И."_s << 1.25f << QPoint(480, 485);
        // An empty name draws nothing on the contact's row at B + 68.
        QTest::newRow("empty") << QString() << 1.f << QPoint(-1, -1);
    }
    void contactAndSignature() {
        QFETCH(QString, name);
        QFETCH(float, scale);
        QFETCH(QPoint, nameAt);
        TOrder order;
        order.customer.contact_name = name;
        const RecordingSurface s = Draw(order, 1, 1, scale);
        if (nameAt.x() < 0) {
            QCOMPARE(s.Row(kNoSystemsBase + 68), QStringList{});
        } else {
            QCOMPARE(s.At(nameAt.x(), nameAt.y()), name);
            QCOMPARE(s.Find(name)[0].size, 10);
        }
        // Signature positions are fixed numbers at scale 1, so they are only checked on rows with
        // that scale.
        if (scale == 1.f) {
            const int b = kNoSystemsBase;
            QCOMPARE(s.At(170, b + 87), u"подпись"_s);
            QCOMPARE(s.At(390, b + 87), u"ФИО"_s);
            QCOMPARE(s.Find(u"ФИО"_s)[0].size, 8);
            // The two signature rules underline the captions, 140–245 for the signature and
            // 300–505 for the name.
            QVERIFY(s.HasLine(140, b + 85, 245, b + 85));
            QVERIFY(s.HasLine(300, b + 85, 505, b + 85));
        }
    }

    // A customer value that would reach the next text on its line continues on following lines
    // under its start (after a blank where there is one); the rows below and the rest of the card
    // move down a line for each line more. Widths: 5 pixels a character at size 10.
    void longCustomerValuesContinueBelow_data() {
        QTest::addColumn<int>("field");  // object, organisation, phone, fax, e-mail
        QTest::addColumn<QString>("value");
        QTest::addColumn<QPoint>("at");  // the first line
        QTest::addColumn<QStringList>("lines");
        // "Телефон:" is 40 wide, so the phone starts at 95 and must end by 195, before "Факс:".
        QTest::newRow("phone that fits")
            << 2 << u"+7 812 555-12-34 (2)"_s << QPoint(95, 155) << QStringList{u"+7 812 555-12-34 (2)"_s};
        // This value is 25 characters, 125 wide, and would end at 220, past the fax label at 200.
        // It breaks at the last blank that fits: "+7 (812) 555-12-34" is 18 characters and ends at
        // 95 + 90 = 185.
        QTest::newRow("phone that would reach the fax")
            << 2 << u"+7 (812) 555-12-34 доб. 5"_s << QPoint(95, 155)
            << QStringList{u"+7 (812) 555-12-34"_s, u"доб. 5"_s};
        // The only blanks lead the value, so they give no break. The line is cut inside the number
        // after 20 characters, at 95 + 100 = 195, the last point that fits.
        QTest::newRow("blanks ahead of a long phone") << 2 << u"    +78125551234555555"_s << QPoint(95, 155)
                                                      << QStringList{u"    +781255512345555"_s, u"55"_s};
        // The fax starts at 230 and ends by 365, before "E_mail:": a number without blanks breaks anywhere.
        QTest::newRow("fax without blanks") << 3 << u"+7812555123555555555555555555"_s << QPoint(230, 155)
                                            << QStringList{u"+78125551235555555555555555"_s, u"55"_s};
        // The object name starts at 140 and ends by 743, before "Счет №" (120 characters): at most
        // five lines, the last one cut with "…".
        const QString line = QStringList(30, u"дом"_s).join(u' ');
        // Thirty words make 119 characters, 140 + 595 = 735, and a thirty-first would reach 755,
        // so each line holds thirty. The fifth line ends in "…" because text remains, using the
        // 120th character.
        QTest::newRow("object name, seven lines' worth")
            << 0 << QStringList(200, u"дом"_s).join(u' ') << QPoint(140, 125)
            << QStringList{line, line, line, line, line + u"…"_s};
        // 121 characters end at 410 + 605 = 1015, and the other 9 go to a second line.
        QTest::newRow("e-mail at the card's edge") << 4 << QString(130, u'e') << QPoint(410, 155)
                                                   << QStringList{QString(121, u'e'), QString(9, u'e')};
    }
    void longCustomerValuesContinueBelow() {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QPoint, at);
        QFETCH(QStringList, lines);
        TOrder order;
        // Array order matches the field column: 0 object, 1 organisation, 2 phone, 3 fax, 4
        // e-mail.
        QString* values[] = {&order.customer.object_name, &order.customer.org_name, &order.customer.phone,
                             &order.customer.fax, &order.customer.email};
        *values[field] = value;
        const RecordingSurface s = Draw(order);
        // Each line beyond the first adds 15, the spacing used both for continuation lines and for
        // the shift below.
        const int grown = 15 * static_cast<int>(lines.size() - 1);
        for (qsizetype j = 0; j < lines.size(); ++j) {
            QCOMPARE(s.At(at.x(), at.y() + 15 * static_cast<int>(j)), lines[j]);
        }
        QCOMPARE(s.At(at.x(), at.y() + 15 * static_cast<int>(lines.size())), QString());
        // The labels of the row stay; the rows below and the card below the customer move down.
        QCOMPARE(s.At(200, 155 + (field < 2 ? grown : 0)), u"Факс:"_s);
        QCOMPARE(s.At(50, 140 + (field == 0 ? grown : 0)), u"Название организации:"_s);
        // The invoice fields on the right stay in place whatever the customer values do.
        QCOMPARE(s.At(748, 115), u"Счет №"_s);
        QVERIFY(s.HasLine(20, 180 + grown, 940, 180 + grown));
        QCOMPARE(s.At(50, kNoSystemsBase + 10 + grown), u"Дополнительные возможности:"_s);
        for (const RecordingSurface::Text& text : s.texts) {
            // No text may run past x 1020 at scale 1.
            QVERIFY(text.x + RecordingSurface::WidthRule(text.text, text.size) <= 1020);
        }
    }

    // A table cell's text that would run past the cell's border is cut there with "…"; one that
    // fits is drawn whole. Widths: 4 pixels a character at size 8.
    void cellTextsEndAtTheirBorder() {
        TOrder order;
        TSystemParams system = ColdWater();
        system.impulse_dr = true;
        system.litr_impulse_1 = u"12345678901"_s;  // 44 pixels from 430: ends on 474, the border 475 less 1
        order.systems[0] = system;
        TSystemParams longer = system;
        // Thirteen characters would end at 482, past 475, so the cut keeps ten digits plus "…": 11
        // characters, 44 wide, ending at 474. The ellipsis counts as one character.
        longer.litr_impulse_1 = u"1234567890123"_s;
        longer.is_p = true;
        // Seven characters would end at 518; "12345…" is six characters, 24 wide, ending at 514.
        longer.max_p = u"1234567"_s;  // 490 to 515: six characters' room
        order.systems[1] = longer;
        TSystemParams range = ColdWater();
        range.another_diap_1 = true;
        // The minimum is cut to seven digits and "…", 32 wide, ending at 367, just before the
        // dash.
        range.another_diap_min_1 = u"123456789"_s;  // 335, before the dash at 368
        // Eight characters would end at 422, past 419; seven characters with "…" end at 418.
        range.another_diap_max_1 = u"12345678"_s;   // 390 to 419
        order.systems[2] = range;
        // Eleven characters are 44 wide, ending at 1016, so the count fits whole.
        order.extras.product_counts[10] = -2147483647;  // 972 to 1019: eleven characters
        const RecordingSurface s = Draw(order);
        // The three one-row records sit on rows 235, 255 and 275.
        QCOMPARE(s.At(430, 235), u"12345678901"_s);
        QCOMPARE(s.At(430, 255), u"1234567890…"_s);
        QCOMPARE(s.At(490, 255), u"12345…"_s);
        QCOMPARE(s.At(335, 275), u"1234567…"_s);
        QCOMPARE(s.At(368, 275), u"-"_s);
        QCOMPARE(s.At(390, 275), u"123456…"_s);
        QCOMPARE(s.At(972, 290 + 41 + 20), u"-2147483647"_s);  // T = 290: three one-row systems
    }

    // Notes wrap at kCardNoteWidth (420 pixels at scale 1: 105 characters), and the signature block
    // moves down a line for each line more; the contact person is cut to the room around the name line.
    void notesWrapAtTheNoteWidth() {
        TOrder order;
        // Exactly 105 characters, 420 wide, fill one note line without wrapping.
        const QString full(105, u'ж');
        const QString words = QStringList(30, u"слово"_s).join(u' ');  // 179 characters
        order.notes.lines[0] = full;
        order.notes.lines[1] = words;
        // Each "И" is 5 wide at size 10, so 70 of them are 350 and the cut keeps 59 plus "…" for
        // 300.
        order.customer.contact_name = QString(70, u'И');  // 350 pixels, the room is 300
        const RecordingSurface s = Draw(order);
        const int b = kNoSystemsBase;
        QCOMPARE(s.At(50, b + 45), full);
        QCOMPARE(s.At(50, b + 60), QStringList(17, u"слово"_s).join(u' '));  // 101 characters
        QCOMPARE(s.At(50, b + 75), QStringList(13, u"слово"_s).join(u' '));
        // The notes took three lines, two more than one, so the contact moved down 2 * 15 = 30.
        QCOMPARE(s.At(50, b + 70 + 30), u"Контактное лицо:"_s);
        QCOMPARE(s.At(390, b + 87 + 30), u"ФИО"_s);
        const QString cut = QString(59, u'И') + u"…"_s;  // 300 pixels, centred on 402
        // Centring a 300-wide text on 402 puts its start at 402 - 150 = 252.
        QCOMPARE(s.At(402 - 150, b + 68 + 30), cut);
    }

    // A card that fits the area at the factors given is drawn with them, exactly as without fitting.
    void cardThatFitsKeepsItsDrawing_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<float>("factor");
        // Each area is large enough for the card at its factor, so fitting must change nothing.
        QTest::newRow("preview at 96 dpi") << QSize(1057, 710) << 1.f;
        QTest::newRow("preview at 120 dpi") << QSize(1321, 887) << 1.25f;
        QTest::newRow("printer 6 x 6") << QSize(6814, 4760) << 6.f;
    }
    void cardThatFitsKeepsItsDrawing() {
        QFETCH(QSize, area);
        QFETCH(float, factor);
        TOrder order;
        order.customer = {u"Дом 1"_s, u"ООО Тепло"_s, u"123"_s, u"456"_s, u"a@b.ru"_s, u"Иванов"_s};
        // Counts 2, 1 and one at index 10 give type names to the four records below.
        order.extras.system_counts = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        order.systems[0] = order.systems[1] = OneChannelHeating();
        order.systems[2] = TwoChannelHeating();
        order.systems[2].dop_channel = true;
        order.systems[3] = ColdWater();
        order.notes.lines[0] = u"a"_s;
        order.extras.product_counts[6] = 25;
        RecordingSurface fitted;
        // FitCard decides the scale for the area. A card that fits keeps both factors, a text
        // scale of 1 and no shift upward.
        const CardScale scale = FitCard(order, fitted, area, factor, factor);
        QCOMPARE(scale.sx, factor);
        QCOMPARE(scale.sy, factor);
        QCOMPARE(scale.textScale, 1.0);
        QCOMPARE(scale.top, 0);
        // The overload taking a CardScale draws with the fitted values directly.
        DrawOrderCard(order, fitted, scale);
        // The fitted drawing must equal a plain draw with the factor as common scale, text for
        // text and line for line.
        QVERIFY(SameDrawing(fitted, Draw(order, 1, 1, factor)));
    }

    // A card too tall for the area is drawn at the largest scale at which all of it fits, the same
    // across and down, texts in proportion, moved up over the band above its title.
    void tallCardIsDrawnSmaller() {
        const TOrder order = TallOrder();
        const QSize area(1057, 710);
        RecordingSurface s;
        // Starting factors of 1 mean any shrinking comes from FitCard alone.
        const CardScale scale = FitCard(order, s, area, 1, 1);
        QCOMPARE(scale.sx, scale.sy);
        QVERIFY(scale.sy < 0.6f && scale.sy > 0.4f);
        QVERIFY(qAbs(scale.textScale - scale.sy) < 1e-6);  // points of a 96 dpi screen, in proportion
        // The shrunken card is moved up by 83 units, the band above its title.
        QCOMPARE(scale.top, 83);
        // CardExtent measures the card at the given scale without drawing on the area, so it can
        // be compared with the area's height.
        const QSize extent = CardExtent(order, s, scale);
        QVERIFY(extent.height() <= area.height());
        QVERIFY(extent.height() > 0.97 * area.height());  // the largest that fits
        DrawOrderCard(order, s, scale);
        // The title label sits at 105 at scale 1; after moving up 83 it is at (105 - 83) * sy, cut
        // towards zero.
        QCOMPARE(s.Find(u"Заказ №"_s)[0].y, int(22 * scale.sy));
        const RecordingSurface::Text fio = s.Find(u"ФИО"_s)[0];
        // The signature caption's y plus 8 * textScale must lie within the area, so the bottom of
        // the card is not clipped.
        QVERIFY(fio.y + RecordingSurface::WidthRule(u"ФИ"_s, 8, scale.textScale) <= area.height());
        // All ten note lines survive the shrinking, each drawn once.
        QCOMPARE(s.Find(u"примечание"_s).size(), 10);
    }
};

// Runs every test slot without constructing a QApplication.
QTEST_APPLESS_MAIN(TestDrawOrderCard)
#include "test_drawordercard.moc"
