// The top bar's figures: the star rating from decoration and food, level and exp with the
// level-up and its rewards, and the hearts with their recharge timer.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/cash_history.h"
#include "app/game.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "cafe/status_bar.h"
#include "data/item_id.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kTopLevel = 80;
// Exp needed past the top level: no exp reaches it and stays below it.
constexpr int kExpCeiling = 100000000;
constexpr int kMaxPoints = 100;
constexpr int kBuiltInFriendId = -1;
constexpr int kStarCount = 5;
constexpr float kBlinkSeconds = 5;
constexpr int kBlinks = 5;
constexpr const char* kLevelUpSound = "sound/Lvup.mp3";

// The highest level the catalogue has a row for, never above the game's top level.
int topLevel(const Game& game) {
    const size_t rows = game.levels ? game.levels->count() : 0;
    return static_cast<int>(std::min<size_t>(rows, kTopLevel));
}

// The row of a level, the nearest one for a level outside the catalogue; null without rows.
const Level* levelRow(const Game& game, int level) {
    const int top = topLevel(game);
    if (top == 0) return nullptr;
    return game.levels->at(static_cast<size_t>(std::clamp(level, 1, top) - 1));
}

// Rewards that would run past the money's range stop at its end.
int addMoney(int money, int amount) {
    const int64_t sum = static_cast<int64_t>(money) + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

// part * 100 / whole, at most 100; a whole of 0 or less has nothing left to fill.
int percentOf(int part, int whole) {
    if (whole <= 0) return 100;
    const int64_t shown = std::clamp(part, 0, whole);
    return static_cast<int>(shown * 100 / whole);
}

template <typename Record>
int decorationOf(const Record* record) {
    return record && record->effectKind == kEffectDecoration ? record->effectValue : 0;
}

int decorationOfBox(const Game& game, const Box& box) {
    const auto index = static_cast<size_t>(box.itemIndex);
    if (box.itemIndex < 0) return 0;
    const auto fromList = [index](const auto& list, size_t offset = 0) {
        return list ? decorationOf(list->at(index + offset)) : 0;
    };
    switch (box.kind) {
        case kBoxCoffeeMachine:
            return fromList(game.machineItems,
                            static_cast<size_t>(std::max(game.ovenItemCount, 0)));
        case kBoxOven:
            return fromList(game.machineItems);
        case kBoxKiosk:
            return fromList(game.vendings);
        case kBoxCounter:
            return fromList(game.counterItems);
        case kBoxTable:
            return fromList(game.tableItems);
        case kBoxChair:
            return fromList(game.chairItems);
        case kBoxFloorDeco:
            return fromList(game.floorDecoItems);
        default:
            // Wall decorations add nothing.
            return 0;
    }
}

// A wallpaper or floor sprite's tag is its item id; -1 means nothing is laid there.
int decorationOfTile(const engine::Sprite* sprite,
                     const engine::RefPtr<engine::Array<Item>>& list) {
    if (!sprite || !list || sprite->tag() < 0) return 0;
    return decorationOf(list->at(static_cast<size_t>(itemIndex(sprite->tag()))));
}

int64_t decorationSum(const Game& game) {
    int64_t sum = 0;
    if (game.boxes)
        for (const Box* box : *game.boxes) sum += decorationOfBox(game, *box);
    const int sizeX = std::clamp(game.mapSizeX, 0, Game::kGridSide);
    const int sizeY = std::clamp(game.mapSizeY, 0, Game::kGridSide);
    for (int x = 0; x < sizeX; ++x) sum += decorationOfTile(game.wallXSprites[x], game.wallItems);
    for (int y = 0; y < sizeY; ++y) sum += decorationOfTile(game.wallYSprites[y], game.wallItems);
    for (int x = 0; x < sizeX; ++x)
        for (int y = 0; y < sizeY; ++y)
            sum += decorationOfTile(game.floorSprites[x][y], game.floorItems);
    return sum;
}

// Truncated toward zero and kept to 0..100; a divisor of 0 gives 100 for any decoration.
int decorationPoints(int64_t sum, float divisor) {
    const float points = static_cast<float>(sum) / divisor;
    if (std::isnan(points)) return 0;
    return static_cast<int>(std::clamp(points, 0.0f, static_cast<float>(kMaxPoints)));
}

std::string starPicture(bool half, int screenWidth) {
    return smallScreenPicture(
        half ? "image/ui/top/top_score_star_half.png" : "image/ui/top/top_score_star.png",
        screenWidth);
}

bool isOpen(const engine::Sprite* view) {
    return view && view->isVisible();
}

}  // namespace

