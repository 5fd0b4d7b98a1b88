#pragma once

#include <QWidget>
#include <array>

#include "order/order.h"
#include "storage/settingsfile.h"

class Dialogs;
class Mailer;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class TFeaturesPage;
class TFinalPage;
class TMeasurementPage;
class TProductsPage;
class TSystemHeading;
class TSystemsPage;
class TTemperaturePage;

// The one window of the program: the start menu and the pages of the order wizard. It owns the
// order and the window state kept beside it, and wires the pages together: each page builds its
// own controls and keeps its own rules; what crosses pages (the walk over systems, saving,
// opening, leaving) is done here.
//
// The implementation is split by concern: mainform.cpp (window, start menu, opening, copy steps),
// systemwalk.cpp (the walk over the pages and systems), ordersaving.cpp (saving, leaving, preview,
// e-mail).
class TMainForm : public QWidget {
    Q_OBJECT

public:
    static const QString base_caption;

    TMainForm(Dialogs& dialogs, QString programFolder, QWidget* parent = nullptr);

    TOrder order;
    TWindowState state;

    // Leaves the wizard: base caption, start menu shown, `page` hidden. The order is kept.
    void ShowStartMenu(QWidget* page);
    void SetOrderCaption(qint32 number);

    // The settings check made on every activation of the window.
    void FormActivate();

    // Shows the open dialog for the current kind of file and reads the chosen file into the order.
    bool OpenOrderFile();

    // Copy steps between the order and the page controls.
    void CollectExtras();
    void ShowExtras();
    void ClearExtrasControls();
    void CollectCustomer();
    void ShowCustomer();
    void CollectNotes();
    void ShowNotes();

    const QString& ProgramFolder() const { return program_folder_; }
    // The mail client the e-mail buttons hand orders to (the platform's unless a test sets another).
    void SetMailer(Mailer& mailer) { mailer_ = &mailer; }

    // Start menu handlers.
    void New_Zakaz_ButtonClick();
    void New_Zakaz_On_Old_ButtonClick();
    void Continue_Old_ButtonClick();
    void Print_View_ButtonClick();
    void EmailButtonClick();
    void Preferences_ButtonClick();
    void ExitBitBtnClick();

    // The walk over the systems (systemwalk.cpp).
    void NextButton1Click();
    void EnterSystem(int n);
    void ResetSystemPages(int which);
    void ShowSystemRecord(int i);
    void StoreSystemPages(int i);
    void NextButton2Click();
    void BackButton2Click();
    void NextButton3Click();
    void BackButton3Click();
    void NextButton4Click();
    void BackButton4Click();
    void NextButton5Click();
    void BackButton5Click();
    void BackButton6Click();
    // The number of the system whose pages are shown (1-based), 0 before the first.
    int CurrentSystem() const;
    // The number of systems of the order: the sum of the counts on the systems page.
    int TotalSystems() const;

    // Saving, leaving, preview (ordersaving.cpp).
    void SaveFullButtonClick();
    void SaveOrder(int code);
    void CollectOrder();
    bool SaveComplete(const QStringList& lines);
    bool SaveDraft(const QStringList& lines);
    bool SaveDraftQuietly();
    void Print_Preview_ButtonClick();
    void CancelButtonClick(QWidget* page);  // "Отмена" of Panel2 ... Panel6
    void CancelButton1Click();
    void CancelButton2Click();
    void CancelButton3Click();
    void CancelButton4Click();
    void CancelButton5Click();
    void CancelButton6Click();

    // Pages.
    QStackedWidget* Pages = nullptr;
    std::array<QWidget*, 7> panels{};
    QWidget* Panel1 = nullptr;
    TSystemsPage* Panel2 = nullptr;
    TMeasurementPage* Panel3 = nullptr;
    TTemperaturePage* Panel4 = nullptr;
    TFeaturesPage* Panel5 = nullptr;
    TProductsPage* Panel6 = nullptr;
    TFinalPage* Panel7 = nullptr;
    // The heading of the two per-system pages, moved onto whichever of them is shown.
    TSystemHeading* heading = nullptr;

    // Start menu.
    QLabel* Image7 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QPushButton* New_Zakaz_Button = nullptr;
    QPushButton* New_Zakaz_On_Old_Button = nullptr;
    QPushButton* Continue_Old_Button = nullptr;
    QPushButton* Print_View_Button = nullptr;
    QPushButton* EmailButton = nullptr;
    QPushButton* Preferences_Button = nullptr;
    QPushButton* ExitBitBtn = nullptr;

protected:
    bool event(QEvent* event) override;
    // The window manager's close box and Alt+F4: on a wizard page they act as that page's "Отмена".
    void closeEvent(QCloseEvent* event) override;

private:
    void Init();
    void BuildStartMenu();
    void ConnectPages();
    void ShowPage(QWidget* page);
    // Shows a per-system page with the heading and scheme picture of system n.
    void ShowSystemPage(QWidget* page, int n);
    void FocusFirstStartButton();
    void StartWizardFromFile(bool fromDraft);
    void ShowFileError(const QString& text);
    // The settings file as it is now; a read error is reported and reads as no records.
    settings::Loaded LoadSettings();
    std::array<QPushButton*, 5> SettingsButtons() const;
    void SetStartButtonEnabled(QPushButton* button, bool enabled);
    // Enables the five buttons that need the settings file once it exists or `settings_ready` is set.
    void EnableSettingsButtonsWhenReady();
    // The type of system n (1-based), from the captions built when the systems page was left.
    int SystemType(int n) const;
    // The number text (and, for a complete order, the comment) become the file name: refuses with a
    // message and the focus on the edit when one holds a character a file name cannot.
    bool FileNamePartsValid(bool withComment);
    // Writes the lines into a file of the program's subfolder, creating it; reports failures.
    bool WriteIntoFolder(const QString& folderName, const QString& fileName, const QStringList& lines,
                         QString* writtenPath);
    Mailer& CurrentMailer();
    void SendLastOrder();

    Dialogs& dialogs_;
    Mailer* mailer_ = nullptr;
    const QString program_folder_;
    bool activating_ = false;
    bool shown_once_ = false;
    // Closing the data window activates this window again; that activation must not reopen the
    // data window, or a user with nothing to enter could never reach "Выход".
    bool skip_data_window_once_ = false;
};
