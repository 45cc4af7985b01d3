// A Game built over memory full of garbage. The device zero-fills the object before it is
// built and nothing does here, so a field without its own zero shows up in a test.
#pragma once

#include <cstring>
#include <new>

#include "app/game.h"

namespace testkit {

class GameOverGarbage {
  public:
    GameOverGarbage() {
        std::memset(memory_, 0xA5, sizeof memory_);
        game_ = new (memory_) Game();
    }
    ~GameOverGarbage() { game_->~Game(); }
    GameOverGarbage(const GameOverGarbage&) = delete;
    GameOverGarbage& operator=(const GameOverGarbage&) = delete;

    Game& operator*() const { return *game_; }
    Game* operator->() const { return game_; }

  private:
    alignas(Game) unsigned char memory_[sizeof(Game)];
    Game* game_ = nullptr;
};

}  // namespace testkit
