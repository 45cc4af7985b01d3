// The top bar: stars from decoration and food points, the exp and heart bars and texts, and
// the level-up taken one level per call with its rewards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/autorelease_pool.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/catalogue_rows.h"
#include "testkit/garbage_game.h"
#include "testkit/java_recorder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::levelRows;

// An item of which only the effect kind and value matter; the remaining arguments are fillers.
engine::RefPtr<Item> item(int effectKind, int effectValue) {
    return engine::makeRef<Item>(0, 0, "", 0, "", 0, 1, 0, effectKind, effectValue, 0, 0, 0);
}

// Builds a catalogue whose row numbers follow the order of the pairs. Each temporary reference
// ends with its statement, so the entries live on through the list.
engine::RefPtr<engine::Array<Item>> items(std::initializer_list<std::pair<int, int>> effects) {
    auto list = engine::makeRef<engine::Array<Item>>();
    for (auto [kind, value] : effects) list->append(item(kind, value).get());
    return list;
}

// Runs the top bar on a bare Game with no shop loaded. SetUp() gives it a level table and the
// labels, bars and stars that it writes to, so a test sets figures on the game, calls one of its
// setters and reads the result from these widgets, the recorded Java calls or the played sounds.
class StatusBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::AudioEngine::shared().reset();
        // Levels count from 1 and rows from 0, so level 1 reads row 0. The 20 set below is the exp
        // that level 2 costs.
        game.levels = levelRows(80);
        game.level = 1;
        game.nextLevelExp = 20;
        game.screenWidth = 960;
        game.winSize = engine::Size(960, 640);
        game.uiScale = 1;
        // The shop is smaller than the tile arrays, which lets the decoration test place tiles
        // outside it at index 6.
        game.mapSizeX = 6;
        game.mapSizeY = 6;
        game.boxes = engine::makeRef<engine::Array<Box>>();
        game.isSound = true;
        game.expLabel = expLabel.get();
        game.levelLabel = levelLabel.get();
        game.actionLabel = actionLabel.get();
        game.actionTimeLabel = timeLabel.get();
        game.expBar = expBar.get();
        game.actionBar = actionBar.get();
        game.coinLabel = coinLabel.get();
        game.cashLabel = cashLabel.get();
        // The star sprites belong to no scene here, so their actions do not advance until a test
        // calls onEnter() on them.
        for (int i = 0; i < 5; ++i) {
            stars[i] = engine::Sprite::create();
            game.starSprites[i] = stars[i].get();
        }
    }

    // The texture cache, the pool and the audio engine are shared by the whole process. Clearing
    // them keeps one test's pictures and sounds out of the next.
    void TearDown() override {
        game.removeAllChildren();
        engine::TextureCache::shared().removeAll();
        engine::AutoreleasePool::current().drain();
        engine::AudioEngine::shared().reset();
    }

    // F full, H half, - hidden, left to right.
    std::string starPattern() const {
        // Visibility is asked first, because a hidden star may still carry the picture of an
        // earlier rating.
        std::string pattern;
        for (const auto& s : stars) {
            if (!s->isVisible())
                pattern += '-';
            else
                pattern += s->textureFile().find("_half") != std::string::npos ? 'H' : 'F';
        }
        return pattern;
    }

    // One floor decoration worth `value` points, with a divisor of 1.
    void decorate(int value) {
        // Row 0 is the current level's row only while the level is 1. Each call adds another box
        // but replaces the catalogue, so a second call without clearing the boxes would count the
        // new value twice.
        game.levels->at(0)->decoDivisor = 1;
        game.floorDecoItems = items({{kEffectDecoration, value}});
        auto box = engine::makeRef<Box>();
        box->kind = kBoxFloorDeco;
        game.boxes->append(box.get());
    }

    // Keeps only the arguments of cashHistory calls, in the order they were made.
    std::vector<std::string> cashRecords() const {
        std::vector<std::string> records;
        for (const JavaCall& call : java.calls())
            if (call.method == "cashHistory") records.push_back(call.argument);
        return records;
    }

    // Static, so the member initialisers below can use it. The "-" shows when a label has not been
    // written to.
    static engine::RefPtr<engine::Label> label() {
        return engine::Label::create("-", "NanumGothicEB.ttf", 20);
    }

    engine::LogCapture log;  // the star pictures are not on disk
    // Declared before the game, so it is there for the game's whole life, construction and
    // destruction included.
    JavaRecorder java;
    Game game;
    engine::RefPtr<engine::Label> expLabel = label(), levelLabel = label(), actionLabel = label(),
                                  timeLabel = label(), coinLabel = label(), cashLabel = label();
    engine::RefPtr<engine::ProgressTimer> expBar =
        engine::ProgressTimer::create(engine::Sprite::create().get());
    engine::RefPtr<engine::ProgressTimer> actionBar =
        engine::ProgressTimer::create(engine::Sprite::create().get());
    engine::RefPtr<engine::Sprite> stars[5];
};

