/*
 * Draws a picture of one heat-metering system type into a pixmap. A per-type table gives the
 * pipes' water, flow direction and measuring points, and every shape sits at fixed
 * device-independent coordinates. DrawScheme sets out the pipe axes and draws the optional branch
 * first. It then draws each pipe with its valves and points, and routes each point's wire along
 * its own lane and column to the calculator. It finishes with the calculator and the type's short
 * name. SchemePicture prepares the framed pixmap at the device pixel ratio, and ShowSchemePicture
 * adds the system number in the top left corner and shows the result on a label.
 */
#include "wizard/schemepictures.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QtMath>
#include <array>
#include <vector>

#include "card/paintersurface.h"
#include "order/order.h"
#include "order/systemtypes.h"

using namespace Qt::StringLiterals;

namespace {

// ---- What each scheme shows -------------------------------------------------------------------

enum class Water { Hot, Cold };         // red: supply or hot water; blue: return or cold water
// Left and Right set which way the single arrowhead points. Both draws two heads, one pointing
// each way.
enum class Flow { Right, Left, Both };  // Both: the flow may reverse
enum class Thermometer { None, Channel, ColdWater };

// How one pipe looks and which measuring points stand on it. PointsOf turns the three point flags
// into labelled points.
struct Pipe {
    Water water;
    Flow flow;
    bool pressure;            // P
    Thermometer thermometer;  // T
    bool converter;           // ЭПР, the electromagnetic flow converter
};

// pipes is 1 or 2, and only pipe[0..pipes-1] are drawn. With one pipe, pipe[1] only fills the
// array.
struct Scheme {
    int pipes;
    std::array<Pipe, 2> pipe;
    bool branch;  // a draw-off branch of the supply with ЭПР 3 and T3 on an optional extra unit
};

// A Channel thermometer is labelled with the pipe's channel number (T1, T2). A ColdWater
// thermometer is labelled "Tхв" whatever its channel.
constexpr Pipe kSupply{Water::Hot, Flow::Right, true, Thermometer::Channel, true};
constexpr Pipe kReturn{Water::Cold, Flow::Left, true, Thermometer::Channel, true};
// A return pipe carrying only a thermometer, with no pressure sensor or converter, so its channel
// adds a single wire.
constexpr Pipe kReturnThermometer{Water::Cold, Flow::Left, false, Thermometer::Channel, false};
constexpr Pipe kFlow{Water::Hot, Flow::Right, true, Thermometer::None, true};
constexpr Pipe kReversibleSupply{Water::Hot, Flow::Both, true, Thermometer::Channel, true};
constexpr Pipe kReversibleReturn{Water::Cold, Flow::Both, true, Thermometer::Channel, true};
constexpr Pipe kColdWater{Water::Cold, Flow::Right, true, Thermometer::ColdWater, true};

// In catalogue order.
constexpr std::array<Scheme, kTypeCount> kSchemes = {{
    {2, {kSupply, kReturnThermometer}, false},          // o1c
    {2, {kSupply, kReturn}, false},                     // oz2c
    {2, {kSupply, kReturn}, false},                     // oo2c
    {2, {kReversibleSupply, kReversibleReturn}, true},  // oo2cr
    {2, {kSupply, kReturn}, false},                     // gvs
    {1, {kSupply, kSupply}, false},                     // gvst
    {2, {kSupply, kReturnThermometer}, false},          // v1c
    {2, {kSupply, kReturn}, false},                     // v2c
    {1, {kFlow, kFlow}, false},                         // r1c
    {2, {kFlow, kFlow}, false},                         // r2c
    {1, {kColdWater, kColdWater}, false},               // cw
}};

// ---- Where things go (device-independent pixels) ----------------------------------------------

constexpr int kPipeLeft = 8;
constexpr int kPipeRight = 194;
constexpr int kValveLeftX = 48;
constexpr int kValveRightX = 180;
constexpr int kPressureX = 78;
constexpr int kThermometerX = 110;
constexpr int kConverterX = 148;
constexpr int kBubbleRadius = 10;
constexpr int kBubbleRise = 19;  // from the pipe's axis to a bubble's centre
constexpr int kConverterHalfWidth = 17;
constexpr int kConverterHalfHeight = 9;
constexpr int kLaneGap = 6;  // between parallel wires
// The x of the first wire's vertical column, with each later wire kLaneGap further left. With six
// points (two full pipes) the columns are 256, 250, 244, 238, 232 and 226, all above the
// calculator's top edge, which spans x 204..263.
constexpr int kFirstColumnX = 256;
// Every wire ends on this rectangle's top edge at y 200.
const QRect kCalculator(204, 200, 60, 64);

// The branch of the reversible scheme.
constexpr int kBranchX = 62;
constexpr int kBranchValveLeftX = 80;
constexpr int kBranchConverterX = 114;
constexpr int kBranchThermometerX = 148;
constexpr int kBranchValveRightX = 172;
constexpr int kBranchRight = 184;
// Its right() is 167 and its centre y is 252, so the dashed link to the calculator runs along y
// 252 from x 168 to 204.
const QRect kExtraUnit(92, 242, 76, 22);

const QColor kBackground(250, 252, 254);
const QColor kFrame(184, 196, 208);
const QColor kHot(217, 56, 44);
const QColor kCold(47, 111, 207);
const QColor kInk(64, 72, 80);
const QColor kWire(74, 85, 96);
const QColor kName(200, 16, 32);
const QColor kNumberSquare(212, 229, 245);

// The y of each pipe's axis, indexed like scheme.pipe. A branch scheme gets a third axis for the
// branch pipe, which only DrawBranch uses, since the pipe loop stops at scheme.pipes, which is 2
// there.
std::vector<int> PipeAxes(const Scheme& scheme) {
    if (scheme.branch) {
        return {88, 150, 208};
    }
    if (scheme.pipes == 1) {
        return {150};
    }
    return {96, 166};
}

QColor WaterColour(Water water) {
    return water == Water::Hot ? kHot : kCold;
}

// The size is set in pixels, so text scales with the layout's device-independent coordinates. The
// style hint lets Qt fall back to any sans-serif family if the named one is missing.
QFont LabelFont(int pixels, bool bold) {
    QFont font(u"Liberation Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A measuring point: where it stands and where its wire leaves it.
struct Point {
    // A Converter is a box drawn on the pipe's axis. Pressure and Thermo points are bubbles set
    // off the axis on the chosen side.
    enum Kind { Pressure, Thermo, Converter } kind;
    int x;
    QString label;
};

// ---- Drawing ----------------------------------------------------------------------------------

void DrawPipe(QPainter& p, int y, int left, int right, const QColor& colour) {
    // A flat cap makes the stroke end exactly at left and right instead of running half the pen
    // width beyond them.
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(left, y, right, y);
}

// direction +1 points right and -1 points left. The base lies 13 px behind the tip and is 14 px
// tall, so tipX 34 going right gives a base at x 21.
void DrawArrowHead(QPainter& p, int tipX, int y, int direction, const QColor& colour) {
    const int baseX = tipX - direction * 13;
    const QPolygonF head({QPointF(tipX, y), QPointF(baseX, y - 7), QPointF(baseX, y + 7)});
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(125));
    p.drawPolygon(head);
}

// A Left arrow has its tip at x 10 and its base at x 23. Both puts a left head over x 6..19 and a
// right head over x 25..38, so the two heads stand apart.
void DrawFlowArrow(QPainter& p, int y, Flow flow, const QColor& colour) {
    switch (flow) {
        case Flow::Right:
            DrawArrowHead(p, 34, y, +1, colour);
            break;
        case Flow::Left:
            DrawArrowHead(p, kPipeLeft + 2, y, -1, colour);
            break;
        case Flow::Both:
            DrawArrowHead(p, kPipeLeft - 2, y, -1, colour);
            DrawArrowHead(p, 38, y, +1, colour);
            break;
    }
}

// Two triangles meet at the pipe's axis, and a 12 px stem rises from that meeting point to a 10 px
// handle.
void DrawValve(QPainter& p, int x, int y) {
    // The pipe stops at the valve's body.
    p.fillRect(QRectF(x - 8, y - 4, 16, 8), kBackground);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(x, y), QPointF(x, y - 12));
    p.drawLine(QPointF(x - 5, y - 12), QPointF(x + 5, y - 12));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(x - 8, y - 7), QPointF(x - 8, y + 7), QPointF(x, y)}));
    p.drawPolygon(QPolygonF({QPointF(x + 8, y - 7), QPointF(x + 8, y + 7), QPointF(x, y)}));
}

