// The walk over the wizard's pages: from the systems page through the two pages of every system
// to the features, products and final pages, and back.

#include <algorithm>
#include <numeric>

#include "app/mainform.h"
#include "order/systemtypes.h"
#include "wizard/featurespage.h"
#include "wizard/finalpage.h"
#include "wizard/measurementpage.h"
#include "wizard/productspage.h"
#include "wizard/systemheading.h"
#include "wizard/systemspage.h"
#include "wizard/temperaturepage.h"
#include "wizard/walkdialogs.h"

void TMainForm::ConnectPages() {
    for (TWizardPage* page : std::initializer_list<TWizardPage*>{systems_page_, measurement_page_, temperature_page_,
                                                                 features_page_, products_page_}) {
        connect(page, &TWizardPage::cancelRequested, this, [this, page] { Cancel(page); });
    }
    connect(systems_page_, &TWizardPage::nextRequested, this, &TMainForm::LeaveSystemsPage);
    connect(measurement_page_, &TWizardPage::nextRequested, this, &TMainForm::MeasurementNext);
    connect(measurement_page_, &TWizardPage::backRequested, this, &TMainForm::MeasurementBack);
    connect(temperature_page_, &TWizardPage::nextRequested, this, &TMainForm::TemperatureNext);
    connect(temperature_page_, &TWizardPage::backRequested, this, [this] { ShowSystemPage(measurement_page_); });
    connect(features_page_, &TWizardPage::nextRequested, this, &TMainForm::FeaturesNext);
    connect(features_page_, &TWizardPage::backRequested, this,
            [this] { EnterSystem(current_system_, temperature_page_); });
    connect(products_page_, &TWizardPage::nextRequested, this, [this] { ShowPage(final_page_); });
    connect(products_page_, &TWizardPage::backRequested, this, [this] { ShowPage(features_page_); });
    connect(final_page_, &TWizardPage::backRequested, this, [this] { ShowPage(products_page_); });
    connect(final_page_, &TWizardPage::cancelRequested, this, &TMainForm::LeaveFinalPage);
    connect(final_page_, &TFinalPage::saveRequested, this, [this] { SaveOrder(final_page_->FinalPageCheck()); });
    connect(final_page_, &TFinalPage::previewRequested, this, &TMainForm::PreviewOrder);
}

int TMainForm::TotalSystems() const {
    const TSystemCounts counts = systems_page_->Counts();
    return std::clamp<int>(static_cast<int>(std::accumulate(counts.begin(), counts.end(), qint64{0})), 0,
                           kMaxSystems);
}

int TMainForm::SystemType(int n) const {
    return std::max(SystemTypeOf(systems_page_->Counts(), n), 0);
}

void TMainForm::EnterSystem(int n, TSystemPage* page) {
    current_system_ = n;
    const int type = SystemType(n);
    measurement_page_->ResetPage(type);
    temperature_page_->ResetPage(type, EarlierColdLength(order, n));
    ShowSystemRecord(n - 1);
    ShowSystemPage(page);
}

void TMainForm::ShowSystemPage(TSystemPage* page) {
    page->ShowSystem(*heading_, current_system_, SystemType(current_system_));
    ShowPage(page);
}

void TMainForm::ShowSystemRecord(int i) {
    if (i < 0 || i >= kMaxSystems || !order.systems[i].filled) {
        return;
    }
    measurement_page_->ShowRecord(order.systems[i]);
    temperature_page_->ShowRecord(order.systems[i]);
}

void TMainForm::StoreSystemPages(int i) {
    if (i < 0 || i >= kMaxSystems) {
        return;
    }
    ResetSystems(order, i, i + 1);
    measurement_page_->StoreInto(order.systems[i]);
    temperature_page_->StoreInto(order.systems[i]);
}

void TMainForm::LeaveSystemsPage() {
    // A count still being typed counts too.
    systems_page_->ApplyPendingCounts();
    if (systems_page_->CheckBeforeLeaving()) {
        EnterSystem(1, measurement_page_);
    }
}

void TMainForm::MeasurementNext() {
    const int n = current_system_;
    const PageCheckResult result = measurement_page_->RunChecks();
    state.page_checks[n - 1][0] = result.code;
    if (result.go_on) {
        ShowSystemPage(temperature_page_);
    }
    // A system passed for the first time gets thermometers as long as its supply pipe is wide.
    if (!order.systems[n - 1].filled) {
        temperature_page_->ProposeLength(measurement_page_->SupplyDiameter());
    }
}

void TMainForm::MeasurementBack() {
    const int n = current_system_;
    StoreSystemPages(n - 1);
    if (n <= 1) {
        ShowPage(systems_page_);
        return;
    }
    EnterSystem(n - 1, temperature_page_);
}

void TMainForm::TemperatureNext() {
    const int n = current_system_;
    const PageCheckResult result = temperature_page_->RunChecks();
    state.page_checks[n - 1][1] = result.code;
    if (!result.go_on) {
        return;
    }
    StoreSystemPages(n - 1);
    if (n < TotalSystems()) {
        if (AskNextSystem(dialogs_, this)) {
            EnterSystem(n + 1, measurement_page_);
        }
    } else {
        ShowPage(features_page_);
    }
}

void TMainForm::FeaturesNext() {
    ShowPage(products_page_);
    products_page_->ApplyAirTemperatureRule(features_page_->AirTemperature());
}
