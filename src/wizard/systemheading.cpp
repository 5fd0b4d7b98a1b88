#include "wizard/systemheading.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "ui/named.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLead = u"Укажите характеристики системы"_s;
const QString kGap = u"    "_s;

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
        return metrics.horizontalAdvance(u" 15 :"_s) + 2 * kSlack + 1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        const int space = metrics.horizontalAdvance(u' ') + kSlack;
        const int room = metrics.horizontalAdvance(u"15"_s);
        painter.drawText(QRect(space, 0, room, metrics.lineSpacing()), Qt::AlignHCenter | Qt::AlignTop,
                         text());
        painter.drawText(QPoint(space + room + space, metrics.ascent()), u":"_s);
    }
};

}  // namespace

TSystemHeading::TSystemHeading(QWidget* parent) : QWidget(parent) {
    type_label_ = Named(new QLabel(this), "type_system_Label");
    number_label_ = Named(new TNumberLabel(this), "n_system_Label");
    for (QLabel* label : {type_label_, number_label_}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    type_label_->setWordWrap(true);
    type_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    type_label_->setGeometry(0, 0, kWidth, 3 * type_label_->fontMetrics().lineSpacing() + 2);
    // It hides the gap and the colon of the heading beneath it.
    number_label_->setAutoFillBackground(true);
    setFixedSize(kWidth, type_label_->height());
}

void TSystemHeading::Show(int number, const QString& caption) {
    type_label_->setText(kLead + kGap + u":\n"_s + caption);
    number_label_->setText(QString::number(number));
    const QFontMetrics metrics(type_label_->font());
    const int left = metrics.horizontalAdvance(kLead) + type_label_->contentsMargins().left();
    number_label_->setGeometry(left, type_label_->contentsMargins().top(), TNumberLabel::Width(metrics),
                               metrics.lineSpacing());
    number_label_->raise();
}
