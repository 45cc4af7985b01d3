// Reward drops from their hops to the HUD: the own shop has credited the reward already
// and the drop only shows it; in a friend's shop a tap puts it aside for the way home.
#include "cafe/reward_drops.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/effect_stages.h"
#include "cafe/hook_calls.h"
#include "engine/actions/actions.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_nodes.h"

namespace {

// Drops on the map layer and the amounts that float up from them are added at this same depth.
constexpr int kDropZ = 500;
// A drop's tag carries its kind and its amount together: the quotient by this unit tells the kind,
// the remainder the amount. An amount must stay below 10000, or it carries into the next block and
// the drop is taken for another kind.
constexpr int kAmountUnit = 10000;
constexpr int kPieceCount = 24;
constexpr int kPiecesPerSet = CollectionBannerParts::kPieces;

constexpr float kThrowSeconds = 0.3f;
constexpr float kThrowHeight = 70;
constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 20;
constexpr int kHops = 2;
constexpr float kWaitSeconds = 1.0f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kGlowSeconds = 1.0f;
constexpr float kBannerSlideSeconds = 0.3f;
constexpr float kBannerStaySeconds = 0.5f;

constexpr float kAmountLift = 30;
constexpr float kAmountRise = 50;
constexpr float kAmountSeconds = 0.5f;
// Places within the floating layer, in pixels from its origin: the icon sits at -10 and the digits
// start at 10, so the digits of 25 stand at 10 and 20.
constexpr float kPlusAt = -10;
constexpr float kDigitStep = 10;

constexpr const char* kExpPlus = "image/ui/etc/item_+_lv.png";
constexpr const char* kCoinPlus = "image/ui/etc/item_+_coin.png";
constexpr const char* kHeartPlus = "image/ui/etc/item_+_heart.png";
constexpr const char* kItemSound = "sound/itemget.mp3";
constexpr const char* kCoinSound = "sound/coinget.mp3";
constexpr const char* kGlowAnimation = "light";
// These two index the light sprites that flash when experience or coins land.
constexpr int kExpGlow = 0;
constexpr int kCoinGlow = 1;

// The counter of part-time applications among the achievement counters, and the counts
// from which coming home asks for the friend and application achievements.
constexpr int kApplyCounter = 7;
constexpr int kApplyAchievementFrom = 20;
constexpr int kFriendAchievementFrom = 5;

int amountOf(int tag) {
    return tag % kAmountUnit;
}

// The piece's place in the catalogue, or nothing for a tag that names no piece.
std::optional<int> pieceIndexOf(const Game& game, int tag) {
    // A piece's tag is the base tag plus the piece's id, and ids start at kFirstPieceId, so the
    // eighth piece gives index 7. The subtraction is done in 64 bits, so that no tag can overflow
    // it.
    const int64_t index = static_cast<int64_t>(tag) - kPieceDropTag - kFirstPieceId;
    // The range is tested before the lookup, and an empty catalogue entry counts as no piece.
    // Callers may therefore dereference the entry at the returned index without testing it again.
    if (index < 0 || index >= kPieceCount || !game.collections ||
        !game.collections->at(static_cast<size_t>(index)))
        return std::nullopt;
    return static_cast<int>(index);
}

// The sum is formed in 64 bits because overflow of an int is undefined. A total already at INT_MAX
// stays there when 1 is added, instead of turning negative.
int addSaturated(int total, int amount) {
    return static_cast<int>(
        std::clamp<int64_t>(static_cast<int64_t>(total) + amount, INT_MIN, INT_MAX));
}

engine::Sprite* spriteOf(engine::Node* node) {
    return dynamic_cast<engine::Sprite*>(node);
}

// Takes the drop off the list and out of the scene together, so the list keeps no entry for a drop
// that is gone. The scene may hold the last reference, so a caller that still needs the sprite
// keeps its own.
void removeDrop(Game& game, engine::Sprite* drop) {
    if (game.rewardDrops) game.rewardDrops->remove(drop);
    drop->removeFromParent(true);
}

// Links the stages of an effect: the node runs the action, then doNextEffect is called with the
// stage to come. hopDrop names the wait, holdDrop the flight and flyDrop the landing, so a stage
// that skips this call ends the chain and leaves the drop where it is.
void next(Game& game, engine::Node* node, engine::RefPtr<engine::FiniteTimeAction> action,
          int stage) {
    node->runAction(engine::Sequence::create(
        std::move(action), engine::Call::withData(&game, &Game::doNextEffect, stage)));
}

// The experience and the coins rise as a number; the batch's experience looks like any.
struct AmountLook {
    const char* plus;
    // A pointer to the whole array keeps its length of ten in the type, as floatAmount requires.
    // The textures still belong to the game.
    const engine::RefPtr<engine::Texture> (*digits)[10];
};

// Pieces and unknown tags have no number to show; the empty result sends flyDrop on to the
// collection banner instead.
std::optional<AmountLook> ownShopLook(const Game& game, DropKind kind) {
    switch (kind) {
        case DropKind::kExp:
        case DropKind::kBatch:
            return AmountLook{kExpPlus, &game.blueDigitTextures};
        case DropKind::kCoin:
            return AmountLook{kCoinPlus, &game.yellowDigitTextures};
        default:
            return std::nullopt;
    }
}

void floatDropAmount(Game& game, const engine::Sprite& drop, const AmountLook& look) {
    // A copy of the position, so lifting the amount by 30 leaves the drop itself in place. An
    // amount of 0 has no digits here, and the plus picture rises alone.
    engine::Point at = drop.positionInPixels();
    at.y += kAmountLift;
    floatAmount(game, at, look.plus, *look.digits, digitsOf(amountOf(drop.tag())));
}

// --- The collection banner ---

// Where the banner's middle comes to, from the bottom edge, on each layout.
float bannerShownY(const Game& game) {
    if (game.isLargeScreen) return 70;
    if (isSmallScreen(game.screenWidth)) return 40;
    if (game.screenHeight == 480 || game.screenHeight == 600) return 55;
    // The one height that follows the layout scale: a scale of 1.5 gives 120. The heights above
    // are fixed for their screens, and the first test that matches wins.
    return 80 * game.layoutScale;
}

void slideBanner(Game& game, float y, float delay) {
    engine::Sprite* banner = game.collectionBanner;
    // A later piece takes the banner over from the one before.
    banner->stopAllActions();
    engine::RefPtr<engine::FiniteTimeAction> slide = engine::MoveTo::create(
        kBannerSlideSeconds, engine::Point(static_cast<float>(game.winWidth / 2), y));
    // Without a delay the slide starts at once, as when a set comes up; with one, the banner first
    // stays where it is, as when it goes back down.
    if (delay > 0) slide = engine::Sequence::create(engine::Delay::create(delay), slide);
    banner->runAction(slide);
}

// A piece not owned yet shows its "_on" picture and no count.
void showBannerPiece(Game& game, int slot, int index) {
    const Collection* piece = game.collections->at(static_cast<size_t>(index));
    // A missing catalogue entry is drawn like a piece not owned. Only the piece that dropped was
    // checked by pieceIndexOf; its neighbours in the set were not.
    const int count = piece ? piece->count : 0;
    CollectionBannerParts& parts = game.collectionBannerParts;
    if (engine::Sprite* picture = parts.collectionBannerPieces[slot]) {
        const std::string file = "image/collection/coll_small_" +
                                 std::to_string(kFirstPieceId + index) + (count >= 1 ? "" : "_on") +
                                 ".png";
        picture->setTexture(engine::TextureCache::shared().addImage(file));
        NodeKit::dropFromCache(file);
    }
    if (engine::Label* label = parts.collectionBannerCounts[slot]) {
        label->setVisible(count >= 1);
        if (count >= 1) label->setString("x" + std::to_string(count));
    }
}

void showSetOnBanner(Game& game, int index) {
    if (!game.collectionBanner) return;
    if (engine::Label* name = game.collectionBannerParts.nameLabel)
        name->setString(game.collections->at(static_cast<size_t>(index))->setName);
    // Integer division rounds down to the first piece of the set: with sets of six, say, index 13
    // would give 13 / 6 * 6 = 12. The slots then take the pieces from there on, so the catalogue
    // has to hold whole sets.
    const int first = index / kPiecesPerSet * kPiecesPerSet;
    for (int slot = 0; slot < kPiecesPerSet; ++slot) showBannerPiece(game, slot, first + slot);
    slideBanner(game, bannerShownY(game), 0);
}

void countPiece(Game& game, int index) {
    Collection& piece = *game.collections->at(static_cast<size_t>(index));
    playSound(game, kItemSound);
    // Landing adds the piece to the collection here, whereas for experience and coins it adds no
    // amount. The count must rise before the banner is redrawn, so that a first piece loses its
    // "_on" picture and shows x1.
    piece.count = addSaturated(piece.count, 1);
    if (game.collectionBanner) {
        showBannerPiece(game, index % kPiecesPerSet, index);
        // The slide up took 0.3 of the flight's 0.5 seconds, so the banner is normally in place
        // when the piece lands. It then stays another half second with the new count before going
        // back to rest.
        slideBanner(game, collectionBannerRestingY(game, *game.collectionBanner),
                    kBannerStaySeconds);
    }
    hooks::questCheck(game, "collection", piece.id, 1);
}

void playGlow(Game& game, int which) {
    engine::Sprite* glow = game.lightSprites[which];
    if (!glow) return;
    // A later drop's glow plays its whole second.
    glow->stopAllActions();
    glow->setVisible(true);
    // Should the animation not be in the cache, a plain delay of the same length stands in, so the
    // glow still ends through the same stage.
    engine::RefPtr<engine::FiniteTimeAction> play = engine::Delay::create(kGlowSeconds);
    if (engine::Animation* frames =
            engine::AnimationCache::shared().animationByName(kGlowAnimation))
        play = engine::Animate::create(frames, kGlowSeconds);
    next(game, glow, play, kEffectGlowDone);
}

// The icon, then one digit picture after another, rising from `at` on the parent as they
// fade; the floating-amount stage takes the layer away at the end.
void floatDigits(Game& game, engine::Node* parent, engine::Point at, const char* icon,
                 const engine::RefPtr<engine::Texture> (&digitTextures)[10],
                 const std::vector<int>& digits) {
    if (!parent) return;
    engine::RefPtr<engine::Layer> layer = engine::Layer::create();
    layer->setPositionInPixels(at);
    const auto addPicture = [&layer](engine::Texture* texture, float x) {
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPositionInPixels(engine::Point(x, 0));
        layer->addChild(sprite.get());
    };
    addPicture(engine::TextureCache::shared().addImage(icon), kPlusAt);
    float x = kDigitStep;
    for (int digit : digits) {
        // Anything but 0 to 9 would index past the ten textures. A skipped value leaves no gap,
        // because x moves on only after a picture is added.
        if (digit < 0 || digit > 9) continue;
        addPicture(digitTextures[digit].get(), x);
        x += kDigitStep;
    }
    parent->addChild(layer.get(), kDropZ);
    if (game.effectLayers) game.effectLayers->append(layer.get());
    // The rise and the fade run side by side, so the number has climbed 50 pixels just as it
    // vanishes, half a second later.
    next(
        game, layer.get(),
        engine::Spawn::create(engine::MoveBy::create(kAmountSeconds, engine::Point(0, kAmountRise)),
                              engine::FadeOut::create(kAmountSeconds)),
        kEffectFloatingAmountDone);
}

}  // namespace

