// The walk over the systems through the real main window: pages, heading, stored records, codes.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include "order/systemtypes.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

// Type indices of the catalogue.
constexpr int kO1c = 0;
constexpr int kOz2c = 1;
// kR1c is index 8, so StartOrder presses "UpDown9" for it, the arrow named by the index plus one.
constexpr int kR1c = 8;

// Counts written as "type:count,type:count".
QList<std::pair<int, int>> Counts(const QString& text) {
    // Each comma-separated part must hold a colon; empty parts are skipped, so "0:1,1:1" gives
    // {(0,1),(1,1)} and an empty text gives an empty list.
    QList<std::pair<int, int>> counts;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList pair = part.split(u':');
        counts.append({pair[0].toInt(), pair[1].toInt()});
    }
    return counts;
}

}  // namespace

// Each test builds its own WizardHarness, so a fresh main window and program folder, and reaches
// pages only through named controls and queued dialog answers.
class TestWizardWalk : public QObject {
    Q_OBJECT

private:
    // One user step of the walk. "diam" makes the shown measurement page complete.
    static void Step(WizardHarness& h, const QString& step) {
        // The diameter 50 is enough for NextButton2 to be enabled; Click fails on a disabled
        // button.
        if (step == u"diam"_s) {
            h.Pick(u"Diam_t_ComboBox"_s, u"50"_s);
        } else if (step == u"next3:yes"_s || step == u"next3:no"_s) {
            h.AnswerNextSystem(step.endsWith(u"yes"_s));
            h.Click(u"NextButton3"_s);
        } else {
            // A step that is neither "diam", "next3:yes" nor "next3:no" must be one of these
            // names; an unknown one fails the test with the step's text.
            static const QHash<QString, QString> buttons = {
                {u"next1"_s, u"NextButton1"_s}, {u"next2"_s, u"NextButton2"_s},
                {u"next3"_s, u"NextButton3"_s}, {u"back2"_s, u"BackButton2"_s},
                {u"back3"_s, u"BackButton3"_s}, {u"back4"_s, u"BackButton4"_s},
            };
            QVERIFY2(buttons.contains(step), qPrintable(step));
            h.Click(buttons[step]);
        }
    }

    // The heading is this fixed text, trailing spaces included, followed by the caption of
    // kSystemTypes[type]; type must be a valid catalogue index.
    static QString HeadingFor(int type) {
        return u"Укажите характеристики системы    :\n"_s + QString::fromUtf16(kSystemTypes[type].caption);
    }

private Q_SLOTS:
    // "<< Назад", "Отмена" and "Далее >>" stand at the same places on every page, left to right, at
    // the bottom right; the final page has back and cancel where the others have them.
    void pageButtonsStandStill() {
        WizardHarness h;
        h.WriteSettings();
        h.ShowWindow();
        h.StartOrder({{kO1c, 1}});
        // Positions are mapped into the form's coordinates, so buttons on different pages compare
        // in one frame.
        const auto place = [&h](const QString& name) {
            const QWidget* button = h.Find<QWidget>(name);
            return QRect(button->mapTo(h.form.get(), QPoint(0, 0)), button->size());
        };
        struct Page {
            QString back, cancel, next, step;
        };
        // The buttons numbered 1 to 6 sit on Panel2 to Panel7; `step` names the button pressed to
        // leave each page, and the final page has neither a "next" nor a step.
        const QList<Page> pages = {{u"BackButton1"_s, u"CancelButton1"_s, u"NextButton1"_s, u"NextButton1"_s},
                                   {u"BackButton2"_s, u"CancelButton2"_s, u"NextButton2"_s, u"NextButton2"_s},
                                   {u"BackButton3"_s, u"CancelButton3"_s, u"NextButton3"_s, u"NextButton3"_s},
                                   {u"BackButton4"_s, u"CancelButton4"_s, u"NextButton4"_s, u"NextButton4"_s},
                                   {u"BackButton5"_s, u"CancelButton5"_s, u"NextButton5"_s, u"NextButton5"_s},
                                   {u"BackButton6"_s, u"CancelButton6"_s, QString(), QString()}};
        const QRect back = place(u"BackButton1"_s);
        const QRect cancel = place(u"CancelButton1"_s);
        const QRect next = place(u"NextButton1"_s);
        QVERIFY(back.right() < cancel.left() && cancel.right() < next.left());
        QCOMPARE(back.top(), next.top());
        // Both right and bottom edges of "Далее >>" lie within 20 pixels of the form's edges.
        QVERIFY(h.form->width() - next.right() < 20);
        QVERIFY(h.form->height() - next.bottom() < 20);
        for (const Page& page : pages) {
            QCOMPARE(place(page.back), back);
            QCOMPARE(place(page.cancel), cancel);
            if (!page.next.isEmpty()) {
                QCOMPARE(place(page.next), next);
            }
            // Panel3 needs a supply diameter before NextButton2 is enabled; with one system
            // NextButton3 moves on without a question, so five clicks end on Panel7.
            if (page.step == u"NextButton2"_s) {
                h.Pick(u"Diam_t_ComboBox"_s, u"50"_s);
            }
            if (!page.step.isEmpty()) {
                h.Click(page.step);
            }
        }
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
    }

