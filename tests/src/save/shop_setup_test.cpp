// The shop set-up that follows the records of the start-up load: the loading bar's steps and
// the hand-over to the music and the game start, the HUD figures, the next level's need, the
// expansions still on offer and the occupancy grids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/animation/animation_cache.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds just the level, width and depth that make a text a shop. Tests append the records they
// need, and with none appended no object is placed.
const std::string kBareShop = "level=1;mapSizeX=6;mapSizeY=6;";

// Keeps every value the loading bar is given, not only the one a frame would show.
class RecordingBar : public engine::ProgressTimer {
  public:
    using engine::ProgressTimer::ProgressTimer;
    // In call order, repeats included, so a test can compare the whole sequence.
    std::vector<float> values;

    // Passing the value on keeps percentage() correct for the tests that read only the bar's
    // present state.
    void setPercentage(float percentage) override {
        values.push_back(percentage);
        engine::ProgressTimer::setPercentage(percentage);
    }
};

// Base for the tests below. loadOnce launches the game, swaps in the recording bar and runs the
// load to its end; the test then steps the director itself when it needs the delayed part.
class ShopSetUpTest : public testkit::ShopFixture {
  protected:
    // The answer taken by one poll, outside a frame, with the bar recording.
    Game* loadOnce(const std::string& answer, const std::string& language = "en") {
        Game* game = launchWithCatalogue(language);
        // The null goes back to the caller, whose ASSERT_NE then ends the test.
        if (!game) return nullptr;
        // The bar must be swapped in before loadData, or the first steps would go to the game's
        // own bar and be missed.
        bar_ = engine::makeRef<RecordingBar>(engine::Sprite::create().get());
        game->loadingBar = bar_.get();
        // The answer has to be waiting before loadData is called, because this single call is
        // expected to take it and finish the shop.
        testkit::postAnswer("nativeLoadData", answer);
        game->loadData(0);
        // A non-fatal check, since GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(game->isShopLoaded);
        return game;
    }

    // Director steps of 0.01 s, so the hand-overs are seen to the hundredth.
    static void stepHundredths(int count) {
        for (int i = 0; i < count; ++i) engine::Director::shared().step(0.01f);
    }

    // Holds a reference of its own, so the values stay readable after the loading view has gone.
    engine::RefPtr<RecordingBar> bar_;
};

TEST_F(ShopSetUpTest, TheBarStepsThroughTheLoadAndTheGameStartsThreeTenthsAfterTheMusic) {
    Game* game = loadOnce(testkit::fixtureB());
    ASSERT_NE(game, nullptr);
    // All five steps come within loadData itself, before the director has moved at all.
    EXPECT_THAT(bar_->values, ElementsAre(30, 40, 50, 60, 70));
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // The load must leave the audio alone; music and volumes belong to the first director step.
    EXPECT_THAT(audio.calls(), IsEmpty());

    // One step of 0.01 s is enough for the first hand-over, which fills the bar and starts the
    // music.
    stepHundredths(1);
    EXPECT_THAT(bar_->values, ElementsAre(30, 40, 50, 60, 70, 100));
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicPath(), "sound/tl_main_v3.mp3");
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.7f);

    // 0.31 s after the load: not at 0.30, by 0.32.
    stepHundredths(29);
    // By now 1 + 29 steps have run, 0.30 s in all: the main timer must not run yet and the loading
    // view must still be up.
    EXPECT_FALSE(game->isScheduled(&Game::mainTimer));
    EXPECT_NE(game->loadingView, nullptr);
    // This makes 32 steps, 0.32 s. The start is looked for between 0.30 and 0.32, so rounding in
    // the summed float steps around 0.31 does not matter.
    stepHundredths(2);
    EXPECT_TRUE(game->isScheduled(&Game::mainTimer));
    EXPECT_EQ(game->loadingView, nullptr);
}

