// Takes the README's pictures of the wizard: run under a real (virtual) display, e.g.
//   xvfb-run -a -s "-screen 0 1024x768x24" build/release/tests/app/shoot_pages docs
// It walks the real main window as a user would and saves what the screen shows.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "common/translations.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

bool Save(const WizardHarness& h, const QString& folder, const QString& name) {
    QTest::qWait(300);
    const QRect frame = h.form->frameGeometry();
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return shot.save(QDir(folder).filePath(name));
}

// Queues an answer for the next window: its picture is taken, then `button` is pressed.
void ShootDialog(WizardHarness& h, const QString& folder, const QString& name, const QString& button,
                 bool& ok) {
    h.dialogs.Queue([&h, folder, name, button, &ok](QDialog& dialog) {
        ok = Save(h, folder, name) && ok;
        return PressIn(dialog, button);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallRussianTranslations();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    WizardHarness h;
    h.WriteSettings();
    h.ShowWindow();
    h.StartOrder({{0, 1}, {1, 2}, {8, 1}});
    bool ok = Save(h, folder, u"page-systems.png"_s);
    h.Click(u"NextButton1"_s);
    ShootDialog(h, folder, u"dialog-error.png"_s, u"Button2"_s, ok);  // "Ошибка", then "Исправить"
    h.Click(u"NextButton2"_s);
    h.AnswerNextSystem(true);
    h.Pick(u"Diam_t_ComboBox"_s, u"50"_s);
    h.Click(u"NextButton2"_s);
    h.Click(u"NextButton3"_s);
    h.Pick(u"Diam_t_ComboBox"_s, u"80"_s);
    h.Pick(u"Diam_t_2_ComboBox"_s, u"50"_s);
    h.Find<QCheckBox>(u"is_p_CheckBox"_s)->setChecked(true);
    ok = Save(h, folder, u"page-measurement.png"_s) && ok;
    h.Click(u"NextButton2"_s);
    h.Find<QCheckBox>(u"dop_channel_CheckBox"_s)->setChecked(true);
    h.Find<QRadioButton>(u"kind_dop_channel_1_RadioButton"_s)->click();
    ok = Save(h, folder, u"page-temperature.png"_s) && ok;
    h.Find<QCheckBox>(u"dop_channel_CheckBox"_s)->setChecked(false);
    for (int n = 2; n <= 4; ++n) {
        h.AnswerNextSystem(true);
        h.Click(u"NextButton3"_s);
        h.Pick(u"Diam_t_ComboBox"_s, u"50"_s);
        h.Click(u"NextButton2"_s);
    }
    h.Click(u"NextButton3"_s);
    h.Click(u"NextButton4"_s);
    h.Click(u"NextButton5"_s);
    h.Pick(u"OrgNamesComboBox"_s, u"ООО «Альфа»"_s);
    h.Find<QLineEdit>(u"CommentEdit"_s)->setText(u"Школа №5"_s);
    h.Find<QPlainTextEdit>(u"PSMemo"_s)->setPlainText(u"Монтаж в сентябре.\nСчет на предоплату."_s);
    // No contact person yet, and the second system's pages passed over: only a draft.
    h.form->state.page_checks[1] = {3, 10};
    h.dialogs.answers.clear();  // the walk's last "Да" was not asked for
    ShootDialog(h, folder, u"dialog-draft.png"_s, u"Button2"_s, ok);  // "Нет"
    h.Click(u"SaveFullButton"_s);
    h.form->state.page_checks[1] = {0, 0};
    h.Pick(u"NamesComboBox"_s, u"Иванов"_s);
    ok = Save(h, folder, u"page-final.png"_s) && ok;
    return ok ? 0 : 1;
}
