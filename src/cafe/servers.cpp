// A server's errand: a leg to a counter for one serving, a leg to the waiting table, then
// the rest in the standing pose. Each step is a callback on the server's own body.
#include <string>

#include "app/game.h"
#include "cafe/grid.h"
#include "cafe/guests.h"
#include "cafe/walking.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "data/states.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"

namespace {

// Drives a server along its queue of boxes, one grid cell per callback. doServerNextTodo takes the
// next box, finds the route and resets the step; serverCallback walks the path and, once it runs
// out, lets arrive act on the server's state. A served table, or a counter with stock to give,
// leads back to doServerNextTodo until the queue is empty and rest rebuilds the figure. The server
// must be in the fetching state when it reaches a counter: arriving idle only hides the tray.
constexpr int kServedView = 3;
constexpr const char* kShadowPicture = "character/shadow.png";
constexpr const char* kTrayPlaceholder = "/drink/1_drink_3.png";
constexpr int kTrayZ = 1;
// Carrying away from the viewer, the dish is behind the body.
constexpr int kTrayBehindZ = -1;
constexpr int kTrayInFrontZ = 0;
constexpr float kTrayAside = 10;
constexpr float kTrayDrop = 5;
constexpr float kShadowDrop = 5;

// Divides a step's duration, so a smaller value means a slower walk: a 1.1 s step takes 2 s at
// speed 0 and stays 1.1 s at speed 3. Speed 2 and values outside the range get 0.8.
float speedDivisor(int speed) {
    switch (speed) {
        case 0:
            return 0.55f;
        case 1:
            return 0.65f;
        case 3:
            return 1.0f;
        default:
            return 0.8f;
    }
}

bool carriesBehind(const std::string& facing) {
    return facing == "n" || facing == "5" || facing == "3" || facing == "e";
}

std::string servedPicture(const Game& game, int food) {
    return foodPicture(game.writeablePath, food >= kItemIdUnit, food % kItemIdUnit, kServedView);
}

// The body holds the reference to the part; the returned pointer is valid only as long as the part
// stays attached to it.
engine::Sprite* addPart(engine::Sprite& body, const std::string& picture, engine::Point at, int z,
                        bool visible = true) {
    engine::RefPtr<engine::Sprite> part = engine::Sprite::create(picture);
    part->setPositionInPixels(at);
    part->setVisible(visible);
    body.addChild(part.get(), z);
    return part.get();
}

void hideTray(Avatar& server) {
    if (server.traySprite) server.traySprite->setVisible(false);
}

// The figure is built anew, standing: body, head, the hidden tray and the shadow.
void rest(Game& game, Avatar& server) {
    server.state = kServerIdle;
    server.target.reset();
    // The parts go with the body, so all four pointers are cleared before the early return below
    // can leave them dangling.
    if (server.bodySprite) server.bodySprite->removeFromParent(true);
    server.bodySprite = nullptr;
    server.hairSprite = nullptr;
    server.traySprite = nullptr;
    server.shadowSprite = nullptr;
    if (!game.mapLayer) return;

    engine::RefPtr<engine::Sprite> body =
        engine::Sprite::create("character/" + Game::getGender(server.gender) + "body_s.png");
    body->setPosition(game.getPositionFromPath(server.cell, bodyHeight(body.get())));
    game.mapLayer->addChild(body.get(), cellDrawingOrder(server.cell));
    server.bodySprite = body.get();
    const engine::Size size = body->contentSizeInPixels();
    const float w = size.width;
    const float h = size.height;
    server.hairSprite =
        addPart(*body, "character/" + server.sheetName + "_s.png", engine::Point(w / 2, h / 2), 0);
    server.traySprite = addPart(*body, game.writeablePath + kTrayPlaceholder,
                                engine::Point(w / 2 - kTrayAside, h / 2), kTrayZ, false);
    server.shadowSprite =
        addPart(*body, kShadowPicture, engine::Point(w / 2, h / 2 + kShadowDrop), 0);
}

void walkStep(Game& game, Avatar& server) {
    const auto step = static_cast<size_t>(server.step);
    const engine::Point from = server.path[step - 1];
    const engine::Point to = server.path[step];
    // The cell moves on before the animation does, so during a step it already names the cell
    // being entered.
    server.cell = to;
    const StaffStep kind = staffStepOf(from, to);
    const float seconds = kind.seconds / speedDivisor(server.speed);
    const std::string facing = kind.facing;

    // Only a loaded server facing away uses the "serving" frames; one carrying toward the viewer
    // keeps the "walk" frames, with the tray drawn in front.
    const bool behind = server.state == kServerCarrying && carriesBehind(facing);
    const std::string action = behind ? "serving" : "walk";
    engine::Sprite* body = server.bodySprite;
    if (body && server.traySprite) {
        const engine::Size size = body->contentSizeInPixels();
        const float aside = behind ? kTrayAside : -kTrayAside;
        server.traySprite->setPositionInPixels(
            engine::Point(size.width / 2 + aside, size.height / 2 - kTrayDrop));
        body->reorderChild(server.traySprite, behind ? kTrayBehindZ : kTrayInFrontZ);
    }
    // runStep is given serverCallback to call next, which keeps the walk going from one cell to
    // the next.
    runStep(game, server, Game::getGender(server.gender) + action + "_" + facing,
            game.getPositionFromPath(to, bodyHeight(body)), seconds, &Game::serverCallback);
    animate(server.hairSprite, server.sheetName + action + "_" + facing, seconds);
}

// Takes the first match in the order of the box list, not the nearest counter.
Box* firstStockedCounter(const Game& game) {
    if (!game.boxes) return nullptr;
    for (Box* box : *game.boxes)
        if (box->kind == kBoxCounter && box->stock > 0) return box;
    return nullptr;
}

Box* queuedTable(const Avatar& server) {
    for (Box* box : server.todo)
        if (box->kind == kBoxTable) return box;
    return nullptr;
}

// Nothing left to carry: the table waits again, so its timeout can send the guest away.
void giveUp(Game& game, Avatar& server) {
    server.state = kServerIdle;
    server.target.reset();
    // Holds the table through the removal from the queue below, which may drop another reference
    // to it.
    engine::RefPtr<Box> table = queuedTable(server);
    if (!table) return;
    if (Avatar* guest = guestAtTable(game, table.get())) guest->state = kGuestWaitingForFood;
    table->state = kTableWaiting;
    server.todo.remove(table.get());
}

void arriveAtCounter(Game& game, Avatar& server) {
    // Own reference: doServerNextTodo replaces server.target while this function is still running.
    engine::RefPtr<Box> counter = server.target;
    if (!isPlaced(game, counter.get()) || counter->stock <= 0) {
        // Another server took the last serving, or the counter is gone.
        if (Box* other = firstStockedCounter(game)) {
            // Goes ahead of the table still queued, so [table] becomes [other counter, table]. The
            // state stays fetching, and the stock is checked again on arrival.
            server.todo.insertAt(0, other);
            game.doServerNextTodo(server.bodySprite, &server);
        } else {
            giveUp(game, server);
        }
        return;
    }
    server.state = kServerCarrying;
    // The food is copied to the server before the counter is emptied, since the last serving
    // resets counter->food to 0.
    server.carriedFood = counter->food;
    if (engine::Sprite* tray = server.traySprite) {
        tray->setTexture(
            engine::TextureCache::shared().addImage(servedPicture(game, counter->food)));
        tray->setVisible(true);
    }
    // One serving leaves per visit: a stock of 2 becomes 1 and the dish stays on show, while a
    // stock of 1 becomes 0 and clears the counter.
    if (--counter->stock <= 0) {
        counter->state = kCounterEmpty;
        counter->food = 0;
        if (counter->foodSprite) counter->foodSprite->setVisible(false);
    }
    game.doServerNextTodo(server.bodySprite, &server);
}

void arriveAtTable(Game& game, Avatar& server) {
    server.state = kServerIdle;
    hideTray(server);
    engine::RefPtr<Box> table = server.target;
    // If the table has gone in the meantime, the dish is dropped and the server simply moves on to
    // its next errand.
    if (isPlaced(game, table.get())) {
        if (engine::Sprite* dish = table->foodSprite) {
            dish->removeAllChildren(true);
            dish->setTexture(
                engine::TextureCache::shared().addImage(servedPicture(game, server.carriedFood)));
            dish->setVisible(true);
        }
        table->food = server.carriedFood;
        table->state = kTableEating;
        // The table is already marked as eating when the guest's callback runs. The guest is held
        // by reference because that callback works on the same object.
        if (engine::RefPtr<Avatar> guest = guestAtTable(game, table.get())) {
            guest->state = kGuestEating;
            guest->step = 0;
            game.guestCallback(guest->bodySprite, guest.get());
        }
    }
    game.doServerNextTodo(server.bodySprite, &server);
}

void arrive(Game& game, Avatar& server) {
    // Entering edit mode puts every server back on its own.
    if (game.editMode > 0) return;
    switch (server.state) {
        case kServerIdle:
            hideTray(server);
            break;
        case kServerFetching:
            arriveAtCounter(game, server);
            break;
        case kServerCarrying:
            arriveAtTable(game, server);
            break;
        default:
            break;
    }
}

}  // namespace

