// The floor, walls, door and placed objects a load builds on the map layer: the new player's
// shop and a written one object by object, the odd records a save can hold, and the records
// that are skipped or made idle because they point off the shop, the catalogue or the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/ui/sprite.h"
#include "testkit/image_files.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

using engine::Point;
using engine::Sprite;

// The pictures the shops below name, at the sizes the positions are worked out with: the
// item pictures in the writable folder, the shared marks in the packaged art.
struct Picture {
    // A path relative to its root: the writable folder for item pictures, the packaged assets for
    // the shared marks. It is also the string the tests compare with a sprite's texture file, with
    // the writable folder put in front for item pictures.
    const char* path;
    int width;
    int height;
};
// The heights feed straight into the expected positions: a placed object's y includes half its
// picture's height, and the marks over a machine hang from its top edge. Changing a size here
// moves the numbers in the tests below; making the oven 120 high instead of 110, for instance,
// raises its expected y from 905 to 910 and its balloon from 130 to 140.
constexpr Picture kItemPictures[] = {
    {"item/oven/oven_1_1.png", 90, 110},
    {"item/coffeemachine/coffeemachine_1_1.png", 80, 100},
    {"item/counter/2_counter_1.png", 120, 90},
    {"item/chair/2_chair_1.png", 60, 80},
    {"item/chair/2_chair_3.png", 60, 80},
    {"item/chair/2_chair_5.png", 60, 80},
    {"item/chair/2_chair_7.png", 60, 80},
    {"item/chair/2_chairback_3.png", 60, 50},
    {"item/chair/2_chairback_5.png", 60, 50},
    {"item/table/2_table_1.png", 120, 80},
    {"item/vending/vending_1_7.png", 120, 140},
    {"item/wall_deco/1_walldeco_1.png", 50, 50},
    {"item/wall_deco/1_walldeco_7.png", 50, 50},
    {"item/floor_deco/1_floordeco_7.png", 60, 82},
    {"item/floor/4_floor_1.png", 120, 60},
    {"item/wallpaper/3_wall_1.png", 60, 180},
    {"item/wallpaper/3_wall_7.png", 60, 180},
    {"item/gate/3_gate_1.png", 60, 180},
    {"item/door/1_door_close.png", 60, 120},
    {"item/door/1_door_open.png", 60, 120},
    {"item/door/1_door_frame_f.png", 60, 120},
    {"drink/1_drink_2.png", 60, 40},
    {"drink/1_drink_3.png", 40, 40},
    {"drink/2_drink_3.png", 40, 40},
    {"cake/1_cake_3.png", 40, 40},
    {"cake/3_cake_2.png", 60, 40},
    {"cake/3_cake_3.png", 40, 40},
};
// The rebirth balloon (44) differs in size from the plain one (40), and the smile (30) from the
// dish pictures (40). The size checks for states 6 and 7 depend on this, since equal sizes could
// not show that a sprite took the size of its new picture.
constexpr Picture kArtPictures[] = {
    {"image/ui/etc/info.png", 40, 40},
    {"image/ui/etc/info_rebirth.png", 44, 44},
    {"image/ui/etc/smile.png", 30, 30},
    {"image/ui/etc/cooking_info_bad.png", 20, 20},
    {"image/ui/popup/levelup_coin.png", 30, 30},
    {"image/ui/popup/apply_new.png", 40, 20},
    {"image/ui/popup/profile_1_74.jpg", 74, 74},
    {"image/ui/popup/apply_outline.png", 80, 80},
    {"image/ui/popup/apply_complete.png", 50, 20},
};

// A 6 x 6 shop with nothing in it but the records given.
std::string bareShop(const std::string& records) {
    // Records are key=fields; entries, each closed by its own semicolon. A box runs x:y:item
    // id:facing:state:elapsed:food:stock, and then a last number that is the sequence number for
    // ovens, coffee machines and kiosks but the food kind for counters. The ten thousands of the
    // id give the kind and the rest the index, so 40001 is a counter with index 1.
    return "level=1;mapSizeX=6;mapSizeY=6;" + records;
}

// A test calls load() once per launch and then reads the Game it returns. item() depends on the
// folder that load() stores, so it is only meaningful after a load has succeeded.
class ShopGridTest : public testkit::ShopFixture {
  protected:
    // The start-up caches the shared marks, so the pictures are in place before it runs.
    Game* load(const std::string& answer) {
        // The checks in this helper are the non-fatal kind because gtest's ASSERT macros need a
        // function returning void. A failed launch therefore comes back as a null pointer, which
        // each test checks with ASSERT_NE before going on.
        for (const Picture& p : kItemPictures)
            EXPECT_TRUE(testkit::placePicture(writable, p.path, p.width, p.height)) << p.path;
        for (const Picture& p : kArtPictures)
            EXPECT_TRUE(testkit::placePicture(assets, p.path, p.width, p.height)) << p.path;
        Game* game = launchWithCatalogue();
        if (!game) return nullptr;
        // Loading comes after the launch has produced a game with its catalogue, because the
        // records name items by catalogue id.
        loadAnswer(game, answer);
        EXPECT_TRUE(game->isShopLoaded);
        folder = game->writeablePath;
        return game;
    }

    // An item picture by its path in the writable folder.
    std::string item(const std::string& path) const { return folder + "/" + path; }

    // Every sprite of the map layer at that drawing order.
    static std::vector<Sprite*> spritesAt(const Game* game, int z) {
        // The result keeps the order of the layer's child list, which the test of two tiles on one
        // cell relies on. The cast is unchecked, so this may only be called for a drawing order
        // that holds nothing but sprites; the tests use it for 40, the order of the floor tiles.
        std::vector<Sprite*> out;
        for (engine::Node* child : game->mapLayer->children()) {
            if (child->zOrder() == z) out.push_back(static_cast<Sprite*>(child));
        }
        return out;
    }

