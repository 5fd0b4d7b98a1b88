#pragma once

#include <QString>

#include "common/linefile.h"
#include "order/order.h"

// Where order files live, relative to the program folder.
inline const QString kOrdersFolderName = QStringLiteral("Заказы");
inline const QString kDraftsFolderName = QStringLiteral("Черновики");

// An order file is a few kilobytes of text. A file larger than this, or one holding a NUL byte, is
// something else (a picture, an archive, the program itself) and is refused instead of being read.
inline constexpr qint64 kMaxOrderFileSize = 1024 * 1024;

// Reads an order file into the order. When the file cannot be read, or is refused as not an order
// file, the order is left as it was and the error names the file and the reason. `formProblem`, when
// given, receives OrderFormProblem of the file's lines (empty for a file as the program writes them).
FileResult LoadOrderFile(const QString& path, TOrder& order, QString* formProblem = nullptr);

// Writes the order's file in one piece (the old file, if any, stays whole when the write fails).
FileResult SaveOrderFile(const QString& path, const TOrder& order);
