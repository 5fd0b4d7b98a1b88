#pragma once

#include <QPixmap>

// The picture on the left of the start menu, which the wizard pages show too, and its size there.
inline constexpr QSize kStartPictureSize(230, 560);
QPixmap StartPicture(QSize size);
