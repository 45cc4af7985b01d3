// Taps on kiosks, through Game::boxCallback on a launched game with the sample catalogue: the
// running round's popup, the finished round collected for a heart with its drops and its
// chance of a collection piece, and the part-time popups for the owner and a visiting friend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/reward_drops.h"
#include "chain_kit.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "tap_kit.h"

namespace {

using cafe_test::HookRecorder;
using cafe_test::shownPopups;
using cafe_test::sounds;
using engine::Point;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The kiosk sprite's place in pixels; later checks are offsets from it. The experience drop at
// (-25, 50), for example, must start at (375, 350), and the heart effect at (0, 30) must stand at
// (400, 330).
constexpr Point kKioskAt{400, 300};
// The sample's first kiosk pays 150 coins and 5 exp a round, 30 coins and 2 exp a part-timer.
constexpr int kRoundCoins = 150;
constexpr int kRoundExp = 5;

// A test here starts a shop, puts a kiosk in the wanted state, sends the tap straight to
// boxCallback and then reads popups, labels, sounds and hooks. No touch is simulated, so the
// kiosk's position matters for the effects but not for hitting it.
class KioskTapsTest : public cafe_test::TapFixture {
  protected:
    // A kiosk of the sample's first row on (4, 4), its sprite at kKioskAt.
    engine::RefPtr<Box> kiosk(Game* g, int state, int duration = 1800, int elapsed = 0) {
        // The catalogue index is left at the helper's default here. The test about missing
        // catalogue rows calls the helper itself, because it needs to pass an index of its own.
        engine::RefPtr<Box> box = object(g, kBoxKiosk, state, 0, Point(4, 4));
        box->sprite->setPositionInPixels(kKioskAt);
        box->duration = duration;
        box->elapsed = elapsed;
        box->name = "Cotton Candy Stand";
        box->imageKey = "vending_1";
        // Both marks start visible so that a collected round can be seen to hide them. If they
        // started hidden, the visibility checks after the tap would pass without proving anything.
        box->infoSprite->setVisible(true);
        box->readySprite->setVisible(true);
        return box;
    }

    static std::string text(const engine::Label* label) { return label->string(); }

    // Drops are told apart by tag, a base for the kind plus the amount or item id, so the coin
    // drop of a 150 coin round is found under kCoinDropTag + 150. The result is null when no drop
    // has the tag, so a test must assert it before reading through it.
    static const engine::Sprite* dropTagged(const Game* g, int tag) {
        for (const engine::Sprite* drop : *g->rewardDrops)
            if (drop->tag() == tag) return drop;
        return nullptr;
    }
};

// --- The owner's round ---

TEST_F(KioskTapsTest, ARunningRoundShowsWhatIsLeftItsPriceNameAndPicture) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // 5040 - 1500 leaves 3540 seconds, which is 59 minutes and 0 seconds and is priced at 1.
    engine::RefPtr<Box> box = kiosk(g, kKioskRunning, 5040, 1500);
    g->boxCallback(box.get());

    const VendingInfoViewParts& parts = g->vendingInfoParts;
    EXPECT_EQ(shownPopups(g), "kiosk");
    EXPECT_TRUE(g->popupCover->isVisible());
    EXPECT_EQ(text(parts.vendingTimeLabel), "59min 0sec");
    EXPECT_EQ(text(parts.priceLabel), "1");
    EXPECT_EQ(text(parts.nameLabel), "Cotton Candy Stand");
    // The picture is read from the writeable folder rather than the bundled images, and its file
    // name is the box's imageKey with "_1" added: "vending_1" becomes "vending_1_1.png".
    const std::string picture = g->writeablePath + "/item/vending/vending_1_1.png";
    EXPECT_EQ(parts.picture->textureFile(), picture);
    const engine::Texture* texture = parts.picture->texture();
    ASSERT_TRUE(texture);
    // The sprite must show the whole of the new texture. A rectangle left from an earlier picture
    // of another size would crop it or reach past its edge.
    EXPECT_EQ(parts.picture->textureRect(),
              engine::Rect(0, 0, texture->contentSize().width, texture->contentSize().height));

