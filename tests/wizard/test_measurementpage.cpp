/*
 * Drives the wizard's measurement page, TMeasurementPage, through the Page harness, which builds
 * the page for a named system type such as oz2c, oo2cr, o1c or gvst and exposes its controls and
 * fake dialogs. The tests follow how a chosen supply diameter fills the flow range lists and
 * carries over to the return pipe, how impulse and electromagnetic meters enable different
 * controls, the litres arrows, the pressure sensor boxes, and what ResetPage restores for each
 * type. RunChecks is traced step by step for its failure codes, focus, dialog and go_on answer.
 * Every test builds its own Page.
 */
#include <QPushButton>
#include <QToolButton>

#include "measurementharness.h"
#include "wizard/dropdowncombo.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;

// QtTest runs these slots in declaration order, each _data function feeding rows to the test of
// the same name.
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
    void editsKeepRecordCapacities();
};

// Rows pair a system type and supply diameter with the exact range list expected, each ending in
// kOther. The oo2cr rows start at Д2 where oz2c at the same 25 mm starts at Д0, and o1c at 15 mm
// starts at Д1, so the list depends on the type as well as the diameter.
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
    Pick(p.Diam_t_ComboBox, diameter);
    QStringList shown;
    for (int i = 0; i < p.diap_1_ComboBox->count(); ++i) {
        shown << p.diap_1_ComboBox->itemText(i);
    }
    QCOMPARE(shown, rows);
    // The rows' spacing lines their columns up only in a fixed-width face.
    QVERIFY(QFontInfo(p.diap_1_ComboBox->font()).fixedPitch());
    // fixedPitch alone does not cover a fallback face drawing the Cyrillic letter, so the widths
    // of a digit and Д are compared too.
    QCOMPARE(p.diap_1_ComboBox->fontMetrics().horizontalAdvance(u"1"_s),
             p.diap_1_ComboBox->fontMetrics().horizontalAdvance(u"Д"_s));
    // Picking a diameter selects the first row, and since that row is not kOther the own-range
    // fields stay hidden.
    QCOMPARE(p.diap_1_ComboBox->currentIndex(), 0);
    QCOMPARE(p.page.SupplyDiameter(), diameter.toInt());
    QVERIFY(!p.OwnSupplyShown());
}

// With oz2c, picking 80 for the supply copies 80 to the return diameter and selects the first row
// of the 80 list for both ranges.
void TestMeasurementPage::returnPipeFollowsSupplyPipe() {
    Page p("oz2c");
    Pick(p.Diam_t_ComboBox, u"80"_s);
    QCOMPARE(p.Diam_t_2_ComboBox->currentText(), u"80"_s);
    QCOMPARE(p.diap_1_ComboBox->currentText(), u"Д0   0.2   -   100"_s);
    QCOMPARE(p.diap_2_ComboBox->currentText(), u"Д0   0.2   -   100"_s);

    // Equal diameters: the return pipe follows the supply range, own range included.
    Pick(p.diap_1_ComboBox, kOther);
    QCOMPARE(p.diap_2_ComboBox->currentText(), kOther);
    QVERIFY(p.OwnSupplyShown());
    QVERIFY(p.OwnReturnShown());

    // Different diameters: each pipe keeps its own choice.
    Pick(p.Diam_t_2_ComboBox, u"50"_s);
    // Changing the return diameter to 50 reloads its list at the first row and hides only the
    // return's own range.
    QCOMPARE(p.diap_2_ComboBox->currentText(), u"Д0   0.08  -   40"_s);
    QVERIFY(!p.OwnReturnShown());
    QVERIFY(p.OwnSupplyShown());
    Pick(p.diap_1_ComboBox, u"Д1   0.25  -   60"_s);
    QVERIFY(!p.OwnSupplyShown());
    Pick(p.diap_1_ComboBox, kOther);
    QVERIFY(p.OwnSupplyShown());
    QVERIFY(!p.OwnReturnShown());
    // Supply range choices no longer reach the return pipe, which keeps Д0 of the 50 list.
    QCOMPARE(p.diap_2_ComboBox->currentText(), u"Д0   0.08  -   40"_s);
    Pick(p.diap_2_ComboBox, kOther);
    QVERIFY(p.OwnReturnShown());

    // A new supply diameter brings both pipes back to the first standard row.
    Pick(p.Diam_t_ComboBox, u"40"_s);
    QCOMPARE(p.Diam_t_2_ComboBox->currentText(), u"40"_s);
    QCOMPARE(p.diap_2_ComboBox->currentText(), u"Д0   0.07  -   30"_s);
    QVERIFY(!p.OwnSupplyShown());
    QVERIFY(!p.OwnReturnShown());
}

