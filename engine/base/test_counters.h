// Counts of events a headless host cannot show (a display-mode switch, a restored drawing
// state, a texture read again, a random draw), kept only for the engine's tests: nothing in
// the game reads them, and Director::reset puts them back to zero.
#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

class Texture;

struct TestCounters {
    std::atomic<int> highResolutionSwitches{0};
    std::atomic<int> drawStateRestores{0};
    std::atomic<int> textureCacheReloads{0};
    std::atomic<size_t> randomDraws{0};

    void reset();
};

TestCounters& testCounters();

// How often this texture was read again from its file.
int reloadCountOf(const Texture& texture);

}  // namespace engine
