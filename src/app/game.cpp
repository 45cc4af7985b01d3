#include "app/game.h"

Game::Game() = default;
Game::~Game() = default;
