// The shared in-shop nodes: their pictures, placeholder texts, positions, depths and the
// callbacks their buttons reach. The big backgrounds leave the texture cache as soon as their
// sprite holds them, so each lives only as long as its node.
#include "save/shop_nodes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

// Black at alpha 100 of 255, so about 39 percent dark and the scene below still shows through.
constexpr engine::Color4B kCoverColor(0, 0, 0, 100);
constexpr engine::Color3B kWhite(255, 255, 255);
constexpr engine::Color3B kBrown(99, 54, 0);
constexpr engine::Color3B kHintColor(88, 40, 0);

// Tags tell a callback which button was pressed, and they repeat between popups: 1 is the instant
// button in the cook and kiosk popups but the restore button in the spoiled-food one, 2 is throw
// away or sale. A tag only has meaning together with its callback.
constexpr int kCloseTag = 0;
constexpr int kInstantTag = 1;
constexpr int kRestoreTag = 1;
constexpr int kThrowAwayTag = 2;
constexpr int kSaleTag = 2;

constexpr const char* kSmallPopup = "image/ui/popup/popup_small_bg2.png";
constexpr const char* kRebirthPopup = "image/ui/popup/popup_rebirth.png";
constexpr const char* kCloseButton = "image/ui/popup/bt_close.png";
constexpr const char* kCloseButtonOn = "image/ui/popup/bt_close_on.png";
constexpr const char* kSpoiledCharacter = "image/ui/popup/social_cha_05.png";
// Both placeholders start with a slash because they are appended directly to the writeable path.
constexpr const char* kDishPlaceholder = "/drink/1_drink_1.png";
constexpr const char* kKioskPlaceholder = "/item/vending/1_vending_1.png";

constexpr const char* kArrowPictures[2] = {"image/ui/cafe/bt_expand_1.png",
                                           "image/ui/cafe/bt_expand_2.png"};
// Both arrows carry this same tag, so it cannot tell one from the other.
constexpr int kArrowTag = 1;
// A side of this many cells can grow no further.
constexpr int kLargestSide = 15;

constexpr const char* kEditPanel = "image/ui/etc/edit_bg.png";
// Depths only compare between children of one parent. The panel at 500 and the cursor at 50 hang
// on the map layer, while the hint bar at 99 and the banners at 100 and 610 hang on the game
// itself.
constexpr int kEditPanelZ = 500;
constexpr float kEditPanelDrop = 100;
// Subtracted from the large-screen scale, not multiplied: a scale of 1.4 would leave the panel at
// 1.0.
constexpr float kEditPanelLargeScaleCut = 0.4f;
constexpr const char* kEditCursor = "image/ui/etc/edit_bottom_1.png";
constexpr int kEditCursorZ = 50;
constexpr const char* kEditHintBar = "image/ui/etc/edit_txt_bg.png";
constexpr int kEditHintBarZ = 99;
constexpr const char* kEditOk = "image/ui/etc/edit_bt_ok.png";
constexpr const char* kEditOkOn = "image/ui/etc/edit_bt_ok_on.png";

constexpr const char* kCollectionBanner = "image/ui/cafe/cafe_collection_bg.png";
constexpr int kCollectionBannerZ = 100;
constexpr const char* kPiecePlaceholder = "image/collection/coll_small_10008_on.png";
constexpr const char* kAchieveBanner = "image/ui/cafe/popup_achievement.png";
constexpr int kAchieveBannerZ = 610;

// The local reference ends with this function, so the returned plain pointer relies on the game
// node, as the parent, to keep the cover alive.
engine::ColorLayer* addCover(Game& game, int z) {
    engine::RefPtr<engine::ColorLayer> cover = engine::ColorLayer::create(kCoverColor);
    // The touch handlers look at the covers' visibility; the cover itself only dims.
    cover->setTouchEnabled(false);
    cover->setVisible(false);
    game.addChild(cover.get(), z);
    return cover.get();
}

engine::Point at(float x, float y) {
    return engine::Point(x, y);
}

// Pixels, because the kit's positions are in pixels too; a size in points would misplace children
// wherever the two units differ.
engine::Size sizeOf(const engine::Node& node) {
    return node.contentSizeInPixels();
}

