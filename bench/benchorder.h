#pragma once

#include "ordersamples.h"

// The order the order file and card benchmarks use: fifteen two-channel systems (closed heating),
// every field set, ten note lines.
inline TOrder BenchOrder() {
    TOrder order = SampleOrder(kMaxSystems, kMaxNoteLines);
    constexpr int kClosedHeating = 1;  // "oz2c", two flow channels
    order.extras.system_counts = {};
    order.extras.system_counts[kClosedHeating] = kMaxSystems;
    for (TSystemParams& system : order.systems) {
        system.one_channel = false;
    }
    return order;
}
