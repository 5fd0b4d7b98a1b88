#include "app/mainform.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include "app/orderfiledialog.h"
#include "app/startmenu.h"
#include "app/systemwalk.h"
#include "card/printpreviewform.h"
#include "common/decimal.h"
#include "common/today.h"
#include "customers/dataform.h"
#include "ui/cp1251validator.h"
#include "ui/dialogs.h"
#include "ui/enterkey.h"
#include "ui/named.h"
#include "wizard/featurespage.h"
#include "wizard/finalpage.h"
#include "wizard/measurementpage.h"
#include "wizard/productspage.h"
#include "wizard/settingsreporting.h"
#include "wizard/startpicture.h"
#include "wizard/systemspage.h"
#include "wizard/temperaturepage.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

}  // namespace

const QString TMainForm::base_caption = u"Заказ для «КВАРЕЛ-ПРИБОР» версия " KVAREL_VERSION "  "_s;

TMainForm::TMainForm(Dialogs& dialogs, QString programFolder, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), program_folder_(std::move(programFolder)) {
    setObjectName(u"MainForm"_s);
    setWindowTitle(base_caption);
    const QPixmap startPicture = StartPicture(kStartPictureSize);
    Pages = Named(new QStackedWidget(this), "Pages");
    start_menu_ = new TStartMenu(startPicture);
    systems_page_ = new TSystemsPage(dialogs_, order);
    auto* measurement = new TMeasurementPage(dialogs_);
    auto* temperature = new TTemperaturePage(dialogs_);
    features_page_ = new TFeaturesPage;
    products_page_ = new TProductsPage;
    final_page_ = new TFinalPage(dialogs_, program_folder_);
    for (QWidget* page : std::initializer_list<QWidget*>{start_menu_, systems_page_, measurement, temperature,
                                                         features_page_, products_page_, final_page_}) {
        Pages->addWidget(page);
    }
    systems_page_->SetPicture(startPicture);
    final_page_->SetPicture(startPicture);
    walk_ = new TSystemWalk(dialogs_, order, state, this, Pages, systems_page_, measurement, temperature);
    ConnectStartMenu();
    ConnectPages();
    ConnectRecovery();
    Init();
}

TMainForm::~TMainForm() {
    // The stack reports its pages going as page changes; the copy must not be written from them.
    Pages->disconnect(this);
}

void TMainForm::Init() {
    // Widget sizes are already in device-independent pixels: the window is 800 x 600 of them, which
    // the platform scales with the screen. The scale is kept for the order card's preview.
    const QScreen* screen = QGuiApplication::primaryScreen();
    state.screen_scale =
        screen ? static_cast<float>(screen->logicalDotsPerInch() * screen->devicePixelRatio() / 96.0) : 1.0f;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWindowWidth, kWindowHeight);
    if (screen) {
        move(screen->availableGeometry().center() - rect().center());
    }
    Pages->setGeometry(0, 0, width() - 2, height() - 2);

    // Whatever is typed must fit the Windows-1251 order file.
    auto* validator = new Cp1251Validator(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->setValidator(validator);
    }
    // Enter on a focused button presses it, in every window of the program.
    InstallEnterPressesButtons();
}

void TMainForm::ConnectStartMenu() {
    connect(start_menu_, &TStartMenu::newOrderRequested, this, &TMainForm::StartNewOrder);
    connect(start_menu_, &TStartMenu::newFromEarlierRequested, this, [this] { StartWizardFromFile(false); });
    connect(start_menu_, &TStartMenu::continueRequested, this, [this] { StartWizardFromFile(true); });
    connect(start_menu_, &TStartMenu::viewRequested, this, &TMainForm::ViewOrder);
    connect(start_menu_, &TStartMenu::mailRequested, this, &TMainForm::MailOrder);
    connect(start_menu_, &TStartMenu::settingsRequested, this, &TMainForm::OpenSettings);
    connect(start_menu_, &TStartMenu::exitRequested, this, &QWidget::close);
}