// `side` is -1 for a point standing above the pipe, +1 below it. Returns where its wire leaves.
QPoint DrawPoint(QPainter& p, const Point& point, int y, int side) {
    // A converter sits on the axis whatever the side. side only sets which end its wire leaves, 3
    // px beyond the flange bars.
    if (point.kind == Point::Converter) {
        const QRectF body(point.x - kConverterHalfWidth, y - kConverterHalfHeight, 2 * kConverterHalfWidth,
                          2 * kConverterHalfHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Flange bars 3 px wide flank the body on both ends and reach 3 px beyond it above and
        // below.
        for (qreal edge : {body.left() - 3, body.right()}) {
            p.drawRect(QRectF(edge, y - kConverterHalfHeight - 3, 3, 2 * kConverterHalfHeight + 6));
        }
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(241, 243, 245));
        p.drawRect(body);
        p.setFont(LabelFont(9, true));
        p.drawText(body, Qt::AlignCenter, point.label);
        return QPoint(point.x, y + side * (kConverterHalfHeight + 3));
    }
    // Example for side -1 on axis 96: the centre is at y 77.
    const QPointF centre(point.x, y + side * kBubbleRise);
    p.setPen(QPen(kInk, point.kind == Point::Thermo ? 2.2 : 1.6, Qt::SolidLine, Qt::FlatCap));
    // A thermometer reaches into the pipe; a pressure sensor only taps it.
    const qreal from = point.kind == Point::Thermo ? y - side * 2 : y + side * 3;
    // A thermometer stem starts at y 98, inside the 6 px pipe (93..99). A pressure stem starts at
    // y 93, the pipe's edge. Both end at the bubble's rim, y 87.
    p.drawLine(QPointF(point.x, from), QPointF(point.x, centre.y() - side * kBubbleRadius));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, kBubbleRadius, kBubbleRadius);
    p.setFont(LabelFont(9, true));
    p.drawText(
        QRectF(centre.x() - kBubbleRadius, centre.y() - kBubbleRadius, 2 * kBubbleRadius, 2 * kBubbleRadius),
        Qt::AlignCenter, point.label);
    // The bubble's outer point on the wire side, y 67 in the example above.
    return QPoint(point.x, static_cast<int>(centre.y()) + side * kBubbleRadius);
}

