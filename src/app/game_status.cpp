// The one download status record and its utility object.
#include "app/game_status.h"

GameStatus::GameStatus()
    : util(std::make_unique<QvUtil>()),
      downloadList(engine::makeRef<engine::Array<engine::String>>()) {}

GameStatus* GameStatus::sharedObject() {
    static GameStatus* const instance = new GameStatus();
    return instance;
}
