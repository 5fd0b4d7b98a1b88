#include "storage/orderstore.h"

#include <QDir>
#include <QFileInfo>

#include "order/orderfile.h"
#include "storage/orderfilenames.h"

using namespace Qt::StringLiterals;

namespace {

FileResult NotAnOrderFile(const QString& path, const QString& reason) {
    return FileResult::Failure(u"Файл «%1» не является файлом заказа КВАРЕЛ: %2."_s.arg(path, reason));
}

}  // namespace

const QString& OrderFolderName(OrderKind kind) {
    return kind == OrderKind::Complete ? kOrdersFolderName : kDraftsFolderName;
}

FileResult LoadOrderFile(const QString& path, TOrder& order, QString* formProblem) {
    const QString tooLarge = u"он больше 1 МБ"_s;
    QFile file(path);
    if (FileResult opened = OpenForReading(file); !opened.ok) {
        return opened;
    }
    // The size is asked first, so a large file is refused without being read. Devices and pipes
    // report no size: reading one more byte than allowed catches them too.
    if (file.size() > kMaxOrderFileSize) {
        return NotAnOrderFile(path, tooLarge);
    }
    QByteArray bytes;
    if (FileResult read = ReadBytes(file, bytes, kMaxOrderFileSize + 1); !read.ok) {
        return read;
    }
    if (bytes.size() > kMaxOrderFileSize) {
        return NotAnOrderFile(path, tooLarge);
    }
    if (bytes.contains('\0')) {
        return NotAnOrderFile(path, u"в нём есть двоичные данные (нулевые байты)"_s);
    }
    const QStringList lines = SplitLines(bytes);
    if (formProblem) {
        *formProblem = OrderFormProblem(lines);
    }
    ReadOrderLines(order, lines);
    return {};
}

OrderFilePlace PlaceOfOrder(const QString& programFolder, OrderKind kind, const QString& date,
                            const QString& numberText, const QString& comment) {
    return {QDir(programFolder).filePath(OrderFolderName(kind)),
            kind == OrderKind::Complete ? CompleteOrderFileName(date, numberText, comment)
                                        : DraftFileName(date, numberText)};
}

SavedOrderFile SaveOrderFile(const OrderFilePlace& place, const TOrder& order) {
    // Anything of the folder's name, even a file, is left for the write to report.
    if (!QFileInfo::exists(place.folder)) {
        if (FileResult made = MakeFolder(place.folder); !made.ok) {
            return {made, {}};
        }
    }
    const QString path = QDir(place.folder).filePath(place.name);
    const FileResult written = WriteLineFile(path, WriteOrderLines(order));
    return {written, written.ok ? path : QString()};
}
