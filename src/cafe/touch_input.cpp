// The shop floor's touch input: one finger pans the map layer or drags the edited object,
// two fingers pinch-zoom it, and a lift may be a tap. While the loading screen or a dimming
// cover is up the shop takes no gesture.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/touch_steps.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/sprite.h"

namespace {

// The centre box of the cooking menu, in points: a touch that begins there never pans.
constexpr int kMenuBoxWidth = 480;
constexpr int kMenuBoxHeight = 320;
constexpr float kMaxZoom = 1.5f;
// The zoomed-out world still covers the screen with this much to spare.
constexpr float kMinZoomMargin = 1.1f;
// The map point under the fingers moves this much further than the zoom alone would take it.
constexpr float kZoomDrift = 1.2f;
// A release this close to the touch-down point on both axes is a tap.
constexpr float kTapTolerance = 10;
// The finger drags the edited object only this close to its panel, in map-layer units.
constexpr float kDragReach = 120;
// A tap of the mixing round raises the gauge's target by this much, up to full.
constexpr float kMixTapGain = 1.5f;
constexpr float kMixTargetFull = 100;

ObjectTapObserver* objectTapObserver = nullptr;

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

bool isLoadingUp(const Game& game) {
    return isShown(game.loadingView);
}

engine::Point touchPoint(const Game& game) {
    return {static_cast<float>(game.touchX), static_cast<float>(game.touchY)};
}

void setTouchPoint(Game& game, engine::Point p) {
    game.touchX = static_cast<int>(p.x);
    game.touchY = static_cast<int>(p.y);
}

void setTouchDownPoint(Game& game, engine::Point p) {
    setTouchPoint(game, p);
    game.touchStartX = game.touchX;
    game.touchStartY = game.touchY;
}

bool insideMenuBox(const Game& game, engine::Point p) {
    const auto within = [](float v, int side, int box) {
        return static_cast<float>((side - box) / 2) < v && v < static_cast<float>((side + box) / 2);
    };
    return within(p.x, game.winWidth, kMenuBoxWidth) && within(p.y, game.winHeight, kMenuBoxHeight);
}

bool isTap(const Game& game, engine::Point p) {
    return std::abs(p.x - static_cast<float>(game.touchStartX)) <= kTapTolerance &&
           std::abs(p.y - static_cast<float>(game.touchStartY)) <= kTapTolerance;
}

// How far the screen's corners reach beyond the world, in map-layer units; negative below
// the world's lower bounds, positive beyond its upper ones, 0 inside.
struct Overshoot {
    float lowX = 0;
    float lowY = 0;
    float highX = 0;
    float highY = 0;
};

Overshoot overshoot(const Game& game) {
    const engine::Point bl = game.convertToGameViewPoint(engine::Point(0, 0));
    const engine::Point tr = game.convertToGameViewPoint(
        engine::Point(static_cast<float>(game.winWidth), static_cast<float>(game.winHeight)));
    const engine::Size world = game.worldSize;
    return {std::min(bl.x, 0.0f), std::min(bl.y, 0.0f), std::max(tr.x - world.width, 0.0f),
            std::max(tr.y - world.height, 0.0f)};
}

// Adds the share of the overshoot, measured once, to the map layer's position: all of it
// after a one-finger pan, half after a pinch and a lift. The overshoot is in map-layer units
// whatever the zoom, so only at scale 1 does the whole of it meet the edge exactly.
void takeBackOvershoot(Game& game, float share) {
    if (!game.mapLayer) return;
    const Overshoot o = overshoot(game);
    engine::Point position = game.mapLayer->position();
    position.x += (o.lowX + o.highX) * share;
    position.y += (o.lowY + o.highY) * share;
    game.mapLayer->setPosition(position);
}

void moveMapLayer(Game& game, engine::Point by) {
    game.mapLayer->setPosition(game.mapLayer->position() + by);
}

float minZoom(const Game& game) {
    const engine::Size world = game.worldSize;
    if (world.width <= 0 || world.height <= 0) return kMaxZoom;
    return kMinZoomMargin * std::max(static_cast<float>(game.winWidth) / world.width,
                                     static_cast<float>(game.winHeight) / world.height);
}

// Zooms by the fingers' spread against the last one, keeping the map under them and
// following their midpoint c.
void pinchZoom(Game& game, engine::Point c, float spread) {
    engine::Sprite* map = game.mapLayer;
    if (!map) return;
    const engine::Point from = touchPoint(game);
    const engine::Point before = game.convertToGameViewPoint(from);
    float scale = std::min(map->scale() * spread / game.pinchDistance, kMaxZoom);
    scale = std::max(scale, minZoom(game));
    map->setScale(scale);
    const engine::Point after = game.convertToGameViewPoint(c);
    moveMapLayer(game, (after - before) * kZoomDrift);
    moveMapLayer(game, c - from);
    takeBackOvershoot(game, 0.5f);
}

void panOrDrag(Game& game, engine::Point p) {
    if (!game.mapLayer) return;
    const engine::Point w = game.convertToGameViewPoint(p);
    if (isShown(game.editPanel) && w.distance(game.editPanel->position()) <= kDragReach) {
        dragEditedObject(game, p);
        return;
    }
    moveMapLayer(game, p - touchPoint(game));
    takeBackOvershoot(game, 1.0f);
}

}  // namespace

