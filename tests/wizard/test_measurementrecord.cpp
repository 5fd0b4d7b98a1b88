/*
 * Checks that the measurement page and a TSystemParams record turn into each other without loss,
 * for every system type in kSystemTypes. Fill drives a Page through its widgets as a user would,
 * Stored reads the page back into a record, and Broken names the first rule of its type that the
 * record breaks. Every round trip calls ResetPage before ShowRecord, so the second Stored depends
 * only on the record shown. Records built by hand, including over-long and contradictory ones,
 * must come out of one show-and-store unbroken and then round-trip unchanged.
 */
#include "measurementharness.h"

// Storing the page into a record and showing a record on the page.

using namespace Qt::StringLiterals;

// Lets QTest::addColumn and QFETCH carry whole records through the data tables.
Q_DECLARE_METATYPE(TSystemParams)

namespace {

// The first rule a stored record breaks, empty when it keeps them all.
QString Broken(const TSystemParams& r, int typeIndex) {
    // typeIndex must be a valid index into kSystemTypes; the record's flags are judged against
    // that type.
    const TSystemType& t = kSystemTypes[typeIndex];
    // True when every text given is empty.
    const auto none = [](std::initializer_list<QString> texts) {
        return std::all_of(texts.begin(), texts.end(), [](const QString& s) { return s.isEmpty(); });
    };
    // Rules are checked in this order and only the first failure is named, so a record that breaks
    // both the type flags and a capacity reports "type flags".
    if (!r.filled) {
        return u"not filled"_s;
    }
    // These three flags must match the type exactly, whatever was chosen on the page.
    if (r.one_channel != t.one_channel || r.t_cold_used != t.t_cold_used ||
        r.t_2_without_d_r != t.t_2_without_d_r) {
        return u"type flags"_s;
    }
    if (r.impulse_dr) {
        // The first channel must be on, and the second on exactly when the system has two
        // channels: a one-channel record with litr_impulse_2_on true fails, because true == true.
        if (!r.litr_impulse_1_on || r.litr_impulse_2_on == r.one_channel) {
            return u"impulse channels"_s;
        }
        // With impulse meters no pipe diameter, listed range or own-range flag may remain.
        if (r.diam_t_1 != 0 || r.diam_t_2 != 0 || !none({r.diap_1, r.diap_2}) || r.another_diap_1 ||
            r.another_diap_2) {
            return u"pipes with impulse meters"_s;
        }
    } else {
        // Without impulse meters neither channel flag nor any litre text may remain.
        if (r.litr_impulse_1_on || r.litr_impulse_2_on || !none({r.litr_impulse_1, r.litr_impulse_2})) {
            return u"litres without impulse meters"_s;
        }
        if (r.one_channel && (r.diam_t_2 != 0 || !r.diap_2.isEmpty())) {
            return u"return pipe of a one-channel system"_s;
        }
    }
    // Each own-range flag must equal whether its range text is kOther; diap_1 == kOther with
    // another_diap_1 false fails here.
    if (r.another_diap_1 != (r.diap_1 == kOther) || r.another_diap_2 != (r.diap_2 == kOther)) {
        return u"own range flags"_s;
    }
    // Own-range limit texts may only be kept while their own range is on.
    if ((!r.another_diap_1 && !none({r.another_diap_min_1, r.another_diap_max_1})) ||
        (!r.another_diap_2 && !none({r.another_diap_min_2, r.another_diap_max_2}))) {
        return u"own range limits without own range"_s;
    }
    if (r.impulse_dr && !t.impulse_allowed) {
        return u"impulse meters where forbidden"_s;
    }
    // A one-channel system may have a return pressure sensor only if its type sets
    // t_2_without_d_r.
    if (r.d_p_on_2 && r.one_channel && !r.t_2_without_d_r) {
        return u"return pressure sensor without return pipe"_s;
    }
    if (r.d_p_own && (r.d_p_on_1 || r.d_p_on_2)) {
        return u"own and delivered pressure sensors"_s;
    }
    // QString::size counts UTF-16 code units, so this compares code units with each capacity.
    const auto fits = [](const QString& s, int capacity) { return s.size() <= capacity; };
    if (!fits(r.litr_impulse_1, kImpulseTextCapacity) || !fits(r.litr_impulse_2, kImpulseTextCapacity) ||
        !fits(r.another_diap_min_1, kShortTextCapacity) || !fits(r.another_diap_max_1, kShortTextCapacity) ||
        !fits(r.another_diap_min_2, kShortTextCapacity) || !fits(r.another_diap_max_2, kShortTextCapacity) ||
        !fits(r.max_p, kShortTextCapacity) || !fits(r.diap_1, kRangeTextCapacity) ||
        !fits(r.diap_2, kRangeTextCapacity)) {
        return u"capacity"_s;
    }
    // An empty string means every rule holds; the tests compare it with QString() so a failure
    // prints the rule's name.
    return {};
}

// ResetOnly leaves the page exactly as ResetPage left it.
enum Variant { ResetOnly, Electromagnetic, OwnRanges, Impulse };

// Fills the page the way a user would for one of the variants.
void Fill(Page& p, Variant variant) {
    // Read before any clicks: an enabled second diameter box is how the page shows a second pipe.
    const bool two = p.Diam_t_2_ComboBox->isEnabled();
    switch (variant) {
        case ResetOnly:
            return;
        case Electromagnetic:
            Pick(p.Diam_t_ComboBox, u"50"_s);
            // Picks the range at index 1, whatever its text.
            Pick(p.diap_1_ComboBox, p.diap_1_ComboBox->itemText(1));
            if (two) {
                Pick(p.Diam_t_2_ComboBox, u"100"_s);
                // The second pipe gets its own range with limits 2 and 250.
                Pick(p.diap_2_ComboBox, kOther);
                p.another_diap_min_2_Edit->setText(u"2"_s);
                p.another_diap_max_2_Edit->setText(u"250"_s);
            }
            p.is_p_CheckBox->click();
            p.max_p_ComboBox->setCurrentIndex(p.max_p_ComboBox->findText(u"25"_s));
            // A reset page has the supply sensor delivered, so this click turns it off and the own
            // sensor can be turned on below without breaking the "own and delivered" rule.
            p.d_p_on_1_CheckBox->click();
            if (p.d_p_on_2_CheckBox->isChecked()) {
                p.d_p_on_2_CheckBox->click();
            }
            p.d_p_own_CheckBox->click();
            // Moves d_p_diap off the reset value of 1.
            p.d_p_diap_2_RadioButton->click();
            return;
        case OwnRanges:
            Pick(p.Diam_t_ComboBox, u"25"_s);
            Pick(p.diap_1_ComboBox, kOther);
            p.another_diap_min_1_Edit->setText(u"0.5"_s);
            p.another_diap_max_1_Edit->setText(u"999"_s);
            // The second range stays unselected, so Broken passes only if Stored drops these typed
            // limits.
            if (two) {
                p.another_diap_min_2_Edit->setText(u"1"_s);
                p.another_diap_max_2_Edit->setText(u"2"_s);
            }
            p.is_p_CheckBox->click();
            if (p.d_p_on_2_CheckBox->isChecked()) {
                p.d_p_on_2_CheckBox->click();
            }
            return;
        case Impulse:
            // Impulse rows exist only for types with impulse_allowed, so this radio button is
            // expected to work.
            p.impulse_dr_RadioButton->click();
            p.litr_impulse_1_Edit->setText(u"12"_s);
            p.litr_impulse_2_Edit->setText(u"7"_s);
            p.is_p_CheckBox->click();
            p.max_p_ComboBox->setCurrentIndex(p.max_p_ComboBox->findText(u"2.5"_s));
            return;
    }
}

}  // namespace