// Piece tags are tested first because they are open-ended: everything from kPieceDropTag up is a
// piece. The other kinds each own one block of 10000 tags, so any amount below that leaves the
// quotient, and with it the kind, unchanged.
DropKind dropKindOf(int tag) {
    if (tag >= kPieceDropTag) return DropKind::kPiece;
    switch (tag / kAmountUnit) {
        case kExpDropTag / kAmountUnit:
            return DropKind::kExp;
        case kCoinDropTag / kAmountUnit:
            return DropKind::kCoin;
        case kBatchDropTag / kAmountUnit:
            return DropKind::kBatch;
        default:
            return DropKind::kNone;
    }
}

// The returned pointer is borrowed: once the local reference goes, the drop lives on as a child of
// the map layer. Without a map layer nothing is created and the result is null, which
// throwRewardDrop passes on.
engine::Sprite* addRewardDrop(Game& game, const char* picture, engine::Point at, int tag) {
    if (!game.mapLayer) return nullptr;
    engine::RefPtr<engine::Sprite> drop = engine::Sprite::create(picture);
    drop->setPositionInPixels(at);
    drop->setTag(tag);
    game.mapLayer->addChild(drop.get(), kDropZ);
    if (game.rewardDrops) game.rewardDrops->append(drop.get());
    return drop.get();
}

