// The social popup in a friend's shop: what each mode shows, the coins an eaten dish brings,
// the gift's price text, and the buttons: the day's limits, the built-in friend settled at
// once, the owner at home, the requests to the server, the changes on the object and the
// gift payment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "data/food.h"
#include "data/item.h"
#include "data/news.h"
#include "data/states.h"
#include "engine/actions/interval_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "social_kit.h"
#include "src/cafe/chain_kit.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An ordinary friend, whose actions go to the server. The id -1, used in the press cases, is the
// built-in friend, whose actions are settled on the spot.
constexpr int kFriend = 1000002;
// The two numbers are the last fields of the box records in friendShop, and withSeq finds the
// ovens by them. They must stay in step with that text.
constexpr int kDoneSeq = 11;
constexpr int kSpoiledSeq = 12;

// A friend's shop with one oven whose dish is done and one whose dish has spoiled.
std::string friendShop(int friendId, int loginSession) {
    // A login session other than 0 means the owner is at home, which blocks eating and restoring.
    // The address aa:bb comes back as mid=aa-bb in the saved visit record, so the press test
    // depends on it.
    return "friend_id=" + std::to_string(friendId) +
           ";login_session=" + std::to_string(loginSession) +
           ";is_friend=1;macAddress=aa:bb;level=9;cafeName=Mina's;mapSizeX=6;mapSizeY=6;"
           "box=5:0:30000:2:3:0:10003:0:11;box=4:0:30000:2:4:0:10002:0:12;";
}

// How many actions are left: eating in this friend's shop, eating anywhere today, and restoring in
// this friend's shop. The order matters, as the cases fill it by position, such as {1, 15, 2}.
struct Limits {
    int friendSteal;
    int steal;
    int friendRestore;
};

class SocialActionsTest : public social_test::SocialFixture {
  protected:
    // Goes through the steps of a real visit by hand: the own shop starts first, then the friend's
    // data is loaded, the shop is built from it and the visit is checked. Returns null if the
    // launch failed, so callers assert on it before use.
    Game* visit(int friendId = kFriend, int loginSession = 0, const Limits& limits = {1, 15, 2},
                const std::string& language = "en") {
        Game* g = language == "en" ? startHome() : startKorean();
        if (!g) return nullptr;
        g->isFriendCafe = true;
        g->loadFriendData(friendShop(friendId, loginSession));
        g->initLodingFriendCafe();
        g->friendVisitCheck();
        // The counters are set after the visit check, so the test's figures stand whatever the
        // check has left in them.
        g->friendStealLeft = limits.friendSteal;
        g->stealLeft = limits.steal;
        g->friendRestoreLeft = limits.friendRestore;
        // Starting and visiting make Java calls of their own. They are dropped here so that the
        // tests can compare the whole list of calls.
        java.clear();
        return g;
    }
    // startHome launches in English only, so the Korean shop starts by another way and must have
    // its tick stopped here, as startHome does for the other one.
    Game* startKorean() {
        Game* g = startPlayedShop("", "ko");
        if (g) g->unschedule(&Game::mainTimer);
        return g;
    }
    // Returns the first box with this number, still owned by the game, or null. The tests use the
    // result unchecked, so they may ask only for numbers that friendShop contains.
    static Box* withSeq(const Game* g, int seq) {
        for (Box* box : *g->boxes)
            if (box->seq == seq) return box;
        return nullptr;
    }
    // Hides the press of the base fixture, which goes to the friend panel: here the tag reaches
    // the callback of the social popup. The sender is a bare 1x1 button, since the tag is what
    // tells the presses apart.
    static void press(Game* g, int tag) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        g->socialActionCallback(sender.get());
    }
    static std::string message(const Game* g) {
        return g->socialPopupViewParts.messageLabel->string();
    }
    // A null node counts as hidden, so a view that has not been created yet can be asked about as
    // well.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    static std::string normalPicture(const engine::MenuItemImage* button) {
        return button->normalImage()->textureFile();
    }
    std::vector<JavaCall> calls() const { return java.calls(); }
    static std::vector<std::string> sounds() { return engine::AudioEngine::shared().effectPaths(); }
    // The call that turns the busy indicator on. It is expected right before each social_action
    // request, and the answer later turns it off with "0".
    static JavaCall busy() { return {"playActivity", "1", true}; }
};

