#include "wizard/systemheading.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "ui/named.h"

namespace {

const QString kLead = QStringLiteral("Укажите характеристики системы");
const QString kGap = QStringLiteral("    ");

// The number over the heading's gap. Four spaces are narrower than a two-digit number with a space
// on each side, so the label covers the gap and its colon and draws them again, wide enough for
// 15: a space, the number centred in the room of "15", a space, the colon. Its text stays the number.
class TNumberLabel : public QLabel {
public:
    using QLabel::QLabel;

    // A pixel more beside each space: whole-pixel advances may run a pixel short of the text's.
    static constexpr int kSlack = 1;

    // The room the label takes from the left end of the gap.
    static int Width(const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(QStringLiteral(" 15 :")) + 2 * kSlack + 1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        const int space = metrics.horizontalAdvance(u' ') + kSlack;
        const int room = metrics.horizontalAdvance(QStringLiteral("15"));
        painter.drawText(QRect(space, 0, room, metrics.lineSpacing()), Qt::AlignHCenter | Qt::AlignTop,
                         text());
        painter.drawText(QPoint(space + room + space, metrics.ascent()), QStringLiteral(":"));
    }
};

}  // namespace

TSystemHeading::TSystemHeading(QWidget* parent) : QWidget(parent) {
    type_system_Label = Named(new QLabel(this), "type_system_Label");
    n_system_Label = Named(new TNumberLabel(this), "n_system_Label");
    for (QLabel* label : {type_system_Label, n_system_Label}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    type_system_Label->setWordWrap(true);
    type_system_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    type_system_Label->setGeometry(0, 0, kWidth, 3 * type_system_Label->fontMetrics().lineSpacing() + 2);
    // It hides the gap and the colon of the heading beneath it.
    n_system_Label->setAutoFillBackground(true);
    setFixedSize(kWidth, type_system_Label->height());
}

void TSystemHeading::Show(int number, const QString& caption) {
    number_ = number;
    type_system_Label->setText(kLead + kGap + QStringLiteral(":\n") + caption);
    n_system_Label->setText(QString::number(number));
    const QFontMetrics metrics(type_system_Label->font());
    const int left = metrics.horizontalAdvance(kLead) + type_system_Label->contentsMargins().left();
    n_system_Label->setGeometry(left, type_system_Label->contentsMargins().top(),
                                TNumberLabel::Width(metrics), metrics.lineSpacing());
    n_system_Label->raise();
}
