// The friend panel's nodes, built with the cafe screen: the page strip with its paging
// buttons, and six slot buttons waiting below the screen until the panel slides up.
#include <string>

#include "app/game.h"
#include "cafe/cafe_screen.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Point;
using engine::Size;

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

constexpr PagingButton kPagingButtons[] = {
    {"image/ui/cafe/friend_page_front.png", "image/ui/cafe/friend_page_front_on.png", 8, -100, -70,
     false},
    {"image/ui/cafe/friend_page_left.png", "image/ui/cafe/friend_page_left_on.png", 0, -30, -20,
     false},
    {"image/ui/cafe/friend_page_right.png", "image/ui/cafe/friend_page_right_on.png", 1, 30, 20,
     true},
    {"image/ui/cafe/friend_page_bb.png", "image/ui/cafe/friend_page_bb_on.png", 9, 90, 60, true},
};

engine::RefPtr<engine::Label> slotLabel(Game& game, std::string_view text, Size box,
                                        Point position) {
    const float F = game.fontScale;
    auto label = engine::Label::create(text, kHudFont, 12 * F, Size(box.width * F, box.height * F),
                                       engine::TextAlignment::Center);
    label->setColor(game.colorBrown);
    label->setPosition(position);
    return label;
}

}  // namespace

void buildFriendPanel(Game& game, HudLayout layout, engine::Menu* hudMenu) {
    const bool narrow = layout == HudLayout::Small || layout == HudLayout::Medium;
    const int W = game.screenWidth;
    const float U = game.uiScale;
    const float F = game.fontScale;

    auto strip = engine::Sprite::create("image/ui/cafe/friend_page_back.png");
    const float stripY = layout == HudLayout::Small ? 70.0f : narrow ? 95.0f : 135.0f;
    strip->setPosition(static_cast<float>(W / 2), stripY);
    strip->setVisible(false);
    if (narrow) strip->setScale(U);
    game.addChild(strip.get(), 0);
    game.friendPageBack = strip.get();
    const Size stripSize = strip->contentSizeInPixels();

    auto pageLabel = engine::Label::create("0/0", kHudFont, 20 * F, Size(300 * F, 20 * F),
                                           engine::TextAlignment::Center);
    pageLabel->setColor(game.colorWhite);
    pageLabel->setPosition(stripSize.width / 2, stripSize.height / 2);
    strip->addChild(pageLabel.get());
    game.friendPageLabel = pageLabel.get();

    // The paging buttons stand outside the strip on both sides, so they inherit its scale.
    auto paging = engine::Menu::create();
    paging->setPosition(0, 0);
    strip->addChild(paging.get(), 0);
    for (const PagingButton& row : kPagingButtons) {
        auto button = engine::MenuItemImage::create(row.normal, row.selected, &game,
                                                    &Game::friendListCallback);
        button->setTag(row.tag);
        const float offset = narrow ? row.narrowX : row.wideX;
        button->setPosition(row.fromRight ? stripSize.width + offset : offset,
                            stripSize.height / 2 - 5);
        paging->addChild(button.get(), 1);
    }

    const float x0 = layout == HudLayout::Small ? -137.0f : narrow ? -212.0f : -275.0f;
    const float step = layout == HudLayout::Small ? 55.0f : narrow ? 80.0f : 110.0f;
    const Size nameBox = layout == HudLayout::Wide1280 ? Size(80, 14) : Size(80, 12);
    const Size levelBox = layout == HudLayout::Wide1280 ? Size(80, 12) : Size(80, 10);
    for (int k = 0; k <= kFriendSlots; ++k) {
        const char* picture =
            k < kFriendSlots ? "image/ui/cafe/add_friend.png" : "image/ui/cafe/vexple.png";
        auto button =
            engine::MenuItemImage::create(picture, picture, &game, &Game::friendListCallback);
        if (k < kFriendSlots) {
            const Size size = button->contentSizeInPixels();
            auto photo = engine::Sprite::create("image/ui/popup/profile_1_74.jpg");
            photo->setPosition(size.width / 2 + 2, size.height / 2 - 5);
            button->addChild(photo.get(), 0);
            auto frame = engine::Sprite::create("image/ui/cafe/friend_profile.png");
            frame->setPosition(size.width / 2, size.height / 2);
            button->addChild(frame.get(), 1);
            // Placed by the button's size, although the frame holds them.
            auto name =
                slotLabel(game, "탬버로지이", nameBox, Point(size.width / 2, size.height - 15));
            frame->addChild(name.get());
            auto level = slotLabel(game, "lv.1", levelBox, Point(size.width / 2, 12));
            frame->addChild(level.get());
            game.friendSlots.photos[k] = photo.get();
            game.friendSlots.frames[k] = frame.get();
            game.friendSlots.names[k] = name.get();
            game.friendSlots.levels[k] = level.get();
        }
        button->setTag(k + 2);
        button->setPosition(static_cast<float>(W / 2) + x0 + static_cast<float>(k) * step, kSlotY);
        if (narrow) button->setScale(U);
        hudMenu->addChild(button.get(), 0);
        game.friendSlots.buttons[k] = button.get();
    }
}