// The fields added for the top bar and the game start begin at zero, as every Game field must.
TEST(StatusBarFieldsTest, StartAtZero) {
    testkit::GameOverGarbage game;
    for (int value : {game->level, game->exp, game->nextLevelExp, game->action, game->actionLimit,
                      game->actionTime, game->decoPoint, game->foodPoint, game->star,
                      game->noticeNum, game->friendId})
        EXPECT_EQ(value, 0);
    EXPECT_FALSE(game->isFriendCafe);
    EXPECT_EQ(game->tutorialView, nullptr);
    // Covers the full grid and not just a shop's size, since an unset cell has to read as null,
    // meaning no tile.
    for (int i = 0; i < Game::kGridSide; ++i) {
        EXPECT_EQ(game->wallXSprites[i], nullptr);
        EXPECT_EQ(game->wallYSprites[i], nullptr);
        for (int j = 0; j < Game::kGridSide; ++j) EXPECT_EQ(game->floorSprites[i][j], nullptr);
    }
}

struct StarCase {
    int decoration;
    int foodPoint;
    int screenWidth;
    int decoPoint;  // expected from here on
    int storedFood;
    int star;
    const char* pattern;
};

// The expected ratings are (decoration + food) / 20, rounded to the nearest with halves up: 50 and
// 39 give 4.45 and so 4, while 50 and 40 give 4.5 and so 5. Two rating points fill one star and an
// odd one shows as a half, so 5 reads "FFH--".
TEST_F(StatusBarTest, StarsFollowDecorationAndFoodPoints) {
    const StarCase cases[] = {
        {0, 0, 960, 0, 0, 0, "-----"},
        {100, 100, 960, 100, 100, 10, "FFFFF"},
        {50, 39, 960, 50, 39, 4, "FF---"},
        {50, 40, 960, 50, 40, 5, "FFH--"},
        {50, 31, 960, 50, 31, 4, "FF---"},
        {100, 50, 960, 100, 50, 8, "FFFF-"},
        {100, 60, 960, 100, 60, 8, "FFFF-"},
        {100, 70, 960, 100, 70, 9, "FFFFH"},
        // Beyond the range on either side the points stop at its ends.
        {250, -7, 960, 100, 0, 5, "FFH--"},
        {-40, 300, 960, 0, 100, 5, "FFH--"},
        {10, 0, 960, 10, 0, 1, "H----"},
        {10, 0, 480, 10, 0, 1, "H----"},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.decoration) + " / " + std::to_string(c.foodPoint));
        // decorate() appends, so the box of the previous row has to go first. The food points are
        // set anew as well, because setStar() writes the limited value back.
        game.boxes->removeAll();
        decorate(c.decoration);
        game.foodPoint = c.foodPoint;
        game.screenWidth = c.screenWidth;
        game.setStar();
        EXPECT_EQ(game.decoPoint, c.decoPoint);
        EXPECT_EQ(game.foodPoint, c.storedFood);
        EXPECT_EQ(game.star, c.star);
        EXPECT_EQ(starPattern(), c.pattern);
    }
    // The small screens' pictures.
    EXPECT_EQ(stars[0]->textureFile(), "image/ui/top/top_score_star_half_320.png");
    // The rating stays 1 between these two calls, so the picture must be chosen on every call and
    // not only when the rating changes.
    game.screenWidth = 960;
    game.setStar();
    EXPECT_EQ(stars[0]->textureFile(), "image/ui/top/top_score_star_half.png");
}

