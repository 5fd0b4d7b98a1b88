/*
 * Tests the wizard's systems page. Each test builds a shown page over a fresh order through Start,
 * drives the count edits and up-down arrows by mouse and keyboard, and compares the page's counts,
 * the edit texts and the order's records against expected strings. Counts are written in the
 * "code:n" form that ParseCounts and FormatCounts use. The records are compared as Letters strings
 * of fifteen characters, with '-' in slots that hold no system. FakeDialogs collects every message
 * the page would show, so the tests can match message texts without a real dialog opening.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "control.h"
#include "countmarks.h"
#include "fakedialogs.h"
#include "wizard/systemspage.h"
#include "wizard/updown.h"

using namespace Qt::StringLiterals;
using namespace countmarks;

class TestSystemsPage : public QObject {
    Q_OBJECT

private:
    // A shown page over an order whose records are marked as far as the counts reach.
    void Start(const QString& counts) {
        const TSystemCounts parsed = ParseCounts(counts);
        // The order is a member that outlives each test, so it is cleared here; cleanup has
        // already destroyed the page that referred to it.
        order_ = {};
        // The records are marked before the page is built, so the page starts over records that
        // agree with the counts it is about to show.
        MarkSystems(order_.systems, UsedSystemCount(TExtras{parsed, {}, false, false, false}));
        // A new collector per start means messages from an earlier test or data row are never
        // counted.
        dialogs_ = std::make_unique<FakeDialogs>();
        page_ = std::make_unique<TSystemsPage>(*dialogs_, order_);
        page_->ShowCounts(parsed);
        page_->show();
        // Focus-driven steps such as leaving an edit or pressing arrow keys need an active window,
        // so the test stops here if the page never becomes active.
        QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    }

    // Each type's edit is named by its code followed by "Edit", for example "cwEdit".
    QLineEdit* Edit(const QString& code) { return Control<QLineEdit>(*page_, code + u"Edit"_s); }

    void Arrow(const QString& code, bool up) {
        // The up-down controls are numbered from 1 in catalogue order, so the zero-based index
        // from TypeOfCode is shifted by one.
        auto* arrows = Control<TUpDown>(*page_, u"UpDown%1"_s.arg(TypeOfCode(code) + 1));
        QTest::mouseClick(arrows->findChild<QToolButton*>(up ? u"up"_s : u"down"_s), Qt::LeftButton);
    }

    QLineEdit* ObjectNameEdit() { return Control<QLineEdit>(*page_, "ObjectNameEdit"); }

    TOrder order_;
    std::unique_ptr<FakeDialogs> dialogs_;
    std::unique_ptr<TSystemsPage> page_;

private Q_SLOTS:
    // QtTest calls this after every test function and every data row, so the page is gone before
    // the next Start resets the order it holds by reference.
    void cleanup() { page_.reset(); }

    // For every catalogue type this checks the label caption and that there is exactly one edit
    // and one up-down under the expected names.
    void controlsCarryTheirNames() {
        Start(u""_s);
        for (int k = 0; k < kTypeCount; ++k) {
            const QString code = QLatin1StringView(kSystemTypes[k].code);
            QCOMPARE(page_->findChild<QLabel*>(code + u"Label"_s)->text(),
                     QString::fromUtf16(kSystemTypes[k].caption));
            QCOMPARE(page_->findChildren<QLineEdit*>(code + u"Edit"_s).size(), 1);
            QCOMPARE(page_->findChildren<TUpDown*>(u"UpDown%1"_s.arg(k + 1)).size(), 1);
        }
        QCOMPARE(page_->objectName(), u"Panel2"_s);
        QVERIFY(Control<QPushButton>(*page_, "BackButton1")->isHidden());
        QVERIFY(Control<QLabel>(*page_, "Image1")->parent() == page_->findChild<QWidget*>(u"GroupBox2"_s));
    }

    // Starting from one r1c and two o1c, an up click on gvs puts gvs between o1c and r1c in the
    // formatted counts, which follow type order. A down click on o1c then takes one record out of
    // the order.
    void arrowsMoveCountsAndRecords() {
        Start(u"o1c:2 r1c:1"_s);

        Arrow(u"gvs"_s, true);
        QCOMPARE(Edit(u"gvs"_s)->text(), u"1"_s);
        QCOMPARE(FormatCounts(page_->Counts()), u"o1c:2 gvs:1 r1c:1"_s);
        QCOMPARE(Letters(order_.systems), u"ab-c-----------"_s);

        Arrow(u"o1c"_s, false);
        QCOMPARE(Edit(u"o1c"_s)->text(), u"1"_s);
        QCOMPARE(Letters(order_.systems), u"a-c------------"_s);

        // The arrow keys on an edit step its type too.
        QTest::keyClick(Edit(u"cw"_s), Qt::Key_Up);
        QCOMPARE(FormatCounts(page_->Counts()), u"o1c:1 gvs:1 r1c:1 cw:1"_s);
        // A key step changes the count, but the records stay as they were after the arrow clicks.
        QCOMPARE(Letters(order_.systems), u"a-c------------"_s);
    }

    void typedCounts_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("then");  // "leave" the edit, read the "counts", or press "cw up"
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");  // the count the user is told it was lowered to; empty: nothing

        // The page total is capped at 15. Typing 20 alone is cut to 15, and the user is told that
        // number.
        QTest::newRow("20 is held to 15") << u""_s << u"o1c"_s << u"20"_s << u"leave"_s << u"o1c:15"_s
                                          << u"---------------"_s << u"15"_s << u"15"_s;
        QTest::newRow("5 at total 15 takes nothing from another type")
            << u"o1c:15"_s << u"cw"_s << u"5"_s << u"leave"_s << u"o1c:15"_s << u"abcdefghijklmno"_s << u"0"_s
            << u"0"_s;
        QTest::newRow("3 beside 15 of another type, read when leaving the page")
            << u"o1c:15"_s << u"oz2c"_s << u"3"_s << u"next"_s << u"o1c:15"_s << u"abcdefghijklmno"_s
            << u"0"_s << u"0"_s;
        // Worked cap: 10 o1c leaves room for 15 - 10 = 5, so the 8 typed for cw becomes 5. A row
        // where the other types already fill 15 gives 0.
        QTest::newRow("8 beside 10 is lowered to 5")
            << u"o1c:10"_s << u"cw"_s << u"8"_s << u"leave"_s << u"o1c:10 cw:5"_s << u"abcdefghij-----"_s
            << u"5"_s << u"5"_s;
        QTest::newRow("5 beside 10 fits") << u"o1c:10"_s << u"cw"_s << u"5"_s << u"leave"_s
                                          << u"o1c:10 cw:5"_s << u"abcdefghij-----"_s << u"5"_s << QString();
        QTest::newRow("x1 reads 0 and drops the records")
            << u"o1c:1 oz2c:3"_s << u"oz2c"_s << u"x1"_s << u"leave"_s << u"o1c:1"_s << u"a--------------"_s
            << u"0"_s << QString();
        QTest::newRow("down drops from the block's end")
            << u"o1c:4 cw:1"_s << u"o1c"_s << u"2"_s << u"leave"_s << u"o1c:2 cw:1"_s << u"abe------------"_s
            << u"2"_s << QString();
        QTest::newRow("leading zero") << u""_s << u"gvs"_s << u"03"_s << u"leave"_s << u"gvs:3"_s
                                      << u"---------------"_s << u"3"_s << QString();
        QTest::newRow("pending before an arrow click")
            << u"oz2c:1"_s << u"o1c"_s << u"3"_s << u"cw up"_s << u"o1c:3 oz2c:1 cw:1"_s
            << u"---a-----------"_s << u"3"_s << QString();
        QTest::newRow("pending when the counts are read")
            << u"o1c:1"_s << u"oz2c"_s << u"2"_s << u"counts"_s << u"o1c:1 oz2c:2"_s << u"a--------------"_s
            << u"2"_s << QString();
    }

    void typedCounts() {
        QFETCH(QString, before);
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QString, then);
        Start(before);
        QLineEdit* edit = Edit(type);
        edit->setFocus();
        edit->selectAll();
        const QString untouched = Letters(order_.systems);
        QTest::keyClicks(edit, typed);
        // Records move only when a typed count is applied, by leaving the edit, checking the page,
        // clicking an arrow or reading the counts.
        QCOMPARE(Letters(order_.systems), untouched);  // typing alone moves nothing

        if (then == u"leave"_s) {
            // Moving focus to the object name edit makes the count edit lose focus.
            ObjectNameEdit()->setFocus();
        } else if (then == u"next"_s) {
            // A name is given so that CheckBeforeLeaving does not stop on a missing name before it
            // reads the pending count.
            ObjectNameEdit()->setText(u"Школа"_s);
            page_->CheckBeforeLeaving();
        } else if (then == u"cw up"_s) {
            Arrow(u"cw"_s, true);
        } else {
            page_->ApplyPendingCounts();
        }
        QTEST(Letters(order_.systems), "records");
        QTEST(edit->text(), "shown");
        QTEST(FormatCounts(page_->Counts()), "after");
        QFETCH(QString, told);
        const QString lowered =
            u"На объекте может быть не более 15 систем учета; количество уменьшено до %1."_s;
        // Counts the messages whose text is the lowering notice filled with the expected number.
        // Exactly one is required when a number is expected, none otherwise.
        const qsizetype tellings =
            std::count_if(dialogs_->shown.begin(), dialogs_->shown.end(),
                          [&](const auto& shown) { return shown.text == lowered.arg(told); });
        QCOMPARE(tellings, told.isEmpty() ? 0 : 1);
    }

    // 10 + 10 + 3 exceeds 15: o1c keeps 10, oz2c is cut to the remaining 5, and cw gets 0, so all
    // fifteen record slots are filled.
    void shownCountsAreBroughtWithinLimits() {
        Start(u"o1c:10 oz2c:10 cw:3"_s);
        QCOMPARE(Edit(u"o1c"_s)->text(), u"10"_s);
        QCOMPARE(Edit(u"oz2c"_s)->text(), u"5"_s);
        QCOMPARE(Edit(u"cw"_s)->text(), u"0"_s);
        QCOMPARE(FormatCounts(page_->Counts()), u"o1c:10 oz2c:5"_s);
        QCOMPARE(Letters(order_.systems), u"abcdefghijklmno"_s);
    }

    void checkBeforeLeaving_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");

        QTest::newRow("no name") << u""_s << u"o1c:1"_s << false << u"Не указано название объекта"_s;
        QTest::newRow("no systems") << u"Дом"_s << u""_s << false << u"Не выбрано ни одной системы"_s;
        // Only an empty name is refused; a name made of spaces passes.
        QTest::newRow("a name of spaces passes") << u"   "_s << u"cw:1"_s << true << QString();
    }

    void checkBeforeLeaving() {
        QFETCH(QString, name);
        QFETCH(QString, counts);
        QFETCH(QString, message);
        Start(counts);
        ObjectNameEdit()->setText(name);
        // Focus is put on the Next button so the last check can tell whether a failed check moved
        // it to the name edit.
        Control<QPushButton>(*page_, "NextButton1")->setFocus();

        QTEST(page_->CheckBeforeLeaving(), "passes");

        if (message.isEmpty()) {
            QVERIFY(dialogs_->shown.isEmpty());
        } else {
            QCOMPARE(dialogs_->shown.size(), 1);
            QCOMPARE(dialogs_->shown[0].className, u"QMessageBox"_s);
            QCOMPARE(dialogs_->shown[0].text, message);
        }
        // Focus goes to the name edit only when the name is empty. A page refused for having no
        // systems leaves focus where it was.
        QCOMPARE(ObjectNameEdit()->hasFocus(), name.isEmpty());
    }
};

QTEST_MAIN(TestSystemsPage)
#include "test_systemspage.moc"