    // Compares the picture by texture file, so it suits sprites made from a picture file and not
    // those made from a named frame. The position is in pixels, unlike the kiosk's marks, which
    // are compared in points.
    static void expectSprite(const Sprite* sprite, const std::string& picture, Point position,
                             int z, int tag, bool visible) {
        // A fatal failure leaves this helper only, which keeps the lines below from reading a null
        // sprite. The calling test carries on with its next check.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->textureFile(), picture);
        EXPECT_FLOAT_EQ(sprite->positionInPixels().x, position.x);
        EXPECT_FLOAT_EQ(sprite->positionInPixels().y, position.y);
        EXPECT_EQ(sprite->zOrder(), z);
        EXPECT_EQ(sprite->tag(), tag);
        EXPECT_EQ(sprite->isVisible(), visible);
    }

    // Names a sprite for failure messages: the frame name when it has one, as the steam and zzz
    // do, otherwise the texture file. It accepts null.
    static std::string pictureOf(const Sprite* sprite) {
        if (!sprite) return "(none)";
        return sprite->frameName().empty() ? sprite->textureFile() : sprite->frameName();
    }

    // Each case of a table on a process of its own, as a fresh test would have it.
    void startAfresh() {
        // Running the fixture's own pair in this order leaves it set up again, so the TearDown
        // that gtest runs at the end of the test still has its matching SetUp. Nothing taken from
        // the earlier game may be used after this call, so the loops fetch the game and its boxes
        // anew for each case.
        TearDown();
        SetUp();
    }

    // Taken from the game's own path by load(), so expected pictures are spelled with the same
    // prefix the game uses.
    std::string folder;
};

// The marks over a machine, each shown or hidden.
struct MachineMarks {
    // The order of these five fields matters, as the tables fill them by position: {true, false,
    // true, true, false} means balloon, dish and bad mark.
    bool info;
    bool zzz;
    bool dish;
    bool bad;
    bool steam;
};

// Applies to ovens and coffee machines, whose boxes carry all five sprites. Each sprite must exist
// even when its mark is hidden, because a state shows or hides marks and a hidden one is still a
// sprite.
void expectMarks(const Box& box, MachineMarks marks) {
    ASSERT_TRUE(box.infoSprite && box.idleSprite && box.readySprite && box.badSprite &&
                box.steamSprite);
    EXPECT_EQ(box.infoSprite->isVisible(), marks.info) << "info balloon";
    EXPECT_EQ(box.idleSprite->isVisible(), marks.zzz) << "zzz";
    EXPECT_EQ(box.readySprite->isVisible(), marks.dish) << "dish";
    EXPECT_EQ(box.badSprite->isVisible(), marks.bad) << "bad mark";
    EXPECT_EQ(box.steamSprite->isVisible(), marks.steam) << "steam";
}

