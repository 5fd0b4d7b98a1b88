#pragma once

#include <QDialog>
#include <initializer_list>

class QLabel;
class QPushButton;
class QString;

// The program's small question window: a caption, what is asked, and two buttons in a row below it.
// The first button accepts; the second rejects, as Escape and the close box do. The answer is the
// window's result: QDialog::Accepted for the first button alone.
//
// A subclass makes its controls first, in the order the focus moves through them, then lays them
// out with Build.
class TQuestionForm : public QDialog {
    Q_OBJECT

protected:
    // `name` is the window's objectName.
    TQuestionForm(QWidget* parent, const char* name);

    // Where the two buttons stand: centred right under the question, or at the right after a gap.
    enum class ButtonRow { Centred, Right };

    // The question's text as the label "Label1": plain, wrapped.
    QLabel* MakeText(const QString& text);

    // Lays the window out: `body` one below the other, then `yes` and `no`. Without `closeBox` the
    // title bar has no close box.
    void Build(const QString& caption, bool closeBox, std::initializer_list<QWidget*> body, QPushButton* yes,
               QPushButton* no, ButtonRow row = ButtonRow::Centred);
};
