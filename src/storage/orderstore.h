#pragma once

#include <QString>

#include "common/linefile.h"
#include "order/order.h"

// Where order files live, relative to the program folder.
inline const QString kOrdersFolderName = QStringLiteral("Заказы");
inline const QString kDraftsFolderName = QStringLiteral("Черновики");

// The two kinds of order file the program saves: complete orders (.kvo, in "Заказы") and drafts
// (.kvn, in "Черновики").
enum class OrderKind { Complete, Draft };

const QString& OrderFolderName(OrderKind kind);

// An order file is a few kilobytes of text. A file larger than this, or one holding a NUL byte, is
// something else (a picture, an archive, the program itself) and is refused instead of being read.
inline constexpr qint64 kMaxOrderFileSize = 1024 * 1024;

// Reads an order file into the order. When the file cannot be read, or is refused as not an order
// file, the order is left as it was and the error names the file and the reason. `formProblem`, when
// given, receives OrderFormProblem of the file's lines (empty for a file as the program writes them).
FileResult LoadOrderFile(const QString& path, TOrder& order, QString* formProblem = nullptr);

// Where an order file is saved: its folder (a whole path) and its name.
struct OrderFilePlace {
    QString folder;
    QString name;
};

// The place of an order of the kind in the program folder: the kind's folder, and the name made of the
// date and of the number and comment as typed (a draft's name has no comment).
OrderFilePlace PlaceOfOrder(const QString& programFolder, OrderKind kind, const QString& date,
                            const QString& numberText, const QString& comment);

// What saving an order file gave: the result, and the path written when it succeeded.
struct SavedOrderFile {
    FileResult result;
    QString path;
};

// Writes the order's file at its place in one piece (an old file there stays whole when the write
// fails), first creating the folder when it is missing; the folders above it must exist.
SavedOrderFile SaveOrderFile(const OrderFilePlace& place, const TOrder& order);
