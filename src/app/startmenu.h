#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QPixmap;
class QPushButton;

// "Panel1", the start menu: the start picture, a few lines about the program, and a column of
// buttons, each with its label beside it, that start the wizard or do the other things the program
// offers. The buttons are the menu's requests to the main window.
class TStartMenu : public QWidget {
    Q_OBJECT

public:
    explicit TStartMenu(const QPixmap& picture, QWidget* parent = nullptr);

    // Enables or disables the five buttons that need the settings file; their labels grey out with
    // them.
    void EnableSettingsButtons(bool enabled);
    // Gives the focus to the first enabled button.
    void FocusFirstButton();

Q_SIGNALS:
    void newOrderRequested();
    void newFromEarlierRequested();
    void continueRequested();
    void viewRequested();
    void mailRequested();
    void settingsRequested();
    void exitRequested();

private:
    std::array<QPushButton*, 7> buttons_{};
    std::array<QLabel*, 7> labels_{};  // beside the buttons, named after them
};
