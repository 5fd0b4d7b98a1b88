#pragma once

#include <QPixmap>
#include <QSize>

class QLabel;

// The size of a scheme picture in device-independent pixels.
inline constexpr QSize kSchemePictureSize(272, 275);

// The scheme of a system type (0-based catalogue index), drawn for the given device pixel ratio:
// its pipes between shut-off valves with the flow direction, the measuring points numbered by
// channel, their wires to the heat calculator and the type's code. The top left corner is left free
// for the system's number. An unknown type gives the empty background.
QPixmap SchemePicture(int typeIndex, qreal devicePixelRatio = 1.0);

// Shows the scheme of a type in an image control, crisp at the control's pixel ratio, with the
// number n of the system on a light blue square in the top left corner.
void ShowSchemePicture(QLabel* image, int n, int typeIndex);
