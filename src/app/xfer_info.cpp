// Counting of a size request's header lines.
#include "app/xfer_info.h"

#include <algorithm>
#include <limits>

// Counts lines and their bytes, each stopping at the int32_t maximum until a reset.
void XferInfo::reset() {
    total = 0;
    count = 0;
}

void XferInfo::add(size_t n) {
    constexpr auto kMax = static_cast<size_t>(std::numeric_limits<int32_t>::max());
    // Once total reaches kMax, room is 0 and only count can grow.
    size_t room = kMax - static_cast<size_t>(total);
    total += static_cast<int32_t>(std::min(n, room));
    if (count < std::numeric_limits<int32_t>::max()) ++count;
}
