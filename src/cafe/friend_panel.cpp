// The friend panel's nodes, built with the cafe screen: the page strip with its paging
// buttons, and six slot buttons waiting below the screen until the panel slides up.
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "cafe/cafe_screen.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Point;
using engine::Size;

// Counts the slots that show a friend. The slot loop in buildFriendPanel runs one past it, so
// buttons needs six entries, while names, levels, photos and frames are filled for the first five.
constexpr int kFriendSlots = 5;
constexpr float kSlotY = -55;  // below the bottom edge

struct PagingButton {
    const char* normal;
    const char* selected;
    int tag;
    float narrowX;  // small and medium layouts; from the strip's left or right edge
    float wideX;
    bool fromRight;
};

// These tags share friendListCallback with the slot buttons, which take 2 to 7, so a new row needs
// a tag outside that range and different from the four here.
constexpr PagingButton kPagingButtons[] = {
    {"image/ui/cafe/friend_page_front.png", "image/ui/cafe/friend_page_front_on.png", 8, -100, -70,
     false},
    {"image/ui/cafe/friend_page_left.png", "image/ui/cafe/friend_page_left_on.png", 0, -30, -20,
     false},
    {"image/ui/cafe/friend_page_right.png", "image/ui/cafe/friend_page_right_on.png", 1, 30, 20,
     true},
    {"image/ui/cafe/friend_page_bb.png", "image/ui/cafe/friend_page_bb_on.png", 9, 90, 60, true},
};

// Scales the box by the font scale but not the position, so a caller gives the box unscaled and
// the position in the parent's own units.
engine::Label* slotLabel(NodeKit& kit, engine::Node* frame, std::string_view text, Size box,
                         Point position) {
    const Game& game = kit.game();
    const float F = game.fontScale;
    return kit.label(frame, text, {12, game.colorBrown, Size(box.width * F, box.height * F)},
                     position);
}

}  // namespace

// Positions and scales are worked out once from the screen width, uiScale and fontScale, so these
// must be set before the call. The nodes that change later are kept in friendPageBack,
// friendPageLabel and friendSlots.
void buildFriendPanel(Game& game, HudLayout layout, engine::Menu* hudMenu) {
    const bool narrow = layout == HudLayout::Small || layout == HudLayout::Medium;
    const int W = game.screenWidth;
    const float U = game.uiScale;
    const float F = game.fontScale;
    NodeKit kit(game);

    // The chained choice makes three tiers: Small, then Medium as the rest of narrow, then the
    // wide layouts. The slot offsets below follow the same pattern.
    const float stripY = layout == HudLayout::Small ? 70.0f : narrow ? 95.0f : 135.0f;
    engine::Sprite* strip = kit.sprite(&game, "image/ui/cafe/friend_page_back.png",
                                       Point(static_cast<float>(W / 2), stripY));
    // The page label and the paging menu hang on the strip, so hiding it hides them too. The slot
    // buttons are not its children and stay out of sight by their position.
    strip->setVisible(false);
    if (narrow) strip->setScale(U);
    game.friendPageBack = strip;
    const Size stripSize = strip->contentSizeInPixels();

    game.friendPageLabel = kit.label(strip, "0/0", {20, game.colorWhite, Size(300 * F, 20 * F)},
                                     Point(stripSize.width / 2, stripSize.height / 2));

    // The paging buttons stand outside the strip on both sides, so they inherit its scale.
    engine::Menu* paging = kit.menu(strip, 0);
    for (const PagingButton& row : kPagingButtons) {
        // In a wide layout, a strip 400 wide puts the four buttons at -70, -20, 420 and 460.
        const float offset = narrow ? row.narrowX : row.wideX;
        kit.button(
            paging, {row.normal, row.selected, &Game::friendListCallback, row.tag},
            Point(row.fromRight ? stripSize.width + offset : offset, stripSize.height / 2 - 5), 1);
    }

    // Offsets from the middle of the screen to the first slot. Wide layouts give -275, -165, -55,
    // 55, 165 and 275, which is even about the middle; a change of step or of the slot count needs
    // a new x0 to keep that.
    const float x0 = layout == HudLayout::Small ? -137.0f : narrow ? -212.0f : -275.0f;
    const float step = layout == HudLayout::Small ? 55.0f : narrow ? 80.0f : 110.0f;
    const Size nameBox = layout == HudLayout::Wide1280 ? Size(80, 14) : Size(80, 12);
    const Size levelBox = layout == HudLayout::Wide1280 ? Size(80, 12) : Size(80, 10);
    for (int k = 0; k <= kFriendSlots; ++k) {
        const char* picture =
            k < kFriendSlots ? "image/ui/cafe/add_friend.png" : "image/ui/cafe/vexple.png";
        // The tag is the slot index plus 2, because 0 and 1 already mean the left and right paging
        // buttons: slot 0 sends 2 and the sixth button sends 7.
        engine::MenuItemImage* button = kit.button(
            {picture, picture, &Game::friendListCallback, k + 2},
            Point(static_cast<float>(W / 2) + x0 + static_cast<float>(k) * step, kSlotY));
        if (k < kFriendSlots) {
            const Size size = button->contentSizeInPixels();
            engine::Sprite* photo = kit.sprite(button, "image/ui/popup/profile_1_74.jpg",
                                               Point(size.width / 2 + 2, size.height / 2 - 5), 0);
            engine::Sprite* frame = kit.sprite(button, "image/ui/cafe/friend_profile.png",
                                               Point(size.width / 2, size.height / 2), 1);
            // Placed by the button's size, although the frame holds them.
            game.friendSlots.names[k] = slotLabel(kit, frame, "탬버로지이", nameBox,
                                                  Point(size.width / 2, size.height - 15));
            game.friendSlots.levels[k] =
                slotLabel(kit, frame, "lv.1", levelBox, Point(size.width / 2, 12));
            game.friendSlots.photos[k] = photo;
            game.friendSlots.frames[k] = frame;
        }
        // Photo, frame and labels shrink with the button, whereas the spacing between slots is
        // already chosen by layout and is not multiplied by the scale.
        if (narrow) button->setScale(U);
        // The button was made without a parent menu, unlike the paging buttons, so it joins the
        // HUD's menu here.
        hudMenu->addChild(button, 0);
        game.friendSlots.buttons[k] = button;
    }
}