// After ResetPage to the one-channel gvst, supply choices no longer touch the return pipe: its
// combo boxes stay unset, its range list keeps the entries left from the earlier 80 pick, and it
// stays disabled with its own range hidden.
void TestMeasurementPage::oneChannelLeavesReturnPipeAlone() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    Pick(p.Diam_t_ComboBox, u"80"_s);
    m.ResetPage(TypeIndex("gvst"));
    const int returnRows = p.diap_2_ComboBox->count();
    QVERIFY(returnRows > 0);  // the reset keeps the return range list's entries
    Pick(p.Diam_t_ComboBox, u"50"_s);
    Pick(p.diap_1_ComboBox, kOther);
    QCOMPARE(p.Diam_t_2_ComboBox->currentIndex(), -1);
    QCOMPARE(p.diap_2_ComboBox->currentIndex(), -1);
    QCOMPARE(p.diap_2_ComboBox->count(), returnRows);
    QVERIFY(p.ReturnEnabled(false));
    QVERIFY(!p.OwnReturnShown());
}

// Opening either range list before any diameter is chosen raises one dialog asking for the
// diameter and leaves the list empty; the page is sized and shown so the popups can open.
void TestMeasurementPage::rangeListAsksForDiameter() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    m.resize(798, 598);
    m.show();
    for (TDropDownComboBox* list : {p.diap_1_ComboBox, p.diap_2_ComboBox}) {
        list->showPopup();
        list->hidePopup();
    }
    QCOMPARE(p.dialogs.shown.size(), 2);
    for (const FakeDialogs::Shown& shown : p.dialogs.shown) {
        QCOMPARE(shown.text, u"Укажите диаметр трубопровода"_s);
    }
    QCOMPARE(p.diap_1_ComboBox->count(), 0);

    // Once a diameter is picked the lists open without a new dialog, the count stays at 2, and the
    // supply list keeps its first row.
    Pick(p.Diam_t_ComboBox, u"80"_s);
    p.diap_1_ComboBox->showPopup();
    p.diap_1_ComboBox->hidePopup();
    p.diap_2_ComboBox->showPopup();
    p.diap_2_ComboBox->hidePopup();
    QCOMPARE(p.dialogs.shown.size(), 2);
    QCOMPARE(p.diap_1_ComboBox->currentIndex(), 0);
}

