// A native-only start, without the Java host: the game launched the way the platform does it,
// on a surface of the size given (960 x 640 unless "WIDTHxHEIGHT" is passed), run a few
// virtual seconds at 20 fps, then the scene it shows printed; "--snapshot PATH" also saves that
// frame as a PNG.
#include <cstdio>
#include <string>

#include "app/game.h"
#include "app/host_probe.h"
#include "app/renderer.h"
#include "engine/app/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

std::string describe(const engine::Node* node) {
    if (auto* label = dynamic_cast<const engine::Label*>(node))
        return " \"" + label->string() + "\"";
    if (auto* bar = dynamic_cast<const engine::ProgressTimer*>(node))
        return std::string(" ").append(std::to_string(static_cast<int>(bar->percentage()))) +
               "% of " + (bar->sprite() ? bar->sprite()->textureFile() : std::string("nothing"));
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node))
        return " " + sprite->textureFile();
    return "";
}

void dump(const engine::Node* node, int depth) {
    std::printf("%*s%s z=%d at (%.1f, %.1f)%s%s\n", depth * 2, "", node->kind(), node->zOrder(),
                node->position().x, node->position().y, node->isVisible() ? "" : " hidden",
                describe(node).c_str());
    for (const engine::Node* child : node->children()) dump(child, depth + 1);
}

}  // namespace

int main(int argc, char** argv) {
    int width = 960;
    int height = 640;
    std::string snapshot;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--snapshot" && i + 1 < argc) {
            snapshot = argv[++i];
        } else if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT] [--snapshot PATH]\n", argv[0]);
            return 2;
        }
    }
    rendererNativeInit(width, height);
    engine::Director& director = engine::Director::shared();
    engine::Scene* scene = director.runningScene();
    if (!scene) {
        std::fprintf(stderr, "launch failed\n");
        return 1;
    }
    director.advance(2.0);
    Game* game = runningGame();
    std::printf("%.2f s, %llu frames at %.2f s; screen %d x %d, ui scale %.1f, font scale %.1f\n",
                director.totalTime(), static_cast<unsigned long long>(director.frameCount()),
                director.animationInterval(), game ? game->screenWidth : 0,
                game ? game->screenHeight : 0, game ? game->uiScale : 0,
                game ? game->fontScale : 0);
    dump(scene, 0);
    if (!snapshot.empty()) {
        if (!rendererSnapshot(snapshot)) return 1;
        std::printf("snapshot: %s\n", snapshot.c_str());
    }
    director.reset();
    return 0;
}
