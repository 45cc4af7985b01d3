// The touch tests' shop, fingers and recorded taps.
#include "touch_kit.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/ui/sprite.h"

namespace cafe_test {

namespace {

// Brings up a shop for the touch tests and drives it with fingers through the engine's shared
// touch dispatcher. The start loads the shop text, steps frames until the main timer is scheduled,
// then stops that timer so that later frames carry touches and no ticks. Each finger event is
// handed to the dispatcher and followed by one frame, and taps and drags are built from those
// events. The sprite helpers hang targets on the map layer and need the game from the start.
constexpr int kFramesToStart = 100;
constexpr int kFinger = 1;
constexpr const char* kFloorTile = "100003";

engine::TouchDispatcher& dispatcher() {
    return engine::Director::shared().touchDispatcher();
}

}  // namespace

// Returns null if the launch fails. If the timer does not start within the frame limit, the test
// is marked as failed but the game is still returned.
Game* TouchFixture::startAt(int width, int height, const std::string& text) {
    Game* g = launchWithCatalogue("en", width, height);
    if (!g) return nullptr;
    loadAnswer(g, text);
    for (int i = 0; i < kFramesToStart && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
    EXPECT_TRUE(g->isScheduled(&Game::mainTimer)) << "the game started";
    g->unschedule(&Game::mainTimer);
    return g;
}

std::string TouchFixture::tiledShop(int side) {
    std::string records;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            records +=
                "floor=" + std::to_string(x) + ":" + std::to_string(y) + ":" + kFloorTile + ";";
    // The base shop is 6 x 6, so its size records have to be rewritten to match the tiles. The two
    // records must stand side by side in exactly this form: if they are not found, replace throws.
    std::string text = bareShop(records);
    const std::string six = "mapSizeX=6;mapSizeY=6;";
    text.replace(text.find(six), six.size(),
                 "mapSizeX=" + std::to_string(side) + ";mapSizeY=" + std::to_string(side) + ";");
    return text;
}

// Fingers in one list arrive together, while two calls are two events a frame apart; pinches
// behave differently in the two cases.
void TouchFixture::began(const std::vector<engine::TouchPoint>& fingers) {
    dispatcher().touchesBegan(fingers);
    stepFrames(1);
}

void TouchFixture::moved(const std::vector<engine::TouchPoint>& fingers) {
    dispatcher().touchesMoved(fingers);
    stepFrames(1);
}

void TouchFixture::ended(const std::vector<engine::TouchPoint>& fingers) {
    dispatcher().touchesEnded(fingers);
    stepFrames(1);
}

void TouchFixture::cancelled(const std::vector<engine::TouchPoint>& fingers) {
    dispatcher().touchesCancelled(fingers);
    stepFrames(1);
}

void TouchFixture::tap(engine::Point at, engine::Point release) {
    began({{kFinger, at}});
    ended({{kFinger, release}});
}

// With two steps from (300, 300) to (350, 330) the moves go to (325, 315) and (350, 330). The last
// factor is 1, so the lift adds no further movement.
void TouchFixture::drag(engine::Point from, engine::Point to, int steps) {
    began({{kFinger, from}});
    for (int i = 1; i <= steps; ++i)
        moved(
            {{kFinger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))}});
    ended({{kFinger, to}});
}

engine::Point TouchFixture::onScreen(const Game* g, engine::Point mapPoint) {
    return g->convertToWindowPoint(mapPoint);
}

engine::Point TouchFixture::onMap(const Game* g, engine::Point screenPoint) {
    return g->convertToGameViewPoint(screenPoint);
}

// The halves are taken in whole numbers, so the point has no fraction and matches the stored touch
// points exactly.
engine::Point TouchFixture::middle(const Game* g) {
    return {static_cast<float>(g->winWidth / 2), static_cast<float>(g->winHeight / 2)};
}

engine::Sprite* TouchFixture::mapSprite(Game* g, engine::Point at, engine::Size size, int z) {
    return childSprite(g->mapLayer, at, size, z);
}

// The local reference ends on return, so the plain pointer is good only while the parent keeps the
// child.
engine::Sprite* TouchFixture::childSprite(engine::Node* parent, engine::Point at, engine::Size size,
                                          int z) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    sprite->setContentSize(size);
    sprite->setPositionInPixels(at);
    parent->addChild(sprite.get(), z);
    return sprite.get();
}

engine::RefPtr<Avatar> TouchFixture::giftGuest(Game* g, engine::Point at, int giftTag) {
    engine::RefPtr<Avatar> guest = engine::makeRef<Avatar>();
    guest->bodySprite = mapSprite(g, at, engine::Size(60, 120), 20);
    // Both child positions count from the body, not the map: 30 is half its width, and the heights
    // lie just above its 120.
    guest->infoSprite =
        childSprite(guest->bodySprite, engine::Point(30, 130), engine::Size(50, 50));
    guest->faceSprite =
        childSprite(guest->bodySprite, engine::Point(30, 125), engine::Size(60, 60));
    guest->faceSprite->setTag(giftTag);
    guest->state = 6;
    g->guests->append(guest.get());
    return guest;
}

}  // namespace cafe_test
