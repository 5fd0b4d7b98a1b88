#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <algorithm>

#include "control.h"
#include "order/systemtypes.h"
#include "wizard/systemheading.h"

using namespace Qt::StringLiterals;

namespace {

// The columns of a widget's first line of text that hold ink.
QList<int> InkColumns(QWidget& widget, int lineHeight) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < lineHeight; ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

}  // namespace

class TestSystemHeading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every number 1 to 15 stands in the gap before the colon with at least as much paper on each side
    // as one space leaves in "системы 15 :"; the heading's text stays as it is.
    void numberStandsInTheGap() {
        TSystemHeading heading;
        auto* typeLabel = Control<QLabel>(heading, "type_system_Label");
        auto* numberLabel = Control<QLabel>(heading, "n_system_Label");
        const QString caption = QString::fromUtf16(kSystemTypes[1].caption);
        const int lineHeight = typeLabel->fontMetrics().lineSpacing();
        QLabel reference(u"системы 15 :"_s);
        reference.setFont(numberLabel->font());
        reference.adjustSize();
        const QList<int> ink = InkColumns(reference, lineHeight);
        // Blank columns after "ы" and after "5": the two widest gaps of the reference line.
        QList<int> gaps;
        for (qsizetype i = 1; i < ink.size(); ++i) {
            gaps.append(ink[i] - ink[i - 1]);
        }
        std::sort(gaps.begin(), gaps.end());
        const int space = std::min(gaps[gaps.size() - 1], gaps[gaps.size() - 2]);
        for (int n = 1; n <= 15; ++n) {
            heading.Show(n, caption);
            QCOMPARE(typeLabel->text(), u"Укажите характеристики системы    :\n"_s + caption);
            QCOMPARE(numberLabel->text(), QString::number(n));
            const QList<int> withNumber = InkColumns(heading, lineHeight);
            numberLabel->hide();
            const QList<int> without = InkColumns(heading, lineHeight);
            numberLabel->show();

            // Without the number: "системы", blank, the colon. The last ink of "системы" comes before
            // the widest blank run.
            int before = -1;
            int widest = 0;
            for (qsizetype i = 1; i < without.size(); ++i) {
                if (without[i] - without[i - 1] > widest) {
                    widest = without[i] - without[i - 1];
                    before = without[i - 1];
                }
            }
            // With it: the lead, the number, the colon (the last run of ink).
            qsizetype colon = withNumber.size() - 1;
            while (colon > 0 && withNumber[colon] - withNumber[colon - 1] == 1) {
                --colon;
            }
            QList<int> number;
            for (qsizetype i = 0; i < colon; ++i) {
                if (withNumber[i] > before) {
                    number.append(withNumber[i]);
                }
            }
            const QString tag = QString::number(n);
            QVERIFY2(!number.isEmpty(), qPrintable(tag));
            QVERIFY2(number.first() - before >= space, qPrintable(tag));
            QVERIFY2(withNumber[colon] - number.last() >= space, qPrintable(tag));
        }
    }
};

QTEST_MAIN(TestSystemHeading)
#include "test_systemheading.moc"
