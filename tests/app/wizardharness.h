#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/mainform.h"
#include "fakedialogs.h"

// The real main window in a program folder of its own, with the scripted dialogs, and the gestures
// of a user walking the wizard: controls are found by their names, as the user sees them.
struct WizardHarness {
    WizardHarness();

    QTemporaryDir folder;
    FakeDialogs dialogs;
    std::unique_ptr<TMainForm> form;

    // A settings file with one organisation "ООО «Альфа»" and its contact "Иванов", N_ORDER=16.
    void WriteSettings() const;
    // New order, object "Школа №5", counts set with the arrows (type index → count).
    void StartOrder(const QList<std::pair<int, int>>& counts);
    // A whole order of `count` o1c systems (supply diameter 50) walked to the final page with
    // "ООО «Альфа»", "Иванов", number 17 and the comment "Школа №5"; the settings file is written first.
    void ComposeOrder(int count = 1);

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        return form->findChild<T*>(name);
    }
    // Shows the window and waits until it is active, for checks of the keyboard focus.
    void ShowWindow() const;
    void Click(const QString& buttonName) const;
    // Presses the up or down arrow of a TUpDown by name.
    void Arrow(const QString& upDownName, bool up) const;
    // Picks an entry of a list as the user does (the change rule runs).
    void Pick(const QString& comboName, const QString& text) const;
    QString CurrentPage() const;

    // Answers for the next modal windows.
    void AnswerError(bool goOn);      // "Ошибка": "Продолжить" or "Исправить"
    void AnswerNextSystem(bool yes);  // "Перейти к следующей системе?"
    void AnswerButton(const QString& buttonName);  // presses a named button of the next window
};

// The harness's settings file (see WriteSettings) in another program folder.
void WriteSettingsIn(const QString& programFolder);

// Presses a named button of a dialog and returns the dialog's result.
int PressIn(QDialog& dialog, const QString& buttonName);
