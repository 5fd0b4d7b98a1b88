#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "fakedialogs.h"
#include "order/systemtypes.h"
#include "wizard/dropdowncombo.h"
#include "wizard/measurementpage.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TSystemParams)

namespace {

const QString kOther = u"другой"_s;

int TypeIndex(const char* code) {
    for (int i = 0; i < kTypeCount; ++i) {
        if (qstrcmp(kSystemTypes[i].code, code) == 0) {
            return i;
        }
    }
    qFatal("unknown type %s", code);
}

// The user picks an entry: the list changes, then reports the choice.
void Pick(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

struct Page {
    FakeDialogs dialogs;
    TMeasurementPage page{dialogs};

    explicit Page(const char* type) { page.ResetPage(TypeIndex(type)); }

    bool Enabled(const QWidget* w) const { return w->isEnabledTo(&page); }
    bool Shown(const QWidget* w) const { return w->isVisibleTo(&page); }
    bool OwnSupplyShown() const { return Shown(page.another_diap_min_1_Edit) && Shown(page.Label39); }
    bool OwnReturnShown() const { return Shown(page.another_diap_max_2_Edit) && Shown(page.Label77); }
    bool AllEnabled(std::initializer_list<const QWidget*> widgets, bool on) const {
        return std::all_of(widgets.begin(), widgets.end(),
                           [&](const QWidget* w) { return Enabled(w) == on; });
    }
    bool SupplyEnabled(bool on) const {
        const TMeasurementPage& p = page;
        return AllEnabled({p.Diam_t_ComboBox, p.diap_1_ComboBox, p.Label54, p.Label55, p.Label40, p.Label56,
                           p.Label57, p.Label62, p.Label63},
                          on);
    }
    bool ReturnEnabled(bool on) const {
        const TMeasurementPage& p = page;
        return AllEnabled({p.Diam_t_2_ComboBox, p.diap_2_ComboBox, p.Label20, p.Label32, p.Label155,
                           p.Label33, p.Label41, p.Label42, p.Label43},
                          on);
    }
    bool Channel1Enabled(bool on) const {
        return AllEnabled({page.litr_impulse_1_Edit, page.for_litr_impulse_1_UpDown, page.Label47}, on);
    }
    bool Channel2Enabled(bool on) const {
        return AllEnabled({page.litr_impulse_2_Edit, page.for_litr_impulse_2_UpDown, page.Label48}, on);
    }
    bool SignalRadiosEnabled(bool on) const {
        return AllEnabled(
            {page.d_p_diap_1_RadioButton, page.d_p_diap_2_RadioButton, page.d_p_diap_3_RadioButton}, on);
    }
    TSystemParams Stored() const {
        TSystemParams r;
        page.StoreInto(r);
        return r;
    }
};

// The first rule a stored record breaks, empty when it keeps them all.
QString Broken(const TSystemParams& r, int typeIndex) {
    const TSystemType& t = kSystemTypes[typeIndex];
    const auto none = [](std::initializer_list<QString> texts) {
        return std::all_of(texts.begin(), texts.end(), [](const QString& s) { return s.isEmpty(); });
    };
    if (!r.filled) {
        return u"not filled"_s;
    }
    if (r.one_channel != t.one_channel || r.t_cold_used != t.t_cold_used ||
        r.t_2_without_d_r != t.t_2_without_d_r) {
        return u"type flags"_s;
    }
    if (r.impulse_dr) {
        if (!r.litr_impulse_1_on || r.litr_impulse_2_on == r.one_channel) {
            return u"impulse channels"_s;
        }
        if (r.diam_t_1 != 0 || r.diam_t_2 != 0 || !none({r.diap_1, r.diap_2}) || r.another_diap_1 ||
            r.another_diap_2) {
            return u"pipes with impulse meters"_s;
        }
    } else {
        if (r.litr_impulse_1_on || r.litr_impulse_2_on || !none({r.litr_impulse_1, r.litr_impulse_2})) {
            return u"litres without impulse meters"_s;
        }
        if (r.one_channel && (r.diam_t_2 != 0 || !r.diap_2.isEmpty())) {
            return u"return pipe of a one-channel system"_s;
        }
    }
    if (r.another_diap_1 != (r.diap_1 == kOther) || r.another_diap_2 != (r.diap_2 == kOther)) {
        return u"own range flags"_s;
    }
    if ((!r.another_diap_1 && !none({r.another_diap_min_1, r.another_diap_max_1})) ||
        (!r.another_diap_2 && !none({r.another_diap_min_2, r.another_diap_max_2}))) {
        return u"own range limits without own range"_s;
    }
    if (r.impulse_dr && !t.impulse_allowed) {
        return u"impulse meters where forbidden"_s;
    }
    if (r.d_p_on_2 && r.one_channel && !r.t_2_without_d_r) {
        return u"return pressure sensor without return pipe"_s;
    }
    if (r.d_p_own && (r.d_p_on_1 || r.d_p_on_2)) {
        return u"own and delivered pressure sensors"_s;
    }
    const auto fits = [](const QString& s, int capacity) { return s.size() <= capacity; };
    if (!fits(r.litr_impulse_1, kImpulseTextCapacity) || !fits(r.litr_impulse_2, kImpulseTextCapacity) ||
        !fits(r.another_diap_min_1, kShortTextCapacity) || !fits(r.another_diap_max_1, kShortTextCapacity) ||
        !fits(r.another_diap_min_2, kShortTextCapacity) || !fits(r.another_diap_max_2, kShortTextCapacity) ||
        !fits(r.max_p, kShortTextCapacity) || !fits(r.diap_1, kRangeTextCapacity) ||
        !fits(r.diap_2, kRangeTextCapacity)) {
        return u"capacity"_s;
    }
    return {};
}

enum Variant { ResetOnly, Electromagnetic, OwnRanges, Impulse };

// Fills the page the way a user would for one of the variants.
void Fill(Page& p, Variant variant) {
    TMeasurementPage& m = p.page;
    const bool two = m.Diam_t_2_ComboBox->isEnabled();
    switch (variant) {
        case ResetOnly:
            return;
        case Electromagnetic:
            Pick(m.Diam_t_ComboBox, u"50"_s);
            Pick(m.diap_1_ComboBox, m.diap_1_ComboBox->itemText(1));
            if (two) {
                Pick(m.Diam_t_2_ComboBox, u"100"_s);
                Pick(m.diap_2_ComboBox, kOther);
                m.another_diap_min_2_Edit->setText(u"2"_s);
                m.another_diap_max_2_Edit->setText(u"250"_s);
            }
            m.is_p_CheckBox->click();
            m.max_p_ComboBox->setCurrentIndex(m.max_p_ComboBox->findText(u"25"_s));
            m.d_p_on_1_CheckBox->click();
            if (m.d_p_on_2_CheckBox->isChecked()) {
                m.d_p_on_2_CheckBox->click();
            }
            m.d_p_own_CheckBox->click();
            m.d_p_diap_2_RadioButton->click();
            return;
        case OwnRanges:
            Pick(m.Diam_t_ComboBox, u"25"_s);
            Pick(m.diap_1_ComboBox, kOther);
            m.another_diap_min_1_Edit->setText(u"0.5"_s);
            m.another_diap_max_1_Edit->setText(u"999"_s);
            if (two) {
                m.another_diap_min_2_Edit->setText(u"1"_s);
                m.another_diap_max_2_Edit->setText(u"2"_s);
            }
            m.is_p_CheckBox->click();
            if (m.d_p_on_2_CheckBox->isChecked()) {
                m.d_p_on_2_CheckBox->click();
            }
            return;
        case Impulse:
            m.impulse_dr_RadioButton->click();
            m.litr_impulse_1_Edit->setText(u"12"_s);
            m.litr_impulse_2_Edit->setText(u"7"_s);
            m.is_p_CheckBox->click();
            m.max_p_ComboBox->setCurrentIndex(m.max_p_ComboBox->findText(u"2.5"_s));
            return;
    }
}

}  // namespace

class TestMeasurementPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rangeListFollowsDiameter_data();
    void rangeListFollowsDiameter();
    void returnPipeFollowsSupplyPipe();
    void oneChannelLeavesReturnPipeAlone();
    void rangeListAsksForDiameter();
    void flowSensorRules();
    void litresArrows_data();
    void litresArrows();
    void pressureRules();
    void resetState_data();
    void resetState();
    void checksInOrder();
    void checksOnOneChannelSystem();
    void errorDialogAnswer_data();
    void errorDialogAnswer();
    void storeShowRoundTrip_data();
    void storeShowRoundTrip();
    void emptyMaximumPressureShowsDefault();
    void editsKeepRecordCapacities();
    void recordFromFileStoresConsistently_data();
    void recordFromFileStoresConsistently();
};

