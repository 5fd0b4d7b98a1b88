#pragma once

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// The flow sensors of a channel, asked the same way on the measurement page and for the
// temperature page's additional channel: electromagnetic sensors, or impulse meters of other makers
// with their litres per impulse. The pages lay the controls out and add the litres' edits.
struct TSensorChoice {
    QGroupBox* box;
    QRadioButton* elMag;
    QRadioButton* impulse;
    QLabel* makers;  // "производителей", the second line of the impulse choice
    QLabel* litres;  // the heading of the litres per impulse
};

// The controls' names, in the order of the fields above.
struct TSensorChoiceNames {
    const char* box;
    const char* elMag;
    const char* impulse;
    const char* makers;
    const char* litres;
};

TSensorChoice MakeSensorChoice(const TSensorChoiceNames& names, QWidget* parent);