TEST_F(StatusBarTest, DecorationCountsEveryPlacedThingButWallDecorations) {
    game.level = 2;
    game.levels->at(1)->decoDivisor = 2;  // the current level's divisor applies
    // Ovens and coffee machines share machineItems, with the ovens first. With one oven row, the
    // coffee machine's index 0 means row 1, worth 2.
    game.ovenItemCount = 1;
    const int other = kEffectExp;
    game.machineItems = items({{kEffectDecoration, 1}, {kEffectDecoration, 2}});
    game.vendings = engine::makeRef<engine::Array<Vending>>();
    // Kiosks take their effect from the vending list, which has its own row type; this one is
    // worth 4.
    game.vendings->append(engine::makeRef<Vending>(0, 0, 0, "", "", 0, 1, 0, kEffectDecoration, 4,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
                              .get());
    game.counterItems = items({{kEffectDecoration, 8}});
    // The first row has a different effect, so its 500 must not count although a table with index
    // 0 is placed.
    game.tableItems = items({{other, 500}, {kEffectDecoration, 16}});
    game.chairItems = items({{kEffectDecoration, 32}});
    game.floorDecoItems = items({{kEffectDecoration, 64}});
    game.wallDecoItems = items({{kEffectDecoration, 1000}});
    // A counted wall decoration would add 1000 and push the result to the limit of 100. The table
    // with index 7 must add nothing and must not read past the two rows.
    const std::pair<int, int> placed[] = {
        {kBoxOven, 0},     {kBoxCoffeeMachine, 0}, {kBoxKiosk, 0}, {kBoxCounter, 0},
        {kBoxTable, 0},    {kBoxTable, 1},         {kBoxChair, 0}, {kBoxFloorDeco, 0},
        {kBoxWallDeco, 0}, {kBoxTable, 7},  // a row the catalogue lacks
    };
    for (auto [kind, index] : placed) {
        auto box = engine::makeRef<Box>();
        box->kind = kind;
        box->itemIndex = index;
        game.boxes->append(box.get());
    }
    // 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127 from the objects.

    game.wallItems = items({{kEffectDecoration, 3}, {other, 900}});
    game.floorItems = items({{kEffectDecoration, 5}});
    std::vector<engine::RefPtr<engine::Sprite>> tiles;
    // The vector keeps the sprites alive while the game's arrays point at them. It may grow
    // without harm, since only the references move. The tag carries the item id, and a tile with
    // -1 adds nothing.
    auto tile = [&tiles](int tag) {
        tiles.push_back(engine::Sprite::create());
        tiles.back()->setTag(tag);
        return tiles.back().get();
    };
    game.wallXSprites[0] = tile(makeItemId(kCategoryWallpaper, 0));
    game.wallXSprites[1] = tile(makeItemId(kCategoryWallpaper, 1));  // not decoration
    game.wallXSprites[2] = tile(-1);
    // With a map side of 6 the valid indexes are 0 to 5.
    game.wallXSprites[6] = tile(makeItemId(kCategoryWallpaper, 0));  // outside the shop
    game.wallYSprites[5] = tile(makeItemId(kCategoryWallpaper, 0));
    game.floorSprites[0][0] = tile(makeItemId(kCategoryFloor, 0));
    game.floorSprites[5][5] = tile(makeItemId(kCategoryFloor, 0));
    game.floorSprites[2][3] = tile(-1);
    game.floorSprites[6][0] = tile(makeItemId(kCategoryFloor, 0));  // outside the shop
    // 3 + 3 from the walls, 5 + 5 from the floor: 143 in all, over 2 gives 71.5.

    game.foodPoint = 0;
    game.setStar();
    // The half is cut off, not rounded. The rating then comes from 71 / 20 = 3.55, which rounds to
    // 4.
    EXPECT_EQ(game.decoPoint, 71);
    EXPECT_EQ(game.star, 4);
}

TEST_F(StatusBarTest, TheBuiltInFriendsShopAlwaysShowsFiveStars) {
    game.isFriendCafe = true;
    // The id -1 marks the built-in friend. Both scores are set to 100, overwriting the 3, although
    // no decoration is placed.
    game.friendId = -1;
    game.foodPoint = 3;
    game.setStar();
    EXPECT_EQ(game.decoPoint, 100);
    EXPECT_EQ(game.foodPoint, 100);
    EXPECT_EQ(starPattern(), "FFFFF");

    game.friendId = 77;  // any other friend's points count as they are
    game.foodPoint = 3;
    game.setStar();
    // With no decoration, 3 / 20 = 0.15 rounds to 0.
    EXPECT_EQ(game.star, 0);
}

TEST_F(StatusBarTest, StarsBlinkOnlyWhenTheRatingChanges) {
    decorate(60);
    game.foodPoint = 40;
    game.setStar();  // 0 to 5
    // A rating of 5 lights two full stars and a half one, so three stars blink and the two hidden
    // ones do not.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars[i]->numberOfRunningActions(), i < 3 ? 1u : 0u) << i;

    game.setStar();  // still 5: the old blinks are stopped and none start
    for (const auto& s : stars) EXPECT_EQ(s->numberOfRunningActions(), 0u);
    EXPECT_EQ(starPattern(), "FFH--");

    // A blink cut short must not bring back a star the new rating hides.
    for (const auto& s : stars) s->onEnter();  // on stage, so their actions run
    game.foodPoint = 100;
    // (60 + 100) / 20 = 8 changes the rating and starts new blinks, and the 1.2 s step leaves them
    // unfinished.
    game.setStar();  // 8
    engine::Director::shared().step(1.2f);
    game.foodPoint = 0;
    // 60 / 20 = 3 hides the third and fourth stars while they are blinking. The 120 steps of 0.05
    // s then run for 6 s, long enough for a leftover blink to show a star again.
    game.setStar();  // 3
    for (int frame = 0; frame < 120; ++frame) engine::Director::shared().step(0.05f);
    EXPECT_EQ(starPattern(), "FH---");
    // Pairs with the onEnter() calls above, so no star is left running on the shared director.
    for (const auto& s : stars) s->onExit();
}

struct BarCase {
    int part;
    int whole;
    float percent;
};

TEST_F(StatusBarTest, ExpBarAndTextShowTheWayToTheNextLevel) {
    // The percentage is cut to a whole number: 13 * 100 / 30 is 43.3 and shows 43. In the row of
    // 99999999 a product with 100 would not fit a 32-bit int, and the last row must not divide by
    // zero.
    const BarCase cases[] = {
        {0, 20, 0},
        {7, 20, 35},
        {13, 30, 43},  // integer division
        {20, 20, 100},
        {35, 20, 100},  // more than needed never overfills
        {99999999, 100000000, 99},
        {5, 0, 100},  // a level that needs no exp
    };
    for (const BarCase& c : cases) {
        game.exp = c.part;
        game.nextLevelExp = c.whole;
        game.setExpBar();
        EXPECT_EQ(expBar->percentage(), c.percent) << c.part << " of " << c.whole;
    }
    // setExp() would otherwise take a level here, as 35 is more than the 20 needed; in a friend's
    // shop it writes the text alone.
    game.isFriendCafe = true;  // no level-up, only the text
    game.exp = 35;
    game.nextLevelExp = 20;
    game.setExp();
    EXPECT_EQ(expLabel->string(), "35/20");
    game.level = 12;
    game.setLevel();
    EXPECT_EQ(levelLabel->string(), "LV. 12");
}

// Hearts, their limit and the seconds left, with the bar and timer text expected from them.
struct HeartCase {
    int action;
    int limit;
    int seconds;
    float percent;
    const char* timer;
};

TEST_F(StatusBarTest, HeartBarLabelAndTimer) {
    // Minutes show as one digit, so 600 s, ten minutes, reads "0:00" and 3661 s, 61 minutes and 1
    // second, reads "1:01". Negative seconds count as 0. With hearts at or over the limit the
    // timer reads "MAX" whatever the seconds, and a limit of 0 counts as full. The bar is cut to
    // whole percents and kept from 0 to 100: 11 of 12 gives 91.
    const HeartCase cases[] = {
        {3, 12, 180, 25, "3:00"},  {3, 12, 65, 25, "1:05"},   {0, 12, 0, 0, "0:00"},
        {11, 12, 599, 91, "9:59"}, {11, 12, 600, 91, "0:00"}, {11, 12, 3661, 91, "1:01"},
        {5, 12, -4, 41, "0:00"},   {12, 12, 42, 100, "MAX"},  {1500, 12, 42, 100, "MAX"},
        {-3, 12, 9, 0, "0:09"},    {0, 0, 9, 100, "MAX"},
    };
    for (const HeartCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + " of " + std::to_string(c.limit));
        game.action = c.action;
        game.actionLimit = c.limit;
        game.actionTime = c.seconds;
        game.setAction();
        game.setActionBar();
        game.setActionTime();
        EXPECT_EQ(actionBar->percentage(), c.percent);
        EXPECT_EQ(timeLabel->string(), c.timer);
    }
    // Left from the last row, which has no hearts.
    EXPECT_EQ(actionLabel->string(), "0");
    game.action = 1500;
    game.setAction();
    EXPECT_EQ(actionLabel->string(), "1,500");
}