// A background sprite that the cache lets go of at once.
engine::Sprite* backgroundSprite(NodeKit& kit, engine::Node* parent, const char* picture,
                                 engine::Point position, int z) {
    // The sprite has to come first: creating it loads the picture and gives the texture an owner
    // besides the cache.
    engine::Sprite* sprite = kit.sprite(parent, picture, position, z);
    NodeKit::dropFromCache(picture);
    return sprite;
}

// The name on a popup's ribbon, smaller outside Korean.
TextStyle ribbonStyle(const Game& game, float size = 32) {
    return {size - static_cast<float>(game.fontSizeDelta), kWhite};
}
constexpr TextStyle kDetailStyle{25, kBrown};
constexpr TextStyle kPriceStyle{32, kBrown};

// One information popup as it is built: a root at the screen centre on the game layer,
// hidden, at the popups' scale, and one menu whose buttons all reach the popup's callback.
class InfoPopup {
  public:
    // Members initialise in the order they are declared, and both the size and the menu are made
    // from the root, so the root must stay declared before them. This object is only a building
    // aid; the nodes it creates outlive it.
    InfoPopup(Game& game, NodeKit& kit, const char* picture, void (Game::*callback)(engine::Node*))
        : game_(game),
          kit_(kit),
          callback_(callback),
          root_(kit.popupRoot(picture, kit.screenCentre(), depth::kCafePopup)),
          size_(root_->contentSizeInPixels()),
          menu_(kit.menu(root_)) {
        // Three popups use the small background. As each drops it here, the next one has to load
        // the picture again.
        NodeKit::dropFromCache(picture);
    }

    engine::Sprite* root() const { return root_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }

    // "image/<language>/<stem>.png" and its pressed picture.
    void button(std::string_view stem, int tag, engine::Point position) {
        kit_.button(menu_, languageButtonPair(game_.language, stem, callback_, tag), position);
    }
    // The default place suits the small popup background; a popup on another picture passes its
    // own.
    void closeButton(engine::Point position = at(565, 435)) {
        kit_.button(menu_, {kCloseButton, kCloseButtonOn, callback_, kCloseTag}, position);
    }
    engine::Label* label(std::string_view text, const TextStyle& style, engine::Point position) {
        return kit_.label(root_, text, style, position);
    }
    engine::Sprite* sprite(const std::string& picture, engine::Point position) {
        return kit_.sprite(root_, picture, position);
    }
    // Whatever shows the popup puts its own dish or kiosk there first.
    engine::Sprite* itemPicture(const char* path, engine::Point position) {
        return sprite(game_.writeablePath + path, position);
    }

  private:
    Game& game_;
    NodeKit& kit_;
    // One callback serves every button of the popup, which is why each button needs its own tag
    // within it.
    void (Game::*callback_)(engine::Node*);
    engine::Sprite* root_;
    engine::Size size_;
    engine::Menu* menu_;
};

void buildCookInfo(Game& game, NodeKit& kit) {
    InfoPopup popup(game, kit, kSmallPopup, &Game::cookInfoCallback);
    popup.button("cooking_bt_info_throw", kThrowAwayTag, at(150, 0));
    // The price label below is a separate child of the root, not of this button. It sits 45 pixels
    // left of the button's centre, so the two have to be moved together.
    popup.button("cooking_bt_info_imme", kInstantTag, at(420, 0));
    popup.closeButton();

    CookInfoViewParts& parts = game.cookInfoParts;
    parts.nameLabel = popup.label("딸기쥬스", ribbonStyle(game), at(290, 435));
    // The texts and pictures set here are placeholders. The part pointers are kept so that they
    // can be refilled without searching the node tree, and they stay valid only while the popup's
    // root lives.
    parts.cookTimeLabel = popup.label("00:00:00", kDetailStyle, at(290, 100));
    parts.dishPicture =
        popup.itemPicture(kDishPlaceholder, at(popup.width() / 2, popup.height() / 2 + 30));
    parts.priceLabel = popup.label("5", kPriceStyle, at(375, 0));
    game.cookInfoView = popup.root();
}

