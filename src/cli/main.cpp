#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "cli/kvo.h"
#include "common/translations.h"

namespace {

// The tool's contract is one line on standard error per failure; Qt's own notes (a missing runtime
// folder and the like) would only get in the way of scripts reading it.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "kvo: %s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef Q_OS_WIN
    // The JSON and any other output are the same bytes as on Linux: no CR before each LF. Messages
    // are in the system's ANSI code page, so the console shows them in that one too.
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(GetACP());
#endif
    qInstallMessageHandler(QuietMessages);
    PrepareHeadlessPlatform();
    QGuiApplication app(argc, argv);
    InstallRussianTranslations();
    return RunKvo(QGuiApplication::arguments().mid(1), stdout, stderr);
}
