// The achievement hook: which rows a report may reach, the banner that announces the one it
// reaches, and the counters the callers raise before they report.
#include <climits>
#include <string>

#include "app/game.h"
#include "app/ui_rules.h"
#include "engine/actions/actions.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

struct RowRange {
    size_t first;
    size_t last;
    bool anyKey;  // the rows are fixed by position, whatever their key
};

// Some counters own fixed rows; every other key finds its rows by name among the rest.
RowRange rangeOf(const std::string& key) {
    if (key == "coin") return {44, 48, true};
    if (key == "cash") return {49, 49, true};
    if (key == "guest") return {15, 19, true};
    if (key == "level") return {0, 7, true};
    return {8, 59, false};
}

constexpr float kBannerSlideSeconds = 0.3f;
constexpr float kBannerShownSeconds = 4.0f;
constexpr float kBannerSmallScreenY = 27;
constexpr float kBannerY = 55;  // times the layout scale
// Tags the banner's run, so a newer achievement's run replaces it.
constexpr int kBannerRunTag = 61031;

// Up from below the lower edge, four seconds there, and back down as far.
void showBanner(Game& game, const Achieve& row) {
    engine::Sprite* banner = game.achieveBanner;
    if (!banner) return;
    if (engine::Label* label = game.achieveBannerParts.textLabel)
        label->setString(row.title + " " + game.translate("Acheivement obtained"));
    const float y =
        isSmallScreen(game.screenWidth) ? kBannerSmallScreenY : kBannerY * game.layoutScale;
    const auto x = static_cast<float>(game.winWidth) / 2;
    banner->stopActionByTag(kBannerRunTag);
    engine::RefPtr<engine::Sequence> run =
        engine::Sequence::create(engine::MoveTo::create(kBannerSlideSeconds, engine::Point(x, y)),
                                 engine::Delay::create(kBannerShownSeconds),
                                 engine::MoveTo::create(kBannerSlideSeconds, engine::Point(x, -y)));
    run->setTag(kBannerRunTag);
    banner->runAction(run);
}

}  // namespace

void Game::achieveCheck(const std::string& key, int value) {
    if (tutorialStep > 0 || isFriendCafe || !achieves) return;
    const RowRange range = rangeOf(key);
    for (size_t i = range.first; i <= range.last; ++i) {
        Achieve* row = achieves->at(i);
        if (!row) break;
        if (!range.anyKey && row->key != key) continue;
        if (row->state == 0 && row->target <= value) {
            row->state = 2;
            showBanner(*this, *row);
            return;
        }
    }
}

int Game::raiseAchieveCounter(int counter) {
    if (counter < 0 || counter >= kAchieveCounters) return -1;
    int& count = achieveData[counter];
    if (count >= 0 && count < INT_MAX) ++count;
    return count;
}
