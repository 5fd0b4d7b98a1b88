/*
 * Builds the final wizard page and moves its values to and from the order. The constructor lays
 * out the number, organisation and contact lists, comment, notes memo and two action buttons,
 * which only emit signals for the owner to act on. The organisation and contact lists are filled
 * from the settings file through LoadSettingsReporting. That file is read anew on each
 * organisation pick, customer display or collection. The checks are plain functions over three
 * texts, so FinalPageCheck and MissingValues share one ordered table.
 */
#include "wizard/finalpage.h"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/today.h"
#include "storage/orderfilenames.h"
#include "ui/dialogs.h"
#include "ui/named.h"
#include "wizard/dropdowncombo.h"
#include "wizard/notesmemo.h"
#include "wizard/pagelayout.h"
#include "wizard/settingsreporting.h"
#include "wizard/startpicture.h"
#include "wizard/walkdialogs.h"

using namespace Qt::StringLiterals;

namespace {

struct FinalCheck {
    int code;
    bool missing;
    const char16_t* what;
};

// The final page's checks in the order they are made.
std::array<FinalCheck, 3> FinalChecks(const QString& numberText, const QString& organisation,
                                      const QString& contact) {
    // Number first, then organisation, then contact. FinalPageCode stops at the first missing one,
    // so with number "12" and both lists empty the result is 1.
    return {{{3, IsMissing(numberText), u"Не указан номер заказа."},
             {1, organisation.isEmpty(), u"Не выбрана организация."},
             {2, contact.isEmpty(), u"Не выбрано контактное лицо."}}};
}

// The entries that hold text, in order.
QStringList NonEmpty(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            kept << line;
        }
    }
    return kept;
}

// The label is set as the control's buddy, tying each caption to the field it names.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

TFinalPage::TFinalPage(Dialogs& dialogs, QString programFolder, QWidget* parent)
    : TWizardPage("Panel7", parent), dialogs_(dialogs), program_folder_(std::move(programFolder)) {
    QWidget* picture = MakePictureArea(nullptr, "Image8", kStartPictureSize);
    auto* hint = new QLabel(
        u"На этой странице Вы можете оставить свои необходимые примечания и сохранить "
        u"заказ(если указаны не все необходимые параметры возможно только сохранение в "
        u"черновик)"_s,
        this);
    hint->setWordWrap(true);

    auto* group = new QGroupBox(this);
    number_edit_ = Named(new QLineEdit(group), "n_order_Edit");
    organisations_ = Named(new QComboBox(group), "OrgNamesComboBox");
    contacts_ = Named(new QComboBox(group), "NamesComboBox");
    comment_edit_ = Named(new QLineEdit(group), "CommentEdit");
    auto* limitHint = Named(new QLabel(u"Не более 10 строк примечаний"_s, group), "NotesLimitLabel");
    memo_ = Named(new TNotesMemo(limitHint, group), "PSMemo");
    memo_->setTabChangesFocus(true);
    auto* preview = Named(new QPushButton(u"Предварительный просмотр"_s, group), "Print_Preview_Button");
    auto* save = Named(new QPushButton(u"Сохранить заказ"_s, group), "SaveFullButton");
    number_edit_->setMaximumWidth(120);
    for (QComboBox* box : {organisations_, contacts_}) {
        // Width follows 20 characters rather than the longest entry, so a long organisation name
        // does not widen the page.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(20);
    }

    auto* form = new QFormLayout;
    form->addRow(BuddyLabel(u"Присвоить заказу №"_s, number_edit_, group), number_edit_);
    form->addRow(BuddyLabel(u"Название организации"_s, organisations_, group), organisations_);
    form->addRow(BuddyLabel(u"Контактное лицо"_s, contacts_, group), contacts_);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form);
    groupLayout->addWidget(
        BuddyLabel(u"Комментарий(используется только для имени файла заказа):"_s, comment_edit_, group));
    groupLayout->addWidget(comment_edit_);
    groupLayout->addWidget(BuddyLabel(u"Примечания(то что не удалось указать в программе):"_s, memo_, group));
    groupLayout->addWidget(memo_);
    QPalette hintPalette = limitHint->palette();
    hintPalette.setColor(QPalette::WindowText, QColor(176, 0, 0));
    limitHint->setPalette(hintPalette);
    // Hidden at the start; the memo was given this label in its constructor.
    limitHint->hide();
    KeepPlaceWhenHidden(std::initializer_list<QWidget*>{limitHint});
    groupLayout->addWidget(limitHint);
    groupLayout->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(preview);
    actions->addWidget(save);
    groupLayout->addLayout(actions);

    auto* right = new QVBoxLayout;
    right->addWidget(hint);
    right->addWidget(group, 1);
    // No "Далее >>" here: saving is the final page's own choice, and Enter saves nothing by accident.
    Frame(BesidePicture(picture, right), {"BackButton6", "CancelButton6", nullptr});

    // activated fires only when the user picks an entry, so the setCurrentIndex calls in StartNew
    // and ShowCustomer never reload the contacts.
    connect(organisations_, &QComboBox::activated, this, &TFinalPage::OrgNamesComboBoxChange);
    connect(preview, &QPushButton::clicked, this, &TFinalPage::previewRequested);
    connect(save, &QPushButton::clicked, this, &TFinalPage::saveRequested);
}