void TestMeasurementPage::rangeListFollowsDiameter_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("25 mm") << u"oz2c"_s << u"25"_s
                           << QStringList{u"Д0 0.02  -   10"_s,   u"Д1 0.02  -   6"_s,
                                          u"Д2   0.03  -   8"_s,  u"Д3   0.04  -   10"_s,
                                          u"Д4   0.04  -   8"_s,  u"Д5   0.05  -   10"_s,
                                          u"Д6   0.06  -   12"_s, kOther};
    QTest::newRow("25 mm reverse") << u"oo2cr"_s << u"25"_s
                                   << QStringList{u"Д2   0.03  -   8"_s,  u"Д3   0.04  -   10"_s,
                                                  u"Д4   0.04  -   8"_s,  u"Д5   0.05  -   10"_s,
                                                  u"Д6   0.06  -   12"_s, kOther};
    QTest::newRow("15 mm reverse") << u"oo2cr"_s << u"15"_s
                                   << QStringList{u"Д2   0.02  -   5"_s, u"Д3   0.03  -   6"_s,
                                                  u"Д4   0.04  -   6"_s, u"Д5   0.05  -   6"_s,
                                                  u"Д6   0.06  -   6"_s, kOther};
    QTest::newRow("15 mm") << u"o1c"_s << u"15"_s
                           << QStringList{u"Д1   0.02  -   6"_s,
                                          u"Д2   0.02  -   5"_s,
                                          u"Д3   0.03  -   6"_s,
                                          u"Д4   0.04  -   6"_s,
                                          u"Д5   0.05  -   6"_s,
                                          u"Д6   0.06  -   6"_s,
                                          kOther};
    QTest::newRow("150 mm") << u"gvs"_s << u"150"_s
                            << QStringList{u"Д1   1.5 -   300"_s,
                                           u"Д2   2   -   500"_s,
                                           u"Д3   3   -   600"_s,
                                           u"Д4   2   -   300"_s,
                                           u"Д5   3   -   400"_s,
                                           u"Д6   4   -   600"_s,
                                           kOther};
}

