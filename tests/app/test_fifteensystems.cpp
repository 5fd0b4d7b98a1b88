// Fifteen systems of every type walked forward and back through the real pages: every stored record
// holds what was entered and keeps the rules a stored record obeys.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "order/systemtypes.h"
#include "wizard/flowranges.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

// What the user entered for one system, in the record's terms.
struct Entered {
    bool impulse = false;
    QString litres1, litres2;
    qint32 diameter = 0;
    // Stays 1 unless Fill picks own sensors, so a pressure system without own sensors is expected
    // to store d_p_diap as 1.
    QString range;  // supply range row, or "другой"
    QString ownMin, ownMax;
    bool pressure = false;
    bool ownSensors = false;
    qint32 signal = 1;
    QString length;
    bool measuredCold = false;
    QString coldLength;
    bool channel = false;
    bool channelImpulse = false;
    qint32 channelLitres = 0;
};

// The rules every stored record obeys, whatever was entered.
void CheckInvariants(const TSystemParams& r, const TSystemType& type, int n) {
    // Tags every failed check with the system's number, so a failure among fifteen records names
    // the one at fault.
    const QByteArray where = "system " + QByteArray::number(n);
    QVERIFY2(r.filled, where);
    // These three flags come from the system type, not from anything entered, so they must match
    // the type whatever the pages did.
    QVERIFY2(r.one_channel == type.one_channel && r.t_cold_used == type.t_cold_used &&
                 r.t_2_without_d_r == type.t_2_without_d_r,
             where);
    // An impulse record turns on its second litres field only when it has two channels, and its
    // diameters, ranges and own-range texts stay empty.
    if (r.impulse_dr) {
        QVERIFY2(r.litr_impulse_1_on && r.litr_impulse_2_on == !r.one_channel, where);
        QVERIFY2(r.diam_t_1 == 0 && r.diam_t_2 == 0 && r.diap_1.isEmpty() && r.diap_2.isEmpty(), where);
        QVERIFY2(!r.another_diap_1 && !r.another_diap_2 && r.another_diap_min_1.isEmpty() &&
                     r.another_diap_max_2.isEmpty(),
                 where);
    } else {
        QVERIFY2(!r.litr_impulse_1_on && !r.litr_impulse_2_on && r.litr_impulse_1.isEmpty() &&
                     r.litr_impulse_2.isEmpty(),
                 where);
        if (r.one_channel) {
            QVERIFY2(r.diam_t_2 == 0 && r.diap_2.isEmpty(), where);
        }
    }
    // Each another_diap flag is true exactly when its range text equals kOtherRange; the next
    // three checks keep the own min and max empty whenever that flag is off.
    QVERIFY2(r.another_diap_1 == (r.diap_1 == kOtherRange), where);
    QVERIFY2(r.another_diap_2 == (r.diap_2 == kOtherRange), where);
    QVERIFY2(r.another_diap_dop == (r.diap_p_dop == kOtherRange), where);
    QVERIFY2(r.another_diap_1 || (r.another_diap_min_1.isEmpty() && r.another_diap_max_1.isEmpty()), where);
    QVERIFY2(r.another_diap_2 || (r.another_diap_min_2.isEmpty() && r.another_diap_max_2.isEmpty()), where);
    QVERIFY2(r.another_diap_dop || (r.another_diap_min_dop.isEmpty() && r.another_diap_max_dop.isEmpty()),
             where);
    QVERIFY2(type.impulse_allowed || !r.impulse_dr, where);
    // A second pressure sensor on a one-channel system is allowed only when the type has
    // t_2_without_d_r.
    QVERIFY2(!r.d_p_on_2 || !r.one_channel || r.t_2_without_d_r, where);
    // Own pressure sensors exclude both built-in sensor flags, which is why Fill unchecks them
    // before choosing own sensors.
    QVERIFY2(!r.d_p_own || (!r.d_p_on_1 && !r.d_p_on_2), where);
    QVERIFY2(r.t_cold_used || r.temperature_const, where);
    // Without the extra channel, every one of its fields keeps its zero or empty value.
    if (!r.dop_channel) {
        QVERIFY2(r.kind_dop_channel == 0 && !r.mass && r.length_term_dop.isEmpty() && !r.impulse_d_r_dop &&
                     r.litr_impulse_dop == 0 && r.diam_t_dop == 0 && r.diap_p_dop.isEmpty(),
                 where);
    }
    QVERIFY2(
        r.litr_impulse_1.size() <= kImpulseTextCapacity && r.litr_impulse_2.size() <= kImpulseTextCapacity,
        where);
    for (const QString* text : {&r.another_diap_min_1, &r.another_diap_max_1, &r.another_diap_min_2,
                                &r.another_diap_max_2, &r.max_p, &r.length_term, &r.length_term_cold,
                                &r.length_term_dop, &r.another_diap_min_dop, &r.another_diap_max_dop}) {
        QVERIFY2(text->size() <= kShortTextCapacity, where);
    }
}

