/*
 * Tests the wizard's temperature page. The Page helper owns a FakeDialogs and the page, shows the
 * page, resets it for a system type and an earlier cold-water length, and looks up each control by
 * object name. The tests drive those controls with clicks and Pick, then check enabled and hidden
 * states, combo contents, and RunChecks codes together with the error dialog and the focused
 * control. They also check the TSystemParams that StoreInto writes. One test requires that showing
 * a record and storing it again gives the same record back. EarlierColdLength is tested on its own
 * over a bare TOrder.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <memory>

#include "control.h"
#include "fakedialogs.h"
#include "pick.h"
#include "wizard/dropdowncombo.h"
#include "wizard/flowranges.h"
#include "wizard/temperaturepage.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

// TSystemParams must be a registered metatype to serve as a QTest data column in
// storedRecordComesBack_data.
Q_DECLARE_METATYPE(TSystemParams)

namespace {

// Type indices of the catalogue used here.
constexpr int kOo2c = 2;
constexpr int kGvs = 4;
constexpr int kR1c = 8;

// The full cold-water thermometer list, offered when no earlier system has a cold length.
const QStringList kColdLengths = {u"60"_s, u"80"_s, u"100"_s, u"120"_s, u"160"_s};

// Reads the item texts in order, so whole lists can be compared with QCOMPARE.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    return items;
}

struct Page {
    FakeDialogs dialogs;
    TTemperaturePage page{dialogs};

    // Members are built in declaration order: dialogs before the page that takes it, and all
    // control lookups before this body runs. The lookups therefore depend on the controls existing
    // from the page's construction, and ResetPage must keep the same widgets.
    explicit Page(int type = kR1c, const QString& earlierCold = {}) {
        page.resize(798, 598);
        page.show();
        page.ResetPage(type, earlierCold);
    }

    // Temperature measurement.
    QComboBox* const length_term_ComboBox = Control<QComboBox>(page, "length_term_ComboBox");
    QLabel* const Label38 = Control<QLabel>(page, "Label38");
    QRadioButton* const temperature_const_RadioButton =
        Control<QRadioButton>(page, "temperature_const_RadioButton");
    QRadioButton* const temperature_var_RadioButton =
        Control<QRadioButton>(page, "temperature_var_RadioButton");
    QLabel* const Label21 = Control<QLabel>(page, "Label21");
    QComboBox* const length_term_cold_ComboBox = Control<QComboBox>(page, "length_term_cold_ComboBox");
    QLabel* const Label35 = Control<QLabel>(page, "Label35");

    // The additional channel.
    QCheckBox* const dop_channel_CheckBox = Control<QCheckBox>(page, "dop_channel_CheckBox");
    QGroupBox* const dop_channel_GroupBox = Control<QGroupBox>(page, "dop_channel_GroupBox");
    QRadioButton* const kind_dop_channel_1_RadioButton =
        Control<QRadioButton>(page, "kind_dop_channel_1_RadioButton");
    QRadioButton* const kind_dop_channel_3_RadioButton =
        Control<QRadioButton>(page, "kind_dop_channel_3_RadioButton");
    QRadioButton* const mass_RadioButton = Control<QRadioButton>(page, "mass_RadioButton");
    QRadioButton* const volume_RadioButton = Control<QRadioButton>(page, "volume_RadioButton");
    QLabel* const Label82 = Control<QLabel>(page, "Label82");
    QComboBox* const length_term_dop_ComboBox = Control<QComboBox>(page, "length_term_dop_ComboBox");
    QLabel* const Label81 = Control<QLabel>(page, "Label81");
    QRadioButton* const el_mag_d_r_dop_RadioButton =
        Control<QRadioButton>(page, "el_mag_d_r_dop_RadioButton");
    QRadioButton* const impulse_d_r_dop_RadioButton =
        Control<QRadioButton>(page, "impulse_d_r_dop_RadioButton");
    QLabel* const Label83 = Control<QLabel>(page, "Label83");
    QLineEdit* const litr_impulse_dop_Edit = Control<QLineEdit>(page, "litr_impulse_dop_Edit");
    TUpDown* const litr_impulse_dop_UpDown = Control<TUpDown>(page, "litr_impulse_dop_UpDown");

    // The additional channel's pipe.
    QGroupBox* const GroupBox25 = Control<QGroupBox>(page, "GroupBox25");
    QComboBox* const diam_t_dop_ComboBox = Control<QComboBox>(page, "diam_t_dop_ComboBox");
    TDropDownComboBox* const diap_p_dop_ComboBox = Control<TDropDownComboBox>(page, "diap_p_dop_ComboBox");
    QLabel* const Label92 = Control<QLabel>(page, "Label92");
    QLabel* const Label94 = Control<QLabel>(page, "Label94");
    QLabel* const Label95 = Control<QLabel>(page, "Label95");
    QLineEdit* const another_diap_min_dop_Edit = Control<QLineEdit>(page, "another_diap_min_dop_Edit");
    QLineEdit* const another_diap_max_dop_Edit = Control<QLineEdit>(page, "another_diap_max_dop_Edit");

    // Ticks the additional channel and chooses electromagnetic sensors or impulse meters.
    void Channel(bool impulse) {
        // This is a click, so it toggles the checkbox. Callers use it once on a freshly reset
        // page, where the channel starts unticked.
        dop_channel_CheckBox->click();
        (impulse ? impulse_d_r_dop_RadioButton : el_mag_d_r_dop_RadioButton)->click();
    }

    TSystemParams Stored() const {
        // Starts from a default record, so any field StoreInto leaves alone keeps its default
        // value and shows up in comparisons.
        TSystemParams r;
        page.StoreInto(r);
        return r;
    }
};

// A record of the page's fields only (as the measurement page would leave the rest).
TSystemParams Record(bool coldUsed) {
    // t_cold_used is not written by this page; storedRecordComesBack copies it back before
    // comparing. The length "60" and the constant temperature match the reset defaults.
    TSystemParams r;
    r.t_cold_used = coldUsed;
    r.length_term = u"60"_s;
    r.temperature_const = true;
    return r;
}

}  // namespace

class TestTemperaturePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resetGivesDefaults_data();
    void resetGivesDefaults();
    void coldWaterList_data();
    void coldWaterList();
    void shownColdWaterKeepsOwnLength_data();
    void shownColdWaterKeepsOwnLength();
    void kindChoosesMassOrVolume_data();
    void kindChoosesMassOrVolume();
    void sensorChoiceSwapsLitresAndPipe();
    void arrowsStayWithin0To200_data();
    void arrowsStayWithin0To200();
    void editsLimitTheirLength();
    void diameterRefillsRangeAndHidesOwnRange();
    void rangeListAsksForDiameterFirst();
    void checks_data();
    void checks();
    void untickedChannelIsNeitherCheckedNorStored();
    void storedRecordComesBack_data();
    void storedRecordComesBack();
    void lengthProposal_data();
    void lengthProposal();
    void earlierColdLength_data();
    void earlierColdLength();
};

void TestTemperaturePage::resetGivesDefaults_data() {
    QTest::addColumn<int>("type");
    // coldChoice is whether the constant or measured cold-water choice is enabled for the type.
    QTest::addColumn<bool>("coldChoice");
    QTest::newRow("oo2c uses cold water") << kOo2c << true;
    QTest::newRow("r1c uses cold water") << kR1c << true;
    QTest::newRow("gvs does not") << kGvs << false;
}

void TestTemperaturePage::resetGivesDefaults() {
    QFETCH(int, type);
    QFETCH(bool, coldChoice);
    Page p;
    TTemperaturePage& page = p.page;
    // Leave a previous system's choices behind everywhere.
    p.length_term_ComboBox->setCurrentIndex(4);
    p.temperature_var_RadioButton->click();
    p.Channel(false);
    p.kind_dop_channel_1_RadioButton->click();
    Pick(p.diam_t_dop_ComboBox, u"80"_s);
    Pick(p.diap_p_dop_ComboBox, kOtherRange);
    p.another_diap_min_dop_Edit->setText(u"1"_s);
    p.another_diap_max_dop_Edit->setText(u"9"_s);
    p.impulse_d_r_dop_RadioButton->click();
    p.litr_impulse_dop_Edit->setText(u"7"_s);

    // An earlier cold length is passed, but the cold list stays empty because reset selects the
    // constant temperature.
    page.ResetPage(type, u"100"_s);

    QCOMPARE(p.length_term_ComboBox->currentText(), u"60"_s);
    QCOMPARE(p.Label38->isEnabled(), coldChoice);
    QCOMPARE(p.temperature_const_RadioButton->isEnabled(), coldChoice);
    QCOMPARE(p.temperature_var_RadioButton->isEnabled(), coldChoice);
    QVERIFY(p.temperature_const_RadioButton->isChecked());
    QVERIFY(!p.Label21->isEnabled() && !p.length_term_cold_ComboBox->isEnabled() && !p.Label35->isEnabled());
    QCOMPARE(p.length_term_cold_ComboBox->count(), 0);
    QVERIFY(!p.dop_channel_CheckBox->isChecked());
    QVERIFY(p.dop_channel_GroupBox->isHidden());
    QVERIFY(p.kind_dop_channel_3_RadioButton->isChecked());
    QVERIFY(p.volume_RadioButton->isChecked());
    QVERIFY(!p.Label82->isEnabled() && !p.length_term_dop_ComboBox->isEnabled() && !p.Label81->isEnabled());
    QCOMPARE(p.length_term_dop_ComboBox->currentText(), u"60"_s);
    QVERIFY(p.el_mag_d_r_dop_RadioButton->isChecked());
    QCOMPARE(p.diam_t_dop_ComboBox->currentIndex(), -1);
    QCOMPARE(p.diap_p_dop_ComboBox->currentIndex(), -1);
    QCOMPARE(p.litr_impulse_dop_Edit->text(), u"0"_s);
    QVERIFY(!p.Label83->isEnabled() && !p.litr_impulse_dop_Edit->isEnabled() &&
            !p.litr_impulse_dop_UpDown->isEnabled());
    QVERIFY(!p.GroupBox25->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{
             p.Label92, p.Label94, p.Label95, p.another_diap_min_dop_Edit, p.another_diap_max_dop_Edit}) {
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    }
    QVERIFY(p.another_diap_min_dop_Edit->text().isEmpty() && p.another_diap_max_dop_Edit->text().isEmpty());
    // Defaults pass the checks, since the channel is unticked and nothing else needs a choice.
    QCOMPARE(page.RunChecks().code, 0);
}

void TestTemperaturePage::coldWaterList_data() {
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("code");
    // With an earlier length the list holds only that length, preselected, so the checks pass.
    // Without one, all five lengths are offered, none is selected, check 15 fails, and focus goes
    // to the list.
    QTest::newRow("an earlier system's length") << u"100"_s << QStringList{u"100"_s} << 0 << 0;
    QTest::newRow("no earlier length") << QString() << kColdLengths << -1 << 15;
}

void TestTemperaturePage::coldWaterList() {
    QFETCH(QString, earlier);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(int, code);
    Page p(kR1c, earlier);
    p.temperature_var_RadioButton->click();
    QVERIFY(p.Label21->isEnabled() && p.length_term_cold_ComboBox->isEnabled() && p.Label35->isEnabled());
    QCOMPARE(Items(p.length_term_cold_ComboBox), items);
    QCOMPARE(p.length_term_cold_ComboBox->currentIndex(), selected);
    QCOMPARE(p.page.RunChecks().code, code);
    if (code != 0) {
        QCOMPARE(p.page.focusWidget(), p.length_term_cold_ComboBox);
    }

    // Back to the constant: the list is emptied and nothing of it is stored.
    p.temperature_const_RadioButton->click();
    QVERIFY(!p.length_term_cold_ComboBox->isEnabled());
    QCOMPARE(p.length_term_cold_ComboBox->count(), 0);
    // Going back to the constant clears length_term_cold in the stored record as well.
    QVERIFY(p.Stored().length_term_cold.isEmpty());
}

void TestTemperaturePage::shownColdWaterKeepsOwnLength_data() {
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QStringList>("items");
    // The record's own length wins: with an earlier "80" the list holds only the record's "120".
    QTest::newRow("an earlier system's length") << u"80"_s << QStringList{u"120"_s};
    QTest::newRow("no earlier length") << QString() << kColdLengths;
}

void TestTemperaturePage::shownColdWaterKeepsOwnLength() {
    QFETCH(QString, earlier);
    QFETCH(QStringList, items);
    Page p(kR1c, earlier);
    TSystemParams r = Record(true);
    r.temperature_const = false;
    r.length_term_cold = u"120"_s;
    p.page.ShowRecord(r);
    QVERIFY(p.temperature_var_RadioButton->isChecked());
    QVERIFY(p.length_term_cold_ComboBox->isEnabled());
    QCOMPARE(Items(p.length_term_cold_ComboBox), items);
    QCOMPARE(p.length_term_cold_ComboBox->currentText(), u"120"_s);
}

void TestTemperaturePage::kindChoosesMassOrVolume_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("mass");
    // The kind on this row, Подпитка, switches the measure to mass and enables the dop length; the
    // kinds on the other rows switch to volume.
    QTest::newRow("Подпитка") << u"kind_dop_channel_1_RadioButton"_s << u"kind_dop_channel_3_RadioButton"_s
                              << true;
    QTest::newRow("ГВС") << u"kind_dop_channel_2_RadioButton"_s << u"kind_dop_channel_1_RadioButton"_s
                         << false;
    QTest::newRow("Расход") << u"kind_dop_channel_3_RadioButton"_s << u"kind_dop_channel_1_RadioButton"_s
                            << false;
}

void TestTemperaturePage::kindChoosesMassOrVolume() {
    QFETCH(QString, kind);
    QFETCH(QString, before);
    QFETCH(bool, mass);
    Page p;
    TTemperaturePage& page = p.page;
    p.Channel(false);
    // Clicking a different kind first makes the tested click a real change, so its effect on the
    // measure is exercised.
    page.findChild<QRadioButton*>(before)->click();
    auto* radio = page.findChild<QRadioButton*>(kind);
    radio->click();
    QVERIFY(radio->isChecked());
    QCOMPARE(p.mass_RadioButton->isChecked(), mass);
    QCOMPARE(p.volume_RadioButton->isChecked(), !mass);
    QCOMPARE(p.length_term_dop_ComboBox->isEnabled(), mass);
    QCOMPARE(p.Label81->isEnabled(), mass);
    QCOMPARE(p.Label82->isEnabled(), mass);
    QVERIFY(p.el_mag_d_r_dop_RadioButton->isChecked());

    // The measure can still be changed by hand; the kind stays.
    (mass ? p.volume_RadioButton : p.mass_RadioButton)->click();
    QVERIFY(radio->isChecked());
    QCOMPARE(p.length_term_dop_ComboBox->isEnabled(), !mass);
}

void TestTemperaturePage::sensorChoiceSwapsLitresAndPipe() {
    Page p;
    // Impulse meters enable the litres controls and hide the pipe group, while the kind and the
    // measure keep their defaults.
    p.Channel(true);
    QVERIFY(p.litr_impulse_dop_Edit->isEnabled() && p.Label83->isEnabled() &&
            p.litr_impulse_dop_UpDown->isEnabled());
    QVERIFY(p.GroupBox25->isHidden());
    QVERIFY(!p.el_mag_d_r_dop_RadioButton->isChecked());
    QVERIFY(p.kind_dop_channel_3_RadioButton->isChecked() && p.volume_RadioButton->isChecked());
    p.litr_impulse_dop_Edit->setText(u"15"_s);

    // Going back to electromagnetic sensors resets litres to 0 and disables the litres controls
    // before the pipe group shows again.
    p.el_mag_d_r_dop_RadioButton->click();
    QCOMPARE(p.litr_impulse_dop_Edit->text(), u"0"_s);
    QVERIFY(!p.litr_impulse_dop_Edit->isEnabled() && !p.Label83->isEnabled() &&
            !p.litr_impulse_dop_UpDown->isEnabled());
    QVERIFY(!p.GroupBox25->isHidden());
    QVERIFY(!p.impulse_d_r_dop_RadioButton->isChecked());
}

void TestTemperaturePage::arrowsStayWithin0To200_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("result");
    QTest::newRow("up from 0") << u"0"_s << true << u"1"_s;
    QTest::newRow("up to 200") << u"199"_s << true << u"200"_s;
    QTest::newRow("not beyond 200") << u"200"_s << true << u"200"_s;
    QTest::newRow("down to 0") << u"1"_s << false << u"0"_s;
    QTest::newRow("not below 0") << u"0"_s << false << u"0"_s;
    // Text that is not a number reads as 0, so up gives 1.
    QTest::newRow("text reads as 0") << u"abc"_s << true << u"1"_s;
    // The huge text saturates to 2147483647, the qint32 maximum, and one step down gives
    // 2147483646.
    QTest::newRow("huge value comes down") << u"99999999999"_s << false << u"2147483646"_s;
}

void TestTemperaturePage::arrowsStayWithin0To200() {
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(QString, result);
    Page p;
    p.Channel(true);
    p.litr_impulse_dop_Edit->setText(text);
    p.litr_impulse_dop_UpDown->findChild<QToolButton*>(up ? u"up"_s : u"down"_s)->click();
    QCOMPARE(p.litr_impulse_dop_Edit->text(), result);
}

void TestTemperaturePage::editsLimitTheirLength() {
    Page p;
    p.Channel(false);
    Pick(p.diam_t_dop_ComboBox, u"50"_s);
    Pick(p.diap_p_dop_ComboBox, kOtherRange);
    // The min edit keeps only three characters, so "12345" becomes "123"; the max edit accepts
    // "999" whole.
    QTest::keyClicks(p.another_diap_min_dop_Edit, u"12345"_s);
    QTest::keyClicks(p.another_diap_max_dop_Edit, u"999"_s);
    QCOMPARE(p.another_diap_min_dop_Edit->text(), u"123"_s);
    const TSystemParams own = p.Stored();
    QCOMPARE(own.another_diap_min_dop, u"123"_s);
    QCOMPARE(own.another_diap_max_dop, u"999"_s);

    // Litres per impulse feed a 32-bit field: any number of digits saturates, never wraps.
    p.impulse_d_r_dop_RadioButton->click();
    p.litr_impulse_dop_Edit->clear();
    QTest::keyClicks(p.litr_impulse_dop_Edit, u"99999999999999999999"_s);
    // The litres edit keeps eleven characters of the twenty typed.
    QCOMPARE(p.litr_impulse_dop_Edit->text(), u"99999999999"_s);
    QCOMPARE(p.Stored().litr_impulse_dop, std::numeric_limits<qint32>::max());
}

void TestTemperaturePage::diameterRefillsRangeAndHidesOwnRange() {
    Page p;
    TTemperaturePage& page = p.page;
    p.Channel(false);
    Pick(p.diam_t_dop_ComboBox, u"80"_s);
    // Picking a diameter fills the range list with that diameter's rows plus the own-range item,
    // with nothing selected.
    QCOMPARE(Items(p.diap_p_dop_ComboBox), RangeRows(80, false) << kOtherRange);
    QCOMPARE(p.diap_p_dop_ComboBox->currentIndex(), -1);
    Pick(p.diap_p_dop_ComboBox, kOtherRange);
    QVERIFY(!p.Label92->isHidden() && !p.another_diap_min_dop_Edit->isHidden() &&
            !p.another_diap_max_dop_Edit->isHidden());
    p.another_diap_min_dop_Edit->setText(u"1"_s);
    p.another_diap_max_dop_Edit->setText(u"9"_s);

    // A new diameter refills the list and clears the selection. It hides the own-range controls
    // but keeps their text, so the checks now fail on the missing range (11) and focus the range
    // combo.
    Pick(p.diam_t_dop_ComboBox, u"15"_s);
    QCOMPARE(Items(p.diap_p_dop_ComboBox), RangeRows(15, false) << kOtherRange);
    QCOMPARE(p.diap_p_dop_ComboBox->currentIndex(), -1);
    QVERIFY(p.Label92->isHidden() && p.Label94->isHidden() && p.Label95->isHidden() &&
            p.another_diap_min_dop_Edit->isHidden() && p.another_diap_max_dop_Edit->isHidden());
    QCOMPARE(p.another_diap_min_dop_Edit->text(), u"1"_s);
    QCOMPARE(p.another_diap_max_dop_Edit->text(), u"9"_s);
    QCOMPARE(page.RunChecks().code, 11);
    QCOMPARE(page.focusWidget(), p.diap_p_dop_ComboBox);
}

void TestTemperaturePage::rangeListAsksForDiameterFirst() {
    Page p;
    p.Channel(false);
    // Opening the range list before a diameter is picked shows one prompt; after a diameter is
    // picked, no further prompt appears.
    p.diap_p_dop_ComboBox->showPopup();
    p.diap_p_dop_ComboBox->hidePopup();
    QCOMPARE(p.dialogs.shown.size(), 1);
    QCOMPARE(p.dialogs.shown[0].text, u"Укажите диаметр трубопровода"_s);

    Pick(p.diam_t_dop_ComboBox, u"25"_s);
    p.diap_p_dop_ComboBox->showPopup();
    p.diap_p_dop_ComboBox->hidePopup();
    QCOMPARE(p.dialogs.shown.size(), 1);
}

void TestTemperaturePage::checks_data() {
    QTest::addColumn<bool>("coldMeasured");
    QTest::addColumn<bool>("impulse");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("diameter");  // empty: none picked
    QTest::addColumn<QString>("range");     // empty: none picked
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("focus");

    const QString row80 = RangeRows(80, false).first();
    // With the measured cold temperature chosen and no cold length, code 15 comes before any
    // channel check.
    QTest::newRow("cold length before the channel")
        << true << false << QString() << QString() << QString() << QString() << QString() << 15
        << u"length_term_cold_ComboBox"_s;
    // Litres of 0 count as missing, the same as an empty edit.
    QTest::newRow("litres 0") << false << true << u"0"_s << QString() << QString() << QString() << QString()
                              << 9 << u"litr_impulse_dop_Edit"_s;
    QTest::newRow("litres empty") << false << true << QString() << QString() << QString() << QString()
                                  << QString() << 9 << u"litr_impulse_dop_Edit"_s;
    QTest::newRow("litres given") << false << true << u"10"_s << QString() << QString() << QString()
                                  << QString() << 0 << QString();
    QTest::newRow("no diameter") << false << false << QString() << QString() << QString() << QString()
                                 << QString() << 10 << u"diam_t_dop_ComboBox"_s;
    QTest::newRow("no range") << false << false << QString() << u"80"_s << QString() << QString() << QString()
                              << 11 << u"diap_p_dop_ComboBox"_s;
    QTest::newRow("standard range") << false << false << QString() << u"80"_s << row80 << QString()
                                    << QString() << 0 << QString();
    QTest::newRow("own min missing") << false << false << QString() << u"80"_s << kOtherRange << QString()
                                     << u"3"_s << 12 << u"another_diap_min_dop_Edit"_s;
    // A min of 0 counts as missing (12), and a max of 0 counts as missing (13).
    QTest::newRow("own 0 to 3") << false << false << QString() << u"80"_s << kOtherRange << u"0"_s << u"3"_s
                                << 12 << u"another_diap_min_dop_Edit"_s;
    QTest::newRow("own max missing") << false << false << QString() << u"80"_s << kOtherRange << u"5"_s
                                     << u"0"_s << 13 << u"another_diap_max_dop_Edit"_s;
    QTest::newRow("own 5 to 3") << false << false << QString() << u"80"_s << kOtherRange << u"5"_s << u"3"_s
                                << 14 << u"another_diap_max_dop_Edit"_s;
    // Fractions are cut before comparing, so 1.5 and 1.2 become 1 and 1; the max is not less than
    // the min, and the row passes.
    QTest::newRow("own fractions cut")
        << false << false << QString() << u"80"_s << kOtherRange << u"1.5"_s << u"1.2"_s << 0 << QString();
    QTest::newRow("own 3 to 5") << false << false << QString() << u"80"_s << kOtherRange << u"3"_s << u"5"_s
                                << 0 << QString();
}

void TestTemperaturePage::checks() {
    QFETCH(bool, coldMeasured);
    QFETCH(bool, impulse);
    QFETCH(QString, litres);
    QFETCH(QString, diameter);
    QFETCH(QString, range);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, code);
    QFETCH(QString, focus);
    Page p;
    TTemperaturePage& page = p.page;
    if (coldMeasured) {
        p.temperature_var_RadioButton->click();
    }
    p.Channel(impulse);
    // Litres and own-range texts are set on every row, even where the controls are disabled or
    // hidden, to show that the checks ignore them then.
    p.litr_impulse_dop_Edit->setText(litres);
    if (!diameter.isEmpty()) {
        Pick(p.diam_t_dop_ComboBox, diameter);
    }
    if (!range.isEmpty()) {
        Pick(p.diap_p_dop_ComboBox, range);
    }
    p.another_diap_min_dop_Edit->setText(min);
    p.another_diap_max_dop_Edit->setText(max);
    // Focus starts on the page, so a focused control afterwards must come from RunChecks.
    page.setFocus();

    const PageCheckResult result = page.RunChecks();
    QCOMPARE(result.code, code);
    QCOMPARE(p.dialogs.shown.size(), code == 0 ? 0 : 1);
    if (code != 0) {
        // Each failure shows one TErrorForm, and its second label names the failed field, as the
        // table below lists per code.
        QCOMPARE(p.dialogs.shown[0].className, u"TErrorForm"_s);
        // "Ошибка" adds a line that names what failed.
        static const QHash<int, QString> details = {
            {15, u"Не выбрана длина термометра холодной воды."_s},
            {9, u"Не указано количество литров на импульс для дополнительного канала."_s},
            {10, u"Не указан диаметр трубопровода дополнительного канала."_s},
            {11, u"Не выбран диапазон расхода дополнительного канала."_s},
            {12, u"Не указано минимальное значение диапазона дополнительного канала."_s},
            {13, u"Не указано максимальное значение диапазона дополнительного канала."_s},
            {14, u"Максимальное значение диапазона дополнительного канала меньше минимального."_s},
        };
        QCOMPARE(p.dialogs.shown[0].labels.value(1), details.value(code));
        QVERIFY(!result.go_on);
        QVERIFY(page.focusWidget() != nullptr);
        QCOMPARE(page.focusWidget()->objectName(), focus);
    }
}

void TestTemperaturePage::untickedChannelIsNeitherCheckedNorStored() {
    Page p(kGvs);
    TTemperaturePage& page = p.page;
    p.length_term_ComboBox->setCurrentIndex(2);
    p.Channel(false);
    p.kind_dop_channel_1_RadioButton->click();
    Pick(p.diam_t_dop_ComboBox, u"80"_s);
    Pick(p.diap_p_dop_ComboBox, kOtherRange);
    p.another_diap_min_dop_Edit->setText(u"5"_s);
    p.another_diap_max_dop_Edit->setText(u"3"_s);
    // With the channel ticked, a max below the min fails with 14.
    QCOMPARE(page.RunChecks().code, 14);

    // Unticking hides the channel group. The bad range is then neither checked nor stored: the
    // record differs from the default only in length and temperature_const. Index 2 of the length
    // list gives "100".
    p.dop_channel_CheckBox->click();
    QVERIFY(p.dop_channel_GroupBox->isHidden());
    QCOMPARE(page.RunChecks().code, 0);
    TSystemParams expected;
    expected.length_term = u"100"_s;
    expected.temperature_const = true;
    QCOMPARE(p.Stored(), expected);
}

void TestTemperaturePage::storedRecordComesBack_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("earlierCold");
    QTest::addColumn<TSystemParams>("record");

    TSystemParams constant = Record(false);
    constant.length_term = u"200"_s;
    QTest::newRow("constant cold water") << kGvs << QString() << constant;

    TSystemParams measured = Record(true);
    measured.temperature_const = false;
    measured.length_term_cold = u"120"_s;
    // The record's own length, also when an earlier system has another one.
    QTest::newRow("measured cold water, earlier length") << kR1c << u"80"_s << measured;
    QTest::newRow("measured cold water, no earlier length") << kR1c << QString() << measured;

    TSystemParams feed = Record(true);
    feed.dop_channel = true;
    feed.kind_dop_channel = 1;
    feed.mass = true;
    feed.length_term_dop = u"120"_s;
    feed.diam_t_dop = 50;
    // The third standard row for diameter 50, so a range other than the first is restored.
    feed.diap_p_dop = RangeRows(50, false).at(2);
    QTest::newRow("feed by mass, standard range") << kOo2c << QString() << feed;

    TSystemParams hotWater = Record(false);
    hotWater.dop_channel = true;
    hotWater.kind_dop_channel = 2;
    hotWater.mass = true;  // changed by hand after the kind
    hotWater.length_term_dop = u"200"_s;
    hotWater.diam_t_dop = 300;
    hotWater.diap_p_dop = RangeRows(300, false).last();
    QTest::newRow("hot water by mass") << kGvs << QString() << hotWater;

    TSystemParams impulse = Record(false);
    impulse.dop_channel = true;
    impulse.kind_dop_channel = 3;
    impulse.impulse_d_r_dop = true;
    impulse.litr_impulse_dop = 25;
    QTest::newRow("impulse meter") << kGvs << QString() << impulse;
    // The qint32 maximum must also survive the round trip through the litres edit.
    impulse.litr_impulse_dop = std::numeric_limits<qint32>::max();
    QTest::newRow("impulse meter, largest litres") << kGvs << QString() << impulse;

    TSystemParams own = Record(false);
    own.dop_channel = true;
    own.kind_dop_channel = 3;
    own.diam_t_dop = 100;
    own.diap_p_dop = kOtherRange;
    own.another_diap_dop = true;
    // Own range texts are stored as typed, fraction included, although the checks compare whole
    // numbers.
    own.another_diap_min_dop = u"0.5"_s;
    own.another_diap_max_dop = u"999"_s;
    QTest::newRow("own range") << kGvs << QString() << own;
}

void TestTemperaturePage::storedRecordComesBack() {
    QFETCH(int, type);
    QFETCH(QString, earlierCold);
    QFETCH(TSystemParams, record);
    Page p(type, earlierCold);
    p.page.ShowRecord(record);
    // A shown record must pass the checks before being stored again.
    QCOMPARE(p.page.RunChecks().code, 0);
    TSystemParams stored = p.Stored();
    stored.t_cold_used = record.t_cold_used;  // the measurement page's share
    QCOMPARE(stored, record);
}

void TestTemperaturePage::lengthProposal_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<QString>("proposed");
    // Traced rows: from 60, diameter 80 proposes 80 and 150 proposes 160. Diameter 300 leaves 80,
    // diameter 100 leaves 100, and diameter 80 leaves a shown 120 untouched, so the shown length
    // is never lowered.
    QTest::newRow("80") << u"60"_s << 80 << u"80"_s;
    QTest::newRow("150") << u"60"_s << 150 << u"160"_s;
    QTest::newRow("300 keeps") << u"80"_s << 300 << u"80"_s;
    QTest::newRow("equal to the length") << u"100"_s << 100 << u"100"_s;
    QTest::newRow("diameter below the length keeps") << u"120"_s << 80 << u"120"_s;
}

void TestTemperaturePage::lengthProposal() {
    QFETCH(QString, shown);
    QFETCH(int, diameter);
    QFETCH(QString, proposed);
    Page p;
    Pick(p.length_term_ComboBox, shown);
    p.page.ProposeLength(diameter);
    QCOMPARE(p.length_term_ComboBox->currentText(), proposed);
}

void TestTemperaturePage::earlierColdLength_data() {
    // n counts systems from 1, and only systems before the nth are searched, the latest non-empty
    // cold length first.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("length");
    QTest::newRow("first system") << 1 << QString();
    QTest::newRow("after one") << 2 << u"80"_s;
    QTest::newRow("empty one skipped, not the system itself") << 3 << u"80"_s;
    QTest::newRow("the last of them") << 4 << u"120"_s;
    QTest::newRow("beyond the list") << 99 << u"120"_s;
    QTest::newRow("no system") << 0 << QString();
}

void TestTemperaturePage::earlierColdLength() {
    QFETCH(int, n);
    QFETCH(QString, length);
    auto order = std::make_unique<TOrder>();
    // Only systems[0] (80) and systems[2] (120) have a length. For n = 3 the empty systems[1] is
    // skipped back to 80 without reaching systems[2], and any n past 3 gives 120. n = 0 and n = 1
    // have no earlier system and give empty.
    order->systems[0].length_term_cold = u"80"_s;
    order->systems[2].length_term_cold = u"120"_s;
    QCOMPARE(EarlierColdLength(*order, n), length);
}

QTEST_MAIN(TestTemperaturePage)
#include "test_temperaturepage.moc"