TEST_F(ShopGridTest, TheNewPlayersObjectsOneByOne) {
    Game* game = load("no_data");
    ASSERT_NE(game, nullptr);
    // The K of the formula below works out at 70 for the machines and counters and 65 for chairs
    // and tables. The oven at 5, 0 is 110 high, so its y is 55 - 70 + 1070 - 150 = 905. The
    // drawing order is 100 + 10 * (x + y), which puts cells nearer the viewer in front: 150 for
    // the oven. The tag is the item id, such as 40001.
    struct Row {
        const char* what;
        int kind;
        int itemIndex;
        Point cell;
        int facing;
        int state;
        int food;
        int seq;
        const char* picture;
        Point position;
        int z;
        int tag;
    };
    // Positions: (1340 + (y - x) * 60, h / 2 - K + 1070 - (x + y) * 30).
    const std::vector<Row> rows = {
        {"oven",
         kBoxOven,
         0,
         {5, 0},
         2,
         0,
         10000,
         1,
         "item/oven/oven_1_1.png",
         {1040, 905},
         150,
         30000},
        {"coffee machine",
         kBoxCoffeeMachine,
         0,
         {4, 0},
         2,
         0,
         0,
         2,
         "item/coffeemachine/coffeemachine_1_1.png",
         {1100, 930},
         140,
         60000},
        {"counter at 3",
         kBoxCounter,
         1,
         {3, 0},
         2,
         0,
         0,
         0,
         "item/counter/2_counter_1.png",
         {1160, 955},
         130,
         40001},
        {"counter at 2",
         kBoxCounter,
         1,
         {2, 0},
         2,
         0,
         0,
         0,
         "item/counter/2_counter_1.png",
         {1220, 985},
         120,
         40001},
        {"chair at 2, 2",
         kBoxChair,
         1,
         {2, 2},
         2,
         0,
         0,
         0,
         "item/chair/2_chair_1.png",
         {1340, 925},
         140,
         20001},
        {"chair at 3, 2",
         kBoxChair,
         1,
         {3, 2},
         2,
         0,
         0,
         0,
         "item/chair/2_chair_1.png",
         {1280, 895},
         150,
         20001},
        {"table at 2, 3",
         kBoxTable,
         1,
         {2, 3},
         2,
         0,
         0,
         0,
         "item/table/2_table_1.png",
         {1400, 895},
         150,
         10001},
        {"table at 3, 3",
         kBoxTable,
         1,
         {3, 3},
         2,
         0,
         0,
         0,
         "item/table/2_table_1.png",
         {1340, 865},
         160,
         10001},
    };
    // Fatal, because the loop and the fixed indexes further down go by position: 0 and 1 are the
    // machines, 2 and 3 the counters, 4 and 5 the chairs, 6 and 7 the tables.
    ASSERT_EQ(game->boxes->count(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what);
        const Box& box = *game->boxes->at(i);
        EXPECT_EQ(box.kind, row.kind);
        EXPECT_EQ(box.itemIndex, row.itemIndex);
        EXPECT_EQ(box.cell.x, row.cell.x);
        EXPECT_EQ(box.cell.y, row.cell.y);
        EXPECT_EQ(box.direction, row.facing);
        EXPECT_EQ(box.state, row.state);
        EXPECT_EQ(box.food, row.food);
        EXPECT_EQ(box.seq, row.seq);
        EXPECT_EQ(box.elapsed, 0);
        EXPECT_EQ(box.duration, 0);
        // The shop set-up pairs each chair with the table it faces.
        EXPECT_EQ(box.partner != nullptr, box.kind == kBoxTable || box.kind == kBoxChair);
        EXPECT_EQ(box.sprite->parent(), game->mapLayer);
        expectSprite(box.sprite, item(row.picture), row.position, row.z, row.tag, true);
    }
    // The key leaves off the trailing number of the picture's name: oven_1_1.png belongs to the
    // key oven_1.
    EXPECT_EQ(game->boxes->at(0)->imageKey, "oven_1");
    EXPECT_EQ(game->boxes->at(1)->imageKey, "coffeemachine_1");

    // The machines wait for an order: the balloon and the zzz, over a placeholder dish.
    for (size_t i : {0u, 1u}) {
        const Box& machine = *game->boxes->at(i);
        SCOPED_TRACE(i == 0 ? "oven" : "coffee machine");
        expectMarks(machine, {true, true, false, false, false});
        // Children stand on the picture: 90 x 110 for the oven, 80 x 100 for the machine.
        const engine::Size size = machine.sprite->contentSizeInPixels();
        // Offsets are worked out from the loaded picture, so one table serves both machines. For
        // the oven, 90 x 110, the steam belongs at 45, 135 and the bad mark at 50, 143; for the
        // coffee machine, 80 x 100, they belong at 40, 130 and 45, 133.
        const float w = size.width;
        const float h = size.height;
        EXPECT_EQ(machine.steamSprite->frameName(), "cooking_steam_01.png");
        EXPECT_EQ(machine.idleSprite->frameName(), "cooking_zzz_01.png");
        EXPECT_EQ(machine.infoSprite->textureFile(), "image/ui/etc/info.png");
        EXPECT_EQ(machine.badSprite->textureFile(), "image/ui/etc/cooking_info_bad.png");
        // With no dish chosen the hidden sprite still names a picture, number 1 of the machine's
        // own food: a cake for the oven, a drink for the coffee machine.
        EXPECT_EQ(machine.readySprite->textureFile(),
                  item(i == 0 ? "cake/1_cake_3.png" : "drink/1_drink_3.png"));
        const struct {
            const Sprite* sprite;
            Point at;
        } children[] = {
            {machine.steamSprite, {w / 2, h / 2 + 80}}, {machine.infoSprite, {w / 2, h + 20}},
            {machine.idleSprite, {w / 2, h + 25}},      {machine.readySprite, {w / 2, h + 40}},
            {machine.badSprite, {w / 2 + 5, h + 33}},
        };
        for (const auto& child : children) {
            EXPECT_EQ(child.sprite->parent(), machine.sprite) << pictureOf(child.sprite);
            EXPECT_EQ(child.sprite->positionInPixels(), child.at) << pictureOf(child.sprite);
        }
    }
    // A fixed figure beside the computed ones: 110 + 20. It fails if the oven's picture loads at
    // another height, which the table above would simply follow.
    EXPECT_FLOAT_EQ(game->boxes->at(0)->infoSprite->positionInPixels().y, 130);

    // The counters stand empty: the dish hidden, the food kind as saved.
    for (size_t i : {2u, 3u}) {
        const Box& counter = *game->boxes->at(i);
        EXPECT_EQ(counter.stock, 0);
        EXPECT_EQ(counter.foodKind, 0);
        ASSERT_NE(counter.foodSprite, nullptr);
        EXPECT_EQ(counter.foodSprite->parent(), counter.sprite);
        EXPECT_FALSE(counter.foodSprite->isVisible());
        EXPECT_EQ(counter.foodSprite->textureFile(), item("drink/1_drink_2.png"));
        // The counter is 120 x 90, so the dish sits 5 right of the middle and 5 above the top
        // edge.
        EXPECT_EQ(counter.foodSprite->positionInPixels(), Point(65, 95));
    }
    // Chairs facing +y are seen from the front: their backs stand hidden, nine orders up.
    for (size_t i : {4u, 5u}) {
        const Box& chair = *game->boxes->at(i);
        ASSERT_NE(chair.infoSprite, nullptr);
        // The back is placed by the chair's formula but with its own height of 50: 25 - 65 + 1070
        // - 120 = 910 for the chair at 2, 2, and 30 less for the one at 3, 2.
        const float y = i == 4 ? 910 : 880;
        expectSprite(chair.infoSprite, item("item/chair/2_chairback_3.png"),
                     {chair.sprite->positionInPixels().x, y}, chair.sprite->zOrder() + 9,
                     Sprite::kNoTag, false);
        EXPECT_EQ(chair.infoSprite->parent(), game->mapLayer);
    }
    // The table's dish waits hidden, above the table.
    for (size_t i : {6u, 7u}) {
        const Box& table = *game->boxes->at(i);
        ASSERT_NE(table.foodSprite, nullptr);
        EXPECT_EQ(table.foodSprite->parent(), table.sprite);
        EXPECT_EQ(table.foodSprite->textureFile(), item("drink/1_drink_3.png"));
        // The table is 120 x 80, so this is the middle, 10 above the top edge. The dish is the
        // table's child and yet carries the table's own drawing order, 150 or 160.
        EXPECT_EQ(table.foodSprite->positionInPixels(), Point(60, 90));
        EXPECT_EQ(table.foodSprite->zOrder(), table.sprite->zOrder());
        EXPECT_FALSE(table.foodSprite->isVisible());
    }
}

