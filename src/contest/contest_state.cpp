// The contest ladder's reading rules.
#include "contest/contest_state.h"

#include "app/game.h"
#include "data/contest.h"

Contest* contestStageRecord(const Game& game, int contest, int stage) {
    if (!game.contests || contest < 0 || contest >= kContestCount || stage < 0 ||
        stage >= kStagesPerContest)
        return nullptr;
    // The catalogue is one flat run, six stages to a contest, so contest 2, stage 3 sits at index
    // 15.
    return game.contests->at(static_cast<size_t>(contest * kStagesPerContest + stage));
}

int currentContestStage(const Game& game, int contest) {
    for (int s = 0; s < kStagesPerContest - 1; ++s) {
        const Contest* stage = contestStageRecord(game, contest, s);
        // A missing record ends the walk too, so a null catalogue or a bad contest number gives
        // stage 0.
        if (!stage || stage->state != ContestState::passed) return s;
    }
    return kStagesPerContest - 1;
}

bool isContestWaiting(const Contest& stage) {
    return stage.state == ContestState::waiting && stage.elapsed < stage.standbyTime;
}

bool isContestFinished(const Game& game, int contest) {
    const Contest* first = contestStageRecord(game, contest, kFirstPlaceStage);
    // Waiting and passed count as much as open here.
    return first && first->state != ContestState::locked;
}
