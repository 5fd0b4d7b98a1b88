#pragma once

// Helpers of the count tests: counts written as "o1c:1 oz2c:14", records marked with letters.

#include <QStringList>
#include <QtTest>

#include "order/systemtypes.h"
#include "wizard/systemcounts.h"

namespace countmarks {

using Systems = std::array<TSystemParams, kMaxSystems>;

inline int TypeOfCode(const QString& code) {
    for (int k = 0; k < kTypeCount; ++k) {
        if (code == QLatin1StringView(kSystemTypes[k].code)) {
            return k;
        }
    }
    qFatal("unknown type code");
}

// Types not named are 0.
inline TSystemCounts ParseCounts(const QString& text) {
    TSystemCounts counts{};
    for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u':');
        counts[TypeOfCode(parts[0])] = parts[1].toInt();
    }
    return counts;
}

inline QString FormatCounts(const TSystemCounts& counts) {
    QStringList items;
    for (int k = 0; k < kTypeCount; ++k) {
        if (counts[k] != 0) {
            items << QLatin1StringView(kSystemTypes[k].code) + u':' + QString::number(counts[k]);
        }
    }
    return items.join(u' ');
}

// The first `used` records carry the letters a, b, c, ... so that moves show.
inline void MarkSystems(Systems& systems, int used) {
    for (int i = 0; i < used; ++i) {
        systems[i].filled = true;
        systems[i].litr_impulse_1 = QChar(u'a' + i);
        systems[i].diam_t_1 = 15 + i;
    }
}

// One character per record: its letter, or '-' for a record in the reset state.
inline QString Letters(const Systems& systems) {
    QString letters;
    for (const TSystemParams& record : systems) {
        letters += record == TSystemParams{} ? QStringLiteral("-") : record.litr_impulse_1;
    }
    return letters;
}

}  // namespace countmarks