void TestMeasurementPage::rangeListFollowsDiameter() {
    QFETCH(QString, type);
    QFETCH(QString, diameter);
    QFETCH(QStringList, rows);
    Page p(type.toLatin1().constData());
    Pick(p.page.Diam_t_ComboBox, diameter);
    QStringList shown;
    for (int i = 0; i < p.page.diap_1_ComboBox->count(); ++i) {
        shown << p.page.diap_1_ComboBox->itemText(i);
    }
    QCOMPARE(shown, rows);
    QCOMPARE(p.page.diap_1_ComboBox->currentIndex(), 0);
    QCOMPARE(p.page.SupplyDiameter(), diameter.toInt());
    QVERIFY(!p.OwnSupplyShown());
}

void TestMeasurementPage::returnPipeFollowsSupplyPipe() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    Pick(m.Diam_t_ComboBox, u"80"_s);
    QCOMPARE(m.Diam_t_2_ComboBox->currentText(), u"80"_s);
    QCOMPARE(m.diap_1_ComboBox->currentText(), u"Д0   0.2   -   100"_s);
    QCOMPARE(m.diap_2_ComboBox->currentText(), u"Д0   0.2   -   100"_s);

    // Equal diameters: the return pipe follows the supply range, own range included.
    Pick(m.diap_1_ComboBox, kOther);
    QCOMPARE(m.diap_2_ComboBox->currentText(), kOther);
    QVERIFY(p.OwnSupplyShown());
    QVERIFY(p.OwnReturnShown());

    // Different diameters: each pipe keeps its own choice.
    Pick(m.Diam_t_2_ComboBox, u"50"_s);
    QCOMPARE(m.diap_2_ComboBox->currentText(), u"Д0   0.08  -   40"_s);
    QVERIFY(!p.OwnReturnShown());
    QVERIFY(p.OwnSupplyShown());
    Pick(m.diap_1_ComboBox, u"Д1   0.25  -   60"_s);
    QVERIFY(!p.OwnSupplyShown());
    Pick(m.diap_1_ComboBox, kOther);
    QVERIFY(p.OwnSupplyShown());
    QVERIFY(!p.OwnReturnShown());
    QCOMPARE(m.diap_2_ComboBox->currentText(), u"Д0   0.08  -   40"_s);
    Pick(m.diap_2_ComboBox, kOther);
    QVERIFY(p.OwnReturnShown());

    // A new supply diameter brings both pipes back to the first standard row.
    Pick(m.Diam_t_ComboBox, u"40"_s);
    QCOMPARE(m.Diam_t_2_ComboBox->currentText(), u"40"_s);
    QCOMPARE(m.diap_2_ComboBox->currentText(), u"Д0   0.07  -   30"_s);
    QVERIFY(!p.OwnSupplyShown());
    QVERIFY(!p.OwnReturnShown());
}

