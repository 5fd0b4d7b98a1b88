// The production Dialogs, driven by a timer from inside their modal loops.

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/qtdialogs.h"
#include "filetools.h"
#include "wizard/savedialogs.h"

using namespace Qt::StringLiterals;

namespace {

// Runs `act` on the modal window once it is up.
void WhenModal(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            WhenModal(act);
            return;
        }
        act(*dialog);
    });
}

}  // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The open dialog is large enough for long order file names; for the rest of the run it keeps the
    // size the user gave it and, for the same initial folder, the folder a file was last chosen in.
    void openDialogRemembers() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(u"Заказы"_s) && root.mkpath(u"Старые"_s));
        const QString chosen = root.filePath(u"Старые/13.12.2026_17_Школа №5 котельная.kvo"_s);
        QVERIFY(WriteBytes(chosen, "0\r\n"));
        const QString orders = root.filePath(u"Заказы"_s);
        QtDialogs dialogs;

        QSize first;
        WhenModal([&](QDialog& dialog) {
            first = dialog.size();
            dialog.resize(1000, 640);
            auto& files = static_cast<QFileDialog&>(dialog);
            files.setDirectory(root.filePath(u"Старые"_s));
            files.selectFile(chosen);
            dialog.accept();  // QDialog's: the choice stands as selected
        });
        QCOMPARE(dialogs.OpenFileName(nullptr, orders, u"Файлы заказов КВАРЕЛ (*.kvo) |*.kvo"_s), chosen);
        QVERIFY2(first.width() >= 900 && first.height() >= 560,
                 qPrintable(u"%1 x %2"_s.arg(first.width()).arg(first.height())));

        QString folder;
        QSize second;
        WhenModal([&](QDialog& dialog) {
            folder = static_cast<QFileDialog&>(dialog).directory().absolutePath();
            second = dialog.size();
            dialog.reject();
        });
        QCOMPARE(dialogs.OpenFileName(nullptr, orders, u"Файлы заказов КВАРЕЛ (*.kvo) |*.kvo"_s), QString());
        QCOMPARE(folder, root.filePath(u"Старые"_s));
        QCOMPARE(second, QSize(1000, 640));

        // Asked for another folder, the dialog starts there.
        WhenModal([&](QDialog& dialog) {
            folder = static_cast<QFileDialog&>(dialog).directory().absolutePath();
            dialog.reject();
        });
        dialogs.OpenFileName(nullptr, dir.path(), u"Файлы заказов КВАРЕЛ (*.kvo, *.kvn) |*.kvo; *.kvn"_s);
        QCOMPARE(folder, dir.path());
    }

    // A window shown is wide enough for its caption, however short its text.
    void captionNotCut() {
        QtDialogs dialogs;
        int width = 0;
        WhenModal([&](QDialog& dialog) {
            width = dialog.width();
            dialog.reject();
        });
        TDeletingForm form;
        dialogs.Exec(form);
        QVERIFY(width >= CaptionWidth(u"Удаление черновика"_s));
    }
};

QTEST_MAIN(TestQtDialogs)
#include "test_qtdialogs.moc"
