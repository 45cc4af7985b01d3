// Renderer entry points. The surface's first creation starts the game; frames and touches
// come with the engine's own host.
#include "app/renderer.h"

#include "app/app_delegate.h"
#include "engine/app/director.h"
#include "engine/app/view.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture_cache.h"

void rendererNativeInit(int width, int height) {
    engine::Director& director = engine::Director::instance();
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

void rendererFrame(float /*dt*/) {}

void rendererTouches(TouchPhase /*phase*/, const std::vector<TouchInput>& /*touches*/) {}

bool rendererSnapshot(const std::string& pngPath) {
    return engine::snapshotRunningScene(pngPath);
}