// Points come out in the order pressure, thermometer, converter, which is also left to right (x
// 78, 110, 148). The wire nesting in DrawScheme depends on that order.
std::vector<Point> PointsOf(const Pipe& pipe, int channel) {
    const QString number = QString::number(channel);
    std::vector<Point> points;
    if (pipe.pressure) {
        points.push_back({Point::Pressure, kPressureX, u"P"_s + number});
    }
    if (pipe.thermometer != Thermometer::None) {
        points.push_back({Point::Thermo, kThermometerX,
                          pipe.thermometer == Thermometer::ColdWater ? u"Tхв"_s : u"T"_s + number});
    }
    if (pipe.converter) {
        points.push_back({Point::Converter, kConverterX, u"ЭПР "_s + number});
    }
    return points;
}

// The brush is cleared so that the fill left by earlier shapes does not carry into the wire.
void DrawWire(QPainter& p, const QPolygon& path) {
    p.setPen(QPen(kWire, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(path);
}

// A rounded body holding a display bar, three dots and a caption, all placed relative to
// kCalculator.
void DrawCalculator(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(232, 237, 242));
    p.drawRoundedRect(kCalculator, 4, 4);
    p.setBrush(QColor(207, 227, 207));
    p.drawRect(QRect(kCalculator.left() + 8, kCalculator.top() + 10, kCalculator.width() - 16, 16));
    p.setBrush(kInk);
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(kCalculator.left() + 18 + i * 12, kCalculator.top() + 34), 2.5, 2.5);
    }
    p.setFont(LabelFont(8, false));
    p.drawText(QRect(kCalculator.left(), kCalculator.top() + 42, kCalculator.width(), 14), Qt::AlignCenter,
               u"Вычислитель"_s);
}