    // Enter on a page presses "Далее >>", wherever the focus is, except on a button (which Enter
    // presses) and in the notes memo; on the final page Enter does nothing by itself.
    void enterPressesNext() {
        WizardHarness h;
        h.WriteSettings();
        h.ShowWindow();
        h.StartOrder({{kO1c, 1}});
        const auto enterOn = [&h](const QString& name) {
            QWidget* widget = h.Find<QWidget>(name);
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Return);
        };
        // StartOrder leaves the systems page Panel2 shown, where the object name is typed.
        enterOn(u"ObjectNameEdit"_s);
        QCOMPARE(h.CurrentPage(), u"Panel3"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"50"_s);
        enterOn(u"Diam_t_ComboBox"_s);
        QCOMPARE(h.CurrentPage(), u"Panel4"_s);
        enterOn(u"BackButton3"_s);  // a focused button takes Enter itself
        QCOMPARE(h.CurrentPage(), u"Panel3"_s);
        // With a single system, Enter on NextButton3 goes straight to the features page without a
        // question.
        enterOn(u"NextButton2"_s);
        enterOn(u"NextButton3"_s);
        QCOMPARE(h.CurrentPage(), u"Panel5"_s);
        enterOn(u"CheckBox1"_s);
        QCOMPARE(h.CurrentPage(), u"Panel6"_s);
        // The search is limited to Panel6, so only that page's Edit1 is taken.
        QLineEdit* quantity = h.Find<QWidget>(u"Panel6"_s)->findChild<QLineEdit*>(u"Edit1"_s);
        quantity->setFocus();
        // The keypad's Enter counts as Enter too.
        QTest::keyClick(quantity, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        // On the final page neither line edit advances nor opens any window.
        enterOn(u"CommentEdit"_s);
        enterOn(u"n_order_Edit"_s);
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        QVERIFY(h.dialogs.shown.isEmpty());
        // With the cursor at the end, Enter in the memo adds a line break and leaves the page as
        // it is.
        h.Find<QPlainTextEdit>(u"PSMemo"_s)->setPlainText(u"первая"_s);
        h.Find<QPlainTextEdit>(u"PSMemo"_s)->moveCursor(QTextCursor::End);
        enterOn(u"PSMemo"_s);
        QCOMPARE(h.Find<QPlainTextEdit>(u"PSMemo"_s)->toPlainText(), u"первая\n"_s);
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
    }