// --- The modes ---

struct ModeCase {
    int mode;
    // Counts from 1, as the picture names do, while socialChaTextures counts from 0: character 2
    // is texture 1 and social_cha_02.png.
    int character;
    const char* messageKey;
    const char* yes;  // null: the OK button alone
    const char* no;
    // Belongs to the yes button where there is one and to the OK button otherwise. It is not the
    // mode: mode 4 offers tag 3, and its success, mode 5, closes with tag 4.
    int tag;
};

class ModeTest : public SocialActionsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, EachModeShowsItsCharacterMessageAndButtons) {
    const ModeCase& c = GetParam();
    Game* g = visit();
    ASSERT_NE(g, nullptr);
    // Mode 2 works out coins from the selected dish, so an oven with a finished dish is selected
    // for all modes alike.
    g->selectedBox = withSeq(g, kDoneSeq);

    g->refreshSocialPopupView(c.mode);

    const SocialPopupViewParts& p = g->socialPopupViewParts;
    EXPECT_TRUE(shown(g->alertCover));
    ASSERT_TRUE(shown(g->socialPopupView));
    EXPECT_EQ(g->socialPopupView->zOrder(), 280);
    // Both the texture object and its path are compared: the first shows that the popup uses the
    // game's own loaded set, the second that the set is in the right order.
    EXPECT_EQ(p.character->texture(), g->socialChaTextures[c.character - 1].get());
    EXPECT_EQ(p.character->textureFile(),
              "image/ui/popup/social_cha_0" + std::to_string(c.character) + ".png");
    EXPECT_EQ(message(g), g->translate(c.messageKey));
    // The two layouts exclude each other: either yes and no are shown together, or OK stands
    // alone. One column of the case therefore decides all three buttons.
    EXPECT_EQ(shown(p.yesButton), c.yes != nullptr);
    EXPECT_EQ(shown(p.noButton), c.yes != nullptr);
    EXPECT_EQ(shown(p.okButton), c.yes == nullptr);
    if (c.yes) {
        EXPECT_EQ(normalPicture(p.yesButton), std::string("image/en/") + c.yes + ".png");
        EXPECT_EQ(p.yesButton->selectedImage()->textureFile(),
                  std::string("image/en/") + c.yes + "_on.png");
        EXPECT_EQ(normalPicture(p.noButton), std::string("image/en/") + c.no + ".png");
        EXPECT_EQ(p.yesButton->tag(), c.tag);
        // Tag 0 does nothing but close the popup, whatever was offered.
        EXPECT_EQ(p.noButton->tag(), 0);
    } else {
        EXPECT_EQ(normalPicture(p.okButton), "image/en/popup_bt_ok.png");
        EXPECT_EQ(p.okButton->tag(), c.tag);
    }
    // Among these modes the coin belongs to the eaten dish alone. The received gift, mode 17, uses
    // the same icon with another picture and has its own test.
    EXPECT_EQ(shown(p.coinIcon), c.mode == 2);
}

// Mode 8 is left out because it opens nothing, and the gift modes 10 to 15 and 17 are covered
// further down. Tag 0 marks the refusals, whose OK changes nothing in the shop.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTest,
    ::testing::Values(
        ModeCase{0, 1, "steal_limit_message", nullptr, nullptr, 0},
        ModeCase{1, 2, "social_steal_message", "social_bt_eat", "social_bt_eat_not", 1},
        ModeCase{2, 2, "steal_success_message", nullptr, nullptr, 2},
        ModeCase{3, 5, "steal_defense_message", nullptr, nullptr, 0},
        ModeCase{4, 1, "social_restore_message", "social_bt_help", "social_bt_help_not", 3},
        ModeCase{5, 3, "restore_success_message", nullptr, nullptr, 4},
        ModeCase{6, 4, "restore_login_message", nullptr, nullptr, 0},
        ModeCase{7, 4, "restore_limit_message", nullptr, nullptr, 0},
        ModeCase{9, 4, "steal_login_message", nullptr, nullptr, 0}));

