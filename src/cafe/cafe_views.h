// The parts of the cafe screen's popups and panels; each popup's root is a Game field of its
// own. The nodes belong to the scene tree; the fields only point at them.
#pragma once

#include <utility>

namespace engine {
class Label;
class MenuItemImage;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The friend panel: five friend slots with a photo, a frame and two labels each, and six
// slot buttons (the sixth opens the membership home page).
struct FriendSlots {
    engine::Sprite* photos[5] = {};
    engine::Sprite* frames[5] = {};
    engine::Label* names[5] = {};
    engine::Label* levels[5] = {};
    engine::MenuItemImage* buttons[6] = {};
};

// The recipe book (root Game::menuView): two cards of one category per page, which
// refreshMenu fills. Index 0 is the left card, 1 the right one.
struct MenuViewParts {
    engine::MenuItemImage* recipeDrinkTab = nullptr;
    engine::MenuItemImage* recipeCakeTab = nullptr;
    engine::Sprite* recipeStars[2][3] = {};
    engine::Sprite* recipePriceIcons[2] = {};
    engine::ProgressTimer* recipeMasteryBars[2] = {};
    engine::Sprite* recipeCountBacks[2] = {};
    // Per card: name, mastery grade, mastery count, servings, cost, exp, cooking time, profit.
    engine::Label* recipeLabels[2][8] = {};
    engine::Sprite* recipePictures[2] = {};
    engine::Label* recipePageLabel = nullptr;
    engine::Sprite* recipeCardBacks[2] = {};
    engine::Sprite* recipeHotIcons[2] = {};
    engine::MenuItemImage* recipePageButtons[2] = {};  // previous, next
    engine::MenuItemImage* recipeCookButtons[2] = {};
    engine::MenuItemImage* recipeTestButtons[2] = {};
    engine::Sprite* recipeBoxes[2] = {};
    // The level lock of each card and the level number on it.
    std::pair<engine::Sprite*, engine::Label*> recipeLocks[2] = {};
    engine::Label* recipeBonusNotice = nullptr;
    // Per card: cooking-time, quantity and exp bonus lines.
    engine::Label* recipeBonusLabels[2][3] = {};
};

// The object information popups, built hidden once while the shop loads and refilled by the
// tap on an object: a machine's dish (root Game::cookInfoView), a spoiled dish
// (Game::badInfoView), a counter's servings (Game::counterInfoView) and a kiosk's round
// (Game::vendingInfoView).
struct CookInfoViewParts {
    engine::Label* nameLabel = nullptr;
    engine::Label* cookTimeLabel = nullptr;
    engine::Sprite* dishPicture = nullptr;
    engine::Label* priceLabel = nullptr;
};

struct BadInfoViewParts {
    engine::Label* badInfoPriceLabel = nullptr;
};

struct CounterInfoViewParts {
    engine::Label* nameLabel = nullptr;
    engine::Label* stockLabel = nullptr;
    engine::Label* profitLabel = nullptr;
    engine::Sprite* dishPicture = nullptr;
    engine::Label* priceLabel = nullptr;
};

struct VendingInfoViewParts {
    engine::Label* nameLabel = nullptr;
    engine::Label* vendingTimeLabel = nullptr;
    engine::Sprite* picture = nullptr;
    engine::Label* priceLabel = nullptr;
};

// The collection banner (root Game::collectionBanner), which slides in when a piece is
// collected: the set's name and its four pieces with their counts.
struct CollectionBannerParts {
    static constexpr int kPieces = 4;
    engine::Label* nameLabel = nullptr;
    engine::Sprite* collectionBannerPieces[kPieces] = {};
    engine::Label* collectionBannerCounts[kPieces] = {};
};