    // The same popup is filled again from the changed box. 7300 - 3700 leaves exactly 3600
    // seconds, so the hour part appears and the price steps from 1 to 2; both prices fit the whole
    // hours left plus one.
    box->duration = 7300;
    box->elapsed = 3700;
    g->boxCallback(box.get());
    EXPECT_EQ(text(parts.vendingTimeLabel), "1hr 0min 0sec");
    EXPECT_EQ(text(parts.priceLabel), "2");
}

TEST_F(KioskTapsTest, WithoutAHeartTheRoundWaitsAndTheHeartsAreOffered) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // action holds the hearts. With none left the tap must stop before it touches the round, so
    // coins, hearts, state, drops and hooks are compared with what they were.
    g->action = 0;
    engine::RefPtr<Box> box = kiosk(g, kKioskDone);
    const int coins = g->coin;
    // The recorder is made just before the tap, after the shop has started and the kiosk is in
    // place, so an empty list speaks for the tap alone.
    HookRecorder hooks;
    g->boxCallback(box.get());

    EXPECT_EQ(shownPopups(g), "confirm");
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 202);
    EXPECT_EQ(text(g->confirmViewParts.confirmTitleLabel), "Insufficient hearts");
    EXPECT_EQ(text(g->confirmViewParts.confirmMessageLabel),
              g->translate("Insufficient_hearts_info"));
    EXPECT_EQ(box->state, kKioskDone);
    EXPECT_EQ(g->coin, coins);
    EXPECT_EQ(g->action, 0);
    EXPECT_TRUE(g->rewardDrops->empty());
    EXPECT_THAT(hooks.calls, IsEmpty());
    EXPECT_THAT(sounds(), ElementsAre("sound/uiclick.wav"));
}

TEST_F(KioskTapsTest, TheLastHeartCollectsTheRoundAndStartsANewOneSavedAtOnce) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    g->action = 1;
    const int coins = g->coin;
    const int exp = g->exp;
    // The 7 elapsed seconds are there so that the reset to 0 shows. With the default of 0 a round
    // that was never restarted would look the same.
    engine::RefPtr<Box> box = kiosk(g, kKioskDone, 1800, 7);
    // The layer count is taken before the tap and later checks are relative to it, one more while
    // the heart effect plays and the same number again once it has gone.
    const size_t layers = g->effectLayers->count();
    // This round is shorter than an hour, so a piece needs a draw divisible by 8, and 1 is not.
    // The script is cleared right after the tap, so the frames stepped below do not eat leftover
    // values.
    engine::Random::script({1, 1, 1});  // no piece
    // Calls made while the shop started are dropped, so a setData found below can come only from
    // the tap.
    java.clear();
    HookRecorder hooks;
    g->boxCallback(box.get());
    engine::Random::clearScript();

    EXPECT_EQ(g->coin, coins + kRoundCoins);
    EXPECT_EQ(g->exp, exp + kRoundExp);
    EXPECT_EQ(g->action, 0);
    EXPECT_EQ(text(g->actionLabel), "0");
    EXPECT_EQ(box->state, kKioskRunning);
    EXPECT_EQ(box->elapsed, 0);
    EXPECT_FALSE(box->infoSprite->isVisible());
    EXPECT_FALSE(box->readySprite->isVisible());
    // ElementsAre fixes the order as well as the content: the save comes first, then the quest
    // checks, then the achievement. The quest hook is told the gain of 150, while the achievement
    // hook is told the new total, which is why g->coin is read after the tap.
    EXPECT_THAT(hooks.calls,
                ElementsAre(HookCall{Hook::kSaveData}, HookCall{Hook::kQuestCheck, "pickup", 0, 1},
                            HookCall{Hook::kQuestCheck, "pickup", 50000, 1},
                            HookCall{Hook::kQuestCheck, "get_coin", 0, kRoundCoins},
                            HookCall{Hook::kAchieveCheck, "coin", 0, g->coin}));
    EXPECT_THAT(java.methods(), Contains("setData")) << "saved before any tick";
    EXPECT_THAT(sounds(), ElementsAre("sound/itemdrop.wav"));

    // The drops jump out of the kiosk; the amounts are in already.
    ASSERT_EQ(g->rewardDrops->count(), 2u);
    // The tags carry the amounts, base plus 5 for experience and base plus 150 for coins, so
    // finding a drop also proves its amount.
    const engine::Sprite* expDrop = dropTagged(g, kExpDropTag + kRoundExp);
    const engine::Sprite* coinDrop = dropTagged(g, kCoinDropTag + kRoundCoins);
    ASSERT_TRUE(expDrop && coinDrop);
    EXPECT_EQ(expDrop->textureFile(), "image/ui/cafe/light_lv.png");
    EXPECT_EQ(coinDrop->textureFile(), "image/ui/cafe/light_coin.png");
    EXPECT_EQ(expDrop->zOrder(), 500);
    EXPECT_EQ(expDrop->parent(), g->mapLayer);
    EXPECT_EQ(expDrop->positionInPixels(), kKioskAt + Point(-25, 50));
    EXPECT_EQ(coinDrop->positionInPixels(), kKioskAt + Point(25, 50));

    ASSERT_EQ(g->effectLayers->count(), layers + 1);
    const engine::Layer* heart = g->effectLayers->last();
    EXPECT_EQ(heart->positionInPixels(), kKioskAt + Point(0, 30));
    ASSERT_EQ(heart->children().size(), 2u);
    // The effect is built from two sprites in this order, the heart picture and then the digit.
    // Texture 1 of the pink digits stands for the one heart spent.
    EXPECT_EQ(dynamic_cast<const engine::Sprite*>(heart->children()[0])->textureFile(),
              "image/ui/etc/heart_minus.png");
    EXPECT_EQ(dynamic_cast<const engine::Sprite*>(heart->children()[1])->texture(),
              g->pinkDigitTextures[1].get());

    // The first jump goes 50 aside at the layout's scale; the next hop has barely begun.
    const float aside = 50 * g->layoutScale;
    stepSeconds(0.3);
    // The two drops jump apart, experience to the left and coins to the right. At a layout scale
    // of 1 they are expected near x = 325 and x = 475, give or take 10, because the next hop may
    // have moved them a little.
    EXPECT_NEAR(expDrop->positionInPixels().x, kKioskAt.x - 25 - aside, aside / 5);
    EXPECT_NEAR(coinDrop->positionInPixels().x, kKioskAt.x + 25 + aside, aside / 5);
    // Each drop hops, waits and flies to the HUD, and is gone.
    stepSeconds(3);
    EXPECT_TRUE(g->rewardDrops->empty());
    // The heart's layer has to leave the list too; otherwise collected rounds would pile up layers
    // there.
    EXPECT_EQ(g->effectLayers->count(), layers);
}