TEST_F(SocialActionsTest, AGiftModeOffersThePackageAndAModeNobodyOpensShowsNothing) {
    Game* g = visit();
    ASSERT_NE(g, nullptr);
    // For gifts the mode and the button's tag are the same number, so the press that follows can
    // tell which of the six packages was offered.
    for (int mode = 10; mode <= 15; ++mode) {
        g->refreshSocialPopupView(mode);
        const SocialPopupViewParts& p = g->socialPopupViewParts;
        EXPECT_EQ(p.character->texture(), g->socialChaTextures[2].get());
        EXPECT_EQ(normalPicture(p.yesButton), "image/en/popup_bt_send.png");
        EXPECT_EQ(normalPicture(p.noButton), "image/en/popup_bt_cancle.png");
        EXPECT_EQ(p.yesButton->tag(), mode);
        EXPECT_FALSE(shown(p.okButton));
    }
    // The loop above has left the popup open. It is hidden by hand, or the checks below would find
    // the last gift offer instead of what the unknown modes do.
    g->alertCover->setVisible(false);
    g->socialPopupView->setVisible(false);
    // These lie in the gap before the gifts, between the last package and the received gift, past
    // the end, and below zero.
    for (int mode : {8, 16, 18, -1}) g->refreshSocialPopupView(mode);
    EXPECT_FALSE(shown(g->alertCover));
    EXPECT_FALSE(shown(g->socialPopupView));
}

TEST_F(SocialActionsTest, TheSmallScreenLoadsTheSmallCharacters) {
    Game* g = startHome(480, 320);
    ASSERT_NE(g, nullptr);
    g->refreshSocialPopupView(0);
    // One popup with a single character is opened, yet the whole set is checked, since all the
    // pictures must come in the small size.
    for (int i = 0; i < Game::kSocialCharacters; ++i)
        EXPECT_EQ(g->socialChaTextures[i]->key(),
                  "image/ui/popup/social_cha_0" + std::to_string(i + 1) + "_s.png");
}

struct CoinCase {
    int quantity;
    int price;
    // A percentage the machine adds to the sales, not a number of portions.
    int quantityUp;
    int coins;
};

class EatenCoinsTest : public SocialActionsTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(EatenCoinsTest, AnEatenDishBringsATenthOfItsSalesToThePendingCoins) {
    const CoinCase& c = GetParam();
    Game* g = visit();
    ASSERT_NE(g, nullptr);
    Box* oven = withSeq(g, kDoneSeq);
    g->selectedBox = oven;
    Food* food = g->foodForId(oven->food);
    ASSERT_NE(food, nullptr);
    // The figures are written into the game's own food and machine rows, which the popup reads
    // when it works out the coins. The oven itself only refers to those rows.
    food->quantity = c.quantity;
    food->price = c.price;
    g->machineItems->at(static_cast<size_t>(oven->itemIndex))->quantityUp = c.quantityUp;
    // Starting from 5 shows that the coins are added to those already pending and do not replace
    // them. The 2 exp must come through into the record unchanged.
    g->fCoin = 5;
    g->fExp = 2;

    g->refreshSocialPopupView(2);

    EXPECT_EQ(g->fCoin, 5 + c.coins);
    EXPECT_TRUE(shown(g->socialPopupViewParts.coinIcon));
    EXPECT_EQ(g->socialPopupViewParts.coinIcon->textureFile(), "image/ui/etc/item_+_coin.png");
    // The label shows the gain of this dish alone: in the first case 37, while the pending total
    // is 42.
    EXPECT_EQ(g->socialPopupViewParts.coinLabel->string(), g->numberFormat(c.coins));
    const std::string record = g->userDefault->getString("fdata");
    EXPECT_THAT(record, ::testing::HasSubstr(";fExp=2;fCoin=" + std::to_string(5 + c.coins) +
                                             ";fHeart=0;"));
    // A second store opened on the same file reads the same record, which proves that it was
    // written to disk and is not just held in memory.
    EXPECT_EQ(engine::SettingsStore(g->userDefault->filePath()).getString("fdata"), record);
}

