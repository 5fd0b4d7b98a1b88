#pragma once

#include <QObject>

#include "app/windowstate.h"
#include "order/order.h"

class Dialogs;
class QStackedWidget;
class QWidget;
class TMeasurementPage;
class TSystemHeading;
class TSystemPage;
class TSystemsPage;
class TTemperaturePage;

// The walk over the systems of the order: the measurement page and the temperature page of every
// system in turn, as many systems as the systems page counts. Each system's pages are reset for its
// type and show its record; leaving them stores them back into it, and the result of each page's
// checks is kept in the window state. The pages show the system's number and type in the heading
// they share, and its scheme.
class TSystemWalk : public QObject {
    Q_OBJECT

public:
    // `window` is the main window: the pages are in its stack, and the walk's questions open over it.
    TSystemWalk(Dialogs& dialogs, TOrder& order, TWindowState& state, QWidget* window, QStackedWidget* pages,
                TSystemsPage* systems, TMeasurementPage* measurement, TTemperaturePage* temperature);

    // The number of the system whose pages are shown (1-based), 0 before the first.
    int CurrentSystem() const { return current_; }
    // The number of systems of the order: the sum of the counts on the systems page.
    int TotalSystems() const;

    // Starts at the first system.
    void Begin();
    // Comes back from the page after the walk to the last system's temperature page.
    void ReturnToLast();
    // The pages of the current system go into its record.
    void StoreCurrent();
    // The same into another order, while one of the current system's pages is shown: the order as the
    // pages show it, for which the walk's own order must not change.
    void StoreShownInto(TOrder& target) const;

Q_SIGNALS:
    // Back from the first system's measurement page.
    void leftBeforeFirst();
    // Forward from the last system's temperature page.
    void leftAfterLast();

private:
    // The type of system n (1-based) by the counts on the systems page.
    int SystemType(int n) const;
    // Makes system n current: its pages reset for its type, its record shown, then `page`.
    void Enter(int n, TSystemPage* page);
    // Shows one of the current system's pages with its heading and scheme.
    void Show(TSystemPage* page);
    void MeasurementNext();
    void MeasurementBack();
    void TemperatureNext();
    void StoreInto(TOrder& target) const;

    Dialogs& dialogs_;
    TOrder& order_;
    TWindowState& state_;
    QWidget* window_;
    QStackedWidget* pages_;
    TSystemsPage* systems_;
    TMeasurementPage* measurement_;
    TTemperaturePage* temperature_;
    // The heading the two pages share.
    TSystemHeading* heading_;
    int current_ = 0;
};
