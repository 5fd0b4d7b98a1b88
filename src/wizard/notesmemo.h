#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class QLabel;

// The memo of the order's notes. Its lines go into the Windows-1251 order file, so it refuses
// characters the code page cannot hold, as the program's edits do; a line break always starts a new
// line of its own. The order keeps ten note lines, so the memo refuses any edit after which it would
// hold more (typed, pasted, dropped, or a deletion that makes a line wrap anew) and shows its hint.
// It wraps at a fixed width whatever the page's size, so the lines the user sees are the ones saved:
// those of NoteMemoLines, in the card's typeface, larger.
class TNotesMemo : public QPlainTextEdit {
public:
    // `limitHint` is shown while the memo holds ten lines or more and after it refused an edit.
    TNotesMemo(QLabel* limitHint, QWidget* parent);

    // The text, lines separated by "\n", as typed (toPlainText() would turn no-break spaces, which the
    // code page holds, into blanks).
    QString Text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // A move within the memo removes the dragged text and inserts it: both are taken back together.
    void dropEvent(QDropEvent* event) override;
    // The standard menu, run here so that its cut, delete and paste are checked like keys.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Refusal { None, Encoding, Limit };

    // The text is laid out exactly as wide as a note line of the card.
    void FitWidth();
    // Whether the memo may take the text in place of its selection.
    bool Fits(const QString& text) const;
    // Runs one user edit and takes it back whole when it was refused on the way or leaves more lines
    // than the memo may hold (and more than it held: text shown from a file may hold more, and can
    // then still be shortened).
    template <typename Edit>
    void Guarded(Edit edit);
    void TakeBack(const QString& before, int steps, int anchor, int position);

    QLabel* limit_hint_;
    bool guarding_ = false;
    Refusal refusal_ = Refusal::None;
};

// The memo lines of a notes text (typed lines separated by "\n"): every typed line broken where it
// would pass kCardNoteWidth on the card, at a word boundary where there is one. Joined again they
// give the typed line; an empty typed line stays one empty memo line.
QStringList NoteMemoLines(const QString& text);
