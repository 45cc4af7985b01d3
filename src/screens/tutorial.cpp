// The tutorial: the welcome popup, the arrow that points at the one input each step waits
// for, the tutorial quests' completions and the end, after which the new player's shop is
// saved and synced for the first time. The handlers that take a step's input raise the step
// themselves and come back here.
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "cafe/cafe_screen.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

using engine::Point;
using engine::Size;

constexpr const char* kArrowPicture = "image/ui/popup/tutorial_arrow_1.png";
constexpr int kArrowZ = 254;
constexpr int kWelcomeArrowZ = 1;
constexpr int kLastStep = 52;
constexpr int kOkTag = 0;

// Bobbing: hops in place for half a minute. Swinging: out to one side and back.
constexpr float kBobSeconds = 30;
constexpr float kBobHeight = 30;
constexpr int kBobJumps = 50;
constexpr float kSwingDistance = 30;
constexpr float kSwingSeconds = 0.3f;
constexpr int kSwings = 30;

// The welcome popup, from its bottom left.
constexpr float kWelcomeWidth = 946;
constexpr float kWelcomeHeight = 270;
constexpr float kWelcomeSmallY = 40;
constexpr float kWelcomeY = 80;
constexpr Point kTrainer{150, 0};
constexpr Point kMessage{580, 235};
constexpr Point kWelcomeOk{580, 50};
constexpr float kMessageSize = 20;
constexpr engine::Color3B kMessageColour(126, 59, 0);
constexpr const char* kTrainerStem = "image/ui/quest/quest_complated_05";
constexpr float kSmallPictureScale = 2.0f;

// Bottom-bar tags of the buttons the tutorial points at.
constexpr int kShopTag = 2;
constexpr int kStaffTag = 6;

// What the arrow points at: the node, and what the arrow hangs on (Game for the HUD, else
// the popup or the object the node belongs to).
struct Target {
    engine::Node* holder = nullptr;
    Point centre = {};  // of the node, in the holder's space
    Size size = {};     // of the node, in the holder's space
};

Target nothing() {
    return {};
}

// The first button with the tag anywhere under the node, depth first.
engine::MenuItem* buttonUnder(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->children()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item && item->tag() == tag) return item;
        if (engine::MenuItem* found = buttonUnder(child, tag)) return found;
    }
    return nullptr;
}

Target targetIn(engine::Node* holder, const engine::Node* node) {
    if (!holder || !node || !node->parent()) return nothing();
    const Size size = node->contentSize();
    const Point world = node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    return {holder, holder->convertToNodeSpace(world),
            Size(size.width * node->scale(), size.height * node->scale())};
}

// The popup's button with the tag, while the popup exists.
template <engine::Sprite* Game::*popup, int tag>
Target popupButton(Game& game) {
    engine::Sprite* root = game.*popup;
    return targetIn(root, buttonUnder(root, tag));
}

template <engine::MenuItemImage* Game::*button>
Target hudButton(Game& game) {
    return targetIn(&game, game.*button);
}

// A button of the slide-in menu, where it rests once the menu is out: the tutorial points
// there while the menu still slides.
template <int tag>
Target bottomBarButton(Game& game) {
    for (engine::MenuItemImage* button : game.menuButtons) {
        if (!button || button->tag() != tag || !button->parent()) continue;
        engine::Node* bar = button->parent();
        const Point resting(button->position().x, bottomBarRestingY(game, *button, true));
        Target target = targetIn(&game, button);
        target.centre = game.convertToNodeSpace(bar->convertToWorldSpace(resting));
        return target;
    }
    return nothing();
}

// The object standing on the cell; the arrow hangs on its picture.
template <int x, int y>
Target floorObject(Game& game) {
    const size_t count = game.boxes ? game.boxes->count() : 0;
    for (size_t i = 0; i < count; ++i) {
        const Box* box = game.boxes->at(i);
        if (!box || box->cell != Point(x, y) || !box->sprite) continue;
        const Size size = box->sprite->contentSize();
        return {box->sprite, Point(size.width / 2, size.height / 2), size};
    }
    return nothing();
}

enum class Does { kPoint, kCompleteQuest, kEnd };
enum class Motion { kBob, kSwing };
// Beside the target with the tip at its edge, or on its place.
enum class Place { kBeside, kOn };

struct StepRow {
    Does does;
    Target (*find)(Game&) = nullptr;
    float turn = 0;  // clockwise; not turned, the arrow points down
    Motion motion = Motion::kBob;
    Place place = Place::kBeside;
};

constexpr StepRow kWelcome{Does::kPoint, popupButton<&Game::tutorialView, kOkTag>};
constexpr StepRow kBesideQuestButton{Does::kPoint, hudButton<&Game::questButton>, 90,
                                     Motion::kSwing};
constexpr StepRow kQuestClose{Does::kPoint, popupButton<&Game::questView, 0>, 180};
constexpr StepRow kOnQuestButton{Does::kPoint, hudButton<&Game::questButton>, 180, Motion::kBob,
                                 Place::kOn};
