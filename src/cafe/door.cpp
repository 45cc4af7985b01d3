// The shop door: guests open it, the tick closes it again a few seconds later.
#include "app/game.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kOpenDoor = 0;
constexpr int kClosedDoor = 1;

}  // namespace

void Game::openDoor() {
    engine::Sprite* open = doorSprites[kOpenDoor];
    engine::Sprite* closed = doorSprites[kClosedDoor];
    if (!open || !closed) return;
    open->setVisible(true);
    closed->setVisible(false);
    doorTime = 0;
}

void Game::closeDoor() {
    engine::Sprite* open = doorSprites[kOpenDoor];
    engine::Sprite* closed = doorSprites[kClosedDoor];
    if (!open || !closed) return;
    open->setVisible(false);
    closed->setVisible(true);
}
