#pragma once

#include <QPixmap>

// The picture area of the features and products pages.
inline constexpr QSize kMeterPictureSize(180, 470);

// A stylised heat meter: the electronic unit with its display, wired to a pipe with a flow sensor
// and two thermometers.
QPixmap HeatMeterPicture(QSize size);
