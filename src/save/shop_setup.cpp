// The shop set-up after the records, in its fixed order: the HUD figures, an interrupted
// tutorial put back to its start, the derived figures, the shared nodes and popups, the new
// lists, the occupancy grids, the staff on the floor, the tables paired with their chairs,
// the tutorial, then the hand-over to the music.
#include "save/shop_setup.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/grid.h"
#include "cafe/status_bar.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "save/shop_grid.h"
#include "save/shop_nodes.h"

namespace {

constexpr int kGridSide = Game::kGridSide;
constexpr int kQuestSlots = 4;

// What an interrupted tutorial starts again with.
constexpr int kTutorialFirstStep = 1;
constexpr int kTutorialCash = 5;
constexpr int kTutorialCoin = 30000;
constexpr int kTutorialLevel = 1;
constexpr int kTutorialHearts = 20;
constexpr size_t kTutorialEmployee = 1;

constexpr size_t kCookIndex = 0;
constexpr int kHiredAsCook = 1;
constexpr int kHiredAsServer = 2;
constexpr int kMachineIdle = 0;
constexpr int kMachineOrdered = 1;
constexpr uint8_t kFullOpacity = 255;
constexpr const char* kShadow = "character/shadow.png";
constexpr const char* kTrayPlaceholder = "/drink/1_drink_3.png";

// The objects the tutorial has the player place, taken out again when it restarts.
struct PlacedByTutorial {
    int kind;
    float x;
    float y;
};
constexpr PlacedByTutorial kPlacedByTutorial[] = {
    {kBoxKiosk, 0, 2},
    {kBoxTable, 4, 3},
    {kBoxChair, 4, 2},
};

void setBar(Game& game, float percent) {
    if (game.loadingBar) game.loadingBar->setPercentage(percent);
}

void showHudFigures(Game& game) {
    if (game.defenseLabel) game.defenseLabel->setString("x" + std::to_string(game.defense));
    if (game.cafeNameLabel) game.cafeNameLabel->setString(game.cafeName);
}

bool isPlacedByTutorial(const Box& box) {
    return std::any_of(std::begin(kPlacedByTutorial), std::end(kPlacedByTutorial),
                       [&box](const PlacedByTutorial& p) {
                           return box.kind == p.kind && box.cell.x == p.x && box.cell.y == p.y;
                       });
}

// A paid order was loaded faded; idle, the machine shows as any idle one.
void makeIdle(Box& machine) {
    if (machine.state == kMachineOrdered && machine.sprite)
        machine.sprite->setOpacity(kFullOpacity);
    machine.state = kMachineIdle;
}

void takeOut(Box& box) {
    if (box.infoSprite) box.infoSprite->removeFromParent(true);
    if (box.sprite) box.sprite->removeFromParent(true);
}

// Back to the tutorial's starting point; the map, points, storage, collections,
// achievements and contests stay as saved.
void restartTutorial(Game& game) {
    game.tutorialStep = kTutorialFirstStep;
    game.cash = kTutorialCash;
    game.coin = kTutorialCoin;
    game.level = kTutorialLevel;
    game.exp = 0;
    game.action = kTutorialHearts;
    if (game.characters) {
        if (Character* employee = game.characters->at(kTutorialEmployee)) employee->state = 0;
    }
    for (int i = 0; i < kQuestSlots; ++i) {
        game.questList[i] = i;
        game.questStatus[i] = 0;
        game.sub1_Goal[i] = 0;
        game.sub2_Goal[i] = 0;
        game.sub3_Goal[i] = 0;
        game.repeatCnt[i] = 0;
    }
    if (game.boxes) {
        for (size_t i = 0; i < game.boxes->count();) {
            Box& box = *game.boxes->at(i);
            if (box.kind == kBoxCounter) {
                // Empty, not left holding or reserved for nothing: no tap would pick it again.
                box.state = kCounterEmpty;
                box.food = 0;
                box.stock = 0;
                if (box.foodSprite) box.foodSprite->setVisible(false);
            } else if (isMachineKind(box.kind)) {
                // The food its save loads it with, so the shop written now loads back the same.
                box.food = idleMachineFood(box.kind);
                makeIdle(box);
            } else if (isPlacedByTutorial(box)) {
                takeOut(box);
                game.boxes->removeAt(i);
                continue;
            }
            ++i;
        }
    }
    if (game.presentItems && !game.presentItems->empty()) game.presentItems->removeAt(0);
}

void refreshHud(Game& game) {
    game.setLevel();
    game.setAction();
    game.setActionTime();
    game.setExpBar();
    game.setActionBar();
    game.setStar();
    game.setCoinAndCash();
    if (game.questNewBadge) {
        const bool unseen = std::any_of(std::begin(game.questStatus), std::end(game.questStatus),
                                        [](int status) { return status == 0; });
        game.questNewBadge->setVisible(unseen);
    }
}

void makeLists(Game& game) {
    game.rewardDrops = engine::makeRef<engine::Array<engine::Sprite>>();
    game.effectLayers = engine::makeRef<engine::Array<engine::Layer>>();
    game.guests = engine::makeRef<engine::Array<Avatar>>();
    game.servers = engine::makeRef<engine::Array<Avatar>>();
    game.tables = engine::makeRef<engine::Array<Box>>();
    game.chairs = engine::makeRef<engine::Array<Box>>();
}

}  // namespace

