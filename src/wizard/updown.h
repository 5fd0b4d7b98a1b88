#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Up-down arrows beside an edit. They keep no value of their own: a click only reports its
// direction, and the page's handler rewrites the edit. The two buttons are named "up" and "down".
class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent = nullptr);

    // The arrow keys on the edit step it as the buttons do.
    void AttachTo(QLineEdit* edit);

    QToolButton* up = nullptr;
    QToolButton* down = nullptr;

Q_SIGNALS:
    void clicked(bool up);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// When an arrow step writes the edit's text.
enum class WriteBack {
    Always,       // the value read is written back even when no step was possible ("abc" -> "0")
    WhenStepped,  // the text stays as it is when the value is already at its limit
};

// One arrow step on an edit holding a number: the text is read leniently, the value goes up by one
// while below `maximum` or down by one while above 0, and is written back as plain decimal.
// Returns true when the value changed.
bool StepText(QLineEdit* edit, bool up, int maximum, WriteBack writeBack);
