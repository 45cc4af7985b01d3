// The look and the timing every screen shares, each rule written once: the small-screen
// rule and its pictures, the font, the click sound, the depth stack of the layer's popups
// and the hand-over from one start-up step to the next.
#pragma once

#include <string>
#include <string_view>

class Game;

// --- Screen size ---
// Screens under this many pixels wide take the small art and half-size popups.
inline constexpr int kSmallScreenWidth = 700;
inline bool isSmallScreen(int screenWidth) {
    return screenWidth < kSmallScreenWidth;
}
// A picture of the small set where the screen takes it: "_320" before ".png".
std::string smallScreenPicture(std::string_view path, int screenWidth);

// A popup background, "<stem>%s.png": "_s" at scale 2 on small screens, otherwise
// Game::popupSuffix at Game::popupScale.
struct PopupBackground {
    std::string picture;
    float scale = 1;
};
PopupBackground popupBackground(const Game& game, std::string_view stem);

// --- Text and sound ---
inline constexpr const char* kFontName = "NanumGothicEB.ttf";
// Sound effects play only while the player has them on.
void playSound(const Game& game, const char* sound);
inline constexpr const char* kClickSound = "sound/uiclick.wav";
// Buttons click only while the player has the sound effects on.
void playClickSound(const Game& game);
inline constexpr const char* kFinishSound = "sound/finish.wav";
// A finished job chimes only while the sound effects are on, and never over a round of the
// mixing mini-game.
void playFinishSound(const Game& game);

// --- Depths on the Game layer, bottom to top ---
// Each cover lies under the popups it dims; the confirm popup's menu and the membership views
// have depths inside their own parents.
namespace depth {
inline constexpr int kLoadingScreen = 240;
inline constexpr int kPopupCover = 250;
inline constexpr int kVersionPopup = 251;
inline constexpr int kCafePopup = 255;
inline constexpr int kAlertCover = 256;
inline constexpr int kLevelUpPopup = 260;
inline constexpr int kQuestCover = 290;
inline constexpr int kGiftToast = 310;
inline constexpr int kUpdatePanel = 500;
inline constexpr int kConfirmPopup = 500;
inline constexpr int kAlertPopup = 510;
inline constexpr int kSellInfoCover = 590;
inline constexpr int kSellInfoPopup = 600;
inline constexpr int kItemGiftToast = 620;  // over the away-sales report
// Inside the confirm popup's root.
inline constexpr int kConfirmMenu = 271;
// Inside the loading screen: the start view under the loading bar, the others over it.
inline constexpr int kMemberStartView = 0;
inline constexpr int kMemberOverlayView = 280;
}  // namespace depth

// Whether one of the four covers (popup, alert, quest, sell-info) dims the shop: the HUD and
// the floor take no input under them.
bool anyCoverShown(const Game& game);

// The shared popups' menus take touches before every ordinary menu, so the HUD under a popup
// never takes its taps.
inline constexpr int kFrontMenuPriority = -130;

// --- Hand-over ---
// One start-up step hands over to the next through a one-shot delayed call, so the loading
// screen redraws in between; the last one, to the game start, waits longer.
inline constexpr float kHandOverSeconds = 0.01f;
inline constexpr float kLastHandOverSeconds = 0.3f;
void handOver(Game& game, void (Game::*next)(), float seconds = kHandOverSeconds);
