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
    QFont font = type_system_Label->font();
    font.setBold(true);
    n_system_Label->setFont(font);
    // The gap of four spaces must hold the widest number, 15, with a space on each side: the spaces
    // of the heading are widened as far as that needs.
    const QFontMetrics plain(font);
    const int needed = plain.horizontalAdvance(QStringLiteral(" 15 ")) - plain.horizontalAdvance(kGap);
    if (needed > 0) {
        font.setWordSpacing((needed + kGap.size() - 1) / kGap.size());
    }
    type_system_Label->setFont(font);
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
    // The number stands in the middle of the gap before the colon.
    const QFontMetrics metrics(type_system_Label->font());
    const int left = metrics.horizontalAdvance(kLead) + type_system_Label->contentsMargins().left();
    n_system_Label->setGeometry(left, type_system_Label->contentsMargins().top(),
                                metrics.horizontalAdvance(kGap), metrics.lineSpacing());
    n_system_Label->raise();
}