int nextLevelExpOf(const Game& game, int level) {
    level = std::max(level, 1);
    return level < topLevel(game) ? game.levels->at(static_cast<size_t>(level))->exp : kExpCeiling;
}

void Game::setStar() {
    const Level* row = levelRow(*this, level);
    decoPoint = row ? decorationPoints(decorationSum(*this), row->decoDivisor) : 0;
    foodPoint = std::clamp(foodPoint, 0, kMaxPoints);
    if (isFriendCafe && friendId == kBuiltInFriendId) {
        decoPoint = kMaxPoints;
        foodPoint = kMaxPoints;
    }
    const int oldStar = star;
    star = (decoPoint + foodPoint + 10) / 20;

    engine::TextureCache& textures = engine::TextureCache::shared();
    for (int i = 0; i < kStarCount; ++i) {
        engine::Sprite* sprite = starSprites[i];
        if (!sprite) continue;
        // A blink still running would put back the visibility it started with.
        sprite->stopAllActions();
        const int halves = 2 * i + 1;
        if (halves <= star) {
            sprite->setTexture(textures.addImage(starPicture(halves == star, screenWidth)));
            sprite->setVisible(true);
        } else {
            sprite->setVisible(false);
        }
    }
    if (star == oldStar) return;
    for (engine::Sprite* sprite : starSprites)
        if (sprite && sprite->isVisible())
            sprite->runAction(engine::Blink::create(kBlinkSeconds, kBlinks));
}

void Game::setExp() {
    // Figures from a save or a friend's shop may lie outside the catalogue.
    const int top = topLevel(*this);
    if (top > 0 && (level < 1 || level > top)) {
        level = std::clamp(level, 1, top);
        nextLevelExp = nextLevelExpOf(*this, level);
    }
    exp = std::max(exp, 0);

    if (!isFriendCafe && level < top && exp >= nextLevelExp && exp < kExpCeiling) {
        exp -= nextLevelExp;
        ++level;
        const Level& row = *levels->at(static_cast<size_t>(level - 1));
        nextLevelExp = nextLevelExpOf(*this, level);
        actionLimit = row.actionLimit;
        action = std::max(action, actionLimit);
        setLevel();
        setExpBar();
        setAction();
        setActionBar();
        setActionTime();
        if (isSound) engine::AudioEngine::shared().playEffect(kLevelUpSound);
        openLevelUpView();
        coin = addMoney(coin, row.coin);
        cash = addMoney(cash, row.topaz);
        if (tutorialStep == 0)
            java_cashHistory(cashHistoryRecord(CashReason::LevelUp, row.topaz, 0, cash));
        setCoinAndCash();
        saveData();
    }
    if (expLabel) expLabel->setString(std::to_string(exp) + "/" + std::to_string(nextLevelExp));
}

void Game::setLevel() {
    if (levelLabel) levelLabel->setString("LV. " + std::to_string(level));
}

void Game::setExpBar() {
    if (expBar) expBar->setPercentage(static_cast<float>(percentOf(exp, nextLevelExp)));
}

void Game::setAction() {
    const std::string text = numberFormat(action);
    if (actionLabel) actionLabel->setString(text);
    if (isOpen(contestView) && contestViewParts.heartLabel)
        contestViewParts.heartLabel->setString(text);
}

void Game::setActionBar() {
    const auto percent = static_cast<float>(percentOf(action, actionLimit));
    if (actionBar) actionBar->setPercentage(percent);
    if (isOpen(contestView) && contestViewParts.heartBar)
        contestViewParts.heartBar->setPercentage(percent);
}

void Game::setActionTime() {
    if (!actionTimeLabel) return;
    if (action >= actionLimit) {
        actionTimeLabel->setString("MAX");
        return;
    }
    // One digit of minutes, two of seconds.
    const int t = std::max(actionTime, 0);
    actionTimeLabel->setString(std::to_string(t / 60 % 60 % 10) + ":" +
                               std::to_string(t % 60 / 10 % 10) + std::to_string(t % 60 % 10));
}
