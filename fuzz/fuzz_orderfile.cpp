#include <cstddef>
#include <cstdint>

#include "check.h"
#include "common/linefile.h"
#include "order/orderfile.h"

// Any bytes, read as an order file, written, read and written again. Besides no crash and no
// undefined behaviour:
// - the written file is a fixed point: writing what the written file reads gives the same bytes;
// - the second reading gives the order the first one did, except what the file does not carry:
//   note lines after the first empty one, and records at or beyond the sum of the counts (they
//   read as blank);
// - the written file of an order whose counts are within their limits has the form OrderFormProblem
//   asks for (the form check and the writer agree); checking any input is safe.
namespace {

QByteArray WriteRead(QByteArrayView bytes, TOrder& order) {
    ReadOrderLines(order, SplitLines(bytes));
    return JoinLines(WriteOrderLines(order));
}

bool CountsWithinLimits(const TExtras& extras) {
    int total = 0;
    for (const qint32 count : extras.system_counts) {
        if (count < 0 || count > kMaxSystems) {
            return false;
        }
        total += count;
    }
    return total <= kMaxSystems;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    OrderFormProblem(SplitLines(input));
    TOrder first;
    const QByteArray written = WriteRead(input, first);
    Check(!CountsWithinLimits(first.extras) || OrderFormProblem(SplitLines(written)).isEmpty());
    TOrder second;
    const QByteArray rewritten = WriteRead(written, second);
    Check(written == rewritten);

    Check(second.number == first.number && second.date == first.date);
    Check(second.customer == first.customer && second.extras == first.extras);
    Check(second.notes.comment == first.notes.comment);
    const int notes = NoteLineCount(first.notes);
    for (int i = 0; i < kMaxNoteLines; ++i) {
        Check(second.notes.lines[i] == (i < notes ? first.notes.lines[i] : QString()));
    }
    const int systems = UsedSystemCount(first.extras);
    for (int s = 0; s < kMaxSystems; ++s) {
        Check(second.systems[s] == (s < systems ? first.systems[s] : TSystemParams{}));
    }
    return 0;
}
