// Java's answers taken up by the tick: the uploaded photo, the purchase result, the Topaz,
// coin and item gifts with their toast, the roulette odds, and all twelve answers in one tick.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "answer_kit.h"
#include "app/game.h"
#include "bridge/bridge_values.h"
#include "cafe/hook_calls.h"
#include "chain_kit.h"
#include "data/item_id.h"
#include "engine/platform/clock.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"
#include "testkit/loopback_server.h"
#include "testkit/temp_dir.h"

namespace {

using cafe_test::HookRecorder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using testkit::postAnswer;

// The pictures are made with a chosen size so that a test can tell by the sprite's width which of
// them was loaded.
testkit::Route photo(const testkit::TempDir& scratch, int width, int height) {
    testkit::Route route;
    route.body = testkit::jpegBytes(scratch, width, height);
    return route;
}

// Shared by all the suites below, which follow one pattern: start a shop, post an answer as Java
// would, run a tick, then compare the bridge, the game's fields and the calls made to Java. A
// posted answer has no effect on the game until tick() runs, so several can be posted first and
// handled together.
class TickAnswersTest : public cafe_test::AnswerFixture {
  protected:
    // Every sync asks Java for a login session first.
    long syncs() const {
        long n = 0;
        for (const std::string& method : java.methods()) n += method == "setLoginSession";
        return n;
    }
    // The whole call has to match, arguments included; a playActivity with another argument does
    // not count.
    bool askedToHideBusy() const {
        const std::vector<JavaCall> calls = java.calls();
        return std::find(calls.begin(), calls.end(), JavaCall{"playActivity", "0", true}) !=
               calls.end();
    }
};

// --- The uploaded photo ---

class UploadedPhotoTest : public TickAnswersTest {
  protected:
    // Stand-ins for the pictures of the profile and its edit view, as if both were built.
    void buildProfileViews(Game* g) {
        // The loop goes over the addresses of the two fields, so writing through the pointer fills
        // the game's own parts.
        for (engine::Sprite** picture :
             {&g->profileViewParts.profilePicture, &g->profileViewParts.profileEditPicture}) {
            // This reference ends with each round of the loop. Adding the sprite to the game is
            // what keeps it alive for the plain pointer stored in the parts.
            engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create("image/ui/frame.png");
            g->addChild(sprite.get());
            *picture = sprite.get();
        }
    }
    std::string photoFile(const std::string& name) const {
        return writable.file("profile/" + name + ".jpg");
    }

    // GoogleTest builds a new fixture for each test, so the list of requests starts empty every
    // time.
    testkit::LoopbackServer server;
};

// The answer names the small picture, and the address of the large one is derived by swapping the
// ending: "/p_74.jpg" leads to "/p_150.jpg". The two routes serve widths of 30 and 60, so a mix-up
// between the button and the profile views would show.
TEST_F(UploadedPhotoTest, ThePhotoGoesOnTheButtonAndItsLargeSizeOnTheProfileViews) {
    Game* g = startAnswering();
    buildProfileViews(g);
    server.route("/p_74.jpg", photo(writable, 30, 20));
    server.route("/p_150.jpg", photo(writable, 60, 50));
    // Starts away from 0 so that the reset checked below can be seen.
    g->profileCharacter = 4;
    g->alertCover->setVisible(true);
    HookRecorder hooks;

    const std::string url = server.url("/p_74.jpg");
    postAnswer("nativeQvmUploadedProfileImgUrl", url);
    tick();

    EXPECT_EQ(getQvmUploadedProfileImgUrl(), "");
    // The order counts as well: the small size is fetched before the large one, and each just
    // once.
    EXPECT_THAT(server.requests(), ElementsAre("GET /p_74.jpg", "GET /p_150.jpg"));
    engine::Sprite* button = g->profileButton->normalImage();
    EXPECT_EQ(button->textureFile(), photoFile(kMemberId));
    EXPECT_EQ(button->contentSize().width, 30);
    engine::Sprite* large = g->profileViewParts.profileEditPicture;
    EXPECT_EQ(large->textureFile(), photoFile(std::string(kMemberId) + "_150"));
    EXPECT_EQ(large->contentSize().width, 60);
    // Both profile views hold the same texture, so one fetch of the large size serves the two of
    // them.
    EXPECT_EQ(g->profileViewParts.profilePicture->texture(), large->texture());

    EXPECT_EQ(g->profileCharacter, 0);
    EXPECT_EQ(g->memberProfileImg, url);
    EXPECT_EQ(getQvmProfileImg(), url);
    EXPECT_TRUE(askedToHideBusy());
    EXPECT_FALSE(g->alertCover->isVisible());
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "photo", 1, 1}));
}

