// What the roulette shares with the tick that fills its odds.
#pragma once

class Game;

// The wheel plays only on odds that give every draw a prize: thresholds that never fall,
// ending at 1000. Before any odds they are all 0, and every draw would win the top prize.
bool lottoOddsPlayable(const Game& game);
// The open roulette's start button follows the odds; a spin keeps it disabled.
void refreshLottoStart(Game& game);
