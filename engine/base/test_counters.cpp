// The engine's test counters.
#include "engine/base/test_counters.h"

namespace engine {

void TestCounters::reset() {
    highResolutionSwitches = 0;
    drawStateRestores = 0;
    textureCacheReloads = 0;
    randomDraws = 0;
}

TestCounters& testCounters() {
    // Built on the first call and shared by every caller; the language makes that construction
    // thread-safe.
    static TestCounters counters;
    return counters;
}

}  // namespace engine
