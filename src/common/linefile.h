#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

// Order and settings files are Windows-1251 text lines. Reading accepts CR LF, a lone CR and a lone
// LF as line ends; writing ends every line, the last one included, with CR LF.

// The outcome of a file operation: ok, or a message for the user that names the file and the
// system's reason.
struct FileResult {
    bool ok = true;
    QString error;

    static FileResult Failure(QString message) { return {false, std::move(message)}; }
};

QStringList SplitLines(QByteArrayView bytes);
QByteArray JoinLines(const QStringList& lines);

// The two steps of reading, so that a reader can look at a file before taking it whole: open `file`
// (its name set) for reading; read from it at most `maxBytes` bytes (-1: all of it).
FileResult OpenForReading(QFile& file);
FileResult ReadBytes(QFile& file, QByteArray& bytes, qint64 maxBytes = -1);

// Replaces the file in one step: the lines go to a temporary file beside it, which takes the
// file's place only when everything was written. A failed write leaves the old file whole.
FileResult WriteLineFile(const QString& path, const QStringList& lines);
// The same for bytes already encoded (the settings file encodes its lines itself).
FileResult WriteFileBytes(const QString& path, const QByteArray& bytes);
// Makes the folder `path` (its parent must exist); a failure is reported with the system's reason.
// Callers decide first what an existing entry of that name means to them.
FileResult MakeFolder(const QString& path);
