// The walk over the wizard's pages: from the systems page through the two pages of every system
// to the features, products and final pages, and back.

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>
#include <numeric>

#include "app/mainform.h"
#include "wizard/featurespage.h"
#include "wizard/finalpage.h"
#include "wizard/measurementpage.h"
#include "wizard/productspage.h"
#include "wizard/schemepictures.h"
#include "wizard/systemcounts.h"
#include "wizard/systemheading.h"
#include "wizard/systemspage.h"
#include "wizard/temperaturepage.h"
#include "wizard/walkdialogs.h"

void TMainForm::ConnectPages() {
    connect(Panel2->NextButton1, &QPushButton::clicked, this, &TMainForm::NextButton1Click);
    connect(Panel3->NextButton2, &QPushButton::clicked, this, &TMainForm::NextButton2Click);
    connect(Panel3->BackButton2, &QPushButton::clicked, this, &TMainForm::BackButton2Click);
    connect(Panel4->NextButton3, &QPushButton::clicked, this, &TMainForm::NextButton3Click);
    connect(Panel4->BackButton3, &QPushButton::clicked, this, &TMainForm::BackButton3Click);
    connect(Panel5->NextButton4, &QPushButton::clicked, this, &TMainForm::NextButton4Click);
    connect(Panel5->BackButton4, &QPushButton::clicked, this, &TMainForm::BackButton4Click);
    connect(Panel6->NextButton5, &QPushButton::clicked, this, &TMainForm::NextButton5Click);
    connect(Panel6->BackButton5, &QPushButton::clicked, this, &TMainForm::BackButton5Click);
    connect(Panel7->BackButton6, &QPushButton::clicked, this, &TMainForm::BackButton6Click);
    connect(Panel7->SaveFullButton, &QPushButton::clicked, this, &TMainForm::SaveFullButtonClick);
    connect(Panel7->Print_Preview_Button, &QPushButton::clicked, this, &TMainForm::Print_Preview_ButtonClick);
    connect(Panel7->CancelButton6, &QPushButton::clicked, this, &TMainForm::CancelButton6Click);
    connect(Panel2->CancelButton1, &QPushButton::clicked, this, &TMainForm::CancelButton1Click);
    connect(Panel3->CancelButton2, &QPushButton::clicked, this, &TMainForm::CancelButton2Click);
    connect(Panel4->CancelButton3, &QPushButton::clicked, this, &TMainForm::CancelButton3Click);
    connect(Panel5->CancelButton4, &QPushButton::clicked, this, &TMainForm::CancelButton4Click);
    connect(Panel6->CancelButton5, &QPushButton::clicked, this, &TMainForm::CancelButton5Click);
}

// The cancel buttons of Panel2 ... Panel6 (the steps are in ordersaving.cpp).
void TMainForm::CancelButton1Click() {
    CancelButtonClick(Panel2);
}

void TMainForm::CancelButton2Click() {
    CancelButtonClick(Panel3);
}

void TMainForm::CancelButton3Click() {
    CancelButtonClick(Panel4);
}

void TMainForm::CancelButton4Click() {
    CancelButtonClick(Panel5);
}

void TMainForm::CancelButton5Click() {
    CancelButtonClick(Panel6);
}

int TMainForm::CurrentSystem() const {
    return heading->Number();
}

int TMainForm::TotalSystems() const {
    const TSystemCounts counts = Panel2->Counts();
    return std::clamp<int>(static_cast<int>(std::accumulate(counts.begin(), counts.end(), qint64{0})), 0,
                           kMaxSystems);
}

int TMainForm::SystemType(int n) const {
    const int type = n >= 1 && n <= kMaxSystems ? TypeIndexOfCaption(state.system_captions[n - 1]) : -1;
    return std::max(type, 0);
}

