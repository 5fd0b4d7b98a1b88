/*
 * Builds the names of saved order files and checks them before a write. In the date, each
 * character that IsForbidden rejects becomes a dot, while the number and comment are joined in
 * unchanged; ForbiddenFileNameChar and ForbiddenFileNameChars test such text by the same rule.
 * FileNameLengthProblem measures a name against PlatformFileNameLimits and words any excess in
 * Russian through CountOf.
 */
#include "storage/orderfilenames.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

bool IsForbidden(QChar c) {
    static const QString kForbidden = u"\\/:*?\"<>|"_s;
    return c.unicode() < 0x20 || kForbidden.contains(c);
}

// The Russian word for a count: 1 байт, 2 байта, 5 байт.
QString CountOf(qsizetype n, const char16_t* one, const char16_t* few, const char16_t* many) {
    const qsizetype tens = n % 100;
    const qsizetype units = n % 10;
    // The teens take the "many" form whatever their last digit: 11 and 112 give many, 21 gives
    // one, 23 gives few and 25 gives many.
    const char16_t* word = (tens >= 11 && tens <= 14)   ? many
                           : units == 1                 ? one
                           : (units >= 2 && units <= 4) ? few
                                                        : many;
    return QString::number(n) + u' ' + QString::fromUtf16(word);
}

}  // namespace

QString DateForFileName(const QString& date) {
    QString name = date;
    for (QChar& c : name) {
        if (IsForbidden(c)) {
            c = u'.';
        }
    }
    return name;
}

QString CompleteOrderFileName(const QString& date, const QString& numberText, const QString& comment) {
    return DateForFileName(date) + u'_' + numberText + u'_' + comment + u".kvo"_s;
}

QString DraftFileName(const QString& date, const QString& numberText) {
    return DateForFileName(date) + u'_' + numberText + u"_.kvn"_s;
}

std::optional<QChar> ForbiddenFileNameChar(const QString& text) {
    for (const QChar c : text) {
        if (IsForbidden(c)) {
            return c;
        }
    }
    return std::nullopt;
}

QString ForbiddenFileNameChars(const QString& text) {
    QString found;
    for (const QChar c : text) {
        // found holds at most the 41 forbidden characters (9 listed plus 32 control ones), so the
        // linear contains check is enough to keep each character once, in the order of first
        // appearance.
        if (IsForbidden(c) && !found.contains(c)) {
            found.append(c);
        }
    }
    return found;
}

FileNameLimits PlatformFileNameLimits() {
#ifdef Q_OS_WIN
    return {true, 255, 259};
#else
    return {false, 255, 4095};
#endif
}

QString FileNameLengthProblem(const QString& folder, const QString& fileName, const FileNameLimits& limits) {
    const auto length = [&](const QString& text) {
        // On Windows the UTF-16 length counts; elsewhere it is the number of bytes
        // QFile::encodeName gives.
        return limits.utf16Units ? text.size() : QFile::encodeName(text).size();
    };
    const auto amount = [&](qsizetype n) {
        return limits.utf16Units ? CountOf(n, u"символ", u"символа", u"символов")
                                 : CountOf(n, u"байт", u"байта", u"байт");
    };
    // A Cyrillic letter takes two bytes of UTF-8, which the user cannot know.
    const QString unitNote = limits.utf16Units ? QString() : u"; русская буква занимает 2 байта"_s;
    const qsizetype name = length(fileName);
    // The name alone is checked first, and only then the absolute path with native separators. The
    // path message names the folder, so a 4200-byte path reports an excess of 105 байт.
    if (name > limits.name) {
        return u"Имя файла заказа длиннее допустимого на %1 (можно не более %2%3)."_s.arg(
            amount(name - limits.name), amount(limits.name), unitNote);
    }
    const qsizetype path = length(QDir::toNativeSeparators(QDir(folder).absoluteFilePath(fileName)));
    if (path > limits.path) {
        return u"Путь к файлу заказа «%1» длиннее допустимого на %2 (можно не более %3%4)."_s.arg(
            QDir::toNativeSeparators(QDir(folder).absolutePath()), amount(path - limits.path),
            amount(limits.path), unitNote);
    }
    return {};
}