void TestMeasurementPage::oneChannelLeavesReturnPipeAlone() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    Pick(m.Diam_t_ComboBox, u"80"_s);
    m.ResetPage(TypeIndex("gvst"));
    const int returnRows = m.diap_2_ComboBox->count();
    QVERIFY(returnRows > 0);  // the reset keeps the return range list's entries
    Pick(m.Diam_t_ComboBox, u"50"_s);
    Pick(m.diap_1_ComboBox, kOther);
    QCOMPARE(m.Diam_t_2_ComboBox->currentIndex(), -1);
    QCOMPARE(m.diap_2_ComboBox->currentIndex(), -1);
    QCOMPARE(m.diap_2_ComboBox->count(), returnRows);
    QVERIFY(p.ReturnEnabled(false));
    QVERIFY(!p.OwnReturnShown());
}

void TestMeasurementPage::rangeListAsksForDiameter() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    m.resize(798, 598);
    m.show();
    for (TDropDownComboBox* list : {m.diap_1_ComboBox, m.diap_2_ComboBox}) {
        list->showPopup();
        list->hidePopup();
    }
    QCOMPARE(p.dialogs.shown.size(), 2);
    for (const FakeDialogs::Shown& shown : p.dialogs.shown) {
        QCOMPARE(shown.text, u"Укажите диаметр трубопровода"_s);
    }
    QCOMPARE(m.diap_1_ComboBox->count(), 0);

    Pick(m.Diam_t_ComboBox, u"80"_s);
    m.diap_1_ComboBox->showPopup();
    m.diap_1_ComboBox->hidePopup();
    m.diap_2_ComboBox->showPopup();
    m.diap_2_ComboBox->hidePopup();
    QCOMPARE(p.dialogs.shown.size(), 2);
    QCOMPARE(m.diap_1_ComboBox->currentIndex(), 0);
}

void TestMeasurementPage::flowSensorRules() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    Pick(m.Diam_t_ComboBox, u"80"_s);
    Pick(m.diap_1_ComboBox, kOther);
    m.another_diap_min_1_Edit->setText(u"1"_s);
    m.another_diap_max_2_Edit->setText(u"9"_s);

    m.impulse_dr_RadioButton->click();
    QVERIFY(!m.el_mag_dr_RadioButton->isChecked());
    QVERIFY(p.Channel1Enabled(true));
    QVERIFY(p.Channel2Enabled(true));
    QVERIFY(p.AllEnabled({m.Label44, m.Label46}, true));
    QVERIFY(p.SupplyEnabled(false));
    QVERIFY(p.ReturnEnabled(false));
    for (QComboBox* box : {m.Diam_t_ComboBox, m.diap_1_ComboBox, m.Diam_t_2_ComboBox, m.diap_2_ComboBox}) {
        QCOMPARE(box->currentIndex(), -1);
    }
    QVERIFY(!p.OwnSupplyShown());
    QVERIFY(!p.OwnReturnShown());
    QVERIFY(m.another_diap_min_1_Edit->text().isEmpty());
    QVERIFY(m.another_diap_max_2_Edit->text().isEmpty());

    m.litr_impulse_1_Edit->setText(u"7"_s);
    m.el_mag_dr_RadioButton->click();
    QCOMPARE(m.litr_impulse_1_Edit->text(), u"0"_s);
    QCOMPARE(m.litr_impulse_2_Edit->text(), u"0"_s);
    QVERIFY(p.Channel1Enabled(false));
    QVERIFY(p.Channel2Enabled(false));
    QVERIFY(p.AllEnabled({m.Label44, m.Label46}, false));
    QVERIFY(p.SupplyEnabled(true));
    QVERIFY(p.ReturnEnabled(true));
    QCOMPARE(m.Diam_t_ComboBox->currentIndex(), -1);

    // A one-channel system offers only the first channel and no return pipe.
    m.ResetPage(TypeIndex("gvst"));
    m.impulse_dr_RadioButton->click();
    QVERIFY(p.Channel1Enabled(true));
    QVERIFY(p.Channel2Enabled(false));
    m.el_mag_dr_RadioButton->click();
    QVERIFY(p.SupplyEnabled(true));
    QVERIFY(p.ReturnEnabled(false));

    // Type oo2cr forbids impulse meters.
    m.ResetPage(TypeIndex("oo2cr"));
    QVERIFY(p.AllEnabled({m.impulse_dr_RadioButton, m.Label17}, false));
    m.impulse_dr_RadioButton->click();
    QVERIFY(m.el_mag_dr_RadioButton->isChecked());
}