// One row gives the length of the round, the scripted first draw and whether a piece must drop.
// The length decides which odds apply, so the same draw can win in one row and lose in another.
struct PieceCase {
    int duration;
    long draw;  // the first draw decides on a piece, the next one picks it
    bool drops;
};

class KioskPieceTest : public KioskTapsTest, public ::testing::WithParamInterface<PieceCase> {};

// A piece drops when the first draw is divisible by 4 for a round of at least 3600 seconds, or by
// 8 for a shorter one. Draw 4 shows the difference: 4 % 4 = 0 wins at 3600 seconds, while 4 % 8 =
// 4 loses at 3599.
TEST_P(KioskPieceTest, ARoundOfAnHourGivesAPieceOneTimeInFourAShorterOneInEight) {
    const PieceCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // The hearts are left as the started shop has them. The test relies on there being at least
    // one, since without a heart the tap would offer hearts and drop nothing.
    engine::RefPtr<Box> box = kiosk(g, kKioskDone, c.duration);
    const int owned = g->collections->at(5)->count;
    HookRecorder hooks;
    // The first value comes from the case; with this catalogue the second, 29, leads to the
    // collection row at index 5, whose item id is 10005. A losing case leaves values unused, and
    // the clear after the tap removes them.
    engine::Random::script({c.draw, 29, 1, 1, 1, 1});
    g->boxCallback(box.get());
    engine::Random::clearScript();

    const engine::Sprite* piece = dropTagged(g, kPieceDropTag + 10005);
    // The quest hook for the piece fires during the tap, before the drop has landed. The owned
    // count is credited only later, so the two are checked at different times.
    const HookCall got{Hook::kQuestCheck, "get", 10005, 1};
    if (!c.drops) {
        EXPECT_EQ(g->rewardDrops->count(), 2u);
        EXPECT_THAT(hooks.calls, Not(Contains(got)));
        return;
    }
    ASSERT_EQ(g->rewardDrops->count(), 3u);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->textureFile(), "image/collection/coll_small_10005.png");
    EXPECT_NEAR(piece->positionInPixels().y, kKioskAt.y + 30, 10);
    EXPECT_THAT(hooks.calls, Contains(got));

    // The chain credits the piece once it lands.
    stepSeconds(3.5);
    EXPECT_TRUE(g->rewardDrops->empty());
    EXPECT_EQ(g->collections->at(5)->count, owned + 1);
}