TEST_F(StatusBarTest, HeartsShowInTheContestPopupOnlyWhileItIsOpen) {
    auto contest = engine::Sprite::create();
    auto heartLabel = label();
    auto heartBar = engine::ProgressTimer::create(engine::Sprite::create().get());
    game.contestView = contest.get();
    game.contestViewParts.heartLabel = heartLabel.get();
    game.contestViewParts.heartBar = heartBar.get();
    game.action = 6;
    game.actionLimit = 12;

    // While the popup is hidden its widgets must keep their starting values, the "-" and the 0,
    // even though both setters have run.
    contest->setVisible(false);
    game.setAction();
    game.setActionBar();
    EXPECT_EQ(heartLabel->string(), "-");
    EXPECT_EQ(heartBar->percentage(), 0);

    // Opening the popup does not fill it by itself here; the setters have to run again, and 6 of
    // 12 then gives 50.
    contest->setVisible(true);
    game.setAction();
    game.setActionBar();
    EXPECT_EQ(heartLabel->string(), "6");
    EXPECT_EQ(heartBar->percentage(), 50);
}

TEST_F(StatusBarTest, ALevelUpPaysTheNewLevelsRewards) {
    // Reaching the needed exp exactly is enough. The 20 is then taken off, which leaves 0 of the
    // 30 that level 3 needs.
    game.exp = 20;  // exactly what level 2 needs
    game.action = 4;
    game.coin = 1000;
    game.cash = 50;
    game.setExp();

    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.exp, 0);
    EXPECT_EQ(game.nextLevelExp, 30);
    EXPECT_EQ(game.actionLimit, 12);
    EXPECT_EQ(game.action, 12);  // refilled to the new limit
    EXPECT_EQ(game.coin, 1200);
    EXPECT_EQ(game.cash, 52);
    EXPECT_EQ(levelLabel->string(), "LV. 2");
    EXPECT_EQ(expLabel->string(), "0/30");
    EXPECT_EQ(actionLabel->string(), "12");
    EXPECT_EQ(timeLabel->string(), "MAX");
    EXPECT_EQ(actionBar->percentage(), 100);
    EXPECT_EQ(coinLabel->string(), "1,200");
    EXPECT_EQ(cashLabel->string(), "52");
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/Lvup.mp3"));
    // The last field is the cash after the reward, 50 + 2, so the record has to be made after the
    // cash is paid.
    EXPECT_THAT(cashRecords(), ElementsAre("2::2::0::level_up::52"));
    // Built, but there is no shop behind it to show it over yet.
    ASSERT_NE(game.levelUpView, nullptr);
    ASSERT_NE(game.levelUpViewParts.levelUpEffect, nullptr);
    // This test sets neither popupCover nor alertCover, and without them the view is made and
    // attached but stays hidden.
    EXPECT_FALSE(game.levelUpView->isVisible());
    EXPECT_EQ(game.levelUpView->parent(), &game);

    // 0 of 30 is not enough, so a repeated call must not pay or record the same level again.
    game.setExp();  // nothing more is due
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(cashRecords().size(), 1u);
}

