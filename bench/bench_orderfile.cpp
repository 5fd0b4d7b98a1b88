// An order of fifteen two-channel systems with ten note lines, written to the bytes of its file and
// read back, against copying those bytes.
#include <cstring>

#include "benchorder.h"
#include "common/linefile.h"
#include "order/orderfile.h"
#include "paired.h"

namespace {

void BM_OrderWriteRead(benchmark::State& state) {
    const TOrder order = BenchOrder();
    const QByteArray bytes = JoinLines(WriteOrderLines(order));
    Paired pair;
    pair.operation = [&order] {
        const QByteArray written = JoinLines(WriteOrderLines(order));
        TOrder read;
        ReadOrderLines(read, SplitLines(written));
        benchmark::DoNotOptimize(read);
    };
    pair.baselines = {{"copy", [&bytes] {
                           QByteArray copy(bytes.size(), Qt::Uninitialized);
                           std::memcpy(copy.data(), bytes.constData(),
                                       static_cast<std::size_t>(bytes.size()));
                           benchmark::DoNotOptimize(copy);
                       }}};
    pair.repeat = 20;
    RunPaired(state, pair);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OrderWriteRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