TEST_F(ShopGridTest, TheNewPlayersFloorWallsAndDoor) {
    Game* game = load("no_data");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(spritesAt(game, 40).size(), 36u);
    for (int x = 0; x < Game::kGridSide; ++x) {
        for (int y = 0; y < Game::kGridSide; ++y) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const Sprite* tile = game->floorSprites[x][y];
            // The sprite arrays span the largest grid, not the shop's size, so places beyond the 6
            // x 6 shop must hold null.
            if (x >= 6 || y >= 6) {
                EXPECT_EQ(tile, nullptr);
                continue;
            }
            // Tiles share one drawing order. The picture number is the item's index plus one: tag
            // 100003 has index 3 and shows 4_floor_1.png.
            expectSprite(tile, item("item/floor/4_floor_1.png"),
                         {1340.0f + (y - x) * 60.0f, 1024.0f - (x + y) * 30.0f}, 40, 100003, true);
        }
    }
    for (int p = 0; p < Game::kGridSide; ++p) {
        SCOPED_TRACE(p);
        if (p >= 6) {
            EXPECT_EQ(game->wallXSprites[p], nullptr);
            EXPECT_EQ(game->wallYSprites[p], nullptr);
            continue;
        }
        // The two walls run away from the corner at the same height, 60 to either side and 30 down
        // per place. At equal places the wall along x is drawn 5 above the wall along y, 95
        // against 90 at the corner.
        const float y = 1146.0f - 30.0f * p;
        expectSprite(game->wallXSprites[p],
                     item(p == 1 ? "item/gate/3_gate_1.png" : "item/wallpaper/3_wall_1.png"),
                     {1307.0f - 60.0f * p, y}, 10 * p + 95, 70002, true);
        // The wall along y uses picture 7 of the same wallpaper, and none of its places is a gate.
        expectSprite(game->wallYSprites[p], item("item/wallpaper/3_wall_7.png"),
                     {1373.0f + 60.0f * p, y}, 10 * p + 90, 70002, true);
    }
    // Open, closed, frame; the door stands at place 1 of the wall along x.
    expectSprite(game->doorSprites[0], item("item/door/1_door_open.png"), {1248, 1116}, 100, 130000,
                 false);
    // The gate at place 1 has drawing order 105. The open door at 100 is therefore drawn behind
    // it, while the closed door and the frame at 106 are drawn in front.
    expectSprite(game->doorSprites[1], item("item/door/1_door_close.png"), {1248, 1116}, 106,
                 130000, true);
    expectSprite(game->doorSprites[2], item("item/door/1_door_frame_f.png"), {1248, 1114}, 106,
                 130000, true);
    EXPECT_EQ(log.countContaining("skipped"), 0u);

    // Opening and closing only swap which of the first two door sprites is visible.
    game->openDoor();
    EXPECT_TRUE(game->doorSprites[0]->isVisible());
    EXPECT_FALSE(game->doorSprites[1]->isVisible());
    game->closeDoor();
    EXPECT_FALSE(game->doorSprites[0]->isVisible());
    EXPECT_TRUE(game->doorSprites[1]->isVisible());
}

TEST_F(ShopGridTest, AWrittenShopWithEveryKindAtWork) {
    Game* game = load(testkit::fixtureB());
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->boxes->count(), 9u);
    // Food ids put cakes from 10000 up and drinks below it, so 10003 is cake 3 and 2 is drink 2.
    const Food* cake3 = game->foodForId(10003);
    const Food* drink2 = game->foodForId(2);
    ASSERT_TRUE(cake3 && drink2);

    const Box& oven = *game->boxes->at(0);
    EXPECT_EQ(oven.state, 2);
    EXPECT_EQ(oven.elapsed, 40);
    EXPECT_EQ(oven.food, 10003);
    // How long a dish cooks comes from the catalogue entry of the food, while the elapsed time
    // comes from the record.
    EXPECT_EQ(oven.duration, cake3->cookTime);
    EXPECT_EQ(oven.seq, 1);
    expectMarks(oven, {false, false, false, false, true});
    EXPECT_EQ(oven.readySprite->textureFile(), item("cake/3_cake_3.png"));

    const Box& coffee = *game->boxes->at(1);
    EXPECT_EQ(coffee.state, 3);
    EXPECT_EQ(coffee.elapsed, 15);
    EXPECT_EQ(coffee.food, 2);
    EXPECT_EQ(coffee.duration, drink2->cookTime);
    EXPECT_EQ(coffee.seq, 2);
    expectMarks(coffee, {true, false, true, false, false});
    EXPECT_EQ(coffee.readySprite->textureFile(), item("drink/2_drink_3.png"));

    const Box& counter = *game->boxes->at(2);
    EXPECT_EQ(counter.state, 1);
    EXPECT_EQ(counter.food, 10003);
    EXPECT_EQ(counter.stock, 12);
    EXPECT_EQ(counter.foodKind, 1);
    EXPECT_TRUE(counter.foodSprite->isVisible());
    EXPECT_EQ(counter.foodSprite->textureFile(), item("cake/3_cake_2.png"));
    // The second counter holds no food, so its dish sprite exists but stays hidden.
    EXPECT_FALSE(game->boxes->at(3)->foodSprite->isVisible());

    const Box& kiosk = *game->boxes->at(8);
    const Vending& row = *game->vendings->at(0);
    EXPECT_EQ(kiosk.kind, kBoxKiosk);
    EXPECT_EQ(kiosk.cell, Point(0, 2));
    EXPECT_EQ(kiosk.state, 2);
    EXPECT_EQ(kiosk.elapsed, 300);
    EXPECT_EQ(kiosk.seq, 3);
    // Duration and name are read from the vending row behind the kiosk's item index, here row 0
    // for item 50000.
    EXPECT_EQ(kiosk.duration, row.duration);
    EXPECT_EQ(kiosk.name, row.name);
    EXPECT_EQ(kiosk.imageKey, "vending_1");
    // The picture is 140 high and its cell is 0, 2, so y is 70 + 1070 - 60, less 63 for a kiosk:
    // 1017.
    expectSprite(kiosk.sprite, item("item/vending/vending_1_7.png"), {1460, 1017}, 120, 50000,
                 true);
    // The round is still running in state 2, so neither the balloon nor the coin may show yet.
    for (const Sprite* mark : {kiosk.infoSprite, kiosk.readySprite, kiosk.applySprite,
                               kiosk.partTimerFrame, kiosk.applyDoneSprite}) {
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(mark->isVisible()) << pictureOf(mark);
    }
}

