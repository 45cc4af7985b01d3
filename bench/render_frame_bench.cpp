// One full software-drawn frame of the game's own cafe screen at 960 x 640, just
// after the game start, with the build's sample art (placeholders without it);
// and of a cafe-like synthetic screen: a background, a 16 x 16 floor of tiles,
// furniture, guests, a HUD with buttons, bars and labels, once with pictures on
// disk, once with every picture missing. Steady frames: pixels and glyphs are
// decoded on the first one, as in a run that takes several snapshots.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game.h"
#include "app/host_probe.h"
#include "app/renderer.h"
#include "bench/bench_dir.h"
#include "bridge/bridge_values.h"
#include "engine/app/director.h"
#include "engine/app/engine_reset.h"
#include "engine/base/autorelease_pool.h"
#include "engine/draw/software_renderer.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/image_rgba.h"
#include "engine/render/png_writer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Color4B;
using engine::ImageRgba;
using engine::Point;
using engine::Size;

// Three benchmarks time the software renderer on a scene that stands still, after one untimed draw
// has filled the caches. Two of them share a hand-built scene and differ only in whether its
// picture files were written to a scratch folder first; the third starts the real game and draws
// whatever scene the director is running. All of them redirect process-wide engine settings such
// as the asset root, so each saves these, clears what it loaded and puts them back before the next
// one runs.
constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr const char* kFont = "NanumGothicEB.ttf";

// A picture with soft alpha at its edges (or a diamond, for floor tiles).
ImageRgba picture(int width, int height, Color4B color, bool diamond) {
    ImageRgba image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance from the centre, scaled so that the border is 1. The half pixel samples
            // pixel centres and keeps both sides equal: in a width of 120 the first and last
            // columns both give 0.992.
            float dx = std::abs(x + 0.5f - width / 2.0f) / (width / 2.0f);
            float dy = std::abs(y + 0.5f - height / 2.0f) / (height / 2.0f);
            // The limit of 1.6 lies beyond the middle of each side, where the sum is about 1, but
            // short of the corners, where it nears 2. So only the corners are cut off; the diamond
            // keeps half of the area.
            bool inside = diamond ? dx + dy <= 1 : dx * dx + dy * dy <= 1.6f;
            // Only green is shaded, from full strength in the middle row to about 0.7 at the top
            // and bottom: 180 falls to about 126.
            uint8_t shade = static_cast<uint8_t>(color.g * (0.7f + 0.3f * (1 - dy)));
            image.set(x, y, inside ? Color4B(color.r, shade, color.b, 255) : Color4B());
        }
    return image;
}

void writeArt(const std::string& root) {
    // The root must end with "/", since names are appended directly. The folders have to exist
    // before the first picture is written, and the names must match those used in cafeScene().
    engine::FileUtils::shared().makeDirs(root + "image/cafe");
    engine::writePng(root + "image/bg.png",
                     picture(kWidth, kHeight, Color4B(90, 70, 50, 255), false));
    engine::writePng(root + "image/cafe/tile.png",
                     picture(120, 60, Color4B(200, 180, 150, 255), true));
    engine::writePng(root + "image/cafe/table.png",
                     picture(80, 100, Color4B(140, 90, 40, 255), false));
    engine::writePng(root + "image/cafe/guest.png",
                     picture(48, 80, Color4B(220, 160, 140, 255), false));
    engine::writePng(root + "image/cafe/bar.png",
                     picture(kWidth, 60, Color4B(60, 40, 30, 255), false));
    engine::writePng(root + "image/cafe/button.png",
                     picture(80, 80, Color4B(230, 120, 80, 255), false));
    engine::writePng(root + "image/cafe/exp.png",
                     picture(200, 20, Color4B(80, 200, 90, 255), false));
}