TEST_F(ShopSetUpTest, WithMusicOffTheVolumesAreStillSetAndTheGameStillStarts) {
    // Must be stored before loadOnce, which launches the game; the check of isBgm below proves
    // that the game has picked it up.
    engine::SettingsStore::shared().setBool("isBgm", false);
    Game* game = loadOnce(testkit::fixtureB());
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->isBgm);
    stepHundredths(1);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.7f);
    EXPECT_FLOAT_EQ(bar_->percentage(), 100);
    // With the step above this makes 32, the same point at which the game has started when music
    // is on.
    stepHundredths(31);
    EXPECT_TRUE(game->isScheduled(&Game::mainTimer));
}

TEST_F(ShopSetUpTest, TheHudShowsTheSavedTicketsAndName) {
    // The figures differ from one another so that no label can show another's value and pass; 1234
    // also shows the thousands comma.
    Game* game = loadOnce(kBareShop + "defense=7;cafeName=Moon;coin=1234;cash=56;");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->defenseLabel->string(), "x7");
    EXPECT_EQ(game->cafeNameLabel->string(), "Moon");
    EXPECT_EQ(game->levelLabel->string(), "LV. 1");
    EXPECT_EQ(game->coinLabel->string(), "1,234");
    EXPECT_EQ(game->cashLabel->string(), "56");
    // No quest seen yet.
    EXPECT_TRUE(game->questNewBadge->isVisible());
}

// One saved level and the place in the catalogue where its next need is expected. Rows count from
// 0, so row 3 is the fourth level's.
struct LevelCase {
    int level;
    int row;  // the catalogue row whose need applies; -1 for none
};

// WithParamInterface adds only the parameter; the fixture already brings in testing::Test, which
// TestWithParam would inherit a second time.
class NextLevelTest : public ShopSetUpTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(NextLevelTest, TheNeedComesFromTheRowOfTheNextLevel) {
    const LevelCase& c = GetParam();
    Game* game = loadOnce("level=" + std::to_string(c.level) + ";mapSizeX=6;mapSizeY=6;");
    ASSERT_NE(game, nullptr);
    // The cases at 79 and 80 sit on the end of the table, so they mean something only while it has
    // exactly 80 rows.
    ASSERT_EQ(game->levels->count(), 80u);
    // Without a next row the need is the fixed 100000000 instead of a read past the end of the
    // table.
    const int need = c.row < 0 ? 100000000 : game->levels->at(static_cast<size_t>(c.row))->exp;
    EXPECT_EQ(game->nextLevelExp, need);
}

// Level 79 uses the last row, index 79. Levels 80 and 200 have no next row, and 0 and -5 are
// treated like level 1, which gives row 1.
INSTANTIATE_TEST_SUITE_P(Levels, NextLevelTest,
                         ::testing::Values(LevelCase{1, 1}, LevelCase{3, 3}, LevelCase{79, 79},
                                           LevelCase{80, -1}, LevelCase{200, -1},
                                           // Below the first level: as the first level.
                                           LevelCase{0, 1}, LevelCase{-5, 1}));

struct ExpansionCase {
    int size;
    // Ascending, and compared in list order, so both the content and the order of extendItems are
    // checked.
    std::vector<int> offered;  // the grid sizes still on offer, in their places from 1
};

class ExpansionTest : public ShopSetUpTest, public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(ExpansionTest, OnlyLargerShopsStayOnOfferTheSmallestInPlaceOne) {
    const ExpansionCase& c = GetParam();
    const std::string size = std::to_string(c.size);
    Game* game = loadOnce("level=1;mapSizeX=" + size + ";mapSizeY=" + size + ";");
    ASSERT_NE(game, nullptr);
    std::vector<int> offered;
    // Places must be numbered anew after the smaller sizes are dropped: in a shop of 9 the row for
    // size 10 has place 1, the row for 11 place 2.
    int place = 1;
    for (const Item* row : *game->extendItems) {
        offered.push_back(row->effectValue);
        EXPECT_EQ(row->shopOrder, place++) << row->effectValue;
    }
    EXPECT_EQ(offered, c.offered);
}