// Own-range values are filled first so the switch to impulse can be seen clearing them.
void TestMeasurementPage::flowSensorRules() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    Pick(p.Diam_t_ComboBox, u"80"_s);
    Pick(p.diap_1_ComboBox, kOther);
    p.another_diap_min_1_Edit->setText(u"1"_s);
    p.another_diap_max_2_Edit->setText(u"9"_s);

    p.impulse_dr_RadioButton->click();
    QVERIFY(!p.el_mag_dr_RadioButton->isChecked());
    QVERIFY(p.Channel1Enabled(true));
    QVERIFY(p.Channel2Enabled(true));
    QVERIFY(p.AllEnabled({"Label44", "Label46"}, true));
    QVERIFY(p.SupplyEnabled(false));
    QVERIFY(p.ReturnEnabled(false));
    for (QComboBox* box : {p.Diam_t_ComboBox, p.diap_1_ComboBox, p.Diam_t_2_ComboBox, p.diap_2_ComboBox}) {
        QCOMPARE(box->currentIndex(), -1);
    }
    QVERIFY(!p.OwnSupplyShown());
    QVERIFY(!p.OwnReturnShown());
    QVERIFY(p.another_diap_min_1_Edit->text().isEmpty());
    QVERIFY(p.another_diap_max_2_Edit->text().isEmpty());

    // Switching back to electromagnetic resets both litres edits to 0 and re-enables the pipes,
    // but does not restore the diameter cleared earlier.
    p.litr_impulse_1_Edit->setText(u"7"_s);
    p.el_mag_dr_RadioButton->click();
    QCOMPARE(p.litr_impulse_1_Edit->text(), u"0"_s);
    QCOMPARE(p.litr_impulse_2_Edit->text(), u"0"_s);
    QVERIFY(p.Channel1Enabled(false));
    QVERIFY(p.Channel2Enabled(false));
    QVERIFY(p.AllEnabled({"Label44", "Label46"}, false));
    QVERIFY(p.SupplyEnabled(true));
    QVERIFY(p.ReturnEnabled(true));
    QCOMPARE(p.Diam_t_ComboBox->currentIndex(), -1);

    // A one-channel system offers only the first channel and no return pipe.
    m.ResetPage(TypeIndex("gvst"));
    p.impulse_dr_RadioButton->click();
    QVERIFY(p.Channel1Enabled(true));
    QVERIFY(p.Channel2Enabled(false));
    p.el_mag_dr_RadioButton->click();
    QVERIFY(p.SupplyEnabled(true));
    QVERIFY(p.ReturnEnabled(false));

    // Type oo2cr forbids impulse meters.
    m.ResetPage(TypeIndex("oo2cr"));
    QVERIFY(p.AllEnabled({"impulse_dr_RadioButton", "Label17"}, false));
    // click() on a disabled radio button does nothing, so the electromagnetic choice remains.
    p.impulse_dr_RadioButton->click();
    QVERIFY(p.el_mag_dr_RadioButton->isChecked());
}

// Each row names the arrows, the edit's text before, the button name and the text after. The
// counts clamp to 0..100, text with no leading digits reads as 0, and 12x reads as 12, so up gives
// 13.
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
    // The litres edits are enabled only under the impulse meter, as flowSensorRules shows, so it
    // is chosen first.
    p.impulse_dr_RadioButton->click();
    auto* upDown = p.page.findChild<TUpDown*>(arrows);
    QVERIFY(upDown);
    // Each arrow pair drives the edit of its own channel.
    QLineEdit* edit = upDown == p.for_litr_impulse_1_UpDown ? p.litr_impulse_1_Edit : p.litr_impulse_2_Edit;
    edit->setText(before);
    upDown->findChild<QToolButton*>(button)->click();
    QCOMPARE(edit->text(), after);
}

