// Real or placed wall clock; the placed state is shared with worker threads, so it is locked.
#include "engine/platform/clock.h"

#include <sys/time.h>

#include <cmath>
#include <mutex>

namespace engine {
namespace {

// Answers time queries either from the system clock or from a placed time held in one process-wide
// state behind a mutex. Placing fixes the time, advancing moves it, and both pass through the same
// normalising step, so readers get whole seconds plus a microsecond part. The placed zone offset
// is a separate switch that affects only calendar fields and formatting.
struct ClockState {
    std::mutex mutex;
    bool placed = false;
    // Kept as whole seconds plus microseconds so long runs of small steps do not drift.
    int64_t seconds = 0;
    int64_t micros = 0;
    bool zonePlaced = false;
    long utcOffset = 0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

// Brings micros into 0 to 999999. C++ division truncates toward zero, so a negative remainder
// borrows a second: 10 s and -250000 become 9 s and 750000. The caller must hold the lock.
void normalise(ClockState& s) {
    s.seconds += s.micros / 1000000;
    s.micros %= 1000000;
    if (s.micros < 0) {
        s.micros += 1000000;
        s.seconds -= 1;
    }
}

}  // namespace

std::time_t Clock::time() {
    return static_cast<std::time_t>(timeOfDay().seconds);
}

TimeOfDay Clock::timeOfDay() {
    ClockState& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.placed) return {s.seconds, s.micros};
    }
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

std::tm Clock::localTime(std::time_t t) {
    ClockState& s = state();
    bool zonePlaced;
    long offset;
    {
        std::lock_guard lock(s.mutex);
        zonePlaced = s.zonePlaced;
        offset = s.utcOffset;
    }
    std::tm out{};
    if (zonePlaced) {
        // Shifting the time and reading it as UTC gives the placed zone's fields: t = 0 with
        // offset 3600 reads 01:00.
        std::time_t shifted = t + offset;
        gmtime_r(&shifted, &out);
    } else {
        localtime_r(&t, &out);
    }
    return out;
}

std::string Clock::format(const char* pattern, std::time_t t) {
    std::tm fields = localTime(t);
    char buffer[256];
    size_t n = std::strftime(buffer, sizeof buffer, pattern, &fields);
    return std::string(buffer, n);
}

void Clock::place(double unixSeconds) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.placed = true;
    double whole = std::floor(unixSeconds);
    s.seconds = static_cast<int64_t>(whole);
    // Floor keeps the fraction non-negative, so -0.25 gives -1 s and 750000. Rounding may reach
    // 1000000, which normalise() carries into the seconds.
    s.micros = static_cast<int64_t>(std::llround((unixSeconds - whole) * 1e6));
    normalise(s);
}

void Clock::advance(double seconds) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    // The real clock cannot be moved, so this does nothing until place() was called.
    if (!s.placed) return;
    s.micros += static_cast<int64_t>(std::llround(seconds * 1e6));
    normalise(s);
}

bool Clock::isPlaced() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.placed;
}

void Clock::placeUtcOffset(long seconds) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.zonePlaced = true;
    s.utcOffset = seconds;
}

void Clock::useRealClock() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.placed = false;
    s.seconds = 0;
    s.micros = 0;
    s.zonePlaced = false;
    s.utcOffset = 0;
}

}  // namespace engine
