// The social popup of a friend's shop: its modes, from the offers to eat or restore a dish
// and to send a Topaz gift to the answers, and its buttons, which check the day's limits,
// settle the built-in friend's actions here and send every other one to the server.
#include <climits>
#include <cmath>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "cafe/effect_stages.h"
#include "cafe/hook_calls.h"
#include "cafe/machines.h"
#include "cafe/reward_drops.h"
#include "data/box.h"
#include "data/food.h"
#include "data/item.h"
#include "data/news.h"
#include "data/states.h"
#include "edit/premium_store.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "social/social_requests.h"

namespace {

constexpr int kPopupZ = 280;
constexpr const char* kBackground = "image/ui/popup/popup_rebirth.png";
constexpr const char* kFirstMessage = "룰루랄라 - ㅎ";
constexpr const char* kCoinIcon = "image/ui/etc/item_+_coin.png";
constexpr const char* kGiftIcon = "image/ui/popup/gift_cash.png";
constexpr const char* kStolenDish = "image/ui/etc/smile.png";
constexpr const char* kRestoredBalloon = "image/ui/etc/info_rebirth.png";
// A friend id of -1 is settled on the device: eat() and restore() count the action and show its
// result at once instead of sending a request.
constexpr int kBuiltInFriend = -1;

// The buttons' tags.
enum : int {
    kClose = 0,
    kEat = 1,
    kEaten = 2,
    kRestore = 3,
    kRestored = 4,
    // Tags 10 to 15 stand for gift packages 0 to 5. The same numbers are also popup modes, so
    // kTopazPackages and paymentTopaz both need an entry for the whole range.
    kFirstGift = 10,
    kLastGift = 15,
    kTakeGift = 17,
    // The callback treats 17 to 23 alike; the mode table below gives out 17.
    kLastTakeGift = 23,
};

// The request kinds and steps of the server's social actions.
constexpr int kEatKind = 2;
constexpr int kRestoreKind = 3;
constexpr int kGiftKind = 4;
constexpr int kFirstStep = 0;
constexpr int kTakeGiftStep = 8;

// What one mode shows: the character (1 to 5), the message key, and its buttons. A mode
// with a yes button has a no button (tag 0) beside it; the others have the OK button.
struct ModeLook {
    int mode;
    // Counted from one, while socialChaTextures is counted from zero, so refreshSocialPopupView
    // subtracts one. A 0 here would read before the array.
    int character;
    const char* message;
    const char* yesStem;  // null: the OK button
    const char* noStem;
    // For a gift offer the button gets the mode as its tag instead of this value.
    int tag;  // of the yes or the OK button
};

constexpr ModeLook kModes[] = {
    {kEatLimit, 1, "steal_limit_message", nullptr, nullptr, kClose},
    {kEatOffer, 2, "social_steal_message", "social_bt_eat", "social_bt_eat_not", kEat},
    {kEatDone, 2, "steal_success_message", nullptr, nullptr, kEaten},
    {kEatDefended, 5, "steal_defense_message", nullptr, nullptr, kClose},
    {kRestoreOffer, 1, "social_restore_message", "social_bt_help", "social_bt_help_not", kRestore},
    {kRestoreDone, 3, "restore_success_message", nullptr, nullptr, kRestored},
    {kRestoreOwnerHere, 4, "restore_login_message", nullptr, nullptr, kClose},
    {kRestoreLimit, 4, "restore_limit_message", nullptr, nullptr, kClose},
    {kEatOwnerHere, 4, "steal_login_message", nullptr, nullptr, kClose},
    {kGiftReceived, 2, "%s\nhas sent you gift!\n Shall we make a happy dance?", nullptr, nullptr,
     kTakeGift},
};
// One look serves modes 10 to 15. Its mode field stays 10 for all of them, so code that needs the
// chosen package must use the mode passed beside the look.
constexpr ModeLook kGiftOffer = {
    kFirstGift, 3, "send_present_message", "popup_bt_send", "popup_bt_cancle", kFirstGift};

// The eaten dish's worth: a tenth of the batch's sales with the machine's quantity bonus,
// the tenth taken in single precision.
constexpr float kEatenShare = 0.1f;

// A restored dish drops one reward of these, drawn at random.
struct RestoreDrop {
    const char* picture;
    int tag;
};
// The draw is taken modulo the table's size, so rows come up about equally often, and a row listed
// twice would come up twice as often.
constexpr RestoreDrop kRestoreDrops[] = {
    {"image/ui/cafe/light_lv.png", kExpDropTag + 1},
    {"image/ui/cafe/light_coin.png", kCoinDropTag + 1},
    {"image/ui/cafe/light_ap.png", kBatchDropTag + 1},
};
constexpr float kRestoreJumpSeconds = 0.3f;
constexpr float kRestoreJumpHeight = 70;
const engine::Point kRestoreJump(-50, -20);

// Inside the popup, as fractions of its background.
constexpr float kCharacterX = 0.22f;
constexpr float kMessageX = 0.62f;
constexpr float kMessageY = 0.6f;
constexpr float kMessageWidth = 0.5f;
constexpr float kMessageHeight = 0.45f;
constexpr float kMessageFontSize = 24;
constexpr float kYesX = 0.75f;
constexpr float kNoX = 0.48f;
constexpr float kButtonsY = 0.15f;
constexpr float kCoinX = 0.55f;
constexpr float kCoinY = 0.32f;
constexpr float kCoinFontSize = 24;

// The gift range is tested first because kModes has no rows for it. Null means an unknown mode, on
// which refreshSocialPopupView returns before it builds or changes anything.
const ModeLook* lookOf(int mode) {
    if (mode >= kFirstGift && mode <= kLastGift) return &kGiftOffer;
    for (const ModeLook& look : kModes) {
        if (look.mode == mode) return &look;
    }
    return nullptr;
}

// For 1 and "_s" this gives "image/ui/popup/social_cha_01_s.png". The zero is fixed text, so n
// must stay a single digit.
std::string characterPicture(int n, const std::string& suffix) {
    return "image/ui/popup/social_cha_0" + std::to_string(n) + suffix + ".png";
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setPictures(engine::MenuItemImage* button, const std::string& language,
                 const std::string& stem) {
    if (!button) return;
    button->setNormalImage(engine::Sprite::create(languagePicture(language, stem + ".png")).get());
    button->setSelectedImage(
        engine::Sprite::create(languagePicture(language, stem + "_on.png")).get());
}

// Shared by the eaten coins and the received Topaz, so the icon is set on each call. The label is
// a child of the icon, and the popup shows or hides just the icon.
void showAmount(Game& game, const char* icon, const std::string& amount) {
    SocialPopupViewParts& parts = game.socialPopupViewParts;
    if (parts.coinIcon) {
        parts.coinIcon->setTexture(engine::TextureCache::shared().addImage(icon));
        parts.coinIcon->setVisible(true);
    }
    if (parts.coinLabel) parts.coinLabel->setString(amount);
}

// Without a known food the dish is worth 0; without a machine item there is just no bonus. For
// quantity 100, price 5 and quantityUp 20 it is 100 * 5 * 1.2 * 0.1 = 60 coins.
int eatenCoins(const Game& game, const Box& machine) {
    const Food* food = machineFood(game, machine);
    const Item* item = machineItem(game, machine);
    if (!food) return 0;
    const double bonus = 1 + (item ? item->quantityUp : 0) * 0.01;
    // The float tenth widens to slightly more than 0.1, so a product that should be a whole number
    // does not drop by one when the cast cuts off the fraction.
    const double coins = static_cast<double>(food->quantity) * food->price * bonus *
                         static_cast<double>(kEatenShare);
    if (!(coins > 0)) return 0;
    // The cap comes before the cast, because converting a double beyond the int range is
    // undefined.
    return coins >= INT_MAX ? INT_MAX : static_cast<int>(coins);
}

// The coins go to the pending gains, which the record keeps until the player is home.
void creditEatenDish(Game& game) {
    const int coins = game.selectedBox ? eatenCoins(game, *game.selectedBox) : 0;
    showAmount(game, kCoinIcon, game.numberFormat(coins));
    // The sum is made in long long and then capped: 2147483600 plus 100 becomes INT_MAX instead of
    // wrapping to a negative balance.
    game.fCoin =
        static_cast<int>(std::min<long long>(static_cast<long long>(game.fCoin) + coins, INT_MAX));
    game.setExpCashHeartFromFriend(game.fExp, game.fCoin, game.fHeart);
}

std::string giftMessage(Game& game, int mode) {
    // Mode 12 gives package 2. The value indexes paymentTopaz without a check, so the caller must
    // pass a mode from 10 to 15, as lookOf ensures.
    const int package = mode - kFirstGift;
    const bool inWon = sellsInWon();
    const char* price = topazPackagePrice(package);
    // The Korean sentence needs a particle after the price, with the currency word in front when
    // the store sells in won. Other languages get an empty suffix.
    const char* suffix = game.language != "ko" ? "" : inWon ? "원에" : "에";
    const int amount = game.paymentTopaz[package];
    // Arguments fill the translated text by position, and the Korean text names the friend before
    // the amount. A translation that changes this order needs its own argument list.
    if (game.language == "ko")
        return game.translateFormat(kGiftOffer.message,
                                    {game.friendCafeName, amount, price, suffix});
    return game.translateFormat(kGiftOffer.message, {amount, game.friendCafeName, price, suffix});
}

std::string messageOf(Game& game, const ModeLook& look, int mode) {
    // look.mode is 10 for the whole gift range, so this one test covers all packages; the real
    // mode is passed on to pick the package.
    if (look.mode == kFirstGift) return giftMessage(game, mode);
    if (look.mode == kGiftReceived) {
        const News* news = firstNews(game);
        return game.translateFormat(look.message, {news ? news->name : std::string()});
    }
    return game.translate(look.message);
}

// Without a selected box nothing is sent and the popup stays as it is. The item id is read from
// the tag of the box's sprite, or is 0 when there is no sprite.
void sendForSelected(Game& game, int kind) {
    const Box* box = game.selectedBox.get();
    if (!box) return;
    sendSocialRequest(game, game.friendId, box->seq, kind, box->sprite ? box->sprite->tag() : 0,
                      kFirstStep);
}

// The order of the tests matters. The limits come first and so bind the built-in friend too;
// either counter below 1 blocks the action. A session above 0 shows the owner-is-here message, and
// only what passes all three tests reaches the server.
void eat(Game& game) {
    if (game.friendStealLeft < 1 || game.stealLeft < 1) {
        closeSocialPopup(game);
        game.refreshSocialPopupView(kEatLimit);
    } else if (game.friendId == kBuiltInFriend) {
        countEat(game);
        closeSocialPopup(game);
        game.refreshSocialPopupView(kEatDone);
    } else if (game.loginSession > 0) {
        closeSocialPopup(game);
        game.refreshSocialPopupView(kEatOwnerHere);
    } else {
        sendForSelected(game, kEatKind);
    }
}

// The same order of tests as in eat(), but with a single counter to check.
void restore(Game& game) {
    if (game.friendRestoreLeft < 1) {
        closeSocialPopup(game);
        game.refreshSocialPopupView(kRestoreLimit);
    } else if (game.friendId == kBuiltInFriend) {
        closeSocialPopup(game);
        countRestore(game);
        game.refreshSocialPopupView(kRestoreDone);
    } else if (game.loginSession > 0) {
        closeSocialPopup(game);
        game.refreshSocialPopupView(kRestoreOwnerHere);
    } else {
        sendForSelected(game, kRestoreKind);
    }
}

// Runs when the player confirms the kEatDone popup. The coins were credited when that popup
// opened, so this step just changes the machine and its dish.
void showEaten(Game& game) {
    closeSocialPopup(game);
    Box* box = game.selectedBox.get();
    if (!box) return;
    box->state = kMachineStolen;
    if (engine::Sprite* dish = box->readySprite) {
        // The dish's running actions are stopped before the texture changes, so they do not carry
        // on with the new picture.
        dish->stopAllActions();
        dish->setTexture(engine::TextureCache::shared().addImage(kStolenDish));
    }
}

void showRestored(Game& game) {
    closeSocialPopup(game);
    Box* box = game.selectedBox.get();
    if (!box) return;
    box->elapsed = 0;
    box->state = kMachineRestored;
    show(box->badSprite, false);
    if (box->infoSprite)
        box->infoSprite->setTexture(engine::TextureCache::shared().addImage(kRestoredBalloon));

    // The remainder of a non-negative draw is always a valid index: with three rows a draw of 7
    // gives 1, the coin.
    const RestoreDrop& reward =
        kRestoreDrops[engine::Random::lrand48() % static_cast<long>(std::size(kRestoreDrops))];
    const engine::Point at = box->sprite ? box->sprite->positionInPixels() : engine::Point();
    if (engine::Sprite* drop = addRewardDrop(game, reward.picture, at, reward.tag)) {
        // The drop makes one 0.3-second hop, 50 left and 20 down, and then hands over to
        // doNextEffect. The Sequence keeps that call from running before the hop has ended.
        drop->runAction(engine::Sequence::create(
            engine::JumpBy::create(kRestoreJumpSeconds, kRestoreJump, kRestoreJumpHeight, 1),
            engine::Call::withData(&game, &Game::doNextEffect,
                                   static_cast<int>(kEffectFriendDropHop))));
    }
    // The quest is counted even when no drop could be made.
    hooks::questCheck(game, "restore", 2, 1);
}

// Java is told first that the payment is a gift and for whom; a second tap while one is
// paid starts nothing.
void sendGift(Game& game, int tag) {
    if (game.isPresentPaying) return;
    java_setIsPresent(1);
    java_setFriendId(game.friendId);
    // The callback has already limited the tag to 10 to 15, so the index lies between 0 and 5; tag
    // 12 buys package 2.
    java_doPayment(kTopazPackages[tag - kFirstGift]);
    game.isPresentPaying = true;
}

// The request is built from the first news entry, not from the friend being visited. The entry is
// not removed here and the popup stays open after sending.
void takeGift(Game& game) {
    const News* news = firstNews(game);
    if (!news) {
        closeSocialPopup(game);
        return;
    }
    sendSocialRequest(game, news->friendId, news->seq, kGiftKind, news->itemId, kTakeGiftStep);
}

}  // namespace

void Game::initSocialPopupView() {
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot(kBackground, kit.screenCentre(), kPopupZ);
    socialPopupView = root;
    const engine::Size size = root->contentSize();
    const auto at = [&](float x, float y) {
        return engine::Point(size.width * x, size.height * y);
    };

    const std::string suffix = isSmallScreen(screenWidth) ? "_s" : "";
    // Loading all characters up front lets a change of mode just swap a texture. kSocialCharacters
    // must cover the highest character number in the mode tables.
    for (int i = 0; i < kSocialCharacters; ++i) {
        socialChaTextures[i] =
            engine::TextureCache::shared().addImage(characterPicture(i + 1, suffix));
    }

    SocialPopupViewParts& parts = socialPopupViewParts;
    parts.character = kit.sprite(root, characterPicture(1, suffix), at(kCharacterX, 0.5f));
    const engine::Size box(size.width * kMessageWidth, size.height * kMessageHeight);
    parts.messageLabel = kit.label(root, kFirstMessage, {kMessageFontSize, colorBrown, box},
                                   at(kMessageX, kMessageY));

    engine::Menu* menu = kit.frontMenu(root);
    parts.noButton = kit.button(
        menu, languageButtonPair(language, "social_bt_help_not", &Game::socialActionCallback, 0),
        at(kNoX, kButtonsY));
    parts.yesButton = kit.button(
        menu, languageButtonPair(language, "social_bt_help", &Game::socialActionCallback, kRestore),
        at(kYesX, kButtonsY));
    parts.okButton = kit.button(
        menu, languageButtonPair(language, "popup_bt_ok", &Game::socialActionCallback, kClose),
        at(0.5f, kButtonsY));
    for (engine::Node* button :
         {static_cast<engine::Node*>(parts.noButton), static_cast<engine::Node*>(parts.yesButton),
          static_cast<engine::Node*>(parts.okButton)})
        button->setVisible(false);

    parts.coinIcon = kit.sprite(root, kCoinIcon, at(kCoinX, kCoinY));
    parts.coinIcon->setVisible(false);
    // Placed in the icon's own coordinates, at twice its width: for an icon 40 wide the text sits
    // at x 80, to the right of the picture.
    parts.coinLabel = kit.label(parts.coinIcon, "", {kCoinFontSize, colorBrown},
                                engine::Point(parts.coinIcon->contentSize().width * 2,
                                              parts.coinIcon->contentSize().height / 2));
}

// Builds the popup on first use and afterwards reuses the same nodes, so each call must set
// everything a mode may have changed.
void Game::refreshSocialPopupView(int mode) {
    const ModeLook* look = lookOf(mode);
    if (!look) return;
    if (!socialPopupView) initSocialPopupView();
    SocialPopupViewParts& parts = socialPopupViewParts;

    show(alertCover, true);
    // Whatever the previous mode showed is hidden first; otherwise an OK button or an amount could
    // remain beside the new buttons.
    show(parts.yesButton, false);
    show(parts.noButton, false);
    show(parts.okButton, false);
    show(parts.coinIcon, false);
    show(socialPopupView, true);

    if (parts.character) parts.character->setTexture(socialChaTextures[look->character - 1].get());
    if (parts.messageLabel) parts.messageLabel->setString(messageOf(*this, *look, mode));
    if (look->yesStem) {
        setPictures(parts.yesButton, language, look->yesStem);
        setPictures(parts.noButton, language, look->noStem);
        // A gift offer puts its mode on the button, so mode 13 comes back to socialActionCallback
        // as tag 13 and picks package 3.
        if (parts.yesButton) parts.yesButton->setTag(look->mode == kFirstGift ? mode : look->tag);
        show(parts.yesButton, true);
        show(parts.noButton, true);
    } else {
        if (parts.okButton) parts.okButton->setTag(look->tag);
        show(parts.okButton, true);
    }

    // Opening the popup in this mode is what pays the player. Each call with kEatDone adds the
    // coins again, so it must be made once per eaten dish.
    if (mode == kEatDone) creditEatenDish(*this);
    if (mode == kGiftReceived) {
        const News* news = firstNews(*this);
        // For a gift entry itemId holds the amount to display; an empty queue shows 0.
        showAmount(*this, kGiftIcon, "x " + numberFormat(news ? news->itemId : 0));
    }
}

void Game::socialActionCallback(engine::Node* sender) {
    // While a request is pending every button is ignored, the closing one included, and no click
    // sounds.
    if (isSocialActionPending) return;
    playClickSound(*this);
    if (!sender) return;
    const int tag = sender->tag();
    if (tag >= kFirstGift && tag <= kLastGift) {
        sendGift(*this, tag);
        return;
    }
    if (tag >= kTakeGift && tag <= kLastTakeGift) {
        takeGift(*this);
        return;
    }
    switch (tag) {
        // The no button also carries tag 0, so declining an offer and closing the popup are the
        // same action.
        case kClose:
            closeSocialPopup(*this);
            break;
        case kEat:
            eat(*this);
            break;
        case kEaten:
            showEaten(*this);
            break;
        case kRestore:
            restore(*this);
            break;
        case kRestored:
            showRestored(*this);
            break;
        default:
            break;
    }
}