    void stateTable_data() {
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("page");
        // The system number is counted from 1, while order.systems is indexed from 0.
        QTest::addColumn<int>("system");  // n shown by the heading
        QTest::addColumn<int>("type");    // the type the heading names
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("filled");  // how many records are stored

        const QString two = u"0:1,1:1"_s;
        QTest::newRow("one system: straight to the features")
            << u"0:1"_s << QStringList{u"next1"_s, u"diam"_s, u"next2"_s, u"next3"_s} << u"Panel5"_s << 1
            << kO1c << 0 << 1;
        // Answering "Нет" still stores system 1, so the row expects one question, one record and
        // Panel4 of system 1.
        QTest::newRow("'Нет' stays on the page")
            << two << QStringList{u"next1"_s, u"diam"_s, u"next2"_s, u"next3:no"_s} << u"Panel4"_s << 1
            << kO1c << 1 << 1;
        QTest::newRow("'Да' opens the next system")
            << two << QStringList{u"next1"_s, u"diam"_s, u"next2"_s, u"next3:yes"_s} << u"Panel3"_s << 2
            << kOz2c << 1 << 1;
        // Leaving system 1 backward from Panel3 stores its record even without a diameter.
        QTest::newRow("back from system 1 stores it")
            << two << QStringList{u"next1"_s, u"back2"_s} << u"Panel2"_s << 1 << kO1c << 0 << 1;
        // System 1 was stored by "Да" and system 2 by the way back, so two records; the walk
        // returns to system 1's Panel4.
        QTest::newRow("back from system 2 to system 1's temperature page")
            << two << QStringList{u"next1"_s, u"diam"_s, u"next2"_s, u"next3:yes"_s, u"back2"_s}
            << u"Panel4"_s << 1 << kO1c << 1 << 2;
        // Going back from Panel4 to Panel3 stores nothing, so no record is filled.
        QTest::newRow("temperature page back to the same system")
            << two << QStringList{u"next1"_s, u"diam"_s, u"next2"_s, u"back3"_s} << u"Panel3"_s << 1 << kO1c
            << 0 << 0;
        QTest::newRow("features back to the last system")
            << two << QStringList{u"next1"_s, u"diam"_s,  u"next2"_s, u"next3:yes"_s,
                                  u"diam"_s,  u"next2"_s, u"next3"_s, u"back4"_s}
            << u"Panel4"_s << 2 << kOz2c << 1 << 2;
    }
    void stateTable() {
        QFETCH(QString, counts);
        QFETCH(QStringList, steps);
        QFETCH(QString, page);
        QFETCH(int, system);
        QFETCH(int, type);
        QFETCH(int, questions);
        QFETCH(int, filled);

        WizardHarness h;
        h.WriteSettings();
        // No ShowWindow: nothing here checks the keyboard focus.
        h.StartOrder(Counts(counts));
        for (const QString& step : steps) {
            Step(h, step);
        }
        QCOMPARE(h.CurrentPage(), page);
        QCOMPARE(h.form->CurrentSystem(), system);
        // Only Panel3 and Panel4 carry the system heading, so it is checked only there.
        if (page == u"Panel3"_s || page == u"Panel4"_s) {
            QCOMPARE(h.Find<QLabel>(u"type_system_Label"_s)->text(), HeadingFor(type));
            QCOMPARE(h.Find<QLabel>(u"n_system_Label"_s)->text(), QString::number(system));
            // The heading stands on the page that is shown.
            QVERIFY(h.form->Pages->currentWidget()->isAncestorOf(h.Find(u"type_system_Label"_s)));
        }
        // Only windows titled "Kvarel_Order" are counted as the questions asked.
        const auto asked =
            std::count_if(h.dialogs.shown.begin(), h.dialogs.shown.end(),
                          [](const FakeDialogs::Shown& s) { return s.title == u"Kvarel_Order"_s; });
        QCOMPARE(asked, questions);
        // A record counts as stored when its `filled` flag is set.
        const auto stored = std::count_if(h.form->order.systems.begin(), h.form->order.systems.end(),
                                          [](const TSystemParams& r) { return r.filled; });
        QCOMPARE(stored, filled);
    }