// The word "cancel" is an answer too: it is taken from the bridge like an address, but the old
// address, the character and the button's picture all stay.
TEST_F(UploadedPhotoTest, ACancelledUploadOnlyHidesTheAlertCover) {
    Game* g = startAnswering();
    g->memberProfileImg = "http://h/old_74.jpg";
    g->profileCharacter = 4;
    g->alertCover->setVisible(true);
    // Kept as a pointer, so the later comparison also notices a new sprite that shows the same
    // picture.
    engine::Sprite* before = g->profileButton->normalImage();
    HookRecorder hooks;

    postAnswer("nativeQvmUploadedProfileImgUrl", "cancel");
    tick();

    EXPECT_EQ(getQvmUploadedProfileImgUrl(), "");
    EXPECT_FALSE(g->alertCover->isVisible());
    EXPECT_EQ(g->memberProfileImg, "http://h/old_74.jpg");
    EXPECT_EQ(g->profileCharacter, 4);
    EXPECT_EQ(g->profileButton->normalImage(), before);
    EXPECT_FALSE(askedToHideBusy());
    EXPECT_THAT(hooks.of(Hook::kQuestCheck), IsEmpty());
}

// An address that does not end in "_74.jpg" is fetched as it is for both sizes; nothing is
// cut from it by position.
TEST_F(UploadedPhotoTest, AnyOtherAddressServesBothSizesAsItIs) {
    Game* g = startAnswering();
    buildProfileViews(g);
    server.route("/photo", photo(writable, 30, 20));

    const std::string url = server.url("/photo");
    postAnswer("nativeQvmUploadedProfileImgUrl", url);
    tick();

    // The same address is requested twice, once for each size; the first result is not reused for
    // the second.
    EXPECT_THAT(server.requests(), ElementsAre("GET /photo", "GET /photo"));
    // The file name follows the size slot and not the address, so the large one still gets "_150"
    // although "/photo" has no size in it.
    EXPECT_EQ(g->profileViewParts.profileEditPicture->textureFile(),
              photoFile(std::string(kMemberId) + "_150"));
    EXPECT_EQ(g->memberProfileImg, url);
}

// The answers are shorter than the "_74.jpg" ending or exactly equal to it, which tests the ending
// check on texts with nothing in front. None of them brings a picture, yet each is kept as the
// member's address.
TEST_F(UploadedPhotoTest, ShortAndOddAnswersAreSafe) {
    Game* g = startAnswering();
    buildProfileViews(g);
    // Read before any answer, to show afterwards that the views still have the picture they were
    // built with.
    const std::string framePicture = g->profileViewParts.profileEditPicture->textureFile();

    for (const char* answer : {"x", "abc", "_74.jpg"}) {
        SCOPED_TRACE(answer);
        postAnswer("nativeQvmUploadedProfileImgUrl", answer);
        tick();
        EXPECT_EQ(g->memberProfileImg, answer);
        EXPECT_EQ(g->profileViewParts.profileEditPicture->textureFile(), framePicture);
    }
    // "" after a cancel is no answer at all.
    postAnswer("nativeQvmUploadedProfileImgUrl", "cancel");
    tick();
    postAnswer("nativeQvmUploadedProfileImgUrl", "");
    tick();
    EXPECT_EQ(g->memberProfileImg, "_74.jpg");
    // The call log is not cleared between the answers, so this covers all of them: an address that
    // gives no picture does not hide the busy indicator.
    EXPECT_FALSE(askedToHideBusy());
}

// The route exists, so an empty request list means that the game did not ask, not that the server
// had nothing to give. The address still reaches both the game and the bridge, and the busy
// indicator is still hidden.
TEST_F(UploadedPhotoTest, InAFriendsShopTheAddressIsKeptAndNothingIsFetched) {
    Game* g = startAnswering();
    buildProfileViews(g);
    g->isFriendCafe = true;
    server.route("/p_74.jpg", photo(writable, 30, 20));

    const std::string url = server.url("/p_74.jpg");
    postAnswer("nativeQvmUploadedProfileImgUrl", url);
    tick();

    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(g->memberProfileImg, url);
    EXPECT_EQ(getQvmProfileImg(), url);
    EXPECT_TRUE(askedToHideBusy());
}

// --- The purchase result ---