void Game::doServerNextTodo(engine::Node* /*node*/, Avatar* server) {
    if (!server) return;
    // Keeps the server alive to the end of the call, even if something it triggers releases it.
    engine::RefPtr<Avatar> keep(server);
    if (server->todo.empty()) {
        rest(*this, *server);
        return;
    }
    // The target takes its reference before the queue gives up its own; the other way round, the
    // box could be freed in between.
    server->target = server->todo.at(0);
    server->todo.removeAt(0);
    const Box& target = *server->target;
    const std::string route =
        bestPathFind(static_cast<int>(server->cell.x), static_cast<int>(server->cell.y),
                     static_cast<int>(target.cell.x), static_cast<int>(target.cell.y));
    server->path = cellsAlong(*this, server->cell, route);
    // Each leg starts from the first cell of the path, so any offset left from the previous
    // movement is discarded.
    if (server->bodySprite)
        server->bodySprite->setPosition(getPositionFromPath(server->path.front()));
    server->step = 0;
    server->isWalking = true;
    // Called directly to start the first step. A path of a single cell arrives at once, inside
    // this call.
    serverCallback(server->bodySprite, server);
}

void Game::serverCallback(engine::Node* /*node*/, Avatar* server) {
    if (!server) return;
    engine::RefPtr<Avatar> keep(server);
    ++server->step;
    // walkStep reads path[step - 1] and path[step], so both bounds matter. With three cells, steps
    // 1 and 2 walk and step 3 arrives.
    if (server->step >= 1 && static_cast<size_t>(server->step) < server->path.size()) {
        walkStep(*this, *server);
        return;
    }
    arrive(*this, *server);
}