ObjectTapObserver* setObjectTapObserver(ObjectTapObserver* observer) {
    ObjectTapObserver* previous = objectTapObserver;
    objectTapObserver = observer;
    return previous;
}

void resetTouchState(Game& game) {
    game.pinchDistance = -1;
    game.isSingleTouch = false;
    game.isMultiTouch = false;
}

// The map layer hangs by its centre from the screen's origin.
engine::Point Game::convertToGameViewPoint(engine::Point point) const {
    if (!mapLayer) return point;
    const engine::Point layer = mapLayer->position();
    const float scale = mapLayer->scale();
    return {(point.x - layer.x) / scale + worldSize.width / 2,
            (point.y - layer.y) / scale + worldSize.height / 2};
}

engine::Point Game::convertToWindowPoint(engine::Point point) const {
    if (!mapLayer) return point;
    const engine::Point layer = mapLayer->position();
    const float scale = mapLayer->scale();
    return {(point.x - worldSize.width / 2) * scale + layer.x,
            (point.y - worldSize.height / 2) * scale + layer.y};
}

void Game::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    const engine::Point p = touches.front()->location();
    // The tutorial only wants to know where its taps land; nothing pans or zooms.
    if (tutorialStep >= 1) {
        setTouchDownPoint(*this, p);
        pinchDistance = -1;
        return;
    }
    if (isLoadingUp(*this)) return;
    // Counted as a first finger, so that the finger itself becomes a second one below.
    if (tutorialStep == 0 && isShown(menuView) && insideMenuBox(*this, p)) {
        isSingleTouch = true;
        setTouchPoint(*this, p);
    }
    if (anyCoverShown(*this)) return;

    if (touches.size() == 1) {
        if (isSingleTouch) {
            isMultiTouch = true;
            isSingleTouch = false;
        } else {
            isSingleTouch = true;
        }
        setTouchDownPoint(*this, p);
        pinchDistance = -1;
        if (editMode >= 1 && !isShown(editPanel))
            startEditModeFromTouchPoint(convertToGameViewPoint(p));
    } else if (touches.size() == 2) {
        const engine::Point q = touches[1]->location();
        isMultiTouch = true;
        setTouchPoint(*this, (p + q) * 0.5f);
        pinchDistance = p.distance(q);
    }
}

void Game::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (isLoadingUp(*this) || anyCoverShown(*this)) return;
    if (touches.size() == 2) {
        const engine::Point p1 = touches[0]->location();
        const engine::Point p2 = touches[1]->location();
        const float spread = p1.distance(p2);
        const engine::Point c = (p1 + p2) * 0.5f;
        // A second finger that came down on its own only arms the zoom on its first move.
        if (isMultiTouch && pinchDistance > 0) pinchZoom(*this, c, spread);
        setTouchPoint(*this, c);
        pinchDistance = spread;
    } else if (touches.size() == 1) {
        const engine::Point p = touches.front()->location();
        if (isSingleTouch) panOrDrag(*this, p);
        setTouchPoint(*this, p);
        pinchDistance = -1;
    }
}

void Game::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (isLoadingUp(*this)) return;
    // A scored tap of the mixing round is all a lift does then.
    if (isMixPlaying && isTouchMode && isTapReady) {
        isTapReady = false;
        ++tapCount;
        mixTarget = std::min(mixTarget + kMixTapGain, kMixTargetFull);
        return;
    }
    // Any lifted finger ends the gesture, even while another stays down.
    resetTouchState(*this);
    if (anyCoverShown(*this) || touches.empty()) return;

    const engine::Point p = touches.front()->location();
    const engine::Point w = convertToGameViewPoint(p);
    const bool tap = isTap(*this, p);
    const bool freeTap = tap && tutorialStep == 0 && editMode == 0;
    if (freeTap && collectDropAt(*this, w)) return;
    if (freeTap && !isFriendCafe && collectGiftAt(*this, w)) return;
    // The tutorial's own steps are taps on objects, so it lets them through.
    if (tap && editMode == 0) {
        if (Box* box = tappedObjectAt(*this, w)) {
            const engine::RefPtr<Box> tapped(box);
            resetTouchState(*this);
            if (objectTapObserver) objectTapObserver->objectTapped(*box);
            boxCallback(box);
            return;
        }
    }
    if (freeTap && !isFriendCafe) openExpansionAt(*this, w);
    takeBackOvershoot(*this, 0.5f);
}

void Game::onTouchesCancelled(const std::vector<engine::Touch*>& /*touches*/) {
    resetTouchState(*this);
}
