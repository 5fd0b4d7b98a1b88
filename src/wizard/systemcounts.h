#pragma once

#include <array>
#include <optional>

#include "order/order.h"

// How many systems of each type an object has, in catalogue order.
using TSystemCounts = std::array<qint32, kTypeCount>;

// The most systems of one type, and of all types together.
inline constexpr int kMaxTypeCount = kMaxSystems;

// One arrow step on the count of type k (0-based), keeping the grouped system list in step: up
// opens a blank record at the end of the type's block (at a total of 15 the first other type that
// has systems first gives up its last one); down drops the block's last record. A count already at
// its limit stays. Counts outside the limits (see CountsWithinLimits) are left alone.
void ChangeSystemCount(TSystemCounts& counts, std::array<TSystemParams, kMaxSystems>& systems, int k,
                       bool up);

// Brings counts typed or read from a file within 0..15 each and 15 together, without moving any
// record: the records already belong to the types in catalogue order, so the types at the end give
// up what goes beyond 15.
TSystemCounts CountsWithinLimits(const TSystemCounts& counts);

// Counts typed into the edits (an empty entry: not typed) and the counts they lead to. Every typed
// count is held to 0..15; counts typed lower are applied first, then raised ones in catalogue order,
// each lowered to what still fits beside the others: typing never takes another type's systems.
using TTypedCounts = std::array<std::optional<qint32>, kTypeCount>;
TSystemCounts TypedCountTargets(const TSystemCounts& applied, const TTypedCounts& typed);
