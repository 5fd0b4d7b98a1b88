/*
 * Gives every wizard page its shared frame. A subclass builds its picture area, heading and
 * content, then calls Frame once to lay them above a row of back, "Отмена" and optional next
 * buttons of one common size. The buttons' clicks are re-emitted as the page's request signals. An
 * event filter on the page turns a plain Enter that reaches the page into a click on next.
 * SetPicture and Picture rely on MakePictureArea having set picture_ first.
 */
#include "wizard/wizardpage.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/named.h"
#include "wizard/pagelayout.h"

using namespace Qt::StringLiterals;

namespace {

// Presses the page's next button when Enter reaches the page: a control that has no use for Enter
// passes it on to its parents, as in a dialog with a default button.
class EnterPressesNext : public QObject {
public:
    // The page becomes the filter's parent, so the filter is deleted with the page.
    EnterPressesNext(QWidget* page, QPushButton* next) : QObject(page), next_(next) {}

protected:
    // Installed on the page itself, this filter sees only the key presses delivered to the page,
    // including those a child ignored and passed up.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad bit is masked out, so keypad Enter counts, but Shift+Enter or Ctrl+Return
        // does not. A hidden or disabled next button leaves the event to go on.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !next_->isVisible() ||
            !next_->isEnabled()) {
            return false;
        }
        next_->click();
        // Returning true consumes the key so no parent handles it a second time.
        return true;
    }

private:
    QPushButton* next_;
};

}  // namespace

TWizardPage::TWizardPage(const char* name, QWidget* parent) : QWidget(parent) {
    Named(this, name);
}

void TWizardPage::SetPicture(const QPixmap& picture) {
    picture_->setPixmap(picture);
}

QWidget* TWizardPage::MakePictureArea(const char* boxName, const char* imageName, QSize size, int margin) {
    // With no box, the bare label is returned and margin is ignored.
    if (!boxName) {
        picture_ = Named(new QLabel(this), imageName);
        picture_->setFixedSize(size);
        return picture_;
    }
    auto* box = Named(new QGroupBox(this), boxName);
    picture_ = Named(new QLabel(box), imageName);
    picture_->setFixedSize(size);
    auto* layout = new QVBoxLayout(box);
    // A negative margin keeps the style's default margins.
    if (margin >= 0) {
        layout->setContentsMargins(margin, margin, margin, margin);
    }
    layout->addWidget(picture_);
    return box;
}

QLabel* TWizardPage::MakeHeading(const QString& text, const char* name) {
    auto* heading = Named(new QLabel(text, this), name);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

void TWizardPage::Frame(QLayout* content, const TPageButtonNames& names) {
    back_ = Named(new QPushButton(QString::fromUtf16(names.backText), this), names.back);
    auto* cancel = Named(new QPushButton(u"Отмена"_s, this), names.cancel);
    // One size for every page button, wide enough for the widest caption any page uses.
    int width = 0;
    // Temporary buttons measure each caption any page uses, spaced and unspaced. For example, a
    // widest hint of 88 px still gives 96 px, and the height comes from the cancel button's hint.
    for (const char16_t* text : {u"<< Назад", u"<<Назад", u"Отмена", u"Далее >>", u"Далее>>"}) {
        QPushButton probe(QString::fromUtf16(text));
        width = std::max(width, probe.sizeHint().width());
    }
    const QSize size(std::max(width, 96), cancel->sizeHint().height());

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch();
    for (QPushButton* button : {back_, cancel}) {
        button->setFixedSize(size);
        row->addWidget(button);
    }
    if (names.next) {
        auto* next = Named(new QPushButton(QString::fromUtf16(names.nextText), this), names.next);
        next->setFixedSize(size);
        row->addWidget(next);
        installEventFilter(new EnterPressesNext(this, next));
        connect(next, &QPushButton::clicked, this, &TWizardPage::nextRequested);
    } else {
        // Without next, an empty slot of one spacing plus one button width keeps back and "Отмена"
        // where they stand on pages that have next.
        row->addSpacing(row->spacing() + size.width());
    }
    // Hidden buttons keep their places, so the others do not move.
    KeepPlaceWhenHidden(std::initializer_list<QWidget*>{back_, cancel});
    connect(back_, &QPushButton::clicked, this, &TWizardPage::backRequested);
    connect(cancel, &QPushButton::clicked, this, &TWizardPage::cancelRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    // Stretch 1 gives the content all spare height, which keeps the button row pinned to the
    // bottom.
    layout->addLayout(content, 1);
    layout->addLayout(row);
}

QLayout* TWizardPage::BesidePicture(QWidget* pictureArea, QLayout* rest) {
    auto* columns = new QHBoxLayout;
    // The picture keeps its own width at the top left, and stretch 1 gives the rest all spare
    // width.
    columns->addWidget(pictureArea, 0, Qt::AlignTop);
    columns->addLayout(rest, 1);
    return columns;
}