void TestMeasurementPage::litresArrows_data() {
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    const QString first = u"for_litr_impulse_1_UpDown"_s;
    const QString second = u"for_litr_impulse_2_UpDown"_s;
    QTest::newRow("up from 0") << first << u"0"_s << u"up"_s << u"1"_s;
    QTest::newRow("up to 100") << second << u"99"_s << u"up"_s << u"100"_s;
    QTest::newRow("100 is the top") << first << u"100"_s << u"up"_s << u"100"_s;
    QTest::newRow("down") << second << u"5"_s << u"down"_s << u"4"_s;
    QTest::newRow("0 is the bottom") << first << u"0"_s << u"down"_s << u"0"_s;
    QTest::newRow("text reads 0") << first << u"abc"_s << u"down"_s << u"0"_s;
    QTest::newRow("leading digits") << second << u"12x"_s << u"up"_s << u"13"_s;
}

void TestMeasurementPage::litresArrows() {
    QFETCH(QString, arrows);
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(QString, after);
    Page p("oz2c");
    p.page.impulse_dr_RadioButton->click();
    auto* upDown = p.page.findChild<TUpDown*>(arrows);
    QVERIFY(upDown);
    QLineEdit* edit =
        upDown == p.page.for_litr_impulse_1_UpDown ? p.page.litr_impulse_1_Edit : p.page.litr_impulse_2_Edit;
    edit->setText(before);
    upDown->findChild<QToolButton*>(button)->click();
    QCOMPARE(edit->text(), after);
}

void TestMeasurementPage::pressureRules() {
    // Without a return pipe only the supply sensor is offered.
    Page gvst("gvst");
    TMeasurementPage& g = gvst.page;
    g.is_p_CheckBox->click();
    QVERIFY(gvst.AllEnabled({g.max_p_ComboBox, g.d_p_on_1_CheckBox, g.Label12, g.Label18, g.Label45}, true));
    QVERIFY(g.d_p_on_1_CheckBox->isChecked());
    QVERIFY(!g.d_p_on_2_CheckBox->isChecked());
    QVERIFY(!gvst.Enabled(g.d_p_on_2_CheckBox));
    QVERIFY(!gvst.Enabled(g.d_p_own_CheckBox));

    // o1c has a return pipe without a flow channel: both sensors.
    Page o1c("o1c");
    TMeasurementPage& m = o1c.page;
    m.is_p_CheckBox->click();
    QVERIFY(m.d_p_on_1_CheckBox->isChecked() && m.d_p_on_2_CheckBox->isChecked());
    QVERIFY(o1c.AllEnabled({m.d_p_on_1_CheckBox, m.d_p_on_2_CheckBox}, true));

    m.d_p_on_1_CheckBox->click();
    QVERIFY(!o1c.Enabled(m.d_p_own_CheckBox));
    m.d_p_on_2_CheckBox->click();
    QVERIFY(o1c.Enabled(m.d_p_own_CheckBox));
    QVERIFY(o1c.SignalRadiosEnabled(false));
    m.d_p_own_CheckBox->click();
    QVERIFY(o1c.SignalRadiosEnabled(true));
    m.d_p_on_2_CheckBox->click();
    QVERIFY(!m.d_p_own_CheckBox->isChecked());
    QVERIFY(!o1c.Enabled(m.d_p_own_CheckBox));
    QVERIFY(o1c.SignalRadiosEnabled(false));

    m.is_p_CheckBox->click();
    QVERIFY(!m.d_p_on_1_CheckBox->isChecked() && !m.d_p_on_2_CheckBox->isChecked());
    QVERIFY(o1c.AllEnabled({m.max_p_ComboBox, m.d_p_on_1_CheckBox, m.d_p_on_2_CheckBox, m.d_p_own_CheckBox,
                            m.Label12, m.Label18, m.Label45},
                           false));
}

void TestMeasurementPage::resetState_data() {
    QTest::addColumn<QString>("type");
    QTest::newRow("oo2cr") << u"oo2cr"_s;
    QTest::newRow("one-channel") << u"gvst"_s;
    QTest::newRow("one-channel with return pipe") << u"o1c"_s;
    QTest::newRow("two-channel") << u"oz2c"_s;
}