// Each slot with a _data partner runs once per row of that table.
class TestMeasurementRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storeShowRoundTrip_data();
    void storeShowRoundTrip();
    void emptyMaximumPressureShowsDefault();
    void recordFromFileStoresConsistently_data();
    void recordFromFileStoresConsistently();
    void recordFlagsDecideChannelsAndOwnRanges_data();
    void recordFlagsDecideChannelsAndOwnRanges();
};

// One row per type and variant, each named after the type code; Impulse rows only where the type
// allows impulse meters.
void TestMeasurementRecord::storeShowRoundTrip_data() {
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

// Stores a filled page, checks it against the rules and the variant, then shows it on a reset page
// and expects the same record back.
void TestMeasurementRecord::storeShowRoundTrip() {
    QFETCH(int, type);
    QFETCH(int, variant);
    Page p(kSystemTypes[type].code);
    Fill(p, Variant(variant));
    const TSystemParams first = p.Stored();
    QCOMPARE(Broken(first, type), QString());
    QCOMPARE(first.impulse_dr, variant == Impulse);
    QCOMPARE(first.is_p, variant != ResetOnly);
    QCOMPARE(first.another_diap_1, variant == OwnRanges);
    // The reset values expected below: maximum pressure "16", supply sensor on, own sensor off,
    // return sensor on two-channel types only, d_p_diap 1.
    if (variant == ResetOnly) {
        // The disabled pressure controls of a reset page.
        QCOMPARE(first.max_p, u"16"_s);
        QVERIFY(first.d_p_on_1 && !first.d_p_own);
        QCOMPARE(first.d_p_on_2, !kSystemTypes[type].one_channel);
        QCOMPARE(first.d_p_diap, 1);
    }

    p.page.ResetPage(type);
    p.page.ShowRecord(first);
    // The channel fields must be enabled exactly as the stored channel flags say.
    QVERIFY(p.Channel1Enabled(first.litr_impulse_1_on));
    QVERIFY(p.Channel2Enabled(first.litr_impulse_2_on));
    // Comparing whole records needs TSystemParams to support ==.
    QCOMPARE(p.Stored(), first);
}

// A record with no maximum pressure must show "16" and leave the box enabled.
void TestMeasurementRecord::emptyMaximumPressureShowsDefault() {
    Page p("oz2c");
    p.is_p_CheckBox->click();
    TSystemParams r = p.Stored();
    r.max_p.clear();
    p.page.ResetPage(TypeIndex("oz2c"));
    // Moves the box off whatever ResetPage selected, so a "16" below must come from ShowRecord.
    p.max_p_ComboBox->setCurrentIndex(0);
    p.page.ShowRecord(r);
    QCOMPARE(p.max_p_ComboBox->currentText(), u"16"_s);
    QVERIFY(p.Enabled(p.max_p_ComboBox));
}

// Hand-made records that break rules: over-long texts, impulse meters on the named types, own
// ranges on two pipes, an unknown diameter and range, and every pressure sensor at once.
void TestMeasurementRecord::recordFromFileStoresConsistently_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<TSystemParams>("record");

    TSystemParams impulse;
    impulse.filled = true;
    impulse.impulse_dr = impulse.litr_impulse_1_on = impulse.litr_impulse_2_on = true;
    impulse.litr_impulse_1 = u"123456789"_s;
    impulse.litr_impulse_2 = QString(5000, u'7');
    QTest::newRow("long litres") << u"oz2c"_s << impulse;
    QTest::newRow("impulse where forbidden") << u"oo2cr"_s << impulse;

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
    // A range text not in any list, with the own-range flag set although it is not kOther.
    odd.diap_1 = u"Д9 nonsense"_s;
    odd.another_diap_1 = true;
    odd.another_diap_min_1 = u"1"_s;
    odd.is_p = odd.d_p_on_1 = odd.d_p_on_2 = odd.d_p_own = true;
    odd.max_p = u"3"_s;
    odd.d_p_diap = 7;
    QTest::newRow("unknown diameter and pressure") << u"gvst"_s << odd;
    QTest::newRow("own and delivered sensors") << u"o1c"_s << odd;
}

