// The hooks of other subsystems that the chef, the effect chains, the tick's answers and the
// taps call: saving, the quest and achievement checks, the tutorial and the social popup. Each
// call is reported as it is made, for who follows them (the tests; nobody in the game), since
// several hooks are still least forms that show nothing.
#pragma once

#include <string>

class Game;

enum class Hook {
    kSaveData,
    kSyncData,
    kQuestCheck,
    kQuestCompleteCheck,
    kRefreshTutorial,
    kAchieveCheck,
    kRefreshSocialPopupView,
};

struct HookCall {
    Hook hook;
    // A quest check's key, id and amount; an achievement check's key and value (as the
    // amount); the social popup's mode (as the id).
    std::string key = {};
    int id = 0;
    int amount = 0;

    friend bool operator==(const HookCall&, const HookCall&) = default;
};

class HookObserver {
  public:
    virtual ~HookObserver() = default;
    virtual void hookCalled(const HookCall& call) = 0;
};

// Installs the observer, or none with null, and returns the one it replaces.
HookObserver* setHookObserver(HookObserver* observer);

// Each reports the call, then makes it.
namespace hooks {
void saveData(Game& game);
void syncData(Game& game);
void questCheck(Game& game, const std::string& key, int id, int amount);
void questCompleteCheck(Game& game);
void refreshTutorial(Game& game);
void achieveCheck(Game& game, const std::string& key, int value);
void refreshSocialPopupView(Game& game, int mode);
}  // namespace hooks