// The rows sit on both sides of the hour. Below it 0 and 16 are divisible by 8 while 4 and 7 are
// not; from 3600 seconds on 0 and 4 are divisible by 4 while 2 is not, and a round of eight hours
// still uses 4, as 9 % 4 = 1 loses.
INSTANTIATE_TEST_SUITE_P(Odds, KioskPieceTest,
                         ::testing::Values(PieceCase{3599, 0, true}, PieceCase{3599, 4, false},
                                           PieceCase{3599, 16, true}, PieceCase{3599, 7, false},
                                           PieceCase{3600, 4, true}, PieceCase{3600, 0, true},
                                           PieceCase{3600, 2, false}, PieceCase{28800, 9, false}),
                         [](const auto& info) {
                             // GoogleTest needs unique test names of letters and digits, so a pair
                             // of duration and draw must not appear twice in the list. The first
                             // row becomes "Round3599Draw0".
                             return "Round" + std::to_string(info.param.duration) + "Draw" +
                                    std::to_string(info.param.draw);
                         });

// --- Part-time jobs ---

TEST_F(KioskTapsTest, TheWorkPopupShowsTheRoundItsShareAndTheWorkersName) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    standInPartTimePopups(g);
    // The temporary reference ends with this statement, so the friend list has to keep its own for
    // the lookup during the tap.
    g->friends->append(engine::makeRef<Friend>(77, 12, "Mina", 0, "", false).get());
    // 1500 of 5040 seconds are worked: 5040 is 1h 24m, 1500 is 25m 0s, and 150000 / 5040 = 29.76
    // is cut down to 29 percent. The 3540 seconds left cost 1 to finish at once.
    engine::RefPtr<Box> box = kiosk(g, kKioskPartTimeRunning, 5040, 1500);
    box->partTimerId = 77;
    // This name differs from the friend's on purpose. The tap must find friend 77 in the list and
    // write "Mina" back to the box, not merely show it.
    box->partTimerName = "saved name";
    // The local reference holds the photo for the whole test. The popup is expected to show this
    // very texture, which is why textures are compared and not file names.
    engine::RefPtr<engine::Sprite> photo = engine::Sprite::createWithTexture(
        engine::TextureCache::shared().addImage("image/ui/popup/alba_photo_77.png"));
    box->partTimerPicture = photo.get();
    g->boxCallback(box.get());

    const PartTimeWorkViewParts& parts = g->partTimeWorkViewParts;
    EXPECT_EQ(shownPopups(g), "work");
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(text(parts.durationLabel), " / 1h 24m");
    EXPECT_EQ(text(parts.workedTimeLabel), "25m 0s");
    EXPECT_EQ(text(parts.percentLabel), "29 %");
    EXPECT_EQ(parts.progressBar->percentage(), 29);
    EXPECT_EQ(text(parts.instantPriceLabel), "1");
    EXPECT_TRUE(parts.instantPriceLabel->isVisible());
    EXPECT_TRUE(parts.instantButton->isVisible());
    EXPECT_EQ(box->partTimerName, "Mina");
    EXPECT_EQ(text(parts.messageLabel), "Mina is currently\ndoing a part-time job");
    EXPECT_EQ(parts.workerPicture->texture(), photo->texture());

    // A visitor sees the same without the instant finish.
    g->partTimeWorkView->setVisible(false);
    visitFriend(g, 1);
    g->boxCallback(box.get());
    EXPECT_EQ(shownPopups(g), "work");
    EXPECT_FALSE(parts.instantPriceLabel->isVisible());
    EXPECT_FALSE(parts.instantButton->isVisible());
}

