#pragma once

#include <QWidget>

#include "app/windowstate.h"
#include "order/order.h"
#include "storage/orderstore.h"
#include "storage/settingsfile.h"

class Dialogs;
class Mailer;
class QStackedWidget;
class TFeaturesPage;
class TFinalPage;
class TProductsPage;
class TRecoveryKeeper;
class TStartMenu;
class TSystemWalk;
class TSystemsPage;

// The one window of the program: the start menu and the pages of the order wizard. It owns the
// order and the window state kept beside it, and wires the pages together: each page builds its
// own controls, keeps its own rules and tells what the user asks of it; what crosses pages (the
// walk over systems, saving, opening, leaving) is done here.
//
// The implementation is split by concern: mainform.cpp (window, start menu, opening, the walk over
// the pages, copy steps), ordersaving.cpp (saving, leaving, preview, e-mail), orderrecovery.cpp (the
// recovery copy of a run and the question at start about one left by a crash); the walk over the
// systems' pages is TSystemWalk's.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    static const QString base_caption;

    TMainForm(Dialogs& dialogs, QString programFolder, QWidget* parent = nullptr);
    ~TMainForm() override;

    TOrder order;
    TWindowState state;
    // The start menu and the pages of the wizard, one shown at a time.
    QStackedWidget* Pages = nullptr;

    // Leaves the wizard: base caption, start menu shown. The order is kept.
    void ShowStartMenu();
    // The settings check made on every activation of the window.
    void FormActivate();
    // Shows the open dialog for the current kind of file and reads the chosen file into the order.
    bool OpenOrderFile();

    // The order takes what the pages show, today's date and the number typed; a count still being
    // typed counts too.
    void CollectOrder();

    // The mail client the e-mail buttons hand orders to (the platform's unless a test sets another).
    void SetMailer(Mailer& mailer) { mailer_ = &mailer; }

    // The number of the system whose pages are shown (1-based), 0 before the first.
    int CurrentSystem() const;
    // The number of systems of the order: the sum of the counts on the systems page.
    int TotalSystems() const;

protected:
    bool event(QEvent* event) override;
    // The window manager's close box and Alt+F4: on a wizard page they act as that page's "Отмена".
    void closeEvent(QCloseEvent* event) override;

private:
    void Init();
    void ConnectStartMenu();
    void ShowPage(QWidget* page);
    void SetOrderCaption(qint32 number);
    void ShowFileError(const QString& text);
    // The settings file as it is now; a read error is reported and reads as no records.
    settings::Loaded LoadSettings();
    // Enables the buttons that need the settings file once it exists or `settings_ready` is set.
    void EnableSettingsButtonsWhenReady();

    // The start menu's buttons.
    void StartNewOrder();
    void StartWizardFromFile(bool fromDraft);
    void ViewOrder();
    void OpenSettings();
    void MailOrder();
    // The pages show the order read from a file.
    void ShowOrder();
    // Continues the order as it is now in the wizard: the pages show it, under `number`, the page
    // checks cleared, the systems page first.
    void ContinueOrder(qint32 number);
    // What the pages show goes into `target` (see CollectOrder; counts still being typed are not
    // applied). `quiet`, for the recovery copy, which is written behind the user's back: a settings
    // file that cannot be read is not reported, and the organisation's details stay as they were.
    void CollectInto(TOrder& target, bool quiet);

    void ConnectPages();
    void LeaveSystemsPage();
    void FeaturesNext();

    // Saving, leaving, preview and e-mail (ordersaving.cpp).
    void SaveOrder(int code);
    // Saves the collected order into the folder of its kind; a failure is reported.
    bool WriteOrder(OrderKind kind);
    bool SaveComplete();
    // Collects and saves the order as a draft, unless its number cannot name a file.
    bool SaveDraft();
    void PreviewOrder();
    // "Отмена" of a page before the final one.
    void Cancel(QWidget* page);
    // "Отмена" of the final page.
    void LeaveFinalPage();
    Mailer& CurrentMailer();
    void SendLastOrder();

    // The recovery copy (orderrecovery.cpp).
    void ConnectRecovery();
    // The order as the pages show it, the shown system's pages in its record; `order` is untouched.
    TOrder ShownOrder();
    // Asks about every copy left by a run that did not end: continue it, or keep it as a draft.
    void OfferLeftovers();

    Dialogs& dialogs_;
    Mailer* mailer_ = nullptr;
    const QString program_folder_;
    TStartMenu* start_menu_ = nullptr;
    TSystemsPage* systems_page_ = nullptr;
    TFeaturesPage* features_page_ = nullptr;
    TProductsPage* products_page_ = nullptr;
    TFinalPage* final_page_ = nullptr;
    TSystemWalk* walk_ = nullptr;
    TRecoveryKeeper* recovery_ = nullptr;
    // A page change's write of the copy waits for the step to end.
    bool page_write_queued_ = false;
    // The leftovers are offered once a start, at the first activation.
    bool leftovers_offered_ = false;
    bool activating_ = false;
    bool shown_once_ = false;
    // Closing the data window activates this window again; that activation must not reopen the
    // data window, or a user with nothing to enter could never reach "Выход".
    bool skip_data_window_once_ = false;
};
