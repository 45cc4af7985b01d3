// A guest arriving on the street: whether one comes this second, its looks, and its first
// step towards the door.
#include <algorithm>
#include <string>

#include "app/game.h"
#include "cafe/tick_steps.h"
#include "data/states.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"

namespace {

// One chance in (12 - half stars) a second: 1 in 12 at none, 1 in 2 at ten.
constexpr long kArrivalOdds = 12;
constexpr int kMostHalfStars = 10;
constexpr long kGenders = 2;
constexpr int kFemale = 2;
constexpr long kStyles = 4;

constexpr int kGuestZ = 20;
constexpr int kClothesZ = 10;
constexpr int kFaceZ = 10;
constexpr int kShadowZ = 0;
// Offsets on the body, in pixels.
constexpr float kFaceDrop = 25;
constexpr float kShadowLift = 5;

constexpr const char* kBalloonPicture = "image/ui/etc/info.png";
constexpr const char* kSmilePicture = "image/ui/cafe/npc_smile.png";
constexpr const char* kShadowPicture = "character/shadow.png";

// Guests walk the street on a fixed path up to the door cell; only the shop floor is
// searched.
constexpr engine::Point kStreetPath[] = {{1, -3}, {1, -2}, {1, -1}, {1, 0}};

// The remainder is 0 to 3, so the added one gives the styles 1 to 4 that the frame names carry.
int drawStyle() {
    return static_cast<int>(engine::Random::lrand48() % kStyles) + 1;
}

// The RefPtr parameter holds the new sprite while it is placed and added. The caller gets a plain
// pointer, which does not keep the sprite alive once it leaves the body.
engine::Sprite* addMark(engine::Sprite& body, engine::RefPtr<engine::Sprite> mark,
                        engine::Point atPixels, int z) {
    mark->setPositionInPixels(atPixels);
    body.addChild(mark.get(), z);
    return mark.get();
}

}  // namespace

// Rolls for an arrival, builds the guest as one body sprite with its layers and marks as children,
// then hands it to guestCallback, which drives the rest of the visit. The body must be on the map
// layer and the guest in the list before that hand-over.
void letGuestArrive(Game& game) {
    if (game.tutorialStep != 0 || game.editMode != 0) return;
    if (!game.mapLayer || !game.guests) return;
    // The clamp keeps the divisor between 2 and 12, so the remainder below never divides by zero.
    // Four half stars give one chance in eight.
    const long odds = kArrivalOdds - std::clamp(game.star, 0, kMostHalfStars);
    if (engine::Random::lrand48() % odds != 0) return;

    engine::RefPtr<Avatar> guest = engine::makeRef<Avatar>();
    guest->gender = static_cast<int>(engine::Random::lrand48() % kGenders) + 1;
    guest->bottomStyle = drawStyle();
    guest->topStyle = drawStyle();
    guest->hairStyle = drawStyle();
    guest->state = kGuestEntering;
    // Goes into the body's and the clothes' frame names alike, so the layers match the body: hair
    // style 3 on a woman is "npc_w_hair3_1_01.png".
    const std::string g = guest->gender == kFemale ? "_w" : "";

    engine::RefPtr<engine::Sprite> body =
        engine::Sprite::createWithSpriteFrameName("npc" + g + "_1_01.png");
    const engine::Size size = body->contentSizeInPixels();
    // The cell, the body's position and the first entry of the path must agree, or the first step
    // would start with a jump.
    guest->cell = kStreetPath[0];
    body->setPosition(game.getPositionFromPath(guest->cell, static_cast<int>(size.height)));
    game.mapLayer->addChild(body.get(), kGuestZ);
    guest->bodySprite = body.get();
    game.guests->append(guest.get());

    const float w = size.width;
    const float h = size.height;
    const engine::Point centre(w / 2, h / 2);
    const auto clothes = [&](const char* layer, int style) {
        return addMark(*body,
                       engine::Sprite::createWithSpriteFrameName(
                           "npc" + g + "_" + layer + std::to_string(style) + "_1_01.png"),
                       centre, kClothesZ);
    };
    guest->bottomSprite = clothes("bottom", guest->bottomStyle);
    guest->topSprite = clothes("top", guest->topStyle);
    guest->hairSprite = clothes("hair", guest->hairStyle);

    guest->infoSprite =
        addMark(*body, engine::Sprite::create(kBalloonPicture), engine::Point(w / 2, h), 0);
    // The balloon and the face exist from the start but stay hidden. pay shows the face, carryGift
    // shows the balloon and turns the face into a gift, and showSadFace swaps in the sad picture.
    guest->infoSprite->setVisible(false);
    guest->faceSprite = addMark(
        *body,
        engine::Sprite::createWithTexture(engine::TextureCache::shared().addImage(kSmilePicture)),
        engine::Point(w / 2, h - kFaceDrop), kFaceZ);
    guest->faceSprite->setVisible(false);
    guest->shadowSprite = addMark(*body, engine::Sprite::create(kShadowPicture),
                                  engine::Point(w / 2, h / 2 + kShadowLift), kShadowZ);

    guest->path.assign(std::begin(kStreetPath), std::end(kStreetPath));
    // guestCallback adds one before it reads the step, so starting at 0 makes the first move go
    // from path entry 0 to entry 1.
    guest->step = 0;
    guest->isWalking = true;
    game.guestCallback(body.get(), guest.get());
}
