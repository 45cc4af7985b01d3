// The tap tests' shop, friend's shop, stand-in popups and what they read after a tap.
#include "tap_kit.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/node_kit.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace cafe_test {

namespace {

// The cook's own cell and both cook sprites are set from this one value, so a tap test can name
// the cook's cell and find the picture in the same place.
constexpr engine::Point kCookCell{2, 2};

// A null node counts as not shown, so views that were never built can be passed straight in.
bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

}  // namespace

// Failures return nullptr after an EXPECT, because the ASSERT macros only work in functions that
// return void. Callers have to check the result before they use it.
Game* TapFixture::startTapShop(bool withCook) {
    Game* g = startShop(bareShop(withCook ? "character=0:1;" : ""));
    if (!g) return nullptr;
    if (withCook) {
        EXPECT_TRUE(g->chef) << "the cook is hired";
        if (!g->chef) return nullptr;
        g->chef->cell = kCookCell;
        g->chef->bodySprite->setPosition(g->getPositionFromPath(kCookCell));
        g->chef->chefSprite->setPosition(g->getPositionFromPath(kCookCell));
    }
    g->isSound = true;
    // Cleared as the last step, so that sounds() lists only what is played after the shop is
    // ready.
    engine::AudioEngine::shared().clearCalls();
    return g;
}

// The cell is written after place() has made the box, and the sprite is then moved with the same
// cell. Changing only one of the two would leave the picture away from the cell it stands for.
engine::RefPtr<Box> TapFixture::object(Game* g, int kind, int state, int food, engine::Point cell,
                                       int itemIndex) {
    engine::RefPtr<Box> box = place(g, kind, state, food, 0, 0, itemIndex);
    box->cell = cell;
    box->sprite->setPosition(g->getPositionFromPath(cell));
    return box;
}

// Only flags and counters change; the floor, the objects and the cook stay those of the shop
// already started, so call it after startTapShop().
void TapFixture::visitFriend(Game* g, int isFriend) {
    g->isFriendCafe = true;
    g->isFriend = isFriend;
    g->friendId = 4242;
    g->friendApplyLeft = 1;
    g->applyLeft = 1;
}

void TapFixture::standInPartTimePopups(Game* g) {
    NodeKit kit(*g);
    const engine::Point centre = kit.screenCentre();
    const auto root = [&] { return kit.popupRoot("", centre, 510); };
    const auto label = [&](engine::Node* parent) {
        return kit.label(parent, "-", {20}, engine::Point(0, 0));
    };

    // The root has to be stored before its labels are made, since they take it as their parent.
    g->partTimeRewardView = root();
    g->partTimeRewardViewParts = {label(g->partTimeRewardView), label(g->partTimeRewardView)};

    engine::Sprite* work = root();
    // A reference into the game's own struct, so each assignment below fills the game's parts
    // directly.
    PartTimeWorkViewParts& parts = g->partTimeWorkViewParts;
    parts.workerPicture = kit.sprite(work, "image/ui/popup/alba_photo.png", engine::Point(0, 0));
    parts.messageLabel = label(work);
    parts.workedTimeLabel = label(work);
    parts.durationLabel = label(work);
    parts.percentLabel = label(work);
    parts.instantPriceLabel = label(work);
    parts.progressBar =
        kit.bar(work, "image/ui/popup/alba_bar.png", engine::ProgressBarType::HorizontalLeftToRight,
                engine::Point(0, 0));
    engine::Menu* workMenu = kit.menu(work);
    parts.instantButton = kit.button(workMenu, {"image/bt.png", "", nullptr, 1}, {0, 0});
    g->partTimeWorkView = work;

    engine::Sprite* done = root();
    PartTimeCompleteViewParts& doneParts = g->partTimeCompleteViewParts;
    // The button slot starts as nullptr and is filled on the next line, where it gets a menu of
    // its own under the same root.
    doneParts = {label(done), label(done), label(done), label(done), nullptr};
    doneParts.collectButton = kit.button(kit.menu(done), {"image/bt.png", "", nullptr, 0}, {0, 0});
    g->partTimeCompleteView = done;
}

// An alert over the drink menu reads "menu:drink,alert": the menu is added first, then the table
// below in its own order, whichever popup opened first.
std::string shownPopups(const Game* g) {
    std::string shown;
    const auto add = [&shown](const std::string& name) {
        shown += (shown.empty() ? "" : ",") + name;
    };
    if (isShown(g->menuView)) {
        const MenuViewParts& tabs = g->menuViewParts;
        std::string menu = "menu:";
        // The tabs are tested separately, so both visible gives "menu:drinkcake" and neither gives
        // a bare "menu:".
        if (isShown(tabs.recipeDrinkTab)) menu += "drink";
        if (isShown(tabs.recipeCakeTab)) menu += "cake";
        add(menu);
    }
    const std::pair<const engine::Node*, const char*> popups[] = {
        {g->cookInfoView, "cook"},         {g->badInfoView, "bad"},
        {g->counterInfoView, "counter"},   {g->vendingInfoView, "kiosk"},
        {g->alertView, "alert"},           {g->confirmView, "confirm"},
        {g->partTimeRewardView, "offer"},  {g->partTimeWorkView, "work"},
        {g->partTimeCompleteView, "done"},
    };
    for (const auto& [popup, name] : popups)
        if (isShown(popup)) add(name);
    return shown;
}

std::vector<std::string> sounds() {
    return engine::AudioEngine::shared().effectPaths();
}

}  // namespace cafe_test
