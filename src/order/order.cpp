/*
 * Editing operations on a TOrder: resetting parts to their defaults, moving records within the
 * fixed 15-entry system array, and counting note lines and systems. The array always holds
 * kMaxSystems records; callers pass how many are in use as `total`.
 */
#include "order/order.h"

#include <algorithm>

void ResetCustomer(TOrder& order) {
    order.customer = {};
}

void ResetExtras(TOrder& order) {
    order.extras = {};
}

void ResetNotes(TOrder& order) {
    order.notes = {};
}

void ResetSystems(TOrder& order, int first, int end) {
    // Clamping makes any bounds harmless: first=-3, end=20 resets records 0..14, and end < first
    // gives an empty range.
    first = std::clamp(first, 0, kMaxSystems);
    end = std::clamp(end, first, kMaxSystems);
    std::fill(order.systems.begin() + first, order.systems.begin() + end, TSystemParams{});
}

void InsertSystem(TOrder& order, int position, int total) {
    Q_ASSERT(total <= kMaxSystems - 1 && position >= 0 && position <= total);
    if (total > kMaxSystems - 1 || position < 0 || position > total) {
        return;  // a release build must not write outside the 15 records either
    }
    auto& systems = order.systems;
    // Moves from the top down, so nothing is overwritten before it has moved. With position=2 and
    // total=5, records 2..4 go to 3..5.
    std::move_backward(systems.begin() + position, systems.begin() + total, systems.begin() + total + 1);
    systems[position] = {};
}

void RemoveSystem(TOrder& order, int position, int total) {
    Q_ASSERT(position >= 0 && position < total && total <= kMaxSystems);
    if (position < 0 || position >= total || total > kMaxSystems) {
        return;
    }
    auto& systems = order.systems;
    std::move(systems.begin() + position + 1, systems.begin() + total, systems.begin() + position);
    // With position=1 and total=4, records 2 and 3 move to 1 and 2, and record 3 is cleared.
    systems[total - 1] = {};
}

int NoteLineCount(const TOrderNotes& notes) {
    // Counting stops at the first empty line, so a blank line hides every line after it.
    const auto firstEmpty = std::find_if(notes.lines.begin(), notes.lines.end(),
                                         [](const QString& line) { return line.isEmpty(); });
    return static_cast<int>(firstEmpty - notes.lines.begin());
}

qint64 SystemCountSum(const TExtras& extras) {
    // 64-bit, so eleven qint32 counts cannot overflow.
    qint64 sum = 0;
    for (qint32 count : extras.system_counts) {
        sum += count;
    }
    return sum;
}

int UsedSystemCount(const TExtras& extras) {
    return static_cast<int>(std::clamp<qint64>(SystemCountSum(extras), 0, kMaxSystems));
}
