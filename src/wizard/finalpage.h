#pragma once

#include <QString>
#include <QStringList>

#include "order/order.h"
#include "storage/orderstore.h"
#include "storage/settingsfile.h"
#include "wizard/wizardpage.h"

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class TNotesMemo;

// "Panel7": the order's number, customer, comment and notes, with the preview and save buttons. The
// organisations and their contacts come from the settings file, read anew each time they are needed.
class TFinalPage : public TWizardPage {
    Q_OBJECT

public:
    TFinalPage(Dialogs& dialogs, QString programFolder, QWidget* parent = nullptr);

    // A new order: no comment, no notes, no contact; the organisations of the settings file, none
    // chosen; the proposed number.
    void StartNew(const QStringList& organisations, qint32 proposedNumber);

    // The order's number as typed; it names the order's file.
    QString NumberText() const;
    void SetNumber(qint32 number);

    // The user picked an organisation: its contact persons are listed anew and none is chosen.
    void OrgNamesComboBoxChange();

    // Whether number, organisation and contact person are given (see FinalPageCode); the focus goes
    // to the first control that lacks its value.
    int FinalPageCheck();
    // What the final page lacks, one line each (see FinalPageMissing).
    QStringList MissingValues() const;

    // The number text (and, for a complete order, the comment) become the name of the order's file,
    // which travels to the order desk by e-mail and so must be valid on Windows too. Refuses with a
    // message and the focus on the edit at fault when one holds a character a file name cannot, or
    // the name or path would be too long.
    bool CheckFileNameParts(OrderKind kind);

    // Organisation, contact person, and the organisation's phone, fax and e-mail from the settings
    // file (kept as they were when there is no settings file or it cannot be read). The object name
    // belongs to the systems page.
    void CollectCustomer(TCustomerInfo& customer);
    // The same with the settings file read already; a file that could not be read leaves the details
    // as they were, without a word.
    void CollectCustomer(TCustomerInfo& customer, const settings::Loaded& settings) const;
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

Q_SIGNALS:
    void previewRequested();
    void saveRequested();

private:
    Dialogs& dialogs_;
    const QString program_folder_;
    QLineEdit* number_edit_ = nullptr;
    QComboBox* organisations_ = nullptr;
    QComboBox* contacts_ = nullptr;
    QLineEdit* comment_edit_ = nullptr;
    TNotesMemo* memo_ = nullptr;
};

// The final page's result: 3 when the number text is empty or exactly "0", else 1 without an
// organisation, else 2 without a contact person, else 0.
int FinalPageCode(const QString& numberText, const QString& organisation, const QString& contact);
// Every value of those three that is missing, in the user's words, in the order of the codes above.
QStringList FinalPageMissing(const QString& numberText, const QString& organisation, const QString& contact);
