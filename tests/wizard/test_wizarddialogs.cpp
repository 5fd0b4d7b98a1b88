/*
 * Qt Test suite for the wizard's modal dialogs. It checks their captions, label texts, button
 * names and close boxes, and the answers each ask function returns for button clicks, Escape and
 * closing. It also checks that windows are wide enough for their captions. Answered and the
 * save-form tests run dialogs through FakeDialogs: each queues one handler that performs the
 * user's action on the shown dialog and returns the dialog's result. Data-driven slots pair a
 * _data method that builds rows with a body that fetches them by column name and type, so both
 * must match exactly.
 */
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

#include "fakedialogs.h"
#include "wizard/leavedialogs.h"
#include "wizard/savedialogs.h"
#include "wizard/walkdialogs.h"

using namespace Qt::StringLiterals;

namespace {

using Act = std::function<void(QDialog&)>;

// Builds an action that finds a button by object name and left-clicks it. QVERIFY2 returns only
// from the lambda, so a missing button records a failure naming it and skips the click.
Act Click(const QString& name) {
    return [name](QDialog& dialog) {
        auto* button = dialog.findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    };
}
// Escape and close() dismiss the dialog without touching any button; the tests expect them to give
// the same answer as declining.
const Act kEscape = [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
const Act kClose = [](QDialog& dialog) { dialog.close(); };

// Runs `ask` with the user doing `act` in the window it shows.
template <typename Ask>
auto Answered(Ask ask, const Act& act) {
    FakeDialogs dialogs;
    // The handler captures act by reference, which holds because dialogs is destroyed before
    // Answered returns; the ask function then sees whatever result the action left on the dialog.
    dialogs.Queue([&act](QDialog& dialog) {
        act(dialog);
        return dialog.result();
    });
    QWidget parent;
    const auto answer = ask(dialogs, &parent);
    // QCOMPARE returns from its enclosing function on failure, so it is wrapped in an immediately
    // called lambda to keep Answered returning a value. The check requires exactly one window per
    // question.
    [&] { QCOMPARE(dialogs.shown.size(), 1); }();
    return answer;
}

// Without CustomizeWindowHint the platform's default decorations, close button included, apply;
// with it, only explicitly set hints show, so WindowCloseButtonHint must then be present.
bool HasCloseBox(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    return !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
}

}  // namespace

class TestWizardDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The dialog is held in a shared_ptr so that test rows can copy it. An empty text skips the
    // Label1 check, and each button entry has the form objectName=text.
    void looks_data() {
        QTest::addColumn<std::shared_ptr<QDialog>>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");         // of Label1; empty: none
        QTest::addColumn<QStringList>("buttons");  // name=text
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("TCancelForm") << std::shared_ptr<QDialog>(new TCancelForm) << u"Отмена"_s << QString()
                                     << QStringList{u"RadioButton2=Выйти и сохранить изменения в черновик "_s,
                                                    u"RadioButton3=Выйти без сохранения изменений"_s,
                                                    u"Button1=Да"_s, u"Button2=Отмена"_s}
                                     << false;
        QTest::newRow("TNotSavedExitForm")
            << std::shared_ptr<QDialog>(new TNotSavedExitForm) << u"Выход без сохранения"_s
            << u"Внесенные изменения не сохранены. \nВы действительно хотите выйти?"_s
            << QStringList{u"sButton1=Да"_s, u"sButton2=Нет"_s} << true;
        QTest::newRow("TSaveFullForm")
            << std::shared_ptr<QDialog>(new TSaveFullForm) << u"Сохранение"_s
            << u"Составленный заказ успешно сохранен в папку \"Заказы\"."_s
            << QStringList{u"Button1=Просмотр и печать карты заказа"_s,
                           u"Button2=Отправить заказ по E-Mail"_s, u"Button3=Выход"_s}
            << true;
        QTest::newRow("TSaveNotFullForm")
            << std::shared_ptr<QDialog>(new TSaveNotFullForm) << u"Сохранение в черновик"_s
            << u"Введена не вся информация необходимая для составления заказа. Поэтому сохранение возможно "
               u"только в черновик. В дальнейшем Вы сможете использовать черновик при составлении заказа. \n"
               u"                     \n                        Сохранить информацию в черновик?"_s
            << QStringList{u"Button1=Да"_s, u"Button2=Нет"_s} << true;
        QTest::newRow("TDeletingForm")
            << std::shared_ptr<QDialog>(new TDeletingForm) << u"Удаление черновика"_s
            << u"Удалить черновик этого заказа?"_s << QStringList{u"Button1=Да"_s, u"Button2=Нет"_s} << false;
    }
    void looks() {
        QFETCH(std::shared_ptr<QDialog>, dialog);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        QFETCH(bool, closeBox);
        QCOMPARE(dialog->windowTitle(), caption);
        QVERIFY(dialog->isModal());
        QCOMPARE(HasCloseBox(*dialog), closeBox);
        if (!text.isEmpty()) {
            QCOMPARE(dialog->findChild<QLabel*>(u"Label1"_s)->text(), text);
        }
        // The part before '=' is the object name to look up, and the part after it is the expected
        // caption.
        for (const QString& entry : buttons) {
            const QStringList parts = entry.split(u'=');
            auto* button = dialog->findChild<QAbstractButton*>(parts[0]);
            QVERIFY2(button, qPrintable(parts[0]));
            QCOMPARE(button->text(), parts[1]);
        }
        // Comparing counts rejects buttons that the row does not list. Radio buttons are
        // QAbstractButtons too, so TCancelForm's row lists four: two radios and two push buttons.
        QCOMPARE(dialog->findChildren<QAbstractButton*>().size(), buttons.size());
    }