// Size 6 keeps all ten larger sizes, 15 keeps one, and 16, the largest, leaves an empty list for
// which the loop checks nothing but the final comparison still holds.
INSTANTIATE_TEST_SUITE_P(Sizes, ExpansionTest,
                         ::testing::Values(ExpansionCase{6, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
                                           ExpansionCase{9, {10, 11, 12, 13, 14, 15, 16}},
                                           ExpansionCase{15, {16}}, ExpansionCase{16, {}}));

TEST_F(ShopSetUpTest, TheGridsAreClearedWholeBeforeTheObjectsAreMarked) {
    // Launched without loading, so the marks can be set first and the load has something to clear.
    Game* game = launchWithCatalogue();
    ASSERT_NE(game, nullptr);
    // Marks of a larger shop, outside the 6 x 6 that loads now.
    game->objectMap[15 * 16 + 15] = 1;
    game->objectMap[7 * 16 + 2] = 1;
    game->objectMap[2 * 16 + 3] = 1;
    // Index 12 and index 9 lie beyond a wall of 6, index 1 within it.
    game->wallXDecoMap[12] = 1;
    game->wallYDecoMap[9] = 1;
    game->wallYDecoMap[1] = 1;
    loadAnswer(game, kBareShop);
    ASSERT_TRUE(game->isShopLoaded);
    // Runs over all 256 cells, not only the 36 of the loaded shop. The bare text places nothing,
    // so a 1 could only be an old mark.
    for (int cell = 0; cell < 16 * 16; ++cell) EXPECT_EQ(game->objectMap[cell], 0) << cell;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(game->wallXDecoMap[i], 0) << i;
        EXPECT_EQ(game->wallYDecoMap[i], 0) << i;
    }
}

// One wall decoration's record, the wall array that must take its mark, and the index of that
// mark.
struct WallDecoCase {
    const char* record;
    bool onXWall;
    int index;
};

class WallDecoMarkTest : public ShopSetUpTest,
                         public ::testing::WithParamInterface<WallDecoCase> {};

TEST_P(WallDecoMarkTest, MarksTheWallItHangsOnAndNoCell) {
    const WallDecoCase& c = GetParam();
    Game* game = loadOnce(kBareShop + c.record);
    ASSERT_NE(game, nullptr);
    // Makes sure the record was loaded as an object, so that a missing mark is not mistaken for a
    // missing box.
    ASSERT_EQ(game->boxes->count(), 1u);
    for (int i = 0; i < 16; ++i) {
        // Both arrays are checked at each index, so a mark on the wrong wall, at the wrong place
        // or on both walls fails.
        EXPECT_EQ(game->wallXDecoMap[i], c.onXWall && i == c.index ? 1 : 0) << "x " << i;
        EXPECT_EQ(game->wallYDecoMap[i], !c.onXWall && i == c.index ? 1 : 0) << "y " << i;
    }
    for (int cell = 0; cell < 16 * 16; ++cell) EXPECT_EQ(game->objectMap[cell], 0) << cell;
}

// At the corner 0:0 the fourth value decides: 2 gives the x wall, 0 and 4 the y wall. Elsewhere
// the cell decides: 0:3 goes to the y wall at 3 even with a 2, and 2:0 to the x wall at 2 even
// with a 0.
INSTANTIATE_TEST_SUITE_P(Walls, WallDecoMarkTest,
                         ::testing::Values(WallDecoCase{"box=0:0:90000:2:0:0:0:0;", true, 0},
                                           WallDecoCase{"box=0:0:90000:0:0:0:0:0;", false, 0},
                                           WallDecoCase{"box=0:0:90000:4:0:0:0:0;", false, 0},
                                           WallDecoCase{"box=0:3:90000:2:0:0:0:0;", false, 3},
                                           WallDecoCase{"box=2:0:90000:0:0:0:0:0;", true, 2}));

