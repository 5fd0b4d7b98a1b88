/*
 * Drives the per-system part of the wizard. For system n it resets the measurement and temperature
 * pages for that system's type, fills them from the order's record when it was already filled, and
 * switches the shared stack to one of them. Next and Back move through the systems, storing the
 * pages into the record and the check codes into the window state. current_ is the only position
 * kept, and every method reads it.
 */
#include "app/systemwalk.h"

#include <QStackedWidget>
#include <algorithm>
#include <numeric>

#include "order/systemtypes.h"
#include "wizard/measurementpage.h"
#include "wizard/systemheading.h"
#include "wizard/systemspage.h"
#include "wizard/temperaturepage.h"
#include "wizard/walkdialogs.h"

TSystemWalk::TSystemWalk(Dialogs& dialogs, TOrder& order, TWindowState& state, QWidget* window,
                         QStackedWidget* pages, TSystemsPage* systems, TMeasurementPage* measurement,
                         TTemperaturePage* temperature)
    : QObject(window),
      dialogs_(dialogs),
      order_(order),
      state_(state),
      window_(window),
      pages_(pages),
      systems_(systems),
      measurement_(measurement),
      temperature_(temperature),
      heading_(new TSystemHeading) {
    measurement_->PlaceHeading(*heading_);
    connect(measurement_, &TWizardPage::nextRequested, this, &TSystemWalk::MeasurementNext);
    connect(measurement_, &TWizardPage::backRequested, this, &TSystemWalk::MeasurementBack);
    connect(temperature_, &TWizardPage::nextRequested, this, &TSystemWalk::TemperatureNext);
    // Back from the temperature page only switches pages, with nothing stored or reset.
    connect(temperature_, &TWizardPage::backRequested, this, [this] { Show(measurement_); });
}

int TSystemWalk::TotalSystems() const {
    const TSystemCounts counts = systems_->Counts();
    // The counts are summed as qint64, then held to 0..kMaxSystems, so counts 2 and 3 give 5 when
    // kMaxSystems allows it.
    return std::clamp<int>(static_cast<int>(std::accumulate(counts.begin(), counts.end(), qint64{0})), 0,
                           kMaxSystems);
}

void TSystemWalk::Begin() {
    Enter(1, measurement_);
}

void TSystemWalk::ReturnToLast() {
    Enter(current_, temperature_);
}

void TSystemWalk::StoreCurrent() {
    StoreInto(order_);
}

void TSystemWalk::StoreShownInto(TOrder& target) const {
    const QWidget* shown = pages_->currentWidget();
    if (shown == measurement_ || shown == temperature_) {
        StoreInto(target);
    }
}

void TSystemWalk::StoreInto(TOrder& target) const {
    const int i = current_ - 1;
    // Before Begin, current_ is 0, so i is -1 and nothing is stored.
    if (i < 0 || i >= kMaxSystems) {
        return;
    }
    // Only record i goes through ResetSystems before both pages write into it.
    ResetSystems(target, i, i + 1);
    measurement_->StoreInto(target.systems[i]);
    temperature_->StoreInto(target.systems[i]);
}

int TSystemWalk::SystemType(int n) const {
    return std::max(SystemTypeOf(systems_->Counts(), n), 0);
}

void TSystemWalk::Enter(int n, TSystemPage* page) {
    // This is set first because SystemType, ShowRecord's choice and Show all read current_.
    current_ = n;
    const int type = SystemType(n);
    // Both pages are reset before the record is shown, so a system never filled shows defaults and
    // not the previous system's entries.
    measurement_->ResetPage(type);
    temperature_->ResetPage(type, EarlierColdLength(order_, n));
    if (n >= 1 && n <= kMaxSystems && order_.systems[n - 1].filled) {
        measurement_->ShowRecord(order_.systems[n - 1]);
        temperature_->ShowRecord(order_.systems[n - 1]);
    }
    Show(page);
}

void TSystemWalk::Show(TSystemPage* page) {
    page->ShowSystem(*heading_, current_, SystemType(current_));
    pages_->setCurrentWidget(page);
}

void TSystemWalk::MeasurementNext() {
    const int n = current_;
    const PageCheckResult result = measurement_->RunChecks();
    // The code is kept whether or not the page lets the walk go on.
    state_.page_checks[n - 1][0] = result.code;
    if (result.go_on) {
        Show(temperature_);
    }
    // A system passed for the first time gets thermometers as long as its supply pipe is wide.
    if (!order_.systems[n - 1].filled) {
        temperature_->ProposeLength(measurement_->SupplyDiameter());
    }
}

void TSystemWalk::MeasurementBack() {
    const int n = current_;
    // The pages are stored before leaving, also when leaving before the first system.
    StoreCurrent();
    if (n <= 1) {
        Q_EMIT leftBeforeFirst();
        return;
    }
    Enter(n - 1, temperature_);
}

void TSystemWalk::TemperatureNext() {
    const int n = current_;
    const PageCheckResult result = temperature_->RunChecks();
    state_.page_checks[n - 1][1] = result.code;
    if (!result.go_on) {
        return;
    }
    StoreCurrent();
    if (n < TotalSystems()) {
        // When the question is declined, the temperature page stays shown.
        if (AskNextSystem(dialogs_, window_)) {
            Enter(n + 1, measurement_);
        }
    } else {
        Q_EMIT leftAfterLast();
    }
}
