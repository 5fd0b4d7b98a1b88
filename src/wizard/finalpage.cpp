#include "wizard/finalpage.h"
#include "wizard/dropdowncombo.h"
#include "wizard/startpicture.h"

#include <QColor>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtMath>
#include <limits>
#include <memory>

#include "card/drawordercard.h"
#include "card/paintersurface.h"
#include "common/cp1251.h"
#include "ui/dialogs.h"
#include "ui/named.h"
#include "wizard/featurespage.h"
#include "wizard/pagelayout.h"
#include "wizard/walkdialogs.h"

namespace {

constexpr int kNoteFontPixels = 12;
// Card units are pixels at 96 per inch, where the card's 8-point note font is 32/3 pixels high.
constexpr int kNoteWrapPixels = kCardNoteWidth * kNoteFontPixels * 3 / 32;

QFont NoteFont() {
    InstallCardFontSubstitution();
    QFont font(kCardFontName);
    font.setStyleHint(QFont::Serif);
    font.setKerning(false);  // as on the card
    font.setPixelSize(kNoteFontPixels);
    return font;
}

// The memo lines of the text, up to the first `limit` of them.
QStringList WrapNotes(const QString& text, qsizetype limit) {
    const QFont font = NoteFont();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    qsizetype start = 0;
    while (lines.size() < limit) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        const QString typed = text.mid(start, end - start);
        if (typed.isEmpty()) {
            lines << typed;
        } else {
            QTextLayout layout(typed, font);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < limit;
                 line = layout.createLine()) {
                line.setLineWidth(kNoteWrapPixels);
                lines << typed.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
        }
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// The number of memo lines of the text, counted up to one more than `most`.
int MemoLineCount(const QString& text, int most = kMaxNoteLines) {
    return static_cast<int>(WrapNotes(text, most + 1).size());
}

// The memo's text, lines separated by "\n", as typed (toPlainText() would turn no-break spaces,
// which the code page holds, into blanks).
QString MemoText(const QPlainTextEdit* memo) {
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines.join(u'\n');
}

// The notes memo. Its lines go into the Windows-1251 order file, so it refuses characters the code
// page cannot hold, as the program's edits do; a line break always starts a new line of its own.
// The order keeps ten note lines, so the memo refuses any edit after which it would hold more
// (typed, pasted, dropped, or a deletion that makes a line wrap anew) and shows its hint. It wraps
// at a fixed width whatever the page's size, so the lines the user sees are the ones saved.
class TNotesMemo : public QPlainTextEdit {
public:
    TNotesMemo(QLabel* limitHint, QWidget* parent) : QPlainTextEdit(parent), limit_hint_(limitHint) {
        setFont(NoteFont());
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // A scroll bar would narrow the text and move the line breaks.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FitWidth();
        // As tall as the ten lines it may hold, no taller.
        const int margins = 2 * (frameWidth() + qCeil(document()->documentMargin()));
        setFixedHeight(qCeil(QFontMetricsF(font()).lineSpacing() * kMaxNoteLines) + margins);
        connect(document(), &QTextDocument::contentsChanged, this, [this] {
            const int lines = MemoLineCount(MemoText(this));
            if (lines > kMaxNoteLines) {
                limit_hint_->show();
            } else if (lines < kMaxNoteLines) {
                limit_hint_->hide();
            }
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::InsertLineSeparator)) {
            // A soft line break would stay inside one note line; make it a real one.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            Guarded([&] { QPlainTextEdit::keyPressEvent(&enter); });
            return;
        }
        if (!cp1251::CanEncode(event->text())) {
            return;
        }
        Guarded([&] { QPlainTextEdit::keyPressEvent(event); });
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
            refusal_ = Refusal::Encoding;  // refused whole, as the edits refuse a paste
            return;
        }
        if (!Fits(text)) {
            refusal_ = Refusal::Limit;  // not even tried: the text may be large
            ShowLimitHint();
            return;
        }
        QMimeData plain;
        plain.setText(text);
        Guarded([&] { QPlainTextEdit::insertFromMimeData(&plain); });
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        if (!cp1251::CanEncode(event->commitString())) {
            QInputMethodEvent refused(event->preeditString(), event->attributes());
            QPlainTextEdit::inputMethodEvent(&refused);
            return;
        }
        Guarded([&] { QPlainTextEdit::inputMethodEvent(event); });
    }

    // A move within the memo removes the dragged text and inserts it: both are taken back together.
    void dropEvent(QDropEvent* event) override {
        Guarded([&] { QPlainTextEdit::dropEvent(event); });
    }

    // The standard menu, run here so that its cut, delete and paste are checked like keys.
    void contextMenuEvent(QContextMenuEvent* event) override {
        std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
        Guarded([&] { menu->exec(event->globalPos()); });
    }

    void changeEvent(QEvent* event) override {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            FitWidth();
        }
    }

private:
    enum class Refusal { None, Encoding, Limit };

    // The text is laid out exactly kNoteWrapPixels wide.
    void FitWidth() {
        setViewportMargins(0, 0, 0, 0);
        const qreal margin = document()->documentMargin();
        setFixedWidth(kNoteWrapPixels + qCeil(2 * margin) + 2 * frameWidth());
    }

    void ShowLimitHint() { limit_hint_->show(); }