void TestMeasurementPage::pressureRules() {
    // Without a return pipe only the supply sensor is offered.
    Page gvst("gvst");
    gvst.is_p_CheckBox->click();
    QVERIFY(gvst.AllEnabled({"max_p_ComboBox", "d_p_on_1_CheckBox", "Label12", "Label18", "Label45"}, true));
    QVERIFY(gvst.d_p_on_1_CheckBox->isChecked());
    QVERIFY(!gvst.d_p_on_2_CheckBox->isChecked());
    QVERIFY(!gvst.Enabled(gvst.d_p_on_2_CheckBox));
    QVERIFY(!gvst.Enabled(gvst.d_p_own_CheckBox));

    // o1c has a return pipe without a flow channel: both sensors.
    Page o1c("o1c");
    o1c.is_p_CheckBox->click();
    QVERIFY(o1c.d_p_on_1_CheckBox->isChecked() && o1c.d_p_on_2_CheckBox->isChecked());
    QVERIFY(o1c.AllEnabled({"d_p_on_1_CheckBox", "d_p_on_2_CheckBox"}, true));

    // Clearing one sensor leaves d_p_own_CheckBox disabled; clearing the second enables it, yet
    // the signal radios stay disabled until it is checked.
    o1c.d_p_on_1_CheckBox->click();
    QVERIFY(!o1c.Enabled(o1c.d_p_own_CheckBox));
    o1c.d_p_on_2_CheckBox->click();
    QVERIFY(o1c.Enabled(o1c.d_p_own_CheckBox));
    QVERIFY(o1c.SignalRadiosEnabled(false));
    o1c.d_p_own_CheckBox->click();
    QVERIFY(o1c.SignalRadiosEnabled(true));
    // Checking a sensor again unchecks and disables d_p_own_CheckBox, which disables the radios
    // too.
    o1c.d_p_on_2_CheckBox->click();
    QVERIFY(!o1c.d_p_own_CheckBox->isChecked());
    QVERIFY(!o1c.Enabled(o1c.d_p_own_CheckBox));
    QVERIFY(o1c.SignalRadiosEnabled(false));

    // Unchecking the pressure box clears both sensors and disables every pressure control and
    // label.
    o1c.is_p_CheckBox->click();
    QVERIFY(!o1c.d_p_on_1_CheckBox->isChecked() && !o1c.d_p_on_2_CheckBox->isChecked());
    QVERIFY(o1c.AllEnabled({"max_p_ComboBox", "d_p_on_1_CheckBox", "d_p_on_2_CheckBox", "d_p_own_CheckBox",
                            "Label12", "Label18", "Label45"},
                           false));
}

// Types chosen so that one_channel and impulse_allowed both vary across the rows.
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
    // two and impulseAllowed come from the type's kSystemTypes entry and decide which controls the
    // reset must enable.
    const bool two = !kSystemTypes[index].one_channel;
    const bool impulseAllowed = kSystemTypes[index].impulse_allowed;

    // A page left in every kind of non-default state by the previous system.
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    Pick(p.Diam_t_ComboBox, u"80"_s);
    Pick(p.diap_1_ComboBox, kOther);
    p.another_diap_min_1_Edit->setText(u"1"_s);
    p.another_diap_min_2_Edit->setText(u"2"_s);
    p.is_p_CheckBox->click();
    p.max_p_ComboBox->setCurrentIndex(0);
    p.d_p_on_1_CheckBox->click();
    p.d_p_on_2_CheckBox->click();
    p.d_p_own_CheckBox->click();
    p.d_p_diap_3_RadioButton->click();
    p.impulse_dr_RadioButton->click();
    p.litr_impulse_1_Edit->setText(u"5"_s);

    m.ResetPage(index);
    QCOMPARE(m.TypeIndex(), index);
    QVERIFY(p.el_mag_dr_RadioButton->isChecked());
    QVERIFY(!p.impulse_dr_RadioButton->isChecked());
    QVERIFY(p.AllEnabled({"impulse_dr_RadioButton", "Label17"}, impulseAllowed));
    QCOMPARE(p.litr_impulse_1_Edit->text(), u"0"_s);
    QCOMPARE(p.litr_impulse_2_Edit->text(), u"0"_s);
    QVERIFY(p.Channel1Enabled(false));
    QVERIFY(p.Channel2Enabled(false));
    QVERIFY(p.AllEnabled({"Label44", "Label46"}, false));
    QVERIFY(p.SupplyEnabled(true));
    QCOMPARE(p.Diam_t_ComboBox->currentIndex(), -1);
    // The supply range list is emptied, while the return list's entries survive a reset, as
    // oneChannelLeavesReturnPipeAlone relies on.
    QCOMPARE(p.diap_1_ComboBox->count(), 0);
    QVERIFY(p.ReturnEnabled(two));
    QVERIFY(p.AllEnabled({"Label77", "Label78", "Label74", "Label75"}, two));
    QCOMPARE(p.Diam_t_2_ComboBox->currentIndex(), -1);
    QCOMPARE(p.diap_2_ComboBox->currentIndex(), -1);
    QVERIFY(!p.OwnSupplyShown());
    QVERIFY(!p.OwnReturnShown());
    for (QLineEdit* edit : {p.another_diap_min_1_Edit, p.another_diap_max_1_Edit, p.another_diap_min_2_Edit,
                            p.another_diap_max_2_Edit}) {
        QVERIFY(edit->text().isEmpty());
    }
    QVERIFY(!p.is_p_CheckBox->isChecked());
    QCOMPARE(p.max_p_ComboBox->currentText(), u"16"_s);
    QVERIFY(p.AllEnabled({"max_p_ComboBox", "Label12", "Label18", "Label45"}, false));
    // The sensor boxes return to a checked default, d_p_on_1 always and d_p_on_2 only with a
    // second channel, though all stay disabled while pressure is off.
    QVERIFY(p.d_p_on_1_CheckBox->isChecked());
    QCOMPARE(p.d_p_on_2_CheckBox->isChecked(), two);
    QVERIFY(!p.d_p_own_CheckBox->isChecked());
    QVERIFY(p.AllEnabled({"d_p_on_1_CheckBox", "d_p_on_2_CheckBox", "d_p_own_CheckBox"}, false));
    QVERIFY(p.d_p_diap_1_RadioButton->isChecked());
    QVERIFY(p.SignalRadiosEnabled(false));
}

