// What the contest callback hands to the results: taking a result's rewards, opening the gift
// box, and the tutorial's own reward.
#pragma once

class Game;

// The sum of the batches cooked of the contest's three judged recipes.
int contestScore(const Game& game);
// Judges the stage the score reaches into Game::contestStage and returns it.
int judgeContestStage(Game& game);

// Tag 1 of the win popup (won) and tag 10 of the popup without gift box.
void takeContestRewards(Game& game, bool won);
// Tag 6: the box's flashes, then the prize.
void openGiftBox(Game& game);
// The tutorial's reward button: only the stage's coins and exp, and the stage waits.
void takeTutorialContestRewards(Game& game);

// The prize table, one row per contest, and the upper bound of each column's draw.
inline constexpr int kGiftColumns = 10;
extern const int contestGiftTable[4][kGiftColumns];
extern const int contestGiftBounds[kGiftColumns];
// The column a draw of 0 to 9999 falls in.
int giftColumn(int draw);
