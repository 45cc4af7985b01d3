// The countdowns and worked times that the timers and the object popups show, and the price
// of finishing a job at once. A time below 0 shows as 0.
#pragma once

#include <string>

class Game;

// The Topaz that finishes a job with this many seconds left at once: one, and one more for
// each whole hour left.
inline int instantPrice(int secondsLeft) {
    return secondsLeft / 3600 + 1;
}
// What is left of a job, with the translated units: "59sec", "1min 0sec", "1hr 2min 5sec".
std::string durationText(Game& game, int seconds);
// How long a part-timer has worked: "5s", "25m 0s", "1h 2m 5s".
std::string workedTimeText(int seconds);
// The length of a part-time round behind the worked time, leaving out zero units below the
// largest: " / 45s", " / 24m", " / 1h 24m", " / 2h 5s".
std::string roundLengthText(int seconds);
// A contest stage's wait: the translated "Stand by duration", then "[ 01:02:05 ]".
std::string standbyText(Game& game, int seconds);