void pruneExpansions(Game& game) {
    if (!game.extendItems) return;
    int removed = 0;
    for (size_t i = 0; i < game.extendItems->count();) {
        if (game.extendItems->at(i)->effectValue <= game.mapSizeX) {
            game.extendItems->removeAt(i);
            ++removed;
        } else {
            ++i;
        }
    }
    for (Item* row : *game.extendItems) row->shopOrder -= removed;
}

void markOccupiedCells(Game& game) {
    std::fill(std::begin(game.objectMap), std::end(game.objectMap), 0);
    std::fill(std::begin(game.wallXDecoMap), std::end(game.wallXDecoMap), 0);
    std::fill(std::begin(game.wallYDecoMap), std::end(game.wallYDecoMap), 0);
    if (!game.boxes) return;
    for (const Box* box : *game.boxes) {
        const int x = static_cast<int>(box->cell.x);
        const int y = static_cast<int>(box->cell.y);
        // The reader keeps every object on the grid; a stray one marks nothing.
        if (x < 0 || y < 0 || x >= kGridSide || y >= kGridSide) continue;
        if (box->kind == kBoxWallDeco) {
            const bool onXWall = x > 0 || (y == 0 && box->direction == 2);
            (onXWall ? game.wallXDecoMap[x] : game.wallYDecoMap[y]) = 1;
        } else {
            game.objectMap[x * kGridSide + y] = 1;
        }
    }
}

namespace {

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Point at, int z,
                          bool visible = true) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(picture);
    sprite->setPositionInPixels(at);
    sprite->setVisible(visible);
    parent->addChild(sprite.get(), z);
    return sprite.get();
}

std::string standingPicture(const std::string& name) {
    return "character/" + name + "_s.png";
}

void takeOnFromEmployee(Avatar& figure, const Character& employee) {
    figure.speed = employee.speed;
    figure.sheetName = employee.sheetName;
    figure.gender = employee.gender;
}