TEST_F(KioskTapsTest, AWorkerOffTheFriendListKeepsTheSavedName) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    standInPartTimePopups(g);
    // Only the built-in friend shares the id, and it is no worker.
    g->friends->at(0)->id = 88;
    // 60 of 600 seconds is 10 percent, and a length without hours drops the hour part, giving " /
    // 10m".
    engine::RefPtr<Box> box = kiosk(g, kKioskPartTimeRunning, 600, 60);
    box->partTimerId = 88;
    box->partTimerName = "Jun";
    g->boxCallback(box.get());
    EXPECT_EQ(box->partTimerName, "Jun");
    EXPECT_EQ(text(g->partTimeWorkViewParts.messageLabel),
              "Jun is currently\ndoing a part-time job");
    EXPECT_EQ(text(g->partTimeWorkViewParts.durationLabel), " / 10m");
    EXPECT_EQ(text(g->partTimeWorkViewParts.percentLabel), "10 %");
}

TEST_F(KioskTapsTest, ARoundOfNoLengthShowsNoShareDone) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    standInPartTimePopups(g);
    // A length of 0 would divide by zero, and -30 would give a negative share for 40 seconds
    // worked. Both must read as 0 percent of "0s".
    for (int duration : {0, -30}) {
        engine::RefPtr<Box> box = kiosk(g, kKioskPartTimeRunning, duration, 40);
        g->boxCallback(box.get());
        EXPECT_EQ(text(g->partTimeWorkViewParts.percentLabel), "0 %") << duration;
        EXPECT_EQ(g->partTimeWorkViewParts.progressBar->percentage(), 0) << duration;
        EXPECT_EQ(text(g->partTimeWorkViewParts.durationLabel), " / 0s") << duration;
    }
}

TEST_F(KioskTapsTest, AJobDoneShowsWhoWorkedAndWhatTheOwnerCollects) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    standInPartTimePopups(g);
    g->friends->append(engine::makeRef<Friend>(77, 12, "Mina", 0, "", false).get());
    // 1500 replaces the sample's 150 so that the thousands separator shows in the label.
    // Experience keeps the sample's 5.
    g->vendings->at(0)->coin = 1500;
    engine::RefPtr<Box> box = kiosk(g, kKioskPartTimeDone);
    // No saved name is given, so "Mina" can only come from looking up id 77 among the friends.
    box->partTimerId = 77;
    g->boxCallback(box.get());

    const PartTimeCompleteViewParts& parts = g->partTimeCompleteViewParts;
    EXPECT_EQ(shownPopups(g), "done");
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(text(parts.nameLabel), "Mina");
    EXPECT_EQ(text(parts.messageLabel), "has been completed a part-time job");
    EXPECT_EQ(text(parts.coinLabel), "1,500");
    EXPECT_EQ(text(parts.expLabel), "5");
    EXPECT_EQ(parts.collectButton->tag(), 9);
    EXPECT_EQ(box->state, kKioskPartTimeDone) << "the collect button collects";
}

// friendApplyLeft counts the applications left with this friend and applyLeft those left for the
// day; both must be above zero. isFriend may be any value but 0, and a friendId of -1 marks the
// built-in friend.
struct OfferCase {
    const char* name;
    int friendApplyLeft;
    int applyLeft;
    int isFriend;
    int friendId;
    bool offered;
};

class PartTimeOfferTest : public KioskTapsTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(PartTimeOfferTest, IsMadeOnlyWithApplicationsLeftToAFriendOtherThanTheBuiltInOne) {
    const OfferCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    standInPartTimePopups(g);
    g->vendings->at(0)->partTimeCoin = 2500;
    engine::RefPtr<Box> box = kiosk(g, kKioskRunning);
    // The visit comes first and the case's counters and id are written after it, so the tap reads
    // exactly these values whatever the visit helper sets.
    visitFriend(g, c.isFriend);
    g->friendApplyLeft = c.friendApplyLeft;
    g->applyLeft = c.applyLeft;
    g->friendId = c.friendId;
    g->boxCallback(box.get());