void TMainForm::ConnectPages() {
    // "Отмена" before the final page offers to keep a draft.
    for (TWizardPage* page : Pages->findChildren<TWizardPage*>(Qt::FindDirectChildrenOnly)) {
        if (page != final_page_) {
            connect(page, &TWizardPage::cancelRequested, this, [this, page] { Cancel(page); });
        }
    }
    connect(systems_page_, &TWizardPage::nextRequested, this, &TMainForm::LeaveSystemsPage);
    connect(walk_, &TSystemWalk::leftBeforeFirst, this, [this] { ShowPage(systems_page_); });
    connect(walk_, &TSystemWalk::leftAfterLast, this, [this] { ShowPage(features_page_); });
    connect(features_page_, &TWizardPage::nextRequested, this, &TMainForm::FeaturesNext);
    connect(features_page_, &TWizardPage::backRequested, walk_, &TSystemWalk::ReturnToLast);
    connect(products_page_, &TWizardPage::nextRequested, this, [this] { ShowPage(final_page_); });
    connect(products_page_, &TWizardPage::backRequested, this, [this] { ShowPage(features_page_); });
    connect(final_page_, &TWizardPage::backRequested, this, [this] { ShowPage(products_page_); });
    connect(final_page_, &TWizardPage::cancelRequested, this, &TMainForm::LeaveFinalPage);
    connect(final_page_, &TFinalPage::saveRequested, this,
            [this] { SaveOrder(final_page_->FinalPageCheck()); });
    connect(final_page_, &TFinalPage::previewRequested, this, &TMainForm::PreviewOrder);
}

void TMainForm::LeaveSystemsPage() {
    // A count still being typed counts too.
    systems_page_->ApplyPendingCounts();
    if (systems_page_->CheckBeforeLeaving()) {
        walk_->Begin();
    }
}

void TMainForm::FeaturesNext() {
    ShowPage(products_page_);
    products_page_->ApplyAirTemperatureRule(features_page_->AirTemperature());
}

int TMainForm::CurrentSystem() const {
    return walk_->CurrentSystem();
}

int TMainForm::TotalSystems() const {
    return walk_->TotalSystems();
}

bool TMainForm::event(QEvent* event) {
    // The first check runs right after start, also where the window system activates nothing.
    const bool firstShow = event->type() == QEvent::Show && !shown_once_;
    if (firstShow) {
        shown_once_ = true;
    }
    if (event->type() == QEvent::WindowActivate || firstShow) {
        // Run the check after the activation has been delivered, not inside it: it may open a
        // modal window.
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
    }
    return QWidget::event(event);
}

void TMainForm::FormActivate() {
    if (activating_) {
        return;
    }
    activating_ = true;
    if (!settings::Exists(program_folder_)) {
        state.settings_ready = false;
        start_menu_->EnableSettingsButtons(false);
        if (skip_data_window_once_) {
            skip_data_window_once_ = false;
        } else {
            OpenSettings();
        }
    }
    EnableSettingsButtonsWhenReady();
    // After the settings check, so that the question never stands over the data window.
    if (!leftovers_offered_ && Pages->currentWidget() == start_menu_ && !QApplication::activeModalWidget()) {
        leftovers_offered_ = true;
        OfferLeftovers();
    }
    activating_ = false;
    if (Pages->currentWidget() == start_menu_) {
        start_menu_->FocusFirstButton();
    }
}

void TMainForm::EnableSettingsButtonsWhenReady() {
    if (state.settings_ready || settings::Exists(program_folder_)) {
        state.settings_ready = true;
        start_menu_->EnableSettingsButtons(true);
    }
}

void TMainForm::ShowPage(QWidget* page) {
    Pages->setCurrentWidget(page);
}

void TMainForm::ShowStartMenu() {
    setWindowTitle(base_caption);
    ShowPage(start_menu_);
    start_menu_->FocusFirstButton();
}

void TMainForm::SetOrderCaption(qint32 number) {
    // "ЗAKAЗ": Cyrillic Ze, Latin A, K, A, Cyrillic Ze.
    setWindowTitle(base_caption + u"::\u0417AKA\u0417 \u2116 "_s + QString::number(number));
}

void TMainForm::ShowFileError(const QString& text) {
    ShowMessage(dialogs_, this, u"Ошибка"_s, text, true);
}

