// The tick's one-second step on a full 16 x 16 shop: 250 objects (machines idle and cooking,
// kiosks, waiting and dirty tables with their chairs, counters) and 20 guests, against a bare
// pass that only reads the same objects' and guests' states, as a ratio from one run. Each
// round one waiting guest gives up and walks to the door, as in a busy shop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/grid.h"
#include "data/item_id.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSide = Game::kGridSide;
constexpr int kObjects = 250;
constexpr int kGuests = 20;
constexpr int kLongJob = 1000000000;  // a job that never ends within the run

struct Shop {
    Shop() {
        game.mapSizeX = kSide;
        game.mapSizeY = kSide;
        setGridConstants(game);
        game.itemIdUnit = kItemIdUnit;
        game.writeablePath = "/tmp";
        map = engine::Sprite::create();
        game.mapLayer = map.get();
        game.boxes = engine::makeRef<engine::Array<Box>>();
        game.guests = engine::makeRef<engine::Array<Avatar>>();
        game.servers = engine::makeRef<engine::Array<Avatar>>();
        game.foods = engine::makeRef<engine::Array<Food>>();
        for (int kind = 0; kind < 2; ++kind)
            game.foods->append(engine::makeRef<Food>(kind, 1, 1, 0, "food", 1, 60, 180, 0, 10, 1,
                                                     10, 10, 5, 10, 20, 1, 0)
                                   .get());
        game.drinkFoodCount = 1;
        game.machineItems = engine::makeRef<engine::Array<Item>>();
        for (int i = 0; i < 2; ++i)
            game.machineItems->append(engine::makeRef<Item>(30000, 1, "oven_1", 3, "machine", 0, 1,
                                                            200, kEffectCookTime, 5, 0, 0, 0)
                                          .get());
        game.ovenItemCount = 1;
        game.action = 5;
        game.actionLimit = 10;
        game.actionTime = kLongJob;
        registerAnimations();
        build();
    }

    static void registerAnimations() {
        engine::Texture* sheet = engine::TextureCache::shared().addImage("image/animation.png");
        for (const char* name : {"cooking_zzz", "cooking_steam"}) {
            std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
            for (int i = 1; i <= 3; ++i)
                frames.push_back(engine::makeRef<engine::SpriteFrame>(
                    std::string(name) + "_0" + std::to_string(i) + ".png", sheet,
                    engine::Rect(0, 0, 20, 20)));
            auto animation = engine::makeRef<engine::Animation>(frames, 0.33f);
            engine::AnimationCache::shared().addAnimation(animation.get(), name);
        }
    }

    engine::Sprite* addSprite(engine::Node* parent) {
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
        parent->addChild(sprite.get());
        return sprite.get();
    }

    Box* addBox(int kind, int state, int cell) {
        engine::RefPtr<Box> box = engine::makeRef<Box>();
        box->kind = kind;
        box->state = state;
        box->cell =
            engine::Point(static_cast<float>(cell % kSide), static_cast<float>(cell / kSide));
        box->sprite = addSprite(map.get());
        for (engine::Sprite** part :
             {&box->infoSprite, &box->idleSprite, &box->readySprite, &box->badSprite,
              &box->steamSprite, &box->applySprite, &box->partTimerFrame, &box->applyDoneSprite,
              &box->foodSprite})
            *part = addSprite(box->sprite);
        game.boxes->append(box.get());
        return box.get();
    }

