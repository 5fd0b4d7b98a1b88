#include <QBuffer>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "card/cardpage.h"
#include "card/drawordercard.h"
#include "card/paintersurface.h"
#include "card/printpreviewform.h"
#include "fakedialogs.h"
#include "filetools.h"
#include "storage/orderstore.h"

using namespace Qt::StringLiterals;

namespace {

TOrder SampleOrder() {
    TOrder order;
    order.number = 4711;
    order.date = u"05.03.2024"_s;
    order.customer.org_name = u"ООО «Тепло»"_s;
    order.customer.contact_name = u"Иванов Иван"_s;
    order.extras.system_counts[0] = 1;
    TSystemParams& s = order.systems[0];
    s.filled = s.one_channel = s.t_2_without_d_r = true;
    s.diam_t_1 = 50;
    s.diap_1 = u"Д2   0.12  -  36"_s;
    s.length_term = u"80"_s;
    return order;
}

#ifdef Q_OS_WIN
// pdfinfo and pdftotext (poppler) are Linux programs; under Windows the card PDF that kvo.exe writes is
// compared word by word with the Linux one by tools/windows-packages-test instead.
#define REQUIRE_PDF_TOOLS() QSKIP("pdfinfo and pdftotext are not available on Windows")
#else
#define REQUIRE_PDF_TOOLS()
#endif

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return u"<%1 failed>"_s.arg(program);
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The print dialog's answer: print into a PDF file, as "Print to File (PDF)" does.
FakeDialogs::Answer PrintToPdf(const QString& path) {
    return [path](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (print == nullptr) {
            return int(QDialog::Rejected);
        }
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(path);
        return int(QDialog::Accepted);
    };
}

// The preview's answer: press "Печать" as many times as asked, then close.
FakeDialogs::Answer ClickPrint(int times) {
    return [times](QDialog& dialog) {
        auto& form = dynamic_cast<TPrintPreviewForm&>(dialog);
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        }
        QTest::mouseClick(form.ExitButton, Qt::LeftButton);
        return form.result();
    };
}

// A metering system as the pages store it: both pipes with pressure sensors, cold water measured,
// and, when asked, an additional channel (impulse or electromagnetic, volume or mass by turns).
TSystemParams Meter(bool oneChannel, bool channel, int i) {
    TSystemParams s;
    s.filled = true;
    s.one_channel = s.t_2_without_d_r = oneChannel;
    s.diam_t_1 = 80;
    s.diap_1 = u"Д3   0.32  -  96"_s;
    s.diam_t_2 = 65;
    s.another_diap_2 = true;
    s.another_diap_min_2 = u"0.5"_s;
    s.another_diap_max_2 = u"75"_s;
    s.is_p = s.d_p_on_1 = s.d_p_on_2 = s.d_p_own = true;
    s.max_p = u"16"_s;
    s.d_p_diap = 1 + i % 3;
    s.length_term = u"100"_s;
    s.t_cold_used = true;
    s.length_term_cold = u"60"_s;
    s.dop_channel = channel;
    if (channel) {
        s.kind_dop_channel = 1 + i % 3;
        s.impulse_d_r_dop = i % 2 == 0;
        s.litr_impulse_dop = 10;
        s.diam_t_dop = 25;
        s.diap_p_dop = u"Д1   0.02  -   6"_s;
        s.mass = i % 2 == 1;
        s.length_term_dop = u"80"_s;
    }
    return s;
}

void LongCustomer(TOrder& order) {
    order.customer = {
        u"Жилой дом по адресу: Ленинградская область, Всеволожский район, г. Сертолово, ул. Молодцова, "
        u"д. 7, корп. 2, индивидуальный тепловой пункт"_s,
        u"Общество с ограниченной ответственностью «ТеплоЭнергоСервис-Северо-Запад», филиал №3"_s,
        u"+7 (812) 555-12-34, +7 (921) 555-98-76"_s,
        u"+7 (812) 555-12-35 доб. 204"_s,
        u"teploenergoservice.severo-zapad.otdel-snabzheniya@example-company.ru"_s,
        u"Константинопольский Александр Владимирович"_s};
}