void TestMeasurementPage::checksInOrder() {
    Page p("oz2c");
    TMeasurementPage& m = p.page;
    m.resize(798, 598);
    m.show();
    // Each step mends the previous failure and expects the next one.
    // "Ошибка" adds a line that names what failed.
    const auto expect = [&](int code, QWidget* focus, const QString& detail = QString()) {
        // Counts dialogs before the run, then requires exactly one new dialog on failure and none
        // on success; with a focus widget it also checks focus and the dialog's two lines.
        const qsizetype asked = p.dialogs.shown.size();
        const PageCheckResult result = m.RunChecks();
        QCOMPARE(result.code, code);
        QCOMPARE(p.dialogs.shown.size(), asked + (code != 0 ? 1 : 0));
        if (focus) {
            QCOMPARE(m.focusWidget(), focus);
            QCOMPARE(p.dialogs.shown.last().labels,
                     (QStringList{u"Не все необходимые значения параметров системы указаны или значения не "
                                  u"корректны."_s,
                                  detail}));
        }
    };

    // Codes follow the checks' order: litres per channel (1, 2), supply then return diameter and
    // range (3, 4), then own-range minimum and maximum for supply and return (5 to 8).
    p.impulse_dr_RadioButton->click();
    expect(1, p.litr_impulse_1_Edit,
           u"Не указано количество литров на импульс для подающего трубопровода."_s);
    QCOMPARE(p.dialogs.shown.last().className, u"TErrorForm"_s);
    QCOMPARE(p.dialogs.shown.last().title, u"Ошибка"_s);
    p.litr_impulse_1_Edit->setText(u"5"_s);
    expect(2, p.litr_impulse_2_Edit,
           u"Не указано количество литров на импульс для обратного трубопровода."_s);
    p.litr_impulse_2_Edit->setText(u"3"_s);
    expect(0, nullptr);

    p.el_mag_dr_RadioButton->click();
    expect(
        3, p.Diam_t_ComboBox,
        u"Не указан диаметр подающего трубопровода."_s);  // code 4 would fail too; the first failure counts
    Pick(p.Diam_t_ComboBox, u"80"_s);
    // Pick copied 80 to the return pipe, so its diameter is cleared by hand to reach code 4.
    p.Diam_t_2_ComboBox->setCurrentIndex(-1);
    expect(4, p.Diam_t_2_ComboBox, u"Не указан диаметр обратного трубопровода."_s);
    p.Diam_t_2_ComboBox->setCurrentIndex(p.Diam_t_2_ComboBox->findText(u"80"_s));
    p.diap_1_ComboBox->setCurrentIndex(-1);
    expect(3, p.diap_1_ComboBox, u"Не выбран диапазон расхода подающего трубопровода."_s);
    p.diap_1_ComboBox->setCurrentIndex(0);
    p.diap_2_ComboBox->setCurrentIndex(-1);
    expect(4, p.diap_2_ComboBox, u"Не выбран диапазон расхода обратного трубопровода."_s);
    p.diap_2_ComboBox->setCurrentIndex(0);
    expect(0, nullptr);

    Pick(p.diap_1_ComboBox, kOther);  // both own ranges: the diameters are equal
    expect(5, p.another_diap_min_1_Edit,
           u"Не указано минимальное значение диапазона подающего трубопровода."_s);
    p.another_diap_min_1_Edit->setText(u"10"_s);
    expect(6, p.another_diap_max_1_Edit,
           u"Не указано максимальное значение диапазона подающего трубопровода."_s);
    p.another_diap_max_1_Edit->setText(u"5"_s);
    expect(7, p.another_diap_min_2_Edit,
           u"Не указано минимальное значение диапазона обратного трубопровода."_s);
    p.another_diap_min_2_Edit->setText(u"3"_s);
    expect(8, p.another_diap_max_2_Edit,
           u"Не указано максимальное значение диапазона обратного трубопровода."_s);
    // Code 8 also covers a maximum below its minimum. With both pipes inverted here, supply 10 to
    // 5 and return 3 to 2, the return pipe is reported first.
    p.another_diap_max_2_Edit->setText(u"2"_s);
    expect(8, p.another_diap_max_2_Edit,
           u"Максимальное значение диапазона обратного трубопровода меньше минимального."_s);
    p.another_diap_max_2_Edit->setText(u"4"_s);
    expect(8, p.another_diap_max_1_Edit,
           u"Максимальное значение диапазона подающего трубопровода меньше минимального."_s);  // 10 to 5
    // The offending maximum is selected so typing replaces it.
    QCOMPARE(p.another_diap_max_1_Edit->selectedText(), u"5"_s);
    // Limits compare as integers: 0.5 and 0.4 both read 0.
    p.another_diap_min_1_Edit->setText(u"0.5"_s);
    p.another_diap_max_1_Edit->setText(u"0.4"_s);
    expect(0, nullptr);
}