engine::Sprite* throwRewardDrop(Game& game, const char* picture, engine::Point at, int tag,
                                engine::Point jump, float scale) {
    engine::Sprite* drop = addRewardDrop(game, picture, at, tag);
    if (!drop) return nullptr;
    // Scale stretches the distance and the height but not the time: at scale 2 the drop rises 140
    // and still comes down after 0.3 seconds. The hop stage follows.
    drop->runAction(engine::Sequence::create(
        engine::JumpBy::create(kThrowSeconds, jump * scale, kThrowHeight * scale, 1),
        engine::Call::withData(&game, &Game::doNextEffect, kEffectDropHop)));
    return drop;
}

// Digits come off the low end and are then reversed: 250 yields 0, 5, 2 and becomes 2, 5, 0. Zero
// and negative numbers give an empty list.
std::vector<int> digitsOf(int n) {
    std::vector<int> digits;
    for (; n > 0; n /= 10) digits.push_back(n % 10);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

void floatAmount(Game& game, engine::Point at, const char* plusPicture,
                 const engine::RefPtr<engine::Texture> (&digitTextures)[10],
                 const std::vector<int>& digits) {
    floatDigits(game, game.mapLayer, at, plusPicture, digitTextures, digits);
}

void floatAmount(Game& game, engine::Node* parent, engine::Point at, const char* icon,
                 const engine::RefPtr<engine::Texture> (&digitTextures)[10], int amount) {
    // Nothing to show still shows its one digit.
    const std::vector<int> digits = amount > 0 ? digitsOf(amount) : std::vector<int>{0};
    floatDigits(game, parent, at, icon, digitTextures, digits);
}

void hopDrop(Game& game, engine::Node* drop) {
    if (!drop) return;
    engine::Point by;
    // Each kind hops off in its own direction, so an experience drop and a coin drop from the same
    // spot end up on opposite sides.
    switch (dropKindOf(drop->tag())) {
        case DropKind::kExp:
            by = engine::Point(-50, -20);
            break;
        case DropKind::kCoin:
            by = engine::Point(50, -20);
            break;
        case DropKind::kBatch:
            by = engine::Point(-10, -30);
            break;
        case DropKind::kPiece:
            by = engine::Point(10, -30);
            break;
        case DropKind::kNone:
            break;
    }
    const float scale = game.layoutScale;
    // Two hops of 20 cover the distance within 0.3 seconds, both measures scaled: at scale 2 a
    // coin drop travels (100, -40) and hops 40 high.
    next(game, drop, engine::JumpBy::create(kHopSeconds, by * scale, kHopHeight * scale, kHops),
         kEffectDropWait);
}

void holdDrop(Game& game, engine::Node* drop) {
    // The drop lies still for one second before it takes off for the HUD.
    if (drop) next(game, drop, engine::Delay::create(kWaitSeconds), kEffectDropFlight);
}

void flyDrop(Game& game, engine::Node* node) {
    engine::Sprite* drop = spriteOf(node);
    if (!drop) return;
    const DropKind kind = dropKindOf(drop->tag());
    const auto width = static_cast<float>(game.winWidth);
    const auto height = static_cast<float>(game.winHeight);
    engine::Point control1;
    engine::Point control2;
    engine::Point end;
    switch (kind) {
        case DropKind::kExp:
        case DropKind::kBatch:
            control1 = engine::Point(-50, -50);
            control2 = engine::Point(-100, -100);
            end = engine::Point(50, height - 40);
            break;
        case DropKind::kCoin:
            control1 = engine::Point(50, -50);
            control2 = engine::Point(100, -100);
            end = engine::Point(width - 123, height - 30);
            break;
        case DropKind::kPiece:
            control1 = engine::Point(50, 50);
            control2 = engine::Point(100, 100);
            // The middle of the screen near the bottom, where the collection banner slides in
            // while the piece is on its way.
            end = engine::Point(static_cast<float>(game.winWidth / 2), 50);
            break;
        case DropKind::kNone:
            // Nothing to show: the drop just goes.
            landDrop(game, drop);
            // The drop has been removed and may already be destroyed, since only a plain pointer
            // is held here. Going on to the flight would use it after its end.
            return;
    }
    // The Bezier action moves by an offset, so the target is turned into a distance from where the
    // drop lies. The conversion comes first because the target is given on the screen, while the
    // drop lies on the map.
    const engine::Point to = game.convertToGameViewPoint(end) - drop->position();
    next(game, drop, engine::BezierBy::create(kFlightSeconds, control1, control2, to),
         kEffectDropLanded);

    if (const std::optional<AmountLook> look = ownShopLook(game, kind)) {
        floatDropAmount(game, *drop, *look);
    } else if (const std::optional<int> index = pieceIndexOf(game, drop->tag())) {
        showSetOnBanner(game, *index);
    }
}

// The reference taken here keeps the sprite alive through its removal. Everything the landing
// needs afterwards is in the tag, which is read before the drop goes.
void landDrop(Game& game, engine::Node* node) {
    engine::RefPtr<engine::Sprite> drop = spriteOf(node);
    if (!drop) return;
    const int tag = drop->tag();
    removeDrop(game, drop.get());
    switch (dropKindOf(tag)) {
        case DropKind::kExp:
        case DropKind::kBatch:
            playSound(game, kItemSound);
            game.setExp();
            game.setExpBar();
            playGlow(game, kExpGlow);
            break;
        case DropKind::kCoin:
            playSound(game, kCoinSound);
            game.setCoinAndCash();
            playGlow(game, kCoinGlow);
            break;
        case DropKind::kPiece:
            // A tag that names no piece in the catalogue ends here: the drop is gone and nothing
            // is counted.
            if (const std::optional<int> index = pieceIndexOf(game, tag)) countPiece(game, *index);
            break;
        case DropKind::kNone:
            break;
    }
}

void endGlow(engine::Node* glow) {
    // The glow is hidden and not removed, because playGlow shows the same sprite again for the
    // next drop.
    if (glow) glow->setVisible(false);
}

void pickUpInFriendShop(Game& game, engine::Node* node) {
    engine::RefPtr<engine::Sprite> drop = spriteOf(node);
    if (!drop) return;
    const int amount = amountOf(drop->tag());
    // Starts out with null pointers; each case that goes on past the switch fills it in, and the
    // others return before it is used.
    AmountLook look = {};
    switch (dropKindOf(drop->tag())) {
        case DropKind::kExp:
            game.fExp = addSaturated(game.fExp, amount);
            look = {kExpPlus, &game.blueDigitTextures};
            break;
        case DropKind::kCoin:
            game.fCoin = addSaturated(game.fCoin, amount);
            look = {kCoinPlus, &game.yellowDigitTextures};
            break;
        case DropKind::kBatch:
            // The batch drop counts as hearts here, with the heart icon and pink digits, while in
            // the own shop the same kind is shown as experience.
            game.fHeart = addSaturated(game.fHeart, amount);
            look = {kHeartPlus, &game.pinkDigitTextures};
            break;
        default:
            // A piece is not picked up in a friend's shop: it stays on the floor.
            return;
    }
    // The running totals are handed over, not the single amount: coin drops of 30 and then 20 pass
    // 30 the first time and 50 the second.
    game.setExpCashHeartFromFriend(game.fExp, game.fCoin, game.fHeart);
    // The amount has to float before the drop is removed, since its position and tag are read from
    // the sprite.
    floatDropAmount(game, *drop, look);
    removeDrop(game, drop.get());
}

// No stage is chained after these hops, so the drop does not go on to wait and fly by itself as in
// the own shop. Distance and height are not scaled here.
void hopInFriendShop(engine::Node* drop) {
    if (drop)
        drop->runAction(
            engine::JumpBy::create(kHopSeconds, engine::Point(50, -20), kHopHeight, kHops));
}

void endShopLoading(Game& game, bool cameHome) {
    if (game.homeButton) game.homeButton->setEnabled(true);
    if (game.popupCover) game.popupCover->setVisible(false);
    if (game.friendLoadingView) game.friendLoadingView->setVisible(false);
    game.removePopup(12);
    // What comes before is undone after every load, whether a friend's shop or the own one came
    // up. The checks and the clearing below are for coming home only, and are skipped once the
    // tutorial step is 1 or more.
    if (!cameHome || game.tutorialStep >= 1) return;

    hooks::questCompleteCheck(game);
    game.achieveCheck("coin", game.coin);
    if (game.friends) {
        // The built-in friend is no friend made.
        const int made = static_cast<int>(game.friends->count()) - 1;
        // With the built-in friend left out, a list of six makes five and asks for the
        // achievement; a list of five makes four and does not. An empty list gives -1, because the
        // count becomes an int before the subtraction.
        if (made >= kFriendAchievementFrom) game.achieveCheck("friend", made);
    }
    if (game.achieveData[kApplyCounter] >= kApplyAchievementFrom)
        game.achieveCheck("apply", game.achieveData[kApplyCounter]);
    // The loop variable refers to the game's own slot, so setting it to null clears the member. A
    // second call then finds nothing to remove, and no pointer to a removed label is left behind.
    for (engine::Label*& label : game.socialCountLabels) {
        if (label) label->removeFromParent(true);
        label = nullptr;
    }
    // The counters' tooltip goes with them, before a bar that may hold it.
    if (game.socialInfoSprite) game.socialInfoSprite->removeFromParent(true);
    game.socialInfoSprite = nullptr;
    if (game.socialCountBar) game.socialCountBar->removeFromParent(true);
    game.socialCountBar = nullptr;
}