TEST_F(StatusBarTest, SeveralLevelsAreTakenOneLevelPerCall) {
    // The calls take 97 down to 77, 47 and 7. The fourth finds 7 of 50 and changes nothing.
    game.exp = 20 + 30 + 40 + 7;  // enough for levels 2, 3 and 4
    // A level-up fills the hearts up to the new limit but leaves a larger number alone.
    game.action = 500;            // above every limit: never lowered
    std::vector<int> levels;
    for (int call = 0; call < 4; ++call) {
        game.setExp();
        levels.push_back(game.level);
    }
    EXPECT_THAT(levels, ElementsAre(2, 3, 4, 4));
    EXPECT_EQ(game.exp, 7);
    EXPECT_EQ(game.nextLevelExp, 50);
    EXPECT_EQ(game.action, 500);
    EXPECT_EQ(game.actionLimit, 14);
    EXPECT_EQ(expLabel->string(), "7/50");
    // Cash starts at 0 and grows by 2, 3 and 4, so the closing balances are 2, 5 and 9. Each level
    // taken makes its own record and its own sound.
    EXPECT_THAT(cashRecords(), ElementsAre("2::2::0::level_up::2", "3::2::0::level_up::5",
                                           "4::2::0::level_up::9"));
    EXPECT_EQ(engine::AudioEngine::shared().effectPaths().size(), 3u);
}