TEST_F(ShopSetUpTest, EveryOtherObjectMarksItsCellAndTablesPairWithTheirChairs) {
    Game* game = loadOnce(testkit::fixtureA() + "box=5:5:110000:0:0:0:0:0;");
    ASSERT_NE(game, nullptr);
    // Filled in rising index order, which is the order ElementsAre requires below. The decoration
    // on 5:5 gives 5 * 16 + 5 = 85 and comes last.
    std::vector<int> marked;
    for (int cell = 0; cell < 16 * 16; ++cell)
        if (game->objectMap[cell] == 1) marked.push_back(cell);
    // Oven, coffee machine, the two counters, chairs, tables and the floor decoration.
    EXPECT_THAT(marked, ElementsAre(2 * 16 + 0, 2 * 16 + 2, 2 * 16 + 3, 3 * 16 + 0, 3 * 16 + 2,
                                    3 * 16 + 3, 4 * 16 + 0, 5 * 16 + 0, 5 * 16 + 5));
    ASSERT_EQ(game->tables->count(), 2u);
    ASSERT_EQ(game->chairs->count(), 2u);
    // Partners stand at the same index of both lists and point at each other; the table's cell is
    // one further in y than its chair's.
    for (size_t i = 0; i < 2; ++i) {
        const Box* table = game->tables->at(i);
        const Box* chair = game->chairs->at(i);
        EXPECT_EQ(table->partner, chair);
        EXPECT_EQ(chair->partner, table);
        EXPECT_EQ(table->cell, engine::Point(chair->cell.x, chair->cell.y + 1));
    }
}

TEST_F(ShopSetUpTest, TheListsAreNewAndEmpty) {
    Game* game = launchWithCatalogue();
    ASSERT_NE(game, nullptr);
    // The old lists stay referenced here during the load. A new list therefore cannot be given the
    // old one's address, and the comparison of pointers below is reliable.
    auto oldDrops = engine::makeRef<engine::Array<engine::Sprite>>();
    oldDrops->append(engine::Sprite::create().get());
    game->rewardDrops = oldDrops;
    auto oldGuests = engine::makeRef<engine::Array<Avatar>>();
    oldGuests->append(engine::makeRef<Avatar>().get());
    game->guests = oldGuests;
    loadAnswer(game, kBareShop);
    ASSERT_TRUE(game->isShopLoaded);
    // The lists must be replaced, not just emptied: anyone still holding an old one would
    // otherwise share it with the new shop.
    EXPECT_NE(game->rewardDrops, oldDrops);
    EXPECT_NE(game->guests, oldGuests);
    for (size_t count :
         {game->rewardDrops->count(), game->effectLayers->count(), game->guests->count(),
          game->servers->count(), game->tables->count(), game->chairs->count()})
        EXPECT_EQ(count, 0u);
}

// ---- with the player's records: the staff, the tutorial, the quests

const std::string kExtraTutorialObjects =
    "box=4:3:10001:2:0:0:0:0;box=4:2:20001:2:0:0:0:0;box=5:5:50000:2:2:0:0:0:4;";

// Placed objects of a kind on a cell.
size_t objectsAt(const Game& game, int kind, float x, float y) {
    size_t found = 0;
    for (const Box* box : *game.boxes)
        found += box->kind == kind && box->cell == engine::Point(x, y) ? 1 : 0;
    return found;
}

// Counts direct children of the map layer only. In the tests below the tag is the object's id,
// such as 50000 for the kiosk.
size_t mapSpritesTagged(const Game& game, int tag) {
    size_t found = 0;
    for (const engine::Node* child : game.mapLayer->children()) found += child->tag() == tag;
    return found;
}

