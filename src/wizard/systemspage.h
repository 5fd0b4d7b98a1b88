#pragma once

#include <QList>
#include <array>

#include "wizard/systemcounts.h"
#include "wizard/wizardpage.h"

class Dialogs;
class QLineEdit;

// The page "Panel2": the object's name and how many systems of each type it has. The arrows change
// a count together with the order's system list; a count may also be typed, and is then applied as
// the same run of arrow steps when the edit is left, so the records always stay in step.
class TSystemsPage : public TWizardPage {
    Q_OBJECT

public:
    TSystemsPage(Dialogs& dialogs, TOrder& order, QWidget* parent = nullptr);
    ~TSystemsPage() override;

    // A new order: no object name, no systems.
    void Clear();
    // The object's name, (name, address) as typed.
    QString ObjectName() const;
    void SetObjectName(const QString& name);

    // Applies the counts typed since the last step, as the arrows would, without telling the user of
    // counts lowered to keep the total within 15: the order's records move with them. Done before the
    // counts are read, in case an edit is still being typed in.
    void ApplyPendingCounts();
    // The applied counts, always within the limits.
    TSystemCounts Counts() const { return applied_; }
    // Shows counts of an order (the records already match them); counts beyond the limits are cut
    // down to them, and nothing is moved.
    void ShowCounts(const TSystemCounts& counts);
    // The checks before the walk over the systems may start: an object name, at least one system.
    bool CheckBeforeLeaving();

private:
    // One arrow step of type k (0-based).
    void ChangeSystemCount(int k, bool up);
    // Applies every count typed since the last step, one arrow step at a time. Returns the types whose
    // typed count had to be lowered to keep the total within 15.
    QList<int> ApplyTypedCounts();
    // The same, telling the user of every count lowered.
    void ApplyTypedCountsAndTell();
    void ShowAppliedCounts();

    Dialogs& dialogs_;
    TOrder& order_;
    QLineEdit* object_name_edit_ = nullptr;
    std::array<QLineEdit*, kTypeCount> count_edits_{};  // o1cEdit ... cwEdit
    // The counts the system list follows.
    TSystemCounts applied_{};
};
