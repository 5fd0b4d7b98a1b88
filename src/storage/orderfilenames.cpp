#include "storage/orderfilenames.h"

namespace {

bool IsForbidden(QChar c) {
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    return c.unicode() < 0x20 || kForbidden.contains(c);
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
    return DateForFileName(date) + u'_' + numberText + u'_' + comment + QStringLiteral(".kvo");
}

QString DraftFileName(const QString& date, const QString& numberText) {
    return DateForFileName(date) + u'_' + numberText + QStringLiteral("_.kvn");
}

std::optional<QChar> ForbiddenFileNameChar(const QString& text) {
    for (const QChar c : text) {
        if (IsForbidden(c)) {
            return c;
        }
    }
    return std::nullopt;
}