struct PurchaseCase {
    std::string name;
    // The amount posted as the answer; -1 stands for a cancelled purchase.
    int amount;
    // The player's own purchase is awaited; the next flag says the same of a purchase made as a
    // gift.
    bool paying;
    bool presentPaying;
    bool inFriendShop;
    bool coverShown;
    // What the player's own Topaz must grow by. Above 0 it also means that exactly one sync is
    // expected.
    int credited;
    const char* alertTitle;  // the key; "" for no alert
    bool coverAfter;
};

void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.name;
}

// Five single cases, then three for each of the six package amounts, 23 in all.
std::vector<PurchaseCase> purchaseCases() {
    // Both flags set at home credit nothing, and neither does an own purchase answered in a
    // friend's shop. The 700 row has the right flag but matches none of the amounts in the loop
    // below.
    std::vector<PurchaseCase> cases = {
        {"cancelled_over_the_cover", -1, true, false, false, true, 0, "", false},
        {"cancelled_without_a_cover", -1, true, false, false, false, 0, "", false},
        {"gift_flag_at_home", 650, true, true, false, false, 0, "", false},
        {"own_flag_in_a_friends_shop", 650, true, false, true, false, 0, "", false},
        {"no_package", 700, true, false, false, false, 0, "", false},
    };
    for (int amount : {1500, 650, 375, 120, 55, 20}) {
        const std::string n = std::to_string(amount);
        // With the flag set, the amount is credited and the cover stays up under the alert. The
        // same amount without the flag, in the next row, changes nothing and shows no alert.
        cases.push_back({"own_" + n, amount, true, false, false, true, amount, "Buy topaz", true});
        cases.push_back({"unasked_" + n, amount, false, false, false, false, 0, "", false});
        // A gift shows its alert but leaves the player's own Topaz as it was, hence 0 credited.
        cases.push_back({"gift_" + n, amount, false, true, true, true, 0, "Send gift", true});
    }
    return cases;
}

class PurchaseTest : public TickAnswersTest, public ::testing::WithParamInterface<PurchaseCase> {};

// The answer and both flags are used up in every case, even when nothing is credited; otherwise a
// later amount could be credited on the strength of an old flag.
TEST_P(PurchaseTest, OnlyThePendingPurchaseIsCreditedAndTheFlagsAlwaysClear) {
    const PurchaseCase& c = GetParam();
    Game* g = startAnswering();
    g->isPaying = c.paying;
    g->isPresentPaying = c.presentPaying;
    g->isFriendCafe = c.inFriendShop;
    g->popupCover->setVisible(c.coverShown);
    // The popup and its button are only referenced from here, so these two locals must live until
    // the checks at the end. A delivered gift hides both.
    engine::RefPtr<engine::Sprite> socialPopup = engine::Sprite::create();
    engine::RefPtr<engine::MenuItemImage> yes = engine::MenuItemImage::create("");
    g->socialPopupView = socialPopup.get();
    g->socialPopupViewParts.yesButton = yes.get();
    const int cash = g->cash;
    HookRecorder hooks;

    postAnswer("nativeSetCash", c.amount);
    tick();

    EXPECT_EQ(getCash(), 0);
    EXPECT_EQ(g->cash, cash + c.credited);
    EXPECT_FALSE(g->isPaying);
    EXPECT_FALSE(g->isPresentPaying);
    EXPECT_EQ(g->popupCover->isVisible(), c.coverAfter);
    const std::string title = c.alertTitle;
    // An empty title in the row means that no alert may be up at all.
    EXPECT_EQ(alertShown(g), !title.empty());
    if (!title.empty()) {
        EXPECT_EQ(alertTitle(g), g->translate(title));
    }
    EXPECT_EQ(hooks.count(Hook::kSyncData), c.credited > 0 ? 1 : 0);
    if (title == "Send gift") {
        EXPECT_EQ(alertMessage(g), "The gift has been delivered safely");
        EXPECT_FALSE(socialPopup->isVisible());
        EXPECT_FALSE(yes->isVisible());
    }
    if (c.credited > 0) {
        // The row holds the key "Buy topaz", while the English text shown for it is "recharge
        // topaz"; this line pins the text itself, not just the lookup.
        EXPECT_EQ(alertTitle(g), "recharge topaz");
        EXPECT_EQ(alertMessage(g), "Topazs have been recharged");
        EXPECT_THAT(java.methods(), Contains("syncData"));
    }
}

INSTANTIATE_TEST_SUITE_P(Results, PurchaseTest, ::testing::ValuesIn(purchaseCases()));