engine::RefPtr<engine::Scene> cafeScene() {
    auto scene = engine::Scene::create();
    auto bg = engine::Sprite::create("image/bg.png");
    bg->setAnchorPoint(Point(0, 0));
    scene->addChild(bg.get(), -10);

    auto map = engine::Node::create();
    map->setPosition(480, 120);
    scene->addChild(map.get());
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y) {
            auto tile = engine::Sprite::create("image/cafe/tile.png");
            // Lays the grid out as diamonds: tile (3, 1) goes to (60, 60). The 120 x 60 picture is
            // halved below to 60 x 30, twice the step of 30 by 15, so neighbouring tiles meet
            // along their edges.
            tile->setPosition(static_cast<float>(x - y) * 30, static_cast<float>(x + y) * 15);
            tile->setScale(0.5f);
            map->addChild(tile.get(), 0);
        }
    for (int i = 0; i < 40; ++i) {
        auto table = engine::Sprite::create("image/cafe/table.png");
        // Eight tables to a row and every third grid line used: table 13 stands at x 5, y 3.
        int x = i % 8, y = i / 8 * 3;
        table->setAnchorPoint(Point(0.5f, 0));
        table->setPosition(static_cast<float>(x - y) * 30, static_cast<float>(x + y) * 15);
        table->setScale(0.6f);
        // Depths run from 100 to 290, above the tiles at 0. The guests below use 200 to 211, so
        // they are drawn among the tables and not simply on top of them.
        map->addChild(table.get(), (x + y) * 10 + 100);
    }
    for (int i = 0; i < 12; ++i) {
        auto guest = engine::Sprite::create("image/cafe/guest.png");
        guest->setAnchorPoint(Point(0.5f, 0));
        // Scattered by remainders instead of random numbers, so every run draws the same overlaps.
        guest->setPosition(static_cast<float>(i * 37 % 400) - 200,
                           static_cast<float>(i * 23 % 300));
        map->addChild(guest.get(), 200 + i);
        auto talk = engine::Label::create("어서 오세요", kFont, 12);
        talk->setPosition(24, 90);
        guest->addChild(talk.get());
    }

    auto hud = engine::Node::create();
    scene->addChild(hud.get(), 100);
    auto top = engine::Sprite::create("image/cafe/bar.png");
    // Pins the bar by its top left corner to that of the screen, as y counts upwards.
    top->setAnchorPoint(Point(0, 1));
    top->setPosition(0, kHeight);
    hud->addChild(top.get());
    auto exp = engine::ProgressTimer::create("image/cafe/exp.png");
    exp->setPosition(300, kHeight - 30);
    // Part full, so that the bar is neither skipped nor drawn whole.
    exp->setPercentage(37);
    hud->addChild(exp.get());
    const char* tops[] = {"Lv.12", "1,250,000", "350 토파즈", "하트 5/5", "카페 이름"};
    for (int i = 0; i < 5; ++i) {
        auto label =
            engine::Label::create(tops[i], kFont, 18, Size(150, 24), engine::TextAlignment::Center);
        label->setPosition(100 + 190 * static_cast<float>(i), kHeight - 30);
        hud->addChild(label.get());
    }
    auto menu = engine::Menu::create();
    hud->addChild(menu.get());
    const char* names[] = {"상점", "창고", "직원", "퀘스트", "친구", "설정"};
    for (int i = 0; i < 6; ++i) {
        auto item = engine::MenuItemImage::create("image/cafe/button.png");
        item->setPosition(60 + 90 * static_cast<float>(i), 50);
        menu->addChild(item.get());
        auto label = engine::Label::create(names[i], kFont, 14);
        label->setPosition(40, 12);
        item->addChild(label.get());
    }
    for (int i = 0; i < 40; ++i) {
        // Forty different texts, from 100 to 1075 in steps of 25, in four rows of ten, so the
        // labels cannot all share one rendered string.
        auto price = engine::Label::create(std::to_string(100 + i * 25) + " 골드", kFont, 11);
        price->setPosition(40 + static_cast<float>(i % 10) * 90,
                           150 + static_cast<float>(i / 10) * 90);
        price->setColor(engine::Color3B(255, 246, 0));
        hud->addChild(price.get());
    }
    auto cover = engine::ColorLayer::create(Color4B(0, 0, 0, 100), Size(kWidth, kHeight));
    // Stays in the tree but hidden; shown, it would blend over the whole screen and add to every
    // frame.
    cover->setVisible(false);
    scene->addChild(cover.get(), 250);
    return scene;
}

void renderFrame(benchmark::State& state, bool withArt) {
    // Declared first and so removed last, after the asset root no longer points at it.
    BenchDir dir;
    if (withArt) writeArt(dir.path());
    std::string saved = engine::FileUtils::shared().assetRoot();
    // Set in both cases: without art the folder is empty, which is what makes every picture
    // missing.
    engine::FileUtils::shared().setAssetRoot(dir.path());
    engine::LogCapture quiet;  // missing pictures log once each
    {
        // The inner block ends the scene, the renderer and the image before the texture cache is
        // emptied and the pool drained below.
        auto scene = cafeScene();
        engine::SoftwareRenderer renderer;
        ImageRgba image(kWidth, kHeight);
        renderer.draw(scene.get(), image);  // decodes pictures, renders glyphs
        for (auto _ : state) {
            // Starts each frame from opaque black, so that translucent parts do not build up over
            // the previous frame. The fill is part of the measured time.
            image.fill(Color4B(0, 0, 0, 255));
            renderer.draw(scene.get(), image);
            benchmark::DoNotOptimize(image.data());
        }
    }
    // The next run uses the same picture names under another root, so no texture from this one may
    // be left to answer for them.
    engine::TextureCache::shared().removeAll();
    engine::AutoreleasePool::current().drain();
    engine::FileUtils::shared().setAssetRoot(saved);
}