TEST_F(ShopSetUpTest, AnInterruptedTutorialStartsAgainWithTheStartingFigures) {
    // The appended step counts because the last record of a key wins. The added boxes stand where
    // the restart is expected to remove things, except the kiosk on (5, 5).
    Game* game = loadOnce(testkit::fixtureB() + "tutorialStep=7;" + kExtraTutorialObjects);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->tutorialStep, 1);
    EXPECT_EQ(game->cash, 5);
    EXPECT_EQ(game->coin, 30000);
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(game->exp, 0);
    EXPECT_EQ(game->action, 20);
    // The need must be worked out again after the level drops from the saved 3 to 1, or it would
    // still be the one for level 4.
    EXPECT_EQ(game->nextLevelExp, game->levels->at(1)->exp);
    // The four quest slots return to quests 0 to 3, with status, goals and repeat count at zero.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game->questList[i], i);
        for (int value : {game->questStatus[i], game->sub1_Goal[i], game->sub2_Goal[i],
                          game->sub3_Goal[i], game->repeatCnt[i]})
            EXPECT_EQ(value, 0) << "slot " << i;
    }
    // Employee 1 was serving; now nobody does.
    EXPECT_EQ(game->characters->at(1)->state, 0);
    EXPECT_EQ(game->servers->count(), 0u);
    // Resetting the staff takes the servers away but leaves the cook in place.
    ASSERT_NE(game->chef, nullptr);

    // Machines stay in the shop and lose only their contents; a counter must also hide its food
    // picture, which would otherwise show a dish that is gone.
    for (const Box* box : *game->boxes) {
        if (box->kind == kBoxCounter) {
            EXPECT_EQ(box->state, 0);
            EXPECT_EQ(box->food, 0);
            EXPECT_EQ(box->stock, 0);
            EXPECT_FALSE(box->foodSprite->isVisible());
        } else if (box->kind == kBoxOven || box->kind == kBoxCoffeeMachine) {
            // No dish: the oven's bare cake id, as its save loads it.
            EXPECT_EQ(box->state, 0);
            EXPECT_EQ(box->food, box->kind == kBoxOven ? 10000 : 0);
        }
    }
    // The three objects the tutorial places go, sprites and the chair's back with them;
    // the second kiosk stays.
    EXPECT_EQ(objectsAt(*game, kBoxKiosk, 0, 2), 0u);
    EXPECT_EQ(objectsAt(*game, kBoxTable, 4, 3), 0u);
    EXPECT_EQ(objectsAt(*game, kBoxChair, 4, 2), 0u);
    EXPECT_EQ(objectsAt(*game, kBoxKiosk, 5, 5), 1u);
    // The same text loads 12 objects when the tutorial is not restarted; three are removed, which
    // leaves 9.
    EXPECT_EQ(game->boxes->count(), 9u);
    EXPECT_EQ(mapSpritesTagged(*game, 50000), 1u);
    EXPECT_EQ(mapSpritesTagged(*game, 10001), 2u);
    EXPECT_EQ(mapSpritesTagged(*game, 20001), 2u);
    // The cells of removed objects must be freed in the grid too, or they would stay blocked with
    // nothing on them. The kiosk on (5, 5) keeps its mark.
    EXPECT_EQ(game->objectMap[0 * 16 + 2], 0);
    EXPECT_EQ(game->objectMap[4 * 16 + 3], 0);
    EXPECT_EQ(game->objectMap[5 * 16 + 5], 1);
    // The present from Java is gone; the stored object stays.
    EXPECT_EQ(game->presentItems->count(), 0u);
    EXPECT_EQ(game->storageItems->count(), 1u);
    // Kept as saved.
    EXPECT_EQ(game->mapSizeX, 6);
    // A saved figure outside the starting set, so the restart has to leave it alone.
    EXPECT_EQ(game->foodPoint, 42);
}

TEST_F(ShopSetUpTest, AnOrderLeftInAnInterruptedTutorialIsDroppedAndTheMachineShowsIdle) {
    std::string text = testkit::fixtureA();
    const std::string oven = "box=5:0:30000:2:0:0:0:0:1;";
    // The new record sets the fifth value, the state, to 1 and the seventh, the food, to 10003. If
    // the old record were not in the fixture, replace would throw instead of testing the wrong
    // text.
    text.replace(text.find(oven), oven.size(), "box=5:0:30000:2:1:0:10003:0:1;");
    Game* game = loadOnce(text + "tutorialStep=3;");
    ASSERT_NE(game, nullptr);
    const Box& machine = *game->boxes->at(0);
    ASSERT_EQ(machine.kind, kBoxOven);
    EXPECT_EQ(machine.state, 0);
    EXPECT_EQ(machine.food, 10000);
    // A machine with an order waiting is drawn at opacity 150, so the full 255 shows that its look
    // was reset along with its state.
    EXPECT_EQ(machine.sprite->opacity(), 255);
    ASSERT_NE(game->chef, nullptr);
    // The order must not reach the cook's queue either, or he would be sent to a machine that has
    // nothing to make.
    EXPECT_TRUE(game->chef->todo.empty());
}

