/*
 * Lays out the features and products pages around a painted heat meter. The constructor builds
 * heading, picture area and group from the given names. The page then fills Group, and FrameExtras
 * stacks heading and group beside the picture and adds the buttons. HeatMeterPicture paints on a
 * fixed grid scaled into any size.
 */
#include "wizard/extraspage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/named.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kPictureSize(180, 470);

}  // namespace

TExtrasPage::TExtrasPage(const Names& names, const QString& heading, QWidget* parent)
    : TWizardPage(names.page, parent),
      heading_(MakeHeading(heading, names.heading)),
      picture_area_(MakePictureArea(names.pictureBox, names.picture, kPictureSize)),
      group_(Named(new QGroupBox(this), names.group)) {
    SetPicture(HeatMeterPicture(kPictureSize));
}

void TExtrasPage::FrameExtras(const TPageButtonNames& buttons) {
    auto* right = new QVBoxLayout;
    right->addWidget(heading_);
    right->addWidget(group_);
    // The stretch keeps heading and group at the top when the page is taller than they need.
    right->addStretch();
    Frame(BesidePicture(picture_area_, right), buttons);
}

QPixmap HeatMeterPicture(QSize size) {
    // Drawn on a 200 x 470 grid.
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is filled before any transform, so it covers the whole pixmap whatever the
    // scaling leaves free.
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(232, 240, 250));
    sky.setColorAt(1, QColor(190, 210, 235));
    painter.fillRect(picture.rect(), sky);
    // The grid keeps its proportions, centred; the background and the pipe fill the rest.
    const qreal scale = std::min(size.width() / 200.0, size.height() / 470.0);
    painter.translate((size.width() - 200 * scale) / 2, (size.height() - 470 * scale) / 2);
    painter.scale(scale, scale);
    const QColor ink(40, 50, 70);

    // Cables from the unit down to the sensors.
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(Qt::NoBrush);
    QPainterPath cables;
    cables.moveTo(70, 230);
    cables.cubicTo(70, 280, 40, 290, 40, 330);
    cables.moveTo(100, 230);
    cables.lineTo(100, 335);
    cables.moveTo(130, 230);
    cables.cubicTo(130, 280, 160, 290, 160, 330);
    painter.drawPath(cables);

    // The electronic unit with its display and keys.
    QLinearGradient body(30, 0, 170, 0);
    body.setColorAt(0, QColor(245, 245, 240));
    body.setColorAt(1, QColor(205, 205, 200));
    painter.setPen(QPen(ink, 2));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(30, 40, 140, 190), 10, 10);
    // Font sizes are in points and shrink with the painter's scale like everything else.
    QFont font(u"Liberation Sans"_s, 11, QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor(36, 74, 128));
    painter.drawText(QRectF(30, 48, 140, 22), Qt::AlignCenter, u"КВАРЕЛ"_s);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(QColor(170, 200, 150));
    painter.drawRoundedRect(QRectF(45, 80, 110, 48), 4, 4);
    font.setFamily(u"Liberation Mono"_s);
    font.setPointSize(13);
    painter.setFont(font);
    painter.setPen(QColor(20, 40, 20));
    painter.drawText(QRectF(45, 82, 110, 28), Qt::AlignCenter, u"0125.47"_s);
    font.setPointSize(8);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRectF(45, 106, 106, 18), Qt::AlignRight | Qt::AlignVCenter, u"Гкал"_s);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(QColor(90, 110, 140));
    for (int key = 0; key < 3; ++key) {
        painter.drawEllipse(QPointF(70 + 30 * key, 160), 9, 9);
    }
    painter.setBrush(QColor(200, 60, 50));
    painter.drawEllipse(QPointF(100, 200), 4, 4);

    // The pipe, with the flow sensor between two flanges and a thermometer on either side.
    QLinearGradient steel(0, 350, 0, 390);
    steel.setColorAt(0, QColor(200, 205, 210));
    steel.setColorAt(0.5, QColor(150, 155, 165));
    steel.setColorAt(1, QColor(110, 115, 125));
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(steel);
    // From x -200 to 400 the pipe runs well past both sides of the 200-wide grid, so it reaches
    // the picture's edges when the grid is centred with side margins.
    painter.drawRect(QRectF(-200, 352, 600, 36));
    painter.drawRect(QRectF(72, 338, 8, 64));
    painter.drawRect(QRectF(120, 338, 8, 64));
    painter.setBrush(QColor(70, 110, 170));
    // The flow sensor fills the gap between the flanges at x 72 to 80 and 120 to 128; the middle
    // cable ends on it at y 335.
    painter.drawRoundedRect(QRectF(80, 343, 40, 54), 4, 4);
    painter.setBrush(QColor(230, 230, 225));
    // Thermometers at x 40 and 160, where the outer cables end at y 330.
    for (const qreal x : {40.0, 160.0}) {
        painter.drawRect(QRectF(x - 3, 330, 6, 40));
        painter.drawRoundedRect(QRectF(x - 8, 322, 16, 12), 3, 3);
    }

    // The flow direction.
    painter.setPen(QPen(QColor(200, 60, 50), 3));
    painter.drawLine(QPointF(40, 430), QPointF(160, 430));
    painter.setBrush(QColor(200, 60, 50));
    // Arrowhead with its tip at x 176, past the line's end at 160.
    painter.drawPolygon(QPolygonF({QPointF(160, 422), QPointF(176, 430), QPointF(160, 438)}));
    return picture;
}