settings::Loaded TMainForm::LoadSettings() {
    return LoadSettingsReporting(dialogs_, this, program_folder_);
}

void TMainForm::StartNewOrder() {
    // A settings file that cannot be read is reported, and no order is started.
    const settings::Loaded loaded = LoadSettings();
    if (loaded.exists && !loaded.result.ok) {
        return;
    }
    state.order_saved = false;
    ResetSystems(order, 0, kMaxSystems);
    ResetExtras(order);
    ResetNotes(order);
    ResetCustomer(order);
    systems_page_->Clear();
    features_page_->Clear();
    products_page_->Clear();
    state.page_checks = {};

    state.proposed_order_number = loaded.exists ? loaded.file.NextOrderNumber() : 1;
    final_page_->StartNew(loaded.file.ListOrganisations(), state.proposed_order_number);
    SetOrderCaption(state.proposed_order_number);
    state.from_draft = false;
    ShowPage(systems_page_);
}

bool TMainForm::OpenOrderFile() {
    const QString path =
        ChooseOrderFile(dialogs_, this, program_folder_,
                        state.from_draft ? OrderKind::Draft : OrderKind::Complete, state.view_any_order);
    state.opened_order_file = path;
    if (path.endsWith(u"kvo"_s)) {
        state.from_draft = false;
    } else if (path.endsWith(u"kvn"_s)) {
        state.from_draft = true;
    }
    if (path.isEmpty()) {
        return false;
    }
    const FileResult result = LoadOrderFile(path, order);
    if (!result.ok) {
        ShowFileError(result.error);
        return false;
    }
    return true;
}

void TMainForm::StartWizardFromFile(bool fromDraft) {
    state.from_draft = fromDraft;
    // A settings file that cannot be read is reported, and nothing is opened.
    const settings::Loaded loaded = LoadSettings();
    if (loaded.exists && !loaded.result.ok) {
        return;
    }
    if (loaded.exists) {
        state.proposed_order_number = loaded.file.NextOrderNumber();
    }
    if (OpenOrderFile()) {
        ContinueOrder(state.proposed_order_number);
    }
}

void TMainForm::ContinueOrder(qint32 number) {
    state.order_saved = false;
    state.page_checks = {};
    ShowOrder();
    final_page_->SetNumber(number);
    SetOrderCaption(number);
    ShowPage(systems_page_);
}

void TMainForm::ViewOrder() {
    state.view_any_order = true;
    if (OpenOrderFile()) {
        // Only complete orders may be printed; a draft is shown for a look.
        ShowOrderPreview(dialogs_, this, order, !state.from_draft, state.screen_scale);
    }
    state.view_any_order = false;
}

void TMainForm::OpenSettings() {
    TDataForm data(dialogs_, program_folder_, state.settings_ready, this);
    dialogs_.Exec(data);
    // Closing the data window activates this window again; that activation must not reopen it.
    skip_data_window_once_ = isVisible() && !settings::Exists(program_folder_);
    // Where no window manager activates this window again, the buttons must not wait for a click.
    EnableSettingsButtonsWhenReady();
}

void TMainForm::ShowOrder() {
    systems_page_->ShowCounts(order.extras.system_counts);
    features_page_->Show(order.extras);
    products_page_->Show(order.extras);
    systems_page_->SetObjectName(order.customer.object_name);
    final_page_->ShowCustomer(order.customer);
    final_page_->ShowNotes(order.notes);
}

void TMainForm::CollectOrder() {
    // A count still being typed counts too.
    systems_page_->ApplyPendingCounts();
    CollectInto(order, false);
}

void TMainForm::CollectInto(TOrder& target, bool quiet) {
    target.extras.system_counts = systems_page_->Counts();
    features_page_->Collect(target.extras);
    products_page_->Collect(target.extras);
    target.customer.object_name = systems_page_->ObjectName();
    if (quiet) {
        final_page_->CollectCustomer(target.customer, settings::Load(program_folder_));
    } else {
        final_page_->CollectCustomer(target.customer);
    }
    final_page_->CollectNotes(target.notes);
    target.number = LenientToInt(final_page_->NumberText());
    target.date = ShortDateText(Today());
}
