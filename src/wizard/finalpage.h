#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "order/order.h"
#include "storage/settingsfile.h"

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Panel7": the order's number, customer, comment and notes, with the preview and save buttons.
class TFinalPage : public QWidget {
    Q_OBJECT

public:
    TFinalPage(Dialogs& dialogs, QString programFolder, QWidget* parent = nullptr);

    // A new order: no comment, no notes, no contact; the organisations of the settings file, none
    // chosen; the proposed number.
    void StartNew(const QStringList& organisations, qint32 proposedNumber);

    // The user picked an organisation: its contact persons are listed anew and none is chosen.
    void OrgNamesComboBoxChange();

    // Whether number, organisation and contact person are given (see FinalPageCode); the focus goes
    // to the first control that lacks its value.
    int FinalPageCheck();
    // What the final page lacks, one line each (see FinalPageMissing).
    QStringList MissingValues() const;

    // Organisation, contact person, and the organisation's phone, fax and e-mail from the settings
    // file (kept as they were when there is no settings file or it cannot be read). The object name
    // belongs to the systems page.
    void CollectCustomer(TCustomerInfo& customer);
    // Adds the organisations of the settings file that the list lacks, then chooses the customer's
    // organisation and contact person where the lists hold them.
    void ShowCustomer(const TCustomerInfo& customer);

    // The comment and the memo's lines as the memo shows them (wrapped), empty ones left out, so
    // that a blank line does not end the notes. The memo holds at most ten lines; should it hold
    // more (set from code or from a file), the typed lines are taken whole instead of wrapped, so
    // that nothing is lost, and beyond ten none.
    void CollectNotes(TOrderNotes& notes) const;
    // The comment, and every non-empty note line of the order, one memo line each.
    void ShowNotes(const TOrderNotes& notes);

    QLabel* Image8 = nullptr;  // shows the start picture
    QLineEdit* n_order_Edit = nullptr;
    QComboBox* OrgNamesComboBox = nullptr;
    QComboBox* NamesComboBox = nullptr;
    QLineEdit* CommentEdit = nullptr;
    // Refuses what Windows-1251 cannot hold and any edit that would make it hold more than ten lines;
    // wraps long lines as the card will (see NoteMemoLines).
    QPlainTextEdit* PSMemo = nullptr;
    QLabel* NotesLimitLabel = nullptr;  // "Не более 10 строк примечаний", shown when the memo refuses
    QPushButton* Print_Preview_Button = nullptr;
    QPushButton* SaveFullButton = nullptr;
    QPushButton* BackButton6 = nullptr;
    QPushButton* CancelButton6 = nullptr;

private:
    Dialogs& dialogs_;
    const QString program_folder_;
};

// The memo lines of a notes text (typed lines separated by "\n"): every typed line broken where it
// would pass kCardNoteWidth on the card, at a word boundary where there is one. Joined again they
// give the typed line; an empty typed line stays one empty memo line. The memo shows its text in the
// card's typeface, larger, broken at exactly these places.
QStringList NoteMemoLines(const QString& text);

// The final page's result: 3 when the number text is empty or exactly "0", else 1 without an
// organisation, else 2 without a contact person, else 0.
int FinalPageCode(const QString& numberText, const QString& organisation, const QString& contact);
// Every value of those three that is missing, in the user's words, in the order of the codes above.
QStringList FinalPageMissing(const QString& numberText, const QString& organisation, const QString& contact);

// The settings file as it is now. A read error is shown to the user ("Ошибка" with the system's
// reason) and reads as a file without records.
settings::Loaded LoadSettingsReporting(Dialogs& dialogs, QWidget* parent, const QString& programFolder);
