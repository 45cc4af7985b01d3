// Edit mode: entering clears the floor for rearranging (the HUD away, the guests gone, the
// staff standing hidden, food in transit paid or put out, machines, tables and chairs reset),
// a touch lifts the object under it onto the edit panel, leaving brings the HUD and the staff
// back and saves, and the hint bar's done button leaves unless an object is still on the panel.
#include "edit/edit_mode.h"

#include <cmath>
#include <initializer_list>

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/cafe_screen.h"
#include "cafe/chef.h"
#include "cafe/grid.h"
#include "cafe/touch_steps.h"
#include "cafe/walking.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/actions/actions.h"
#include "engine/scene/layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
// Tags the bars' slides, so a slide started while another runs replaces it.
constexpr int kSlideActionTag = 38101;
constexpr float kNewsFadeSeconds = 0.5f;
constexpr float kHintBarSmallScreenY = 30;
constexpr float kHintBarY = 50;       // times the font scale
constexpr float kHintBarAwayY = -60;  // times the font scale, below the lower edge

// A lifted object is drawn over everything on the map layer but the panel, higher on its
// cell than it rests.
constexpr int kLiftedZ = 499;
constexpr int kLiftedDrop = 50;
constexpr int kLiftedChairBackDrop = 44;
constexpr uint8_t kFullOpacity = 255;

// How close to an object's picture a touch must come to pick it, by kind.
constexpr float kPickReachX = 30;
constexpr float kMachinePickReachY = 50;
constexpr float kFurniturePickReachY = 30;

constexpr engine::Point kCornerCell(0, 0);

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void showAll(std::initializer_list<engine::Node*> nodes, bool shown) {
    for (engine::Node* node : nodes) show(node, shown);
}

void slideTo(engine::Node* node, engine::Point to) {
    if (!node) return;
    node->stopActionByTag(kSlideActionTag);
    engine::RefPtr<engine::MoveTo> slide = engine::MoveTo::create(kSlideSeconds, to);
    slide->setTag(kSlideActionTag);
    node->runAction(slide);
}

// The hint bar and the two top bars, each to the height given, the top bars keeping their x.
void slideBars(Game& game, float hintBarY, float topBarsY) {
    slideTo(game.editTextBar, engine::Point(static_cast<float>(game.winWidth / 2), hintBarY));
    for (engine::Layer* bar : {game.topMoneyLayer, game.topLevelLayer})
        if (bar) slideTo(bar, engine::Point(bar->position().x, topBarsY));
}

void payFor(Game& game, int food) {
    const Food* row = game.foodForId(food);
    if (!row) return;
    creditCoins(game.coin, row->price);
    game.setCoinAndCash();
}

bool isTaken(const Game& game, engine::Point cell) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    if (x < 0 || y < 0 || x >= Game::kGridSide || y >= Game::kGridSide) return false;
    return game.objectMap[x * Game::kGridSide + y] == 1;
}

// A figure's picture at the place and drawing order of a cell.
void standOn(engine::Sprite* picture, engine::Point at, engine::Point cell) {
    if (!picture) return;
    picture->setPosition(at);
    if (engine::Node* parent = picture->parent())
        parent->reorderChild(picture, cellDrawingOrder(cell));
}

// --- Entering ---

void hideHud(Game& game) {
    for (engine::MenuItemImage* button : game.menuButtons) show(button, false);
    showAll({game.lottoButton, game.menuToggleButton, game.friendListButton, game.questButton,
             game.noticeButton, game.newsButton, game.contestButton},
            false);
}

void removeGuests(Game& game) {
    if (!game.guests) return;
    for (Avatar* guest : *game.guests) {
        if (engine::Sprite* body = guest->bodySprite) {
            body->removeAllChildren(true);
            body->removeFromParent(true);
        }
        guest->bodySprite = nullptr;
        guest->bottomSprite = nullptr;
        guest->topSprite = nullptr;
        guest->hairSprite = nullptr;
        guest->shadowSprite = nullptr;
        guest->infoSprite = nullptr;
        guest->faceSprite = nullptr;
        guest->target.reset();
        guest->table.reset();
        guest->chair.reset();
    }
    game.guests->removeAll();
}

