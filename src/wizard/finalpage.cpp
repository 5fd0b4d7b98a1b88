#include "wizard/finalpage.h"
#include "wizard/startpicture.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "common/cp1251.h"
#include "common/dialogs.h"
#include "common/named.h"
#include "wizard/featurespage.h"
#include "wizard/walkdialogs.h"

namespace {

// The notes memo. Its lines go into the Windows-1251 order file, so it refuses characters the code
// page cannot hold, as the program's edits do; a line break always starts a new line of its own.
class TNotesMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::InsertLineSeparator)) {
            // A soft line break would stay inside one note line; make it a real one.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QPlainTextEdit::keyPressEvent(&enter);
            return;
        }
        if (!cp1251::CanEncode(event->text())) {
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override {
        if (!source->hasText()) {
            return;
        }
        QString text = source->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (QChar& c : text) {
            if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
                c = u'\n';
            }
        }
        if (!cp1251::CanEncode(text)) {
            return;  // refused whole, as the edits refuse a paste
        }
        QMimeData plain;
        plain.setText(text);
        QPlainTextEdit::insertFromMimeData(&plain);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        if (!cp1251::CanEncode(event->commitString())) {
            QInputMethodEvent refused(event->preeditString(), event->attributes());
            QPlainTextEdit::inputMethodEvent(&refused);
            return;
        }
        QPlainTextEdit::inputMethodEvent(event);
    }
};

// Selects the last item equal to the text (exact comparison), or none.
void SelectLastEqual(QComboBox* box, const QString& text) {
    int found = -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text) {
            found = i;
        }
    }
    box->setCurrentIndex(found);
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

TFinalPage::TFinalPage(Dialogs& dialogs, QString programFolder, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), program_folder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("Panel7"));
    Image8 = Named(new QLabel(this), "Image8");
    Image8->setFixedSize(kStartPictureSize);
    auto* hint = new QLabel(
        QStringLiteral("На этой странице Вы можете оставить свои необходимые примечания и сохранить "
                       "заказ(если указаны не все необходимые параметры возможно только сохранение в "
                       "черновик)"),
        this);
    hint->setWordWrap(true);

    auto* group = new QGroupBox(this);
    n_order_Edit = Named(new QLineEdit(group), "n_order_Edit");
    OrgNamesComboBox = Named(new QComboBox(group), "OrgNamesComboBox");
    NamesComboBox = Named(new QComboBox(group), "NamesComboBox");
    CommentEdit = Named(new QLineEdit(group), "CommentEdit");
    PSMemo = Named(new TNotesMemo(group), "PSMemo");
    PSMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    PSMemo->setTabChangesFocus(true);
    Print_Preview_Button =
        Named(new QPushButton(QStringLiteral("Предварительный просмотр"), group), "Print_Preview_Button");
    SaveFullButton = Named(new QPushButton(QStringLiteral("Сохранить заказ"), group), "SaveFullButton");
    n_order_Edit->setMaximumWidth(120);
    for (QComboBox* box : {OrgNamesComboBox, NamesComboBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(20);
    }

    auto* form = new QFormLayout;
    form->addRow(BuddyLabel(QStringLiteral("Присвоить заказу №"), n_order_Edit, group), n_order_Edit);
    form->addRow(BuddyLabel(QStringLiteral("Название организации"), OrgNamesComboBox, group),
                 OrgNamesComboBox);
    form->addRow(BuddyLabel(QStringLiteral("Контактное лицо"), NamesComboBox, group), NamesComboBox);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form);
    groupLayout->addWidget(BuddyLabel(
        QStringLiteral("Комментарий(используется только для имени файла заказа):"), CommentEdit, group));
    groupLayout->addWidget(CommentEdit);
    groupLayout->addWidget(
        BuddyLabel(QStringLiteral("Примечания(то что не удалось указать в программе):"), PSMemo, group));
    groupLayout->addWidget(PSMemo, 1);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(Print_Preview_Button);
    actions->addWidget(SaveFullButton);
    groupLayout->addLayout(actions);

    auto* right = new QVBoxLayout;
    right->addWidget(hint);
    right->addWidget(group, 1);
    const TPageButtons buttons = AddPageButtons(this, right, "BackButton6", "CancelButton6", nullptr);
    BackButton6 = buttons.back;
    CancelButton6 = buttons.cancel;
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Image8, 0, Qt::AlignTop);
    layout->addLayout(right, 1);

    connect(OrgNamesComboBox, &QComboBox::activated, this, &TFinalPage::OrgNamesComboBoxChange);
}