void TestMeasurementPage::resetState() {
    QFETCH(QString, type);
    const int index = TypeIndex(type.toLatin1().constData());
    const bool two = !kSystemTypes[index].one_channel;
    const bool impulseAllowed = kSystemTypes[index].impulse_allowed;

    // A page left in every kind of non-default state by the previous system.
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    Pick(m.Diam_t_ComboBox, u"80"_s);
    Pick(m.diap_1_ComboBox, kOther);
    m.another_diap_min_1_Edit->setText(u"1"_s);
    m.another_diap_min_2_Edit->setText(u"2"_s);
    m.is_p_CheckBox->click();
    m.max_p_ComboBox->setCurrentIndex(0);
    m.d_p_on_1_CheckBox->click();
    m.d_p_on_2_CheckBox->click();
    m.d_p_own_CheckBox->click();
    m.d_p_diap_3_RadioButton->click();
    m.impulse_dr_RadioButton->click();
    m.litr_impulse_1_Edit->setText(u"5"_s);

    m.ResetPage(index);
    QCOMPARE(m.TypeIndex(), index);
    QVERIFY(m.el_mag_dr_RadioButton->isChecked());
    QVERIFY(!m.impulse_dr_RadioButton->isChecked());
    QVERIFY(p.AllEnabled({m.impulse_dr_RadioButton, m.Label17}, impulseAllowed));
    QCOMPARE(m.litr_impulse_1_Edit->text(), u"0"_s);
    QCOMPARE(m.litr_impulse_2_Edit->text(), u"0"_s);
    QVERIFY(p.Channel1Enabled(false));
    QVERIFY(p.Channel2Enabled(false));
    QVERIFY(p.AllEnabled({m.Label44, m.Label46}, false));
    QVERIFY(p.SupplyEnabled(true));
    QCOMPARE(m.Diam_t_ComboBox->currentIndex(), -1);
    QCOMPARE(m.diap_1_ComboBox->count(), 0);
    QVERIFY(p.ReturnEnabled(two));
    QVERIFY(p.AllEnabled({m.Label77, m.Label78, m.Label74, m.Label75}, two));
    QCOMPARE(m.Diam_t_2_ComboBox->currentIndex(), -1);
    QCOMPARE(m.diap_2_ComboBox->currentIndex(), -1);
    QVERIFY(!p.OwnSupplyShown());
    QVERIFY(!p.OwnReturnShown());
    for (QLineEdit* edit : {m.another_diap_min_1_Edit, m.another_diap_max_1_Edit, m.another_diap_min_2_Edit,
                            m.another_diap_max_2_Edit}) {
        QVERIFY(edit->text().isEmpty());
    }
    QVERIFY(!m.is_p_CheckBox->isChecked());
    QCOMPARE(m.max_p_ComboBox->currentText(), u"16"_s);
    QVERIFY(p.AllEnabled({m.max_p_ComboBox, m.Label12, m.Label18, m.Label45}, false));
    QVERIFY(m.d_p_on_1_CheckBox->isChecked());
    QCOMPARE(m.d_p_on_2_CheckBox->isChecked(), two);
    QVERIFY(!m.d_p_own_CheckBox->isChecked());
    QVERIFY(p.AllEnabled({m.d_p_on_1_CheckBox, m.d_p_on_2_CheckBox, m.d_p_own_CheckBox}, false));
    QVERIFY(m.d_p_diap_1_RadioButton->isChecked());
    QVERIFY(p.SignalRadiosEnabled(false));

    // What a page that was only reset stores.
    const TSystemParams r = p.Stored();
    QCOMPARE(Broken(r, index), QString());
    QCOMPARE(r.max_p, u"16"_s);
    QVERIFY(r.d_p_on_1 && !r.d_p_own && !r.is_p);
    QCOMPARE(r.d_p_on_2, two);
    QCOMPARE(r.d_p_diap, 1);
}

