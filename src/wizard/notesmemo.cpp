#include "wizard/notesmemo.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <limits>
#include <memory>

#include "card/drawordercard.h"
#include "card/paintersurface.h"
#include "common/cp1251.h"
#include "order/order.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kNoteFontPixels = 12;
// Card units are pixels at 96 per inch, where the card's 8-point note font is 32/3 pixels high.
constexpr int kNoteWrapPixels = kCardNoteWidth * kNoteFontPixels * 3 / 32;

QFont NoteFont() {
    InstallCardFontSubstitution();
    QFont font(kCardFontName);
    font.setStyleHint(QFont::Serif);
    font.setKerning(false);  // as on the card
    font.setPixelSize(kNoteFontPixels);
    return font;
}

// The memo lines of the text, up to the first `limit` of them.
QStringList WrapNotes(const QString& text, qsizetype limit) {
    const QFont font = NoteFont();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    qsizetype start = 0;
    while (lines.size() < limit) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        const QString typed = text.mid(start, end - start);
        if (typed.isEmpty()) {
            lines << typed;
        } else {
            QTextLayout layout(typed, font);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < limit;
                 line = layout.createLine()) {
                line.setLineWidth(kNoteWrapPixels);
                lines << typed.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
        }
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// The number of memo lines of the text, counted up to one more than `most`.
int MemoLineCount(const QString& text, int most = kMaxNoteLines) {
    return static_cast<int>(WrapNotes(text, most + 1).size());
}

// At most ten lines, or, for a memo that holds more (shown from a file), no more than before.
bool Allowed(const QString& before, const QString& after) {
    int most = kMaxNoteLines;
    if (MemoLineCount(before) > kMaxNoteLines) {
        most = static_cast<int>(NoteMemoLines(before).size());
    }
    return MemoLineCount(after, most) <= most;
}

}  // namespace

TNotesMemo::TNotesMemo(QLabel* limitHint, QWidget* parent) : QPlainTextEdit(parent), limit_hint_(limitHint) {
    setFont(NoteFont());
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A scroll bar would narrow the text and move the line breaks.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitWidth();
    // As tall as the ten lines it may hold, no taller.
    const int margins = 2 * (frameWidth() + qCeil(document()->documentMargin()));
    setFixedHeight(qCeil(QFontMetricsF(font()).lineSpacing() * kMaxNoteLines) + margins);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        const int lines = MemoLineCount(Text());
        if (lines > kMaxNoteLines) {
            limit_hint_->show();
        } else if (lines < kMaxNoteLines) {
            limit_hint_->hide();
        }
    });
}

QString TNotesMemo::Text() const {
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines.join(u'\n');
}

template <typename Edit>
void TNotesMemo::Guarded(Edit edit) {
    if (guarding_) {
        edit();
        return;
    }
    guarding_ = true;
    refusal_ = Refusal::None;
    QTextDocument* doc = document();
    const QString before = Text();
    const int anchor = textCursor().anchor();  // numbers: a cursor would move with the edit
    const int position = textCursor().position();
    const int steps = doc->availableUndoSteps();
    const bool modified = doc->isModified();
    doc->setModified(false);  // the edit then gets an undo step of its own and can be undone alone
    edit();
    const QString after = Text();
    bool changed = after != before;
    if (changed && refusal_ == Refusal::None && !Allowed(before, after)) {
        refusal_ = Refusal::Limit;
    }
    if (changed && refusal_ != Refusal::None) {
        TakeBack(before, steps, anchor, position);
        changed = false;
    }
    doc->setModified(modified || changed);
    guarding_ = false;
    if (refusal_ == Refusal::Limit) {
        limit_hint_->show();
    }
}

void TNotesMemo::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        // A soft line break would stay inside one note line; make it a real one.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        Guarded([&] { QPlainTextEdit::keyPressEvent(&enter); });
        return;
    }
    if (!cp1251::CanEncode(event->text())) {
        return;
    }
    Guarded([&] { QPlainTextEdit::keyPressEvent(event); });
}

void TNotesMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        return;
    }
    QString text = source->text();
    text.replace(u"\r\n"_s, u"\n"_s);
    for (QChar& c : text) {
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = u'\n';
        }
    }
    if (!cp1251::CanEncode(text)) {
        refusal_ = Refusal::Encoding;  // refused whole, as the edits refuse a paste
        return;
    }
    if (!Fits(text)) {
        refusal_ = Refusal::Limit;  // not even tried: the text may be large
        limit_hint_->show();
        return;
    }
    QMimeData plain;
    plain.setText(text);
    Guarded([&] { QPlainTextEdit::insertFromMimeData(&plain); });
}

void TNotesMemo::inputMethodEvent(QInputMethodEvent* event) {
    if (!cp1251::CanEncode(event->commitString())) {
        QInputMethodEvent refused(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&refused);
        return;
    }
    Guarded([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void TNotesMemo::dropEvent(QDropEvent* event) {
    Guarded([&] { QPlainTextEdit::dropEvent(event); });
}

void TNotesMemo::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    Guarded([&] { menu->exec(event->globalPos()); });
}

void TNotesMemo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        FitWidth();
    }
}

void TNotesMemo::FitWidth() {
    setViewportMargins(0, 0, 0, 0);
    const qreal margin = document()->documentMargin();
    setFixedWidth(kNoteWrapPixels + qCeil(2 * margin) + 2 * frameWidth());
}

bool TNotesMemo::Fits(const QString& text) const {
    const QString before = Text();
    const QTextCursor cursor = textCursor();
    QString after = before;
    after.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), text);
    return Allowed(before, after);
}

void TNotesMemo::TakeBack(const QString& before, int steps, int anchor, int position) {
    QTextDocument* doc = document();
    while (doc->availableUndoSteps() > steps) {
        doc->undo();
    }
    doc->clearUndoRedoStacks(QTextDocument::RedoStack);
    if (Text() != before) {
        setPlainText(before);  // not expected; the text matters more than the undo history
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QStringList NoteMemoLines(const QString& text) {
    return WrapNotes(text, std::numeric_limits<qsizetype>::max());
}