// Compares a stored record with what Fill says it entered. The checks are skipped where the entry
// does not apply, such as the pipe fields of an impulse system.
void CheckEntered(const TSystemParams& r, const Entered& e, const TSystemType& type, int n) {
    const QByteArray where = "system " + QByteArray::number(n);
    QVERIFY2(r.impulse_dr == e.impulse, where);
    if (e.impulse) {
        QVERIFY2(r.litr_impulse_1 == e.litres1, where);
        // A one-channel type stores no second litres text, even though Fill leaves litres2 empty
        // anyway.
        QVERIFY2(r.litr_impulse_2 == (type.one_channel ? QString() : e.litres2), where);
    } else {
        QVERIFY2(r.diam_t_1 == e.diameter && r.diap_1 == e.range, where);
        QVERIFY2(r.another_diap_min_1 == e.ownMin && r.another_diap_max_1 == e.ownMax, where);
        if (!type.one_channel) {
            // The return pipe follows the supply pipe's choice.
            QVERIFY2(r.diam_t_2 == e.diameter && r.diap_2 == e.range, where);
            QVERIFY2(r.another_diap_min_2 == e.ownMin && r.another_diap_max_2 == e.ownMax, where);
        }
    }
    QVERIFY2(r.is_p == e.pressure, where);
    if (e.pressure) {
        // Fill always picks 25 for the maximum pressure, so any pressure system must store that
        // text.
        QVERIFY2(r.max_p == u"25"_s && r.d_p_own == e.ownSensors, where);
        QVERIFY2(r.d_p_diap == e.signal, where);
    }
    QVERIFY2(r.length_term == e.length, where);
    QVERIFY2(r.temperature_const == !e.measuredCold, where);
    QVERIFY2(r.length_term_cold == e.coldLength, where);
    QVERIFY2(r.dop_channel == e.channel, where);
    if (e.channel) {
        // Kind 1, mass and length 100 are what Fill always chooses for the channel. The diameter
        // is 40 only when the channel is not an impulse one.
        QVERIFY2(r.kind_dop_channel == 1 && r.mass && r.length_term_dop == u"100"_s, where);
        QVERIFY2(r.impulse_d_r_dop == e.channelImpulse, where);
        QVERIFY2(r.litr_impulse_dop == e.channelLitres, where);
        QVERIFY2(r.diam_t_dop == (e.channelImpulse ? 0 : 40), where);
    }
}

}  // namespace

