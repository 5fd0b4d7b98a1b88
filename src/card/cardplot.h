#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "card/cardlayout.h"
#include "card/cardsurface.h"
#include "card/drawordercard.h"

// Drawing on a surface in card units: positions become device pixels by the card's scale, texts
// are cut or wrapped to the room they have. Read only by the card's drawing.
class CardPlot {
public:
    CardPlot(CardSurface& surface, const CardScale& scale)
        : surface_(surface), sx_(scale.sx), sy_(scale.sy), top_(scale.top) {}

    int X(int x) const { return Trunc(static_cast<long double>(x) * sx_); }
    int Y(int y) const { return Trunc(static_cast<long double>(y + shift_ - top_) * sy_); }
    // A card x followed by a measured width in device pixels.
    int XPlus(int x, int width) const { return Trunc(static_cast<long double>(x) * sx_ + width); }
    // A text of the measured width centred on a card x.
    int XCentred(int x, int width) const { return Trunc(static_cast<long double>(x) * sx_ - width / 2); }
    // Everything drawn from now on stands this many card units lower.
    void ShiftDown(int units) { shift_ += units; }
    // A width in card units at the card's table text size (8 points, 32/3 units on a 96 dpi
    // screen), in device pixels as that text comes out on the device: it grows and shrinks with the
    // text, so that text measured against it wraps alike on every device.
    int TextUnits(int units);

    void StartFont(int points, double textScale);
    void Size(int points) {
        if (points != size_) {
            surface_.SetFontSize(points);
            size_ = points;
        }
    }
    int Width(const QString& text) { return surface_.TextWidth(text); }

    // Texts are drawn as stored; an empty one draws nothing.
    void TextAt(int deviceX, int y, const QString& text) {
        if (!text.isEmpty()) {
            surface_.TextOut(deviceX, Y(y), text);
        }
    }
    void Text(int x, int y, const QString& text) { TextAt(X(x), y, text); }
    // A text that must end before the card x `right` (its cell's border, or what follows it): where
    // it would run on, it is cut there with "…". A text that fits is drawn as it is.
    void TextBefore(int deviceX, int right, int y, const QString& text) {
        TextAt(deviceX, y, Elided(text, X(right) - deviceX));
    }
    void Cell(cardlayout::CellSpan cell, int y, const QString& text) {
        TextBefore(X(cell.x), cell.right - cardlayout::kCellPad, y, text);
    }
    void Line(int x1, int y1, int x2, int y2) {
        surface_.MoveTo(X(x1), Y(y1));
        surface_.LineTo(X(x2), Y(y2));
    }

    // The text as it fits `width` device pixels: whole, or its longest start followed by "…".
    QString Elided(const QString& text, int width);

    // The text broken into lines of at most `width` device pixels, after a blank where there is one
    // (the blanks at a break are left out), anywhere in a word too long for a line. At most
    // `maxLines` lines: the last one takes the rest, cut with "…".
    QStringList Wrapped(const QString& text, int width, int maxLines);

    void Lines(std::span<const cardlayout::CardLine> lines, int base);
    void Texts(std::span<const cardlayout::CardText> texts, int base);
    // Vertical borders of every column of a table, and its right edge, from top to bottom.
    void Borders(std::span<const cardlayout::CardColumn> columns, int right, int top, int bottom);

private:
    // Card units to device pixels: the product is formed in extended precision from the integer
    // card value and the 32-bit factor, then cut towards zero.
    static int Trunc(long double value) {
        constexpr long double kLow = std::numeric_limits<int>::min();
        constexpr long double kHigh = std::numeric_limits<int>::max();
        return static_cast<int>(std::trunc(std::clamp(value, kLow, kHigh)));
    }

    // The length of the longest start of `text` that, followed by `tail`, is at most `width` pixels
    // wide (0 when none is). Widths grow with the length, so halving the range finds it.
    qsizetype Fitting(const QString& text, const QString& tail, int width);

    CardSurface& surface_;
    float sx_;
    float sy_;
    int top_;
    int shift_ = 0;
    int size_ = 0;
};
