#include "common/linefile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "common/cp1251.h"

using namespace Qt::StringLiterals;

QStringList SplitLines(QByteArrayView bytes) {
    QStringList lines;
    const qsizetype n = bytes.size();
    lines.reserve(std::count(bytes.begin(), bytes.end(), '\n') + 1);  // usually exact; a guess for CR files
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            continue;
        }
        lines.append(cp1251::Decode(bytes.sliced(start, i - start)));
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < n) {
        lines.append(cp1251::Decode(bytes.sliced(start)));
    }
    return lines;
}

QByteArray JoinLines(const QStringList& lines) {
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines) {
        size += line.size() + 2;
    }
    bytes.reserve(size);
    for (const QString& line : lines) {
        bytes.append(cp1251::Encode(line));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

FileResult OpenForReading(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) {
        return FileResult::Failure(
            u"Не удалось открыть файл «%1»: %2"_s.arg(file.fileName(), file.errorString()));
    }
    return {};
}

FileResult ReadBytes(QFile& file, QByteArray& bytes, qint64 maxBytes) {
    QByteArray read = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        return FileResult::Failure(
            u"Не удалось прочитать файл «%1»: %2"_s.arg(file.fileName(), file.errorString()));
    }
    bytes = std::move(read);
    return {};
}

FileResult WriteLineFile(const QString& path, const QStringList& lines) {
    return WriteFileBytes(path, JoinLines(lines));
}

FileResult WriteFileBytes(const QString& path, const QByteArray& bytes) {
    const auto failure = [&path](const QString& reason) {
        return FileResult::Failure(u"Не удалось записать файл «%1»: %2"_s.arg(path, reason));
    };
    // Unbuffered, so that every write reaches the file here and its failure is seen here. Buffered,
    // QSaveFile would not notice when the last flush inside commit() writes only part of the bytes
    // (disk full, file size limit), and would put the cut file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure(file.errorString());
    }
    // A write the disk cuts short reports only the bytes it wrote; the next one, writing nothing,
    // brings the system's reason (no space, file too large).
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return failure(reason);
        }
        written += n;
    }
    if (!file.commit()) {
        return failure(file.errorString());
    }
    return {};
}

FileResult MakeFolder(const QString& path) {
    if (QDir().mkdir(path)) {
        return {};
    }
    const QString reason = qt_error_string();  // the system's error of the failed mkdir
    return FileResult::Failure(u"Не удалось создать папку «%1»: %2"_s.arg(path, reason));
}
