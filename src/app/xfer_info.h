// The sink for the header lines of a size request: how many came and how many bytes.
#pragma once

#include <cstddef>
#include <cstdint>

struct XferInfo {
    int32_t total = 0;
    int32_t count = 0;

    void reset();
    // Saturates instead of overflowing: the lines come from the network.
    void add(size_t n);
};
