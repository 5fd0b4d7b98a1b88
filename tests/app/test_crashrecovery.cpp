// The recovery copy of a wizard run through the real main window: what it holds while the user works,
// which ends of a run remove it, and what the next start does with a copy left behind, also by a
// program killed in the middle of an order.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <functional>

#include "common/today.h"
#include "filetools.h"
#include "storage/orderstore.h"
#include "storage/recoverystore.h"
#include "storage/settingsfile.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

const QDate kDay(2006, 12, 10);
constexpr char kChildArgument[] = "--recovery-child";

enum class Stage {
    Typed,        // typed on the first system's measurement page, still there
    PageChanged,  // then on to its temperature page
};

// Delivers what the last step posted: a page change writes the copy once its step has ended.
void FinishStep() {
    QCoreApplication::processEvents();
}

// A click on a check box's or radio button's box: its middle may lie beyond its text on the screen.
void ClickBox(QWidget* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// New order "Школа №5" of two systems (number 17 proposed by the harness's settings), on to the
// first system's measurement page: a wide supply pipe and a range of its own picked, the range
// typed, pressure measurement clicked on.
void TypeOrder(WizardHarness& h, Stage stage) {
    h.StartOrder({{0, 2}});
    h.Click(u"NextButton1"_s);
    FinishStep();
    // Wide enough for the temperature page to propose longer thermometers once it is shown.
    h.Pick(u"Diam_t_ComboBox"_s, u"80"_s);
    h.Pick(u"diap_1_ComboBox"_s, u"другой"_s);
    QTest::keyClicks(h.Find(u"another_diap_min_1_Edit"_s), u"2"_s);
    QTest::keyClicks(h.Find(u"another_diap_max_1_Edit"_s), u"25"_s);
    ClickBox(h.Find(u"is_p_CheckBox"_s));
    if (stage == Stage::PageChanged) {
        h.Click(u"NextButton2"_s);
        FinishStep();
    }
}

// "Отмена" on the page shown, answered with its first choice: keep a draft.
void CancelKeepingDraft(WizardHarness& h) {
    const QList<QPushButton*> cancel = h.form->Pages->currentWidget()->findChildren<QPushButton*>(
        QRegularExpression(u"^CancelButton\\d$"_s));
    QCOMPARE(cancel.size(), 1);
    h.AnswerButton(u"Button1"_s);
    h.Click(cancel[0]->objectName());
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The one recovery copy of the program folder (empty when there is not exactly one).
QString CopyIn(const QString& programFolder) {
    const QDir folder(RecoveryFolderIn(programFolder));
    const QStringList copies = folder.entryList({u"*.kvn"_s}, QDir::Files);
    return copies.size() == 1 ? folder.filePath(copies[0]) : QString();
}

TOrder CopyOrder(const QString& programFolder) {
    TOrder order;
    LoadOrderFile(CopyIn(programFolder), order);
    return order;
}

// The one draft of the program folder (empty when there is not exactly one).
QString DraftIn(const QString& programFolder) {
    const QDir drafts(QDir(programFolder).filePath(u"Черновики"_s));
    const QStringList names = drafts.entryList(QDir::Files);
    return names.size() == 1 ? drafts.filePath(names[0]) : QString();
}

// The draft the order typed in this process is kept as: what was entered.
QByteArray EnteredDraft(Stage stage) {
    WizardHarness h;
    h.WriteSettings();
    TypeOrder(h, stage);
    CancelKeepingDraft(h);
    return ReadBytes(DraftIn(h.folder.path()));
}

// ---- The program that is killed, and the one that starts after it ----

void Print(const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// "type FOLDER typed|page": types the order, says "ready" and runs until it is killed.
// "answer FOLDER yes|no": answers the question asked at start, keeps what "Да" brought back as a
// draft, and reports what it was asked and saw as one line of JSON.
int Child(const QString& mode, const QString& folder, const QString& choice) {
    SetTodayForTesting(kDay);
    WizardHarness h;
    h.form = std::make_unique<TMainForm>(h.dialogs, folder);
    if (mode == u"type"_s) {
        h.form->show();
        TypeOrder(h, choice == u"page"_s ? Stage::PageChanged : Stage::Typed);
        Print("ready");
        return QApplication::exec();
    }
    h.AnswerButton(choice == u"yes"_s ? u"Button1"_s : u"Button2"_s);
    h.form->show();
    // The question comes with the first activation, right after the window is shown.
    const QDeadlineTimer deadline(1000);
    while (h.dialogs.shown.isEmpty() && !deadline.hasExpired()) {
        QTest::qWait(20);
    }
    QJsonArray asked;
    for (const FakeDialogs::Shown& shown : h.dialogs.shown) {
        asked.append(QJsonObject{{u"title"_s, shown.title}, {u"text"_s, shown.labels.join(u'\n')}});
    }
    const QJsonObject report{{u"asked"_s, asked},
                             {u"page"_s, h.CurrentPage()},
                             {u"number"_s, h.Find<QLineEdit>(u"n_order_Edit"_s)->text()}};
    if (h.CurrentPage() != u"Panel1"_s) {
        FinishStep();
        CancelKeepingDraft(h);
    }
    Print(QJsonDocument(report).toJson(QJsonDocument::Compact));
    return 0;
}

QStringList ChildArguments(const QString& mode, const QString& folder, const QString& choice) {
    return {QString::fromLatin1(kChildArgument), mode, folder, choice};
}

// A program answering the question at start on `folder`; its report.
QJsonObject StartAnswering(const QString& folder, bool yes) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                ChildArguments(u"answer"_s, folder, yes ? u"yes"_s : u"no"_s));
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        qWarning("%s", child.readAllStandardError().constData());
        return {};
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    return QJsonDocument::fromJson(lines.constLast()).object();
}

// How a run ends, and whether its copy stays.
struct RunEnd {
    const char* name;
    std::function<void(WizardHarness&)> end;
    bool keepsCopy;
};

const std::array<RunEnd, 6> kRunEnds = {{
    {"saved complete",
     [](WizardHarness& h) {
         h.ComposeOrder();
         h.AnswerButton(u"Button3"_s);  // "Выход" of "Сохранение"
         h.Click(u"SaveFullButton"_s);
     },
     false},
    {"saved as a draft from the final page",
     [](WizardHarness& h) {
         h.ComposeOrder();
         h.Pick(u"OrgNamesComboBox"_s, u"ООО «Альфа»"_s);  // picked anew: no contact person
         h.AnswerButton(u"Button1"_s);
         h.Click(u"SaveFullButton"_s);
     },
     false},
    {"cancelled keeping a draft",
     [](WizardHarness& h) {
         TypeOrder(h, Stage::Typed);
         CancelKeepingDraft(h);
     },
     false},
    {"cancelled without saving",
     [](WizardHarness& h) {
         TypeOrder(h, Stage::Typed);
         h.dialogs.Queue([](QDialog& form) {
             form.findChild<QRadioButton*>(u"RadioButton3"_s)->setChecked(true);
             return PressIn(form, u"Button1"_s);
         });
         h.Click(u"CancelButton2"_s);
     },
     false},
    {"left from the final page unsaved",
     [](WizardHarness& h) {
         h.ComposeOrder();
         h.AnswerButton(u"sButton1"_s);
         h.Click(u"CancelButton6"_s);
     },
     false},
    {"save failed",
     [](WizardHarness& h) {
         h.ComposeOrder();
         QVERIFY(WriteBytes(QDir(h.folder.path()).filePath(u"Заказы"_s), "not a folder"_ba));
         h.Click(u"SaveFullButton"_s);  // the error is shown, the final page stays
     },
     true},
}};

}  // namespace