// The first answer clears isPaying, so the second 650 meets no awaited purchase and is dropped:
// the total grows by 650 and not by 1300.
TEST_F(TickAnswersTest, AnAmountSentTwiceIsCreditedOnce) {
    Game* g = startAnswering();
    g->isPaying = true;
    const int cash = g->cash;

    postAnswer("nativeSetCash", 650);
    tick();
    postAnswer("nativeSetCash", 650);
    tick();

    EXPECT_EQ(g->cash, cash + 650);
}

// The 55 credited is above the 50 needed by itself, so the result does not depend on what the shop
// starts with. The achievement has to react within the same tick.
TEST_F(TickAnswersTest, ThePurchaseReachesTheCashAchievement) {
    Game* g = startAnswering();
    g->isPaying = true;
    postAnswer("nativeSetCash", 55);
    tick();
    EXPECT_EQ(g->achieves->at(49)->state, 2);  // 50 Topaz held
}

// --- The gifts ---

struct GiftCase {
    // Names the bridge call to post and also decides which of the balances the test expects to
    // change.
    const char* native;
    // A sum for Topaz and coins, but the item's id for an item gift, of which one piece is given.
    int amount;
    const char* language;
    const char* text;
    int z;
    float textWidth;
};

class GiftAnswerTest : public TickAnswersTest, public ::testing::WithParamInterface<GiftCase> {};

// One gift per run. The balance it does not belong to must stay equal, so a Topaz gift that landed
// in the coins would fail here.
TEST_P(GiftAnswerTest, TheGiftIsCreditedSyncedAndAnnouncedByAToast) {
    const GiftCase& c = GetParam();
    Game* g = startAnswering(c.language);
    const int cash = g->cash;
    const int coin = g->coin;
    HookRecorder hooks;

    postAnswer(c.native, c.amount);
    tick();

    const std::string native = c.native;
    EXPECT_EQ(g->cash, cash + (native == "nativeSetCashBonus" ? c.amount : 0));
    EXPECT_EQ(g->coin, coin + (native == "nativeSetCoinBonus" ? c.amount : 0));
    if (native == "nativeSetItemBonus") {
        // ASSERT and not EXPECT, because the next line reads the last present and needs one to be
        // there.
        ASSERT_EQ(g->presentItems->count(), 1u);
        const StorageItem* present = g->presentItems->last();
        EXPECT_EQ(present->itemId, c.amount);
        EXPECT_EQ(present->count, 1);
        EXPECT_EQ(present->source, 2);
    } else {
        EXPECT_TRUE(g->presentItems->empty());
    }
    EXPECT_EQ(getCashBonus() + getCoinBonus() + getItemBonus(), 0);
    EXPECT_EQ(hooks.count(Hook::kSyncData), 1);
    EXPECT_THAT(java.methods(), Contains("syncData"));

    const std::vector<engine::Sprite*> shown = toasts(g);
    ASSERT_EQ(shown.size(), 1u);
    engine::Sprite* toast = shown[0];
    EXPECT_EQ(toast->zOrder(), c.z);
    // The toast as a whole follows uiScale, while the font size of its text follows fontScale; the
    // two are checked apart.
    EXPECT_FLOAT_EQ(toast->scale(), g->uiScale);
    engine::Label* text = toastText(toast);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), c.text);
    EXPECT_EQ(text->dimensions(), engine::Size(c.textWidth, 30));
    EXPECT_EQ(text->alignment(), engine::TextAlignment::Left);
    EXPECT_FLOAT_EQ(text->fontSize(), 20 * g->fontScale);
    EXPECT_EQ(text->anchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(text->positionInPixels(), engine::Point(110, 50));
}

// The rows cover both languages and the grouping of digits: 1234567 is written "1,234,567" and 500
// stays "500". Item gifts announce themselves without naming the item, in a narrower text box and
// at a higher z.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GiftAnswerTest,
    ::testing::Values(
        GiftCase{"nativeSetCashBonus", 1234567, "en", "You have recieved 1,234,567 topazs", 310,
                 400},
        GiftCase{"nativeSetCashBonus", 1234567, "ko", "1,234,567 토파즈가 지급되었습니다.", 310,
                 400},
        GiftCase{"nativeSetCoinBonus", 500, "en", "You have recieved 500 coins", 310, 400},
        GiftCase{"nativeSetCoinBonus", 25000, "ko", "25,000 코인이 지급되었습니다.", 310, 400},
        GiftCase{"nativeSetItemBonus", 20001, "en", "Gift has arrived! Check the event box", 620,
                 300},
        GiftCase{"nativeSetItemBonus", 50000, "ko", "선물이 도착했어요! 이벤트함을 확인하세요", 620,
                 300}));