void TFinalPage::StartNew(const QStringList& organisations, qint32 proposedNumber) {
    comment_edit_->clear();
    memo_->clear();
    organisations_->clear();
    contacts_->clear();
    organisations_->addItems(organisations);
    // Index -1 leaves no organisation chosen, so FinalPageCode reports 1 until the user picks one.
    organisations_->setCurrentIndex(-1);
    SetNumber(proposedNumber);
}

QString TFinalPage::NumberText() const {
    return number_edit_->text();
}

void TFinalPage::SetNumber(qint32 number) {
    number_edit_->setText(QString::number(number));
}

void TFinalPage::OrgNamesComboBoxChange() {
    contacts_->clear();
    // The settings file is read again on every pick, so changes to it since the last read show at
    // once.
    const settings::Loaded loaded = LoadSettingsReporting(dialogs_, this, program_folder_);
    contacts_->addItems(loaded.file.ListContacts(organisations_->currentText()));
    contacts_->setCurrentIndex(-1);
}

int TFinalPage::FinalPageCheck() {
    const int code =
        FinalPageCode(number_edit_->text(), organisations_->currentText(), contacts_->currentText());
    switch (code) {
        case 3:
            number_edit_->setFocus(Qt::OtherFocusReason);
            // Selecting the number lets the user retype it at once.
            number_edit_->selectAll();
            break;
        case 1:
            organisations_->setFocus(Qt::OtherFocusReason);
            break;
        case 2:
            contacts_->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
    return code;
}

QStringList TFinalPage::MissingValues() const {
    return FinalPageMissing(number_edit_->text(), organisations_->currentText(), contacts_->currentText());
}

bool TFinalPage::CheckFileNameParts(OrderKind kind) {
    const auto refuse = [this](QLineEdit* edit, const QString& reason) {
        ShowMessage(dialogs_, this, u"Ошибка"_s, reason + u" Заказ не сохранен."_s, true);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // For other kinds the comment is neither checked for characters nor blamed for length.
    const bool withComment = kind == OrderKind::Complete;
    const std::array<std::pair<QLineEdit*, const char16_t*>, 2> parts = {
        {{number_edit_, u"Номер заказа"}, {comment_edit_, u"Комментарий"}}};
    for (const auto& [edit, what] : parts) {
        if (edit == comment_edit_ && !withComment) {
            continue;
        }
        const QString bad = ForbiddenFileNameChars(edit->text());
        if (bad.isEmpty()) {
            continue;
        }
        QStringList shown;
        for (const QChar c : bad) {
            // Printable characters are shown quoted, others by their numeric code, since they
            // would be invisible in the message.
            shown.append(c.isPrint() ? u"«%1»"_s.arg(c) : u"с кодом %1"_s.arg(c.unicode()));
        }
        const QString reason =
            bad.size() == 1 ? u"%1 содержит символ %2, который нельзя использовать в имени файла заказа."_s
                            : u"%1 содержит символы %2, которые нельзя использовать в имени файла заказа."_s;
        // Only the first edit at fault is reported, and the number is checked before the comment.
        return refuse(edit, reason.arg(QString::fromUtf16(what), shown.join(u", "_s)));
    }
    const OrderFilePlace place = PlaceOfOrder(program_folder_, kind, ShortDateText(Today()),
                                              number_edit_->text(), comment_edit_->text());
    const QString tooLong = FileNameLengthProblem(place.folder, place.name, PlatformFileNameLimits());
    if (!tooLong.isEmpty()) {
        // The comment is blamed only when it is part of the name and not empty; otherwise the
        // blame falls on the number, the one other part the user types.
        const bool commentAtFault = withComment && !comment_edit_->text().isEmpty();
        return refuse(commentAtFault ? comment_edit_ : number_edit_, tooLong);
    }
    return true;
}

void TFinalPage::CollectCustomer(TCustomerInfo& customer) {
    CollectCustomer(customer, LoadSettingsReporting(dialogs_, this, program_folder_));
}

void TFinalPage::CollectCustomer(TCustomerInfo& customer, const settings::Loaded& settings) const {
    customer.org_name = organisations_->currentText();
    customer.contact_name = contacts_->currentText();
    // Organisation and contact are taken from the lists whatever the file's state; only the
    // details need a file that exists and loaded without error.
    if (!settings.exists || !settings.result.ok) {
        return;
    }
    const TContactDetails details = settings.file.FindContactDetails(customer.org_name);
    customer.phone = details.phone;
    customer.fax = details.fax;
    customer.email = details.email;
}

void TFinalPage::ShowCustomer(const TCustomerInfo& customer) {
    contacts_->clear();
    const settings::Loaded loaded = LoadSettingsReporting(dialogs_, this, program_folder_);
    for (const QString& org : loaded.file.ListOrganisations()) {
        // Exact, case-sensitive match, so an organisation already listed, for instance by
        // StartNew, is not added twice.
        if (organisations_->findText(org, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
            organisations_->addItem(org);
        }
    }
    // SelectLastEqual gives index -1 when the customer's organisation or contact is not in its
    // list, leaving it unchosen.
    SelectLastEqual(organisations_, customer.org_name);
    contacts_->addItems(loaded.file.ListContacts(organisations_->currentText()));
    SelectLastEqual(contacts_, customer.contact_name);
}

void TFinalPage::CollectNotes(TOrderNotes& notes) const {
    notes.comment = comment_edit_->text();
    // An empty line would end the notes of the order, and whatever follows it would be lost.
    const QString text = memo_->Text();
    QStringList lines = NonEmpty(NoteMemoLines(text));
    // Example: eight typed lines that wrap into twelve exceed the limit, so the eight typed lines
    // are taken instead. If the typed lines are still more, the loop below keeps only the first
    // kMaxNoteLines.
    if (lines.size() > kMaxNoteLines) {
        lines = NonEmpty(text.split(u'\n'));
    }
    for (int i = 0; i < kMaxNoteLines; ++i) {
        // Slots past the collected lines are set empty, overwriting whatever an earlier order left
        // in notes.
        notes.lines[static_cast<size_t>(i)] = i < lines.size() ? lines[i] : QString();
    }
}

void TFinalPage::ShowNotes(const TOrderNotes& notes) {
    comment_edit_->setText(notes.comment);
    // A file may hold an empty note line among others; what follows it is still shown, and saved.
    memo_->setPlainText(NonEmpty(QStringList(notes.lines.begin(), notes.lines.end())).join(u'\n'));
}

int FinalPageCode(const QString& numberText, const QString& organisation, const QString& contact) {
    for (const FinalCheck& check : FinalChecks(numberText, organisation, contact)) {
        if (check.missing) {
            return check.code;
        }
    }
    // 0 only when none of the three checks finds its value missing.
    return 0;
}

QStringList FinalPageMissing(const QString& numberText, const QString& organisation, const QString& contact) {
    QStringList missing;
    for (const FinalCheck& check : FinalChecks(numberText, organisation, contact)) {
        // Unlike FinalPageCode this does not stop at the first gap: with all three missing it
        // lists three lines, the number's first.
        if (check.missing) {
            missing.append(QString::fromUtf16(check.what));
        }
    }
    return missing;
}
