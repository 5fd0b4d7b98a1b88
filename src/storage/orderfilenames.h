#pragma once

#include <QChar>
#include <QString>
#include <optional>

// Names of saved order files: "date_number_comment.kvo" for a complete order, "date_number_.kvn" for
// a draft. The number and the comment go in as typed.

// The date as it may stand in a file name: each character that a file name cannot hold (see
// ForbiddenFileNameChar) becomes ".", so that a short date such as 12/10/2006 still gives a file.
QString DateForFileName(const QString& date);

QString CompleteOrderFileName(const QString& date, const QString& numberText, const QString& comment);
QString DraftFileName(const QString& date, const QString& numberText);

// Every character of the text that a file name cannot hold, each once, in the order they first come.
QString ForbiddenFileNameChars(const QString& text);

// The first character of the text that a file name cannot hold: \ / : * ? " < > | or a control
// character (below U+0020). The same rule on every platform, so that files written here can be
// copied to any other system.
std::optional<QChar> ForbiddenFileNameChar(const QString& text);

// How long names and paths may be in the file system orders are written to.
struct FileNameLimits {
    bool utf16Units;  // lengths in UTF-16 units (Windows); otherwise in bytes of the local encoding
    int name;         // one name
    int path;         // the whole path
};
// Linux: 255 bytes a name, 4095 a path; Windows: 255 UTF-16 units a name, 259 a path (the mail
// clients and other programs the file is handed to do not read longer ones).
FileNameLimits PlatformFileNameLimits();

// What is too long when `fileName` is written into `folder`, said for the user (the name, or else the
// whole path, and by how much); empty when it fits.
QString FileNameLengthProblem(const QString& folder, const QString& fileName, const FileNameLimits& limits);
