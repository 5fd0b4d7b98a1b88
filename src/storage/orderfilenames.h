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

// The first character of the text that a file name cannot hold: \ / : * ? " < > | or a control
// character (below U+0020). The same rule on every platform, so that files written here can be
// copied to any other system.
std::optional<QChar> ForbiddenFileNameChar(const QString& text);