// Each server is paid out for the dish it carries and stands again, idle and hidden, on a
// cell of its own.
void standServersAside(Game& game) {
    if (!game.servers) return;
    for (Avatar* server : *game.servers) {
        engine::RefPtr<Avatar> keep(server);
        if (server->state == kServerCarrying && server->carriedFood != 0)
            payFor(game, server->carriedFood);
        server->todo.removeAll();
        server->path.clear();
        server->step = 0;
        server->isWalking = false;
        server->carriedFood = 0;
        server->carriedStock = 0;
        server->cell = game.bestServerLocationFind();
        // With nothing queued the figure is built anew in its standing pose on that cell.
        game.doServerNextTodo(nullptr, server);
        show(server->bodySprite, false);
        show(server->traySprite, false);
    }
}

// The counter already showing the food with servings left, else the first empty one; null
// when none can take the batch.
Box* counterForBatch(const Game& game, int food) {
    if (!game.boxes) return nullptr;
    for (Box* box : *game.boxes)
        if (box->kind == kBoxCounter && box->stock > 0 && box->food == food) return box;
    for (Box* box : *game.boxes)
        if (box->kind == kBoxCounter && box->stock <= 0) return box;
    return nullptr;
}

// The batch the cook carries goes out on a counter, or is lost when none takes it; then the
// cook stands idle and hidden on its cell with nothing queued.
void resetCook(Game& game) {
    if (!game.chef) return;
    Avatar& cook = *game.chef;
    if (cook.carriedFood != 0 && cook.carriedStock > 0) {
        if (Box* counter = counterForBatch(game, cook.carriedFood))
            stockCounter(game, *counter, cook.carriedFood, cook.carriedStock);
    }
    cook.state = 0;
    cook.isBusy = false;
    show(cook.traySprite, false);
    cook.carriedFood = 0;
    cook.carriedStock = 0;
    cook.todo.removeAll();
    cook.path.clear();
    cook.step = 0;
    cook.isWalking = false;
    cook.target.reset();
    // A walk or a cooking pose under way would call the cook back into work.
    if (cook.bodySprite) {
        cook.bodySprite->stopAllActions();
        standOn(cook.bodySprite, game.getPositionFromPath(cook.cell), cook.cell);
    }
    show(cook.bodySprite, false);
    show(cook.chefSprite, false);
}

void resetObjects(Game& game) {
    if (!game.boxes) return;
    for (Box* box : *game.boxes) {
        switch (box->kind) {
            case kBoxCoffeeMachine:
            case kBoxOven:
                if (box->state == kMachineOrdered) box->state = kMachineIdle;
                if (box->state == kMachineCollecting) box->state = kMachineDone;
                if (box->sprite) box->sprite->setOpacity(kFullOpacity);
                break;
            case kBoxTable:
                // Only a meal still being eaten is unpaid; a dirty table's guest has paid.
                if (box->state == kTableEating && box->food != 0) payFor(game, box->food);
                box->state = kTableFree;
                box->food = 0;
                show(box->foodSprite, false);
                break;
            case kBoxChair:
                box->state = kChairFree;
                break;
            default:
                break;
        }
    }
}

// --- Leaving ---

void showHud(Game& game) {
    for (engine::MenuItemImage* button : game.menuButtons) show(button, true);
    showAll({game.lottoButton, game.menuToggleButton, game.friendListButton, game.questButton},
            true);
    show(game.noticeButton, game.noticeNum > 0);
    if (game.newsButton && game.newsList && !game.newsList->empty()) {
        game.newsButton->setOpacity(0);
        game.newsButton->setVisible(true);
        game.newsButton->runAction(engine::FadeIn::create(kNewsFadeSeconds));
    }
    show(game.contestButton, true);
}

void bringServersBack(Game& game) {
    if (!game.servers) return;
    for (Avatar* server : *game.servers) {
        showAll({server->bodySprite, server->hairSprite}, true);
        if (!isTaken(game, server->cell)) continue;
        server->cell = game.bestServerLocationFind();
        standOn(server->bodySprite,
                game.getPositionFromPath(server->cell, bodyHeight(server->bodySprite)),
                server->cell);
    }
}

// The cook shows as its still picture where its body stands, off a cell an object now takes.
void bringCookBack(Game& game) {
    if (!game.chef) return;
    Avatar& cook = *game.chef;
    engine::Sprite* body = cook.bodySprite;
    engine::Sprite* still = cook.chefSprite;
    if (body && still) {
        still->setPosition(body->position());
        if (engine::Node* parent = still->parent()) parent->reorderChild(still, body->zOrder());
    }
    if (isTaken(game, cook.cell)) {
        cook.cell = game.bestChefLocationFind();
        const engine::Point at = game.getPositionFromPath(cook.cell);
        standOn(cook.bodySprite, at, cook.cell);
        standOn(cook.chefSprite, at, cook.cell);
    }
    show(cook.chefSprite, true);
}

