// Loading a full 16 x 16 shop, in its two halves: the cutting of the text into records
// against a bare split at ';', and the building of the floor, walls, door and 250 objects of
// every kind against creating as many plain sprites, each reported as a ratio from one run.
// The pictures are real files, read again in every round with a cold texture cache (arg 1)
// or once for the whole run with a warm one (arg 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "bench_dir.h"
#include "cafe/grid.h"
#include "data/item_id.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/image_rgba.h"
#include "engine/render/png_writer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"
#include "save/shop_grid.h"
#include "save/shop_text.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSide = Game::kGridSide;
// Has to stay at or below 256, the number of cells: fullSaveText puts object i at column i % 16,
// row i / 16, so each gets a cell of its own and the last, 249, lands at 9:15.
constexpr int kObjects = 250;
constexpr int kDrinks = 18;
constexpr int kCakes = 50;

// The path is relative. drawAll puts the root in front, and the two lists below go under different
// roots.
struct Picture {
    std::string path;
    int width;
    int height;
};

// Every picture the shop below names, at sizes like the sample pack's.
std::vector<Picture> itemPictures() {
    std::vector<Picture> pictures = {
        {"item/table/1_table_1.png", 120, 80},
        {"item/table/1_table_7.png", 120, 80},
        {"item/chair/1_chair_1.png", 60, 80},
        {"item/chair/1_chair_3.png", 60, 80},
        {"item/chair/1_chair_5.png", 60, 80},
        {"item/chair/1_chair_7.png", 60, 80},
        {"item/chair/1_chairback_3.png", 60, 50},
        {"item/chair/1_chairback_5.png", 60, 50},
        {"item/oven/oven_1_1.png", 90, 110},
        {"item/oven/oven_1_7.png", 90, 110},
        {"item/coffeemachine/machine_1_1.png", 80, 100},
        {"item/coffeemachine/machine_1_7.png", 80, 100},
        {"item/counter/1_counter_1.png", 120, 90},
        {"item/counter/1_counter_7.png", 120, 90},
        {"item/vending/vending_1_1.png", 120, 140},
        {"item/vending/vending_1_7.png", 120, 140},
        {"item/wall_deco/1_walldeco_1.png", 50, 50},
        {"item/wall_deco/1_walldeco_7.png", 50, 50},
        {"item/floor_deco/1_floordeco_1.png", 60, 80},
        {"item/floor_deco/1_floordeco_7.png", 60, 80},
        {"item/floor/1_floor_1.png", 120, 60},
        {"item/wallpaper/1_wall_1.png", 60, 180},
        {"item/wallpaper/1_wall_7.png", 60, 180},
        {"item/gate/1_gate_1.png", 60, 180},
        {"item/door/1_door_close.png", 60, 120},
        {"item/door/1_door_open.png", 60, 120},
        {"item/door/1_door_frame_f.png", 60, 120},
    };
    // Ten of each are enough, because fullSaveText names foods 1 to 10 and 10001 to 10010 and no
    // others. For n = 1 the drink files are drink/1_drink_2.png and drink/1_drink_3.png. Widening
    // the food range there means drawing more here.
    for (int n = 1; n <= 10; ++n) {
        for (const char* kind : {"drink", "cake"}) {
            const std::string stem = std::string(kind) + "/" + std::to_string(n) + "_" + kind;
            pictures.push_back({stem + "_2.png", 60, 40});
            pictures.push_back({stem + "_3.png", 40, 40});
        }
    }
    return pictures;
}

// Drawn under the asset root, while itemPictures go under the writable path. registerFrames also
// cuts its two frames from info.png, so that entry must stay at least 20 x 20.
const std::vector<Picture> kArt = {
    {"image/ui/etc/info.png", 40, 40},
    {"image/ui/etc/info_rebirth.png", 40, 40},
    {"image/ui/etc/smile.png", 30, 30},
    {"image/ui/etc/cooking_info_bad.png", 20, 20},
    {"image/ui/popup/levelup_coin.png", 30, 30},
    {"image/ui/popup/apply_new.png", 40, 20},
    {"image/ui/popup/profile_1_74.jpg", 74, 74},
    {"image/ui/popup/apply_outline.png", 80, 80},
    {"image/ui/popup/apply_complete.png", 50, 20},
};

