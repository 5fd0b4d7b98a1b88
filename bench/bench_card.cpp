// The order card: DrawOrderCard onto the preview image against drawing the very same texts and
// lines with plain QPainter calls; and `kvo card` (a PDF) as a whole process against `kvo json` of
// the same order file.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include "benchorder.h"
#include "card/cardpage.h"
#include "card/drawordercard.h"
#include "card/paintersurface.h"
#include "common/linefile.h"
#include "order/orderfile.h"
#include "paired.h"

using namespace Qt::StringLiterals;

namespace {

// The preview's image: white, 96 pixels per inch.
QImage PreviewImage() {
    QImage image(kPreviewImageSize96, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Qt stores image resolution per metre, so 96 dots per inch becomes 96 / 0.0254 ≈ 3779.5,
    // rounded to 3780 dots per metre.
    const int dotsPerMeter = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// What a PainterSurface did to its painter, as plain QPainter calls to replay.
struct PainterCall {
    // The kind picks which other field a replay reads: Font reads font, Pen reads pen, Text reads
    // at and text, Line reads line; the rest stay default-constructed.
    enum Kind { Font, Pen, Text, Line } kind;
    QFont font;
    QPen pen;
    QPoint at;  // Text: the baseline point
    QString text;
    QLine line;
};

// Draws through a real PainterSurface (so positions and widths are the real ones) and notes each
// call's effect on the painter.
class RecordingPainterSurface : public CardSurface {
public:
    // The painter is kept beside the wrapped surface so each call's effect can be read back from
    // it after the real surface has applied it.
    explicit RecordingPainterSurface(QPainter& painter) : painter_(painter), surface_(painter) {}

    void SetFont(const QString& name, int charset, int points) override {
        surface_.SetFont(name, charset, points);
        // The font is read from the painter after the real surface set it, so the record holds the
        // font it actually chose, not the arguments; the size and scale setters below do the same.
        calls.push_back({PainterCall::Font, painter_.font(), {}, {}, {}, {}});
    }
    void SetFontSize(int points) override {
        surface_.SetFontSize(points);
        calls.push_back({PainterCall::Font, painter_.font(), {}, {}, {}, {}});
    }
    void SetTextScale(double scale) override {
        surface_.SetTextScale(scale);
        calls.push_back({PainterCall::Font, painter_.font(), {}, {}, {}, {}});
    }
    double PixelsPerPoint() const override { return surface_.PixelsPerPoint(); }
    void SetPenColor(const QColor& color) override {
        surface_.SetPenColor(color);
        // As with fonts, the recorded pen is the painter's pen after the real surface changed it.
        calls.push_back({PainterCall::Pen, {}, painter_.pen(), {}, {}, {}});
    }
    void TextOut(int x, int y, const QString& text) override {
        surface_.TextOut(x, y, text);
        // The replay draws at a baseline, so the recorded point adds the current font's ascent to
        // the surface's y: y = 100 with an ascent of 12 replays at 112.
        calls.push_back(
            {PainterCall::Text, {}, {}, QPoint(x, y + painter_.fontMetrics().ascent()), text, {}});
    }
    int TextWidth(const QString& text) override { return surface_.TextWidth(text); }
    int TextHeight() override { return surface_.TextHeight(); }
    double FontPixels() override { return surface_.FontPixels(); }
    void MoveTo(int x, int y) override {
        surface_.MoveTo(x, y);
        // A move draws nothing, so no call is recorded; it only keeps the start of the next line.
        at_ = QPoint(x, y);
    }
    void LineTo(int x, int y) override {
        surface_.LineTo(x, y);
        calls.push_back({PainterCall::Line, {}, {}, {}, {}, QLine(at_, QPoint(x, y))});
        // Each LineTo becomes the start of the next, so a chain of LineTo calls records one QLine
        // per segment.
        at_ = QPoint(x, y);
    }

    // Public so the benchmark can move the recorded list out once drawing ends.
    std::vector<PainterCall> calls;

private:
    QPainter& painter_;
    PainterSurface surface_;
    QPoint at_;
};

void BM_DrawOrderCard(benchmark::State& state) {
    const TOrder order = BenchOrder();
    std::vector<PainterCall> calls;
    {
        QImage image = PreviewImage();
        QPainter painter(&image);
        RecordingPainterSurface recorder(painter);
        // Same order and the same unit scales as the timed operation, so the replay repeats
        // exactly what the operation draws.
        DrawOrderCard(order, recorder, 1, 1, 1);
        calls = std::move(recorder.calls);
    }
    Paired pair;
    // Both jobs make a fresh preview image and painter each run, so that cost counts alike on both
    // sides of the ratio.
    pair.operation = [&order] {
        QImage image = PreviewImage();
        QPainter painter(&image);
        PainterSurface surface(painter);
        DrawOrderCard(order, surface, 1, 1, 1);
    };
    pair.baselines = {{"painter", [&calls] {
                           QImage image = PreviewImage();
                           QPainter painter(&image);
                           // Width 0 is a cosmetic pen, one pixel whatever the transform; recorded
                           // Pen calls replace it as the replay goes on.
                           painter.setPen(QPen(Qt::black, 0));
                           painter.setRenderHint(QPainter::Antialiasing, false);
                           for (const PainterCall& call : calls) {
                               switch (call.kind) {
                                   case PainterCall::Font:
                                       painter.setFont(call.font);
                                       break;
                                   case PainterCall::Pen:
                                       painter.setPen(call.pen);
                                       break;
                                   case PainterCall::Text:
                                       painter.drawText(call.at, call.text);
                                       break;
                                   case PainterCall::Line:
                                       painter.drawLine(call.line);
                                       break;
                               }
                           }
                       }}};
    RunPaired(state, pair);
    // The number of recorded painter calls, which is the work the baseline replays.
    state.counters["calls"] = static_cast<double>(calls.size());
}
// Manual time because RunPaired reports each iteration's time as the operation's own seconds.
BENCHMARK(BM_DrawOrderCard)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs kvo to its end; its output goes nowhere.
void RunKvo(const QStringList& arguments) {
    QProcess kvo;
    // Only standard output is discarded; standard error stays readable so a failure can print it.
    kvo.setStandardOutputFile(QProcess::nullDevice());
    kvo.start(QStringLiteral(KVO_PATH), arguments);
    // A run that has not finished within 60,000 ms, crashed or exited non-zero stops the whole
    // benchmark, so a failed run is never timed as a result.
    if (!kvo.waitForFinished(60'000) || kvo.exitStatus() != QProcess::NormalExit || kvo.exitCode() != 0) {
        qFatal("kvo %s failed: %s", qPrintable(arguments.join(u' ')), qPrintable(kvo.readAllStandardError()));
    }
}

void BM_KvoCardProcess(benchmark::State& state) {
    QTemporaryDir dir;
    const QString order = dir.filePath(u"order.kvo"_s);
    // The order file is written once, untimed, and both jobs read the same file.
    if (!WriteLineFile(order, WriteOrderLines(BenchOrder())).ok) {
        qFatal("cannot write %s", qPrintable(order));
    }
    const QString pdf = dir.filePath(u"card.pdf"_s);
    Paired pair;
    // Each run writes the PDF to the same path, replacing the last one; the json baseline reads
    // the same order, so the ratio shows what the card adds to starting kvo and reading the order.
    pair.operation = [&] { RunKvo({u"card"_s, order, u"-o"_s, pdf}); };
    pair.baselines = {{"json", [&] { RunKvo({u"json"_s, order}); }}};
    RunPaired(state, pair);
}
BENCHMARK(BM_KvoCardProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