void TMainForm::ShowSystemPage(QWidget* page, int n) {
    const bool measurement = page == Panel3;
    heading->Show(n, n >= 1 && n <= kMaxSystems ? state.system_captions[n - 1] : QString());
    QWidget* area = measurement ? Panel3->heading_area : Panel4->heading_area;
    if (heading->parentWidget() != area) {
        area->layout()->addWidget(heading);
    }
    ShowSchemePicture(measurement ? Panel3->Image3 : Panel4->Image6, n, SystemType(n));
    ShowPage(page);
}

void TMainForm::ResetSystemPages(int which) {
    const int n = CurrentSystem();
    const int type = SystemType(n);
    if (which == 0 || which == 1) {
        Panel3->ResetPage(type);
    }
    if (which == 0 || which == 2) {
        Panel4->ResetPage(type, EarlierColdLength(order, n));
    }
}

void TMainForm::ShowSystemRecord(int i) {
    if (i < 0 || i >= kMaxSystems || !order.systems[i].filled) {
        return;
    }
    Panel3->ShowRecord(order.systems[i]);
    Panel4->ShowRecord(order.systems[i]);
}

void TMainForm::StoreSystemPages(int i) {
    if (i < 0 || i >= kMaxSystems) {
        return;
    }
    ResetSystems(order, i, i + 1);
    Panel3->StoreInto(order.systems[i]);
    Panel4->StoreInto(order.systems[i]);
}

void TMainForm::NextButton1Click() {
    state.system_captions = BuildSystemCaptions(Panel2->Counts());
    if (Panel2->CheckBeforeLeaving()) {
        EnterSystem(1);
    }
}

void TMainForm::EnterSystem(int n) {
    heading->Show(n, state.system_captions[n - 1]);
    ResetSystemPages(0);
    ShowSystemRecord(n - 1);
    ShowSystemPage(Panel3, n);
}

void TMainForm::NextButton2Click() {
    const int n = CurrentSystem();
    const PageCheckResult result = Panel3->RunChecks();
    state.page_checks[n - 1][0] = result.code;
    if (result.go_on) {
        ShowSystemPage(Panel4, n);
    }
    // A system passed for the first time gets thermometers as long as its supply pipe is wide.
    if (!order.systems[n - 1].filled) {
        Panel4->ProposeLength(Panel3->SupplyDiameter());
    }
}

void TMainForm::BackButton2Click() {
    const int n = CurrentSystem();
    StoreSystemPages(n - 1);
    if (n <= 1) {
        ShowPage(Panel2);
        return;
    }
    heading->Show(n - 1, state.system_captions[n - 2]);
    ResetSystemPages(0);
    ShowSystemRecord(n - 2);
    ShowSystemPage(Panel4, n - 1);
}

void TMainForm::BackButton3Click() {
    ShowSystemPage(Panel3, CurrentSystem());
}

void TMainForm::NextButton3Click() {
    const int n = CurrentSystem();
    const PageCheckResult result = Panel4->RunChecks();
    state.page_checks[n - 1][1] = result.code;
    if (!result.go_on) {
        return;
    }
    StoreSystemPages(n - 1);
    if (n < TotalSystems()) {
        if (AskNextSystem(dialogs_, this)) {
            EnterSystem(n + 1);
        }
    } else {
        ShowPage(Panel5);
    }
}

void TMainForm::BackButton4Click() {
    const int n = CurrentSystem();
    ResetSystemPages(0);
    ShowSystemRecord(n - 1);
    ShowSystemPage(Panel4, n);
}

void TMainForm::NextButton4Click() {
    Panel6->Image5->setPixmap(Panel5->Image4->pixmap());
    ShowPage(Panel6);
    Panel6->ApplyAirTemperatureRule(Panel5->feature_boxes[0]->isChecked());
}

void TMainForm::BackButton5Click() {
    ShowPage(Panel5);
}

void TMainForm::NextButton5Click() {
    Panel7->Image8->setPixmap(Panel2->Image1->pixmap());
    ShowPage(Panel7);
}

void TMainForm::BackButton6Click() {
    ShowPage(Panel6);
}