// The root is joined to the path as it stands, so it must end in a slash. The first folder or file
// that cannot be made ends the drawing with false, and the files already written stay.
bool drawAll(const std::string& root, const std::vector<Picture>& pictures) {
    for (const Picture& p : pictures) {
        const std::string file = root + p.path;
        if (!engine::FileUtils::shared().makeDirs(file.substr(0, file.rfind('/')))) return false;
        if (!engine::writePng(
                file, engine::ImageRgba(p.width, p.height, engine::Color4B(200, 160, 120, 255))))
            return false;
    }
    return true;
}

// The array is made on the first row, so callers can start from a null reference. The temporary
// reference to the row ends with the statement, and from then on the row's lifetime rests on the
// array.
template <typename T, typename... Args>
void appendRow(engine::RefPtr<engine::Array<T>>& rows, Args&&... args) {
    if (!rows) rows = engine::makeRef<engine::Array<T>>();
    rows->append(engine::makeRef<T>(std::forward<Args>(args)...).get());
}

// Only the id and the key differ between these rows; the other columns are fixed filler. The ids
// have to match the ones fullSaveText writes into its box records.
void addItem(engine::RefPtr<engine::Array<Item>>& rows, int id, const std::string& key) {
    appendRow(rows, id, 1, key, 0, "item", 0, 1, 100, 0, 0, 0, 0, 0);
}

// A shop ready for its records: the grid, the catalogue rows the objects name, the frames
// of the machines' marks, and an empty world node.
class FullShop {
  public:
    // Loads a texture through registerFrames, so the asset root must be set and its pictures drawn
    // before a shop is made.
    explicit FullShop(const std::string& folder) {
        setGridConstants(game);
        game.mapSizeX = kSide;
        game.mapSizeY = kSide;
        // Drops the last character, the trailing slash: "/tmp/a/" becomes "/tmp/a".
        game.writeablePath = folder.substr(0, folder.size() - 1);
        addItem(game.tableItems, 10000, "table_1");
        addItem(game.chairItems, 20000, "chair_1");
        addItem(game.machineItems, 30000, "oven_1");
        // The count covers the front of machineItems, so the 30000 row has to be appended before
        // the 60000 row.
        game.ovenItemCount = 1;
        addItem(game.machineItems, 60000, "machine_1");
        addItem(game.counterItems, 40000, "counter_1");
        addItem(game.wallDecoItems, 90000, "walldeco_1");
        addItem(game.floorDecoItems, 110000, "floordeco_1");
        appendRow(game.vendings, 50000, 1, 0, "stand", "vending_1", 0, 1, 100, 0, 0, 1800, 150, 5,
                  0, 30, 2, 0, 0, 1, 0, 0);
        // Drinks fill the first 18 rows and cakes the next 50, each numbered from 1: i = 17 is
        // drink 18, and i = 18 is cake 1. drinkFoodCount below marks that border, so the two
        // groups must not be mixed.
        for (int i = 0; i < kDrinks + kCakes; ++i) {
            const int kind = i < kDrinks ? 0 : 1;
            const int number = kind == 0 ? i + 1 : i - kDrinks + 1;
            appendRow(game.foods, kind, number, number, 0, "food", 1, 30 + i, 90, 0, 25, 4, 12, 4,
                      5, 10, 21, 1, 0);
        }
        game.drinkFoodCount = kDrinks;
        map = engine::Sprite::create();
        game.mapLayer = map.get();
        registerFrames();
    }

