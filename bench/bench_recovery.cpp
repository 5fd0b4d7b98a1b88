// One write of the recovery copy of a full order (fifteen two-channel systems, ten note lines), as it
// is made on every page change and after every pause in typing: the order turned into the lines of
// its file, encoded and written in one step. Its baseline writes the same bytes with the safe-write
// routine alone, so the ratio is what the order file adds to the disk's own cost.
//
// Then the same order in the main window, back to the systems page and on to the first system's
// measurement page: two page changes, each collecting the pages and writing the copy once the step
// has ended, against the same two page changes in a window whose copy cannot be written (its folder
// cannot be made), which collects the pages all the same.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "benchorder.h"
#include "common/linefile.h"
#include "filetools.h"
#include "order/orderfile.h"
#include "paired.h"
#include "storage/orderstore.h"
#include "storage/recoverystore.h"
#include "wizardharness.h"

using namespace Qt::StringLiterals;

namespace {

void Check(const FileResult& result) {
    if (!result.ok) {
        qFatal("%s", qPrintable(result.error));
    }
}

void BM_RecoveryWrite(benchmark::State& state) {
    const QTemporaryDir dir;
    const TOrder order = BenchOrder();
    const QByteArray bytes = JoinLines(WriteOrderLines(order));
    TRecoveryStore store(dir.path());
    Check(store.Write(order));  // the lock is taken once a run, not on every write
    const QString plain = dir.filePath(u"plain.kvn"_s);
    Paired pair;
    pair.operation = [&store, &order] { Check(store.Write(order)); };
    pair.baselines = {{"safewrite", [&plain, &bytes] { Check(WriteFileBytes(plain, bytes)); }}};
    RunPaired(state, pair);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RecoveryWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The bench order continued from a draft, on its first system's measurement page.
struct WindowWithOrder {
    explicit WindowWithOrder(bool copyRefused) {
        h.WriteSettings();
        if (copyRefused) {
            WriteBytes(RecoveryFolderIn(h.folder.path()), "not a folder"_ba);
        }
        QDir(h.folder.path()).mkdir(u"Черновики"_s);
        const QString draft = QDir(h.folder.path()).filePath(u"Черновики/10.12.2006_17_.kvn"_s);
        Check(SaveOrderFile({QFileInfo(draft).path(), QFileInfo(draft).fileName()}, BenchOrder()).result);
        h.dialogs.AnswerOpen(draft);
        h.Click(u"Continue_Old_Button"_s);
        h.Click(u"NextButton1"_s);
        QCoreApplication::processEvents();
    }
    void BackAndOn() {
        h.Click(u"BackButton2"_s);
        QCoreApplication::processEvents();
        h.Click(u"NextButton1"_s);
        QCoreApplication::processEvents();
    }
    WizardHarness h;
};

void BM_RecoveryPageChange(benchmark::State& state) {
    WindowWithOrder kept(false);
    WindowWithOrder refused(true);
    const QString copy = RecoveryFolderIn(kept.h.folder.path());
    if (kept.h.CurrentPage() != u"Panel3"_s || QDir(copy).entryList({u"*.kvn"_s}).size() != 1) {
        state.SkipWithError("the order's copy was not written");
        return;
    }
    Paired pair;
    pair.operation = [&kept] { kept.BackAndOn(); };
    pair.baselines = {{"nocopy", [&refused] { refused.BackAndOn(); }}};
    RunPaired(state, pair);
    state.counters["bytes"] =
        static_cast<double>(QFileInfo(QDir(copy).entryInfoList({u"*.kvn"_s})[0]).size());
}
BENCHMARK(BM_RecoveryPageChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
