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
    // The output is the same bytes as on Linux: UTF-8, with no CR before each LF; the console is told
    // so, so that it shows the Russian messages.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
    qInstallMessageHandler(QuietMessages);
    PrepareHeadlessPlatform();
    QGuiApplication app(argc, argv);
    InstallRussianTranslations();
    return RunKvo(QGuiApplication::arguments().mid(1), stdout, stderr);
}
