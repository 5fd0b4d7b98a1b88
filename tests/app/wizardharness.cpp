/*
 * User gestures on the real main window for the wizard tests: every control is looked up by object
 * name and checked with QVERIFY2, so a missing or disabled control fails the test with its name.
 * StartOrder and ComposeOrder chain these gestures into common walks, and the Answer methods queue
 * button presses in FakeDialogs for modal windows that open later, which must happen before the
 * click that opens them.
 */
#include "wizardharness.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "common/linefile.h"
#include "storage/settingsfile.h"

using namespace Qt::StringLiterals;

// The members are declared as folder, dialogs, form, so the form is built after the folder and
// scripted dialogs it uses, and destroyed before them.
WizardHarness::WizardHarness() : form(std::make_unique<TMainForm>(dialogs, folder.path())) {}

void WizardHarness::WriteSettings() const {
    WriteSettingsIn(folder.path());
}

void WriteSettingsIn(const QString& programFolder) {
    const QStringList lines = {u"Org_Name0=ООО «Альфа»"_s, u"Phone0=111"_s,   u"Fax0=222"_s,
                               u"E-mail0=a@b"_s,           u"Name0=Иванов"_s, u"N_ORDER=16"_s};
    // The file is written where settings::PathIn puts it for that folder; a failed write fails the
    // test.
    QVERIFY(WriteLineFile(settings::PathIn(programFolder), lines).ok);
}

void WizardHarness::StartOrder(const QList<std::pair<int, int>>& counts) {
    Click(u"New_Zakaz_Button"_s);
    Find<QLineEdit>(u"ObjectNameEdit"_s)->setText(u"Школа №5"_s);
    // Type index t is raised with UpDown(t+1), one press per system, e.g. {8, 2} presses UpDown9
    // twice.
    for (const auto& [type, count] : counts) {
        for (int i = 0; i < count; ++i) {
            Arrow(u"UpDown%1"_s.arg(type + 1), true);
        }
    }
}

void WizardHarness::ComposeOrder(int count) {
    WriteSettings();
    StartOrder({{0, count}});
    Click(u"NextButton1"_s);
    for (int n = 1; n <= count; ++n) {
        Pick(u"Diam_t_ComboBox"_s, u"50"_s);
        Click(u"NextButton2"_s);
        // "Да" is queued only between systems; after the last one NextButton3 goes on without a
        // question.
        if (n < count) {
            AnswerNextSystem(true);
        }
        Click(u"NextButton3"_s);
    }
    Click(u"NextButton4"_s);
    Click(u"NextButton5"_s);
    QCOMPARE(CurrentPage(), u"Panel7"_s);
    Pick(u"OrgNamesComboBox"_s, u"ООО «Альфа»"_s);
    Pick(u"NamesComboBox"_s, u"Иванов"_s);
    Find<QLineEdit>(u"n_order_Edit"_s)->setText(u"17"_s);
    Find<QLineEdit>(u"CommentEdit"_s)->setText(u"Школа №5"_s);
}

void WizardHarness::ShowWindow() const {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void WizardHarness::Click(const QString& buttonName) const {
    auto* button = Find<QPushButton>(buttonName);
    QVERIFY2(button, qPrintable(buttonName));
    QVERIFY2(button->isEnabled(), qPrintable(buttonName));
    QTest::mouseClick(button, Qt::LeftButton);
}

void WizardHarness::Arrow(const QString& upDownName, bool up) const {
    QWidget* arrows = Find(upDownName);
    QVERIFY2(arrows, qPrintable(upDownName));
    // The arrows are the TUpDown's child tool buttons named "up" and "down".
    auto* button = arrows->findChild<QToolButton*>(up ? u"up"_s : u"down"_s);
    QVERIFY(button);
    button->click();
}

void WizardHarness::Pick(const QString& comboName, const QString& text) const {
    auto* box = Find<QComboBox>(comboName);
    QVERIFY2(box, qPrintable(comboName));
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(comboName + u": "_s + text));
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted by hand to run the form's change rule.
    Q_EMIT box->activated(index);
}

QString WizardHarness::CurrentPage() const {
    return form->Pages->currentWidget()->objectName();
}

int PressIn(QDialog& dialog, const QString& buttonName) {
    auto* button = dialog.findChild<QPushButton*>(buttonName);
    // Without the button the dialog is rejected, so the caller gets a rejected result and a
    // warning rather than a hang.
    if (!button) {
        qWarning("no button %s in %s", qPrintable(buttonName), dialog.metaObject()->className());
        dialog.reject();
        return dialog.result();
    }
    button->click();
    return dialog.result();
}

void WizardHarness::AnswerButton(const QString& buttonName) {
    // The name is captured by value because the lambda runs later, when the next window is shown.
    dialogs.Queue([buttonName](QDialog& dialog) { return PressIn(dialog, buttonName); });
}

void WizardHarness::AnswerError(bool goOn) {
    // "Button1" answers "Продолжить" and "Button2" answers "Исправить".
    AnswerButton(goOn ? u"Button1"_s : u"Button2"_s);
}

void WizardHarness::AnswerNextSystem(bool yes) {
    AnswerButton(yes ? u"Button1"_s : u"Button2"_s);
}
