#pragma once

#include <QSize>
#include <QString>

#include "common/linefile.h"
#include "order/order.h"

class QPainter;

// The preview image holds the card at one card unit per screen pixel at 96 pixels per inch. The
// window was laid out at 120 pixels per inch, where the image is 1321 x 887; other screens get that
// size in proportion, rounded.
inline constexpr QSize kPreviewImageSize120{1321, 887};
inline constexpr QSize kPreviewImageSize96{1057, 710};

// The preview image's size in device pixels at a screen scale (pixels per inch / 96).
QSize PreviewImageSize(float screenScale);

// The whole-number factors that put the card on a landscape page as large as the preview image
// allows: the page is measured in portrait, so the page height spans the image width.
struct CardPrintFactors {
    int kx = 0;
    int ky = 0;
};
CardPrintFactors ComputePrintFactors(QSize portraitPage, QSize image);

// Draws the card on the landscape page `painter` has begun: at the factors of the page measured in
// portrait against the preview image, or smaller where the whole card does not fit them (FitCard).
void DrawCardOnPage(const TOrder& order, QPainter& painter, QSize portraitPage, QSize image);

// Writes the card as a one-page landscape A4 PDF, as printing would put it for a preview at 96
// pixels per inch. The file is replaced only when it was written whole.
FileResult WriteCardPdf(const TOrder& order, const QString& path);