    if (!c.offered) {
        // A refusal is silent: no popup, no cover and no click sound.
        EXPECT_EQ(shownPopups(g), "");
        EXPECT_FALSE(g->alertCover->isVisible());
        EXPECT_THAT(sounds(), IsEmpty());
        return;
    }
    EXPECT_EQ(shownPopups(g), "offer");
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(text(g->partTimeRewardViewParts.coinLabel), "2,500");
    EXPECT_EQ(text(g->partTimeRewardViewParts.expLabel), "2");
    EXPECT_THAT(sounds(), ElementsAre("sound/uiclick.wav"));
}

// The first row meets the conditions, and each refused row changes one value of it, so a failure
// points to one condition. The second row shows that a flag of 5 counts as a friend and that a
// single application left is enough.
INSTANTIATE_TEST_SUITE_P(Conditions, PartTimeOfferTest,
                         ::testing::Values(OfferCase{"Allowed", 1, 3, 1, 4242, true},
                                           OfferCase{"AnyFriendFlag", 2, 1, 5, 4242, true},
                                           OfferCase{"NoneLeftWithThisFriend", 0, 3, 1, 4242,
                                                     false},
                                           OfferCase{"NoneLeftToday", 1, 0, 1, 4242, false},
                                           OfferCase{"NotYetAFriend", 1, 3, 0, 4242, false},
                                           OfferCase{"TheBuiltInFriend", 1, 3, 1, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KioskTapsTest, AnAppliedKioskInAFriendsShopSaysSo) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> box = kiosk(g, kKioskApplied);
    visitFriend(g, 1);
    g->boxCallback(box.get());
    EXPECT_EQ(shownPopups(g), "alert");
    EXPECT_EQ(text(g->alertViewParts.titleLabel), "Apply");
    EXPECT_EQ(text(g->alertViewParts.messageLabel), "The kiosk is currently occupied");
    EXPECT_EQ(g->alertViewParts.okButton->tag(), Game::kAlertPlain);
    EXPECT_TRUE(g->alertCover->isVisible());
}

TEST_F(KioskTapsTest, PartTimePopupsNotBuiltYetShowNothing) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // The three popups are taken away after the start. A tap must then do without them, and
    // without the cover, which would otherwise lie over the shop with no popup on it.
    g->partTimeRewardView = nullptr;
    g->partTimeWorkView = nullptr;
    g->partTimeCompleteView = nullptr;
    engine::RefPtr<Box> working = kiosk(g, kKioskPartTimeRunning, 600, 60);
    engine::RefPtr<Box> done = kiosk(g, kKioskPartTimeDone);
    for (Box* box : {working.get(), done.get()}) {
        g->boxCallback(box);
        // The tapped box is still remembered as the selected one although nothing can be shown for
        // it.
        EXPECT_EQ(g->selectedBox, box);
    }
    engine::RefPtr<Box> running = kiosk(g, kKioskRunning);
    // The visit waits until the two job states have been tapped as the owner. A running kiosk
    // leads to the offer only for a visitor; at home it would open the ordinary round popup.
    visitFriend(g, 1);
    g->boxCallback(running.get());
    EXPECT_EQ(shownPopups(g), "");
    EXPECT_FALSE(g->alertCover->isVisible());
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(KioskTapsTest, AKioskNamingNoCatalogueRowOffersNothing) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    standInPartTimePopups(g);
    const int rows = static_cast<int>(g->vendings->count());
    const int coins = g->coin;
    // Valid indexes run from 0 to rows - 1, so these are the nearest ones outside at either end.
    for (int index : {rows, -1}) {
        for (int state : {kKioskDone, kKioskPartTimeDone}) {
            engine::RefPtr<Box> box = object(g, kBoxKiosk, state, 0, Point(4, 4), index);
            g->boxCallback(box.get());
            EXPECT_EQ(box->state, state);
        }
        engine::RefPtr<Box> running = object(g, kBoxKiosk, kKioskRunning, 0, Point(4, 4), index);
        visitFriend(g, 1);
        g->boxCallback(running.get());
        // Back home before the next index, so that the finished states are again tapped as the
        // owner and not as a visitor.
        g->isFriendCafe = false;
    }
    EXPECT_EQ(g->coin, coins);
    EXPECT_EQ(shownPopups(g), "");
    EXPECT_THAT(sounds(), IsEmpty());
}

}  // namespace