void TestMeasurementRecord::recordFromFileStoresConsistently() {
    QFETCH(QString, type);
    QFETCH(TSystemParams, record);
    // Type codes are plain ASCII, so toLatin1 gives the text TypeIndex looks up.
    const int index = TypeIndex(type.toLatin1().constData());
    Page p(kSystemTypes[index].code);
    p.page.ShowRecord(record);
    const TSystemParams stored = p.Stored();
    // Whatever the file record held, one show-and-store must give a record that breaks no rule.
    QCOMPARE(Broken(stored, index), QString());
    p.page.ResetPage(index);
    p.page.ShowRecord(stored);
    // The stored record must also be a fixed point: showing it and storing again changes nothing.
    QCOMPARE(p.Stored(), stored);
}

// A record read from a file shows the channels and own ranges its flags name, whatever its texts
// say; storing it again keeps it as shown.
void TestMeasurementRecord::recordFlagsDecideChannelsAndOwnRanges_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<TSystemParams>("record");
    QTest::addColumn<QString>("litres1");
    QTest::addColumn<QString>("litres2");
    QTest::addColumn<bool>("ownSupply");

    // Second channel flag left off on a two-channel type: its field must show "0" and stay
    // disabled although the record carries "20".
    TSystemParams impulse;
    impulse.filled = true;
    impulse.impulse_dr = impulse.litr_impulse_1_on = true;
    impulse.litr_impulse_1 = u"10"_s;
    impulse.litr_impulse_2 = u"20"_s;
    QTest::newRow("second channel off") << u"oz2c"_s << impulse << u"10"_s << u"0"_s << false;
    // Copies the record and swaps the channel flags, so the first field shows "0" and the second
    // "20".
    TSystemParams firstOff = impulse;
    firstOff.litr_impulse_1_on = false;
    firstOff.litr_impulse_2_on = true;
    QTest::newRow("first channel off") << u"oz2c"_s << firstOff << u"0"_s << u"20"_s << false;

    TSystemParams pipe;
    pipe.filled = true;
    pipe.diam_t_1 = 50;
    pipe.diap_1 = kOther;
    pipe.another_diap_min_1 = u"1"_s;
    pipe.another_diap_max_1 = u"9"_s;
    // kOther without the own flag: the own-supply fields stay hidden, yet diap_1 is still stored
    // as kOther.
    QTest::newRow("other range without own flag") << u"o1c"_s << pipe << u"0"_s << u"0"_s << false;
    pipe.another_diap_1 = true;
    QTest::newRow("other range with own flag") << u"o1c"_s << pipe << u"0"_s << u"0"_s << true;
    // A listed range text with the own flag set still shows own supply with the limits 1 and 9.
    pipe.diap_1 = u"Д2   0.15  -   40"_s;
    QTest::newRow("own flag with a listed range") << u"o1c"_s << pipe << u"0"_s << u"0"_s << true;
}