constexpr StepRow kProfileEdit{Does::kPoint, popupButton<&Game::profileView, 1>};
constexpr StepRow kProfileName{Does::kPoint, popupButton<&Game::profileEditView, 1>, 180};
constexpr StepRow kProfileSave{Does::kPoint, popupButton<&Game::profileEditView, 2>};
constexpr StepRow kQuestDone{Does::kCompleteQuest};
constexpr StepRow kMenuToggle{Does::kPoint, hudButton<&Game::menuToggleButton>};
constexpr StepRow kStaffButton{Does::kPoint, bottomBarButton<kStaffTag>};
constexpr StepRow kFirstEmployee{Does::kPoint, popupButton<&Game::employView, 1>};
// The new player's oven and coffee machine stand on these cells.
constexpr StepRow kOven{Does::kPoint, floorObject<5, 0>};
constexpr StepRow kFirstCook{Does::kPoint, popupButton<&Game::menuView, 20>};
constexpr StepRow kFinishNow{Does::kPoint, popupButton<&Game::cookInfoView, 1>};
constexpr StepRow kCoffeeMachine{Does::kPoint, floorObject<4, 0>};
constexpr StepRow kShopButton{Does::kPoint, bottomBarButton<kShopTag>};
constexpr StepRow kTableCard{Does::kPoint, popupButton<&Game::shopView, 10001>};
constexpr StepRow kEditOk{Does::kPoint, popupButton<&Game::editPanel, 2>};
constexpr StepRow kChairCard{Does::kPoint, popupButton<&Game::shopView, 20001>};
constexpr StepRow kStandCard{Does::kPoint, popupButton<&Game::shopView, 50000>};
constexpr StepRow kBesideContestButton{Does::kPoint, hudButton<&Game::contestButton>, 270,
                                       Motion::kSwing};
constexpr StepRow kFirstContest{Does::kPoint, popupButton<&Game::contestView, 2>};
constexpr StepRow kEnterContest{Does::kPoint, popupButton<&Game::contestInfoView, 7>};
constexpr StepRow kShake{Does::kPoint, popupButton<&Game::playGameMainView, 1>};
constexpr StepRow kGiftBox{Does::kPoint, popupButton<&Game::contestResultView, 6>};
constexpr StepRow kReward{Does::kPoint, popupButton<&Game::contestResultView, 1>, 180};
constexpr StepRow kEnd{Does::kEnd};

// Step n at n - 1.
constexpr StepRow kSteps[kLastStep] = {
    kWelcome,
    kBesideQuestButton,
    kQuestClose,
    kOnQuestButton,  // 1-4
    kProfileEdit,
    kProfileName,
    kProfileSave,
    kQuestDone,  // 5-8
    kBesideQuestButton,
    kQuestClose,
    kMenuToggle,
    kStaffButton,  // 9-12
    kFirstEmployee,
    kQuestDone,
    kBesideQuestButton,
    kQuestClose,  // 13-16
    kOven,
    kFirstCook,
    kOven,
    kFinishNow,  // 17-20
    kOven,
    kCoffeeMachine,
    kFirstCook,
    kCoffeeMachine,  // 21-24
    kFinishNow,
    kCoffeeMachine,
    kQuestDone,
    kBesideQuestButton,  // 25-28
    kQuestClose,
    kShopButton,
    kTableCard,
    kEditOk,  // 29-32
    kShopButton,
    kChairCard,
    kEditOk,
    kQuestDone,  // 33-36
    kBesideQuestButton,
    kQuestClose,
    kShopButton,
    kStandCard,  // 37-40
    kEditOk,
    kQuestDone,
    kBesideQuestButton,
    kQuestClose,  // 41-44
    kBesideContestButton,
    kFirstContest,
    kEnterContest,
    kShake,  // 45-48
    kGiftBox,
    kReward,
    kQuestDone,
    kEnd,  // 49-52
};

const StepRow* rowOf(int step) {
    if (step < 1 || step > kLastStep) return nullptr;
    return &kSteps[step - 1];
}

void removeArrow(Game& game) {
    if (!game.tutorialArrow) return;
    // An arrow whose popup was torn down has no parent left; it is only let go.
    game.tutorialArrow->removeFromParent(true);
    game.tutorialArrow.reset();
}

// The unit step away from the target for an arrow turned this far.
Point awayFrom(float turn) {
    if (turn == 90) return {1, 0};
    if (turn == 180) return {0, -1};
    if (turn == 270) return {-1, 0};
    return {0, 1};
}

