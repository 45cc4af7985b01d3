// The game's only way to the wall clock, so tests can place time and the host
// can let the clock follow the director's virtual time.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

struct TimeOfDay {
    int64_t seconds = 0;
    int64_t microseconds = 0;
};

class Clock {
  public:
    // Whole Unix seconds, as time(nullptr).
    static std::time_t time();
    // Seconds and microseconds, as gettimeofday.
    static TimeOfDay timeOfDay();
    // The calendar fields of `t` in local time (or in the placed zone, see placeUtcOffset).
    static std::tm localTime(std::time_t t);
    // strftime of localTime(t); "" when the result does not fit 256 bytes.
    static std::string format(const char* pattern, std::time_t t);

    // Tests and the host: stop the real clock at `unixSeconds`; time moves only by advance().
    static void place(double unixSeconds);
    static void advance(double seconds);
    static bool isPlaced();
    // Local time as UTC plus `seconds`, so calendar tests do not depend on the machine's zone.
    static void placeUtcOffset(long seconds);
    // Back to the real clock and the machine's zone.
    static void useRealClock();
};

}  // namespace engine
