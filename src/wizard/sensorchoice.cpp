/*
 * Builds the flow-sensor group box with its two radio buttons and two labels. All four are
 * children of the box, and each control gets its object name from names through Named. The pages
 * lay them out.
 */
#include "wizard/sensorchoice.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "ui/named.h"

using namespace Qt::StringLiterals;

TSensorChoice MakeSensorChoice(const TSensorChoiceNames& names, QWidget* parent) {
    auto* box = Named(new QGroupBox(u"Подключаемые датчики расхода"_s, parent), names.box);
    return {
        box,
        Named(new QRadioButton(u"Используются электромагнитные датчики расхода"_s, box), names.elMag),
        Named(new QRadioButton(u"Используются импульсные расходомеры сторонних"_s, box), names.impulse),
        Named(new QLabel(u"производителей"_s, box), names.makers),
        Named(new QLabel(u"Нормированное количество литров на один импульс"_s, box), names.litres),
    };
}