void pointArrow(Game& game, const Target& target, float turn, Motion motion, Place place) {
    removeArrow(game);
    if (!target.holder) return;
    engine::RefPtr<engine::Sprite> arrow = engine::Sprite::create(kArrowPicture);
    const bool onHud = target.holder == &game;
    const float scale = onHud ? game.uiScale : 1.0f;
    arrow->setScale(scale);
    arrow->setRotation(turn);

    const Point away = awayFrom(turn);
    Point at = target.centre;
    if (place == Place::kBeside) {
        // Tip to the target's edge: the arrow's length lies along its own height.
        const float reach = (away.x != 0 ? target.size.width : target.size.height) / 2 +
                            arrow->contentSize().height * scale / 2;
        at = Point(at.x + away.x * reach, at.y + away.y * reach);
    }
    arrow->setPosition(at);
    const int z = target.holder == game.tutorialView ? kWelcomeArrowZ : kArrowZ;
    target.holder->addChild(arrow.get(), z);

    if (motion == Motion::kBob) {
        arrow->runAction(engine::JumpBy::create(kBobSeconds, Point(0, 0), kBobHeight, kBobJumps));
    } else {
        const Point out(away.x * kSwingDistance, away.y * kSwingDistance);
        arrow->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::MoveBy::create(kSwingSeconds, out),
                                     engine::MoveBy::create(kSwingSeconds, Point(-out.x, -out.y))),
            kSwings));
    }
    game.tutorialArrow = arrow;
}

// Unlike a quest done in play: slot 0, the plain exp, no history record for the Topaz and
// the catalogue's next entry into slot 3 without the checks of the offer.
void completeTutorialQuest(Game& game) {
    const Quest* quest = game.questInSlot(0);
    if (!quest) return;
    game.completeQuestSlot = 0;
    game.showQuestCompleted(*quest, quest->exp, false);

    creditFigure(game.exp, quest->exp);
    creditCoins(game.coin, quest->coin);
    creditTopaz(game.cash, quest->topaz);
    game.setCoinAndCash();

    game.moveQuestsUp(0);
    game.putQuestInLastSlot(game.questList[Game::kQuestSlotCount - 1] + 1);
    game.completeQuestSlot = -1;
    game.setQuestBadge("image/ui/cafe/menu_quest_new.png");
}

void endTutorial(Game& game) {
    removeArrow(game);
    game.tutorialStep = 0;
    engine::TextureCache::shared().removeTextureForKey(kArrowPicture);
    game.syncData();
    syncFriendList();
}

}  // namespace

void Game::initTutorialView() {
    NodeKit kit(*this);
    const bool small = isSmallScreen(screenWidth);
    engine::Sprite* root = kit.popupRoot(
        "", Point(static_cast<float>(screenWidth / 2), small ? kWelcomeSmallY : kWelcomeY),
        depth::kCafePopup);
    root->setContentSize(Size(kWelcomeWidth, kWelcomeHeight));
    // It stands on its point, clear of the bottom edge.
    root->setAnchorPoint(Point(0.5f, 0));
    tutorialView = root;

    const PopupBackground background = popupBackground(*this, "image/ui/popup/tutorial_bg");
    kit.sprite(root, background.picture, Point(kWelcomeWidth / 2, kWelcomeHeight / 2))
        ->setScale(background.scale);
    engine::Sprite* trainer =
        kit.sprite(root, std::string(kTrainerStem) + (small ? "_s" : "") + ".png", kTrainer);
    trainer->setAnchorPoint(Point(0.5f, 0));
    trainer->setScale(small ? kSmallPictureScale : 1.0f);
    kit.label(root, translate("tutorial_message"), {kMessageSize, kMessageColour}, kMessage)
        ->setAnchorPoint(Point(0.5f, 1));
    kit.button(kit.menu(root),
               languageButtonPair(language, "popup_bt_ok", &Game::tutorialCallback, kOkTag),
               kWelcomeOk);

    // Every step's arrow is made from it.
    engine::TextureCache::shared().addImage(kArrowPicture);
}

void Game::refreshTutorial() {
    const StepRow* row = rowOf(tutorialStep);
    if (!row) return;
    if (tutorialStep > 1 && tutorialView) {
        tutorialView->setVisible(false);
        tutorialView->removeFromParent(true);
        tutorialView = nullptr;
    }
    switch (row->does) {
        case Does::kPoint:
            pointArrow(*this, row->find(*this), row->turn, row->motion, row->place);
            break;
        case Does::kCompleteQuest:
            // The arrow moves once the popup has come to rest.
            completeTutorialQuest(*this);
            break;
        case Does::kEnd:
            endTutorial(*this);
            break;
    }
}

void Game::pointTutorialArrowAtQuestOk() {
    const StepRow* row = rowOf(tutorialStep);
    if (!row || row->does != Does::kCompleteQuest) return;
    pointArrow(*this, targetIn(questCompletedView, questCompletedViewParts.okButton), 0,
               Motion::kBob, Place::kBeside);
}

void Game::tutorialCallback(engine::Node* sender) {
    playClickSound(*this);
    if (!sender || sender->tag() != kOkTag || tutorialStep != 1) return;
    ++tutorialStep;
    refreshTutorial();
}
