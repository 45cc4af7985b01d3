// Reads the running Game layer for the host.
#include "app/host_probe.h"

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/tree_dump.h"

namespace {

// Compares addresses only: the game start takes the loading screen down, and the fields
// that pointed into it need not be cleared, so they are never followed unless found here.
bool holds(const engine::Node& root, const void* target) {
    if (&root == target) return true;
    for (const engine::Node* child : root.children()) {
        if (holds(*child, target)) return true;
    }
    return false;
}

}  // namespace

Game* runningGame() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* game = dynamic_cast<Game*>(child)) return game;
    }
    return nullptr;
}

std::optional<LoadingBarReport> shownLoadingBar() {
    Game* game = runningGame();
    if (game == nullptr || game->loadingBar == nullptr || game->loadingLabel == nullptr) {
        return std::nullopt;
    }
    if (!holds(*game, game->loadingBar) || !holds(*game, game->loadingLabel)) return std::nullopt;
    return LoadingBarReport{game->loadingBar->percentage(), game->loadingLabel->string()};
}

std::vector<std::string> runningSceneTree() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (scene == nullptr) return {};
    return engine::dumpTree(*scene);
}

int gameTickCount() {
    Game* game = runningGame();
    return game == nullptr ? 0 : game->tickCount;
}

bool itemDownloadRunning() {
    Game* game = runningGame();
    return game != nullptr && game->itemDownloadThread.joinable() && !Game::itemDownloadDone.load();
}
