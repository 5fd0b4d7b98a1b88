// One write of the recovery copy of a full order (fifteen two-channel systems, ten note lines), as it
// is made on every page change and after every pause in typing: the order turned into the lines of
// its file, encoded and written in one step. Its baseline writes the same bytes with the safe-write
// routine alone, so the ratio is what the order file adds to the disk's own cost.
#include <QTemporaryDir>

#include "benchorder.h"
#include "common/linefile.h"
#include "order/orderfile.h"
#include "paired.h"
#include "storage/recoverystore.h"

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

}  // namespace