// The parameter is the saved tutorial step; 0 and 1 lie just below the point where a restart
// begins.
class TutorialKeptTest : public ShopSetUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialKeptTest, StepsBeforeTheSecondAreLoadedAsSaved) {
    const int step = GetParam();
    // Apart from the step this is the text of the restart test, so any difference in the results
    // comes from the step alone.
    Game* game = loadOnce(testkit::fixtureB() + "tutorialStep=" + std::to_string(step) + ";" +
                          kExtraTutorialObjects);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->tutorialStep, step);
    EXPECT_EQ(game->coin, 31250);
    EXPECT_EQ(game->level, 3);
    EXPECT_EQ(game->questList[0], 4);
    EXPECT_EQ(game->characters->at(1)->state, 2);
    EXPECT_EQ(game->servers->count(), 1u);
    EXPECT_EQ(objectsAt(*game, kBoxKiosk, 0, 2), 1u);
    EXPECT_EQ(objectsAt(*game, kBoxTable, 4, 3), 1u);
    EXPECT_EQ(objectsAt(*game, kBoxChair, 4, 2), 1u);
    // The nine objects that outlive a restart plus the kiosk, table and chair that it would
    // remove.
    EXPECT_EQ(game->boxes->count(), 12u);
    EXPECT_EQ(game->presentItems->count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialKeptTest, ::testing::Values(0, 1));

// statuses is appended to the fixture's text; an empty string leaves the fixture's own questStatus
// in force.
struct BadgeCase {
    const char* statuses;
    bool shown;
};

class QuestBadgeTest : public ShopSetUpTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(QuestBadgeTest, ShowsOnlyWhileAQuestIsUnseen) {
    Game* game = loadOnce(testkit::fixtureB() + GetParam().statuses);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->questNewBadge->isVisible(), GetParam().shown);
}

// A single 0 in any slot shows the badge: the fixture has one in the third, the last case in the
// first. With 1:1:2:2 there is none and the badge hides.
INSTANTIATE_TEST_SUITE_P(Statuses, QuestBadgeTest,
                         ::testing::Values(BadgeCase{"", true},  // 1:1:0:2
                                           BadgeCase{"questStatus=1:1:2:2;", false},
                                           BadgeCase{"questStatus=0:1:2:2;", true}));

TEST_F(ShopSetUpTest, TheCookStandsBesideTheMachinesAsAStillTwinOfItsHiddenBody) {
    Game* game = loadOnce(testkit::fixtureA());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->chef, nullptr);
    const Avatar& cook = *game->chef;
    // Next to the machines' mean cell (3, 0), which a counter takes.
    EXPECT_EQ(cook.cell, engine::Point(3, 1));
    EXPECT_EQ(cook.sheetName, "chef");
    EXPECT_EQ(cook.speed, 3);
    EXPECT_EQ(cook.gender, 2);
    EXPECT_TRUE(cook.todo.empty());
    EXPECT_FALSE(cook.isBusy);
    const engine::Point at = game->getPositionFromPath(engine::Point(3, 1));
    // Both sprites have the same picture, place and depth, so showing one instead of the other
    // does not make the cook jump.
    for (engine::Sprite* sprite : {cook.bodySprite, cook.chefSprite}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->textureFile(), "character/chef_s.png");
        EXPECT_EQ(sprite->parent(), game->mapLayer);
        // Depth follows the cell as (x + y) * 10 + 100, here (3 + 1) * 10 + 100.
        EXPECT_EQ(sprite->zOrder(), 140);
        EXPECT_EQ(sprite->position(), at);
    }
    // They must be two sprites; hiding the body would otherwise hide the cook as well.
    EXPECT_NE(cook.bodySprite, cook.chefSprite);
    EXPECT_FALSE(cook.bodySprite->isVisible());
    EXPECT_TRUE(cook.chefSprite->isVisible());

    const engine::Size size = cook.bodySprite->contentSizeInPixels();
    const float w = size.width;
    const float h = size.height;
    ASSERT_NE(cook.traySprite, nullptr);
    // The tray hangs on the hidden body, not on the visible twin, and its offsets are taken from
    // the body's size.
    EXPECT_EQ(cook.traySprite->parent(), cook.bodySprite);
    EXPECT_EQ(cook.traySprite->textureFile(), game->writeablePath + "/drink/1_drink_3.png");
    EXPECT_EQ(cook.traySprite->positionInPixels(), engine::Point(w / 2 - 10, h / 2 + 10));
    EXPECT_FALSE(cook.traySprite->isVisible());
    // Ties each shadow to the sprite it must hang on, so that whichever twin is visible has one.
    struct Shadow {
        engine::Sprite* sprite;
        engine::Sprite* parent;
    };
    for (Shadow s : {Shadow{cook.shadowSprite, cook.bodySprite},
                     Shadow{cook.chefShadowSprite, cook.chefSprite}}) {
        ASSERT_NE(s.sprite, nullptr);
        EXPECT_EQ(s.sprite->parent(), s.parent);
        EXPECT_EQ(s.sprite->textureFile(), "character/shadow.png");
        EXPECT_EQ(s.sprite->positionInPixels(), engine::Point(w / 2, h / 2 + 5));
        EXPECT_EQ(s.sprite->zOrder(), 0);
        EXPECT_TRUE(s.sprite->isVisible());
    }
    // Its animations are registered.
    EXPECT_NE(engine::AnimationCache::shared().animationByName("chefwalk_1"), nullptr);
    EXPECT_EQ(game->servers->count(), 0u);
}