    // The map layer emptied and the object list new, as before a load.
    void clear() {
        // The floor, wall and door slots in the game are plain pointers to sprites under this
        // layer. They are set to null below so that none still points at a sprite from the round
        // before.
        map->removeAllChildren();
        // A new list each round keeps the final count at 250; objects left from an earlier round
        // would add to it.
        game.boxes = engine::makeRef<engine::Array<Box>>();
        for (auto& column : game.floorSprites)
            for (engine::Sprite*& tile : column) tile = nullptr;
        for (engine::Sprite*& piece : game.wallXSprites) piece = nullptr;
        for (engine::Sprite*& piece : game.wallYSprites) piece = nullptr;
        for (engine::Sprite*& door : game.doorSprites) door = nullptr;
    }

    // Every sprite under the map layer.
    static size_t spritesUnder(const engine::Node* node) {
        size_t n = 0;
        // Counts the whole subtree but not the node itself: two children, one with a child of its
        // own, give 3.
        for (const engine::Node* child : node->children()) n += 1 + spritesUnder(child);
        return n;
    }

    // The machines' steam and zzz, as the start-up's sheet would give them.
    static void registerFrames() {
        // Any loaded picture would do as the sheet, since the frames only need a texture with room
        // for a 20 x 20 corner.
        engine::Texture* sheet = engine::TextureCache::shared().addImage("image/ui/etc/info.png");
        for (const char* name : {"cooking_steam_01.png", "cooking_zzz_01.png"}) {
            auto frame =
                engine::makeRef<engine::SpriteFrame>(name, sheet, engine::Rect(0, 0, 20, 20));
            engine::SpriteFrameCache::shared().addSpriteFrame(frame.get(), name);
        }
    }

    Game game;
    engine::RefPtr<engine::Sprite> map;
};

// Every cell floored, both walls, the door and 250 objects of the eight kinds in their
// working states, as a long-played save holds them.
std::string fullSaveText() {
    // The text holds 542 records: these 4, then 32 wall pieces, 256 floor cells and 250 boxes.
    std::string text = "level=40;mapSizeX=16;mapSizeY=16;door=1:130000;";
    for (int p = 0; p < kSide; ++p) {
        text += "wallX=" + std::to_string(p) + ":70000;wallY=" + std::to_string(p) + ":70000;";
    }
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y)
            text += "floor=" + std::to_string(x) + ":" + std::to_string(y) + ":100000;";
    }
    const int ids[] = {10000, 20000, 30000, 40000, 50000, 60000, 90000, 110000};
    // The kind repeats every 8 objects and the state every 5, so any 40 objects in a row show each
    // kind in all five states. The fourth field repeats every 4, so one kind keeps one value:
    // 30000 always gets 4, for example.
    for (int i = 0; i < kObjects; ++i) {
        const int id = ids[i % 8];
        const int state = i % 5;
        const int food = id == 60000 ? 1 + i % 10 : 10001 + i % 10;
        // Object 18 becomes box=2:1:30000:4:3:180:10009:18:19. A counter, id 40000, ends in 1
        // instead of i + 1, and id 60000 takes a food from 1 to 10 where the others take 10001 to
        // 10010.
        text += "box=" + std::to_string(i % kSide) + ":" + std::to_string(i / kSide) + ":" +
                std::to_string(id) + ":" + std::to_string(2 * (i % 4)) + ":" +
                std::to_string(state) + ":" + std::to_string(10 * i) + ":" + std::to_string(food) +
                ":" + std::to_string(i % 30) + ":" + std::to_string(id == 40000 ? 1 : i + 1) + ";";
    }
    return text;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Every round does the load and both baselines one after the other and adds up their times, so a
