/*
 * TUpDown is two stacked, auto-repeating arrow buttons that only emit clicked with a direction. An
 * event filter on an attached edit turns the Up and Down keys into the same signal. StepText is
 * the helper handlers use to turn one signal into a change of the edit's number.
 */
#include "wizard/updown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/decimal.h"
#include "ui/named.h"

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    up = Named(new QToolButton(this), "up");
    down = Named(new QToolButton(this), "down");
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {up, down}) {
        button->setFixedSize(17, 11);
        button->setAutoRepeat(true);
        // The edit keeps the focus; the arrow keys on it do the same job.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    setFixedSize(17, 22);
    connect(up, &QToolButton::clicked, this, [this] { Q_EMIT clicked(true); });
    connect(down, &QToolButton::clicked, this, [this] { Q_EMIT clicked(false); });
}

void TUpDown::AttachTo(QLineEdit* edit) {
    edit->installEventFilter(this);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    // A disabled widget ignores the keys too. A handled key returns true, so the edit never
    // receives it.
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Q_EMIT clicked(key == Qt::Key_Up);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool StepText(QLineEdit* edit, bool up, int maximum, WriteBack writeBack) {
    const qint32 value = LenientToInt(edit->text());
    qint32 next = value;
    // With maximum 200, an up step on "200" and a down step on "0" both leave the value unchanged
    // and return false.
    if (up && value < maximum) {
        next = value + 1;
    } else if (!up && value > 0) {
        next = value - 1;
    }
    // With WriteBack::WhenStepped, text at a limit stays as typed. Always rewrites it in plain
    // decimal.
    if (next != value || writeBack == WriteBack::Always) {
        edit->setText(QString::number(next));
    }
    return next != value;
}
