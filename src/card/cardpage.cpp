/*
 * Sizes the print preview and puts the order card on a landscape page, either on a painter already
 * begun or in a new A4 PDF. The page is measured in portrait, and whole-number factors are taken
 * against the preview image. FitCard then draws the card at those factors or smaller.
 */
#include "card/cardpage.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

#include "card/drawordercard.h"
#include "card/paintersurface.h"

using namespace Qt::StringLiterals;

QSize PreviewImageSize(float screenScale) {
    auto scaled = [screenScale](int pixels) {
        // At scale 1.0, 1321 x 887 times 96/120 gives 1056.8 x 709.6, which rounds to 1057 x 710.
        return static_cast<int>(std::lround(static_cast<long double>(pixels) * screenScale * 96 / 120));
    };
    return {scaled(kPreviewImageSize120.width()), scaled(kPreviewImageSize120.height())};
}

CardPrintFactors ComputePrintFactors(QSize portraitPage, QSize image) {
    CardPrintFactors factors;
    if (image.height() > 0) {
        // Integer division, so a portrait width of 9000 over an image height of 710 gives 12. An
        // empty image leaves the factor at 0.
        factors.kx = portraitPage.width() / image.height();
    }
    if (image.width() > 0) {
        factors.ky = portraitPage.height() / image.width();
    }
    return factors;
}

void DrawCardOnPage(const TOrder& order, QPainter& painter, QSize portraitPage, QSize image) {
    PainterSurface surface(painter);
    const CardPrintFactors factors = ComputePrintFactors(portraitPage, image);
    // The device is already landscape, so this is the page the card must fit.
    const QSize page(painter.device()->width(), painter.device()->height());
    DrawOrderCard(
        order, surface,
        FitCard(order, surface, page, static_cast<float>(factors.kx), static_cast<float>(factors.ky)));
}

FileResult WriteCardPdf(const TOrder& order, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return FileResult::Failure(u"Не удалось записать файл «%1»: %2"_s.arg(path, file.errorString()));
    }
    QPdfWriter writer(&file);
    writer.setCreator(u"KvarelOrder"_s);
    writer.setTitle(u"Заказ № %1"_s.arg(order.number));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    // This is measured before switching to landscape, as ComputePrintFactors expects.
    const QSize portrait = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    writer.setPageOrientation(QPageLayout::Landscape);

    QPainter painter;
    if (!painter.begin(&writer)) {
        // Discards the partial output so the existing file is left untouched.
        file.cancelWriting();
        return FileResult::Failure(u"Не удалось записать файл «%1»"_s.arg(path));
    }
    DrawCardOnPage(order, painter, portrait, kPreviewImageSize96);
    painter.end();
    if (!file.commit()) {
        return FileResult::Failure(u"Не удалось записать файл «%1»: %2"_s.arg(path, file.errorString()));
    }
    return {};
}
