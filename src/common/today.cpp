#include "common/today.h"

using namespace Qt::StringLiterals;

namespace {
QDate fixedToday;
}

QDate Today() {
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

void SetTodayForTesting(QDate date) {
    fixedToday = date;
}

QString ShortDateText(QDate date) {
    // Orders go to a Russian order desk: a date such as 12/13/26 would be read there as another day.
    return date.toString(u"dd.MM.yyyy"_s);
}
