/*
 * Builds one pipe's group box from a table row chosen by PipeRole: the diameter list, the list of
 * standard flow ranges, and the own-range edits shown while "другой" is selected. Each kPipes row
 * gives the title, the object names of the controls, the codes and texts of the five checks, and
 * whether a refilled range list keeps what FillRangeList selected. A user pick of a diameter
 * refills the range list, shows or hides the own range and emits diameterPicked; a pick of a range
 * does the last two and emits rangePicked. Pages load and save the group through ShowChoice,
 * SetOwnRange and Store, and validate it through Checks.
 */
#include "wizard/pipegroup.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>

#include "common/decimal.h"
#include "order/order.h"
#include "ui/dialogs.h"
#include "ui/named.h"
#include "ui/setenabled.h"
#include "wizard/dropdowncombo.h"
#include "wizard/flowranges.h"
#include "wizard/pagelayout.h"

using namespace Qt::StringLiterals;

namespace {

// The names of a pipe's controls, in the order they are made.
struct PipeNames {
    // The strings of each kPipes row fill these fields by position, so a field added or moved here
    // must be added or moved in all three rows.
    const char *group, *diameterLabel, *diameter, *mm;
    const char *standard, *change, *units, *min, *max, *range;  // the range list under its captions
    // The additional channel's row gives a null ownUnit; the group then makes no unit label and
    // puts "(м3/час)" into the own range's caption instead.
    const char *own, *ownUnit;  // no ownUnit: the unit stands in the own range's label
    const char *ownMinLabel, *ownMin, *ownMaxLabel, *ownMax;
};

// A check's code and its message line, passed on unchanged into a PageCheck by Checks.
struct CheckText {
    int code;
    const char16_t* detail;
};

// The facts of one pipe; kPipes holds one per PipeRole.
struct PipeFacts {
    const char16_t* title;
    PipeNames names;
    // No diameter, no range, no own minimum, no own maximum, the own maximum below the minimum.
    std::array<CheckText, 5> checks;
    // Only the additional channel sets this false, so DiameterActivated clears the range that the
    // refill selected.
    bool proposeRange;  // a refilled range list selects its first row
};

// clang-format off
const std::array<PipeFacts, 3> kPipes = {{
    {u"Подающий трубопровод",
     {"t_1_GroupBox", "Label54", "Diam_t_ComboBox", "Label55", "Label40", "Label56", "Label57", "Label62",
      "Label63", "diap_1_ComboBox", "Label39", "Label76", "Label58", "another_diap_min_1_Edit", "Label69",
      "another_diap_max_1_Edit"},
     {{{3, u"Не указан диаметр подающего трубопровода."},
       {3, u"Не выбран диапазон расхода подающего трубопровода."},
       {5, u"Не указано минимальное значение диапазона подающего трубопровода."},
       {6, u"Не указано максимальное значение диапазона подающего трубопровода."},
       {8, u"Максимальное значение диапазона подающего трубопровода меньше минимального."}}},
     true},
    {u"Обратный трубопровод",
     {"t_2_GroupBox", "Label20", "Diam_t_2_ComboBox", "Label32", "Label155", "Label33", "Label41", "Label42",
      "Label43", "diap_2_ComboBox", "Label77", "Label78", "Label74", "another_diap_min_2_Edit", "Label75",
      "another_diap_max_2_Edit"},
     {{{4, u"Не указан диаметр обратного трубопровода."},
       {4, u"Не выбран диапазон расхода обратного трубопровода."},
       {7, u"Не указано минимальное значение диапазона обратного трубопровода."},
       {8, u"Не указано максимальное значение диапазона обратного трубопровода."},
       {8, u"Максимальное значение диапазона обратного трубопровода меньше минимального."}}},
     true},
    // The user picks the additional channel's range; none is proposed.
    {u"Подающий трубопровод",
     {"GroupBox25", "diam_t_dop_Label", "diam_t_dop_ComboBox", "diam_t_dop_unit_Label", "diap_standard_Label",
      "diap_change_Label", "diap_units_Label", "diap_min_Label", "diap_max_Label", "diap_p_dop_ComboBox",
      "Label92", nullptr, "Label94", "another_diap_min_dop_Edit", "Label95", "another_diap_max_dop_Edit"},
     {{{10, u"Не указан диаметр трубопровода дополнительного канала."},
       {11, u"Не выбран диапазон расхода дополнительного канала."},
       {12, u"Не указано минимальное значение диапазона дополнительного канала."},
       {13, u"Не указано максимальное значение диапазона дополнительного канала."},
       {14, u"Максимальное значение диапазона дополнительного канала меньше минимального."}}},
     false},
}};
// clang-format on

const PipeFacts& FactsOf(PipeRole pipe) {
    // The row is found by the enum's value, so Supply, Return and Channel must stay in the order
    // of kPipes' rows: 0, 1 and 2.
    return kPipes[static_cast<std::size_t>(pipe)];
}

}  // namespace

