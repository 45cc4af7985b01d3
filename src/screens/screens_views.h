// The parts of the progression screens' popups; each popup's root is a Game field of its own.
// Popups built on demand: removePopup tears each down, and the next opening builds it again.
// Every node belongs to the Game layer's tree; null while not built.
#pragma once

namespace engine {
class Label;
class MenuItemImage;
class Node;
class Sprite;
class TextField;
}  // namespace engine

// The profile (root Game::profileView, popup 2) and its edit popup (Game::profileEditView, 3).
struct ProfileViewParts {
    engine::Node* profileNode = nullptr;  // the profile's picture in its outline
    engine::Sprite* profilePicture = nullptr;
    engine::Label* nameLabel = nullptr;  // the profile's
    engine::Sprite* profileEditPicture = nullptr;
    engine::TextField* cafeNameField = nullptr;
};

// Staff hiring (root Game::employView, popup 7): four slots a page, each a button with its
// currency icon and price label.
struct EmployViewParts {
    engine::Sprite* pagePicture = nullptr;  // the page's four characters
    engine::MenuItemImage* hireButtons[4] = {};
    engine::Sprite* currencyIcons[4] = {};
    engine::Label* priceLabels[4] = {};
    engine::MenuItemImage* arrows[2] = {};  // back, forward
    engine::Sprite* pageDots[2] = {};
};

// The collection book (root Game::collectionView), built once, then shown and hidden. Two
// sets a page, the upper at index 0; the pieces of both in one row of eight.
struct CollectionViewParts {
    engine::Label* completeNowLabel = nullptr;
    engine::Label* completedLabel = nullptr;
    engine::Sprite* setNames[2] = {};
    engine::Sprite* pieceBoxes[8] = {};
    engine::Sprite* piecePictures[8] = {};
    engine::Label* pieceNames[8] = {};
    engine::Label* pieceCounts[8] = {};
    engine::Sprite* rewardIcons[2] = {};  // of the second amount
    engine::Label* coinLabels[2] = {};
    engine::Label* amountLabels[2] = {};    // hearts or experience
    engine::MenuItemImage* arrows[2] = {};  // back, forward
    engine::MenuItemImage* rewardButtons[2] = {};
    engine::Sprite* pageDots[3] = {};
};

// The roulette (root Game::lottoView, popup 8).
struct LottoViewParts {
    // Animated: their actions are stopped before they go.
    engine::Sprite* machine = nullptr;
    engine::Sprite* board = nullptr;
    engine::Sprite* twinkle = nullptr;
    engine::Sprite* light = nullptr;
    engine::Sprite* question = nullptr;
    engine::Sprite* prize = nullptr;  // replaced by every result
    engine::Label* lottoCoinLabel = nullptr;
    engine::Label* lottoCashLabel = nullptr;
    // The result's title and its two lines.
    engine::Label* congratulationLabel = nullptr;
    engine::Label* amountLabel = nullptr;
    engine::Label* receivedLabel = nullptr;
    engine::MenuItemImage* closeButton = nullptr;
    engine::MenuItemImage* startButton = nullptr;
};

// The level-up popup (root Game::levelUpView, popup 9).
struct LevelUpViewParts {
    engine::Sprite* levelUpEffect = nullptr;  // animated
};

// The away-sales report (root Game::sellInfoView), built once.
struct SellInfoViewParts {
    engine::Label* servingsLabel = nullptr;
    engine::Label* coinsLabel = nullptr;
};

// The achievement and recipe-mastery book (root Game::masteryView, popup 11).
struct MasteryViewParts {
    static constexpr int kRows = 6;
    static constexpr int kPageDots = 10;
    engine::MenuItemImage* tabButtons[2] = {};  // achievements, recipes
    engine::MenuItemImage* arrows[2] = {};      // back, forward
    engine::Sprite* logo = nullptr;
    engine::Node* header[2] = {};  // the band and its label
    engine::Label* pageLabel = nullptr;
    engine::Sprite* pageDots[kPageDots] = {};
    // Rows exist only as far as the page filled them.
    engine::Node* achieveRows[kRows] = {};
    engine::Node* achieveRowParts[kRows][3] = {};
    engine::Node* recipeRows[kRows] = {};
    engine::Node* recipeRowParts[kRows][4] = {};
};

// The settings (root Game::settingView, popup 15); the credits (Game::creditView) go with it.
struct SettingViewParts {
    static constexpr int kHelpPages = 16;
    engine::MenuItemImage* tabButtons[3] = {};  // options, help, credits
    engine::MenuItemImage* helpArrows[2] = {};  // back, forward
    engine::Sprite* helpPicture = nullptr;
    engine::Sprite* helpPageDots[kHelpPages] = {};
    engine::MenuItemImage* switches[7] = {};  // by tag, from 3
};

// The achievement banner (root Game::achieveBanner), built once while the shop loads; it
// slides in with the name of each achievement reached.
struct AchieveBannerParts {
    engine::Label* textLabel = nullptr;
};

// The quest popup (root Game::questView), built once, then shown and hidden. Goal nodes are
// indexed by goal 0 to 2.
struct QuestViewParts {
    engine::MenuItemImage* tabs[4] = {};  // tags 1 to 4, one per slot
    engine::Sprite* tabIcons[4] = {};
    engine::Label* tabTitles[4] = {};
    engine::Sprite* stateMarks[4] = {};
    // Only while the tutorial runs; gone for good at the first refresh after it.
    engine::Sprite* tutorialMarks[4] = {};
    engine::Label* titleLabel = nullptr;
    engine::Label* storyLabel = nullptr;
    engine::Sprite* goalBoxes[3] = {};
    engine::Label* goalLabels[3] = {};
    engine::Label* progressLabels[3] = {};
    engine::Sprite* goalPictures[3] = {};
    engine::Sprite* topazIcon = nullptr;
    engine::Label* instantPriceLabel = nullptr;
    engine::Label* expLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* topazLabel = nullptr;
};

// The quest completion popup (root Game::questCompletedView), built once; it waits below the
// screen and slides up over Game::questCover.
struct QuestCompletedViewParts {
    engine::Sprite* picture = nullptr;
    engine::Sprite* topazIcon = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Label* expLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* topazLabel = nullptr;
    engine::MenuItemImage* okButton = nullptr;  // tag 6
};