TEST_F(ShopSetUpTest, WithoutAHiredCookThereIsNone) {
    // The appended record overrides the fixture's hired cook by setting employee 0 to state 0.
    Game* game = loadOnce(testkit::fixtureA() + "character=0:0;");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->chef, nullptr);
    // A null chef alone would not show a sprite left on the map, so the layer is searched too. The
    // cast relies on each direct child of the map layer being a Sprite.
    for (const engine::Node* child : game->mapLayer->children())
        EXPECT_NE(static_cast<const engine::Sprite*>(child)->textureFile(), "character/chef_s.png");
}

TEST_F(ShopSetUpTest, ServersSpreadOverFreeCellsEachPlacedAfterTheOnesBefore) {
    // The two bodies get different sizes, placed before the load, so offsets taken from the wrong
    // body fail: half the height is 60 for one and 55 for the other.
    ASSERT_TRUE(testkit::placePicture(assets, "character/manbody_s.png", 80, 120));
    ASSERT_TRUE(testkit::placePicture(assets, "character/girlbody_s.png", 70, 110));
    // State 2 is serving, so all three employees must appear as servers beside the cook.
    Game* game = loadOnce(testkit::fixtureA() + "character=1:2;character=2:2;character=3:2;");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->chef, nullptr);
    ASSERT_EQ(game->servers->count(), 3u);
    // What sets one server apart from the next; the list follows the order of the character
    // records.
    struct Expected {
        engine::Point cell;
        const char* body;
        const char* head;
        std::string sheet;
        int speed;
    };
    // Around the mean cell (2, 1) of the counters and tables, past the cook on (3, 1).
    const Expected expected[] = {
        {{2, 1}, "character/manbody_s.png", "character/ryan_s.png", "ryan", 0},
        {{1, 1}, "character/girlbody_s.png", "character/grace_s.png", "grace", 1},
        {{1, 2}, "character/girlbody_s.png", "character/bella_s.png", "bella", 0},
    };
    // The counters and tables lie on (2, 0), (3, 0), (2, 3) and (3, 3). Their mean (2.5, 1.5) is
    // cut to (2, 1), which the first server takes; the others must find cells not yet taken by
    // staff.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Avatar& server = *game->servers->at(i);
        const Expected& e = expected[i];
        EXPECT_EQ(server.cell, e.cell);
        // People do not mark the object grid, so the cell still reads 0 and the placing has to
        // look at the earlier staff themselves.
        EXPECT_EQ(game->objectMap[static_cast<int>(e.cell.x) * 16 + static_cast<int>(e.cell.y)], 0);
        EXPECT_EQ(server.sheetName, e.sheet);
        EXPECT_EQ(server.speed, e.speed);
        engine::Sprite* body = server.bodySprite;
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->textureFile(), e.body);
        EXPECT_EQ(body->parent(), game->mapLayer);
        EXPECT_TRUE(body->isVisible());
        // For (2, 1) and (1, 2) this gives 130, for (1, 1) 120, so people further along the grid
        // are drawn in front.
        EXPECT_EQ(body->zOrder(), static_cast<int>((e.cell.x + e.cell.y) * 10 + 100));
        const engine::Size size = body->contentSizeInPixels();
        const float w = size.width;
        const float h = size.height;
        // The body's height goes into the position, so bodies of different heights get their own
        // places on the same kind of cell.
        EXPECT_EQ(body->position(), game->getPositionFromPath(e.cell, static_cast<int>(h)));
        EXPECT_EQ(server.hairSprite->textureFile(), e.head);
        EXPECT_EQ(server.hairSprite->parent(), body);
        EXPECT_EQ(server.hairSprite->positionInPixels(), engine::Point(w / 2, h / 2));
        EXPECT_EQ(server.traySprite->parent(), body);
        // Depth 1 within the body, unlike the cook's shadow at 0.
        EXPECT_EQ(server.traySprite->zOrder(), 1);
        EXPECT_EQ(server.traySprite->positionInPixels(), engine::Point(w / 2 - 10, h / 2));
        EXPECT_FALSE(server.traySprite->isVisible());
        EXPECT_EQ(server.shadowSprite->textureFile(), "character/shadow.png");
        EXPECT_EQ(server.shadowSprite->positionInPixels(), engine::Point(w / 2, h / 2 + 5));
        EXPECT_TRUE(server.todo.empty());
    }
    // The body sheets and head animations are registered.
    engine::AnimationCache& animations = engine::AnimationCache::shared();
    // Takes samples from both body sheets and all three heads; a missing one would leave that part
    // without its animation when the server moves.
    for (const char* name :
         {"manwalk_1", "girlwalk_1", "ryanwalk_1", "gracewalk_1", "bellaserving_7"})
        EXPECT_NE(animations.animationByName(name), nullptr) << name;
}