void buildBadInfo(Game& game, NodeKit& kit) {
    InfoPopup popup(game, kit, kRebirthPopup, &Game::badInfoCallback);
    popup.sprite(kSpoiledCharacter, at(147, popup.height() / 2 - 7));
    // The text box follows the font scale while the font size of 20 is passed as it is: at a scale
    // of 0.5 the box is 140 by 50.
    const TextStyle message{20, kBrown, engine::Size(280 * game.fontScale, 100 * game.fontScale),
                            engine::TextAlignment::Center};
    popup.label(game.translate("I messed up my recipe"), message, at(260, 150))
        ->setAnchorPoint(at(0, 0));
    popup.button("cooking_bt_info_throw", kThrowAwayTag, at(150, 0));
    popup.button("cooking_bt_info_rebirth", kRestoreTag, at(420, 0));
    // Measured from the top right corner, 20 pixels in on both axes, so it follows the size of
    // this background.
    popup.closeButton(at(popup.width() - 20, popup.height() - 20));

    game.badInfoParts.badInfoPriceLabel = popup.label("5", kPriceStyle, at(375, 0));
    game.badInfoView = popup.root();
}

void buildCounterInfo(Game& game, NodeKit& kit) {
    InfoPopup popup(game, kit, kSmallPopup, &Game::counterInfoCallback);
    popup.button("cooking_bt_info_sell", kSaleTag, at(280, 0));
    popup.closeButton();

    CounterInfoViewParts& parts = game.counterInfoParts;
    parts.nameLabel = popup.label("레드러브한입케이크", ribbonStyle(game), at(290, 435));
    parts.stockLabel = popup.label("50개 남음", kDetailStyle, at(290, 140));
    parts.profitLabel = popup.label("수익: 200", kDetailStyle, at(290, 110));
    parts.dishPicture =
        popup.itemPicture(kDishPlaceholder, at(popup.width() / 2, popup.height() / 2 + 30));
    // Belongs to the sale button at 280, 47 pixels to the right of it.
    parts.priceLabel = popup.label("5", kPriceStyle, at(233, 0));
    game.counterInfoView = popup.root();
}

void buildVendingInfo(Game& game, NodeKit& kit) {
    InfoPopup popup(game, kit, kSmallPopup, &Game::vendingInfoCallback);
    popup.button("cooking_bt_info_imme", kInstantTag, at(280, 0));
    popup.closeButton();

    VendingInfoViewParts& parts = game.vendingInfoParts;
    // The kiosk's name keeps its size in every language.
    parts.nameLabel = popup.label("자판기", {32, kWhite}, at(290, 435));
    parts.vendingTimeLabel = popup.label("1시간 30분", kDetailStyle, at(popup.width() / 2, 100));
    parts.picture = popup.itemPicture(kKioskPlaceholder, at(popup.width() / 2, popup.height() / 2));
    parts.priceLabel = popup.label("5", kPriceStyle, at(230, 0));
    game.vendingInfoView = popup.root();
}

// Given in points; the kit places in pixels.
void placeInPoints(engine::Node& node, float x, float y) {
    // Sets the position directly, past the kit's conversion. Coordinates taken from the window
    // width belong here, those taken from the screen width go through the kit.
    node.setPosition(at(x, y));
}

}  // namespace

// The lower of the two heights wins. With a font scale of 0.5 the formula gives -45, but a banner
// 200 points high at scale 0.8 has a half height of 80, so it rests at -80 with its top exactly on
// the lower edge. The result depends on the banner's current scale, so set that first.
float collectionBannerRestingY(const Game& game, const engine::Node& banner) {
    const float formula = isSmallScreen(game.screenWidth) ? -40.0f : -90 * game.fontScale;
    const float halfHeight = banner.contentSize().height * banner.scaleY() / 2;
    return std::min(formula, -halfHeight);
}

// Each pointer doubles as the mark that its cover exists, so a repeated call adds only what is
// still absent.
void buildCovers(Game& game) {
    if (!game.popupCover) game.popupCover = addCover(game, depth::kPopupCover);
    if (!game.alertCover) game.alertCover = addCover(game, depth::kAlertCover);
    if (!game.sellInfoCover) game.sellInfoCover = addCover(game, depth::kSellInfoCover);
    if (!game.questCover) game.questCover = addCover(game, depth::kQuestCover);
}

