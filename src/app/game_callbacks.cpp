// Input handlers and button callbacks, empty until their screens are built; each moves to
// its subsystem's folder when it is filled.
#include "app/game.h"

// Cafe: touch input on the shop floor.
void Game::onTouchesBegan(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesMoved(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesCancelled(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::boxCallback(Box* /*box*/) {}

// Contest: shaking mixes in the mini-game.
void Game::onAccelerate(const engine::Acceleration& /*acceleration*/) {}

void Game::mainCallback(engine::Node* /*sender*/) {}
void Game::settingCallback(engine::Node* /*sender*/) {}
void Game::tutorialCallback(engine::Node* /*sender*/) {}
void Game::sellInfoCallback(engine::Node* /*sender*/) {}
void Game::friendListCallback(engine::Node* /*sender*/) {}
void Game::bottomButtonCallback(engine::Node* /*sender*/) {}
void Game::topButtonCallback(engine::Node* /*sender*/) {}
void Game::profileCallback(engine::Node* /*sender*/) {}
void Game::profileEditCallback(engine::Node* /*sender*/) {}
void Game::popMenuButtonCallback(engine::Node* /*sender*/) {}
void Game::cookInfoCallback(engine::Node* /*sender*/) {}
void Game::badInfoCallback(engine::Node* /*sender*/) {}
void Game::counterInfoCallback(engine::Node* /*sender*/) {}
void Game::vendingInfoCallback(engine::Node* /*sender*/) {}
void Game::collectionCallback(engine::Node* /*sender*/) {}
void Game::employCallback(engine::Node* /*sender*/) {}
void Game::editCallback(engine::Node* /*sender*/) {}
void Game::editModeCallback(engine::Node* /*sender*/) {}
void Game::shopCallback(engine::Node* /*sender*/) {}
void Game::storageCallback(engine::Node* /*sender*/) {}
void Game::shopButtonCallback(engine::Node* /*sender*/) {}
void Game::storageButtonCallback(engine::Node* /*sender*/) {}
void Game::lottoCallback(engine::Node* /*sender*/) {}
void Game::questCallback(engine::Node* /*sender*/) {}
void Game::storeCallback(engine::Node* /*sender*/) {}
void Game::socialActionCallback(engine::Node* /*sender*/) {}
void Game::masteryCallback(engine::Node* /*sender*/) {}
void Game::contestCallback(engine::Node* /*sender*/) {}
void Game::randomBoxAniCallback(engine::Node* /*node*/, int /*data*/) {}
