// The main job for now: starts the engine like the platform does, steps a small
// scene for a few virtual seconds at 20 fps and prints what ran.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/app/application.h"
#include "engine/app/director.h"
#include "engine/app/view.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace {

double now() {
    return engine::Director::instance().totalTime();
}

void say(const char* what) {
    std::printf("%6.2f s  frame %3llu  %s\n", now(),
                static_cast<unsigned long long>(engine::Director::instance().frameCount()), what);
}

// A stand-in for the game layer: a half-second tick, a chain of delayed stages and
// a touch handler.
class DemoLayer : public engine::Layer {
  public:
    bool init() override {
        setTouchEnabled(true);
        schedule(&DemoLayer::tick, 0.5f);
        auto star = engine::Node::create();
        addChild(star.get(), 10, 1);
        star_ = star.get();
        runAction(engine::Sequence::create(engine::Delay::create(0.01f),
                                           engine::Call::withData(this, &DemoLayer::nextStage, 1)));
        return true;
    }

    void tick(float) {
        ++ticks_;
        std::string line = "tick " + std::to_string(ticks_);
        say(line.c_str());
        if (ticks_ == 6) {
            unschedule(&DemoLayer::tick);
            say("tick stops itself");
        }
    }

    void nextStage(engine::Node*, int stage) {
        std::string line = "stage " + std::to_string(stage);
        say(line.c_str());
        switch (stage) {
            case 1:
                star_->runAction(engine::Sequence::create(
                    engine::MoveTo::create(0.3f, engine::Point(480, 320)),
                    engine::Call::withData(this, &DemoLayer::nextStage, 2)));
                break;
            case 2:
                say("star arrived");
                star_->runAction(engine::Sequence::create(
                    engine::Blink::create(1.0f, 2),
                    engine::Call::withData(this, &DemoLayer::nextStage, 3)));
                break;
            default:
                say(star_->isVisible() ? "star blinked and is visible again" : "star is hidden");
                break;
        }
    }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        for (engine::Touch* t : touches) {
            char line[80];
            std::snprintf(line, sizeof line, "touch %d at (%.0f, %.0f)", t->id(), t->location().x,
                          t->location().y);
            say(line);
        }
    }

  private:
    engine::Node* star_ = nullptr;  // held by this layer as a child
    int ticks_ = 0;
};

class DemoApp : public engine::Application {
  public:
    bool onLaunch() override {
        engine::Director& director = engine::Director::instance();
        director.setView(&engine::View::shared());
        director.setAnimationInterval(0.05);
        director.setProjection(engine::Projection::TwoD);
        scene_ = engine::Scene::create();
        auto layer = engine::makeRef<DemoLayer>();
        if (!layer->init()) return false;
        scene_->addChild(layer.get());
        scene_->addChild(engine::ColorLayer::create(engine::Color4B(0, 0, 0, 100)).get(), 250);
        director.runWithScene(scene_.get());
        return true;
    }

  private:
    engine::RefPtr<engine::Scene> scene_;
};

void dump(const engine::Node* node, int depth) {
    std::printf("%*s%s z=%d tag=%d at (%.0f, %.0f)%s\n", depth * 2, "", node->kind(),
                node->zOrder(), node->tag(), node->position().x, node->position().y,
                node->isVisible() ? "" : " hidden");
    for (const engine::Node* child : node->children()) dump(child, depth + 1);
}

}  // namespace

int main() {
    engine::View::shared().setFrameSize(960, 640);
    DemoApp app;
    if (!app.run()) {
        std::fprintf(stderr, "launch failed\n");
        return 1;
    }
    engine::Director& director = engine::Director::instance();
    say("launched");
    for (int frame = 0; frame < 80; ++frame) {
        if (frame == 30) director.touchDispatcher().touchesBegan({{0, {100, 200}}});
        if (frame == 31) director.touchDispatcher().touchesEnded({{0, {100, 200}}});
        director.step(static_cast<float>(director.animationInterval()));
    }
    say("done; the scene now:");
    dump(director.runningScene(), 1);
    director.reset();
    return 0;
}
