// What the mixing round and the promotion test share of the per-frame update: the wall clock
// read once a frame into its last digits, and the four digit pictures of a countdown.
#pragma once

#include "engine/base/types.h"

class Game;
struct MixClock;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Sets the second's last digit and the tenth; the hundredth digit is the result.
int readContestClock(MixClock& clock);
// The whole seconds left in two digits, then 9 minus the tenth and 9 minus the hundredth, so
// the sub-second digits count down.
void showCountdown(const Game& game, engine::Sprite* (&digits)[4], int secondsLeft, int tenth,
                   int hundredth);
// Every digit at 0, as a finished countdown shows.
void showCountdownOver(const Game& game, engine::Sprite* (&digits)[4]);
// The promotion half of Game::enterFrame.
void runPromotionFrame(Game& game);
// The start sign over a contest screen: it drops in, bounces and fades, then calls next with
// the step.
void runContestStartSign(Game& game, engine::Node* root, engine::Point centre, float above,
                         void (Game::*next)(engine::Node*, int), int step);
