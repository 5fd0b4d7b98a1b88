#include "app/mainform.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "card/printpreviewform.h"
#include "common/decimal.h"
#include "common/programfolder.h"
#include "customers/dataform.h"
#include "mail/orderfiledialog.h"
#include "order/systemtypes.h"
#include "storage/orderstore.h"
#include "storage/settingsfile.h"
#include "ui/cp1251validator.h"
#include "ui/dialogs.h"
#include "ui/enterkey.h"
#include "ui/named.h"
#include "wizard/featurespage.h"
#include "wizard/finalpage.h"
#include "wizard/measurementpage.h"
#include "wizard/productspage.h"
#include "wizard/startpicture.h"
#include "wizard/systemheading.h"
#include "wizard/systemspage.h"
#include "wizard/temperaturepage.h"

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

// The start-menu buttons with the labels beside them, top to bottom.
struct StartMenuEntry {
    QPushButton* TMainForm::*button;
    const char* name;
    const char16_t* label;
    QStyle::StandardPixmap icon;
};
const std::array<StartMenuEntry, 7> kStartMenu = {{
    {&TMainForm::New_Zakaz_Button, "New_Zakaz_Button", u"Новый заказ", QStyle::SP_FileIcon},
    {&TMainForm::New_Zakaz_On_Old_Button, "New_Zakaz_On_Old_Button",
     u"Новый заказ на основе составленного ранее", QStyle::SP_FileDialogNewFolder},
    {&TMainForm::Continue_Old_Button, "Continue_Old_Button", u"Продолжить неоконченный заказ",
     QStyle::SP_DialogOpenButton},
    {&TMainForm::Print_View_Button, "Print_View_Button", u"Просмотр и печать карты заказа",
     QStyle::SP_FileDialogContentsView},
    {&TMainForm::EmailButton, "EmailButton", u"Отправить заказ по E-Mail", QStyle::SP_ArrowRight},
    {&TMainForm::Preferences_Button, "Preferences_Button", u"Настройки", QStyle::SP_FileDialogDetailedView},
    {&TMainForm::ExitBitBtn, "ExitBitBtn", u"Выход", QStyle::SP_DialogCloseButton},
}};

const std::array<const char16_t*, 5> kIntroduction = {
    u"Теплосчетчики \"Кварел\" обладают большим числом характеристик и каждый теплосчетчик ",
    u"предназначен для работы с системами учета тепла разных конфигураций. Данная ",
    u"программа поможет Вам составить заказ, на основе которого будет подобран ",
    u"соответствующий теплосчетчик(теплосчетчики). Заказ составляется отдельно для ",
    u"каждого объекта учета тепла. ",
};

QLabel* PictureLabel(const char* name, QWidget* parent) {
    auto* label = Named(new QLabel(parent), name);
    label->setFixedSize(kStartPictureSize);
    return label;
}

}  // namespace

const QString TMainForm::base_caption =
    QStringLiteral("Заказ для «КВАРЕЛ-ПРИБОР» версия " KVAREL_VERSION "  ");

TMainForm::TMainForm(Dialogs& dialogs, QString programFolder, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), program_folder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(base_caption);
    Pages = Named(new QStackedWidget(this), "Pages");
    Panel1 = Named(new QWidget, "Panel1");
    Panel2 = new TSystemsPage(dialogs_, order);
    Panel3 = new TMeasurementPage(dialogs_);
    Panel4 = new TTemperaturePage(dialogs_);
    Panel5 = new TFeaturesPage;
    Panel6 = new TProductsPage;
    Panel7 = new TFinalPage(dialogs_, program_folder_);
    panels = {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7};
    for (QWidget* page : panels) {
        Pages->addWidget(page);
    }
    heading = new TSystemHeading(Panel3->heading_area);
    Panel3->heading_area->layout()->addWidget(heading);
    BuildStartMenu();
    ConnectPages();
    Init();
}

void TMainForm::Init() {
    state.from_draft = false;
    state.order_saved = false;
    state.view_any_order = false;
    ClearPageChecks(state);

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

    state.type_count = kTypeCount;
    // Whatever is typed must fit the Windows-1251 order file.
    auto* validator = new Cp1251Validator(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->setValidator(validator);
    }
    Panel7->PSMemo->clear();
    Pages->setCurrentWidget(Panel1);
    // Enter on a focused button presses it, in every window of the program.
    InstallEnterPressesButtons();
}

