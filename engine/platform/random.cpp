// Random draws through the C library, with an optional scripted queue in front.
#include "engine/platform/random.h"

#include <cstdlib>
#include <deque>
#include <mutex>

#include "engine/base/test_counters.h"

namespace engine {
namespace {

// Serves each draw from a locked queue of scripted values while any are left and from the C
// library otherwise. Both kinds of draw share that one queue, so a script must list its values in
// the order the calls are made.
struct RandomState {
    std::mutex mutex;
    std::deque<long> scripted;
};

RandomState& state() {
    static RandomState s;
    return s;
}

// True with `out` set when a scripted value was waiting.
bool takeScripted(long& out) {
    RandomState& s = state();
    std::lock_guard lock(s.mutex);
    // Counts scripted and real draws alike, under the lock.
    ++testCounters().randomDraws;
    if (s.scripted.empty()) return false;
    out = s.scripted.front();
    s.scripted.pop_front();
    return true;
}

}  // namespace

long Random::lrand48() {
    long value;
    if (takeScripted(value)) return value;
    return ::lrand48();
}

int Random::rand() {
    long value;
    // The value is only narrowed to int, not brought into rand's range.
    if (takeScripted(value)) return static_cast<int>(value);
    return std::rand();
}

void Random::seed(long value) {
    ::srand48(value);
    std::srand(static_cast<unsigned>(value));
}

void Random::script(std::vector<long> draws) {
    RandomState& s = state();
    std::lock_guard lock(s.mutex);
    // Replaces what was left of an earlier script instead of adding to it.
    s.scripted.assign(draws.begin(), draws.end());
}

void Random::clearScript() {
    RandomState& s = state();
    std::lock_guard lock(s.mutex);
    s.scripted.clear();
}

size_t Random::scriptedLeft() {
    RandomState& s = state();
    std::lock_guard lock(s.mutex);
    return s.scripted.size();
}

}  // namespace engine