// On one-channel gvst only the supply diameter is needed: with none, code 3 and one dialog; after
// 15, the first row is selected and checks pass with no return pipe.
void TestMeasurementPage::checksOnOneChannelSystem() {
    Page p("gvst");
    const PageCheckResult result = p.page.RunChecks();
    QCOMPARE(result.code, 3);
    QCOMPARE(p.dialogs.shown.size(), 1);
    Pick(p.Diam_t_ComboBox, u"15"_s);
    QCOMPARE(p.page.RunChecks().code, 0);
}

void TestMeasurementPage::errorDialogAnswer_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Продолжить") << u"Button1"_s << true;
    QTest::newRow("Исправить") << u"Button2"_s << false;
}

// The queued handler answers the error dialog by clicking a button and returns the dialog's
// result; go_on reports Button1 as true and Button2 as false, while the code stays 3.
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

// keyClicks types as a user would, so the edits' input limits apply: the litres edits keep 4
// characters, the own-range edits 3.
void TestMeasurementPage::editsKeepRecordCapacities() {
    Page p("oz2c");
    p.impulse_dr_RadioButton->click();
    for (QLineEdit* edit : {p.litr_impulse_1_Edit, p.litr_impulse_2_Edit}) {
        // The edits may already hold 0, as after a reset, so they are cleared and the typed digits
        // make up the whole text.
        edit->clear();
        QTest::keyClicks(edit, u"123456"_s);
        QCOMPARE(edit->text(), u"1234"_s);
    }
    p.el_mag_dr_RadioButton->click();
    Pick(p.Diam_t_ComboBox, u"80"_s);
    Pick(p.diap_1_ComboBox, kOther);
    for (QLineEdit* edit : {p.another_diap_min_1_Edit, p.another_diap_max_1_Edit, p.another_diap_min_2_Edit,
                            p.another_diap_max_2_Edit}) {
        QTest::keyClicks(edit, u"98765"_s);
        QCOMPARE(edit->text(), u"987"_s);
    }
}

QTEST_MAIN(TestMeasurementPage)
#include "test_measurementpage.moc"
