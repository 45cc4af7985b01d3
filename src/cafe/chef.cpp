// The chef's work queue: the walk to each queued machine or counter, tile by tile, and the
// work there: a paid order starts cooking, a finished batch goes onto the tray with its
// bonuses and experience, and the tray goes onto the counter queued after it.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "cafe/chef.h"

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/hook_calls.h"
#include "cafe/reward_drops.h"
#include "cafe/walking.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "data/states.h"
#include "engine/actions/actions.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"

namespace {

// The chef walks at the pace of a server of speed 2.
constexpr float kChefPace = 0.8f;
constexpr float kCookSeconds = 1.0f;
constexpr uint8_t kFullOpacity = 255;

// The tray rides beside the body's middle, a little up: in front while walking, behind
// while carrying away from the viewer.
constexpr float kTrayShift = 10;
constexpr float kTrayLift = 10;
constexpr int kTrayInFront = 0;
constexpr int kTrayBehind = -1;
constexpr int kCarriedView = 3;
constexpr int kCounterView = 2;

constexpr int kMasteryBonus = 3;  // percent, past the second and the third mastery bound
constexpr int kFirstTutorialCook = 18;
constexpr int kSecondTutorialCook = 23;
constexpr int kCookAchievementFrom = 100;

constexpr const char* kCoffeeSound = "sound/coffeeopen.wav";
constexpr const char* kOvenSound = "sound/ovenopen.wav";
constexpr const char* kDropSound = "sound/itemdrop.wav";
constexpr const char* kIdleBalloon = "image/ui/etc/info.png";
constexpr const char* kExpDropPicture = "image/ui/cafe/light_lv.png";
constexpr engine::Point kExpDropAt(-25, 50);
constexpr engine::Point kExpDropJump(-20, -30);

void show(engine::Sprite* sprite, bool visible) {
    if (sprite) sprite->setVisible(visible);
}

int toInt(double value) {
    return static_cast<int>(
        std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

engine::Point wholeCell(engine::Point cell) {
    return {static_cast<float>(static_cast<int>(cell.x)),
            static_cast<float>(static_cast<int>(cell.y))};
}

// Exactly one of the chef's two pictures shows: the body while it walks or cooks, the still
// twin, at the body's place and drawing order, while it stands idle.
void showBody(Avatar& chef, bool bodyShown) {
    engine::Sprite* body = chef.bodySprite;
    engine::Sprite* still = chef.chefSprite;
    if (body && still) {
        still->setPosition(body->position());
        if (engine::Node* parent = still->parent()) parent->reorderChild(still, body->zOrder());
    }
    show(body, bodyShown);
    show(still, !bodyShown);
}

// Facing the object from a side neighbour; from anywhere else the chef faces away.
const char* facingToward(const Avatar& chef, const Box& target) {
    const engine::Point to = wholeCell(target.cell) - wholeCell(chef.cell);
    if (to == engine::Point(1, 0)) return "7";
    if (to == engine::Point(0, 1)) return "1";
    if (to == engine::Point(-1, 0)) return "3";
    return "5";
}

// A counter's batch rides behind the body when the chef walks away from the viewer.
bool carriesBehind(const char* facing) {
    const std::string f = facing;
    return f == "n" || f == "5" || f == "3" || f == "e";
}

void placeTray(Avatar& chef, bool behind) {
    engine::Sprite* body = chef.bodySprite;
    engine::Sprite* tray = chef.traySprite;
    if (!body || !tray) return;
    const engine::Size size = body->contentSizeInPixels();
    const float x = size.width / 2 + (behind ? kTrayShift : -kTrayShift);
    tray->setPositionInPixels(engine::Point(x, size.height / 2 + kTrayLift));
    body->reorderChild(tray, behind ? kTrayBehind : kTrayInFront);
}

void showPicture(engine::Sprite* sprite, const std::string& picture) {
    if (!sprite) return;
    sprite->removeAllChildren(true);
    sprite->setTexture(engine::TextureCache::shared().addImage(picture));
    sprite->setVisible(true);
}

// The food a machine holds, when it names one of the machine's own kind.
Food* foodOfMachine(const Game& game, const Box& machine) {
    const int kind = machine.kind == kBoxOven ? 1 : 0;
    Food* food = game.foodForId(kind * kItemIdUnit + machine.food % kItemIdUnit);
    return food && food->kind == kind ? food : nullptr;
}

int quantityUpOf(const Game& game, const Box& machine) {
    if (!game.machineItems || machine.itemIndex < 0) return 0;
    const int offset = machine.kind == kBoxOven ? 0 : game.ovenItemCount;
    const Item* item = game.machineItems->at(static_cast<size_t>(machine.itemIndex + offset));
    return item ? item->quantityUp : 0;
}

// Batches count toward the next mastery level only up to its bound; the promotion test
// raises the level itself.
void countBatch(Food& food) {
    int64_t bound = food.mastery1;
    if (food.masteryLevel >= 1) bound += food.mastery2;
    if (food.masteryLevel >= 2) bound += food.mastery3;
    if (food.masteryLevel < 3 && food.cookCount < bound) ++food.cookCount;
}

// The machine stands idle again with its sleeping look.
void showIdle(Box& machine) {
    if (machine.infoSprite) {
        machine.infoSprite->removeAllChildren(true);
        machine.infoSprite->setTexture(engine::TextureCache::shared().addImage(kIdleBalloon));
        machine.infoSprite->setVisible(true);
    }
    show(machine.idleSprite, true);
    show(machine.readySprite, false);
    show(machine.badSprite, false);
    if (machine.sprite) machine.sprite->setOpacity(kFullOpacity);
    machine.state = kMachineIdle;
}

void dropExperience(Game& game, const Box& machine, const Food& food) {
    if (!machine.sprite) return;
    throwRewardDrop(game, kExpDropPicture, machine.sprite->positionInPixels() + kExpDropAt,
                    kBatchDropTag + food.exp, kExpDropJump);
}

void countForAchievement(Game& game, int counter, const char* key) {
    const int count = game.raiseAchieveCounter(counter);
    if (count >= kCookAchievementFrom) game.achieveCheck(key, count);
}

}  // namespace

void stockCounter(Game& game, Box& counter, int food, int servings) {
    const bool isCake = food >= kItemIdUnit;
    showPicture(counter.foodSprite,
                foodPicture(game.writeablePath, isCake, food % kItemIdUnit, kCounterView));
    counter.state = kCounterStocked;
    counter.food = food;
    counter.stock = toInt(static_cast<double>(counter.stock) + servings);
    if (const Food* row = game.foodForId(food)) counter.name = row->name;
}

void Game::doNextTodo() {
    if (!chef) return;
    Avatar& cook = *chef;
    if (cook.todo.empty()) {
        cook.isBusy = false;
        cook.state = 0;
        if (cook.bodySprite)
            cook.bodySprite->setTexture(
                engine::TextureCache::shared().addImage("character/" + cook.sheetName + "_s.png"));
        showBody(cook, false);
        hooks::syncData(*this);
        return;
    }

    cook.isBusy = true;
    cook.target = cook.todo.at(0);
    cook.todo.removeAt(0);
    // An object sold or stored since it was queued is no work any more.
    if (!isPlaced(*this, cook.target.get())) {
        doNextTodo();
        return;
    }
    const engine::Point from = wholeCell(cook.cell);
    const engine::Point to = wholeCell(cook.target->cell);
    const std::string route = bestPathFind(static_cast<int>(from.x), static_cast<int>(from.y),
                                           static_cast<int>(to.x), static_cast<int>(to.y));
    cook.path = cellsAlong(*this, from, route);
    if (cook.bodySprite) cook.bodySprite->setPosition(getPositionFromPath(cook.path.front()));
    cook.step = 0;
    cook.isWalking = true;
    chefCallback();
}

void Game::chefCallback() {
    if (!chef) return;
    Avatar& cook = *chef;
    ++cook.step;
    Box* target = cook.target.get();
    if (target && cook.step > 0 && static_cast<size_t>(cook.step) < cook.path.size()) {
        const engine::Point from = cook.path[static_cast<size_t>(cook.step) - 1];
        const engine::Point to = cook.path[static_cast<size_t>(cook.step)];
        cook.cell = to;
        const StaffStep move = staffStepOf(from, to);
        const float seconds = move.seconds / kChefPace;
        const bool serving = target->kind == kBoxCounter && carriesBehind(move.facing);
        placeTray(cook, serving);
        engine::Sprite* body = cook.bodySprite;
        if (!body) {
            chefCallback();
            return;
        }
        body->runAction(
            engine::Sequence::create(engine::Delay::create(seconds / 2),
                                     engine::Call::withRecord(this, &Game::reorderAvatar, &cook)));
        showBody(cook, true);
        engine::RefPtr<engine::FiniteTimeAction> walk =
            engine::MoveTo::create(seconds, getPositionFromPath(to));
        const std::string animation =
            std::string("chef") + (serving ? "serving" : "walk") + "_" + move.facing;
        if (engine::Animation* frames = engine::AnimationCache::shared().animationByName(animation))
            walk = engine::Spawn::create(engine::Animate::create(frames, seconds), walk);
        body->runAction(
            engine::Sequence::create(walk, engine::Call::create(this, &Game::chefCallback)));
        return;
    }

    cook.isWalking = false;
    cook.step = 0;
    cook.path.clear();
    // Entering edit mode resets the staff itself; the chef waits for that.
    if (editMode > 0) return;
    // The chef never waits on work it cannot do: what is skipped leaves the queue going.
    if (!target || !isPlaced(*this, target)) {
        doNextTodo();
        return;
    }
    Box& box = *target;
    const char* facing = facingToward(cook, box);

    if (isMachineKind(box.kind) && box.state == kMachineOrdered) {
        show(box.infoSprite, false);
        show(box.idleSprite, false);
        show(box.readySprite, false);
        show(box.badSprite, false);
        show(box.steamSprite, true);
        if (box.sprite) box.sprite->setOpacity(kFullOpacity);
        playSound(*this, box.kind == kBoxCoffeeMachine ? kCoffeeSound : kOvenSound);
        box.state = kMachineCooking;
        showBody(cook, true);
        engine::RefPtr<engine::FiniteTimeAction> cooking = engine::Delay::create(kCookSeconds);
        if (engine::Animation* frames =
                engine::AnimationCache::shared().animationByName(cook.sheetName + "cook_" + facing))
            cooking = engine::Animate::create(frames, kCookSeconds);
        hooks::saveData(*this);
        if (tutorialStep == kFirstTutorialCook || tutorialStep == kSecondTutorialCook) {
            ++tutorialStep;
            hooks::refreshTutorial(*this);
        }
        if (cook.bodySprite) {
            cook.bodySprite->runAction(
                engine::Sequence::create(cooking, engine::Call::create(this, &Game::doNextTodo)));
        } else {
            doNextTodo();
        }
        return;
    }

    if (isMachineKind(box.kind) && box.state == kMachineCollecting) {
        showIdle(box);
        Food* food = foodOfMachine(*this, box);
        // A dish that names no food of the machine's kind gives nothing.
        if (!food) {
            doNextTodo();
            return;
        }
        const int64_t quantityBound = static_cast<int64_t>(food->mastery1) + food->mastery2;
        const int64_t expBound = quantityBound + food->mastery3;
        const int quantityBonus =
            (food->cookCount > quantityBound ? kMasteryBonus : 0) + quantityUpOf(*this, box);
        const int expBonus = food->cookCount > expBound ? kMasteryBonus : 0;
        countBatch(*food);

        const bool isCake = box.kind == kBoxOven;
        cook.carriedFood = box.food;
        cook.carriedStock = toInt(food->quantity * (1 + quantityBonus * 0.01));
        showPicture(cook.traySprite,
                    foodPicture(writeablePath, isCake, box.food % kItemIdUnit, kCarriedView));
        cookFoodId = box.food;
        cookFood = food;
        exp = toInt(exp + food->exp * (1 + expBonus * 0.01));
        dropExperience(*this, box, *food);
        playSound(*this, kDropSound);
        hooks::questCheck(*this, isCake ? "cook_cake" : "cook_drink", food->number, 1);
        if (isCake) {
            countForAchievement(*this, kAchieveCakesCooked, "cook_cake");
        } else {
            countForAchievement(*this, kAchieveDrinksCooked, "cook_drink");
        }
        hooks::saveData(*this);
        doNextTodo();
        return;
    }

    if (box.kind == kBoxCounter) {
        if (cook.carriedStock > 0 && cook.carriedFood > 0) {
            stockCounter(*this, box, cook.carriedFood, cook.carriedStock);
            show(cook.traySprite, false);
            cook.carriedFood = 0;
            cook.carriedStock = 0;
            hooks::saveData(*this);
        } else if (box.stock <= 0) {
            // The batch meant for it never came: the counter is free for the next one.
            box.state = kCounterEmpty;
            box.food = 0;
            box.stock = 0;
            show(box.foodSprite, false);
        }
    }
    doNextTodo();
}