// The cook walks as its body and stands still as a twin of it; the twin shows first.
void placeCook(Game& game, const Character& employee, ShopReading reading) {
    auto cook = engine::makeRef<Avatar>();
    game.chef = cook;
    const std::string picture = standingPicture(employee.sheetName);
    engine::RefPtr<engine::Sprite> body = engine::Sprite::create(picture);
    cook->bodySprite = body.get();
    takeOnFromEmployee(*cook, employee);
    cook->cell = game.bestChefLocationFind();
    const engine::Point at = game.getPositionFromPath(cook->cell);
    body->setPosition(at);
    const int z = cellDrawingOrder(cook->cell);
    body->setVisible(false);
    game.mapLayer->addChild(body.get(), z);

    engine::RefPtr<engine::Sprite> still = engine::Sprite::create(picture);
    still->setPosition(at);
    game.mapLayer->addChild(still.get(), z);
    cook->chefSprite = still.get();

    const engine::Size size = body->contentSizeInPixels();
    const float w = size.width;
    const float h = size.height;
    cook->traySprite = addSprite(body.get(), game.writeablePath + kTrayPlaceholder,
                                 engine::Point(w / 2 - 10, h / 2 + 10), 0, false);
    if (reading == ShopReading::startUp) {
        cook->shadowSprite = addSprite(body.get(), kShadow, engine::Point(w / 2, h / 2 + 5), 0);
        cook->chefShadowSprite =
            addSprite(still.get(), kShadow, engine::Point(w / 2, h / 2 + 5), 0);
    }
    game.initCharacterAnimation(employee.sheetName, employee.gender);
}

// A server rebuilt after the start (home again, or a friend's): no shadow, the tray five
// pixels below where it stands at start.
void poseForReturnHome(Avatar& server) {
    if (server.shadowSprite) server.shadowSprite->removeFromParent(true);
    server.shadowSprite = nullptr;
    if (!server.bodySprite || !server.traySprite) return;
    const engine::Size size = server.bodySprite->contentSizeInPixels();
    server.traySprite->setPositionInPixels(engine::Point(size.width / 2 - 10, size.height / 2 - 5));
}

void placeServer(Game& game, const Character& employee, ShopReading reading) {
    auto server = engine::makeRef<Avatar>();
    takeOnFromEmployee(*server, employee);
    server->cell = game.bestServerLocationFind();
    // The next server's cell is sought with this one standing.
    game.servers->append(server.get());
    // With nothing queued a server is built in its standing pose: body, head, tray, shadow.
    game.doServerNextTodo(nullptr, server.get());
    if (reading != ShopReading::startUp) poseForReturnHome(*server);
    game.initCharacterAnimation(employee.sheetName, employee.gender);
}

// An order paid before the restart waits for the cook again, in the shop's order; without a
// cook nobody would take it, so the machine stands idle.
void requeueOrders(Game& game) {
    if (!game.boxes) return;
    for (Box* box : *game.boxes) {
        if ((box->kind != kBoxCoffeeMachine && box->kind != kBoxOven) ||
            box->state != kMachineOrdered)
            continue;
        if (game.chef) {
            game.chef->todo.append(box);
        } else {
            makeIdle(*box);
        }
    }
    if (game.chef && !game.chef->todo.empty()) game.doNextTodo();
}

}  // namespace

void placeStaff(Game& game, ShopReading reading) {
    if (game.mapLayer && game.characters && game.servers) {
        for (size_t i = 0; i < game.characters->count(); ++i) {
            const Character& employee = *game.characters->at(i);
            if (i == kCookIndex && employee.state == kHiredAsCook) {
                placeCook(game, employee, reading);
            } else if (employee.state == kHiredAsServer) {
                placeServer(game, employee, reading);
            }
        }
    }
    requeueOrders(game);
}

void setUpShop(Game& game) {
    showHudFigures(game);
    setBar(game, 40);
    if (game.tutorialStep >= 2) restartTutorial(game);
    game.nextLevelExp = nextLevelExpOf(game, game.level);
    pruneExpansions(game);

    buildCovers(game);
    refreshHud(game);
    buildExpandArrows(game);
    buildObjectInfoPopups(game);
    buildEditNodes(game);
    buildBanners(game);

    setBar(game, 50);
    game.initAlertView();
    game.initConfirmView();
    game.initPartTimeView();

    makeLists(game);
    markOccupiedCells(game);
    placeStaff(game, ShopReading::startUp);

    setBar(game, 60);
    game.linkTableChair();
    if (game.tutorialStep > 0) {
        game.initTutorialView();
        game.refreshTutorial();
    }
    setBar(game, 70);
    handOver(game, &Game::loadBgMusic);
}