// Zero and negative gifts are removed from the bridge without credit, present, toast or sync.
// INT_MIN is included because it is the one int whose sign cannot be flipped.
TEST_F(TickAnswersTest, AGiftOfNothingIsTakenAndIgnored) {
    Game* g = startAnswering();
    const int cash = g->cash;
    const int coin = g->coin;
    HookRecorder hooks;

    for (int amount : {0, -5, INT_MIN}) {
        SCOPED_TRACE(amount);
        // All three are posted before the single tick, so each is handled although the others were
        // also worth nothing.
        for (const char* native :
             {"nativeSetCashBonus", "nativeSetCoinBonus", "nativeSetItemBonus"})
            postAnswer(native, amount);
        tick();
        EXPECT_EQ(getCashBonus() + getCoinBonus() + getItemBonus(), 0);
    }

    EXPECT_EQ(g->cash, cash);
    EXPECT_EQ(g->coin, coin);
    EXPECT_TRUE(g->presentItems->empty());
    EXPECT_THAT(toasts(g), IsEmpty());
    EXPECT_EQ(hooks.count(Hook::kSyncData), 0);
}

// A present must name something that can be placed: a catalogue row of a placed kind.
TEST_F(TickAnswersTest, AnItemGiftThatNamesNoPlacedObjectIsDropped) {
    Game* g = startAnswering();
    HookRecorder hooks;

    // Some ids lie just behind or further past the last accepted one of their range: 30004 follows
    // 30003, and 20099 lies beyond 20005. Others, such as 999999, lie outside every range used
    // below.
    for (int itemId : {100000, 70001, 130000, 120000, 20099, 30004, 50099, 80000, 999999}) {
        SCOPED_TRACE(itemId);
        // Emptied for each id, so the count of 1 further down belongs to this id alone.
        log.clear();
        postAnswer("nativeSetItemBonus", itemId);
        tick();
        EXPECT_EQ(getItemBonus(), 0);
        EXPECT_EQ(log.countContaining("Dropped the gift of item " + std::to_string(itemId)), 1u);
    }
    EXPECT_TRUE(g->presentItems->empty());
    EXPECT_THAT(toasts(g), IsEmpty());
    EXPECT_EQ(hooks.count(Hook::kSyncData), 0);

    // The last of each placed kind is still a present.
    for (int itemId : {10005, 20005, 30003, 40004, 50004, 60003, 90005, 110005}) {
        postAnswer("nativeSetItemBonus", itemId);
        tick();
    }
    // Eight different ids give eight entries, since each present is kept apart.
    EXPECT_EQ(g->presentItems->count(), 8u);
}

// Sums are cut to the limit, not refused: 9999990 + 100 would be 10000090 and becomes 9999999. For
// coins, 2147483000 + 2000 is 2147485000, already more than an int can hold, so the limit has to
// be applied without first adding in int.
TEST_F(TickAnswersTest, GiftsStopAtTheLimitsASaveAccepts) {
    Game* g = startAnswering();
    g->cash = 9999990;
    g->coin = 2147483000;

    postAnswer("nativeSetCashBonus", 100);
    postAnswer("nativeSetCoinBonus", 2000);
    tick();
    EXPECT_EQ(g->cash, 9999999);
    EXPECT_EQ(g->coin, 2147483546);

    // Both balances now stand at their limits, and the largest possible gifts plus a purchase must
    // leave them there and not wrap to a negative number.
    postAnswer("nativeSetCashBonus", INT_MAX);
    postAnswer("nativeSetCoinBonus", INT_MAX);
    g->isPaying = true;
    postAnswer("nativeSetCash", 1500);
    tick();
    EXPECT_EQ(g->cash, 9999999);
    EXPECT_EQ(g->coin, 2147483546);
    // The saves still go out.
    EXPECT_THAT(java.methods(), Contains("setData"));
    // Java would be asked for this alert if a balance had gone past what a save may hold.
    EXPECT_THAT(java.methods(), Not(Contains("doDataErrorAlert")));
}

struct ToastScreen {
    int width;
    int height;
    float y;  // where the toast stays, in points
};

class GiftToastTest : public TickAnswersTest, public ::testing::WithParamInterface<ToastScreen> {};

