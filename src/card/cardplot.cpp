/*
 * Fits texts into pixel widths by a binary search and uses that search to elide and wrap them.
 * Also draws runs of layout lines, texts and column borders at a block's base.
 */
#include "card/cardplot.h"

using namespace cardlayout;

int CardPlot::TextUnits(int units) {
    // Switches to the table size so that FontPixels measures that text, and the size stays set
    // afterwards. If FontPixels gives 32/3, then 30 units come back as 30.
    Size(kTableSize);
    return static_cast<int>(std::lround(units * surface_.FontPixels() * 3 / 32));
}

void CardPlot::StartFont(int points, double textScale) {
    surface_.SetTextScale(textScale);
    surface_.SetFont(kCardFont, kCardCharset, points);
    size_ = points;
}

QString CardPlot::Elided(const QString& text, int width) {
    if (Width(text) <= width) {
        return text;
    }
    const qsizetype kept = Fitting(text, kEllipsis, width);
    // When not even "…" fits, the result is empty and TextAt draws nothing.
    return kept == 0 && Width(kEllipsis) > width ? QString() : text.left(kept) + kEllipsis;
}

QStringList CardPlot::Wrapped(const QString& text, int width, int maxLines) {
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        if (Width(rest) <= width) {
            lines << rest;
            break;
        }
        // The line about to be added is the last one allowed, so it takes the rest, elided.
        if (lines.size() + 1 >= maxLines) {
            lines << Elided(rest, width);
            break;
        }
        // Taking at least one character per line keeps the loop ending even when the first
        // character is too wide.
        qsizetype end = std::max<qsizetype>(Fitting(rest, QString(), width), 1);
        qsizetype next = end;
        // A break at the last blank that fits, unless only blanks stand before it.
        const qsizetype blank = rest.lastIndexOf(u' ', end);
        qsizetype beforeBlank = blank;
        while (beforeBlank > 0 && rest[beforeBlank - 1] == u' ') {
            --beforeBlank;
        }
        // With "ab cd ef" where "ab cd " fits, the blank at index 5 ends the line "ab cd", and the
        // next line starts at "ef".
        if (beforeBlank > 0) {
            end = beforeBlank;
            next = blank;
        }
        while (next < rest.size() && rest[next] == u' ') {
            ++next;
        }
        lines << rest.left(end);
        rest = rest.mid(next);
    }
    return lines;
}

void CardPlot::Lines(std::span<const CardLine> lines, int base) {
    for (const CardLine& line : lines) {
        Line(line.x1, base + line.y1, line.x2, base + line.y2);
    }
}

void CardPlot::Texts(std::span<const CardText> texts, int base) {
    for (const CardText& text : texts) {
        Size(text.size);
        Text(text.x, base + text.y, QString::fromUtf16(text.text));
    }
}

void CardPlot::Borders(std::span<const CardColumn> columns, int right, int top, int bottom) {
    for (const CardColumn& column : columns) {
        Line(column.left, top, column.left, bottom);
    }
    Line(right, top, right, bottom);
}

qsizetype CardPlot::Fitting(const QString& text, const QString& tail, int width) {
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // Rounding the middle up keeps low moving when low and high are one apart, so the loop
        // always ends.
        const qsizetype middle = (low + high + 1) / 2;
        if (Width(text.left(middle) + tail) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}