    // Values come back on every visit, across a trip to the systems page and a count change there.
    void valuesSurviveTrips() {
        WizardHarness h;
        h.WriteSettings();
        h.StartOrder({{kO1c, 1}, {kOz2c, 1}});
        h.Click(u"NextButton1"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"80"_s);
        h.Click(u"NextButton2"_s);
        h.Pick(u"length_term_ComboBox"_s, u"120"_s);
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"50"_s);
        h.Click(u"BackButton2"_s);  // system 2 stored, system 1's temperature page again
        QCOMPARE(h.Find<QComboBox>(u"length_term_ComboBox"_s)->currentText(), u"120"_s);
        h.Click(u"BackButton3"_s);
        QCOMPARE(h.Find<QComboBox>(u"Diam_t_ComboBox"_s)->currentText(), u"80"_s);
        h.Click(u"BackButton2"_s);
        QCOMPARE(h.CurrentPage(), u"Panel2"_s);

        // UpDown9 is kR1c, so the third system is of type 8 and still unfilled at the end.
        h.Arrow(u"UpDown9"_s, true);  // a third system, after the other two
        h.Click(u"NextButton1"_s);
        // System 1's values stored earlier come back on this new pass.
        QCOMPARE(h.Find<QComboBox>(u"Diam_t_ComboBox"_s)->currentText(), u"80"_s);
        h.Click(u"NextButton2"_s);
        QCOMPARE(h.Find<QComboBox>(u"length_term_ComboBox"_s)->currentText(), u"120"_s);
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);
        QCOMPARE(h.form->CurrentSystem(), 2);
        QCOMPARE(h.Find<QComboBox>(u"Diam_t_ComboBox"_s)->currentText(), u"50"_s);
        // Both diameter lists of system 2 show the 50 picked before the trip.
        QCOMPARE(h.Find<QComboBox>(u"Diam_t_2_ComboBox"_s)->currentText(), u"50"_s);
        QCOMPARE(h.form->order.systems[1].diam_t_1, 50);
        QVERIFY(!h.form->order.systems[2].filled);
    }

    // A system left backward before its temperature page was shown keeps that page's defaults.
    void leftBackwardBeforeTemperaturePage() {
        WizardHarness h;
        h.WriteSettings();
        // System 1 is o1c and system 2 is r1c.
        h.StartOrder({{kO1c, 1}, {kR1c, 1}});
        h.Click(u"NextButton1"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"100"_s);
        h.Click(u"NextButton2"_s);
        h.Find<QRadioButton>(u"temperature_var_RadioButton"_s)->click();
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);  // check 15 does not apply to o1c: the cold choice is disabled
        h.Pick(u"Diam_t_ComboBox"_s, u"25"_s);
        // System 2 is left from Panel3, so its temperature page was never shown; the record below
        // holds that page's defaults, not system 1's variable temperature.
        h.Click(u"BackButton2"_s);
        const TSystemParams& second = h.form->order.systems[1];
        QVERIFY(second.filled);
        QCOMPARE(second.diam_t_1, 25);
        QCOMPARE(second.length_term, u"60"_s);
        QVERIFY(second.temperature_const);
        QVERIFY(!second.dop_channel);
        QVERIFY(second.t_cold_used);
        QVERIFY(second.one_channel);
    }

    // "Продолжить" on both pages lets the walk go on with both codes noted.
    void continueOnBothPages() {
        WizardHarness h;
        h.WriteSettings();
        // Shown because the focus is checked at the end.
        h.StartOrder({{kOz2c, 1}});
        h.ShowWindow();
        h.Click(u"NextButton1"_s);
        // "Продолжить" is queued before the click that raises the error.
        h.AnswerError(true);
        h.Click(u"NextButton2"_s);  // no diameters: code 3
        QCOMPARE(h.CurrentPage(), u"Panel4"_s);
        h.Find<QCheckBox>(u"dop_channel_CheckBox"_s)->setChecked(true);
        h.AnswerError(true);
        h.Click(u"NextButton3"_s);  // no diameter for the additional channel: code 10
        QCOMPARE(h.CurrentPage(), u"Panel5"_s);
        // page_checks holds the error code per system and page, here system 0 with page 0 code 3
        // and page 1 code 10.
        QCOMPARE(h.form->state.page_checks[0][0], 3);
        QCOMPARE(h.form->state.page_checks[0][1], 10);
        QVERIFY(h.form->order.systems[0].filled);
        QVERIFY(h.form->order.systems[0].dop_channel);

        // "Исправить" keeps the page and stores nothing.
        h.Click(u"BackButton4"_s);
        h.Find<QCheckBox>(u"dop_channel_CheckBox"_s)->setChecked(true);
        // The flag is cleared by hand so the check below can show that "Исправить" did not store
        // the ticked box again.
        h.form->order.systems[0].dop_channel = false;
        h.AnswerError(false);
        h.Click(u"NextButton3"_s);
        QCOMPARE(h.CurrentPage(), u"Panel4"_s);
        QVERIFY(!h.form->order.systems[0].dop_channel);
        // After "Исправить" the focus goes to the list whose value is missing.
        QCOMPARE(h.Find<QComboBox>(u"diam_t_dop_ComboBox"_s), QApplication::focusWidget());
    }

    // The thermometer length follows the supply pipe on the first pass only.
    void lengthProposal() {
        WizardHarness h;
        h.WriteSettings();
        h.StartOrder({{kOz2c, 1}});
        h.Click(u"NextButton1"_s);
        // A supply pipe of 150 proposes a thermometer length of 160.
        h.Pick(u"Diam_t_ComboBox"_s, u"150"_s);
        h.Click(u"NextButton2"_s);
        QCOMPARE(h.Find<QComboBox>(u"length_term_ComboBox"_s)->currentText(), u"160"_s);
        h.Click(u"NextButton3"_s);  // the last system: stored, features page
        h.Click(u"BackButton4"_s);
        // The hand-picked 60 must survive the next visit; the proposal is not made again.
        h.Pick(u"length_term_ComboBox"_s, u"60"_s);
        h.Click(u"BackButton3"_s);
        h.Click(u"NextButton2"_s);
        QCOMPARE(h.Find<QComboBox>(u"length_term_ComboBox"_s)->currentText(), u"60"_s);
    }

    // A later system offers the cold-water length an earlier one chose.
    void coldWaterLengthCarriesOver() {
        WizardHarness h;
        h.WriteSettings();
        // Two r1c systems: StartOrder presses UpDown9 twice.
        h.StartOrder({{kR1c, 2}});
        h.Click(u"NextButton1"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"40"_s);
        h.Click(u"NextButton2"_s);
        h.Find<QRadioButton>(u"temperature_var_RadioButton"_s)->click();
        // The same list widget serves every system, so this pointer stays valid after the move to
        // system 2.
        auto* cold = h.Find<QComboBox>(u"length_term_cold_ComboBox"_s);
        QCOMPARE(cold->count(), 5);
        // The first system offers five lengths with none chosen.
        QCOMPARE(cold->currentIndex(), -1);
        h.Pick(u"length_term_cold_ComboBox"_s, u"100"_s);
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"40"_s);
        h.Click(u"NextButton2"_s);
        h.Find<QRadioButton>(u"temperature_var_RadioButton"_s)->click();
        // The second system offers only the length system 1 chose, already selected.
        QCOMPARE(cold->count(), 1);
        QCOMPARE(cold->currentText(), u"100"_s);
        h.Click(u"NextButton3"_s);
        QCOMPARE(h.CurrentPage(), u"Panel5"_s);
        // A zero code means the temperature page of system 2 passed its check.
        QCOMPARE(h.form->state.page_checks[1][1], 0);
        QCOMPARE(h.form->order.systems[1].length_term_cold, u"100"_s);
    }
};

QTEST_MAIN(TestWizardWalk)
#include "test_wizardwalk.moc"
