// The benchmarks draw the card and build the main window, so they run inside a QApplication, off
// screen unless another platform is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "card/paintersurface.h"

using namespace Qt::StringLiterals;

namespace {

// The off-screen platform notes every window it cannot size by hints; that note would bury the table.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(u"propagateSizeHints"_s)) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietPlatformNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    InstallCardFontSubstitution();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