TEST_F(ShopGridTest, AKioskWithItsRoundDoneAndItsPartTimeMarks) {
    Game* game = load(bareShop("box=0:2:50000:0:3:1800:0:0:3;"));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->boxes->count(), 1u);
    const Box& kiosk = *game->boxes->at(0);
    EXPECT_EQ(kiosk.state, 3);
    // 120 x 140: the balloon and the coin over it, the part-time marks in points.
    const struct {
        const Sprite* sprite;
        const Sprite* parent;
        const char* picture;
        Point at;
        bool visible;
    } marks[] = {
        {kiosk.infoSprite, kiosk.sprite, "image/ui/etc/info.png", {60, 170}, true},
        {kiosk.readySprite, kiosk.sprite, "image/ui/popup/levelup_coin.png", {60, 175}, true},
        {kiosk.applySprite, kiosk.sprite, "image/ui/popup/apply_new.png", {60, 150}, false},
        {kiosk.partTimerFrame, kiosk.sprite, "image/ui/popup/profile_1_74.jpg", {60, 160}, false},
        {kiosk.partTimerPicture,
         kiosk.partTimerFrame,
         "image/ui/popup/profile_1_74.jpg",
         {37, 37},
         true},
        {kiosk.applyDoneSprite,
         kiosk.partTimerFrame,
         "image/ui/popup/apply_complete.png",
         {37, 77},
         false},
    };
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.picture);
        ASSERT_NE(mark.sprite, nullptr);
        EXPECT_EQ(mark.sprite->parent(), mark.parent);
        EXPECT_EQ(mark.sprite->textureFile(), mark.picture);
        EXPECT_EQ(mark.sprite->position(), mark.at);
        EXPECT_EQ(mark.sprite->isVisible(), mark.visible);
    }
    // The outline round the part-timer's photo.
    ASSERT_EQ(kiosk.partTimerFrame->childCount(), 3u);
    const engine::Node* outline = kiosk.partTimerFrame->children()[1];
    EXPECT_EQ(static_cast<const Sprite*>(outline)->textureFile(),
              "image/ui/popup/apply_outline.png");
    EXPECT_EQ(outline->position(), Point(37, 35));
}

