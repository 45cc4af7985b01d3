// The bytes as Java's answers to the tick, one line each: first the pending flags ('1' sets
// one, in the order purchase, gift purchase, friend's shop, social action, invitation), then
// the twelve answers in the order the tick polls them, the numbers in decimal. They are
// posted through the natives on a loaded shop, which then runs two ticks.
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "fuzz_kit.h"
#include "testkit/shop_texts.h"

namespace {

struct Answer {
    const char* native;
    bool isNumber;
};

constexpr Answer kAnswers[] = {
    {"nativeQvmUploadedProfileImgUrl", false},
    {"nativeSetCash", true},
    {"nativeSetCashBonus", true},
    {"nativeSetCoinBonus", true},
    {"nativeSetItemBonus", true},
    {"nativeRouletteValance", false},
    {"nativeSetSocialActionResult", false},
    {"nativeSetInviteResult", true},
    {"nativeSetSyncSocialData", false},
    {"nativeSetLoadSocialData", false},
    {"nativeSetFriendData", false},
    {"nativeSetSyncFriendList", false},
};

std::vector<std::string_view> lines(std::string_view input) {
    std::vector<std::string_view> out;
    while (!input.empty()) {
        const size_t end = input.find('\n');
        out.push_back(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return out;
}

// Any jint Java may pass: decimal digits, held at the ends of the range; 0 for none.
int number(std::string_view line) {
    long long value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error == std::errc::result_out_of_range) return line.starts_with('-') ? INT_MIN : INT_MAX;
    if (error != std::errc() || end == line.data()) return 0;
    if (value < INT_MIN) return INT_MIN;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

bool flag(std::string_view line, size_t index) {
    return index < line.size() && line[index] == '1';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    const std::vector<std::string_view> parts =
        lines(std::string_view(reinterpret_cast<const char*>(data), size));

    fuzz::Run run;
    fuzz::post("nativeSetTopazData", "1500:650:375:120:55:20");
    Game& game = fuzz::launchWithSampleCatalogue(run);
    fuzz::require(fuzz::loadSave(game, testkit::fixtureB()), "the shop loaded");
    fuzz::startAndTick(game, 1);
    game.memberId = "1000001";

    const std::string_view flags = parts.empty() ? std::string_view() : parts[0];
    game.isPaying = flag(flags, 0);
    game.isPresentPaying = flag(flags, 1);
    game.isFriendCafe = flag(flags, 2);
    game.isSocialActionPending = flag(flags, 3);
    game.isInvitePending = flag(flags, 4);
    for (size_t i = 0; i < std::size(kAnswers) && i + 1 < parts.size(); ++i) {
        const std::string_view value = parts[i + 1];
        if (kAnswers[i].isNumber) {
            fuzz::post(kAnswers[i].native, number(value));
        } else {
            fuzz::post(kAnswers[i].native, std::string(value));
        }
    }
    fuzz::runTicks(2);
    return 0;
}