    // Whether the memo may take the text in place of its selection.
    bool Fits(const QString& text) const {
        const QString before = MemoText(this);
        const QTextCursor cursor = textCursor();
        QString after = before;
        after.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), text);
        return Allowed(before, after);
    }

    // At most ten lines, or, for a memo that holds more (shown from a file), no more than before.
    static bool Allowed(const QString& before, const QString& after) {
        int most = kMaxNoteLines;
        if (MemoLineCount(before) > kMaxNoteLines) {
            most = static_cast<int>(NoteMemoLines(before).size());
        }
        return MemoLineCount(after, most) <= most;
    }

    // Runs one user edit and takes it back whole when it was refused on the way or leaves more lines
    // than the memo may hold (and more than it held: text shown from a file may hold more, and can
    // then still be shortened).
    template <typename Edit>
    void Guarded(Edit edit) {
        if (guarding_) {
            edit();
            return;
        }
        guarding_ = true;
        refusal_ = Refusal::None;
        QTextDocument* doc = document();
        const QString before = MemoText(this);
        const int anchor = textCursor().anchor();  // numbers: a cursor would move with the edit
        const int position = textCursor().position();
        const int steps = doc->availableUndoSteps();
        const bool modified = doc->isModified();
        doc->setModified(false);  // the edit then gets an undo step of its own and can be undone alone
        edit();
        const QString after = MemoText(this);
        bool changed = after != before;
        if (changed && refusal_ == Refusal::None && !Allowed(before, after)) {
            refusal_ = Refusal::Limit;
        }
        if (changed && refusal_ != Refusal::None) {
            TakeBack(before, steps, anchor, position);
            changed = false;
        }
        doc->setModified(modified || changed);
        guarding_ = false;
        if (refusal_ == Refusal::Limit) {
            ShowLimitHint();
        }
    }

    void TakeBack(const QString& before, int steps, int anchor, int position) {
        QTextDocument* doc = document();
        while (doc->availableUndoSteps() > steps) {
            doc->undo();
        }
        doc->clearUndoRedoStacks(QTextDocument::RedoStack);
        if (MemoText(this) != before) {
            setPlainText(before);  // not expected; the text matters more than the undo history
        }
        QTextCursor cursor = textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }

    QLabel* limit_hint_;
    bool guarding_ = false;
    Refusal refusal_ = Refusal::None;
};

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
    NotesLimitLabel =
        Named(new QLabel(QStringLiteral("Не более 10 строк примечаний"), group), "NotesLimitLabel");
    PSMemo = Named(new TNotesMemo(NotesLimitLabel, group), "PSMemo");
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
    groupLayout->addWidget(PSMemo);
    QPalette hintPalette = NotesLimitLabel->palette();
    hintPalette.setColor(QPalette::WindowText, QColor(176, 0, 0));
    NotesLimitLabel->setPalette(hintPalette);
    NotesLimitLabel->hide();
    KeepPlaceWhenHidden(std::initializer_list<QWidget*>{NotesLimitLabel});
    groupLayout->addWidget(NotesLimitLabel);
    groupLayout->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(Print_Preview_Button);
    actions->addWidget(SaveFullButton);
    groupLayout->addLayout(actions);

    auto* right = new QVBoxLayout;
    right->addWidget(hint);
    right->addWidget(group, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(Image8, 0, Qt::AlignTop);
    columns->addLayout(right, 1);
    // No "Далее >>" here: saving is the final page's own choice, and Enter saves nothing by accident.
    const TPageButtons buttons = FramePage(this, columns, {"BackButton6", "CancelButton6", nullptr});
    BackButton6 = buttons.back;
    CancelButton6 = buttons.cancel;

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
    // An empty line would end the notes of the order, and whatever follows it would be lost.
    const QString text = MemoText(PSMemo);
    QStringList lines = NonEmpty(NoteMemoLines(text));
    if (lines.size() > kMaxNoteLines) {
        lines = NonEmpty(text.split(u'\n'));
    }
    for (int i = 0; i < kMaxNoteLines; ++i) {
        notes.lines[static_cast<size_t>(i)] = i < lines.size() ? lines[i] : QString();
    }
}

void TFinalPage::ShowNotes(const TOrderNotes& notes) {
    CommentEdit->setText(notes.comment);
    // A file may hold an empty note line among others; what follows it is still shown, and saved.
    PSMemo->setPlainText(NonEmpty(QStringList(notes.lines.begin(), notes.lines.end())).join(u'\n'));
}

QStringList NoteMemoLines(const QString& text) {
    return WrapNotes(text, std::numeric_limits<qsizetype>::max());
}

namespace {

struct FinalCheck {
    int code;
    bool missing;
    const char16_t* what;
};

// The final page's checks in the order they are made.
std::array<FinalCheck, 3> FinalChecks(const QString& numberText, const QString& organisation,
                                      const QString& contact) {
    return {{{3, IsMissing(numberText), u"Не указан номер заказа."},
             {1, organisation.isEmpty(), u"Не выбрана организация."},
             {2, contact.isEmpty(), u"Не выбрано контактное лицо."}}};
}

}  // namespace

int FinalPageCode(const QString& numberText, const QString& organisation, const QString& contact) {
    for (const FinalCheck& check : FinalChecks(numberText, organisation, contact)) {
        if (check.missing) {
            return check.code;
        }
    }
    return 0;
}

QStringList FinalPageMissing(const QString& numberText, const QString& organisation, const QString& contact) {
    QStringList missing;
    for (const FinalCheck& check : FinalChecks(numberText, organisation, contact)) {
        if (check.missing) {
            missing.append(QString::fromUtf16(check.what));
        }
    }
    return missing;
}

QStringList TFinalPage::MissingValues() const {
    return FinalPageMissing(n_order_Edit->text(), OrgNamesComboBox->currentText(),
                            NamesComboBox->currentText());
}

settings::Loaded LoadSettingsReporting(Dialogs& dialogs, QWidget* parent, const QString& programFolder) {
    settings::Loaded loaded = settings::Load(programFolder);
    if (!loaded.result.ok) {
        ShowMessage(dialogs, parent, QStringLiteral("Ошибка"), loaded.result.error, true);
        loaded.file = TSettingsFile();
    }
    return loaded;
}