TEST_F(ShopGridTest, MachineStatesShowTheirMarks) {
    // State is what the loaded box must hold, which is not always what the record says: a saved 1
    // becomes 2 or 0, and a saved 5 becomes 3.
    struct Case {
        const char* record;
        int state;  // as loaded
        MachineMarks marks;
        const char* balloon;
        const char* dish;  // in the writable folder, or the packaged art for "image/"
        uint8_t opacity;
    };
    const std::vector<Case> cases = {
        {"box=1:1:30000:2:0:0:0:0:4;",
         0,
         {true, true, false, false, false},
         "image/ui/etc/info.png",
         "cake/1_cake_3.png",
         255},
        // A paid order waits for the cook again; the cook stands next to the only machine
        // and starts it at once. With no cook to take it the shop set-up makes it idle.
        {"character=0:1;box=1:1:30000:2:1:0:10003:0:4;",
         2,
         {false, false, false, false, true},
         "image/ui/etc/info.png",
         "cake/3_cake_3.png",
         255},
        {"box=1:1:30000:2:1:0:10003:0:4;",
         0,
         {true, true, false, false, false},
         "image/ui/etc/info.png",
         "cake/3_cake_3.png",
         255},
        {"box=1:1:30000:2:2:10:3:0:4;",
         2,
         {false, false, false, false, true},
         "image/ui/etc/info.png",
         "cake/3_cake_3.png",
         255},
        {"box=1:1:60000:2:3:0:2:0:4;",
         3,
         {true, false, true, false, false},
         "image/ui/etc/info.png",
         "drink/2_drink_3.png",
         255},
        {"box=1:1:30000:2:4:0:10003:0:4;",
         4,
         {true, false, true, true, false},
         "image/ui/etc/info.png",
         "cake/3_cake_3.png",
         255},
        // Being collected reads as done.
        {"box=1:1:60000:2:5:0:2:0:4;",
         3,
         {true, false, true, false, false},
         "image/ui/etc/info.png",
         "drink/2_drink_3.png",
         255},
        {"box=1:1:30000:2:6:0:10003:0:4;",
         6,
         {true, false, true, false, false},
         "image/ui/etc/info_rebirth.png",
         "cake/3_cake_3.png",
         255},
        {"box=1:1:30000:2:7:0:10003:0:4;",
         7,
         {true, false, true, false, false},
         "image/ui/etc/info.png",
         "image/ui/etc/smile.png",
         255},
        {"box=1:1:30000:2:8:0:10003:0:4;",
         8,
         {true, true, false, false, false},
         "image/ui/etc/info.png",
         "cake/3_cake_3.png",
         255},
        {"box=1:1:30000:2:9:0:10003:0:4;",
         9,
         {true, true, false, false, false},
         "image/ui/etc/info.png",
         "cake/3_cake_3.png",
         255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Game* game = load(bareShop(c.record));
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->boxes->count(), 1u);
        const Box& machine = *game->boxes->at(0);
        EXPECT_EQ(machine.state, c.state);
        EXPECT_EQ(machine.seq, 4);
        expectMarks(machine, c.marks);
        // Dishes live in the writable folder and are compared with its prefix, while packaged art
        // such as the smile of state 7 is named by its bare path.
        const std::string dish =
            std::string(c.dish).starts_with("image/") ? std::string(c.dish) : item(c.dish);
        EXPECT_EQ(machine.infoSprite->textureFile(), c.balloon);
        EXPECT_EQ(machine.readySprite->textureFile(), dish);
        EXPECT_EQ(machine.sprite->opacity(), c.opacity);
        // The cached marks take their own size.
        if (c.state == 6) {
            // The balloon would still measure 40 x 40 if only its picture had been swapped.
            EXPECT_EQ(machine.infoSprite->contentSize(), engine::Size(44, 44));
        }
        if (c.state == 7) {
            // The smile replaces a 40 x 40 dish picture and must bring its own 30 x 30.
            EXPECT_EQ(machine.readySprite->contentSize(), engine::Size(30, 30));
        }
        startAfresh();
    }
}

TEST_F(ShopGridTest, OddRecordsAWrittenShopMayHold) {
    Game* game = load(bareShop(
        // A counter written before food kinds were kept: its number is a cake's.
        "box=1:1:40001:2:1:0:3:5;"
        // A table saved while a guest ate is free again.
        "box=2:1:10001:2:3:0:10003:2;"
        // Chairs in the four facings and one they cannot take.
        "box=1:2:20001:0:0:0:0:0;box=2:2:20001:2:0:0:0:0;box=3:2:20001:4:0:0:0:0;"
        "box=4:2:20001:6:0:0:0:0;box=5:2:20001:3:0:0:0:0;"
        // Wall decorations in the corner, facing each wall, and along each wall.
        "box=0:0:90000:2:0:0:0:0;box=0:0:90000:0:0:0:0:0;box=3:0:90000:2:0:0:0:0;"
        "box=0:4:90000:0:0:0:0:0;"
        "box=1:3:110000:0:0:0:0:0;"
        "floor=1:1:-1;floor=2:2:100003;floor=2:2:100000;"
        // No placed kind: built as nothing, and not counted as skipped.
        "box=1:4:70002:2:0:0:0:0;box=1:4:120001:2:0:0:0:0;box=1:4:80000:2:0:0:0:0;"));
    ASSERT_NE(game, nullptr);
    // One counter, one table, five chairs, four wall decorations and one floor decoration, in
    // record order. The indexes below, 2 + i for chairs and 7 + i for decorations, rest on this,
    // and the three records of no placed kind must not take up a place.
    ASSERT_EQ(game->boxes->count(), 12u);

    const Box& counter = *game->boxes->at(0);
    EXPECT_EQ(counter.food, 10003);
    // The record stops after its stock of 5, so the food kind stays -1. The saved food 3 is then
    // read as cake 3, which gives 10003.
    EXPECT_EQ(counter.foodKind, -1);
    EXPECT_EQ(counter.stock, 5);
    EXPECT_EQ(counter.state, 1);
    EXPECT_TRUE(counter.foodSprite->isVisible());
    EXPECT_EQ(counter.foodSprite->textureFile(), item("cake/3_cake_2.png"));

    const Box& table = *game->boxes->at(1);
    // State, food and stock are cleared together, although the record held 3, 10003 and 2.
    EXPECT_EQ(table.state, 0);
    EXPECT_EQ(table.food, 0);
    EXPECT_EQ(table.stock, 0);

    const struct {
        int facing;
        const char* picture;
        const char* back;
        bool backShown;
    } chairs[] = {
        {0, "2_chair_7", "2_chairback_3", false}, {2, "2_chair_1", "2_chairback_3", false},
        {4, "2_chair_3", "2_chairback_3", true},  {6, "2_chair_5", "2_chairback_5", true},
        {3, "2_chair_5", "2_chairback_3", false},
    };
    for (size_t i = 0; i < std::size(chairs); ++i) {
        SCOPED_TRACE(chairs[i].facing);
        const Box& chair = *game->boxes->at(2 + i);
        // The facing is kept as saved even when it is odd: 3 stays 3, takes the picture of facing
        // 6 and keeps its back hidden.
        EXPECT_EQ(chair.direction, chairs[i].facing);
        EXPECT_EQ(chair.sprite->textureFile(),
                  item(std::string("item/chair/") + chairs[i].picture + ".png"));
        EXPECT_EQ(chair.infoSprite->textureFile(),
                  item(std::string("item/chair/") + chairs[i].back + ".png"));
        EXPECT_EQ(chair.infoSprite->isVisible(), chairs[i].backShown);
        EXPECT_EQ(chair.infoSprite->zOrder(), chair.sprite->zOrder() + 9);
    }

    const struct {
        const char* where;
        const char* picture;
        Point at;
        int z;
    } decorations[] = {
        {"the corner, facing the wall along x", "1_walldeco_1", {1307, 1146}, 95},
        {"the corner, facing the wall along y", "1_walldeco_7", {1373, 1146}, 95},
        {"on the wall along x", "1_walldeco_1", {1127, 1056}, 125},
        {"on the wall along y", "1_walldeco_7", {1613, 1026}, 135},
    };
    for (size_t i = 0; i < std::size(decorations); ++i) {
        SCOPED_TRACE(decorations[i].where);
        const Box& deco = *game->boxes->at(7 + i);
        EXPECT_EQ(deco.kind, kBoxWallDeco);
        // Decorations use the wall's own spacing. At place 3 along x that gives 1307 - 180 and
        // 1146 - 90; at place 4 along y, 1373 + 240 and 1146 - 120. Both sides use the order 95 +
        // 10 * place, so on the wall along y a decoration is 5 above its wallpaper.
        expectSprite(deco.sprite,
                     item(std::string("item/wall_deco/") + decorations[i].picture + ".png"),
                     decorations[i].at, decorations[i].z, 90000, true);
    }
    // A floor decoration 82 high stands 41 - 68 above its cell's line.
    expectSprite(game->boxes->at(11)->sprite, item("item/floor_deco/1_floordeco_7.png"),
                 {1460, 923}, 140, 110000, true);

    // The tile of no item keeps its tag and names picture 0.
    expectSprite(game->floorSprites[1][1], item("item/floor/0_floor_1.png"), {1340, 964}, 40, -1,
                 true);
    // Two records for one cell lay two tiles; the cell keeps the later one.
    std::vector<Sprite*> atCell;
    for (Sprite* tile : spritesAt(game, 40)) {
        // Cells on the diagonal share x = 1340, so y tells them apart: 1024 - 4 * 30 = 904 for
        // cell 2, 2, against 964 for the tile at 1, 1.
        if (tile->positionInPixels() == Point(1340, 904)) atCell.push_back(tile);
    }
    ASSERT_EQ(atCell.size(), 2u);
    // The later record is the later child, so the array must point at the second tile, with tag
    // 100000, while the earlier one stays on the layer.
    EXPECT_EQ(game->floorSprites[2][2], atCell[1]);
    EXPECT_EQ(atCell[1]->tag(), 100000);
    EXPECT_EQ(atCell[0]->tag(), 100003);
    EXPECT_EQ(log.countContaining("skipped"), 0u);
}

