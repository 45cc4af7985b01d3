// What the tick takes up of Java's answers, in their fixed order: the uploaded photo, the
// purchase result, the Topaz, coin and item gifts, the roulette odds and the social action,
// then the friend and visit answers (tick_friend_answers.cpp). An answer is edge-triggered:
// each is taken from the bridge as it is handled, so it counts once.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/game.h"
#include "app/game_status.h"
#include "app/node_kit.h"
#include "app/qv_util.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "cafe/hook_calls.h"
#include "cafe/tick_answers.h"
#include "data/item_id.h"
#include "engine/actions/actions.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"
#include "screens/lotto.h"

namespace {

constexpr const char* kCancelledUpload = "cancel";
constexpr const char* kPhotoFrame = "image/ui/popup/profile_1_74.jpg";
constexpr int kPurchaseCancelled = -1;
constexpr int kGiftFromJava = 2;
constexpr char kOddsSeparator = ':';

constexpr const char* kGiftToastPicture = "image/ui/cafe/popup_present.png";
constexpr float kToastStartY = -55;
constexpr float kToastTextWidth = 400;
constexpr float kItemToastTextWidth = 300;
constexpr float kToastTextHeight = 30;
constexpr float kToastFontSize = 20;
constexpr engine::Point kToastTextAt(110, 50);
constexpr float kToastSlideSeconds = 0.3f;
constexpr float kToastShownSeconds = 6;
constexpr float kSmallToastY = 27;
constexpr float kToastY = 55;

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// --- The uploaded photo ---

void showUploadedPhoto(Game& game, const std::string& url) {
    engine::TextureCache& cache = engine::TextureCache::shared();
    const std::string folder = game.writeablePath + "/profile/";
    cache.removeTextureForKey(folder + game.memberId + ".jpg");
    cache.removeTextureForKey(folder + game.memberId + "_150.jpg");

    QvUtil& util = *GameStatus::sharedObject()->util;
    engine::RefPtr<engine::Sprite> small = engine::Sprite::create(kPhotoFrame);
    util.qvmProfileImage(small.get(), url, game.memberId);
    if (game.profileButton) game.profileButton->setNormalImage(small.get());

    ProfileViewParts& profile = game.profileViewParts;
    if (!profile.profileEditPicture) return;
    util.qvmProfileImage(profile.profileEditPicture, largeProfileImageUrl(url),
                         game.memberId + "_150");
    if (profile.profilePicture)
        profile.profilePicture->setTexture(profile.profileEditPicture->texture());
}

void answerUploadedPhoto(Game& game) {
    const std::string url = takeQvmUploadedProfileImgUrl();
    if (url.empty()) return;
    // The player left the picker: the busy indicator and the photo stay as they are.
    if (url == kCancelledUpload) {
        show(game.alertCover, false);
        return;
    }
    game.profileCharacter = 0;
    if (!game.isFriendCafe) showUploadedPhoto(game, url);
    setQvmProfileImg(url);
    java_playActivity(0);
    game.memberProfileImg = url;
    show(game.alertCover, false);
    hooks::questCheck(game, "photo", 1, 1);
}

// --- The purchase result ---

bool isPackageAmount(const Game& game, int amount) {
    for (int package : game.paymentTopaz) {
        if (package == amount) return true;
    }
    return false;
}

void hideSocialPopup(Game& game) {
    show(game.socialPopupView, false);
    show(game.socialPopupViewParts.noButton, false);
    show(game.socialPopupViewParts.yesButton, false);
    show(game.socialPopupViewParts.okButton, false);
}

void settlePackage(Game& game, int amount) {
    if (game.isPresentPaying && game.isFriendCafe) {
        show(game.alertCover, false);
        hideSocialPopup(game);
        game.openAlert(game.translate("Send gift"),
                       game.translate("The gift has been delivered safely"));
        return;
    }
    // Only the purchase the store handed to Java is credited, once: an amount Java sends
    // unasked, or again, finds the flags cleared.
    if (game.isPresentPaying || game.isFriendCafe || !game.isPaying) return;
    creditTopaz(game.cash, amount);
    game.openAlert(game.translate("Buy topaz"), game.translate("Topazs have been recharged"));
    game.achieveCheck("cash", game.cash);
    game.setCoinAndCash();
    hooks::syncData(game);
}

void answerPurchase(Game& game) {
    const int amount = takeCash();
    if (amount == 0) return;
    if (amount == kPurchaseCancelled) {
        if (game.popupCover && game.popupCover->isVisible()) game.popupCover->setVisible(false);
    } else if (isPackageAmount(game, amount)) {
        settlePackage(game, amount);
    }
    game.isPaying = false;
    game.isPresentPaying = false;
}

// --- The gifts ---

// Slides in from below the screen, stays a while, slides out and goes.
void showGiftToast(Game& game, const std::string& text, int z, float textWidth) {
    NodeKit kit(game);
    engine::Sprite* toast = kit.sprite(&game, kGiftToastPicture,
                                       engine::Point(game.screenWidth / 2.0f, kToastStartY), z);
    toast->setScale(game.uiScale);
    NodeKit::dropFromCache(kGiftToastPicture);
    engine::Label* label =
        kit.label(toast, text,
                  {kToastFontSize, engine::Color3B(255, 255, 255),
                   engine::Size(textWidth, kToastTextHeight), engine::TextAlignment::Left},
                  kToastTextAt);
    label->setAnchorPoint(engine::Point(0, 0.5f));

    const float x = game.winWidth / 2.0f;
    const float y = isSmallScreen(game.screenWidth) ? kSmallToastY : kToastY * game.layoutScale;
    toast->runAction(engine::Sequence::create(
        engine::MoveTo::create(kToastSlideSeconds, engine::Point(x, y)),
        engine::Delay::create(kToastShownSeconds),
        engine::MoveTo::create(kToastSlideSeconds, engine::Point(x, -y)),
        engine::Call::withNode([](engine::Node* node) { node->removeFromParent(true); })));
}

// The money is in: the labels, a sync, and the toast in the player's language.
void announceMoneyGift(Game& game, int amount, const char* korean, const char* english) {
    game.setCoinAndCash();
    hooks::syncData(game);
    const std::string number = game.numberFormat(amount);
    showGiftToast(game,
                  game.language == "ko" ? number + korean : "You have recieved " + number + english,
                  depth::kGiftToast, kToastTextWidth);
}

void answerTopazGift(Game& game) {
    const int topaz = takeCashBonus();
    if (topaz <= 0) return;
    creditTopaz(game.cash, topaz);
    announceMoneyGift(game, topaz, " 토파즈가 지급되었습니다.", " topazs");
}

void answerCoinGift(Game& game) {
    const int coins = takeCoinBonus();
    if (coins <= 0) return;
    creditCoins(game.coin, coins);
    announceMoneyGift(game, coins, " 코인이 지급되었습니다.", " coins");
}

// A present must become a placed object once it is taken out of the event box.
bool isPlacedObjectItem(const Game& game, int itemId) {
    const int category = itemCategory(itemId);
    if (boxKindOfCategory(category) < 0) return false;
    if (category == kCategoryKiosk) return game.vendingForId(itemId) != nullptr;
    return game.itemForId(itemId) != nullptr;
}

void answerItemGift(Game& game) {
    const int itemId = takeItemBonus();
    if (itemId <= 0) return;
    if (!isPlacedObjectItem(game, itemId) || !game.presentItems) {
        engine::log("Dropped the gift of item %d, which names no placed object", itemId);
        return;
    }
    game.presentItems->append(engine::makeRef<StorageItem>(itemId, 1, kGiftFromJava).get());
    hooks::syncData(game);
    showGiftToast(game, game.translate("Gift has arrived! Check the event box"),
                  depth::kItemGiftToast, kItemToastTextWidth);
}

// --- The roulette odds ---

// Truncated toward 0 and kept inside int; NaN reads 0.
int saturatedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// Leading digits as atof reads them; a number that is not finite reads 0.
double oddsNumber(std::string_view piece) {
    const double number = std::strtod(std::string(piece).c_str(), nullptr);
    return std::isfinite(number) ? number : 0;
}

// Percentages into cumulative per-mille thresholds; each step truncates, and the entries past
// the numbers given keep their values.
void fillRouletteOdds(Game& game, std::string_view text) {
    constexpr size_t kEntries = std::extent_v<decltype(Game::rouletteValance)>;
    size_t entry = 0;
    int reached = 0;
    while (entry < kEntries) {
        const size_t end = text.find(kOddsSeparator);
        const double percent = oddsNumber(text.substr(0, end));
        reached = saturatedInt(reached + percent * 10);
        game.rouletteValance[entry++] = reached;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

void answerRouletteOdds(Game& game) {
    const std::string odds = takeRouletteValance();
    if (odds.empty()) return;
    fillRouletteOdds(game, odds);
    refreshLottoStart(game);
}

}  // namespace

bool Game::takeJavaAnswers() {
    answerUploadedPhoto(*this);
    answerPurchase(*this);
    answerTopazGift(*this);
    answerCoinGift(*this);
    answerItemGift(*this);
    answerRouletteOdds(*this);
    if (isSocialActionPending) socialActionCheck();
    answerInvite(*this);
    answerSocialSync(*this);
    answerReturnHome(*this);
    if (answerFriendShop(*this)) return true;
    return answerFriendList(*this);
}
