/*
 * Draws the order card onto any CardSurface in one pass. MeasureCard first counts the leading
 * filled systems and derives the vertical positions: the bottom of the systems table and the base
 * of the lower block. DrawOrderCard then sets the font and pen and draws, in order, the title, the
 * customer block, the systems table, the channel table (only when a shown system has an extra
 * channel), the products table and the lower block. Each part is drawn through a CardPlot that
 * maps card units to device pixels. The customer block's growth from wrapped values is handed to
 * plot.ShiftDown before the tables are drawn. ExtentSurface runs the same drawing without output
 * to find how far the card reaches; CardExtent reports that reach, and FitCard uses it to choose
 * between the device's given factors and a proportional scale shrunk step by step until the card
 * fits.
 */
#include "card/drawordercard.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <span>

#include "card/cardlayout.h"
#include "card/cardplot.h"
#include "card/paintersurface.h"
#include "order/systemtypes.h"

using namespace Qt::StringLiterals;
using namespace cardlayout;

namespace {

// Reads the UTF-16 text up to its terminating null; the layout tables' labels, type names,
// features and product names all pass through here.
QString Word(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The right border of column `column` of a table: the next column's left border, or the table's right.
int CellRight(std::span<const CardColumn> columns, int right, size_t column) {
    // Example: with column lefts 20, 60 and 110 and a right of 300, column 1 ends at 110 and the
    // last column, 2, ends at 300.
    return column + 1 < columns.size() ? columns[column + 1].left : right;
}

QString Number(qint32 value) {
    return QString::number(value);
}

QString SensorKind(bool impulse) {
    return impulse ? u"имп."_s : u"э/м"_s;
}

// A code 1..3 picks one of three words; any other code draws nothing.
QString CodeWord(const std::array<const char16_t*, 3>& words, qint32 code) {
    // Code 2 gives words[1]; the range check keeps code - 1 inside the array.
    return code >= 1 && code <= 3 ? Word(words[code - 1]) : QString();
}

// One flow measurement: litres per impulse for an impulse meter, otherwise the diameter and the
// range (a catalogue row, or an own "min - max").
void DrawFlow(CardPlot& plot, const FlowCells& cells, int y, bool impulse, const QString& litres,
              qint32 diameter, bool ownRange, const QString& min, const QString& max, const QString& range) {
    // An impulse meter returns before the diameter and range cells, so those stay blank for it.
    if (impulse) {
        plot.Cell(cells.impulse, y, litres);
        return;
    }
    plot.Cell(cells.diameter, y, Number(diameter));
    if (ownRange) {
        // An own range is split into three parts: min runs from the cell's start to the dash, the
        // dash sits at dashX, and max runs from maxX to the range cell's right border.
        const int dashX = cells.range.x + kRangeDashOffset;
        const int maxX = cells.range.x + kRangeMaxOffset;
        plot.Cell({cells.range.x, dashX}, y, min);
        plot.Text(dashX, y, u"-"_s);
        plot.Cell({maxX, cells.range.right}, y, max);
    } else {
        plot.Cell(cells.range, y, range);
    }
}

CellSpan SystemCell(SystemColumn column) {
    const auto index = static_cast<size_t>(column);
    // The span runs from the column's text start to its right border, which is the next column's
    // left line.
    return {kSystemColumns[index].textX, CellRight(kSystemColumns, kSystemTableRight, index)};
}

// The cells both rows of a system repeat: pressure, thermometer length and cold water. The supply
// row (the lower or only one) also carries the return pipe's sensor mark of a one-channel system
// that has a return pipe.
void DrawPipeExtras(CardPlot& plot, const TSystemParams& system, int y, bool supply) {
    const QString yes = u"Да"_s;
    // The pressure, include and own-sensor cells are drawn only for a system with is_p set.
    if (system.is_p) {
        plot.Cell(SystemCell(kMaxPressureColumn), y, system.max_p);
        const CellSpan include = SystemCell(kIncludeColumn);
        // The supply row shows d_p_on_1 and the return row shows d_p_on_2.
        if (supply ? system.d_p_on_1 : system.d_p_on_2) {
            plot.Cell(include, y, yes);
        }
        if (supply && system.t_2_without_d_r && system.d_p_on_2) {
            // The second mark starts the width of one "Да" past the cell's text start and is kept
            // inside the cell's right padding.
            plot.TextBefore(plot.XPlus(include.x, plot.Width(yes)), include.right - kCellPad, y, u",Да"_s);
        }
        if (system.d_p_own) {
            // Only codes 1..3 of d_p_diap write a word; any other code leaves the cell empty.
            plot.Cell(SystemCell(kOwnSensorColumn), y, CodeWord(kSignalRanges, system.d_p_diap));
        }
    }
    plot.Cell(SystemCell(kLengthColumn), y, system.length_term);
    // With a constant cold-water temperature only the const column is marked; a measured one marks
    // its own column and adds the cold thermometer's length.
    if (system.t_cold_used) {
        if (system.temperature_const) {
            plot.Cell(SystemCell(kConstColumn), y, yes);
        } else {
            plot.Cell(SystemCell(kMeasuredColumn), y, yes);
            plot.Cell(SystemCell(kColdLengthColumn), y, system.length_term_cold);
        }
    }
}

void DrawTitle(CardPlot& plot, const TOrder& order) {
    const QString label = u"Заказ №"_s;
    plot.Text(370, 105, label);
    const int labelWidth = plot.Width(label);
    // An order number of 0 leaves the space after the label empty.
    if (order.number != 0) {
        plot.TextAt(plot.XPlus(380, labelWidth), 105, Number(order.number));
    }
    plot.Text(520, 105, u"от __________"_s);
    const int fromWidth = plot.Width(u"от "_s);
    plot.Size(kDateSize);
    // The date uses its own size and must end before the invoice column by a value gap.
    plot.TextBefore(plot.XPlus(530, fromWidth), kInvoiceX - kValueGap, 103, order.date);
}

// Draws the invoice fields and the customer block; returns how many card units the customer rows
// grew by values that continue on following lines.
int DrawCustomer(CardPlot& plot, const TOrder& order) {
    plot.Size(kCustomerSize);
    // The invoice fields, filled in by hand.
    plot.Text(kInvoiceX, 115, u"Счет №"_s);
    plot.Line(795, 127, 940, 127);
    plot.Text(kInvoiceDateX, 140, u"от"_s);
    plot.Line(795, 152, 940, 152);

    int grown = 0;
    // Fields that share a y form one row; the inner loop advances i over that row, so the outer
    // loop has no increment of its own.
    for (size_t i = 0; i < kCustomerFields.size();) {
        const int rowY = kCustomerFields[i].y;
        qsizetype rowLines = 1;
        for (; i < kCustomerFields.size() && kCustomerFields[i].y == rowY; ++i) {
            const CustomerField& field = kCustomerFields[i];
            const QString label = Word(field.label);
            const int y = rowY + grown;
            plot.Text(field.x, y, label);
            const int valueX = plot.XPlus(field.x + kValueGap, plot.Width(label));
            // The value may take the room from just after its label to the next field's start,
            // less a gap, and at most kMaxWrappedLines lines.
            const QStringList lines = plot.Wrapped(order.customer.*field.value,
                                                   plot.X(field.next - kValueGap) - valueX, kMaxWrappedLines);
            for (qsizetype j = 0; j < lines.size(); ++j) {
                plot.TextAt(valueX, y + kLinePitch * static_cast<int>(j), lines[j]);
            }
            // rowLines starts at 1, so an empty value still counts as one line and the growth is
            // never negative.
            rowLines = std::max(rowLines, lines.size());
        }
        // Example: if a row's longest value wraps to 3 lines, grown rises by 2 * kLinePitch and
        // every later row is drawn that much lower.
        grown += kLinePitch * static_cast<int>(rowLines - 1);
    }
    return grown;
}

void DrawSystems(CardPlot& plot, const TOrder& order, int shown) {
    plot.Size(kTableSize);
    plot.Lines(kSystemHeaderLines, 0);
    plot.Texts(kSystemHeaderTexts, 0);

    // The walk gives each shown system's type index in turn; a negative index draws no type name.
    TypeWalk walk(order.extras.system_counts);
    int row = 0;
    for (int i = 0; i < shown; ++i) {
        const TSystemParams& system = order.systems[static_cast<size_t>(i)];
        const int type = walk.Next();
        const int rowCount = system.one_channel ? 1 : 2;
        // row keeps counting across systems, so each system's rows follow those of the system
        // before it.
        for (int k = 0; k < rowCount; ++k, ++row) {
            const int top = kRowsTop + kRowHeight * row;
            plot.Borders(kSystemColumns, kSystemTableRight, top, top + kRowHeight);
            plot.Line(kPipeCellsLeft, top + kRowHeight, kPipeCellsRight, top + kRowHeight);
        }
        // lowerTop is the top of the last row drawn for this system, which is the supply row.
        // Example: a two-channel system after a one-channel one fills rows 1 and 2, so lowerTop is
        // kRowsTop + 2 * kRowHeight.
        const int lowerTop = kRowsTop + kRowHeight * (row - 1);
        const int y = lowerTop + kRowTextOffset;

        plot.Cell(SystemCell(kNumberColumn), y, Number(i + 1));
        if (type >= 0) {
            plot.Cell(SystemCell(kTypeColumn), y, Word(kSystemTypes[static_cast<size_t>(type)].short_name));
        }
        plot.Cell(SystemCell(kSensorColumn), y, SensorKind(system.impulse_dr));
        DrawFlow(plot, kSystemFlowCells, y, system.impulse_dr, system.litr_impulse_1, system.diam_t_1,
                 system.another_diap_1, system.another_diap_min_1, system.another_diap_max_1, system.diap_1);
        DrawPipeExtras(plot, system, y, true);
        if (system.dop_channel) {
            plot.Cell(SystemCell(kExtraChannelColumn), y, u"Да"_s);
        }

        if (rowCount == 2) {  // the upper row holds the return pipe
            // A return row exists only for a two-channel system, and it lies one row above the
            // supply row.
            const int upperY = y - kRowHeight;
            DrawFlow(plot, kSystemFlowCells, upperY, system.impulse_dr, system.litr_impulse_2,
                     system.diam_t_2, system.another_diap_2, system.another_diap_min_2,
                     system.another_diap_max_2, system.diap_2);
            DrawPipeExtras(plot, system, upperY, false);
        }

        const int bottom = lowerTop + kRowHeight;
        // The bottom line is drawn only outside the pipe cells, so the shared cells of a two-row
        // system stand as one cell across both rows; the pipe cells already got a line under each
        // row.
        plot.Line(kSystemColumns[kNumberColumn].left, bottom, kPipeCellsLeft, bottom);
        plot.Line(kPipeCellsRight, bottom, kSystemTableRight, bottom);
    }
}

void DrawChannels(CardPlot& plot, const TOrder& order, const CardLayout& layout) {
    // Every position in the channel table is offset by the bottom of the systems table.
    const int t = layout.tableBottom;
    plot.Lines(kChannelHeaderLines, t);
    plot.Texts(kChannelHeaderTexts, t);

    // k counts the channel rows drawn, while the number shown in each row is the system's own
    // number, i + 1.
    int k = 0;
    for (int i = 0; i < layout.shown; ++i) {
        const TSystemParams& system = order.systems[static_cast<size_t>(i)];
        if (!system.dop_channel) {
            continue;
        }
        const int top = t + kChannelRowsTop + kRowHeight * k;
        plot.Line(kChannelColumns[0].left, top + kRowHeight, kChannelTableRight, top + kRowHeight);
        plot.Borders(kChannelColumns, kChannelTableRight, top, top + kRowHeight);

        const int y = top + kRowTextOffset;
        auto cell = [](ChannelColumn column) {
            const auto index = static_cast<size_t>(column);
            return CellSpan{kChannelColumns[index].textX,
                            CellRight(kChannelColumns, kChannelTableRight, index)};
        };
        plot.Cell(cell(kChannelNumberColumn), y, Number(i + 1));
        plot.Cell(cell(kChannelKindColumn), y, CodeWord(kChannelKinds, system.kind_dop_channel));
        plot.Cell(cell(kChannelSensorColumn), y, SensorKind(system.impulse_d_r_dop));
        // The litres per impulse of the extra channel is held as a number and is converted here,
        // unlike the text fields of the two pipes.
        DrawFlow(plot, kChannelFlowCells, y, system.impulse_d_r_dop, Number(system.litr_impulse_dop),
                 system.diam_t_dop, system.another_diap_dop, system.another_diap_min_dop,
                 system.another_diap_max_dop, system.diap_p_dop);
        // A mass channel marks the mass column and adds its thermometer length; any other channel
        // marks the volume column.
        if (system.mass) {
            plot.Cell(cell(kMassColumn), y, u"Да"_s);
            plot.Cell(cell(kChannelLengthColumn), y, system.length_term_dop);
        } else {
            plot.Cell(cell(kVolumeColumn), y, u"Да"_s);
        }
        ++k;
    }
}

bool HasProducts(const TOrder& order) {
    const auto& counts = order.extras.product_counts;
    return std::any_of(counts.begin(), counts.end(), [](qint32 count) { return count != 0; });
}

void DrawProducts(CardPlot& plot, const TOrder& order, int t) {
    // The whole table, header included, is left out when every product count is 0.
    if (!HasProducts(order)) {
        return;
    }
    plot.Lines(kProductHeaderLines, t);
    plot.Texts(kProductHeaderTexts, t);
    int m = 0;
    for (int product = 0; product < kProductCount; ++product) {
        const qint32 count = order.extras.product_counts[static_cast<size_t>(product)];
        if (count == 0) {
            continue;
        }
        ++m;  // rows are numbered over the listed products only
        // m numbers only the listed rows. Example: the first listed product has m = 1, its bottom
        // line at t + 60 + kRowHeight and its text at t + 41 + kRowHeight.
        const int bottom = t + 60 + kRowHeight * m;
        plot.Line(kProductColumns[0].left, bottom, kProductTableRight, bottom);
        plot.Borders(kProductColumns, kProductTableRight, bottom - kRowHeight, bottom);
        const int y = t + 41 + kRowHeight * m;
        plot.Cell({kProductColumns[0].textX, kProductColumns[1].left}, y, CardProductName(product));
        plot.Cell({kProductColumns[1].textX, kProductTableRight}, y, Number(count));
    }
}

void DrawLowerBlock(CardPlot& plot, const TOrder& order, int b) {
    // The block's texts end before the products table where it stands beside them, else at the edge.
    const int right = (HasProducts(order) ? kProductColumns[0].left : kCardRight) - kValueGap;

    const QString featuresLabel = u"Дополнительные возможности:"_s;
    plot.Text(kLowerBlockX, b + 10, featuresLabel);
    QString features;
    // The texts of the set flags are joined in table order, with nothing added between them.
    for (const FeatureText& feature : kFeatureTexts) {
        if (order.extras.*feature.flag) {
            features += Word(feature.text);
        }
    }
    plot.TextBefore(plot.XPlus(kLowerBlockX + kValueGap, plot.Width(featuresLabel)), right, b + 10, features);

    plot.Text(kLowerBlockX, b + 30, u"Примечания:"_s);
    // A note line may take kCardNoteWidth at the current text size, or less when the room up to
    // the right limit is narrower.
    const int noteWidth = std::min(plot.TextUnits(kCardNoteWidth), plot.X(right) - plot.X(kLowerBlockX));
    int lines = 0;
    for (int j = 0; j < NoteLineCount(order.notes); ++j) {
        const QString& note = order.notes.lines[static_cast<size_t>(j)];
        for (const QString& line : plot.Wrapped(note, noteWidth, kMaxWrappedLines)) {
            plot.Text(kLowerBlockX, b + 45 + kLinePitch * lines, line);
            ++lines;
        }
    }
    // Example: three wrapped note lines give base = b + 2 * kLinePitch, while zero lines or one
    // line leave base = b.
    const int base = b + kLinePitch * std::max(lines - 1, 0);  // a line more for each after the first

    plot.Text(kLowerBlockX, base + 70, u"Контактное лицо:"_s);
    plot.Line(140, base + 85, 245, base + 85);
    plot.Line(300, base + 85, 505, base + 85);
    plot.Text(170, base + 87, u"подпись"_s);
    plot.Text(390, base + 87, u"ФИО"_s);
    plot.Size(kCustomerSize);
    // The contact name is shortened to fit the room on either side of kContactCentreX and is then
    // centred there.
    const QString contact =
        plot.Elided(order.customer.contact_name,
                    plot.X(kContactCentreX + kContactHalfRoom) - plot.X(kContactCentreX - kContactHalfRoom));
    plot.TextAt(plot.XCentred(kContactCentreX, plot.Width(contact)), base + 68, contact);
}

// Passes measuring on to the surface the card is meant for, draws nothing, and notes how far right
// and down the drawing reaches.
class ExtentSurface : public CardSurface {
public:
    // Holds a reference only, so the measured surface must outlive this object.
    explicit ExtentSurface(CardSurface& device) : device_(device) {}

    void SetFont(const QString& name, int charset, int points) override {
        device_.SetFont(name, charset, points);
    }
    void SetFontSize(int points) override { device_.SetFontSize(points); }
    void SetTextScale(double scale) override { device_.SetTextScale(scale); }
    double PixelsPerPoint() const override { return device_.PixelsPerPoint(); }
    // The colour is dropped because nothing is drawn.
    void SetPenColor(const QColor&) override {}
    void TextOut(int x, int y, const QString& text) override {
        // A text reaches the end of its width and the bottom of its cell, both measured on the
        // real device with the font passed on to it.
        Reach(x + device_.TextWidth(text), y + device_.TextHeight());
    }
    int TextWidth(const QString& text) override { return device_.TextWidth(text); }
    int TextHeight() override { return device_.TextHeight(); }
    double FontPixels() override { return device_.FontPixels(); }
    void MoveTo(int x, int y) override { Reach(x, y); }
    void LineTo(int x, int y) override { Reach(x, y); }

    // Both extents start at 0 and only grow, so a drawing that reaches nothing reports 0 by 0.
    int right = 0;
    int bottom = 0;

private:
    void Reach(int x, int y) {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }

    CardSurface& device_;
};

}  // namespace

QString CardProductName(int product) {
    // Any product outside 0..kProductCount - 1 gets an empty name.
    return product >= 0 && product < kProductCount ? Word(kProductNames[static_cast<size_t>(product)])
                                                   : QString();
}

CardLayout MeasureCard(const TOrder& order) {
    CardLayout layout;
    // Counting stops at the first unfilled record or at kMaxSystems, so a filled record after an
    // empty one is not shown.
    while (layout.shown < kMaxSystems && order.systems[static_cast<size_t>(layout.shown)].filled) {
        const TSystemParams& system = order.systems[static_cast<size_t>(layout.shown)];
        layout.rows += system.one_channel ? 1 : 2;
        layout.channelRows += system.dop_channel ? 1 : 0;
        ++layout.shown;
    }
    layout.tableBottom = kRowsTop + kRowHeight * layout.rows;
    // Example: a one-channel system with an extra channel followed by a two-channel one gives rows
    // 3 and channelRows 1, so tableBottom is kRowsTop + 3 * kRowHeight and lowerBase is that plus
    // kChannelRowsTop + kRowHeight.
    layout.lowerBase = layout.tableBottom + kChannelRowsTop + kRowHeight * layout.channelRows;
    return layout;
}

void DrawOrderCard(const TOrder& order, CardSurface& surface, float scaleX, float scaleY, float scale) {
    // Each factor is held as a 32-bit float before use (the product of two floats is exact in double).
    CardScale factors;
    // Example: scaleX 1 and scale 1.25 give sx 1.25; textScale and top keep their defaults of 1
    // and 0.
    factors.sx = static_cast<float>(static_cast<double>(scaleX) * scale);
    factors.sy = static_cast<float>(static_cast<double>(scaleY) * scale);
    DrawOrderCard(order, surface, factors);
}

void DrawOrderCard(const TOrder& order, CardSurface& surface, const CardScale& scale) {
    CardPlot plot(surface, scale);
    const CardLayout layout = MeasureCard(order);

    // The font must be set before any text is measured or drawn, because every later Size and
    // Width acts on it.
    plot.StartFont(kTitleSize, scale.textScale);
    surface.SetPenColor(Qt::black);
    DrawTitle(plot, order);
    // The customer block's growth must reach the plot before the tables are drawn, since
    // everything below it is placed from it.
    plot.ShiftDown(DrawCustomer(plot, order));
    DrawSystems(plot, order, layout.shown);
    if (layout.channelRows > 0) {
        DrawChannels(plot, order, layout);
    }
    DrawProducts(plot, order, layout.tableBottom);
    DrawLowerBlock(plot, order, layout.lowerBase);
}

QSize CardExtent(const TOrder& order, CardSurface& surface, const CardScale& scale) {
    ExtentSurface extent(surface);
    DrawOrderCard(order, extent, scale);
    // A plot on the real surface is built only to convert the card's right edge to device pixels,
    // so the width is never less than the card's edge even when the drawing stops short of it.
    const int edge = CardPlot(surface, scale).X(kCardRight);
    return {std::max(extent.right, edge), extent.bottom};
}

CardScale FitCard(const TOrder& order, CardSurface& surface, QSize area, float factorX, float factorY,
                  bool overTopBand) {
    CardScale given;
    given.sx = factorX;
    given.sy = factorY;
    if (area.isEmpty()) {
        // With no area, the given factors are returned with the default text scale and no top band
        // removed.
        return given;
    }
    const bool usable = factorX > 0 && factorY > 0;  // a page smaller than the image gives 0
    // Each check draws the whole card through an ExtentSurface, so every call costs a full drawing
    // pass.
    const auto fits = [&](const CardScale& scale, QSize* reach = nullptr) {
        const QSize extent = CardExtent(order, surface, scale);
        if (reach != nullptr) {
            *reach = extent;
        }
        return extent.width() <= area.width() && extent.height() <= area.height();
    };

    // The largest card that fits, its texts in proportion.
    const double pointPixels = surface.PixelsPerPoint();
    const auto proportional = [&](double s) {
        CardScale scale;
        scale.sx = static_cast<float>(s);
        scale.sy = static_cast<float>(s);
        // Example: at 600 dpi pointPixels is about 8.33, and s = 5 gives textScale 0.8; an 8-point
        // text then measures about 53.3 pixels, just as on a 96 dpi screen enlarged 5 times.
        scale.textScale = s * 96 / 72 / pointPixels;
        scale.top = overTopBand ? kFittedTop : 0;
        return scale;
    };
    // The first guess fits the width alone. Example: an area 1000 wide gives s = 1000 / 1020,
    // about 0.98.
    double s = static_cast<double>(area.width()) / kCardRight;
    CardScale fitted = proportional(s);
    // The drawing keeps its shape as it shrinks, so one step mostly suffices; what rounding adds
    // is taken off by the next steps.
    QSize reach;
    // At most 8 corrections are made; if the card still overflows after them, the last scale is
    // kept.
    for (int step = 1; step <= 8 && !fits(fitted, &reach); ++step) {
        const double over = std::max(static_cast<double>(reach.width()) / area.width(),
                                     static_cast<double>(reach.height()) / area.height());
        // Example: a reach of 1100 across 1000 gives over = 1.1, so step 1 sets s to s / 1.1 *
        // 0.998; the growing margin absorbs the rounding that would otherwise keep it just over.
        s = s / over * (1 - 0.002 * step);
        fitted = proportional(s);
    }

    // The given factors are kept where they suit the card: they fill at least 80 % of what would
    // fit, and the device's points do not make the texts more than a tenth taller than the rows
    // drawn for them (a page whose two ratios differ squeezes the rows under their texts).
    const bool suits =
        usable && std::min(factorX, factorY) >= 0.8f * fitted.sy && pointPixels / factorY <= 1.1 * 96 / 72;
    return suits && fits(given) ? given : fitted;
}