void buildExpandArrows(Game& game) {
    // One arrow stands for both, since the two pointers are set together at the end. Once they are
    // set, a later call does not move the arrows, even if the map size has changed.
    if (!game.mapLayer || game.expandButton1) return;
    NodeKit kit(game);
    const int sizeX = game.mapSizeX;
    const int sizeY = game.mapSizeY;
    // On the cells (sizeX + 1, sizeY / 2) and (sizeX / 2, sizeY + 1), without a figure's lift.
    const int x1 = game.mapOriginX + (sizeY / 2 - sizeX - 1) * game.tileStepX;
    // A cell (x, y) lies y - x steps right of the origin and x + y steps below it. For a 7 by 7
    // shop the first arrow's cell is (8, 3), 5 steps left and 11 down; the second's is (3, 8), 5
    // steps right and 11 down. The halves are whole-number divisions.
    const int y1 = game.mapOriginY - (sizeX + sizeY / 2 + 1) * game.tileStepY;
    const int x2 = game.mapOriginX + (sizeY + 1 - sizeX / 2) * game.tileStepX;
    const int y2 = game.mapOriginY - (sizeX / 2 + sizeY + 1) * game.tileStepY;
    engine::Sprite* arrows[2] = {
        kit.sprite(game.mapLayer, kArrowPictures[0],
                   at(static_cast<float>(x1), static_cast<float>(y1))),
        kit.sprite(game.mapLayer, kArrowPictures[1],
                   at(static_cast<float>(x2), static_cast<float>(y2))),
    };
    arrows[0]->setVisible(sizeX <= kLargestSide);
    arrows[1]->setVisible(sizeY <= kLargestSide);
    for (engine::Sprite* arrow : arrows) arrow->setTag(kArrowTag);
    game.expandButton1 = arrows[0];
    game.expandButton2 = arrows[1];
}

// The builders do not check for themselves. Calling one twice would add a second popup and
// overwrite the pointers to the first, so the checks here are what keeps each popup single.
void buildObjectInfoPopups(Game& game) {
    NodeKit kit(game);
    if (!game.cookInfoView) buildCookInfo(game, kit);
    if (!game.badInfoView) buildBadInfo(game, kit);
    if (!game.counterInfoView) buildCounterInfo(game, kit);
    if (!game.vendingInfoView) buildVendingInfo(game, kit);
}