// Enters all fifteen systems through the real wizard pages, then steps back through them to show
// that re-showing a system leaves its stored record unchanged.
class TestFifteenSystems : public QObject {
    Q_OBJECT

private:
    // Fills the two pages of system n as a user would and says what was entered.
    static Entered Fill(WizardHarness& h, int n, const TSystemType& type) {
        Entered e;
        // Impulse is used on every third system whose type allows it, so only systems 3, 6, 9, 12
        // and 15 can be impulse ones.
        e.impulse = type.impulse_allowed && n % 3 == 0;
        if (e.impulse) {
            h.Find<QRadioButton>(u"impulse_dr_RadioButton"_s)->click();
            // The record is expected to hold n, so n up-presses are made from the counter's
            // starting value.
            for (int i = 0; i < n; ++i) {
                h.Arrow(u"for_litr_impulse_1_UpDown"_s, true);
            }
            e.litres1 = QString::number(n);
            if (!type.one_channel) {
                h.Find<QLineEdit>(u"litr_impulse_2_Edit"_s)->setText(u"12345"_s);  // cut to four
                e.litres2 = u"1234"_s;
            }
        } else {
            // The diameter cycles through kDiameters by system number, and the range alternates
            // between the combo's first two rows.
            e.diameter = kDiameters[n % kDiameters.size()];
            h.Pick(u"Diam_t_ComboBox"_s, QString::number(e.diameter));
            e.range = h.Find<QComboBox>(u"diap_1_ComboBox"_s)->itemText(n % 2);
            // Systems 1, 5, 9 and 13 take kOtherRange with min 1 and max 10 + n; for example,
            // system 5 enters max "15".
            if (n % 4 == 1) {
                e.range = kOtherRange;
                e.ownMin = u"1"_s;
                e.ownMax = QString::number(10 + n);
            }
            h.Pick(u"diap_1_ComboBox"_s, e.range);
            if (!e.ownMin.isEmpty()) {
                h.Find<QLineEdit>(u"another_diap_min_1_Edit"_s)->setText(e.ownMin);
                h.Find<QLineEdit>(u"another_diap_max_1_Edit"_s)->setText(e.ownMax);
                if (!type.one_channel) {  // the return pipe asks for its own range as well
                    h.Find<QLineEdit>(u"another_diap_min_2_Edit"_s)->setText(e.ownMin);
                    h.Find<QLineEdit>(u"another_diap_max_2_Edit"_s)->setText(e.ownMax);
                }
            }
        }
        // Pressure goes on even systems, and own sensors on multiples of four (4, 8, 12), which
        // then use signal 3.
        e.pressure = n % 2 == 0;
        if (e.pressure) {
            h.Find<QCheckBox>(u"is_p_CheckBox"_s)->click();
            h.Pick(u"max_p_ComboBox"_s, u"25"_s);
            e.ownSensors = n % 4 == 0;
            if (e.ownSensors) {
                for (const QString& box : {u"d_p_on_1_CheckBox"_s, u"d_p_on_2_CheckBox"_s}) {
                    if (h.Find<QCheckBox>(box)->isChecked()) {
                        h.Find<QCheckBox>(box)->click();
                    }
                }
                h.Find<QCheckBox>(u"d_p_own_CheckBox"_s)->click();
                h.Find<QRadioButton>(u"d_p_diap_3_RadioButton"_s)->click();
                e.signal = 3;
            }
        }
        // If Next does not reach Panel4, the page refused the entry; the caller's check then
        // reports that page's check code.
        h.Click(u"NextButton2"_s);
        if (h.CurrentPage() != u"Panel4"_s) {
            return e;
        }

        // Odd systems take length 200 and even ones take 120. A measured cold temperature is
        // chosen only on odd systems whose type uses cold.
        e.length = n % 2 ? u"200"_s : u"120"_s;
        h.Pick(u"length_term_ComboBox"_s, e.length);
        e.measuredCold = type.t_cold_used && n % 2 == 1;
        if (e.measuredCold) {
            h.Find<QRadioButton>(u"temperature_var_RadioButton"_s)->click();
            auto* cold = h.Find<QComboBox>(u"length_term_cold_ComboBox"_s);
            // The cold length combo may already hold a selection; 80 is picked only when it has
            // none, and whatever it shows is what is expected.
            if (cold->currentIndex() < 0) {
                h.Pick(u"length_term_cold_ComboBox"_s, u"80"_s);
            }
            e.coldLength = cold->currentText();
        }
        // The extra channel is used on systems 1, 5, 10 and 15. Only system 10 is even, so only it
        // gets an impulse channel; the others use diameter 40.
        e.channel = n % 5 == 0 || n == 1;
        if (e.channel) {
            h.Find<QCheckBox>(u"dop_channel_CheckBox"_s)->click();
            h.Find<QRadioButton>(u"kind_dop_channel_1_RadioButton"_s)->click();
            h.Pick(u"length_term_dop_ComboBox"_s, u"100"_s);
            e.channelImpulse = n % 2 == 0;
            if (e.channelImpulse) {
                h.Find<QRadioButton>(u"impulse_d_r_dop_RadioButton"_s)->click();
                for (int i = 0; i < 5; ++i) {
                    h.Arrow(u"litr_impulse_dop_UpDown"_s, true);
                }
                e.channelLitres = 5;
            } else {
                h.Pick(u"diam_t_dop_ComboBox"_s, u"40"_s);
                h.Pick(u"diap_p_dop_ComboBox"_s, u"Д2   0.1   -   20"_s);
            }
        }
        return e;
    }

private Q_SLOTS:
    void walkForwardAndBack() {
        WizardHarness h;
        h.WriteSettings();
        // Pairs are type index and system count: 2+2+1+2+1+1+1+1+2+1+1 gives exactly kMaxSystems,
        // which the check below confirms.
        const QList<std::pair<int, int>> counts = {{0, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 1},
                                                   {6, 1}, {7, 1}, {8, 2}, {9, 1}, {10, 1}};
        h.StartOrder(counts);
        QList<int> types;
        // Expands the counts into one type index per system, in the order the wizard presents
        // them.
        for (const auto& [type, count] : counts) {
            for (int i = 0; i < count; ++i) {
                types.append(type);
            }
        }
        QCOMPARE(types.size(), kMaxSystems);

        h.Click(u"NextButton1"_s);
        QList<Entered> entered;
        for (int n = 1; n <= kMaxSystems; ++n) {
            QCOMPARE(h.form->CurrentSystem(), n);
            entered.append(Fill(h, n, kSystemTypes[types[n - 1]]));
            QVERIFY2(h.CurrentPage() == u"Panel4"_s,
                     qPrintable(u"system %1: code %2"_s.arg(n).arg(h.form->state.page_checks[n - 1][0])));
            // Every system but the last answers yes to the next-system question, so the final
            // NextButton3 leads on to Panel5.
            if (n < kMaxSystems) {
                h.AnswerNextSystem(true);
            }
            h.Click(u"NextButton3"_s);
        }
        QCOMPARE(h.CurrentPage(), u"Panel5"_s);
        for (int n = 1; n <= kMaxSystems; ++n) {
            const TSystemType& type = kSystemTypes[types[n - 1]];
            CheckInvariants(h.form->order.systems[n - 1], type, n);
            CheckEntered(h.form->order.systems[n - 1], entered[n - 1], type, n);
            // Both page check codes must be zero for every system, meaning no page reported a
            // problem.
            QCOMPARE(h.form->state.page_checks[n - 1][0], 0);
            QCOMPARE(h.form->state.page_checks[n - 1][1], 0);
        }

        // Back to system 1: every system is shown and stored again, unchanged.
        const std::array<TSystemParams, kMaxSystems> forward = h.form->order.systems;
        // Back from Panel5 lands on system 15's Panel4. Each pass then goes BackButton3 to Panel3
        // and BackButton2 to the previous system's Panel4, or to Panel2 after system 1.
        h.Click(u"BackButton4"_s);
        for (int n = kMaxSystems; n >= 1; --n) {
            QCOMPARE(h.CurrentPage(), u"Panel4"_s);
            QCOMPARE(h.form->CurrentSystem(), n);
            h.Click(u"BackButton3"_s);
            h.Click(u"BackButton2"_s);
        }
        QCOMPARE(h.CurrentPage(), u"Panel2"_s);
        for (int i = 0; i < kMaxSystems; ++i) {
            // Showing and storing each system again on the way back must not alter any field of
            // its record.
            QCOMPARE(h.form->order.systems[i], forward[i]);
        }
    }
};

QTEST_MAIN(TestFifteenSystems)
#include "test_fifteensystems.moc"
