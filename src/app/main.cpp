#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/mainform.h"
#include "app/programicon.h"
#include "app/qtdialogs.h"
#include "common/programfolder.h"
#include "common/translations.h"

using namespace Qt::StringLiterals;

namespace {

void ReportUnexpected(const char* what) {
    QMessageBox::critical(nullptr, u"Ошибка"_s,
                          u"Непредвиденная ошибка: %1"_s.arg(QString::fromLocal8Bit(what)));
}

// An error that escapes a handler is shown to the user and the program goes on.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ReportUnexpected(error.what());
        } catch (...) {
            ReportUnexpected("");
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    QApplication::setApplicationName(u"KvarelOrder"_s);
    QApplication::setApplicationVersion(u"" KVAREL_VERSION ""_s);
    // Wayland desktops match the window to its menu entry by this name, X11 ones by the window's
    // class, which is the application name above.
    QApplication::setDesktopFileName(u"example.kvarel.KvarelOrder"_s);
    QApplication::setWindowIcon(ProgramIcon());
    InstallRussianTranslations();
    try {
        QtDialogs dialogs;
        TMainForm mainForm(dialogs, DefaultProgramFolder());
        mainForm.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        ReportUnexpected(error.what());
    }
    return 1;
}
