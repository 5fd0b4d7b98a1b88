/*
 * Checks the scheme pictures: SchemePicture must give a 272 by 275 logical picture scaled to any
 * device pixel ratio, for every type and for unknown type indexes, and ShowSchemePicture must put
 * it on a label at the label's own ratio with the system number drawn in black on a coloured
 * square.
 */
#include <QLabel>
#include <QtTest>

#include "order/order.h"
#include "wizard/schemepictures.h"

namespace {
// Every window of this test is on a screen of pixel ratio 2; set before the application starts.
const bool kDoubleScreen = qputenv("QT_SCALE_FACTOR", "2");
}  // namespace

class TestSchemePictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeAtEveryRatio_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        // k runs from -1 to kTypeCount so both ends fall outside the known types.
        for (int k = -1; k <= kTypeCount; ++k) {  // with an unknown type on either side
            QTest::addRow("type %d at 1", k) << k << 1.0 << QSize(272, 275);
            // 275 × 1.5 = 412.5, and the expected height is 413.
            QTest::addRow("type %d at 1.5", k) << k << 1.5 << QSize(408, 413);
            QTest::addRow("type %d at 2", k) << k << 2.0 << QSize(544, 550);
        }
    }

    void sizeAtEveryRatio() {
        QFETCH(int, type);
        QFETCH(qreal, ratio);
        const QPixmap picture = SchemePicture(type, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QTEST(picture.size(), "pixels");
    }

    void numberSquareAtTheLabelsRatio_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("one digit") << 1;
        QTest::newRow("two digits") << 15;
    }

    void numberSquareAtTheLabelsRatio() {
        QFETCH(int, number);
        // qputenv returns true only if the scale factor was set; without it the ratio checks below
        // would not hold.
        QVERIFY(kDoubleScreen);
        QLabel image;
        image.show();
        QVERIFY(QTest::qWaitForWindowExposed(&image));
        QCOMPARE(image.devicePixelRatioF(), 2.0);

        ShowSchemePicture(&image, number, 3);

        const QPixmap shown = image.pixmap();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(272, 275));
        const QImage pixels = shown.toImage();
        // Logical point (20, 20) inside the square is pixel (40, 40) at ratio 2.
        QCOMPARE(pixels.pixelColor(20 * 2, 20 * 2), QColor(212, 229, 245));
        // The number is written in black on the square.
        bool dark = false;
        // Scans the logical square from 10 to 50 in device pixels, 20 to 100, for any pixel with
        // gray value below 64.
        for (int y = 10 * 2; y < 50 * 2 && !dark; ++y) {
            for (int x = 10 * 2; x < 50 * 2 && !dark; ++x) {
                dark = qGray(pixels.pixel(x, y)) < 64;
            }
        }
        QVERIFY(dark);
    }
};

QTEST_MAIN(TestSchemePictures)
#include "test_schemepictures.moc"