// The steps add up: at 0.35 seconds the toast has arrived, at 6.2 it is still in place, and at
// 6.75 it has left and been removed.
TEST_P(GiftToastTest, TheToastSlidesInStaysSixSecondsSlidesOutAndGoes) {
    const ToastScreen& s = GetParam();
    Game* g = startAnswering("en", s.width, s.height);
    postAnswer("nativeSetCoinBonus", 10);
    tick();
    ASSERT_EQ(toasts(g).size(), 1u);
    // This reference keeps the sprite alive after the game has dropped it, so its last position
    // and missing parent can still be read.
    engine::RefPtr<engine::Sprite> toast(toasts(g)[0]);
    // The start is checked in pixels and the resting place in points, which is why one uses the
    // screen width and the other winWidth.
    EXPECT_EQ(toast->positionInPixels(), engine::Point(s.width / 2.0f, -55));

    const engine::Point in(g->winWidth / 2.0f, s.y);
    stepSeconds(0.35);
    EXPECT_EQ(toast->position(), in);
    stepSeconds(5.85);
    EXPECT_EQ(toast->position(), in);
    stepSeconds(0.55);
    EXPECT_EQ(toast->position(), engine::Point(in.x, -s.y));
    EXPECT_EQ(toast->parent(), nullptr);
    EXPECT_THAT(toasts(g), IsEmpty());
}

// The start is 55 pixels outside on each screen, but the resting height in points depends on the
// screen: 27, 27.5 and 55.
INSTANTIATE_TEST_SUITE_P(Screens, GiftToastTest,
                         ::testing::Values(ToastScreen{480, 320, 27}, ToastScreen{960, 640, 27.5f},
                                           ToastScreen{1280, 720, 55}));

// --- The roulette odds ---

struct OddsCase {
    const char* text;
    std::vector<int> entries;  // from the first; the others keep what they held
};

