// Renderer entry points. The surface's first creation starts the game; each frame steps the
// director, and touches wait in its dispatcher for the next frame.
#include "app/renderer.h"

#include "app/app_delegate.h"
#include "engine/app/director.h"
#include "engine/app/view.h"
#include "engine/draw/software_renderer.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/texture_cache.h"

namespace {

engine::TouchPhase enginePhase(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return engine::TouchPhase::Began;
        case TouchPhase::Moved:
            return engine::TouchPhase::Moved;
        case TouchPhase::Ended:
            return engine::TouchPhase::Ended;
        case TouchPhase::Cancelled:
            break;
    }
    return engine::TouchPhase::Cancelled;
}

}  // namespace

void rendererNativeInit(int width, int height) {
    engine::Director& director = engine::Director::shared();
    if (!director.hasView()) {
        engine::View& view = engine::View::shared();
        view.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        director.setView(&view);
        // Lives as long as the process; only tests tear the director down and start again.
        static AppDelegate* application = new AppDelegate();
        application->run();
        return;
    }
    // The drawing context was lost and made again: the game itself goes on untouched.
    engine::TextureCache::shared().reloadAll();
    director.restoreDefaultDrawState();
}

void rendererFrame(float dt) {
    engine::Director& director = engine::Director::shared();
    // The platform may report frames before the surface exists; there is no game yet.
    if (!director.hasView()) return;
    director.step(dt);
}

void rendererTouches(TouchPhase phase, const std::vector<TouchInput>& touches) {
    engine::Director& director = engine::Director::shared();
    if (!director.hasView() || touches.empty()) return;
    // The view reports pixels from the top left; the game works in points from the bottom left.
    float scale = director.contentScaleFactor();
    float height = director.winSizeInPixels().height;
    std::vector<engine::TouchPoint> points;
    points.reserve(touches.size());
    for (const TouchInput& touch : touches) {
        points.push_back(engine::TouchPoint{
            touch.id, engine::Point(touch.point.x / scale, (height - touch.point.y) / scale)});
    }
    director.touchDispatcher().queue(enginePhase(phase), std::move(points));
}

bool rendererSnapshot(const std::string& pngPath) {
    return engine::snapshotRunningScene(pngPath);
}