TEST_F(StatusBarTest, TheTopLevelIsTheLast) {
    game.level = 79;
    game.nextLevelExp = 800;
    // Level 80 costs 800, and the 5000 left over is kept as exp at the top level.
    game.exp = 800 + 5000;
    game.setExp();
    EXPECT_EQ(game.level, 80);
    EXPECT_EQ(game.nextLevelExp, 100000000);
    for (int call = 0; call < 3; ++call) game.setExp();
    EXPECT_EQ(game.level, 80);
    EXPECT_EQ(expLabel->string(), "5000/100000000");

    // By the exp rule alone this would be enough for another level, so the top level needs a check
    // of its own.
    game.exp = 100000000;  // no exp at or past the ceiling levels up either
    game.setExp();
    EXPECT_EQ(game.level, 80);
}

TEST_F(StatusBarTest, NoLevelUpInAFriendsShop) {
    game.isFriendCafe = true;
    game.exp = 500;
    // 500 is far above the 20 needed, yet level and exp stay as they are; only the text is
    // updated.
    game.setExp();
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.exp, 500);
    EXPECT_EQ(expLabel->string(), "500/20");
    EXPECT_THAT(java.calls(), IsEmpty());
}

TEST_F(StatusBarTest, DuringTheTutorialRewardsComeWithoutARecord) {
    // A tutorial step of 3 keeps the cash record from being sent, while coins and cash, both
    // starting at 0, are still paid. With the sound off, the level-up must also play no effect.
    game.tutorialStep = 3;
    game.isSound = false;
    game.exp = 20;
    game.setExp();
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.coin, 200);
    EXPECT_EQ(game.cash, 2);
    EXPECT_THAT(java.calls(), IsEmpty());
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), IsEmpty());
}

