// One director frame of a cafe-sized scene: 3,000 nodes and 300 running actions,
// against the 50 ms a frame has at 20 fps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/actions/actions.h"
#include "engine/app/director.h"
#include "engine/app/view.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace {

// A fixed tree is built once and then stepped by 0.05 s per iteration, with the mean step time
// reported as a share of that interval. Every action is wrapped in an endless repeat, so the load
// stays the same however many iterations are run. The scene is handed to the director before the
// action count is checked, and the director is reset on both sides of the measurement because it
// is shared by the whole process.
void buildScene(engine::Scene* scene, int nodes, int actions) {
    auto map = engine::Layer::create();
    map->setContentSize(engine::Size(2650, 1500));
    map->setAnchorPoint(engine::Point(0.5f, 0.5f));
    scene->addChild(map.get());
    // Boxes of five nodes each: a picture with four parts, at their drawing depth.
    int made = 1;
    // The layer is already counted in made, the scene is not. With 3,000 nodes, 599 whole boxes
    // bring the count to 2,996 and the 600th gets only three parts.
    int running = 0;
    for (int i = 0; made < nodes; ++i) {
        auto box = engine::Node::create();
        box->setPosition(
            engine::Point(static_cast<float>(i % 16) * 60, static_cast<float>(i / 16) * 30));
        // Depth grows with column plus row: box 17 sits in column 1, row 1 and gets 120.
        map->addChild(box.get(), 100 + 10 * (i % 16 + i / 16), i);
        ++made;
        for (int p = 0; p < 4 && made < nodes; ++p, ++made)
            box->addChild(engine::Node::create().get(), p);
        // Only the first 300 of the 600 boxes get an action, a hundred of each sort; the rest are
        // still nodes.
        if (running < actions) {
            // Walkers step and call back; effects loop; drops jump.
            switch (running % 3) {
                case 0:
                    // The two moves cancel out, so a walker is back at its start after each second
                    // and never drifts off.
                    box->runAction(engine::RepeatForever::create(engine::Sequence::create(
                        engine::MoveBy::create(0.5f, engine::Point(30, 15)),
                        engine::MoveBy::create(0.5f, engine::Point(-30, -15)),
                        engine::Call::withData([](engine::Node*, int) {}, i))));
                    break;
                case 1:
                    box->runAction(engine::RepeatForever::create(engine::Sequence::create(
                        engine::Delay::create(0.2f), engine::RotateBy::create(0.03f, -20),
                        engine::Delay::create(0.2f), engine::RotateBy::create(0.03f, 20))));
                    break;
                default:
                    box->runAction(engine::RepeatForever::create(engine::Spawn::create(
                        engine::JumpBy::create(0.3f, engine::Point(0, 0), 70, 1),
                        engine::FadeIn::create(0.3f))));
                    break;
            }
            ++running;
        }
    }
    // The game's half-second tick.
    map->scheduleCallback(
        "mainTimer", [](float) {}, 0.5f);
}

void BM_DirectorStep(benchmark::State& state) {
    engine::Director& director = engine::Director::shared();
    director.reset();
    engine::View::shared().setFrameSize(960, 640);
    director.setView(&engine::View::shared());
    auto scene = engine::Scene::create();
    buildScene(scene.get(), 3000, 300);
    director.runWithScene(scene.get());
    if (director.actionManager().totalActionCount() != 300) state.SkipWithError("wrong scene");
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) director.step(0.05f);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // The floor of 1 avoids dividing by zero iterations. A step of 1 ms would be reported as 2
    // percent.
    double perFrame = spent.count() / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["percent_of_frame"] = perFrame / 0.05 * 100;
    scene.reset();
    director.reset();
}
BENCHMARK(BM_DirectorStep)->Unit(benchmark::kNanosecond);

}  // namespace
