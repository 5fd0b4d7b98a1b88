#pragma once

// A broken invariant stops the harness at once, so that libFuzzer reports it and keeps the input.
inline void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}