void resetWorld() {
    engine::resetEngine();
    resetBridgeValues();
}

// The cafe as a new player's start leaves it, without the server round trips: the
// surface, the cafe screen, a loaded player's figures, the game start, a second on.
Game* startCafe() {
    // Has to come first: the running game is asked for right after it, and a null there makes the
    // benchmark skip itself.
    rendererNativeInit(kWidth, kHeight);
    engine::Director::shared().setClockFollowsTime(true);
    Game* g = runningGame();
    if (!g) return nullptr;
    // This callback and qvmReadyLogin are taken off the schedule before the steps at the end, so
    // none of those steps runs them.
    g->unschedule(&Game::UpdateCheckForItem);
    g->initGameView();
    g->unschedule(&Game::qvmReadyLogin);
    g->initAchieveCatalogue();
    auto levels = engine::makeRef<engine::Array<Level>>();
    // Eighty levels with figures that rise with n: level 5 gets 50, 500 and 15 in the places of 10
    // * n, 100 * n and 10 + n.
    for (int n = 1; n <= 80; ++n)
        levels->append(engine::makeRef<Level>(0, 10 * n, 3, 3, 100 * n, n, 10 + n, 2.0f, "").get());
    g->levels = levels;
    g->level = 1;
    g->nextLevelExp = 40;
    g->exp = 15;
    // The lists are put in place before startGame(), with no objects, no news and a single friend.
    g->boxes = engine::makeRef<engine::Array<Box>>();
    g->newsList = engine::makeRef<engine::Array<News>>();
    g->friends = engine::makeRef<engine::Array<Friend>>();
    g->friends->append(engine::makeRef<Friend>(-1, 3, "friend", 0, "", false).get());
    g->startGame();
    // Twenty steps of 0.05 s make the one second. Nothing steps the director after this, so the
    // scene stays as it is while frames are timed.
    for (int i = 0; i < 20; ++i) engine::Director::shared().step(0.05f);
    return g;
}

// The sample art is drawn into build/<preset>/art; the benchmark runs from build/<preset>/bench.
std::string sampleArtRoot() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read, the empty result makes the caller fall
    // back to placeholders.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "";
    // Goes up twice, from the program to its folder and on to the preset's folder. The "/" added
    // on return is needed because picture names are appended directly to the root.
    std::filesystem::path art = exe.parent_path().parent_path() / "art";
    return std::filesystem::is_directory(art / "image", error) ? art.string() + "/" : "";
}

void BM_RenderCafeAfterStart(benchmark::State& state) {
    // Both folders are declared before anything that uses them, so they are removed only after the
    // saved paths are back.
    BenchDir writable;
    BenchDir empty;
    std::string art = sampleArtRoot();
    engine::FileUtils& files = engine::FileUtils::shared();
    // Copies, not references, so that the setters below cannot change what will be restored.
    const std::string savedRoot = files.assetRoot();
    const std::string savedWritable = files.writablePath();
    files.setAssetRoot(art.empty() ? empty.path() : art);
    files.setWritablePath(writable.path());
    // Holds the game at one fixed moment, so its start does not depend on the day of the run.
    // Placed before the reset and the start, as are the two paths.
    engine::Clock::place(1767441600);
    engine::LogCapture quiet;  // most of the game's pictures are not in the sample set
    resetWorld();
    if (startCafe()) {
        engine::SoftwareRenderer renderer;
        ImageRgba image(kWidth, kHeight);
        // Not owned here; the pointer is good until resetWorld() below.
        engine::Node* scene = engine::Director::shared().runningScene();
        renderer.draw(scene, image);
        for (auto _ : state) {
            image.fill(Color4B(0, 0, 0, 255));
            renderer.draw(scene, image);
            benchmark::DoNotOptimize(image.data());
        }
        // Tells the two cases apart in the table, since their times are not comparable.
        state.SetLabel(art.empty() ? "placeholders" : "sample art");
    } else {
        state.SkipWithError("the game did not start");
    }
    // Takes the game down while the fixed clock and the scratch folders still apply, and only then
    // restores the clock and the paths. This also runs when the start failed.
    resetWorld();
    engine::Clock::useRealClock();
    files.setAssetRoot(savedRoot);
    files.setWritablePath(savedWritable);
}
BENCHMARK(BM_RenderCafeAfterStart)->Unit(benchmark::kMillisecond);

void BM_RenderFrameWithArt(benchmark::State& state) {
    renderFrame(state, true);
}
BENCHMARK(BM_RenderFrameWithArt)->Unit(benchmark::kMillisecond);

void BM_RenderFrameAllPlaceholders(benchmark::State& state) {
    renderFrame(state, false);
}
BENCHMARK(BM_RenderFrameAllPlaceholders)->Unit(benchmark::kMillisecond);

}  // namespace
