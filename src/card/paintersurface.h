#pragma once

#include <QFont>
#include <QPoint>

#include "card/cardsurface.h"

class QPainter;

// The card drawn with a QPainter: on the preview image, a printer page or a PDF page. Font sizes are
// points of the painter's device, so the device's resolution decides their size in pixels.
class PainterSurface : public CardSurface {
public:
    explicit PainterSurface(QPainter& painter);

    void SetFont(const QString& name, int charset, int points) override;
    void SetFontSize(int points) override;
    void SetTextScale(double scale) override;
    double PixelsPerPoint() const override;
    void SetPenColor(const QColor& color) override;
    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight() override;
    double FontPixels() override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    QPainter& painter_;
    QFont font_;
    QPoint position_;
    int points_ = 0;
    double textScale_ = 1;
};

// The typeface of the card (and of the pictures and notes that must measure like it).
inline const QString kCardFontName = QStringLiteral("Times New Roman");

// Makes the card's typeface fall back to Liberation Serif, which has its metrics, where it is missing.
void InstallCardFontSubstitution();