// The orders real customers printed: the counts are per type, in catalogue order.
TOrder RealOrder(const QString& name) {
    TOrder order;
    order.number = 4711;
    order.date = u"05.03.2024"_s;
    order.customer = {u"Школа №5"_s,           u"ООО «Тепло»"_s,      u"+7 (812) 555-12-34"_s,
                      u"+7 (812) 555-12-35"_s, u"teplo@example.ru"_s, u"Иванов Иван"_s};
    const QString note = u"Просим поставить до конца месяца, монтаж выполнит наша организация, №%1"_s;
    if (name == u"fifteen two-channel, everything"_s) {
        LongCustomer(order);
        order.extras.system_counts[1] = 15;
        for (int i = 0; i < 15; ++i) {
            order.systems[static_cast<size_t>(i)] = Meter(false, true, i);
        }
        for (int j = 0; j < kMaxNoteLines; ++j) {
            order.notes.lines[static_cast<size_t>(j)] = note.arg(j + 1);
        }
        for (int p = 0; p < kProductCount; ++p) {
            order.extras.product_counts[static_cast<size_t>(p)] = p + 1;
        }
        order.extras.air_temperature = order.extras.printer_support = order.extras.modem_support = true;
    } else if (name == u"fifteen one-channel"_s) {
        order.extras.system_counts[0] = 15;
        for (int i = 0; i < 15; ++i) {
            order.systems[static_cast<size_t>(i)] = Meter(true, false, i);
        }
    } else if (name == u"one system, long customer texts"_s) {
        LongCustomer(order);
        order.extras.system_counts[0] = 1;
        order.systems[0] = Meter(true, false, 0);
    } else {  // eight of mixed types, four with an additional channel, eight notes
        order.extras.system_counts = {2, 2, 0, 0, 1, 0, 0, 1, 1, 0, 1};
        const std::array<bool, 8> oneChannel = {true, true, false, false, false, false, true, true};
        for (int i = 0; i < 8; ++i) {
            order.systems[static_cast<size_t>(i)] = Meter(oneChannel[static_cast<size_t>(i)], i % 2 == 1, i);
        }
        for (int j = 0; j < 8; ++j) {
            order.notes.lines[static_cast<size_t>(j)] = note.arg(j + 1);
        }
        order.extras.product_counts[6] = 25;
    }
    return order;
}

struct Word {
    QString text;
    QRectF box;
};