void TMainForm::BuildStartMenu() {
    Image7 = PictureLabel("Image7", Panel1);
    Image7->setPixmap(StartPicture(kStartPictureSize));

    Memo3 = Named(new QPlainTextEdit(Panel1), "Memo3");
    Memo3->setReadOnly(true);
    Memo3->setFrameShape(QFrame::NoFrame);
    // Five lines of a paragraph, each shown whole.
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->viewport()->setAutoFillBackground(false);
    QFont memoFont = Memo3->font();
    memoFont.setPointSizeF(memoFont.pointSizeF() * 0.85);
    Memo3->setFont(memoFont);
    for (const char16_t* line : kIntroduction) {
        Memo3->appendPlainText(QString::fromUtf16(line));
    }
    Memo3->setFixedHeight(QFontMetrics(memoFont).lineSpacing() * 6);

    auto* buttons = new QGridLayout;
    buttons->setVerticalSpacing(8);
    for (int row = 0; row < static_cast<int>(kStartMenu.size()); ++row) {
        const StartMenuEntry& entry = kStartMenu[row];
        auto* button = Named(new QPushButton(Panel1), entry.name);
        button->setFixedSize(65, 49);
        button->setIcon(style()->standardIcon(entry.icon));
        button->setIconSize(QSize(32, 32));
        auto* label = new QLabel(QString::fromUtf16(entry.label), Panel1);
        label->setObjectName(QLatin1StringView(entry.name) + QStringLiteral("_Label"));
        label->setBuddy(button);
        this->*entry.button = button;
        buttons->addWidget(button, row, 0);
        buttons->addWidget(label, row, 1);
    }
    buttons->setColumnStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(Memo3);
    right->addLayout(buttons);
    right->addStretch();
    auto* layout = new QHBoxLayout(Panel1);
    layout->addWidget(Image7, 0, Qt::AlignTop);
    layout->addLayout(right, 1);

    connect(New_Zakaz_Button, &QPushButton::clicked, this, &TMainForm::New_Zakaz_ButtonClick);
    connect(New_Zakaz_On_Old_Button, &QPushButton::clicked, this, &TMainForm::New_Zakaz_On_Old_ButtonClick);
    connect(Continue_Old_Button, &QPushButton::clicked, this, &TMainForm::Continue_Old_ButtonClick);
    connect(Print_View_Button, &QPushButton::clicked, this, &TMainForm::Print_View_ButtonClick);
    connect(EmailButton, &QPushButton::clicked, this, &TMainForm::EmailButtonClick);
    connect(Preferences_Button, &QPushButton::clicked, this, &TMainForm::Preferences_ButtonClick);
    connect(ExitBitBtn, &QPushButton::clicked, this, &TMainForm::ExitBitBtnClick);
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

std::array<QPushButton*, 5> TMainForm::SettingsButtons() const {
    return {New_Zakaz_Button, New_Zakaz_On_Old_Button, Continue_Old_Button, Print_View_Button, EmailButton};
}

void TMainForm::FormActivate() {
    if (activating_) {
        return;
    }
    activating_ = true;
    if (!settings::Exists(program_folder_)) {
        state.settings_ready = false;
        for (QPushButton* button : SettingsButtons()) {
            SetStartButtonEnabled(button, false);
        }
        if (skip_data_window_once_) {
            skip_data_window_once_ = false;
        } else {
            Preferences_ButtonClick();
        }
    }
    EnableSettingsButtonsWhenReady();
    activating_ = false;
    if (Pages->currentWidget() == Panel1) {
        FocusFirstStartButton();
    }
}

void TMainForm::EnableSettingsButtonsWhenReady() {
    if (state.settings_ready || settings::Exists(program_folder_)) {
        state.settings_ready = true;
        for (QPushButton* button : SettingsButtons()) {
            SetStartButtonEnabled(button, true);
        }
    }
}

void TMainForm::SetStartButtonEnabled(QPushButton* button, bool enabled) {
    button->setEnabled(enabled);
    // The label beside the button greys out with it.
    if (auto* label = Panel1->findChild<QLabel*>(button->objectName() + QStringLiteral("_Label"))) {
        label->setEnabled(enabled);
    }
}

void TMainForm::FocusFirstStartButton() {
    for (QPushButton* button : Panel1->findChildren<QPushButton*>()) {
        if (button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TMainForm::ShowPage(QWidget* page) {
    Pages->setCurrentWidget(page);
}

void TMainForm::ShowStartMenu(QWidget* page) {
    setWindowTitle(base_caption);
    Q_UNUSED(page);  // the stack hides the page that was shown
    ShowPage(Panel1);
    FocusFirstStartButton();
}

void TMainForm::SetOrderCaption(qint32 number) {
    // "ЗAKAЗ": Cyrillic Ze, Latin A, K, A, Cyrillic Ze.
    setWindowTitle(base_caption + QStringLiteral("::\u0417AKA\u0417 \u2116 ") + QString::number(number));
}

void TMainForm::ShowFileError(const QString& text) {
    ShowMessage(dialogs_, this, QStringLiteral("Ошибка"), text, true);
}

settings::Loaded TMainForm::LoadSettings() {
    return LoadSettingsReporting(dialogs_, this, program_folder_);
}

void TMainForm::New_Zakaz_ButtonClick() {
    // A settings file that cannot be read is reported, and no order is started.
    const settings::Loaded loaded = LoadSettings();
    if (loaded.exists && !loaded.result.ok) {
        return;
    }
    state.order_saved = false;
    Panel2->ObjectNameEdit->clear();
    ResetSystems(order, 0, kMaxSystems);
    ResetExtras(order);
    ResetNotes(order);
    ResetCustomer(order);
    ClearExtrasControls();
    ClearPageChecks(state);

    state.proposed_order_number = loaded.exists ? loaded.file.NextOrderNumber() : 1;
    Panel7->StartNew(loaded.file.ListOrganisations(), state.proposed_order_number);
    SetOrderCaption(state.proposed_order_number);
    state.from_draft = false;

    Panel2->Image1->setPixmap(Image7->pixmap());
    ShowPage(Panel2);
}

bool TMainForm::OpenOrderFile() {
    const QString path =
        ChooseOrderFile(dialogs_, this, program_folder_,
                        state.from_draft ? kDraftOrderFiles : kCompleteOrderFiles, state.view_any_order);
    state.opened_order_file = path;
    if (path.endsWith(QStringLiteral("kvo"))) {
        state.from_draft = false;
    } else if (path.endsWith(QStringLiteral("kvn"))) {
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
    state.order_saved = false;
    ClearPageChecks(state);
    // A settings file that cannot be read is reported, and nothing is opened.
    const settings::Loaded loaded = LoadSettings();
    if (loaded.exists && !loaded.result.ok) {
        return;
    }
    if (loaded.exists) {
        state.proposed_order_number = loaded.file.NextOrderNumber();
    }
    if (!OpenOrderFile()) {
        return;
    }
    ShowExtras();
    ShowCustomer();
    ShowNotes();
    Panel7->n_order_Edit->setText(QString::number(state.proposed_order_number));
    SetOrderCaption(state.proposed_order_number);
    Panel2->Image1->setPixmap(Image7->pixmap());
    ShowPage(Panel2);
}

void TMainForm::New_Zakaz_On_Old_ButtonClick() {
    StartWizardFromFile(false);
}

void TMainForm::Continue_Old_ButtonClick() {
    StartWizardFromFile(true);
}

void TMainForm::Print_View_ButtonClick() {
    state.view_any_order = true;
    if (OpenOrderFile()) {
        // Only complete orders may be printed; a draft is shown for a look.
        ShowOrderPreview(dialogs_, this, order, !state.from_draft, state.screen_scale);
    }
    state.view_any_order = false;
}

void TMainForm::Preferences_ButtonClick() {
    TDataForm data(dialogs_, program_folder_, state.settings_ready, this);
    dialogs_.Exec(data);
    // Closing the data window activates this window again; that activation must not reopen it.
    skip_data_window_once_ = isVisible() && !settings::Exists(program_folder_);
    // Where no window manager activates this window again, the buttons must not wait for a click.
    EnableSettingsButtonsWhenReady();
}

void TMainForm::ExitBitBtnClick() {
    close();
}

void TMainForm::CollectExtras() {
    order.extras.system_counts = Panel2->Counts();
    Panel5->Collect(order.extras);
    Panel6->Collect(order.extras);
}

void TMainForm::ShowExtras() {
    Panel2->ShowCounts(order.extras.system_counts);
    Panel5->Show(order.extras);
    Panel6->Show(order.extras);
}

void TMainForm::ClearExtrasControls() {
    Panel2->ShowCounts({});
    Panel5->Clear();
    Panel6->Clear();
}

void TMainForm::CollectCustomer() {
    order.customer.object_name = Panel2->ObjectNameEdit->text();
    Panel7->CollectCustomer(order.customer);
}

void TMainForm::ShowCustomer() {
    Panel2->ObjectNameEdit->setText(order.customer.object_name);
    Panel7->ShowCustomer(order.customer);
}

void TMainForm::CollectNotes() {
    Panel7->CollectNotes(order.notes);
}

void TMainForm::ShowNotes() {
    Panel7->ShowNotes(order.notes);
}
