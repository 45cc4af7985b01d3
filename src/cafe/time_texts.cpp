// The countdown and worked-time texts.
#include "cafe/time_texts.h"

#include <algorithm>

#include "app/game.h"

namespace {

// Turns a number of seconds into the texts the game shows, counting a negative time as 0. Hours
// are t / 3600, minutes t % 3600 / 60 and seconds t % 60, so 3725 splits into 1, 2 and 5. The
// functions that take the Game translate words through it; the others use fixed letters.
constexpr int kMinute = 60;
constexpr int kHour = 3600;

// At least two digits: a leading "0" below 10.
std::string twoDigits(int n) {
    // Longer numbers are not cut, so a wait of 100 hours shows three digits.
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string durationText(Game& game, int seconds) {
    const int r = std::max(seconds, 0);
    const std::string sec = game.translate("sec");
    if (r < kMinute) return std::to_string(r) + sec;
    const std::string min = game.translate("min");
    if (r < kHour)
        return std::to_string(r / kMinute) + min + " " + std::to_string(r % kMinute) + sec;
    return std::to_string(r / kHour) + game.translate("hr") + " " +
           std::to_string(r % kHour / kMinute) + min + " " + std::to_string(r % kMinute) + sec;
}

std::string workedTimeText(int seconds) {
    const int t = std::max(seconds, 0);
    if (t < kMinute) return std::to_string(t) + "s";
    if (t < kHour) return std::to_string(t / kMinute) + "m " + std::to_string(t % kMinute) + "s";
    return std::to_string(t / kHour) + "h " + std::to_string(t % kHour / kMinute) + "m " +
           std::to_string(t % kMinute) + "s";
}

std::string roundLengthText(int seconds) {
    const int d = std::max(seconds, 0);
    const auto unit = [](int n, const char* name) { return " " + std::to_string(n) + name; };
    std::string text = " /";
    // Without this return 45 would read " / 0m 45s", as the minutes below are written for any
    // length under an hour.
    if (d < kMinute) return text + unit(d, "s");
    if (d >= kHour) text += unit(d / kHour, "h");
    // At 7205 the minutes are 0 and the hour is already written, so they are left out.
    if (d % kHour / kMinute > 0 || d < kHour) text += unit(d % kHour / kMinute, "m");
    if (d % kMinute > 0) text += unit(d % kMinute, "s");
    return text;
}

std::string standbyText(Game& game, int seconds) {
    const int t = std::max(seconds, 0);
    return game.translate("Stand by duration") + "[ " + twoDigits(t / kHour) + ":" +
           twoDigits(t % kHour / kMinute) + ":" + twoDigits(t % kMinute) + " ]";
}