void TestMeasurementPage::checksInOrder() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    m.resize(798, 598);
    m.show();
    // Each step mends the previous failure and expects the next one.
    const auto expect = [&](int code, QWidget* focus) {
        const qsizetype asked = p.dialogs.shown.size();
        const PageCheckResult result = m.RunChecks();
        QCOMPARE(result.code, code);
        QCOMPARE(p.dialogs.shown.size(), asked + (code != 0 ? 1 : 0));
        if (focus) {
            QCOMPARE(m.focusWidget(), focus);
        }
    };

    m.impulse_dr_RadioButton->click();
    expect(1, m.litr_impulse_1_Edit);
    QCOMPARE(p.dialogs.shown.last().className, u"TErrorForm"_s);
    QCOMPARE(p.dialogs.shown.last().title, u"Ошибка"_s);
    m.litr_impulse_1_Edit->setText(u"5"_s);
    expect(2, m.litr_impulse_2_Edit);
    m.litr_impulse_2_Edit->setText(u"3"_s);
    expect(0, nullptr);

    m.el_mag_dr_RadioButton->click();
    expect(3, m.Diam_t_ComboBox);  // code 4 would fail too; the first failure counts
    Pick(m.Diam_t_ComboBox, u"80"_s);
    m.Diam_t_2_ComboBox->setCurrentIndex(-1);
    expect(4, m.Diam_t_2_ComboBox);
    m.Diam_t_2_ComboBox->setCurrentIndex(m.Diam_t_2_ComboBox->findText(u"80"_s));
    m.diap_1_ComboBox->setCurrentIndex(-1);
    expect(3, m.diap_1_ComboBox);
    m.diap_1_ComboBox->setCurrentIndex(0);
    m.diap_2_ComboBox->setCurrentIndex(-1);
    expect(4, m.diap_2_ComboBox);
    m.diap_2_ComboBox->setCurrentIndex(0);
    expect(0, nullptr);

    Pick(m.diap_1_ComboBox, kOther);  // both own ranges: the diameters are equal
    expect(5, m.another_diap_min_1_Edit);
    m.another_diap_min_1_Edit->setText(u"10"_s);
    expect(6, m.another_diap_max_1_Edit);
    m.another_diap_max_1_Edit->setText(u"5"_s);
    expect(7, m.another_diap_min_2_Edit);
    m.another_diap_min_2_Edit->setText(u"3"_s);
    expect(8, m.another_diap_max_2_Edit);
    m.another_diap_max_2_Edit->setText(u"2"_s);
    expect(8, m.another_diap_max_2_Edit);
    m.another_diap_max_2_Edit->setText(u"4"_s);
    expect(8, m.another_diap_max_1_Edit);  // own supply range 10 to 5
    QCOMPARE(m.another_diap_max_1_Edit->selectedText(), u"5"_s);
    // Limits compare as integers: 0.5 and 0.4 both read 0.
    m.another_diap_min_1_Edit->setText(u"0.5"_s);
    m.another_diap_max_1_Edit->setText(u"0.4"_s);
    expect(0, nullptr);
}

void TestMeasurementPage::checksOnOneChannelSystem() {
    Page p("gvst");
    const PageCheckResult result = p.page.RunChecks();
    QCOMPARE(result.code, 3);
    QCOMPARE(p.dialogs.shown.size(), 1);
    Pick(p.page.Diam_t_ComboBox, u"15"_s);
    QCOMPARE(p.page.RunChecks().code, 0);
}

void TestMeasurementPage::errorDialogAnswer_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Продолжить") << u"Button1"_s << true;
    QTest::newRow("Исправить") << u"Button2"_s << false;
}

void TestMeasurementPage::errorDialogAnswer() {
    QFETCH(QString, button);
    QFETCH(bool, goOn);
    Page p("oz2c");
    p.dialogs.Queue([button](QDialog& d) {
        d.findChild<QPushButton*>(button)->click();
        return d.result();
    });
    const PageCheckResult result = p.page.RunChecks();
    QCOMPARE(result.code, 3);
    QCOMPARE(result.go_on, goOn);
}

void TestMeasurementPage::storeShowRoundTrip_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("variant");
    for (int t = 0; t < kTypeCount; ++t) {
        const QByteArray code(kSystemTypes[t].code);
        QTest::addRow("%s reset", code.constData()) << t << int(ResetOnly);
        QTest::addRow("%s electromagnetic", code.constData()) << t << int(Electromagnetic);
        QTest::addRow("%s own ranges", code.constData()) << t << int(OwnRanges);
        if (kSystemTypes[t].impulse_allowed) {
            QTest::addRow("%s impulse", code.constData()) << t << int(Impulse);
        }
    }
}