// A machine keeps a food only when it is one of its kind; without one it cannot be busy.
TEST_F(ShopGridTest, FoodsAndFiguresOutsideTheirRangeLoadSafe) {
    // Figures after loading. An oven without a valid cake falls back to 10000 and a coffee machine
    // to 0, and both lose their state and elapsed time. Elapsed time is held between 0 and
    // 1000000000, so 2147483647 is cut to the upper end and -40 becomes 0. A kiosk needs no food
    // and keeps state 2 with food 0. A counter with stock -5 keeps its cake and state but shows no
    // dish.
    struct Case {
        const char* record;
        int state;
        int food;
        int elapsed;
        int stock;
        bool dishOrFoodShown;
    };
    const std::vector<Case> cases = {
        {"box=1:1:60000:2:3:15:10002:0:4;", 0, 0, 0, 0, false},  // a cake in a coffee machine
        {"box=1:1:60000:2:2:15:999:0:4;", 0, 0, 0, 0, false},
        {"box=1:1:60000:2:4:15:-3:0:4;", 0, 0, 0, 0, false},
        {"box=1:1:60000:2:0:0:77:0:4;", 0, 0, 0, 0, false},  // idle, the food dropped
        {"box=1:1:30000:2:2:15:25000:0:4;", 0, 10000, 0, 0, false},
        {"box=1:1:30000:2:3:15:19999:0:4;", 0, 10000, 0, 0, false},
        {"box=1:1:30000:2:1:15:0:0:4;", 0, 10000, 0, 0, false},  // an order for nothing
        {"box=1:1:30000:2:3:15:103:0:4;", 3, 10003, 15, 0, true},
        {"box=1:1:30000:2:2:2000000000:10003:0:4;", 2, 10003, 1000000000, 0, false},
        {"box=1:1:30000:2:2:-40:10003:0:4;", 2, 10003, 0, 0, false},
        {"box=1:1:50000:0:2:2147483647:0:0:4;", 2, 0, 1000000000, 0, false},
        {"box=1:1:50000:0:2:-1:0:0:4;", 2, 0, 0, 0, false},
        {"box=1:1:40001:2:1:0:10003:-5:1;", 1, 10003, 0, 0, false},
        {"box=1:1:40001:2:1:0:10099:5:1;", 0, 0, 0, 0, false},  // no such cake
        {"box=1:1:40001:2:1:0:99:5:0;", 0, 0, 0, 0, false},     // no such drink
        {"box=1:1:40001:2:1:0:3:5:0;", 1, 3, 0, 5, true},       // drink 3
        {"box=1:1:40001:2:1:0:0:5;", 0, 0, 0, 0, false},        // the bare 10000 is no cake
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Game* game = load(bareShop(c.record));
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->boxes->count(), 1u);
        const Box& box = *game->boxes->at(0);
        EXPECT_EQ(box.state, c.state);
        EXPECT_EQ(box.food, c.food);
        EXPECT_EQ(box.elapsed, c.elapsed);
        EXPECT_EQ(box.stock, c.stock);
        if (box.kind == kBoxOven || box.kind == kBoxCoffeeMachine) {
            EXPECT_EQ(box.readySprite->isVisible(), c.dishOrFoodShown);
            // Food 0 and the bare 10000 name no dish, so there is no cooking time to take over.
            if (box.food % kItemIdUnit == 0) {
                EXPECT_EQ(box.duration, 0);
            }
        } else if (box.kind == kBoxCounter) {
            EXPECT_EQ(box.foodSprite->isVisible(), c.dishOrFoodShown);
        }
        // Those two values stand for no food and are left out of the lookup; any other id that
        // survives loading must be found in the catalogue.
        if (box.food != 0 && box.food != 10000) {
            EXPECT_NE(game->foodForId(box.food), nullptr) << "a food later code can look up";
        }
        startAfresh();
    }
}