// First case: 12 portions at 30 make 360, 3 percent more is 370.8, and a tenth of that, 37.08,
// brings 37. Raising the portions first and cutting 12.36 back to 12 would bring 36, so the
// fraction may be dropped only at the end.
INSTANTIATE_TEST_SUITE_P(Dishes, EatenCoinsTest,
                         ::testing::Values(CoinCase{12, 30, 3, 37}, CoinCase{10, 10, 0, 10},
                                           CoinCase{100, 1000, 50, 15000}, CoinCase{0, 30, 3, 0}));

struct GiftTextCase {
    const char* language;
    // The store name Java reports. An empty one means that no answer is posted at all, and the
    // price is then in dollars.
    const char* store;
    int mode;
    const char* message;
};

class GiftTextTest : public SocialActionsTest,
                     public ::testing::WithParamInterface<GiftTextCase> {};

TEST_P(GiftTextTest, TheGiftMessageNamesThePackageThePriceAndTheFriend) {
    const GiftTextCase& c = GetParam();
    // Posted before the visit, because the visit launches the game and the answer should be
    // waiting by then.
    if (*c.store) testkit::postAnswer("nativeSetStoreInfo", c.store);
    Game* g = visit(kFriend, 0, {1, 15, 2}, c.language);
    ASSERT_NE(g, nullptr);
    g->friendCafeName = "Mina's";
    // Package amounts in the order of the modes: mode 10 takes the first, 1500, and mode 15 the
    // last, 20. Setting them here keeps the expected texts independent of the game's own table.
    const int amounts[] = {1500, 650, 375, 120, 55, 20};
    for (int i = 0; i < 6; ++i) g->paymentTopaz[i] = amounts[i];

    g->refreshSocialPopupView(c.mode);

    EXPECT_EQ(message(g), c.message);
}

// The language chooses the sentence and the store chooses the price, independently of each other:
// mode 15 in English costs $1.99 by default and 2,000 with "skt". The amount of topaz stays in
// plain digits, as in 1500.
INSTANTIATE_TEST_SUITE_P(
    Prices, GiftTextTest,
    ::testing::Values(
        GiftTextCase{"en", "", 15,
                     "Send 20 Topaz \nto Mina's. \nDo you want to purchase \nfor $1.99 coins?"},
        GiftTextCase{"en", "skt", 15,
                     "Send 20 Topaz \nto Mina's. \nDo you want to purchase \nfor 2,000 coins?"},
        GiftTextCase{"en", "", 10,
                     "Send 1500 Topaz \nto Mina's. \nDo you want to purchase \nfor $99.99 coins?"},
        GiftTextCase{
            "ko", "", 13,
            "Mina's님께\n 토파즈 120개를 \n선물로 보냅니다. \n$9.99에\n 구매 하시겠습니까?"},
        GiftTextCase{"ko", "skt", 11,
                     "Mina's님께\n 토파즈 650개를 \n선물로 보냅니다. \n50,000원에\n 구매 "
                     "하시겠습니까?"}));

TEST_F(SocialActionsTest, AReceivedGiftNamesItsSenderAndShowsTheTopaz) {
    Game* g = visit();
    ASSERT_NE(g, nullptr);
    // For a gift, kind 4, the last number is the amount of topaz. In news about a job the same
    // place holds the kiosk's item number.
    g->newsList->append(engine::makeRef<News>(4, 0, 31, "", "Jun", 77, 1500).get());

    g->refreshSocialPopupView(17);

    EXPECT_EQ(message(g), "Jun\nhas sent you gift!\n Shall we make a happy dance??");
    EXPECT_EQ(g->socialPopupViewParts.coinIcon->textureFile(), "image/ui/popup/gift_cash.png");
    EXPECT_TRUE(shown(g->socialPopupViewParts.coinIcon));
    // Here the amount is grouped by thousands, unlike in the text of a gift offer.
    EXPECT_EQ(g->socialPopupViewParts.coinLabel->string(), "x 1,500");
    EXPECT_EQ(g->socialPopupViewParts.okButton->tag(), 17);

    // Taking it asks the server for the first news.
    press(g, 17);
    // The fields are the sender, the news' own number, its kind, the amount, and 8 for taking a
    // gift. They come from the news, not from the friend being visited.
    EXPECT_THAT(calls(), ElementsAre(busy(), JavaCall{"social_action", "31::77::4::1500::8::"}));
    EXPECT_TRUE(g->isSocialActionPending);
}