    // Answers are stored as int so that the column type needs no metatype registration. Button1 on
    // the default draft choice gives SaveAndLeave, and choosing RadioButton3 first gives Leave.
    // Button2, Escape and closing all give None.
    void cancelAnswers_data() {
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("answer");
        QTest::newRow("Да on the draft choice") << Click(u"Button1"_s) << int(CancelAnswer::SaveAndLeave);
        QTest::newRow("leave, Да") << Act([](QDialog& d) {
            Click(u"RadioButton3"_s)(d);
            Click(u"Button1"_s)(d);
        }) << int(CancelAnswer::Leave);
        QTest::newRow("leave, Отмена") << Act([](QDialog& d) {
            Click(u"RadioButton3"_s)(d);
            Click(u"Button2"_s)(d);
        }) << int(CancelAnswer::None);
        QTest::newRow("Escape") << kEscape << int(CancelAnswer::None);
        QTest::newRow("closed") << kClose << int(CancelAnswer::None);
    }
    void cancelAnswers() {
        QFETCH(Act, act);
        QFETCH(int, answer);
        QCOMPARE(int(Answered(AskCancel, act)), answer);
    }

    // Whatever happened to the form before, it opens on the draft choice with no answer.
    void cancelFormOpensAfresh() {
        // The form is left with the leave choice checked and an Accepted result so that Exec must
        // reset both. The handler only records the radio state and leaves the result untouched, so
        // the expected answer is None.
        TCancelForm form;
        form.RadioButton3->setChecked(true);
        form.setResult(QDialog::Accepted);
        FakeDialogs dialogs;
        bool draftChecked = false;
        dialogs.Queue([&](QDialog& d) {
            draftChecked = form.RadioButton2->isChecked();
            return d.result();
        });
        dialogs.Exec(form);
        QVERIFY(draftChecked);
        QCOMPARE(form.Answer(), CancelAnswer::None);
        QVERIFY(!form.RadioButton3->isChecked());
    }

