#include "wizard/pageframe.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/named.h"
#include "wizard/pagelayout.h"

namespace {

// Presses the page's next button when Enter reaches the page: a control that has no use for Enter
// passes it on to its parents, as in a dialog with a default button.
class EnterPressesNext : public QObject {
public:
    EnterPressesNext(QWidget* page, QPushButton* next) : QObject(page), next_(next) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !next_->isVisible() ||
            !next_->isEnabled()) {
            return false;
        }
        next_->click();
        return true;
    }

private:
    QPushButton* next_;
};

}  // namespace

TPageButtons FramePage(QWidget* page, QLayout* content, const TPageButtonNames& names) {
    TPageButtons buttons;
    buttons.back = Named(new QPushButton(QString::fromUtf16(names.backText), page), names.back);
    buttons.cancel = Named(new QPushButton(QStringLiteral("Отмена"), page), names.cancel);
    // One size for every page button, wide enough for the widest caption any page uses.
    int width = 0;
    for (const char16_t* text : {u"<< Назад", u"<<Назад", u"Отмена", u"Далее >>", u"Далее>>"}) {
        QPushButton probe(QString::fromUtf16(text));
        width = std::max(width, probe.sizeHint().width());
    }
    const QSize size(std::max(width, 96), buttons.cancel->sizeHint().height());

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch();
    for (QPushButton* button : {buttons.back, buttons.cancel}) {
        button->setFixedSize(size);
        row->addWidget(button);
    }
    if (names.next) {
        buttons.next = Named(new QPushButton(QString::fromUtf16(names.nextText), page), names.next);
        buttons.next->setFixedSize(size);
        row->addWidget(buttons.next);
        page->installEventFilter(new EnterPressesNext(page, buttons.next));
    } else {
        row->addSpacing(row->spacing() + size.width());
    }
    // Hidden buttons keep their places, so the others do not move.
    KeepPlaceWhenHidden(std::initializer_list<QWidget*>{buttons.back, buttons.cancel});

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(content, 1);
    layout->addLayout(row);
    return buttons;
}