TEST_F(ShopGridTest, RecordsOffTheShopOrTheCatalogueAreSkippedAndCountedOnce) {
    // The first thirteen records lie outside the 6 x 6 shop, where 5 is the last valid place; they
    // include negative places, one past the 16 x 16 grid and the largest int. The other eight
    // stand on a good cell but name an index the catalogue does not hold.
    const std::vector<std::string> offShop = {
        "box=6:0:30000:2:0:0:0:0:9;",
        "box=0:6:10001:2:0:0:0:0;",
        "box=-1:0:30000:2:0:0:0:0:9;",
        "box=0:-3:20001:2:0:0:0:0;",
        "floor=6:0:100003;",
        "floor=0:16:100003;",
        "floor=-1:0:100003;",
        "wallX=6:70002;",
        "wallX=-1:70002;",
        "wallY=6:70002;",
        "wallY=2147483647:70002;",
        "door=6:130000;",
        "door=-2:130000;",
        "box=1:1:10099:2:0:0:0:0;",
        "box=1:1:20099:2:0:0:0:0;",
        "box=1:1:30004:2:0:0:0:0:9;",
        "box=1:1:40099:2:0:0:0:0:0;",
        "box=1:1:50099:2:0:0:0:0:9;",
        "box=1:1:60099:2:0:0:0:0:9;",
        "box=1:1:90099:2:0:0:0:0;",
        "box=1:1:110099:2:0:0:0:0;",
    };
    std::string records;
    for (const std::string& r : offShop) records += r;
    // The odd records come after the good ones, so a bad door or wall record that was not skipped
    // could replace what the shop had already built.
    Game* game = load(testkit::fixtureA() + records);
    ASSERT_NE(game, nullptr);
    // The new player's shop stands as it would without them.
    EXPECT_EQ(game->boxes->count(), 8u);
    EXPECT_EQ(spritesAt(game, 40).size(), 36u);
    int walls = 0;
    for (engine::Node* child : game->mapLayer->children()) {
        const int z = child->zOrder();
        // Orders of the wall along y end in 0 and those of the wall along x in 5, so no piece is
        // counted twice. The gate carries the wallpaper's tag and counts as well, which gives 6 +
        // 6 = 12.
        if (child->tag() == 70002 && (z - 90) % 10 == 0) ++walls;
        if (child->tag() == 70002 && (z - 95) % 10 == 0) ++walls;
    }
    EXPECT_EQ(walls, 12);
    EXPECT_EQ(game->doorSprites[1]->positionInPixels(), Point(1248, 1116));
    // A single log line must cover the whole load, with the total of 13 + 8 = 21 in it, rather
    // than one line per record.
    EXPECT_EQ(log.countContaining("skipped"), 1u);
    EXPECT_EQ(log.countContaining("21 grid record(s) skipped"), 1u);
}

TEST_F(ShopGridTest, AFullShopFillsEveryCellAndWall) {
    // The largest shop, 16 by 16, reaches the last index of the floor and wall arrays, where the 6
    // x 6 shops leave the outer places null.
    std::string text = "level=1;mapSizeX=16;mapSizeY=16;door=1:130000;";
    for (int p = 0; p < Game::kGridSide; ++p) {
        text += "wallX=" + std::to_string(p) + ":70002;wallY=" + std::to_string(p) + ":70002;";
        for (int q = 0; q < Game::kGridSide; ++q)
            text += "floor=" + std::to_string(p) + ":" + std::to_string(q) + ":100003;";
    }
    text += "box=15:15:30000:2:0:0:0:0:1;";
    Game* game = load(text);
    ASSERT_NE(game, nullptr);
    // 16 * 16 tiles, one for each cell.
    EXPECT_EQ(spritesAt(game, 40).size(), 256u);
    for (int p = 0; p < Game::kGridSide; ++p) {
        EXPECT_NE(game->wallXSprites[p], nullptr);
        EXPECT_NE(game->wallYSprites[p], nullptr);
        for (int q = 0; q < Game::kGridSide; ++q) EXPECT_NE(game->floorSprites[p][q], nullptr);
    }
    ASSERT_EQ(game->boxes->count(), 1u);
    // The far corner has the highest drawing order a placed object's cell can give: 100 + 10 * (15
    // + 15).
    EXPECT_EQ(game->boxes->at(0)->sprite->zOrder(), 400);
    EXPECT_EQ(log.countContaining("skipped"), 0u);
}

}  // namespace