// --- The eat and restore buttons ---

struct PressCase {
    const char* name;
    // 1 eats the finished dish and 3 restores the spoiled one.
    int tag;
    int friendId;
    int loginSession;
    Limits limits;
    const char* shownKey;  // the message of the mode shown after; null: the popup waits
    int kind;              // of the request sent, 0 none
    // What must be left after the press. It equals the limits before wherever a request is sent,
    // because the counting then waits for the server's answer.
    Limits after;
};

class PressTest : public SocialActionsTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, TheButtonChecksTheLimitsTheOwnerAndTheBuiltInFriendBeforeAnyRequest) {
    const PressCase& c = GetParam();
    Game* g = visit(c.friendId, c.loginSession, c.limits);
    ASSERT_NE(g, nullptr);
    // Each button gets the oven it is meant for, and the popup is opened in the mode that offers
    // that button: mode 1 for eating, mode 4 for restoring.
    Box* oven = withSeq(g, c.tag == 1 ? kDoneSeq : kSpoiledSeq);
    g->selectedBox = oven;
    g->refreshSocialPopupView(c.tag == 1 ? 1 : 4);
    // Taken after the visit and the popup, so that a difference later can come from the press
    // alone.
    const std::string recordBefore = g->userDefault->getString("fdata");

    press(g, c.tag);

    EXPECT_EQ(g->friendStealLeft, c.after.friendSteal);
    EXPECT_EQ(g->stealLeft, c.after.steal);
    EXPECT_EQ(g->friendRestoreLeft, c.after.friendRestore);
    EXPECT_TRUE(shown(g->socialPopupView));
    if (c.shownKey) {
        EXPECT_EQ(message(g), g->translate(c.shownKey));
    }
    if (c.kind) {
        // The fields are the friend, the oven's number, the action, 2 or 3, the tag of the oven's
        // picture and a 0. An eat request for the done oven thus begins with 1000002::11::2.
        const std::string request = std::to_string(c.friendId) + "::" + std::to_string(oven->seq) +
                                    "::" + std::to_string(c.kind) +
                                    "::" + std::to_string(oven->sprite->tag()) + "::0::";
        EXPECT_THAT(calls(), ElementsAre(busy(), JavaCall{"social_action", request}));
        EXPECT_TRUE(g->isSocialActionPending);
        // The popup waits for the answer as it was.
        EXPECT_TRUE(shown(g->socialPopupViewParts.yesButton));
    } else {
        EXPECT_THAT(calls(), IsEmpty());
        EXPECT_FALSE(g->isSocialActionPending);
    }
    // The day's count needs no check of its own: in these cases it moves only together with the
    // friend's count, from 15 to 14 as the other goes from 1 to 0.
    const bool counted = c.after.friendSteal != c.limits.friendSteal ||
                         c.after.friendRestore != c.limits.friendRestore;
    if (counted) {
        // The record ends with what is left for this friend: applications, eating, restoring. The
        // address is written with a dash because colons separate the figures. Eating at the
        // built-in friend ends it with 0:2.
        EXPECT_THAT(g->userDefault->getString("fdata"),
                    ::testing::EndsWith("mid=aa-bb:" + std::to_string(g->friendApplyLeft) + ":" +
                                        std::to_string(c.after.friendSteal) + ":" +
                                        std::to_string(c.after.friendRestore) + ";"));
        // Label 0 counts eating and label 1 restoring. They must follow the counters at once,
        // since the shop is not rebuilt after a press.
        EXPECT_EQ(g->socialCountLabels[c.tag == 1 ? 0 : 1]->string(),
                  "x" + std::to_string(c.tag == 1 ? c.after.friendSteal : c.after.friendRestore));
    } else {
        EXPECT_EQ(g->userDefault->getString("fdata"), recordBefore);
    }
}

