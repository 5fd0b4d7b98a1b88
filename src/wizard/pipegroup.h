#pragma once

#include <QGroupBox>
#include <QString>
#include <vector>

#include "wizard/walkdialogs.h"

class Dialogs;
class QLineEdit;
class TDropDownComboBox;

// The pipes that have a pipe block: the measurement page's supply and return pipes and the pipe of
// the temperature page's additional channel.
enum class PipeRole { Supply, Return, Channel };

// A pipe's checks; a page runs them in its own order, interleaved with its other checks.
struct TPipeChecks {
    PageCheck diameter;  // no diameter chosen
    PageCheck range;     // no range chosen
    PageCheck ownMin;    // own range without its minimum
    PageCheck ownMax;    // own range without its maximum
    PageCheck reversed;  // own range's maximum below its minimum
};

// One pipe: the diameter list, the list of that diameter's standard flow ranges ending in
// "другой", and the own range (two edits with their labels), shown while "другой" is chosen.
// Picking a diameter refills the range list; opening the range list before a diameter is chosen
// asks for one. The controls are named from a table, one row a pipe.
class TPipeGroup : public QGroupBox {
    Q_OBJECT

public:
    TPipeGroup(PipeRole pipe, Dialogs& dialogs, QWidget* parent);

    // The range lists leave out Д0 and Д1 (type oo2cr).
    void SetReverse(bool reverse) { reverse_ = reverse; }

    // No diameter and no range chosen.
    void ClearChoice();
    // No choice, and the own range hidden and emptied; `emptyRangeList` also removes the range
    // list's entries.
    void Reset(bool emptyRangeList = false);
    // Selects a stored diameter, refills the range list for it and selects the stored range.
    void ShowChoice(qint32 diameter, const QString& range);
    void SetOwnRange(const QString& min, const QString& max);
    // The own range is stored only while "другой" is chosen.
    void Store(qint32& diameter, QString& range, bool& own, QString& ownMin, QString& ownMax) const;

    // Takes the leader's diameter and refills the range list for it.
    void FollowDiameter(const TPipeGroup& leader);
    // Takes the leader's range, with the leader's own range shown or hidden.
    void FollowRange(const TPipeGroup& leader);

    QString DiameterText() const;
    bool OtherChosen() const;  // "другой"
    void ShowOwnRange(bool shown);

    // The lists with their labels; the own range's labels.
    void SetListsEnabled(bool enabled);
    void SetOwnLabelsEnabled(bool enabled);
    // The lists are offered on `page`: enabled and not hidden there.
    bool Offered(const QWidget* page) const;

    // The checks with this pipe's codes and "Ошибка" lines: the lists' while they are offered on
    // `page`, the own range's while it is shown there.
    TPipeChecks Checks(const QWidget* page) const;

Q_SIGNALS:
    // The user picked an entry; the pipe's own rules have run.
    void diameterPicked();
    void rangePicked();

private:
    void Refill();
    void DiameterActivated();
    void RangeActivated();
    void RangeAboutToDropDown();

    PipeRole pipe_;
    Dialogs& dialogs_;
    bool reverse_ = false;
    TDropDownComboBox* diameter_ = nullptr;
    TDropDownComboBox* range_ = nullptr;
    QLineEdit* ownMin_ = nullptr;
    QLineEdit* ownMax_ = nullptr;
    std::vector<QWidget*> lists_;      // the two lists and their labels
    std::vector<QWidget*> own_;        // the own range's labels and edits
    std::vector<QWidget*> ownLabels_;  // the own range's labels
};