void TestMeasurementRecord::recordFlagsDecideChannelsAndOwnRanges() {
    QFETCH(QString, type);
    QFETCH(TSystemParams, record);
    QFETCH(QString, litres1);
    QFETCH(QString, litres2);
    QFETCH(bool, ownSupply);
    Page p(type.toLatin1().constData());
    p.page.ShowRecord(record);
    QCOMPARE(p.litr_impulse_1_Edit->text(), litres1);
    QCOMPARE(p.litr_impulse_2_Edit->text(), litres2);
    // A channel is enabled only when the record has impulse meters and that channel's flag.
    QVERIFY(p.Channel1Enabled(record.impulse_dr && record.litr_impulse_1_on));
    QVERIFY(p.Channel2Enabled(record.impulse_dr && record.litr_impulse_2_on));
    QCOMPARE(p.OwnSupplyShown(), ownSupply);
    if (ownSupply) {
        QCOMPARE(p.another_diap_min_1_Edit->text(), u"1"_s);
        QCOMPARE(p.another_diap_max_1_Edit->text(), u"9"_s);
    }
    const TSystemParams stored = p.Stored();
    QCOMPARE(stored.litr_impulse_1_on, record.impulse_dr && record.litr_impulse_1_on);
    QCOMPARE(stored.litr_impulse_2_on, record.impulse_dr && record.litr_impulse_2_on);
    // The range text is stored back exactly as read, whatever the flags made the page show.
    QCOMPARE(stored.diap_1, record.diap_1);
}

QTEST_MAIN(TestMeasurementRecord)
#include "test_measurementrecord.moc"