// The rows differ from the two that ask the server in a single condition each, so a failing row
// points at the check that broke. Eating uses up two counters, restoring one.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PressTest,
    ::testing::Values(
        PressCase{
            "eat_none_left_here", 1, kFriend, 0, {0, 15, 2}, "steal_limit_message", 0, {0, 15, 2}},
        PressCase{
            "eat_none_left_today", 1, kFriend, 0, {1, 0, 2}, "steal_limit_message", 0, {1, 0, 2}},
        PressCase{"eat_at_the_built_in_friend",
                  1,
                  -1,
                  0,
                  {1, 15, 2},
                  "steal_success_message",
                  0,
                  {0, 14, 2}},
        PressCase{"eat_with_the_owner_here",
                  1,
                  kFriend,
                  3,
                  {1, 15, 2},
                  "steal_login_message",
                  0,
                  {1, 15, 2}},
        PressCase{"eat_asks_the_server", 1, kFriend, 0, {1, 15, 2}, nullptr, 2, {1, 15, 2}},
        PressCase{
            "restore_none_left", 3, kFriend, 0, {1, 15, 0}, "restore_limit_message", 0, {1, 15, 0}},
        PressCase{"restore_at_the_built_in_friend",
                  3,
                  -1,
                  0,
                  {1, 15, 2},
                  "restore_success_message",
                  0,
                  {1, 15, 1}},
        PressCase{"restore_with_the_owner_here",
                  3,
                  kFriend,
                  1,
                  {1, 15, 2},
                  "restore_login_message",
                  0,
                  {1, 15, 2}},
        PressCase{"restore_asks_the_server", 3, kFriend, 0, {1, 15, 2}, nullptr, 3, {1, 15, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialActionsTest, WhileAnAnswerIsAwaitedNoButtonDoesAnything) {
    Game* g = visit();
    ASSERT_NE(g, nullptr);
    // With the sound off, no click would be heard in any case, and the silence checked below would
    // prove nothing.
    g->isSound = true;
    g->selectedBox = withSeq(g, kDoneSeq);
    g->refreshSocialPopupView(1);
    // Set by hand, as if a request had been sent and its answer were still on the way.
    g->isSocialActionPending = true;
    const int state = g->selectedBox->state;

    // Takes in closing, eating, restoring, the two OK buttons that change the oven, a gift payment
    // and the taking of a gift.
    for (int tag : {0, 1, 2, 3, 4, 10, 17}) press(g, tag);

    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_TRUE(shown(g->socialPopupView));
    // The OK with tag 2 would have marked the oven as stolen, and tag 10 would have begun a
    // payment.
    EXPECT_EQ(g->selectedBox->state, state);
    EXPECT_FALSE(g->isPresentPaying);

    // Once it has come, the click is back and the no button closes.
    g->isSocialActionPending = false;
    press(g, 0);
    // Exactly one click: the seven presses before have left none behind.
    EXPECT_THAT(sounds(), ElementsAre("sound/uiclick.wav"));
    EXPECT_FALSE(shown(g->socialPopupView));
    EXPECT_FALSE(shown(g->alertCover));
}

// --- What the OK of an answer does to the object ---

TEST_F(SocialActionsTest, TheOkOfAnEatenDishShowsTheSmileOnTheOven) {
    Game* g = visit();
    ASSERT_NE(g, nullptr);
    Box* oven = withSeq(g, kDoneSeq);
    g->selectedBox = oven;
    // A long fade is put on the sign first. Were it still running after the press, it would go on
    // fading the smile away.
    oven->readySprite->runAction(engine::FadeOut::create(5));
    g->refreshSocialPopupView(2);

    press(g, 2);

    EXPECT_EQ(oven->state, kMachineStolen);
    EXPECT_EQ(oven->readySprite->textureFile(), "image/ui/etc/smile.png");
    EXPECT_EQ(oven->readySprite->numberOfRunningActions(), 0u);
    EXPECT_FALSE(shown(g->socialPopupView));
    EXPECT_FALSE(shown(g->alertCover));
}

struct RestoreDropCase {
    // The scripted random number that chooses the reward.
    long draw;
    const char* picture;
    // A base for the kind of reward plus its amount: 10001, 20001 and 30001 are each a single unit
    // of a different kind.
    int tag;
};

class RestoredTest : public SocialActionsTest,
                     public ::testing::WithParamInterface<RestoreDropCase> {};

TEST_P(RestoredTest, TheOkOfARestoredDishRenewsItAndDropsOneReward) {
    const RestoreDropCase& c = GetParam();
    Game* g = visit();
    ASSERT_NE(g, nullptr);
    Box* oven = withSeq(g, kSpoiledSeq);
    g->selectedBox = oven;
    // The time and the spoiled sign are set by hand, so the checks below see a real change and not
    // values that were right all along.
    oven->elapsed = 500;
    oven->badSprite->setVisible(true);
    g->refreshSocialPopupView(5);
    const size_t before = g->rewardDrops->count();
    cafe_test::HookRecorder hooks;
    // Scripted only after the shop and the popup are up, so that the press is what uses the draw.
    engine::Random::script({c.draw});

    press(g, 4);

    EXPECT_EQ(oven->state, kMachineRestored);
    EXPECT_EQ(oven->elapsed, 0);
    EXPECT_FALSE(oven->badSprite->isVisible());
    EXPECT_EQ(oven->infoSprite->textureFile(), "image/ui/etc/info_rebirth.png");
    EXPECT_FALSE(shown(g->socialPopupView));
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "restore", 2, 1}));

    // Stops here if nothing was dropped, since the last drop would then be a wrong or missing one.
    ASSERT_EQ(g->rewardDrops->count(), before + 1);
    const engine::Sprite* drop = g->rewardDrops->last();
    EXPECT_EQ(drop->textureFile(), c.picture);
    EXPECT_EQ(drop->tag(), c.tag);
    // The drop lies on the map and not on the oven, so its place is compared with the oven's
    // position on that same map.
    EXPECT_EQ(drop->parent(), g->mapLayer);
    EXPECT_EQ(drop->zOrder(), 500);
    const engine::Point from = oven->sprite->positionInPixels();
    // The first hop ends 50 to the side and 20 lower in y than the oven.
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(drop->positionInPixels().x, from.x - 50);
    EXPECT_FLOAT_EQ(drop->positionInPixels().y, from.y - 20);
    // The friend's-shop hop follows and leaves it lying for a tap.
    stepSeconds(0.35);
    EXPECT_FLOAT_EQ(drop->positionInPixels().x, from.x);
    // Rewards in a friend's shop are not collected by themselves: after the second hop the drop is
    // still listed.
    EXPECT_TRUE(g->rewardDrops->contains(drop));
}