void TestMeasurementPage::storeShowRoundTrip() {
    QFETCH(int, type);
    QFETCH(int, variant);
    Page p(kSystemTypes[type].code);
    Fill(p, Variant(variant));
    const TSystemParams first = p.Stored();
    QCOMPARE(Broken(first, type), QString());
    QCOMPARE(first.impulse_dr, variant == Impulse);
    QCOMPARE(first.is_p, variant != ResetOnly);
    QCOMPARE(first.another_diap_1, variant == OwnRanges);

    p.page.ResetPage(type);
    p.page.ShowRecord(first);
    QVERIFY(p.Channel1Enabled(first.litr_impulse_1_on));
    QVERIFY(p.Channel2Enabled(first.litr_impulse_2_on));
    QCOMPARE(p.Stored(), first);
}

void TestMeasurementPage::emptyMaximumPressureShowsDefault() {
    Page p("oz2c");
    p.page.is_p_CheckBox->click();
    TSystemParams r = p.Stored();
    r.max_p.clear();
    p.page.ResetPage(TypeIndex("oz2c"));
    p.page.max_p_ComboBox->setCurrentIndex(0);
    p.page.ShowRecord(r);
    QCOMPARE(p.page.max_p_ComboBox->currentText(), u"16"_s);
    QVERIFY(p.Enabled(p.page.max_p_ComboBox));
}

void TestMeasurementPage::editsKeepRecordCapacities() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    m.impulse_dr_RadioButton->click();
    for (QLineEdit* edit : {m.litr_impulse_1_Edit, m.litr_impulse_2_Edit}) {
        edit->clear();
        QTest::keyClicks(edit, u"123456"_s);
        QCOMPARE(edit->text(), u"1234"_s);
    }
    m.el_mag_dr_RadioButton->click();
    Pick(m.Diam_t_ComboBox, u"80"_s);
    Pick(m.diap_1_ComboBox, kOther);
    for (QLineEdit* edit : {m.another_diap_min_1_Edit, m.another_diap_max_1_Edit, m.another_diap_min_2_Edit,
                            m.another_diap_max_2_Edit}) {
        QTest::keyClicks(edit, u"98765"_s);
        QCOMPARE(edit->text(), u"987"_s);
    }
}

void TestMeasurementPage::recordFromFileStoresConsistently_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<TSystemParams>("record");

    TSystemParams impulse;
    impulse.filled = true;
    impulse.impulse_dr = impulse.litr_impulse_1_on = impulse.litr_impulse_2_on = true;
    impulse.litr_impulse_1 = u"123456789"_s;
    impulse.litr_impulse_2 = QString(5000, u'7');
    QTest::newRow("long litres") << u"oz2c"_s << impulse;
    QTest::newRow("impulse where forbidden") << u"oo2cr"_s << impulse;
    TSystemParams noLitres = impulse;
    noLitres.litr_impulse_1_on = false;
    QTest::newRow("impulse without litres flag") << u"gvs"_s << noLitres;

    TSystemParams own;
    own.filled = true;
    own.diam_t_1 = own.diam_t_2 = 50;
    own.diap_1 = own.diap_2 = kOther;
    own.another_diap_1 = own.another_diap_2 = true;
    own.another_diap_min_1 = QString(1000, u'1');
    own.another_diap_max_1 = u"99999"_s;
    own.another_diap_min_2 = u"-12345"_s;
    own.another_diap_max_2 = u"x"_s;
    QTest::newRow("long own limits") << u"r2c"_s << own;
    QTest::newRow("return pipe on a one-channel type") << u"cw"_s << own;

    TSystemParams odd;
    odd.filled = true;
    odd.diam_t_1 = 33;
    odd.diap_1 = u"Д9 nonsense"_s;
    odd.another_diap_1 = true;
    odd.another_diap_min_1 = u"1"_s;
    odd.is_p = odd.d_p_on_1 = odd.d_p_on_2 = odd.d_p_own = true;
    odd.max_p = u"3"_s;
    odd.d_p_diap = 7;
    QTest::newRow("unknown diameter and pressure") << u"gvst"_s << odd;
    QTest::newRow("own and delivered sensors") << u"o1c"_s << odd;
}

void TestMeasurementPage::recordFromFileStoresConsistently() {
    QFETCH(QString, type);
    QFETCH(TSystemParams, record);
    const int index = TypeIndex(type.toLatin1().constData());
    Page p(kSystemTypes[index].code);
    p.page.ShowRecord(record);
    const TSystemParams stored = p.Stored();
    QCOMPARE(Broken(stored, index), QString());
    p.page.ResetPage(index);
    p.page.ShowRecord(stored);
    QCOMPARE(p.Stored(), stored);
}

QTEST_MAIN(TestMeasurementPage)
#include "test_measurementpage.moc"