// --- Picking up ---

bool isPickedBy(const Box& box, engine::Point p) {
    if (!box.sprite) return false;
    const engine::Point at = box.sprite->positionInPixels();
    const float dx = std::abs(at.x - p.x);
    const float dy = std::abs(at.y - p.y);
    switch (box.kind) {
        case kBoxCoffeeMachine:
        case kBoxOven:
        case kBoxKiosk:
            return dx < kPickReachX && dy < kMachinePickReachY;
        case kBoxCounter:
        case kBoxTable:
        case kBoxChair:
            return dx < kPickReachX && dy < kFurniturePickReachY;
        case kBoxFloorDeco:
        case kBoxWallDeco:
            return dx < kPickReachX && dy < box.sprite->contentSizeInPixels().height / 2;
        default:
            return false;
    }
}

// Of the objects under the point, the one drawn in front; the earlier on a tie.
Box* objectUnder(const Game& game, engine::Point p) {
    if (!game.boxes) return nullptr;
    Box* front = nullptr;
    for (Box* box : *game.boxes) {
        if (!isPickedBy(*box, p)) continue;
        if (!front || box->cell.x + box->cell.y > front->cell.x + front->cell.y) front = box;
    }
    return front;
}

// The picture on its cell, drop pixels under half its height below the cell's point, over
// everything on the map layer.
void lift(Game& game, engine::Sprite* picture, int x, int y, int drop) {
    if (!picture) return;
    picture->setPositionInPixels(
        restingPoint(game, x, y, picture->contentSizeInPixels().height, drop));
    if (engine::Node* parent = picture->parent()) parent->reorderChild(picture, kLiftedZ);
}

void showPanelOver(Game& game, const Box& box) {
    engine::Sprite* panel = game.editPanel;
    if (!panel) return;
    if (box.sprite) panel->setPositionInPixels(box.sprite->positionInPixels());
    EditPanelParts& parts = game.editPanelParts;
    showAll({parts.rotateButton, parts.resellButton, parts.storeButton}, true);
    // Only the corner offers a wall decoration the other wall.
    if (box.kind == kBoxWallDeco && box.cell != kCornerCell) show(parts.rotateButton, false);
    panel->setVisible(true);
}

}  // namespace

void Game::startEditMode() {
    if (isFriendCafe) return;
    hideHud(*this);
    slideBars(*this, isSmallScreen(screenWidth) ? kHintBarSmallScreenY : kHintBarY * fontScale,
              static_cast<float>(winHeight));
    removeGuests(*this);
    standServersAside(*this);
    resetCook(*this);
    resetObjects(*this);
}

void Game::endEditMode() {
    showHud(*this);
    slideBars(*this, kHintBarAwayY * fontScale, topPanelRestingY(*this));
    bringServersBack(*this);
    bringCookBack(*this);
    editMode = EditMode::off;
    saveData();
}

void Game::startEditModeFromTouchPoint(engine::Point point) {
    Box* box = objectUnder(*this, point);
    if (!box) return;
    editBox = box;
    editX = static_cast<int>(box->cell.x);
    editY = static_cast<int>(box->cell.y);
    editStartDir = box->direction;
    isEditPlaceable = true;

    lift(*this, box->sprite, editX, editY, kLiftedDrop);
    if (box->kind == kBoxChair) lift(*this, box->infoSprite, editX, editY, kLiftedChairBackDrop);
    showPanelOver(*this, *box);
    placeEditMarker(*this, editX, editY, true);
    show(editCursor, true);

    editMode = EditMode::moving;
    startEditMode();
}

void Game::editModeCallback(engine::Node* sender) {
    if (tutorialStep > 0) return;
    playClickSound(*this);
    if (!sender || sender->tag() != 0) return;
    if (editPanel && editPanel->isVisible()) {
        openAlert(translate("Item"), translate("Please confirm or cancle\nthe item edit."),
                  kAlertPlain);
        return;
    }
    editMode = EditMode::off;
    endEditMode();
    syncData();
}
