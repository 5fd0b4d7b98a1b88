/*
 * Builds the first wizard page: an object-name edit and, for each system type, a row with a
 * caption, a count edit, arrows and a unit. applied_ holds the counts that the order's system list
 * follows. Every change that must move records goes through the free ::ChangeSystemCount, which
 * steps applied_ and order_.systems together. An edit whose text differs from applied_ holds
 * pending input, and ApplyTypedCounts turns it into such steps. ShowAppliedCounts then writes
 * applied_ back into the edits.
 */
#include "wizard/systemspage.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "common/decimal.h"
#include "order/systemtypes.h"
#include "ui/dialogs.h"
#include "ui/named.h"
#include "wizard/startpicture.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

TSystemsPage::TSystemsPage(Dialogs& dialogs, TOrder& order, QWidget* parent)
    : TWizardPage("Panel2", parent), dialogs_(dialogs), order_(order) {
    QWidget* picture = MakePictureArea("GroupBox2", "Image1", kStartPictureSize, 4);

    auto* nameLabel = Named(new QLabel(u"Укажите объект   (наименование, адрес)"_s, this), "Label106");
    object_name_edit_ = Named(new QLineEdit(this), "ObjectNameEdit");
    nameLabel->setBuddy(object_name_edit_);
    auto* countsLabel =
        Named(new QLabel(u"Укажите (стрелочками) количество, присутствующих на объекте, систем учета тепла "
                         u"каждого типа, в  которых необходимо производить измерения."_s,
                         this),
              "Label79");
    countsLabel->setWordWrap(true);

    auto* counts = Named(new QGroupBox(this), "GroupBox1");
    auto* rows = new QGridLayout(counts);
    rows->setVerticalSpacing(7);
    rows->setHorizontalSpacing(4);
    for (int k = 0; k < kTypeCount; ++k) {
        const QString code = QLatin1StringView(kSystemTypes[k].code);
        auto* label =
            Named(new QLabel(QString::fromUtf16(kSystemTypes[k].caption), counts), code + u"Label"_s);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        auto* edit = Named(new QLineEdit(u"0"_s, counts), code + u"Edit"_s);
        edit->setFixedWidth(36);
        edit->setAlignment(Qt::AlignRight);
        label->setBuddy(edit);
        auto* arrows = Named(new TUpDown(counts), u"UpDown%1"_s.arg(k + 1));
        arrows->AttachTo(edit);
        count_edits_[k] = edit;
        rows->addWidget(label, k, 0);
        rows->addWidget(edit, k, 1);
        rows->addWidget(arrows, k, 2);
        rows->addWidget(new QLabel(u"шт."_s, counts), k, 3);

        // k is captured by value, so each arrow steps its own type. The page's ChangeSystemCount
        // applies any typed counts before taking that step.
        connect(arrows, &TUpDown::clicked, this, [this, k](bool up) { ChangeSystemCount(k, up); });
        // Leaving any one edit applies the typed counts of every edit, since ApplyTypedCounts
        // compares each of them with applied_.
        connect(edit, &QLineEdit::editingFinished, this, [this] { ApplyTypedCountsAndTell(); });
    }
    rows->setColumnStretch(0, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(nameLabel);
    right->addWidget(object_name_edit_);
    right->addSpacing(6);
    right->addWidget(countsLabel);
    right->addWidget(counts);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(picture, 0, Qt::AlignTop);
    columns->addLayout(right, 1);
    Frame(columns, {"BackButton1", "CancelButton1", "NextButton1", u"<<Назад"});
    // Never shown: this is the wizard's first page.
    BackButton()->hide();
}

TSystemsPage::~TSystemsPage() {
    // A focused count edit finishes editing when the base class destroys it, too late for this page.
    for (QLineEdit* edit : count_edits_) {
        // A null slot removes every connection of this signal to the page, so the constructor's
        // lambda cannot run once this destructor has begun.
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    }
}

void TSystemsPage::Clear() {
    object_name_edit_->clear();
    ShowCounts({});
}

QString TSystemsPage::ObjectName() const {
    return object_name_edit_->text();
}

void TSystemsPage::SetObjectName(const QString& name) {
    object_name_edit_->setText(name);
}

void TSystemsPage::ApplyPendingCounts() {
    ApplyTypedCounts();
}

void TSystemsPage::ShowCounts(const TSystemCounts& counts) {
    // applied_ is replaced directly rather than stepped through ::ChangeSystemCount, so the
    // order's records stay as they are.
    applied_ = CountsWithinLimits(counts);
    ShowAppliedCounts();
}

void TSystemsPage::ChangeSystemCount(int k, bool up) {
    // Pending typed counts go first, so the step starts from what the edits show. With "3" typed
    // over an applied 1, an up click applies 3 and then steps to 4.
    ApplyTypedCountsAndTell();
    ::ChangeSystemCount(applied_, order_.systems, k, up);
    ShowAppliedCounts();
}

QList<int> TSystemsPage::ApplyTypedCounts() {
    // An edit whose text differs from its applied count holds a typed count. All are read before any
    // is applied: applying one rewrites the edits.
    TTypedCounts typed;
    bool pending = false;
    for (int k = 0; k < kTypeCount; ++k) {
        const QString text = count_edits_[k]->text();
        // Text is compared rather than value, so any text other than the plain decimal of
        // applied_[k] counts as typed, even one that reads as the same number. Such text needs no
        // step, and ShowAppliedCounts rewrites it.
        if (text != QString::number(applied_[k])) {
            typed[k] = LenientToInt(text);
            pending = true;
        }
    }
    if (!pending) {
        return {};
    }
    const TSystemCounts targets = TypedCountTargets(applied_, typed);
    QList<int> lowered;
    for (int k = 0; k < kTypeCount; ++k) {
        // A type counts as lowered only when it was typed and its typed value exceeds the target
        // TypedCountTargets gave it.
        if (typed[k] && *typed[k] > targets[k]) {
            lowered.append(k);
        }
    }
    // Lowered counts first, so that the raised ones never find the total at 15.
    for (const bool up : {false, true}) {
        for (int k = 0; k < kTypeCount; ++k) {
            // With applied {3, 2} and targets {1, 5}, the down pass steps type 0 from 3 to 2 to 1.
            // The up pass then steps type 1 from 2 to 3 to 4 to 5.
            while ((applied_[k] < targets[k]) == up && applied_[k] != targets[k]) {
                const qint32 was = applied_[k];
                ::ChangeSystemCount(applied_, order_.systems, k, up);
                // A step that leaves the count unchanged ends the loop for this type, so a refused
                // step cannot loop forever.
                if (applied_[k] == was) {
                    break;
                }
            }
        }
    }
    ShowAppliedCounts();
    return lowered;
}

void TSystemsPage::ApplyTypedCountsAndTell() {
    for (const int k : ApplyTypedCounts()) {
        ShowMessage(
            dialogs_, this, QApplication::applicationName(),
            u"На объекте может быть не более %1 систем учета; количество уменьшено до %2."_s.arg(kMaxSystems)
                .arg(applied_[k]));
    }
}

void TSystemsPage::ShowAppliedCounts() {
    for (int k = 0; k < kTypeCount; ++k) {
        const QString text = QString::number(applied_[k]);
        // Equal text is not set again, since QLineEdit::setText would also move the cursor to the
        // end and drop the selection of an edit being typed in.
        if (count_edits_[k]->text() != text) {
            count_edits_[k]->setText(text);
        }
    }
}

bool TSystemsPage::CheckBeforeLeaving() {
    const QString caption = QApplication::applicationName();
    if (object_name_edit_->text().isEmpty()) {
        ShowMessage(dialogs_, this, caption, u"Не указано название объекта"_s);
        object_name_edit_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Typed counts are applied here, with a message for each lowered one, so the zero check below
    // sees what the edits show.
    ApplyTypedCountsAndTell();
    const TSystemCounts counts = Counts();
    if (std::all_of(counts.begin(), counts.end(), [](qint32 count) { return count == 0; })) {
        ShowMessage(dialogs_, this, caption, u"Не выбрано ни одной системы"_s);
        return false;
    }
    return true;
}