// The vertical drop at kBranchX breaks 9 px either side of returnY, so it reads as passing under
// the return pipe. It reaches branchY+3, and the branch pipe starts 3 px left of the drop, so the
// 6 px strokes fill the corner.
void DrawBranch(QPainter& p, int supplyY, int returnY, int branchY) {
    // Down from the supply, passing under the return pipe.
    p.setPen(QPen(kHot, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(kBranchX, supplyY, kBranchX, returnY - 9);
    p.drawLine(kBranchX, returnY + 9, kBranchX, branchY + 3);
    DrawPipe(p, branchY, kBranchX - 3, kBranchRight, kHot);
    p.setPen(Qt::NoPen);
    p.setBrush(kHot.darker(125));
    p.drawEllipse(QPointF(kBranchX, supplyY), 4.5, 4.5);
    // The tip stands 10 px past the pipe's end and the base 13 px behind the tip, at x 181, so the
    // head covers the pipe's end.
    DrawArrowHead(p, kBranchRight + 10, branchY, +1, kHot);
    DrawValve(p, kBranchValveLeftX, branchY);
    DrawValve(p, kBranchValveRightX, branchY);

    // The extra unit is optional, hence dashed; it reports to the calculator.
    for (const Point& point : {Point{Point::Converter, kBranchConverterX, u"ЭПР 3"_s},
                               Point{Point::Thermo, kBranchThermometerX, u"T3"_s}}) {
        // Both points stand below the branch pipe. On axis 208 the converter's wire leaves at y
        // 220 and the thermometer bubble's at y 237, and each drops straight to the unit's top at
        // y 242.
        const QPoint from = DrawPoint(p, point, branchY, +1);
        DrawWire(p, QPolygon({from, QPoint(from.x(), kExtraUnit.top())}));
    }
    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
    p.setBrush(QColor(244, 246, 248));
    p.drawRect(kExtraUnit);
    p.setFont(LabelFont(8, false));
    p.drawText(kExtraUnit, Qt::AlignCenter, u"Доп. блок"_s);
    const int linkY = kExtraUnit.center().y();
    p.setPen(QPen(kWire, 1.0, Qt::DashLine));
    p.drawLine(kExtraUnit.right() + 1, linkY, kCalculator.left(), linkY);
}

// typeIndex must already lie within the catalogue, as SchemePicture checks.
void DrawScheme(QPainter& p, int typeIndex) {
    const Scheme& scheme = kSchemes[typeIndex];
    const std::vector<int> axes = PipeAxes(scheme);

    // The branch is drawn first, so the pipes and valves drawn afterwards cover the ends of its
    // drop.
    if (scheme.branch) {
        DrawBranch(p, axes[0], axes[1], axes[2]);
    }
    // The column counter runs across both pipes, so every wire in the scheme gets its own column.
    int column = 0;
    for (int i = 0; i < scheme.pipes; ++i) {
        const Pipe& pipe = scheme.pipe[i];
        const int y = axes[i];
        const QColor colour = WaterColour(pipe.water);
        DrawPipe(p, y, kPipeLeft, kPipeRight, colour);
        DrawFlowArrow(p, y, pipe.flow, colour);
        DrawValve(p, kValveLeftX, y);
        DrawValve(p, kValveRightX, y);

        // Nested wires: the leftmost point takes the highest lane and the outermost column.
        const std::vector<Point> points = PointsOf(pipe, i + 1);
        const int count = static_cast<int>(points.size());
        for (int j = 0; j < count; ++j) {
            const QPoint from = DrawPoint(p, points[j], y, -1);
            // Example for the pipe on axis 96 with three points: pressure (j 0) takes lane 51, the
            // thermometer lane 57 and the converter lane 63. Together with the columns 256, 250
            // and 244, this nests the wires without any crossings. The second pipe's lanes
            // (121..133) stop left of x 238, clear of the first pipe's columns.
            const int laneY = y - kBubbleRise - kBubbleRadius - 4 - (count - 1 - j) * kLaneGap;
            const int columnX = kFirstColumnX - column * kLaneGap;
            ++column;
            // Each wire goes up to its lane, across to its column, and down to the calculator.
            DrawWire(p, QPolygon({from, QPoint(from.x(), laneY), QPoint(columnX, laneY),
                                  QPoint(columnX, kCalculator.top())}));
        }
    }
    // The calculator is drawn after the wires so that its body covers their ends.
    DrawCalculator(p);

    // The type's short name in the top right corner, right of the number square, as large as fits.
    p.setPen(kName);
    // The catalogue stores the short name as UTF-16.
    const QString name = QString::fromUtf16(kSystemTypes[typeIndex].short_name);
    // x 58..263 keeps clear of the number square, which starts at x 10 and is 40 px wide for a
    // one-digit number.
    const QRect area(58, 4, 206, 42);
    const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap;
    // The font shrinks a pixel at a time from 17 px until the wrapped name fits the area. At 9 px
    // the name is drawn even if it still overflows.
    int pixels = 17;
    while (pixels > 9 &&
           !area.contains(QFontMetrics(LabelFont(pixels, true)).boundingRect(area, flags, name))) {
        --pixels;
    }
    p.setFont(LabelFont(pixels, true));
    p.drawText(area, flags, name);
}

}  // namespace

QPixmap SchemePicture(int typeIndex, qreal devicePixelRatio) {
    // Written as a negated comparison so that NaN also falls back to 1.0, along with zero and
    // negative ratios.
    if (!(devicePixelRatio > 0)) {
        devicePixelRatio = 1.0;
    }
    // Whole device pixels that cover the picture at a fractional ratio too.
    QPixmap pixmap(qCeil(kSchemePictureSize.width() * devicePixelRatio),
                   qCeil(kSchemePictureSize.height() * devicePixelRatio));
    // Example: at ratio 1.25 the pixmap is 340 × 344 device pixels, since 275 × 1.25 = 343.75
    // rounds up.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(kBackground);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(kFrame, 1));
    // The rectangle is offset by half a pixel so the 1 px antialiased frame lands on whole pixels
    // instead of smearing across two.
    p.drawRect(QRectF(0.5, 0.5, kSchemePictureSize.width() - 1, kSchemePictureSize.height() - 1));
    // An out-of-range index leaves only the framed background.
    if (typeIndex >= 0 && typeIndex < kTypeCount) {
        DrawScheme(p, typeIndex);
    }
    return pixmap;
}

void ShowSchemePicture(QLabel* image, int n, int typeIndex) {
    QPixmap pixmap = SchemePicture(typeIndex, image->devicePixelRatioF());
    {
        // This painter lives in its own block, so painting has finished before the label receives
        // the pixmap.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::TextAntialiasing);
        InstallCardFontSubstitution();
        QFont font(kCardFontName);
        font.setStyleHint(QFont::Serif);
        // A point size, unlike the pixel sizes of LabelFont.
        font.setPointSize(34);
        p.setFont(font);
        const QString number = QString::number(n);
        // The square widens for a two-digit number, so the number always stands on its colour.
        const int width = std::max(40, p.fontMetrics().horizontalAdvance(number));
        // The square fills the corner that DrawScheme leaves free. It is 40 px tall, and its width
        // grows with the number's advance.
        p.fillRect(QRect(10, 10, width, 40), kNumberSquare);
        p.setPen(Qt::black);
        // The baseline sits one ascent below y 10, so the number's top lines up with the square's
        // top.
        p.drawText(QPoint(10, 10 + p.fontMetrics().ascent()), number);
    }
    image->setPixmap(pixmap);
}
