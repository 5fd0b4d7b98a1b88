#include "wizard/systemheading.h"

#include <QFontMetrics>
#include <QLabel>

#include "common/named.h"

namespace {
const QString kLead = QStringLiteral("Укажите характеристики системы");
const QString kGap = QStringLiteral("    ");
}  // namespace

TSystemHeading::TSystemHeading(QWidget* parent) : QWidget(parent) {
    type_system_Label = Named(new QLabel(this), "type_system_Label");
    n_system_Label = Named(new QLabel(this), "n_system_Label");
    for (QLabel* label : {type_system_Label, n_system_Label}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    type_system_Label->setWordWrap(true);
    type_system_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    type_system_Label->setGeometry(0, 0, kWidth, 3 * type_system_Label->fontMetrics().lineSpacing() + 2);
    n_system_Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFixedSize(kWidth, type_system_Label->height());
}

void TSystemHeading::Show(int number, const QString& caption) {
    number_ = number;
    type_system_Label->setText(kLead + kGap + QStringLiteral(":\n") + caption);
    n_system_Label->setText(QString::number(number));
    // The number stands in the gap before the colon.
    const QFontMetrics metrics(type_system_Label->font());
    const int left = metrics.horizontalAdvance(kLead) + type_system_Label->contentsMargins().left();
    n_system_Label->setGeometry(left, type_system_Label->contentsMargins().top(),
                                metrics.horizontalAdvance(kGap), metrics.lineSpacing());
    n_system_Label->raise();
}