TEST_F(ShopSetUpTest, OrdersPaidBeforeTheRestartAreQueuedOnTheCookInShopOrder) {
    std::string text = testkit::fixtureA();
    // Turns both idle machines into ones with a paid order: the fifth value becomes state 1 and
    // the seventh the dish, 10003 for the oven and 2 for the coffee machine.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"box=5:0:30000:2:0:0:0:0:1;",
                                              "box=5:0:30000:2:1:0:10003:0:1;"},
          {"box=4:0:60000:2:0:0:0:0:2;", "box=4:0:60000:2:1:0:2:0:2;"}})
        text.replace(text.find(from), from.size(), to);
    // Step 0 keeps the tutorial from starting again, which would drop the orders.
    Game* game = loadOnce(text + "tutorialStep=0;");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->chef, nullptr);
    // The cook sets off for the oven at once; the coffee machine waits its turn.
    EXPECT_EQ(game->chef->target.get(), game->boxes->at(0));  // the oven
    EXPECT_TRUE(game->chef->isBusy);
    // The oven has already left the queue as the present target, so only the coffee machine
    // remains in it.
    ASSERT_EQ(game->chef->todo.count(), 1u);
    EXPECT_EQ(game->chef->todo.at(0), game->boxes->at(1));  // the coffee machine
    // Setting off does not change a machine: both stay in state 1, dimmed to 150, with their
    // dishes kept.
    for (const Box* machine : {game->boxes->at(0), game->boxes->at(1)}) {
        EXPECT_EQ(machine->state, 1);
        EXPECT_EQ(machine->sprite->opacity(), 150);
    }
    EXPECT_EQ(game->boxes->at(0)->food, 10003);
    EXPECT_EQ(game->boxes->at(1)->food, 2);
}

}  // namespace
