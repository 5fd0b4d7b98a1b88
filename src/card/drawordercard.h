#pragma once

#include <QSize>

#include "card/cardsurface.h"
#include "order/order.h"

// The order card: one landscape page summing up an order. Positions are card units (1/96 inch on
// a screen at scale 1); the card spans x 20..1020 and grows downwards with the systems.

// The vertical arrangement, computed from the order before drawing.
struct CardLayout {
    int shown = 0;        // systems listed: the leading filled records
    int rows = 0;         // rows of the systems table: one per one-channel system, two per other
    int tableBottom = 0;  // T: bottom line of the systems table
    int channelRows = 0;  // K: shown systems with an additional flow channel
    int lowerBase = 0;    // B: base of the features, notes and signature block
};

CardLayout MeasureCard(const TOrder& order);

// The card's right edge: the card is this wide in card units whatever it holds.
inline constexpr int kCardRight = 1020;

// How wide a note line may be, in card units at the card's text size (8 points on a 96 dpi
// screen, and in proportion to the text wherever its points come out larger or smaller). Longer
// note lines wrap on the card. The final page's memo wraps what is typed at this same width, so a
// memo line stands on the card as one line.
inline constexpr int kCardNoteWidth = 420;

// How a card is put on a device.
struct CardScale {
    float sx = 1;          // device pixels per card unit across
    float sy = 1;          // and down
    double textScale = 1;  // font sizes are the card's points times this (1: the device's points)
    int top = 0;           // card units left out above the card: the empty band over the title
};

// Draws the whole card in one pass. A card unit becomes scaleX * scale device pixels across and
// scaleY * scale down; the preview passes 1, 1 and the screen scale, printing the page ratios and 1.
void DrawOrderCard(const TOrder& order, CardSurface& surface, float scaleX, float scaleY, float scale);
void DrawOrderCard(const TOrder& order, CardSurface& surface, const CardScale& scale);

// The device pixels the card takes when drawn at `scale`: its width (the card's right edge) and the
// lowest point anything reaches (the signature, the products table), from the device's top.
QSize CardExtent(const TOrder& order, CardSurface& surface, const CardScale& scale);

// How the card is put into `area` (device pixels from the surface's top-left corner), given the
// factors the card's own rule gives the device (`factorX`, `factorY`: the screen scale for the
// preview, the whole-number page ratios for printing). Those factors are kept, texts in the
// device's points, when the whole card fits with them, each fills at least 80 % of the width that
// would fit, and the device's points make the texts at most a tenth taller than on a 96 dpi screen
// against the card's rows. Otherwise the card is drawn at the largest scale at which all of it
// fits, the same across and down, its texts in proportion (as on a 96 dpi screen at scale 1), and,
// with `overTopBand`, moved up over its empty top band (the preview keeps the band: its buttons
// lie there).
CardScale FitCard(const TOrder& order, CardSurface& surface, QSize area, float factorX, float factorY,
                  bool overTopBand = true);

// The short names the card gives the eleven additional products, in product order.
QString CardProductName(int product);