// The words of a one-page PDF with their boxes (pdftotext -bbox), and the page's size.
QList<Word> PdfWords(const QString& pdf, QSizeF& page) {
    const QString html = Run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    const QRegularExpressionMatch size =
        QRegularExpression(u"<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"_s).match(html);
    page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    QList<Word> words;
    const QRegularExpression word(
        u"<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"_s);
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        QString text = m.captured(5);
        text.replace(u"&quot;"_s, u"\""_s).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
        text.replace(u"&amp;"_s, u"&"_s);
        words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// What must be on the page, word for word: the customer, every note line, the signature block and
// the last system's number.
QStringList ExpectedWords(const TOrder& order) {
    QStringList texts = {
        order.customer.object_name, order.customer.org_name,     order.customer.phone, order.customer.fax,
        order.customer.email,       order.customer.contact_name, u"подпись"_s,         u"ФИО"_s,
        u"Заказ № 4711"_s};
    for (int j = 0; j < NoteLineCount(order.notes); ++j) {
        texts << order.notes.lines[static_cast<size_t>(j)];
    }
    texts << QString::number(MeasureCard(order).shown);
    return texts.join(u' ').split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printFactors_data() {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<float>("screenScale");
        QTest::addColumn<int>("kx");
        QTest::addColumn<int>("ky");
        QTest::newRow("96 dpi") << QSize(4760, 6814) << 1.f << 6 << 6;
        QTest::newRow("120 dpi") << QSize(4760, 6814) << 1.25f << 5 << 5;
        QTest::newRow("page smaller than the image") << QSize(600, 1000) << 1.f << 0 << 0;
    }
    void printFactors() {
        QFETCH(QSize, page);
        QFETCH(float, screenScale);
        QFETCH(int, kx);
        QFETCH(int, ky);
        const CardPrintFactors factors = ComputePrintFactors(page, PreviewImageSize(screenScale));
        QCOMPARE(factors.kx, kx);
        QCOMPARE(factors.ky, ky);
    }

    // Printers of every resolution get the whole card at about the same size: the whole-number page
    // ratios where they suit the card, else the largest card that fits, the same across and down.
    // Letter is shorter than A4, so its two ratios differ at most resolutions: they would squeeze the
    // card's rows under its texts.
    void cardOnPrinters_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QSize>("kept");  // the page ratios kept; (0, 0): fitted instead
        const QSize fitted;
        QTest::addRow("96 dpi, A4") << 96 << QPageSize::A4 << QSize(1, 1);
        QTest::addRow("150 dpi, A4") << 150 << QPageSize::A4
                                     << fitted;  // ratio 1: two thirds of the page, texts too large
        QTest::addRow("160 dpi, A4") << 160 << QPageSize::A4 << fitted;
        QTest::addRow("200 dpi, A4") << 200 << QPageSize::A4 << QSize(2, 2);
        QTest::addRow("300 dpi, A4") << 300 << QPageSize::A4 << QSize(3, 3);
        QTest::addRow("600 dpi, A4") << 600 << QPageSize::A4 << QSize(6, 6);
        QTest::addRow("1200 dpi, A4") << 1200 << QPageSize::A4 << QSize(13, 12);
        QTest::addRow("96 dpi, Letter")
            << 96 << QPageSize::Letter << fitted;  // a page narrower than the image: ratio 0
        QTest::addRow("150 dpi, Letter") << 150 << QPageSize::Letter << fitted;
        QTest::addRow("160 dpi, Letter") << 160 << QPageSize::Letter << fitted;
        QTest::addRow("200 dpi, Letter") << 200 << QPageSize::Letter << fitted;  // ratios 2 and 1
        QTest::addRow("300 dpi, Letter") << 300 << QPageSize::Letter << fitted;  // 3 and 2
        QTest::addRow("600 dpi, Letter") << 600 << QPageSize::Letter << fitted;  // 6 and 5
        QTest::addRow("1200 dpi, Letter") << 1200 << QPageSize::Letter << fitted;
    }
    void cardOnPrinters() {
        QFETCH(int, dpi);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QSize, kept);
        QBuffer pdf;
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        QPdfWriter writer(&pdf);
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(paper));
        writer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);  // a printer's
        const QSize portrait = writer.pageLayout().paintRectPixels(dpi).size();
        writer.setPageOrientation(QPageLayout::Landscape);
        const QSize page = writer.pageLayout().paintRectPixels(dpi).size();
        QPainter painter(&writer);
        PainterSurface surface(painter);
        const TOrder order = SampleOrder();
        const CardPrintFactors factors = ComputePrintFactors(portrait, kPreviewImageSize96);
        const CardScale scale = FitCard(order, surface, page, float(factors.kx), float(factors.ky));
        if (!kept.isEmpty()) {
            QCOMPARE(QSize(factors.kx, factors.ky), kept);
            QCOMPARE(QSizeF(scale.sx, scale.sy), QSizeF(kept));
            QCOMPARE(scale.textScale, 1.0);
        } else {
            QCOMPARE(scale.sx, scale.sy);
            QVERIFY(qAbs(scale.textScale - scale.sy * 96.0 / dpi) < 1e-6);  // texts in proportion
        }
        const QSize extent = CardExtent(order, surface, scale);
        QVERIFY2(extent.width() <= page.width() && extent.height() <= page.height(),
                 qPrintable(u"%1 x %2 on %3 x %4"_s.arg(extent.width())
                                .arg(extent.height())
                                .arg(page.width())
                                .arg(page.height())));
        QVERIFY2(extent.width() >= 0.8 * page.width(), qPrintable(QString::number(extent.width())));
        painter.end();
    }

    // The 120 pixels per inch size in proportion, rounded: 96, 120, 144 and 192 pixels per inch.
    void previewImageSize() {
        QCOMPARE(PreviewImageSize(1.f), kPreviewImageSize96);
        QCOMPARE(PreviewImageSize(1.25f), QSize(1321, 887));
        QCOMPARE(PreviewImageSize(1.5f), QSize(1585, 1064));
        QCOMPARE(PreviewImageSize(2.f), QSize(2114, 1419));
    }

    // The point given is the top-left corner of the text cell, and points follow the image's dpi.
    void painterSurfacePlacesTextByItsCell() {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(3780);  // 96 dpi
        image.setDotsPerMeterY(3780);
        QPainter painter(&image);
        PainterSurface surface(painter);
        surface.SetFont(u"Times New Roman"_s, 214, 14);
        surface.SetPenColor(Qt::black);
        const int width = surface.TextWidth(u"ЖЖЖ"_s);
        surface.TextOut(20, 30, u"ЖЖЖ"_s);
        const QString family = QFontInfo(painter.font()).family();
        painter.end();

        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.top() > 30 && ink.top() < 30 + 8, qPrintable(QString::number(ink.top())));
        QVERIFY(ink.left() >= 20 && ink.left() < 24);
        QVERIFY(ink.right() <= 20 + width);
        // 14 points at 96 dpi are 18.7 pixels: a capital Ж is about two thirds of that.
        QVERIFY2(ink.height() >= 11 && ink.height() <= 15, qPrintable(QString::number(ink.height())));
        // Where Times New Roman itself is missing, its metric twin stands in.
        QVERIFY2(family == u"Times New Roman"_s || family == u"Liberation Serif"_s, qPrintable(family));
    }

    // The off-screen test screen is 800 x 800: narrower than the image at any scale, so the image is
    // drawn at the window's width, in proportion; in a window large enough it has its designed size.
    void opener_data() {
        QTest::addColumn<bool>("printAllowed");
        QTest::addColumn<float>("screenScale");
        QTest::addColumn<QSize>("imageSize");
        QTest::newRow("complete order") << true << 1.f << QSize(1057, 710);
        QTest::newRow("draft at 120 dpi") << false << 1.25f << QSize(1321, 887);
    }
    void opener() {
        QFETCH(bool, printAllowed);
        QFETCH(float, screenScale);
        QFETCH(QSize, imageSize);
        const TOrder order = SampleOrder();
        FakeDialogs dialogs;
        bool seen = false;
        dialogs.Queue([&](QDialog& dialog) {
            seen = true;
            auto* form = qobject_cast<TPrintPreviewForm*>(&dialog);
            [&] {
                QVERIFY(form != nullptr);
                QVERIFY(form->isMaximized());
                // Where no window manager maximises it, it still covers the screen.
                QCOMPARE(form->normalGeometry(), form->screen()->availableGeometry());
                QCOMPARE(form->palette().color(QPalette::Window), QColor(211, 213, 220));
                QCOMPARE(form->PrintButton->text(), u"Печать"_s);
                QCOMPARE(form->ExitButton->text(), u"Выход"_s);
                QCOMPARE(form->PrintButton->isEnabled(), printAllowed);
                // The card as shown, in device pixels.
                QImage card = form->Image1->pixmap().toImage();
                QCOMPARE(card.size(), QSize(800, 537));
                // Something was drawn: the card's frame lines are black. Drawn smaller, the card keeps
                // the empty band over its title, where the buttons lie.
                const double fitted = 800.0 / 1020;
                QCOMPARE(card.pixelColor(int(600 * fitted), int(180 * fitted)), QColor(Qt::black));
                const QRect buttons = form->PrintButton->geometry() | form->ExitButton->geometry();
                for (int y = 0; y <= buttons.bottom(); ++y) {
                    for (int x = 0; x < card.width(); ++x) {
                        QCOMPARE(card.pixelColor(x, y), QColor(Qt::white));
                    }
                }

                form->resize(imageSize + QSize(40, 40));
                card = form->Image1->pixmap().toImage();
                QCOMPARE(card.size(), imageSize);
                QCOMPARE(card.pixelColor(int(600 * screenScale), int(180 * screenScale)), QColor(Qt::black));
            }();
            QTest::mouseClick(form->ExitButton, Qt::LeftButton);
            return form->result();
        });
        ShowOrderPreview(dialogs, nullptr, order, printAllowed, screenScale);
        QVERIFY(seen);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].objectName, u"PrintPreviewForm"_s);
        QCOMPARE(dialogs.shown[0].title, u"Предварительный просмотр карты заказа."_s);
    }

    void printsOneLandscapePage() {
        REQUIRE_PDF_TOOLS();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"card.pdf"_s);
        const TOrder order = SampleOrder();
        FakeDialogs dialogs;
        dialogs.Queue(ClickPrint(1));
        dialogs.Queue(PrintToPdf(pdf));
        ShowOrderPreview(dialogs, nullptr, order, true, 1.f);

        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown[1].className, u"QPrintDialog"_s);
        const QString info = Run(u"pdfinfo"_s, {pdf});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_s).match(info);
        QVERIFY(size.hasMatch());
        QVERIFY2(size.captured(1).toDouble() > size.captured(2).toDouble(), qPrintable(info));
        const QString text = Run(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY2(text.contains(u"Заказ №"_s), qPrintable(text));
        QVERIFY(text.contains(u"4711"_s));
        QVERIFY(text.contains(u"ООО «Тепло»"_s));
    }

    // A second print in the same run must not measure the page the first one left in landscape.
    void secondPrintIsTheSame() {
        REQUIRE_PDF_TOOLS();
        QTemporaryDir dir;
        const QString first = dir.filePath(u"first.pdf"_s);
        const QString second = dir.filePath(u"second.pdf"_s);
        const TOrder order = SampleOrder();
        FakeDialogs dialogs;
        dialogs.Queue(ClickPrint(2));
        dialogs.Queue(PrintToPdf(first));
        dialogs.Queue(PrintToPdf(second));
        ShowOrderPreview(dialogs, nullptr, order, true, 1.f);

        // The head carries the creation time, which may differ between the two jobs.
        const auto boxes = [](const QString& pdf) {
            const QString html = Run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
            return html.mid(html.indexOf(u"<body>"_s));
        };
        const QString firstBoxes = boxes(first);
        const QString secondBoxes = boxes(second);
        QVERIFY(firstBoxes.contains(u"4711"_s));
        QCOMPARE(secondBoxes, firstBoxes);
    }

    // Real orders, printed by kvo and from the preview: one landscape page that holds every word of
    // the order where it can be read, no word's box over another's and none beyond the page.
    void wholeCardOnOnePage_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("preview");
        for (const QString& order :
             {u"fifteen two-channel, everything"_s, u"fifteen one-channel"_s,
              u"one system, long customer texts"_s, u"eight mixed, four channels, eight notes"_s}) {
            QTest::addRow("%s, kvo", qPrintable(order)) << order << false;
            QTest::addRow("%s, preview", qPrintable(order)) << order << true;
        }
    }
    void wholeCardOnOnePage() {
        REQUIRE_PDF_TOOLS();
        QFETCH(QString, order);
        QFETCH(bool, preview);
        const TOrder card = RealOrder(order);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"card.pdf"_s);
        if (preview) {
            FakeDialogs dialogs;
            dialogs.Queue(ClickPrint(1));
            dialogs.Queue(PrintToPdf(pdf));
            ShowOrderPreview(dialogs, nullptr, card, true, 1.f);
        } else {
            const QString file = dir.filePath(u"order.kvo"_s);
            QVERIFY(SaveOrderFile({dir.path(), u"order.kvo"_s}, card).result.ok);
            QCOMPARE(RunKvo(QStringLiteral(KVO_PATH), {u"card"_s, file, u"-o"_s, pdf}).status, 0);
        }
        const QString info = Run(u"pdfinfo"_s, {pdf});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));

        QSizeF page;
        const QList<Word> words = PdfWords(pdf, page);
        QVERIFY2(page.width() > page.height(), qPrintable(info));
        QStringList onPage;
        for (const Word& word : words) {
            onPage << word.text;
            QVERIFY2(QRectF(QPointF(0, 0), page).contains(word.box),
                     qPrintable(u"%1 lies beyond the page"_s.arg(word.text)));
        }
        for (const QString& expected : ExpectedWords(card)) {
            QVERIFY2(onPage.removeOne(expected), qPrintable(u"missing: "_s + expected));
        }
        // A word's box runs from the font's ascent to its descent, 1.11 em, while the card sets its
        // rows of 10-point text 15 units apart: at the page ratios of most printers (about 100 dots
        // per inch a unit) neighbouring rows' boxes touch, by a tenth of their height at the most,
        // where no letter reaches. Boxes collide when they share more than that.
        QStringList collisions;
        for (qsizetype i = 0; i < words.size(); ++i) {
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                const QRectF both = words[i].box & words[j].box;
                const double lower = std::min(words[i].box.height(), words[j].box.height());
                // The date is written on its line of underscores.
                const bool date = words[i].text.startsWith(u"__"_s) || words[j].text.startsWith(u"__"_s);
                if (!date && both.width() > 0.01 && both.height() > 0.12 * lower) {
                    collisions << u"«%1» and «%2» (%3 x %4)"_s.arg(words[i].text, words[j].text)
                                      .arg(both.width())
                                      .arg(both.height());
                }
            }
        }
        QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join(u", "_s)));
    }

    void cancelledPrintDialogPrintsNothing() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"card.pdf"_s);
        const TOrder order = SampleOrder();
        FakeDialogs dialogs;
        dialogs.Queue(ClickPrint(1));
        dialogs.Queue([pdf](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Rejected);
        });
        ShowOrderPreview(dialogs, nullptr, order, true, 1.f);
        QCOMPARE(dialogs.shown.size(), 2);
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestPrintPreview)
#include "test_printpreview.moc"
