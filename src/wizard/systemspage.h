#pragma once

#include <QList>
#include <QWidget>
#include <array>

#include "wizard/systemcounts.h"

class Dialogs;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;

// The page "Panel2": the object's name and how many systems of each type it has. The arrows change
// a count together with the order's system list; a count may also be typed, and is then applied as
// the same run of arrow steps when the edit is left, so the records always stay in step.
class TSystemsPage : public QWidget {
    Q_OBJECT

public:
    TSystemsPage(Dialogs& dialogs, TOrder& order, QWidget* parent = nullptr);
    ~TSystemsPage() override;

    // The counts shown, always within the limits. A typed count not yet applied is applied first.
    TSystemCounts Counts() const;
    // Shows counts of an order (the records already match them); counts beyond the limits are cut
    // down to them, and nothing is moved.
    void ShowCounts(const TSystemCounts& counts);
    // One arrow step of type k (0-based).
    void ChangeSystemCount(int k, bool up);
    // The checks before the walk over the systems may start: an object name, at least one system.
    bool CheckBeforeLeaving();

    QLabel* Label106 = nullptr;
    QLineEdit* ObjectNameEdit = nullptr;
    QLabel* Label79 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QLabel*, kTypeCount> type_labels{};          // o1cLabel ... cwLabel
    std::array<QLineEdit*, kTypeCount> type_count_edits{};  // o1cEdit ... cwEdit
    std::array<TUpDown*, kTypeCount> type_arrows{};         // UpDown1 ... UpDown11
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Image1 = nullptr;              // the start picture, set by the main window
    QPushButton* BackButton1 = nullptr;    // "<<Назад", never shown: this is the wizard's first page
    QPushButton* NextButton1 = nullptr;    // "Далее >>"
    QPushButton* CancelButton1 = nullptr;  // "Отмена"

private:
    // Applies every count typed since the last step, one arrow step at a time. Returns the types whose
    // typed count had to be lowered to keep the total within 15.
    QList<int> ApplyTypedCounts() const;
    // The same, telling the user of every count lowered.
    void ApplyTypedCountsAndTell();
    void ShowAppliedCounts() const;

    Dialogs& dialogs_;
    TOrder& order_;
    // The counts the system list follows. Reading the counts may apply a pending typed count, hence
    // mutable: what is read always matches the records.
    mutable TSystemCounts applied_{};
};