// The reward does not follow the size of the draw: 0 gives exp, 4 coins and 2 the third kind.
INSTANTIATE_TEST_SUITE_P(
    Draws, RestoredTest,
    ::testing::Values(RestoreDropCase{0, "image/ui/cafe/light_lv.png", 10001},
                      RestoreDropCase{4, "image/ui/cafe/light_coin.png", 20001},
                      RestoreDropCase{2, "image/ui/cafe/light_ap.png", 30001}));

// --- Gifts ---

TEST_F(SocialActionsTest, ASentGiftPaysItsPackageOnceForTheVisitedFriend) {
    Game* g = visit();
    ASSERT_NE(g, nullptr);
    // This test sets no amounts, so these are the ones the game holds itself, in the order of the
    // tags from 10 to 15.
    const int packages[] = {1500, 650, 375, 120, 55, 20};
    for (int tag = 10; tag <= 15; ++tag) {
        g->refreshSocialPopupView(tag);

        // The first press starts the payment and sets the flag, the second must be stopped by that
        // flag. Three calls in the list, and not six, show it.
        press(g, tag);
        press(g, tag);

        // The order counts: Java has to know that it is a present, and for whom, before the
        // payment starts.
        EXPECT_THAT(calls(),
                    ElementsAre(JavaCall{"setIsPresent", "1", true},
                                JavaCall{"setFriendId", std::to_string(kFriend), true},
                                JavaCall{"doPayment", std::to_string(packages[tag - 10]), true}))
            << tag;
        EXPECT_TRUE(g->isPresentPaying);
        EXPECT_TRUE(shown(g->socialPopupView));
        // The payment's answer clears the flag.
        g->isPresentPaying = false;
        java.clear();
    }
}

}  // namespace
