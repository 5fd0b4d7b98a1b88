#include "wizard/systemspage.h"
#include "wizard/startpicture.h"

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
#include "wizard/pageframe.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

namespace {
// The start picture's size on every page.
}  // namespace

TSystemsPage::TSystemsPage(Dialogs& dialogs, TOrder& order, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), order_(order) {
    setObjectName(u"Panel2"_s);

    GroupBox2 = Named(new QGroupBox(this), "GroupBox2");
    Image1 = Named(new QLabel(GroupBox2), "Image1");
    Image1->setFixedSize(kStartPictureSize);
    auto* pictureLayout = new QVBoxLayout(GroupBox2);
    pictureLayout->setContentsMargins(4, 4, 4, 4);
    pictureLayout->addWidget(Image1);

    Label106 = Named(new QLabel(u"Укажите объект   (наименование, адрес)"_s, this), "Label106");
    ObjectNameEdit = Named(new QLineEdit(this), "ObjectNameEdit");
    Label106->setBuddy(ObjectNameEdit);
    Label79 =
        Named(new QLabel(u"Укажите (стрелочками) количество, присутствующих на объекте, систем учета тепла "
                         u"каждого типа, в  которых необходимо производить измерения."_s,
                         this),
              "Label79");
    Label79->setWordWrap(true);

    GroupBox1 = Named(new QGroupBox(this), "GroupBox1");
    auto* rows = new QGridLayout(GroupBox1);
    rows->setVerticalSpacing(7);
    rows->setHorizontalSpacing(4);
    for (int k = 0; k < kTypeCount; ++k) {
        const QString code = QLatin1StringView(kSystemTypes[k].code);
        auto* label = new QLabel(QString::fromUtf16(kSystemTypes[k].caption), GroupBox1);
        label->setObjectName(code + u"Label"_s);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        auto* edit = new QLineEdit(u"0"_s, GroupBox1);
        edit->setObjectName(code + u"Edit"_s);
        edit->setFixedWidth(36);
        edit->setAlignment(Qt::AlignRight);
        label->setBuddy(edit);
        auto* arrows = new TUpDown(GroupBox1);
        arrows->setObjectName(u"UpDown%1"_s.arg(k + 1));
        arrows->AttachTo(edit);
        type_labels[k] = label;
        type_count_edits[k] = edit;
        type_arrows[k] = arrows;
        rows->addWidget(label, k, 0);
        rows->addWidget(edit, k, 1);
        rows->addWidget(arrows, k, 2);
        rows->addWidget(new QLabel(u"шт."_s, GroupBox1), k, 3);

        connect(arrows, &TUpDown::clicked, this, [this, k](bool up) { ChangeSystemCount(k, up); });
        connect(edit, &QLineEdit::editingFinished, this, [this] { ApplyTypedCountsAndTell(); });
    }
    rows->setColumnStretch(0, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(Label106);
    right->addWidget(ObjectNameEdit);
    right->addSpacing(6);
    right->addWidget(Label79);
    right->addWidget(GroupBox1);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(GroupBox2, 0, Qt::AlignTop);
    columns->addLayout(right, 1);
    const TPageButtons buttons =
        FramePage(this, columns, {"BackButton1", "CancelButton1", "NextButton1", u"<<Назад"});
    BackButton1 = buttons.back;
    CancelButton1 = buttons.cancel;
    NextButton1 = buttons.next;
    BackButton1->hide();
}

TSystemsPage::~TSystemsPage() {
    // A focused count edit finishes editing when the base class destroys it, too late for this page.
    for (QLineEdit* edit : type_count_edits) {
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    }
}

TSystemCounts TSystemsPage::Counts() const {
    ApplyTypedCounts();
    return applied_;
}

void TSystemsPage::ShowCounts(const TSystemCounts& counts) {
    applied_ = CountsWithinLimits(counts);
    ShowAppliedCounts();
}

void TSystemsPage::ChangeSystemCount(int k, bool up) {
    ApplyTypedCountsAndTell();
    ::ChangeSystemCount(applied_, order_.systems, k, up);
    ShowAppliedCounts();
}

QList<int> TSystemsPage::ApplyTypedCounts() const {
    // An edit whose text differs from its applied count holds a typed count. All are read before any
    // is applied: applying one rewrites the edits.
    TTypedCounts typed;
    bool pending = false;
    for (int k = 0; k < kTypeCount; ++k) {
        const QString text = type_count_edits[k]->text();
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
        if (typed[k] && *typed[k] > targets[k]) {
            lowered.append(k);
        }
    }
    // Lowered counts first, so that the raised ones never find the total at 15.
    for (const bool up : {false, true}) {
        for (int k = 0; k < kTypeCount; ++k) {
            while ((applied_[k] < targets[k]) == up && applied_[k] != targets[k]) {
                const qint32 was = applied_[k];
                ::ChangeSystemCount(applied_, order_.systems, k, up);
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

void TSystemsPage::ShowAppliedCounts() const {
    for (int k = 0; k < kTypeCount; ++k) {
        const QString text = QString::number(applied_[k]);
        if (type_count_edits[k]->text() != text) {
            type_count_edits[k]->setText(text);
        }
    }
}

bool TSystemsPage::CheckBeforeLeaving() {
    const QString caption = QApplication::applicationName();
    if (ObjectNameEdit->text().isEmpty()) {
        ShowMessage(dialogs_, this, caption, u"Не указано название объекта"_s);
        ObjectNameEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    ApplyTypedCountsAndTell();
    const TSystemCounts counts = Counts();
    if (std::all_of(counts.begin(), counts.end(), [](qint32 count) { return count == 0; })) {
        ShowMessage(dialogs_, this, caption, u"Не выбрано ни одной системы"_s);
        return false;
    }
    return true;
}
