// The reported hook calls of the chef, the effect chains, the tick's answers and the taps.
#include "cafe/hook_calls.h"

#include "app/game.h"

namespace {

// One slot shared by all the hooks below and not owned here: an installed observer must stay alive
// until it is replaced or cleared with null.
HookObserver* hookObserver = nullptr;

void report(HookCall call) {
    if (hookObserver) hookObserver->hookCalled(call);
}

}  // namespace

// Observers are not chained, so the replaced one hears no calls until the returned pointer is
// passed back in.
HookObserver* setHookObserver(HookObserver* observer) {
    HookObserver* previous = hookObserver;
    hookObserver = observer;
    return previous;
}

namespace hooks {

void saveData(Game& game) {
    report({Hook::kSaveData});
    game.saveData();
}

void syncData(Game& game) {
    report({Hook::kSyncData});
    game.syncData();
}

void questCheck(Game& game, const std::string& key, int id, int amount) {
    report({Hook::kQuestCheck, key, id, amount});
    game.questCheck(key, id, amount);
}

void questCompleteCheck(Game& game) {
    report({Hook::kQuestCompleteCheck});
    game.questCompleteCheck();
}

void refreshTutorial(Game& game) {
    report({Hook::kRefreshTutorial});
    game.refreshTutorial();
}

void achieveCheck(Game& game, const std::string& key, int value) {
    // The value fills the amount and the id stays 0: a check of "coin" at 500 is reported as key
    // coin, id 0, amount 500.
    report({Hook::kAchieveCheck, key, 0, value});
    game.achieveCheck(key, value);
}

void refreshSocialPopupView(Game& game, int mode) {
    report({Hook::kRefreshSocialPopupView, {}, mode});
    game.refreshSocialPopupView(mode);
}

}  // namespace hooks
