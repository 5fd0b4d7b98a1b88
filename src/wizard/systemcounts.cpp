/*
 * Keeps the per-type counts and the system records, which are grouped by type in catalogue order,
 * in step. Type k's records fill positions SumThrough(k-1) to SumThrough(k)-1. ChangeSystemCount
 * moves records with RemoveSystem and InsertSystem on a scratch order, CountsWithinLimits clamps
 * counts without moving anything, and TypedCountTargets turns typed counts into targets.
 */
#include "wizard/systemcounts.h"

#include <algorithm>
#include <numeric>

namespace {

using Systems = std::array<TSystemParams, kMaxSystems>;

// The list operations work on an order; the records are swapped in and out, not copied.
template <typename Operation>
void OnRecords(Systems& systems, Operation operation) {
    TOrder scratch;
    scratch.systems.swap(systems);
    operation(scratch);
    systems.swap(scratch.systems);
}

// The number of systems of types 0..k together: the position just behind type k's block.
int SumThrough(const TSystemCounts& counts, int k) {
    // Example: with counts {2, 0, 3, …}, SumThrough(0) is 2 and SumThrough(2) is 5, so type 2's
    // block is positions 2..4.
    return std::accumulate(counts.begin(), counts.begin() + k + 1, 0);
}

bool WithinLimits(const TSystemCounts& counts) {
    qint64 total = 0;
    for (qint32 count : counts) {
        if (count < 0 || count > kMaxTypeCount) {
            return false;
        }
        total += count;
    }
    return total <= kMaxSystems;
}

}  // namespace

void ChangeSystemCount(TSystemCounts& counts, Systems& systems, int k, bool up) {
    // Checking the limits first keeps every SumThrough position inside the 15 records.
    if (k < 0 || k >= kTypeCount || !WithinLimits(counts)) {
        return;
    }
    const int last = kTypeCount - 1;
    if (!up) {
        if (counts[k] == 0) {
            return;
        }
        const int before = SumThrough(counts, k);
        OnRecords(systems, [&](TOrder& order) { RemoveSystem(order, before - 1, SumThrough(counts, last)); });
        // The count drops only after the move, because the lambda's SumThrough must still include
        // the record being removed.
        --counts[k];
        return;
    }
    if (counts[k] == kMaxTypeCount) {
        return;
    }
    if (SumThrough(counts, last) == kMaxSystems) {
        // Full: some other type must hold a system, since this one holds fewer than 15.
        int j = 0;
        // This loop ends because the total is 15 and counts[k] is below 15, so some other type
        // holds a system.
        while (j == k || counts[j] == 0) {
            ++j;
        }
        const int behindJ = SumThrough(counts, j);
        OnRecords(systems, [&](TOrder& order) { RemoveSystem(order, behindJ - 1, kMaxSystems); });
        --counts[j];
    }
    const int before = SumThrough(counts, k);
    // Inserts just behind k's block. The count is raised afterwards, so the total passed in
    // excludes the new record.
    OnRecords(systems, [&](TOrder& order) { InsertSystem(order, before, SumThrough(counts, last)); });
    ++counts[k];
}

TSystemCounts CountsWithinLimits(const TSystemCounts& counts) {
    TSystemCounts result{};
    int free = kMaxSystems;
    for (int k = 0; k < kTypeCount; ++k) {
        // Example: counts {10, 8, 4, …} become {10, 5, 0, …}, because the second type gets only
        // the 5 places left and the later types get none.
        result[k] = std::min(std::clamp<qint32>(counts[k], 0, kMaxTypeCount), free);
        free -= result[k];
    }
    return result;
}

TSystemCounts TypedCountTargets(const TSystemCounts& applied, const TTypedCounts& typed) {
    TSystemCounts targets = applied;
    for (int k = 0; k < kTypeCount; ++k) {
        // Lowered counts are applied first, so the room they free counts toward the raised ones.
        if (typed[k] && *typed[k] < applied[k]) {
            targets[k] = std::max<qint32>(*typed[k], 0);
        }
    }
    for (int k = 0; k < kTypeCount; ++k) {
        if (typed[k] && *typed[k] > applied[k]) {
            // others reads the targets, so it includes raises already granted to earlier types.
            const int others = SumThrough(targets, kTypeCount - 1) - targets[k];
            targets[k] = std::min<qint32>({*typed[k], kMaxTypeCount, kMaxSystems - others});
        }
    }
    return targets;
}