TPipeGroup::TPipeGroup(PipeRole pipe, Dialogs& dialogs, QWidget* parent)
    : QGroupBox(QString::fromUtf16(FactsOf(pipe).title), parent), pipe_(pipe), dialogs_(dialogs) {
    const PipeNames& n = FactsOf(pipe).names;
    Named(this, n.group);
    QLabel* diameterLabel = Named(new QLabel(u"диаметр трубопровода"_s, this), n.diameterLabel);
    diameter_ = Named(new TDropDownComboBox(this), n.diameter);
    diameter_->addItems(DiameterItems());
    // Keeps the diameter list wide enough for three characters whatever its entries.
    diameter_->setMinimumContentsLength(3);
    QLabel* mm = Named(new QLabel(u"мм"_s, this), n.mm);
    auto* words = new QVBoxLayout;
    words->setSpacing(0);
    QLabel* standard = Named(new QLabel(u"стандартный"_s, this), n.standard);
    QLabel* change = Named(new QLabel(u"диапазон изменения"_s, this), n.change);
    QLabel* units = Named(new QLabel(u"расхода (м3/час)"_s, this), n.units);
    for (QLabel* word : {standard, change, units}) {
        words->addWidget(word);
    }
    // "min" and "max" stand above the two numbers of the range rows.
    QLabel* min = Named(new QLabel(u"min"_s, this), n.min);
    QLabel* max = Named(new QLabel(u"max"_s, this), n.max);
    auto* ends = new QHBoxLayout;
    ends->setSpacing(0);
    // Fixed offsets place "min" and "max" above the two numbers of the range rows; a change to the
    // range list's text or font can take them out of line.
    ends->addSpacing(30);
    ends->addWidget(min);
    ends->addSpacing(24);
    ends->addWidget(max);
    ends->addStretch();
    range_ = Named(new TDropDownComboBox(this), n.range);
    range_->setMinimumContentsLength(15);

    // Without a separate unit label the channel's caption carries the unit: "другой диапазон
    // (м3/час)".
    QLabel* own =
        Named(new QLabel(n.ownUnit ? u"другой диапазон"_s : u"другой диапазон (м3/час)"_s, this), n.own);
    QLabel* ownUnit = n.ownUnit ? Named(new QLabel(u"(м3/час)"_s, this), n.ownUnit) : nullptr;
    QLabel* ownMinLabel = Named(new QLabel(u"min"_s, this), n.ownMinLabel);
    ownMin_ = Named(new QLineEdit(this), n.ownMin);
    QLabel* ownMaxLabel = Named(new QLabel(u"max"_s, this), n.ownMaxLabel);
    ownMax_ = Named(new QLineEdit(this), n.ownMax);
    for (QLineEdit* edit : {ownMin_, ownMax_}) {
        edit->setMaxLength(kShortTextCapacity);  // the record keeps three characters
        edit->setFixedWidth(44);
    }
    // ownLabels_ holds only labels, so SetOwnLabelsEnabled greys them and leaves the edits alone;
    // own_ adds the edits so that ShowOwnRange hides and shows the whole own range. Both keep
    // their place when hidden, so row 3 of the grid does not collapse.
    ownLabels_ = {own, ownMinLabel, ownMaxLabel};
    if (ownUnit) {
        ownLabels_.push_back(ownUnit);
    }
    own_ = ownLabels_;
    own_.insert(own_.end(), {ownMin_, ownMax_});
    KeepPlaceWhenHidden(own_);
    // The own-range controls are left out, so SetListsEnabled does not touch them.
    lists_ = {diameter_, range_, diameterLabel, mm, standard, change, units, min, max};

    auto* grid = Compact(new QGridLayout(this));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(diameterLabel, 0, 0);
    grid->addLayout(Row({diameter_, mm}), 0, 1);
    // The three-line caption spans rows 1 and 2, beside both the min/max header and the range
    // list.
    grid->addLayout(words, 1, 0, 2, 1);
    grid->addLayout(ends, 1, 1, Qt::AlignBottom);
    grid->addWidget(range_, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addLayout(ownUnit ? Row({own, ownUnit}) : Row({own}), 3, 0);
    grid->addLayout(Row({ownMinLabel, ownMin_, ownMaxLabel, ownMax_}), 3, 1);
    grid->setColumnStretch(1, 1);

    // activated is emitted only for a user's pick, not for setCurrentIndex, so ShowChoice,
    // ClearChoice and the Follow methods emit neither diameterPicked nor rangePicked.
    connect(diameter_, &QComboBox::activated, this, &TPipeGroup::DiameterActivated);
    connect(range_, &QComboBox::activated, this, &TPipeGroup::RangeActivated);
    connect(range_, &TDropDownComboBox::aboutToDropDown, this, &TPipeGroup::RangeAboutToDropDown);
}

// The own range is hidden and emptied whether or not the range list is emptied.
void TPipeGroup::Reset(bool emptyRangeList) {
    ClearChoice();
    if (emptyRangeList) {
        range_->clear();
    }
    ShowOwnRange(false);
    ownMin_->clear();
    ownMax_->clear();
}

void TPipeGroup::ClearChoice() {
    diameter_->setCurrentIndex(-1);
    range_->setCurrentIndex(-1);
}

void TPipeGroup::ShowChoice(qint32 diameter, const QString& range) {
    SelectLastEqual(diameter_, QString::number(diameter));
    // The refill must come between the two selections: the stored range is looked for in the list
    // of the stored diameter, not of the one shown before.
    Refill();
    SelectLastEqual(range_, range);
}

void TPipeGroup::SetOwnRange(const QString& min, const QString& max) {
    ownMin_->setText(min);  // a longer text from a file is cut to the edit's length
    ownMax_->setText(max);
}

// ownMin and ownMax are written only when the range is "другой"; otherwise the caller's values
// stay as they were.
void TPipeGroup::Store(qint32& diameter, QString& range, bool& own, QString& ownMin, QString& ownMax) const {
    diameter = LenientToInt(diameter_->currentText());
    range = range_->currentText();
    own = range == kOtherRange;
    if (own) {
        ownMin = ownMin_->text();
        ownMax = ownMax_->text();
    }
}

// Copies the index, not the text, which gives the same diameter because both lists are filled from
// DiameterItems().
void TPipeGroup::FollowDiameter(const TPipeGroup& leader) {
    diameter_->setCurrentIndex(leader.diameter_->currentIndex());
    Refill();
}

// The index matches the leader's range only when this list was filled for the same diameter and
// reverse flag, as after FollowDiameter. The own range follows the leader's choice, not this
// list's text.
void TPipeGroup::FollowRange(const TPipeGroup& leader) {
    range_->setCurrentIndex(leader.range_->currentIndex());
    ShowOwnRange(leader.OtherChosen());
}

QString TPipeGroup::DiameterText() const {
    return diameter_->currentText();
}

bool TPipeGroup::OtherChosen() const {
    return range_->currentText() == kOtherRange;
}

void TPipeGroup::ShowOwnRange(bool shown) {
    for (QWidget* widget : own_) {
        widget->setVisible(shown);
    }
}

void TPipeGroup::SetListsEnabled(bool enabled) {
    SetEnabled(lists_, enabled);
}

void TPipeGroup::SetOwnLabelsEnabled(bool enabled) {
    SetEnabled(ownLabels_, enabled);
}

// Visibility is judged relative to `page`, so a page that is itself hidden still gets its checks.
bool TPipeGroup::Offered(const QWidget* page) const {
    return diameter_->isEnabledTo(page) && diameter_->isVisibleTo(page);
}

// The list checks count while the lists are offered, the own-range checks while ownMin_ is visible
// on the page, that is while "другой" is shown. With min "10" and max "5" the last check fires,
// since 5 < 10, and points at ownMax_.
TPipeChecks TPipeGroup::Checks(const QWidget* page) const {
    const std::array<CheckText, 5>& t = FactsOf(pipe_).checks;
    const bool offered = Offered(page);
    const bool own = ownMin_->isVisibleTo(page);
    const QString min = ownMin_->text();
    const QString max = ownMax_->text();
    return {
        {t[0].code, offered, IsMissing(diameter_->currentText()), diameter_, t[0].detail},
        {t[1].code, offered, IsMissing(range_->currentText()), range_, t[1].detail},
        {t[2].code, own, IsMissing(min), ownMin_, t[2].detail},
        {t[3].code, own, IsMissing(max), ownMax_, t[3].detail},
        {t[4].code, own, LenientToInt(max) < LenientToInt(min), ownMax_, t[4].detail},
    };
}

// The list is filled with the reverse flag as it is now; SetReverse takes effect on the next
// refill.
void TPipeGroup::Refill() {
    FillRangeList(diameter_, range_, reverse_);
}

void TPipeGroup::DiameterActivated() {
    Refill();
    // The additional channel gets no proposed range: whatever the refill selected is cleared.
    if (!FactsOf(pipe_).proposeRange) {
        range_->setCurrentIndex(-1);
    }
    // Runs after the refill, so the own range follows the range that is selected now, if any.
    ShowOwnRange(OtherChosen());
    Q_EMIT diameterPicked();
}

void TPipeGroup::RangeActivated() {
    ShowOwnRange(OtherChosen());
    Q_EMIT rangePicked();
}

// The warning is shown only while the diameter's text is empty.
void TPipeGroup::RangeAboutToDropDown() {
    if (diameter_->currentText().isEmpty()) {
        ShowMessage(dialogs_, this, QCoreApplication::applicationName(), u"Укажите диаметр трубопровода"_s);
    }
}