Q_DECLARE_METATYPE(Stage)

class TestCrashRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { SetTodayForTesting(kDay); }
    void cleanup() { SetTodayForTesting(QDate()); }

    // The copy is the draft the pages would be kept as at that moment, the shown system's pages
    // included, while the walk's own order does not take them before the walk leaves them.
    void copyIsTheDraftOfThePages_data() {
        QTest::addColumn<Stage>("stage");
        QTest::newRow("after typing") << Stage::Typed;
        QTest::newRow("after a page change") << Stage::PageChanged;
    }
    void copyIsTheDraftOfThePages() {
        QFETCH(Stage, stage);
        WizardHarness h;
        h.WriteSettings();
        TypeOrder(h, stage);
        const QString folder = h.folder.path();
        // Written at once on a page change, a moment after the last key otherwise.
        QTRY_COMPARE(CopyOrder(folder).systems[0].another_diap_max_1, u"25"_s);
        QVERIFY(CopyOrder(folder).systems[0].is_p);
        QVERIFY(!h.form->order.systems[0].filled);
        const QByteArray copy = ReadBytes(CopyIn(folder));

        CancelKeepingDraft(h);
        QCOMPARE(ReadBytes(DraftIn(folder)), copy);
        QCOMPARE(FilesIn(RecoveryFolderIn(folder)), QStringList());
    }

    void runEnds_data() {
        QTest::addColumn<int>("end");
        for (int i = 0; i < static_cast<int>(kRunEnds.size()); ++i) {
            QTest::newRow(kRunEnds[i].name) << i;
        }
    }
    void runEnds() {
        QFETCH(int, end);
        const RunEnd& run = kRunEnds[static_cast<size_t>(end)];
        WizardHarness h;
        h.WriteSettings();
        run.end(h);
        FinishStep();
        const QString recovery = RecoveryFolderIn(h.folder.path());
        if (!run.keepsCopy) {
            QCOMPARE(h.CurrentPage(), u"Panel1"_s);
            QCOMPARE(FilesIn(recovery), QStringList());
            return;
        }
        QCOMPARE(h.CurrentPage(), u"Panel7"_s);
        QCOMPARE(FilesIn(recovery).size(), 2);  // the copy and its lock
        // The click on "Сохранить заказ" counts as an edit: the final page is in the copy too.
        QTRY_COMPARE(CopyOrder(h.folder.path()).customer.contact_name, u"Иванов"_s);
        QCOMPARE(CopyOrder(h.folder.path()).number, 17);
    }

    // A copy left by a run that did not end is offered once the window is up, never over another
    // window; "Да" continues it where it was kept, "Нет" keeps it as a draft, and it is not offered
    // again.
    void leftoverOfferedAtStart_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("settings");
        QTest::newRow("Да") << true << true;
        QTest::newRow("Нет") << false << true;
        QTest::newRow("Нет, after the data window of a first start") << false << false;
    }
    void leftoverOfferedAtStart() {
        QFETCH(bool, yes);
        QFETCH(bool, settings);
        WizardHarness h;
        h.WriteSettings();
        TypeOrder(h, Stage::PageChanged);
        const QString folder = h.folder.path();
        const QString recovery = RecoveryFolderIn(folder);
        const QByteArray copy = ReadBytes(CopyIn(folder));
        const QStringList files = FilesIn(recovery);
        h.form.reset();  // gone without ending its run: the copy stays, its lock goes
        if (settings) {
            // An order saved meanwhile: a new order would get 21; the one continued keeps 17.
            QVERIFY(settings::StoreOrderNumber(folder, u"20"_s).ok);
        } else {
            QVERIFY(QFile::remove(settings::PathIn(folder)));
            h.dialogs.Queue([](QDialog& d) { return d.result(); });  // the first organisation: none
            h.dialogs.Queue([](QDialog& d) { return d.result(); });  // the data window: closed
        }

        h.form = std::make_unique<TMainForm>(h.dialogs, folder);
        QStringList openMeanwhile;
        h.dialogs.Queue([&](QDialog& question) {
            for (const QWidget* window : QApplication::topLevelWidgets()) {
                if (window != &question && window->isVisible() && qobject_cast<const QDialog*>(window)) {
                    openMeanwhile << window->objectName();
                }
            }
            return PressIn(question, yes ? u"Button1"_s : u"Button2"_s);
        });
        const auto questions = [&h] {
            QList<FakeDialogs::Shown> asked;
            std::copy_if(h.dialogs.shown.begin(), h.dialogs.shown.end(), std::back_inserter(asked),
                         [](const FakeDialogs::Shown& s) { return s.objectName == u"RecoveryForm"_s; });
            return asked;
        };
        h.form->show();
        QTRY_COMPARE(questions().size(), 1);
        QCOMPARE(openMeanwhile, QStringList());
        const FakeDialogs::Shown question = questions()[0];
        QCOMPARE(question.title, u"Восстановление заказа"_s);
        QVERIFY2(question.labels.join(u'\n').contains(u"Объект: «Школа №5»"_s),
                 qPrintable(question.labels.join(u'\n')));

        if (yes) {
            QCOMPARE(h.CurrentPage(), u"Panel2"_s);
            QCOMPARE(h.Find<QLineEdit>(u"ObjectNameEdit"_s)->text(), u"Школа №5"_s);
            QCOMPARE(h.Find<QLineEdit>(u"n_order_Edit"_s)->text(), u"17"_s);
            QVERIFY(h.form->windowTitle().endsWith(u" 17"_s));
            FinishStep();
            QCOMPARE(FilesIn(recovery), files);  // the run goes on in the same copy
            CancelKeepingDraft(h);
        } else {
            QCOMPARE(h.CurrentPage(), u"Panel1"_s);
        }
        QCOMPARE(ReadBytes(DraftIn(folder)), copy);
        QCOMPARE(FilesIn(recovery), QStringList());

        h.form->FormActivate();
        TMainForm(h.dialogs, folder).FormActivate();
        QCOMPARE(questions().size(), 1);
    }

    // A disk that refuses the copy is told once a run, after the step that wrote.
    void failedWriteTold() {
        WizardHarness h;
        h.WriteSettings();
        QVERIFY(WriteBytes(RecoveryFolderIn(h.folder.path()), "not a folder"_ba));
        h.StartOrder({{0, 1}});
        QCOMPARE(h.dialogs.shown.size(), 0);
        QTRY_COMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.shown[0].title, u"Ошибка"_s);
        QVERIFY2(h.dialogs.shown[0].text.contains(u"Не удалось сохранить копию заказа"_s),
                 qPrintable(h.dialogs.shown[0].text));
        h.Click(u"NextButton1"_s);
        QTest::qWait(50);
        QCOMPARE(h.dialogs.shown.size(), 1);
    }

    // A program killed in the middle of an order: its copy holds what was entered, a second program
    // running meanwhile is not offered it, and the program started after the kill gives it back.
    void killedProgram_data() {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<bool>("yes");
        QTest::newRow("killed after typing, Да") << Stage::Typed << true;
        QTest::newRow("killed after a page change, Нет") << Stage::PageChanged << false;
    }
    void killedProgram() {
        QFETCH(Stage, stage);
        QFETCH(bool, yes);
        const QByteArray entered = EnteredDraft(stage);
        QVERIFY(!entered.isEmpty());
        const QTemporaryDir dir;
        const QString folder = dir.path();
        WriteSettingsIn(folder);

        QProcess typing;
        typing.start(QCoreApplication::applicationFilePath(),
                     ChildArguments(u"type"_s, folder, stage == Stage::PageChanged ? u"page"_s : u"typed"_s));
        QVERIFY(typing.waitForStarted());
        QVERIFY(typing.waitForReadyRead(60000));
        QCOMPARE(typing.readLine().trimmed(), "ready"_ba);
        if (stage == Stage::PageChanged) {
            QCOMPARE(ReadBytes(CopyIn(folder)), entered);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(CopyIn(folder)), entered, 10000);
        }

        const QJsonObject meanwhile = StartAnswering(folder, true);
        QVERIFY(!meanwhile.isEmpty());
        QCOMPARE(meanwhile[u"asked"_s].toArray().size(), 0);
        QCOMPARE(DraftIn(folder), QString());

        typing.kill();  // SIGKILL: nothing of the program runs after this
        QVERIFY(typing.waitForFinished());
        QCOMPARE(typing.exitStatus(), QProcess::CrashExit);
        QVERIFY(settings::StoreOrderNumber(folder, u"20"_s).ok);

        const QJsonObject after = StartAnswering(folder, yes);
        const QJsonArray asked = after[u"asked"_s].toArray();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0][u"title"_s].toString(), u"Восстановление заказа"_s);
        QVERIFY(asked[0][u"text"_s].toString().contains(u"Объект: «Школа №5»"_s));
        QCOMPARE(after[u"page"_s].toString(), yes ? u"Panel2"_s : u"Panel1"_s);
        if (yes) {
            QCOMPARE(after[u"number"_s].toString(), u"17"_s);
        }
        // "Да" kept as a draft straight away, or "Нет": every value as it was entered.
        QCOMPARE(ReadBytes(DraftIn(folder)), entered);
        QCOMPARE(FilesIn(RecoveryFolderIn(folder)), QStringList());
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], kChildArgument) == 0) {
        const QStringList arguments = QApplication::arguments();
        return Child(arguments[2], arguments[3], arguments[4]);
    }
    TestCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_crashrecovery.moc"
