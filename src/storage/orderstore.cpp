#include "storage/orderstore.h"

#include "order/orderfile.h"

namespace {

FileResult NotAnOrderFile(const QString& path, const QString& reason) {
    return FileResult::Failure(
        QStringLiteral("Файл «%1» не является файлом заказа КВАРЕЛ: %2.").arg(path, reason));
}

}  // namespace

FileResult LoadOrderFile(const QString& path, TOrder& order, QString* formProblem) {
    const QString tooLarge = QStringLiteral("он больше 1 МБ");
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
        return NotAnOrderFile(path, QStringLiteral("в нём есть двоичные данные (нулевые байты)"));
    }
    const QStringList lines = SplitLines(bytes);
    if (formProblem) {
        *formProblem = OrderFormProblem(lines);
    }
    ReadOrderLines(order, lines);
    return {};
}

FileResult SaveOrderFile(const QString& path, const TOrder& order) {
    return WriteLineFile(path, WriteOrderLines(order));
}