void TFinalPage::StartNew(const QStringList& organisations, qint32 proposedNumber) {
    CommentEdit->clear();
    PSMemo->clear();
    OrgNamesComboBox->clear();
    NamesComboBox->clear();
    OrgNamesComboBox->addItems(organisations);
    OrgNamesComboBox->setCurrentIndex(-1);
    n_order_Edit->setText(QString::number(proposedNumber));
}

void TFinalPage::OrgNamesComboBoxChange() {
    NamesComboBox->clear();
    const settings::Loaded loaded = LoadSettingsReporting(dialogs_, this, program_folder_);
    NamesComboBox->addItems(loaded.file.ListContacts(OrgNamesComboBox->currentText()));
    NamesComboBox->setCurrentIndex(-1);
}

int TFinalPage::FinalPageCheck() {
    const int code =
        FinalPageCode(n_order_Edit->text(), OrgNamesComboBox->currentText(), NamesComboBox->currentText());
    switch (code) {
        case 3:
            n_order_Edit->setFocus(Qt::OtherFocusReason);
            n_order_Edit->selectAll();
            break;
        case 1:
            OrgNamesComboBox->setFocus(Qt::OtherFocusReason);
            break;
        case 2:
            NamesComboBox->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
    return code;
}

void TFinalPage::CollectCustomer(TCustomerInfo& customer) {
    customer.org_name = OrgNamesComboBox->currentText();
    customer.contact_name = NamesComboBox->currentText();
    const settings::Loaded loaded = LoadSettingsReporting(dialogs_, this, program_folder_);
    if (!loaded.exists || !loaded.result.ok) {
        return;
    }
    const TContactDetails details = loaded.file.FindContactDetails(customer.org_name);
    customer.phone = details.phone;
    customer.fax = details.fax;
    customer.email = details.email;
}

void TFinalPage::ShowCustomer(const TCustomerInfo& customer) {
    NamesComboBox->clear();
    const settings::Loaded loaded = LoadSettingsReporting(dialogs_, this, program_folder_);
    for (const QString& org : loaded.file.ListOrganisations()) {
        if (OrgNamesComboBox->findText(org, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
            OrgNamesComboBox->addItem(org);
        }
    }
    SelectLastEqual(OrgNamesComboBox, customer.org_name);
    NamesComboBox->addItems(loaded.file.ListContacts(OrgNamesComboBox->currentText()));
    SelectLastEqual(NamesComboBox, customer.contact_name);
}

void TFinalPage::CollectNotes(TOrderNotes& notes) const {
    notes.comment = CommentEdit->text();
    // Lines beyond the tenth have no place in the order.
    const QTextDocument* memo = PSMemo->document();
    for (int i = 0; i < kMaxNoteLines; ++i) {
        notes.lines[static_cast<size_t>(i)] =
            i < memo->blockCount() ? memo->findBlockByNumber(i).text() : QString();
    }
}

void TFinalPage::ShowNotes(const TOrderNotes& notes) {
    CommentEdit->setText(notes.comment);
    PSMemo->clear();
    const int count = NoteLineCount(notes);
    for (int i = 0; i < count; ++i) {
        PSMemo->appendPlainText(notes.lines[static_cast<size_t>(i)]);
    }
}

int FinalPageCode(const QString& numberText, const QString& organisation, const QString& contact) {
    if (IsMissing(numberText)) {
        return 3;
    }
    if (organisation.isEmpty()) {
        return 1;
    }
    if (contact.isEmpty()) {
        return 2;
    }
    return 0;
}

settings::Loaded LoadSettingsReporting(Dialogs& dialogs, QWidget* parent, const QString& programFolder) {
    settings::Loaded loaded = settings::Load(programFolder);
    if (!loaded.result.ok) {
        ShowMessage(dialogs, parent, QStringLiteral("Ошибка"), loaded.result.error, true);
        loaded.file = TSettingsFile();
    }
    return loaded;
}