TEST_F(StatusBarTest, OnceTheShopIsLoadedTheLevelUpPopupShowsAndWobbles) {
    // The two covers are what the rewards test lacks; with them set, the popup is shown at once,
    // over the alert cover.
    auto popupCover = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 100));
    auto alertCover = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 100));
    alertCover->setVisible(false);
    game.popupCover = popupCover.get();
    game.alertCover = alertCover.get();
    // Enough for two levels, 20 + 30, so the second call below levels up while the popup is still
    // open.
    game.exp = 50;

    game.setExp();
    engine::Sprite* view = game.levelUpView;
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(alertCover->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(game.levelUpViewParts.levelUpEffect->rotation(), 10);
    EXPECT_EQ(game.levelUpViewParts.levelUpEffect->numberOfRunningActions(), 1u);

    // Still open at the next level: shown again as it is, with one wobble.
    game.setExp();
    EXPECT_EQ(game.level, 3);
    // The same view must be used again, and a second wobble must not be added to the first, or the
    // two would turn the effect together.
    EXPECT_EQ(game.levelUpView, view);
    EXPECT_EQ(game.levelUpViewParts.levelUpEffect->numberOfRunningActions(), 1u);
}

TEST_F(StatusBarTest, FiguresOutsideTheCatalogueAreBroughtBackIntoIt) {
    struct Case {
        int level;
        int exp;
        int shownLevel;
        int shownExp;
        int nextLevelExp;
    };
    // Levels are brought into 1 to 80, and a corrected level also gets its own next-level exp, 20
    // for level 1 and 100000000 for level 80. Negative exp becomes 0. No row has enough exp for a
    // level-up, so the results come from the correction alone.
    const Case cases[] = {
        {0, 5, 1, 5, 20},
        {-3, 0, 1, 0, 20},
        {200, 40, 80, 40, 100000000},
        {7, -60, 7, 0, 20},  // the level is kept, and so is its next-level exp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game.level = c.level;
        game.exp = c.exp;
        // Set before each row, so a value left by the previous one cannot pass for a corrected
        // one.
        game.nextLevelExp = 20;
        game.setExp();
        EXPECT_EQ(game.level, c.shownLevel);
        EXPECT_EQ(game.exp, c.shownExp);
        EXPECT_EQ(game.nextLevelExp, c.nextLevelExp);
        // The divisor is read from row level - 1, so a level of 0 or 200 left as it was would
        // reach outside the table.
        game.setStar();  // reads the level's divisor
    }

    // A catalogue shorter than the top level ends where its rows end.
    game.levels = levelRows(3);
    // 1000 is well over the 40 needed, but there is no row for level 4, so the level has to stay
    // 3.
    game.level = 3;
    game.exp = 1000;
    game.nextLevelExp = 40;
    game.setExp();
    EXPECT_EQ(game.level, 3);
}

TEST_F(StatusBarTest, RewardsStopAtTheEndOfTheMoneyRange) {
    // The reward for level 2 is 200 coins and only 50 fit. The sum has to be limited before it is
    // stored, because signed overflow is undefined. Cash is already at the limit and must not wrap
    // when its 2 are added.
    game.coin = INT_MAX - 50;
    game.cash = INT_MAX;
    game.exp = 20;
    game.setExp();
    EXPECT_EQ(game.coin, INT_MAX);
    EXPECT_EQ(game.cash, INT_MAX);
}

}  // namespace