    // The three yes/no questions: only the first button says yes.
    void questions_data() {
        // Storing ask as std::function lets free functions and a lambda share one column type.
        QTest::addColumn<std::function<bool(Dialogs&, QWidget*)>>("ask");
        QTest::addColumn<QString>("yesButton");
        QTest::addColumn<QString>("noButton");
        QTest::newRow("leave unsaved")
            << std::function<bool(Dialogs&, QWidget*)>(AskLeaveUnsaved) << u"sButton1"_s << u"sButton2"_s;
        QTest::newRow("save draft") << std::function<bool(Dialogs&, QWidget*)>([](Dialogs& d,
                                                                                  QWidget* parent) {
            return AskSaveDraft(d, parent);
        }) << u"Button1"_s << u"Button2"_s;
        QTest::newRow("delete draft")
            << std::function<bool(Dialogs&, QWidget*)>(AskDeleteDraft) << u"Button1"_s << u"Button2"_s;
    }
    void questions() {
        QFETCH(std::function<bool(Dialogs&, QWidget*)>, ask);
        QFETCH(QString, yesButton);
        QFETCH(QString, noButton);
        // Each call builds a fresh FakeDialogs and parent. Only the yes button yields true; no,
        // Escape, close and an action that does nothing must all yield false.
        QVERIFY(Answered(ask, Click(yesButton)));
        QVERIFY(!Answered(ask, Click(noButton)));
        QVERIFY(!Answered(ask, kEscape));
        QVERIFY(!Answered(ask, kClose));
        QVERIFY(!Answered(ask, [](QDialog&) {}));
    }

    // Shown through the production seam, every window is wide enough for its whole caption, however
    // short its text.
    void captionsFit() {
        // The list mixes short and long texts with short and long captions, for example a message
        // box whose caption is far longer than its one-word text. FitCaption runs before show, and
        // the width is checked against CaptionWidth while the window is visible.
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<TDeletingForm>());
        dialogs.push_back(std::make_unique<TSaveNotFullForm>());
        dialogs.push_back(std::make_unique<TSaveFullForm>());
        dialogs.push_back(
            std::make_unique<TErrorForm>(nullptr, u"Не указан диаметр подающего трубопровода."_s));
        dialogs.push_back(std::make_unique<TCheckForm>());
        dialogs.push_back(std::make_unique<QMessageBox>(QMessageBox::Critical, u"Status"_s, u"Ошибка"_s));
        dialogs.push_back(std::make_unique<QMessageBox>(QMessageBox::Critical,
                                                        u"Слишком длинный заголовок окна"_s, u"Да"_s));
        for (const auto& dialog : dialogs) {
            FitCaption(*dialog);
            dialog->show();
            QVERIFY2(dialog->width() >= CaptionWidth(dialog->windowTitle()),
                     qPrintable(dialog->windowTitle()));
            dialog->hide();
        }
    }

    // The save dialog stays open while its card and mail buttons do their work.
    void saveFullFormActsWhileOpen() {
        // The spies count emitted signals. The handler clicks Button1, Button2 and Button1 again,
        // recording visibility after each click, then clicks Button3. That gives two previews, one
        // mail request and visibility true, true, true, false.
        TSaveFullForm form;
        QSignalSpy preview(&form, &TSaveFullForm::previewRequested);
        QSignalSpy mail(&form, &TSaveFullForm::mailRequested);
        FakeDialogs dialogs;
        QList<bool> openAfter;
        dialogs.Queue([&](QDialog& d) {
            for (const QString& name : {u"Button1"_s, u"Button2"_s, u"Button1"_s}) {
                Click(name)(d);
                openAfter << d.isVisible();
            }
            Click(u"Button3"_s)(d);
            openAfter << d.isVisible();
            return d.result();
        });
        dialogs.Exec(form);
        QCOMPARE(preview.count(), 2);
        QCOMPARE(mail.count(), 1);
        QCOMPARE(openAfter, (QList<bool>{true, true, true, false}));
    }
};

// QTEST_MAIN supplies main and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWizardDialogs)
#include "test_wizarddialogs.moc"