// The panel and the cursor need the map layer, the hint bar does not. A call without a map layer
// therefore builds just the bar, and a later call adds the other two.
void buildEditNodes(Game& game) {
    NodeKit kit(game);
    const auto originX = static_cast<float>(game.mapOriginX);
    const auto originY = static_cast<float>(game.mapOriginY);
    if (game.mapLayer && !game.editPanel) {
        engine::Sprite* panel = backgroundSprite(
            kit, game.mapLayer, kEditPanel, at(originX, originY - kEditPanelDrop), kEditPanelZ);
        panel->setVisible(false);
        if (game.isLargeScreen) panel->setScale(game.largeScale - kEditPanelLargeScaleCut);
        // The content size leaves out the scale set above, so the buttons are placed in the
        // panel's own unscaled pixels and grow or shrink with it.
        const engine::Size size = sizeOf(*panel);
        engine::Menu* menu = kit.menu(panel);
        const auto callback = &Game::editCallback;
        // Builds both picture names from one stem, such as edit_bt_ok.png and edit_bt_ok_on.png.
        // It returns the button so that rotate, store and resell can be kept; OK and cancel are
        // reached only through their tags.
        const auto button = [&](const char* stem, int tag, engine::Point position) {
            const std::string base = std::string("image/ui/etc/") + stem;
            return kit.button(menu, {base + ".png", base + "_on.png", callback, tag}, position);
        };
        EditPanelParts& parts = game.editPanelParts;
        parts.rotateButton = button("edit_bt_rotate", 1, at(size.width / 2, size.height - 20));
        button("edit_bt_ok", 2, at(230, 160));
        parts.storeButton = button("edit_bt_box", 3, at(200, 38));
        parts.resellButton = button("edit_bt_resell", 4, at(40, 38));
        button("edit_bt_cancel", 5, at(15, 160));
        game.editPanel = panel;
    }
    if (game.mapLayer && !game.editCursor) {
        // The start-up's animation step put the marker's picture in the cache already.
        const auto x = static_cast<float>(game.mapOriginX + game.tileStepX);
        // One step right and 11 down from the origin is the cell (5, 6), and the marker is put 38
        // pixels lower still.
        const auto y = static_cast<float>(game.mapOriginY - 11 * game.tileStepY - 38);
        // Made through the plain sprite call, so the picture stays in the cache, unlike the
        // backgrounds.
        game.editCursor = kit.sprite(game.mapLayer, kEditCursor, at(x, y), kEditCursorZ);
        game.editCursor->setVisible(false);
    }
    if (!game.editTextBar) {
        // The position given here is provisional; the call in points below replaces it.
        engine::Sprite* bar = backgroundSprite(kit, &game, kEditHintBar, at(0, 0), kEditHintBarZ);
        // Centred below the lower edge; edit mode slides it in.
        placeInPoints(*bar, static_cast<float>(game.winWidth / 2), -60 * game.fontScale);
        bar->setScale(game.uiScale);
        const engine::Size size = sizeOf(*bar);
        kit.label(bar, game.translate("Press OK to cancle edit mode"), {20, kHintColor},
                  at(size.width / 2, 30));
        engine::Menu* menu = kit.menu(bar);
        kit.button(menu, {kEditOk, kEditOkOn, &Game::editModeCallback, 0}, at(510, 30));
        game.editTextBar = bar;
    }
}

void buildBanners(Game& game) {
    NodeKit kit(game);
    const auto centreX = static_cast<float>(game.winWidth / 2);
    if (!game.collectionBanner) {
        engine::Sprite* banner =
            backgroundSprite(kit, &game, kCollectionBanner, at(0, 0), kCollectionBannerZ);
        // The scale must be set before the resting height is asked for, because that calculation
        // reads it. In the other order, a banner that is then enlarged could show above the lower
        // edge.
        banner->setScale(game.uiScale);
        placeInPoints(*banner, centreX, collectionBannerRestingY(game, *banner));
        const engine::Size size = sizeOf(*banner);
        CollectionBannerParts& parts = game.collectionBannerParts;
        parts.nameLabel =
            kit.label(banner, "조리기구", ribbonStyle(game, 20), at(size.width / 2, 128));
        for (int i = 0; i < CollectionBannerParts::kPieces; ++i) {
            // Pieces stand 87 pixels apart: 76, 163, 250 and so on. Each count shares its piece's
            // x and sits 49 pixels below it.
            const auto x = static_cast<float>(76 + 87 * i);
            parts.collectionBannerPieces[i] = kit.sprite(banner, kPiecePlaceholder, at(x, 62));
            parts.collectionBannerCounts[i] = kit.label(banner, "x1", {18, kWhite}, at(x, 13));
        }
        game.collectionBanner = banner;
    }
    if (!game.achieveBanner) {
        // Unlike the collection banner, this one gets its final place through the kit, in pixels,
        // hence the screen width and not the window width.
        engine::Sprite* banner =
            backgroundSprite(kit, &game, kAchieveBanner,
                             at(static_cast<float>(game.screenWidth / 2), -55), kAchieveBannerZ);
        banner->setScale(game.uiScale);
        TextStyle text = ribbonStyle(game, 20);
        text.box = engine::Size(300, 30);
        text.alignment = engine::TextAlignment::Left;
        engine::Label* label =
            kit.label(banner, "맛있는데 서비스는 꽝 업적 달성", text, at(110, 50));
        // Anchored at the middle of its left edge, the label starts at x 110 whatever the text,
        // and its box of 300 extends to the right from there.
        label->setAnchorPoint(at(0, 0.5f));
        game.achieveBannerParts.textLabel = label;
        game.achieveBanner = banner;
    }
}