// slow spell of the machine falls on both sides of each ratio.
void BM_ShopLoadAgainstBaselines(benchmark::State& state) {
    const bool coldCache = state.range(0) == 1;
    BenchDir writable;
    BenchDir assets;
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setWritablePath(writable.path());
    files.setAssetRoot(assets.path());
    // The object pictures belong under the writable path and the interface art under the asset
    // root. SkipWithError does not leave the function, hence the return.
    if (!drawAll(writable.path(), itemPictures()) || !drawAll(assets.path(), kArt)) {
        state.SkipWithError("the test art could not be drawn");
        return;
    }
    // A picture the load cannot find would be logged on every round.
    engine::LogCapture quiet;
    FullShop shop(writable.path());
    const std::string text = fullSaveText();

    std::vector<ShopRecord> records;
    engine::RefPtr<engine::Sprite> plainLayer = engine::Sprite::create();
    size_t built = 0;
    Clock::duration cutting{};
    Clock::duration splitting{};
    Clock::duration building{};
    Clock::duration plain{};
    for (auto _ : state) {
        // The resets come before t0, so they are in none of the summed times, though the library's
        // own time for the benchmark includes them.
        shop.clear();
        plainLayer->removeAllChildren();
        if (coldCache) {
            // Emptying the frame cache also drops the two machine marks, so they are registered
            // again before the building starts.
            engine::TextureCache::shared().removeAll();
            engine::SpriteFrameCache::shared().removeAll();
            FullShop::registerFrames();
        }
        const auto t0 = Clock::now();
        // clear() keeps the capacity, so only the early rounds pay for growing the vector.
        records.clear();
        ShopRecordCutter cutter(text);
        ShopRecord record;
        while (cutter.next(record)) records.push_back(record);
        benchmark::DoNotOptimize(records.data());
        const auto t1 = Clock::now();
        size_t pieces = 0;
        std::string_view rest(text);
        // The position is looked up again after each cut. A last piece without ';' gives npos and
        // takes the whole rest, while a closing ';' adds no empty piece: "a;b" and "a;b;" both
        // count 2.
        for (size_t end = rest.find(';'); !rest.empty(); end = rest.find(';')) {
            benchmark::DoNotOptimize(rest.substr(0, end));
            ++pieces;
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
        const auto t2 = Clock::now();
        ShopGridBuilder grid(shop.game);
        // The level and map size records match no branch and are passed over; the constructor has
        // already set the map size on the game.
        for (const ShopRecord& r : records) {
            if (r.key == "floor")
                grid.floor(r.value);
            else if (r.key == "door")
                grid.door(r.value);
            else if (r.key == "wallX")
                grid.wallX(r.value);
            else if (r.key == "wallY")
                grid.wallY(r.value);
            else if (r.key == "box")
                grid.box(r.value);
        }
        const auto t3 = Clock::now();
        // The baseline makes as many sprites as the load has just built, so the number has to be
        // known before its loop.
        built = FullShop::spritesUnder(shop.map.get());
        for (size_t i = 0; i < built; ++i) {
            engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
            plainLayer->addChild(sprite.get(), static_cast<int>(i % 500));
        }
        const auto t4 = Clock::now();
        // A load that dropped records would do less work and look fast, so a round counts only if
        // both cuts agree, no record was skipped and all 250 objects are there.
        if (pieces != records.size() || grid.skipped() != 0 || shop.game.boxes->count() != kObjects)
            state.SkipWithError("the shop did not load whole");
        cutting += t1 - t0;
        splitting += t2 - t1;
        building += t3 - t2;
        plain += t4 - t3;
    }
    state.counters["cut_over_split"] = seconds(cutting) / seconds(splitting);
    state.counters["build_over_plain_sprites"] = seconds(building) / seconds(plain);
    // kAvgIterations divides by the number of rounds: 0.5 s of building over 100 rounds is
    // reported as 5000.
    state.counters["build_us"] =
        benchmark::Counter(seconds(building) * 1e6, benchmark::Counter::kAvgIterations);
    state.SetLabel(std::to_string(text.size()) + " bytes, " + std::to_string(records.size()) +
                   " records, " + std::to_string(built) + " sprites" +
                   (coldCache ? ", pictures read each round" : ", pictures cached"));
    // The shared caches outlive this call, and the next call draws its pictures into folders of
    // its own. Emptying them here makes that call start without this one's textures, in the warm
    // case too.
    shop.clear();
    engine::TextureCache::shared().removeAll();
    engine::SpriteFrameCache::shared().removeAll();
}

}  // namespace

BENCHMARK(BM_ShopLoadAgainstBaselines)->Arg(0)->Arg(1);
