// The game's only way to random draws, so tests can seed them or script exact values.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Random {
  public:
    // A draw in [0, 2^31), as lrand48.
    static long lrand48();
    // A draw in [0, RAND_MAX], as rand.
    static int rand();

    // Seeds the C library's generators (srand48 and srand).
    static void seed(long value);
    // The next draws of either kind return these values in order; once they run out
    // the C library takes over again. Values are used as given.
    static void script(std::vector<long> draws);
    // Drops any scripted values left.
    static void clearScript();
    static size_t scriptedLeft();
};

}  // namespace engine