    // Of every ten objects: two idle and two cooking machines, two kiosks, one counter, and
    // a table with its chair, waiting or dirty by turns; the guests sit at the first waiting
    // tables.
    void build() {
        for (int cell = 0; static_cast<int>(game.boxes->count()) < kObjects; ++cell) {
            switch (cell % 9) {
                case 0:
                case 1:
                    addBox(cell % 2 == 0 ? kBoxOven : kBoxCoffeeMachine, 0, cell);
                    break;
                case 2:
                case 3: {
                    Box* machine = addBox(cell % 2 == 0 ? kBoxOven : kBoxCoffeeMachine, 2, cell);
                    machine->food = machine->kind == kBoxOven ? 10001 : 1;
                    machine->duration = kLongJob;
                    break;
                }
                case 4:
                case 5: {
                    Box* kiosk = addBox(kBoxKiosk, cell % 2 == 0 ? 2 : 5, cell);
                    kiosk->duration = kLongJob;
                    kiosk->partTimerId = 77;
                    break;
                }
                case 6: {
                    Box* counter = addBox(kBoxCounter, 1, cell);
                    counter->food = 10001;
                    counter->stock = 10;
                    break;
                }
                default: {
                    if (game.boxes->count() + 2 > kObjects) {
                        addBox(kBoxCounter, 0, cell);
                        break;
                    }
                    const bool waiting = (cell / 9) % 2 == 0;
                    Box* table = addBox(kBoxTable, waiting ? 1 : 4, cell);
                    Box* chair = addBox(kBoxChair, 2, cell + kSide);
                    table->partner = chair;
                    chair->partner = table;
                    if (waiting) tables.push_back(table);
                    break;
                }
            }
        }
        for (int i = 0; i < kGuests; ++i) {
            engine::RefPtr<Avatar> guest = engine::makeRef<Avatar>();
            guest->bodySprite = addSprite(map.get());
            guest->infoSprite = addSprite(guest->bodySprite);
            guest->faceSprite = addSprite(guest->bodySprite);
            Box* table = tables[static_cast<size_t>(i) % tables.size()];
            guest->table = table;
            guest->chair = table->partner;
            guest->cell = table->partner->cell;
            guest->state = 3;
            game.guests->append(guest.get());
        }
        // Busy staff: the dispatch looks at them and sends nobody.
        for (int i = 0; i < 3; ++i) {
            engine::RefPtr<Avatar> server = engine::makeRef<Avatar>();
            server->state = 1;
            game.servers->append(server.get());
        }
    }

    // Every waiting table starts its wait again but one, whose guest gives up this round;
    // dirty tables stay dirty; a guest who arrived is sent away.
    void resetRound() {
        for (Box* box : *game.boxes) {
            if (box->kind == kBoxTable) {
                box->state = box->state == 0 ? 1 : box->state;
                box->elapsed = 0;
                if (box->partner) box->partner->state = 2;
            }
        }
        tables.front()->elapsed = 4;
        Avatar* waiting = game.guests->at(0);
        waiting->state = 3;
        waiting->path.clear();
        while (game.guests->count() > kGuests) {
            Avatar* extra = game.guests->last();
            extra->bodySprite->removeFromParent();
            game.guests->removeAt(game.guests->count() - 1);
        }
        game.tickCount = 1;  // the next tick runs the step and does not save
        game.timeStamp = static_cast<int>(engine::Clock::time());  // no time away
        game.doorTime = 10;
    }

    Game game;
    engine::RefPtr<engine::Sprite> map;
    std::vector<Box*> tables;
};

// What any pass over the shop costs: each object's kind, state and time, each guest's state.
long barePass(const Game& game) {
    long sum = 0;
    for (const Box* box : *game.boxes) sum += box->kind + box->state + box->elapsed + box->duration;
    for (const Avatar* guest : *game.guests) sum += guest->state;
    return sum;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_SecondStepAgainstBarePass(benchmark::State& state) {
    engine::LogCapture quiet;
    Shop shop;
    Clock::duration stepping{};
    Clock::duration reading{};
    long sum = 0;
    for (auto _ : state) {
        shop.resetRound();
        const auto t0 = Clock::now();
        shop.game.mainTimer();
        const auto t1 = Clock::now();
        sum += barePass(shop.game);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(sum);
        if (shop.game.guests->at(0)->state != 6) state.SkipWithError("no guest gave up");
        stepping += t1 - t0;
        reading += t2 - t1;
    }
    state.counters["step_over_bare_pass"] = seconds(stepping) / seconds(reading);
    state.counters["step_us"] =
        benchmark::Counter(seconds(stepping) * 1e6, benchmark::Counter::kAvgIterations);
    state.SetLabel(std::to_string(shop.game.boxes->count()) + " objects, " +
                   std::to_string(kGuests) + " guests");
    shop.map->removeAllChildren();
    engine::TextureCache::shared().removeAll();
}

}  // namespace

BENCHMARK(BM_SecondStepAgainstBarePass);
