/*
 * Tests the features page and the products page. They check object names, captions, labels and
 * buttons as designed, and that both pages fit a 798 by 598 area. They check how each product's
 * arrows and the arrow keys step its edit. They cover the archiver rule tying product 1 to
 * products 2 and 4, and the air temperature rule for product 6. Last comes the round trip of Show,
 * Collect and Clear through a TExtras.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "control.h"
#include "wizard/featurespage.h"
#include "wizard/productspage.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

namespace {

// Presses an arrow of product `row` (0-based) by its button name, as the user would.
void Press(TProductsPage& page, int row, bool up, int times = 1) {
    // Arrow sets are numbered from 12, so row 0 is UpDown12 and row 10 is UpDown22. On failure
    // QVERIFY returns only from this helper, and the test is still marked failed.
    auto* arrows = page.findChild<TUpDown*>(u"UpDown%1"_s.arg(row + 12));
    QVERIFY(arrows);
    auto* button = arrows->findChild<QToolButton*>(up ? u"up"_s : u"down"_s);
    for (int i = 0; i < times; ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Edits are 1-based: Edit n belongs to row n - 1, so Edit7 pairs with UpDown18.
QLineEdit* Edit(TProductsPage& page, int number) {
    return Control<QLineEdit>(page, u"Edit%1"_s.arg(number));
}

}  // namespace

class TestExtrasPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void featuresPageAsDesigned() {
        TFeaturesPage page;
        QCOMPARE(page.objectName(), u"Panel5"_s);
        const QStringList captions = {
            u"Измерение температуры воздуха"_s,
            u"Поддержка работы с принтером (поддерживается любой матричный принтер)"_s,
            u"Поддержка работы с модемом"_s};
        for (int i = 0; i < 3; ++i) {
            auto* box = page.findChild<QCheckBox*>(u"CheckBox%1"_s.arg(i + 1));
            // Counting by name catches a duplicated object name, which findChild alone would hide.
            QCOMPARE(page.findChildren<QCheckBox*>(u"CheckBox%1"_s.arg(i + 1)).size(), 1);
            QCOMPARE(box->text(), captions[i]);
            QVERIFY(!box->isChecked());
        }
        QVERIFY(!Control<QLabel>(page, "Image4")->pixmap().isNull());
        auto* back = Control<QPushButton>(page, "BackButton4");
        auto* cancel = Control<QPushButton>(page, "CancelButton4");
        auto* next = Control<QPushButton>(page, "NextButton4");
        QCOMPARE(back->text(), u"<< Назад"_s);
        QCOMPARE(cancel->text(), u"Отмена"_s);
        QCOMPARE(next->text(), u"Далее >>"_s);
        // The page fits the window's page area.
        QVERIFY(page.minimumSizeHint().width() <= 798);
        QVERIFY(page.minimumSizeHint().height() <= 598);
        // The page must be resized and shown before the buttons' x positions reflect the layout.
        page.resize(798, 598);
        page.show();
        QVERIFY(back->x() < cancel->x());
        QVERIFY(cancel->x() < next->x());
    }

    void productsPageAsDesigned() {
        TProductsPage page;
        QCOMPARE(page.objectName(), u"Panel6"_s);
        // Row i uses labels[i], so labels[6] is the cable of row 7 and labels[10] the printer of
        // row 11. The list holds eleven names, so the loop needs kProductCount to be at most 11.
        const QStringList labels = {u"Label50"_s,  u"Label51"_s,  u"Label52"_s, u"Label53"_s,
                                    u"Label59"_s,  u"Label60"_s,  u"Label61"_s, u"Label64"_s,
                                    u"Label109"_s, u"Label110"_s, u"Label111"_s};
        for (int i = 0; i < kProductCount; ++i) {
            QCOMPARE(page.findChildren<QLabel*>(labels[i]).size(), 1);
            QCOMPARE(page.findChildren<QLineEdit*>(u"Edit%1"_s.arg(i + 1)).size(), 1);
            QCOMPARE(Edit(page, i + 1)->text(), u"0"_s);
            QCOMPARE(page.findChildren<TUpDown*>(u"UpDown%1"_s.arg(i + 12)).size(), 1);
        }
        QCOMPARE(Control<QLabel>(page, labels[6])->text(),
                 u"Кабель КПВ 3 х 0,5+(2 х 0,35)Э. Кабель для подключения электромагнитного первичного "
                 u"преобразователя(электроды+индуктор) к электронному блоку."_s);
        QCOMPARE(Control<QLabel>(page, labels[10])->text(),
                 u"Принтер матричный Epson LX-300+, в комплекте с кабелем."_s);
        QVERIFY(page.minimumSizeHint().width() <= 798);
        QVERIFY(page.minimumSizeHint().height() <= 598);
        page.resize(798, 598);
        page.show();
        // Every row fits on the page.
        const QWidget* lastRow = Control<QLabel>(page, labels[10]);
        auto* back = Control<QPushButton>(page, "BackButton5");
        auto* cancel = Control<QPushButton>(page, "CancelButton5");
        auto* next = Control<QPushButton>(page, "NextButton5");
        // The bottom-left corner of the last label, mapped into page coordinates, must lie above
        // the top of the Next button.
        QVERIFY(lastRow->mapTo(&page, QPoint(0, lastRow->height())).y() < next->y());
        QVERIFY(back->x() < cancel->x());
        QVERIFY(cancel->x() < next->x());
    }

    // Arrow steps: the text is read leniently, rewritten in decimal only when the value moves, and
    // kept within 0 and the product's maximum.
    void arrowSteps_data() {
        QTest::addColumn<int>("edit");  // 1-based, as named
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("after");
        // Worked cases: Edit7 at 195 pressed up ten times stops at 200. Edit3, whose maximum is
        // 10, goes from 0 to 10 in twelve presses. A value of 15 stays on up but steps to 14 on
        // down. The text abc reads as 0, so up writes 1, while down would go below 0 and leaves
        // abc untouched.
        QTest::newRow("cable up to 200") << 7 << u"195"_s << true << 10 << u"200"_s;
        QTest::newRow("external modem up to 200") << 10 << u"198"_s << true << 5 << u"200"_s;
        QTest::newRow("gateway up to 10") << 3 << u"0"_s << true << 12 << u"10"_s;
        QTest::newRow("above the maximum stays on up") << 3 << u"15"_s << true << 1 << u"15"_s;
        QTest::newRow("above the maximum steps down") << 3 << u"15"_s << false << 1 << u"14"_s;
        QTest::newRow("down stops at 0") << 5 << u"2"_s << false << 4 << u"0"_s;
        QTest::newRow("negative stays on down") << 5 << u"-5"_s << false << 1 << u"-5"_s;
        QTest::newRow("negative steps up") << 5 << u"-5"_s << true << 1 << u"-4"_s;
        QTest::newRow("letters step up to 1") << 8 << u"abc"_s << true << 1 << u"1"_s;
        QTest::newRow("letters stay on down") << 8 << u"abc"_s << false << 1 << u"abc"_s;
        QTest::newRow("leading blank and digits") << 11 << u" 7x"_s << true << 1 << u"8"_s;
    }
    // Each row gets a fresh page whose edits all start at 0.
    void arrowSteps() {
        QFETCH(int, edit);
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(int, times);
        QFETCH(QString, after);
        TProductsPage page;
        Edit(page, edit)->setText(before);
        Press(page, edit - 1, up, times);
        QCOMPARE(Edit(page, edit)->text(), after);
    }

    void arrowKeysStepTheEdit() {
        TProductsPage page;
        // From 0 the keys go 0, 1, 2 and back to 1, as the arrows would.
        QTest::keyClick(Edit(page, 7), Qt::Key_Up);
        QTest::keyClick(Edit(page, 7), Qt::Key_Up);
        QTest::keyClick(Edit(page, 7), Qt::Key_Down);
        QCOMPARE(Edit(page, 7)->text(), u"1"_s);
    }

    // The first archiver brings one interface unit and one copy of the software; no archiver
    // leaves none of them.
    void archiverRule_data() {
        QTest::addColumn<QString>("archivers");
        QTest::addColumn<QString>("units");   // Edit2 and Edit4 before
        QTest::addColumn<QString>("clicks");  // u = up, d = down
        QTest::addColumn<QString>("afterArchivers");
        QTest::addColumn<QString>("afterUnits");
        // Worked cases: 0 pressed up gives 1 and both units become 1, while 1 pressed up to 2
        // leaves units untouched. Going from 2 down to 0 clears units of 3 to 0. The text x
        // pressed up gives 1 and sets units of 4 to 1. Pressed down on 0 the units are cleared,
        // while on 00 both the text and the units of 4 stay.
        QTest::newRow("first up") << u"0"_s << u"0"_s << u"u"_s << u"1"_s << u"1"_s;
        QTest::newRow("second up leaves them") << u"0"_s << u"0"_s << u"uu"_s << u"2"_s << u"1"_s;
        QTest::newRow("up to 2 keeps raised units") << u"1"_s << u"3"_s << u"u"_s << u"2"_s << u"3"_s;
        QTest::newRow("down to 0 clears raised units") << u"2"_s << u"3"_s << u"dd"_s << u"0"_s << u"0"_s;
        QTest::newRow("down to 1 keeps them") << u"2"_s << u"3"_s << u"d"_s << u"1"_s << u"3"_s;
        QTest::newRow("typed 5, down") << u"5"_s << u"2"_s << u"d"_s << u"4"_s << u"2"_s;
        QTest::newRow("typed 5, down to 0") << u"5"_s << u"2"_s << u"ddddd"_s << u"0"_s << u"0"_s;
        QTest::newRow("down at 0") << u"0"_s << u"4"_s << u"d"_s << u"0"_s << u"0"_s;
        QTest::newRow("typed 1, up") << u"1"_s << u"0"_s << u"u"_s << u"2"_s << u"0"_s;
        QTest::newRow("letters, up") << u"x"_s << u"4"_s << u"u"_s << u"1"_s << u"1"_s;
        QTest::newRow("letters, down") << u"x"_s << u"4"_s << u"d"_s << u"x"_s << u"4"_s;
        QTest::newRow("typed 00, down") << u"00"_s << u"4"_s << u"d"_s << u"00"_s << u"4"_s;
    }
    void archiverRule() {
        QFETCH(QString, archivers);
        QFETCH(QString, units);
        QFETCH(QString, clicks);
        QFETCH(QString, afterArchivers);
        QFETCH(QString, afterUnits);
        TProductsPage page;
        Edit(page, 1)->setText(archivers);
        Edit(page, 2)->setText(units);
        Edit(page, 4)->setText(units);
        // Edit3 is set as a bystander that the rule must leave at 7.
        Edit(page, 3)->setText(u"7"_s);
        // Each character is one press on row 0, the archiver edit Edit1: u presses up, anything
        // else presses down.
        for (const QChar click : clicks) {
            Press(page, 0, click == u'u');
        }
        QCOMPARE(Edit(page, 1)->text(), afterArchivers);
        QCOMPARE(Edit(page, 2)->text(), afterUnits);
        QCOMPARE(Edit(page, 4)->text(), afterUnits);
        QCOMPARE(Edit(page, 3)->text(), u"7"_s);
    }

    // Only the arrows apply the rule; typing a 1 into the cleared edit leaves Edit2 and Edit4 at
    // 0.
    void typingDoesNotApplyTheArchiverRule() {
        TProductsPage page;
        Edit(page, 1)->clear();
        QTest::keyClicks(Edit(page, 1), u"1"_s);
        QCOMPARE(Edit(page, 2)->text(), u"0"_s);
        QCOMPARE(Edit(page, 4)->text(), u"0"_s);
    }

    void airTemperatureRule_data() {
        QTest::addColumn<bool>("air");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The rule works on Edit6. With air on, it raises 0 to 1 but keeps 3 and keeps an empty
        // text. With air off, any text, letters included, becomes 0.
        QTest::newRow("air, none yet") << true << u"0"_s << u"1"_s;
        QTest::newRow("air, three kept") << true << u"3"_s << u"3"_s;
        QTest::newRow("air, empty kept") << true << QString() << QString();
        QTest::newRow("no air, three dropped") << false << u"3"_s << u"0"_s;
        QTest::newRow("no air, letters dropped") << false << u"x"_s << u"0"_s;
    }
    void airTemperatureRule() {
        QFETCH(bool, air);
        QFETCH(QString, before);
        QFETCH(QString, after);
        TProductsPage page;
        Edit(page, 6)->setText(before);
        page.ApplyAirTemperatureRule(air);
        QCOMPARE(Edit(page, 6)->text(), after);
        // Index 5 is Edit6; every other edit must keep its starting 0.
        for (int k = 0; k < kProductCount; ++k) {
            if (k != 5) {
                QCOMPARE(Edit(page, k + 1)->text(), u"0"_s);
            }
        }
    }

    void collectShowClear() {
        TFeaturesPage features;
        TProductsPage products;
        TExtras shown;
        // system_counts is not part of these pages, so Collect must not fill it and the expected
        // value clears it.
        shown.system_counts[0] = 9;  // not these pages' share
        // Values above a maximum and the negative -4 pass through Show and Collect unchanged; only
        // the arrows clamp.
        shown.product_counts = {1, 2, 3, 4, 5, 6, 150, 8, 9, 200, -4};
        shown.printer_support = true;
        shown.modem_support = true;
        features.Show(shown);
        products.Show(shown);
        QCOMPARE(Edit(products, 11)->text(), u"-4"_s);
        // CheckBox2, captioned for the printer, follows printer_support; CheckBox1, the air
        // temperature box, stays clear.
        QVERIFY(!Control<QCheckBox>(features, "CheckBox1")->isChecked());
        QVERIFY(Control<QCheckBox>(features, "CheckBox2")->isChecked());

        TExtras collected;
        features.Collect(collected);
        products.Collect(collected);
        TExtras expected = shown;
        expected.system_counts = {};
        QCOMPARE(collected, expected);

        // Typed texts are read leniently.
        Edit(products, 1)->setText(u"03"_s);
        Edit(products, 2)->setText(u" 7"_s);
        Edit(products, 3)->setText(u"x1"_s);
        products.Collect(collected);
        QCOMPARE(collected.product_counts[0], 3);
        QCOMPARE(collected.product_counts[1], 7);
        QCOMPARE(collected.product_counts[2], 0);

        // After Clear, collecting both pages gives a default TExtras and every edit shows 0 again.
        features.Clear();
        products.Clear();
        features.Collect(collected);
        products.Collect(collected);
        QCOMPARE(collected, TExtras{});
        for (int number = 1; number <= kProductCount; ++number) {
            QCOMPARE(Edit(products, number)->text(), u"0"_s);
        }
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TestExtrasPages)
#include "test_extraspages.moc"
