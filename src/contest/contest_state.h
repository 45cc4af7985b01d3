// What Contest::state holds, and the rules every screen and the tick read the ladder by: which
// stage a contest is at, the place it stands for, and whether its wait is still running.
#pragma once

#include <algorithm>

class Contest;
class Game;

// Scoped by name but plain ints underneath, as Contest::state is saved and loaded as an int.
struct ContestState {
    enum Value : int {
        locked = 0,   // the player has not come this far
        open = 1,     // can be entered
        passed = 2,   // a better place was reached
        waiting = 3,  // a result was taken here; the stage waits out its stand-by time
    };
};

inline constexpr int kContestCount = 4;
inline constexpr int kStagesPerContest = 6;
// The stage that stands for first place; once it is no longer locked the contest is done.
inline constexpr int kFirstPlaceStage = 4;

// The record of a contest's stage, or null outside the catalogue.
Contest* contestStageRecord(const Game& game, int contest, int stage);
// The first stage not passed; the last when all before it are.
int currentContestStage(const Game& game, int contest);
// Stage 0 is fifth place, stage 4 first; the last stage counts as first too.
inline int contestPlace(int stage) {
    return std::max(1, 5 - stage);
}
// Waiting with some of its stand-by time still to run.
bool isContestWaiting(const Contest& stage);
// First place reached: the contest cannot be entered again.
bool isContestFinished(const Game& game, int contest);