void PrintTo(const OddsCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class RouletteOddsTest : public TickAnswersTest, public ::testing::WithParamInterface<OddsCase> {};

// Each percentage is multiplied by ten, added to the threshold before it and cut to a whole
// number, and the next step goes on from the cut value. "33.37:33.37" gives 333.7, so 333, then
// 333 + 333.7, so 666; adding first and cutting once would give 667.
TEST_P(RouletteOddsTest, OddsBecomeCumulativePerMilleThresholdsTruncatedStepByStep) {
    const OddsCase& c = GetParam();
    Game* g = startAnswering();
    // A value none of the texts produces, so an entry that was not written can be told from one
    // set to 0.
    for (int& entry : g->rouletteValance) entry = -7;

    postAnswer("nativeRouletteValance", c.text);
    tick();

    std::vector<int> expected = c.entries;
    // Pads the expected list to the ten entries of the table with the same -7, because entries
    // past the end of the text must stay untouched.
    expected.resize(10, -7);
    EXPECT_THAT(g->rouletteValance, ElementsAreArray(expected));
    EXPECT_EQ(getRouletteValance(), "");
}

// Text that is no number, as well as nan and inf, adds 0, so "5:nan:5" gives 50, 50, 100. The "7x"
// counts as 7, and the empty part after the last colon repeats the 70. Values too large stop at
// the int limits, and an eleventh part is ignored.
INSTANTIATE_TEST_SUITE_P(
    Texts, RouletteOddsTest,
    ::testing::Values(OddsCase{"10:20:30:40", {100, 300, 600, 1000}},
                      OddsCase{"12.5:12.5", {125, 250}}, OddsCase{"33.37:33.37", {333, 666}},
                      OddsCase{"10:10:10:10:10:10:10:10:10:10:10",
                               {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
                      OddsCase{"1e300", {INT_MAX}}, OddsCase{"-1e300", {INT_MIN}},
                      OddsCase{"nan", {0}}, OddsCase{"inf:5", {0, 50}},
                      OddsCase{"5:nan:5", {50, 50, 100}}, OddsCase{"abc:7x:", {0, 70, 70}},
                      OddsCase{"1e300:1e300", {INT_MAX, INT_MAX}}));

// --- Each answer: what it takes from the bridge and whether the tick goes on ---

struct AnswerCase {
    const char* name;
    const char* native;
    std::string text;  // for a text native
    int number;        // for an int native
    bool pending;      // the purchase, invitation or social action is awaited
    bool inFriendShop;
    // Whether the bridge is empty after the tick; if not, it must still hold exactly what was
    // posted.
    bool taken;
    // Whether the tick stops at this answer, seen by its count not going up.
    bool endsTick;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

// What the bridge holds for the native, as text.
std::string held(const std::string& native) {
    // These reads leave the answer in place, which the table test relies on: it reads once before
    // the tick and again after it.
    if (native == "nativeQvmUploadedProfileImgUrl") return getQvmUploadedProfileImgUrl();
    if (native == "nativeSetCash") return std::to_string(getCash());
    if (native == "nativeSetCashBonus") return std::to_string(getCashBonus());
    if (native == "nativeSetCoinBonus") return std::to_string(getCoinBonus());
    if (native == "nativeSetItemBonus") return std::to_string(getItemBonus());
    if (native == "nativeRouletteValance") return getRouletteValance();
    if (native == "nativeSetSocialActionResult") return getSocialActionResult();
    if (native == "nativeSetInviteResult") return std::to_string(getInviteResult());
    if (native == "nativeSetSyncSocialData") return getSyncSocialData();
    if (native == "nativeSetLoadSocialData") return getLoadSocialData();
    if (native == "nativeSetFriendData") return getFriendData();
    if (native == "nativeSetSyncFriendList") return getSyncFriendList();
    // A misspelt name in a row would otherwise read as an empty bridge and could pass for a taken
    // answer.
    ADD_FAILURE() << "no answer native " << native;
    return "";
}

class AnswerTableTest : public TickAnswersTest, public ::testing::WithParamInterface<AnswerCase> {};

// Answers that belong to a step not open now wait in the bridge for a later tick; they are neither
// lost nor used at the wrong time.
TEST_P(AnswerTableTest, AnAnswerIsTakenOnlyByItsOpenStepAndOnlyTheVisitAnswersEndTheTick) {
    const AnswerCase& c = GetParam();
    Game* g = startAnswering();
    // One column sets both flags, as each row posts a single answer and the flag of the other kind
    // then has nothing to act on.
    g->isPaying = c.pending;
    g->isInvitePending = c.pending;
    g->isFriendCafe = c.inFriendShop;
    const int ticksBefore = g->tickCount;
    const std::string native = c.native;
    // An empty text marks a number native, so a row for a text native needs a text that is not
    // empty.
    const bool isNumber = c.text.empty();
    if (isNumber)
        postAnswer(native, c.number);
    else
        postAnswer(native, c.text);
    // For an answer left waiting this is the expected value itself: "invite_unasked" must still
    // read "1" after the tick.
    const std::string posted = held(native);

    tick();

    EXPECT_EQ(held(native), c.taken ? (isNumber ? "0" : "") : posted);
    EXPECT_EQ(g->tickCount, ticksBefore + (c.endsTick ? 0 : 1));
}

// Unasked answers differ by kind: an unasked purchase is taken and dropped, while an unasked
// invitation result stays. A friend's shop ends the tick whether it loaded or failed, but the
// friend list does so only on failure.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTableTest,
    ::testing::Values(
        AnswerCase{"photo", "nativeQvmUploadedProfileImgUrl", "cancel", 0, false, false, true,
                   false},
        AnswerCase{"purchase", "nativeSetCash", "", 650, true, false, true, false},
        AnswerCase{"purchase_unasked", "nativeSetCash", "", 650, false, false, true, false},
        AnswerCase{"topaz_gift", "nativeSetCashBonus", "", 5, false, false, true, false},
        AnswerCase{"coin_gift", "nativeSetCoinBonus", "", 5, false, false, true, false},
        AnswerCase{"item_gift", "nativeSetItemBonus", "", 20001, false, false, true, false},
        AnswerCase{"odds", "nativeRouletteValance", "10", 0, false, false, true, false},
        AnswerCase{"social_action_unasked", "nativeSetSocialActionResult", "apply_success", 0,
                   false, true, false, false},
        AnswerCase{"invite", "nativeSetInviteResult", "", 1, true, true, true, false},
        AnswerCase{"invite_unasked", "nativeSetInviteResult", "", 1, false, true, false, false},
        AnswerCase{"social_sync", "nativeSetSyncSocialData", "profile_img=x;", 0, false, false,
                   true, false},
        AnswerCase{"social_sync_on_a_visit", "nativeSetSyncSocialData", "profile_img=x;", 0, false,
                   true, false, false},
        AnswerCase{"way_home", "nativeSetLoadSocialData", "no_data", 0, false, true, true, false},
        AnswerCase{"friend_shop", "nativeSetFriendData", "level=9;", 0, false, false, true, true},
        AnswerCase{"friend_shop_failed", "nativeSetFriendData", "friend_data_fail", 0, false, false,
                   true, true},
        AnswerCase{"friend_list", "nativeSetSyncFriendList", "friend_list=5|9|Bo|;", 0, false,
                   false, true, false},
        AnswerCase{"friend_list_failed", "nativeSetSyncFriendList", "friend_list_fail", 0, false,
                   false, true, true}));

// --- All twelve at once ---

TEST_F(TickAnswersTest, OneTickTakesAllTwelveInOrderAndEndsAfterTheFriendsShop) {
    Game* g = startAnswering();
    testkit::LoopbackServer server;
    // This suite has no server of its own, so the test starts one for the photo alone.
    server.route("/me_74.jpg", photo(writable, 30, 20));
    g->isPaying = true;
    g->isInvitePending = true;
    // The friend that "apply_success" is about; the same id is looked for in the friend list after
    // the tick.
    g->friendId = 777;
    g->friendCafeName = "Mia";
    const int cash = g->cash;
    const int coin = g->coin;
    const int ticksBefore = g->tickCount;
    const int stamp = g->timeStamp;

    postAnswer("nativeQvmUploadedProfileImgUrl", server.url("/me_74.jpg"));
    postAnswer("nativeSetCash", 650);
    postAnswer("nativeSetCashBonus", 5);
    postAnswer("nativeSetCoinBonus", 70);
    postAnswer("nativeSetItemBonus", 20001);
    postAnswer("nativeRouletteValance", "50:50");
    postAnswer("nativeSetSocialActionResult", "apply_success");
    postAnswer("nativeSetInviteResult", 1);
    postAnswer("nativeSetSyncSocialData", "profile_img=http://h/p.jpg;");
    postAnswer("nativeSetLoadSocialData", "no_data");
    postAnswer("nativeSetFriendData", "friend_data_fail");
    postAnswer("nativeSetSyncFriendList", "friend_list=5|9|Bo|;");
    // Moves the clock on by 30 seconds. Without it the time stamp could be equal after a finished
    // tick too, and comparing it would prove nothing.
    engine::Clock::place(engine::Clock::time() + 30);
    tick();

    // The photo's busy indicator, the purchase and the three gifts synced, then the
    // invitation, the way home and the friend's shop each end Java's busy indicator.
    std::vector<std::string> order;
    // Only these two methods are kept, so other calls to Java in between do not disturb the order
    // being compared.
    for (const JavaCall& call : java.calls()) {
        if (call.method == "playActivity" || call.method == "setLoginSession")
            order.push_back(call.method);
    }
    EXPECT_THAT(order,
                ElementsAre("playActivity", "setLoginSession", "setLoginSession", "setLoginSession",
                            "setLoginSession", "playActivity", "playActivity", "playActivity"));
    EXPECT_EQ(g->cash, cash + 650 + 5);
    EXPECT_EQ(g->coin, coin + 70);
    EXPECT_EQ(g->presentItems->count(), 1u);
    // "50:50" gives 500 and then 1000, so the second entry shows that both parts were read.
    EXPECT_EQ(g->rouletteValance[1], 1000);
    EXPECT_EQ(g->isFriend, 1);
    ASSERT_EQ(g->friends->count(), 2u);
    EXPECT_EQ(g->friends->at(1)->id, 777);
    // The social sync comes after the photo.
    EXPECT_EQ(g->memberProfileImg, "http://h/p.jpg");
    // The last alert is the friend's shop's.
    EXPECT_EQ(alertMessage(g), "Unstable connection.\nPlease try again later.");
    EXPECT_FALSE(g->isFriendCafe);
    for (const std::string& left : {getQvmUploadedProfileImgUrl(), getRouletteValance(),
                                    getSyncSocialData(), getLoadSocialData(), getFriendData()})
        EXPECT_EQ(left, "");
    EXPECT_EQ(getCash() + getCashBonus() + getCoinBonus() + getItemBonus() + getInviteResult(), 0);

    // The tick ended there: no time stamp, no count, and the friend list waits.
    EXPECT_EQ(g->tickCount, ticksBefore);
    // The clock had moved on, so an unchanged stamp means that the tick left before it reached
    // that step.
    EXPECT_EQ(g->timeStamp, stamp);
    EXPECT_EQ(getSyncFriendList(), "friend_list=5|9|Bo|;");

    // The second tick finds only the friend list waiting. The list replaces the friends already
    // held and is not added to them: the count stays 2, with 5 where 777 was.
    tick();
    EXPECT_EQ(getSyncFriendList(), "");
    ASSERT_EQ(g->friends->count(), 2u);
    EXPECT_EQ(g->friends->at(1)->id, 5);
    // Two ticks ran but the count rose by one, because the first ended early.
    EXPECT_EQ(g->tickCount, ticksBefore + 1);
    EXPECT_GT(g->timeStamp, stamp);
}

}  // namespace
