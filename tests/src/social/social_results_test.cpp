// The server's answers to the social actions and part-time steps: each of the fourteen words
// on the shop, the figures and the news; the drops of a collected job; the news queue; the
// part-time popups' buttons with the requests they send; and both sides of a job end to end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "bridge/bridge_values.h"
#include "data/box.h"
#include "data/item_id.h"
#include "data/news.h"
#include "data/states.h"
#include "data/vending.h"
#include "engine/platform/random.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "src/cafe/chain_kit.h"
#include "src/cafe/tap_kit.h"
#include "src/cafe/tick_kit.h"

namespace {

using cafe_test::HookRecorder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Stands for the friend on either side of a job: the sender of the news and the part-timer at the
// kiosk.
constexpr int kFriend = 4242;
// Shared by the kiosk and the news about it. An answer or a button finds the kiosk for a news by
// this number, so the two must match.
constexpr int kSerial = 3;
// The sample's first kiosk: 150 coins and 5 exp a round, 30 coins and 2 exp a part-timer.
constexpr int kRoundCoins = 150;
constexpr int kRoundExp = 5;
constexpr int kJobCoins = 30;
constexpr int kJobExp = 2;
// The number of the first kiosk's catalogue row, carried by the kiosk's picture as its tag and by
// the job news as its item.
constexpr int kKioskItem = 50000;

class SocialResultsTest : public cafe_test::TapFixture {
  protected:
    Game* start() {
        Game* g = startTapShop(false);
        if (!g) return nullptr;
        g->unschedule(&Game::mainTimer);
        // A full hour makes the part-time round 2520 seconds, the figure used throughout.
        g->vendings->at(0)->duration = 3600;
        g->memberId = "me";
        // Known amounts to compare with: 5 hearts, 10 topaz and 30000 coins.
        g->action = 5;
        g->cash = 10;
        g->coin = 30000;
        java.clear();
        return g;
    }
    // Adds a kiosk and selects it, as a tap would. The duration belongs to this kiosk's present
    // round only, the catalogue row keeps its own. The returned reference keeps the kiosk alive
    // even after it leaves the shop.
    engine::RefPtr<Box> kiosk(Game* g, int state, int duration = 3600) {
        engine::RefPtr<Box> box = object(g, kBoxKiosk, state, 0, engine::Point(0, 2));
        box->seq = kSerial;
        box->duration = duration;
        box->sprite->setTag(kKioskItem);
        // Both signs are switched on so that a test can see an answer hide them.
        box->infoSprite->setVisible(true);
        box->readySprite->setVisible(true);
        g->selectedBox = box;
        return box;
    }
    engine::RefPtr<Box> machine(Game* g, int state) {
        engine::RefPtr<Box> box = object(g, kBoxOven, state, 10001, engine::Point(3, 3));
        box->seq = 11;
        box->readySprite->setVisible(true);
        g->selectedBox = box;
        return box;
    }
    // Appends to the end of the queue, whose first news is the one shown and answered. The item is
    // a kiosk row for a job and the amount of topaz for a gift.
    static void addNews(Game* g, int kind, int status, int itemId = kKioskItem,
                        const std::string& name = "Ana") {
        g->newsList->append(
            engine::makeRef<News>(kind, status, kFriend, "", name, kSerial, itemId).get());
    }
    // The answer Java stores for the tick, taken up now.
    void answer(Game* g, const std::string& token, bool pending = true) {
        // True stands for a request already sent. Without it the word must change nothing in the
        // shop.
        g->isSocialActionPending = pending;
        setSocialActionResult(token);
        // The tick would make this call, but it is stopped, so the stored word is taken up by
        // hand.
        g->socialActionCheck();
    }
    // Goes to the callback of the part-time popups, whose tags have meanings of their own: 3
    // accepts here, while in the social popup it restores.
    static void press(Game* g, int tag) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        g->partTimeCallback(sender.get());
    }

  public:
    // The arguments of the calls of this Java method since the last clear.
    std::vector<std::string> sent(const char* method) const {
        // Public because the checks in the table of words are functions outside the class and are
        // handed the test itself.
        std::vector<std::string> found;
        for (const JavaCall& call : java.calls())
            if (call.method == method) found.push_back(call.argument);
        return found;
    }

  protected:
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    static int countDrops(const Game* g, int tag) {
        int n = 0;
        // Adds 1 for a drop whose tag fits. The tag holds both kind and amount, so a drop with a
        // wrong amount is not counted.
        for (const engine::Sprite* drop : *g->rewardDrops) n += drop->tag() == tag;
        return n;
    }
};

// --- The fourteen words ---

enum class Scene { ownKiosk, ownKioskDone, ownJobDone, friendKiosk, friendMachine, gift };

struct TokenCase {
    const char* name;
    const char* token;
    Scene scene;
    // Runs after the steps common to all words. The box is null for a gift, which has no object in
    // the shop.
    std::function<void(Game*, Box*, const HookRecorder&, SocialResultsTest&)> check;
};

// GoogleTest finds this by the argument's type and prints the name. Otherwise it would print the
// raw bytes of the struct.
void PrintTo(const TokenCase& c, std::ostream* out) {
    *out << c.name;
}

class TokenTest : public SocialResultsTest, public ::testing::WithParamInterface<TokenCase> {};

// Sets up the scene the word belongs to, opens both popups, delivers the word and checks what all
// words share: the offer closed, the indicator off, the word used up and the buttons released a
// frame later. The row's own check comes after that.
TEST_P(TokenTest, EachWordClosesTheRequestAndMakesItsOwnChange) {
    const TokenCase& c = GetParam();
    Game* g = start();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> box;
    switch (c.scene) {
        // The owner has a request, kind 0, for a kiosk that is still in its own round.
        case Scene::ownKiosk:
            box = kiosk(g, kKioskRunning);
            addNews(g, 0, 0);
            break;
        // As before, but the kiosk's own round is over and not yet collected, so accepting has to
        // pay it out first.
        case Scene::ownKioskDone:
            box = kiosk(g, kKioskDone);
            addNews(g, 0, 0);
            break;
        // Serves both ends of a finished job: the owner collecting at the kiosk and the part-timer
        // being paid for the news of kind 1.
        case Scene::ownJobDone:
            box = kiosk(g, kKioskPartTimeDone, 2520);
            box->partTimerId = kFriend;
            box->partTimerFrame->setVisible(true);
            box->applyDoneSprite->setVisible(true);
            addNews(g, 1, 3);
            break;
        // Only one application is left for this friend, so that a success uses up the last one and
        // the signs for applying have to go.
        case Scene::friendKiosk:
            visitFriend(g, 1);
            g->friendApplyLeft = 1;
            g->applyLeft = 40;
            g->friendStealLeft = 1;
            g->stealLeft = 15;
            g->friendRestoreLeft = 2;
            box = kiosk(g, kKioskRunning);
            box->applySprite->setVisible(true);
            break;
        case Scene::friendMachine:
            visitFriend(g, 1);
            g->friendStealLeft = 1;
            g->stealLeft = 15;
            g->friendRestoreLeft = 2;
            box = machine(g, kMachineDone);
            break;
        // The gift holds 20 topaz, which come on top of the 10 from the start.
        case Scene::gift:
            addNews(g, 4, 7, 20);
            break;
    }
    // Opened in every scene, even where it does not belong, so that each word has an offer to
    // close.
    g->refreshSocialPopupView(1);
    g->partTimeApplyView->setVisible(true);
    // Cleared after the scene is built, so the indicator call checked below comes from the answer.
    java.clear();
    engine::Random::script({1, 1});  // no collection piece
    HookRecorder hooks;

    answer(g, c.token);

    // The offer is gone; an answer that shows a mode shows it afresh.
    EXPECT_FALSE(shown(g->socialPopupViewParts.yesButton));
    // accept_success is exempt from this check. After the other words the view must be hidden.
    EXPECT_FALSE(shown(g->partTimeApplyView) && std::string(c.token) != "accept_success");
    EXPECT_THAT(sent("playActivity"), Contains("0"));
    // The stored word is emptied once it is read, or the next tick would apply it a second time.
    EXPECT_EQ(getSocialActionResult(), "");
    EXPECT_TRUE(g->isSocialActionPending) << "the buttons rest a moment longer";
    // One frame is enough to release the buttons. The tests that go through a whole job need the
    // same frame between an answer and the next press.
    stepFrames(1);
    EXPECT_FALSE(g->isSocialActionPending);
    c.check(g, box.get(), hooks, *this);
}

INSTANTIATE_TEST_SUITE_P(
    Words, TokenTest,
    ::testing::Values(
        TokenCase{"apply_success", "apply_success", Scene::friendKiosk,
                  [](Game* g, Box* k, const HookRecorder& hooks, SocialResultsTest&) {
                      EXPECT_EQ(k->state, kKioskApplied);
                      EXPECT_TRUE(k->partTimerFrame->isVisible());
                      EXPECT_FALSE(k->applySprite->isVisible());
                      // Both counters go down together: the one for this friend from 1 to 0 and
                      // the day's from 40 to 39.
                      EXPECT_EQ(g->friendApplyLeft, 0);
                      EXPECT_EQ(g->applyLeft, 39);
                      // The label may not exist in this scene. That is accepted as a count of
                      // zero.
                      EXPECT_EQ(g->socialCountLabels[2] ? g->socialCountLabels[2]->string() : "x0",
                                "x0");
                      EXPECT_FALSE(k->infoSprite->isVisible()) << "no applications left";
                      EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                                  Contains(HookCall{Hook::kQuestCheck, "apply", 2, 1}));
                      EXPECT_EQ(g->achieveData[7], 1);
                  }},
        TokenCase{"apply_fail", "apply_fail", Scene::friendKiosk,
                  [](Game* g, Box* k, const HookRecorder&, SocialResultsTest&) {
                      // The kiosk is marked as taken although the application failed, because
                      // another friend has it. The player's own applications are not used up.
                      EXPECT_EQ(k->state, kKioskApplied);
                      EXPECT_TRUE(k->partTimerFrame->isVisible());
                      EXPECT_TRUE(g->alertView->isVisible());
                      EXPECT_TRUE(g->alertCover->isVisible());
                      EXPECT_EQ(g->alertViewParts.messageLabel->string(),
                                g->translate("Other friend has just request a part time job"));
                      EXPECT_EQ(g->friendApplyLeft, 1) << "no counter moves";
                  }},
        TokenCase{"accept_success", "accept_success", Scene::ownKioskDone,
                  [](Game* g, Box* k, const HookRecorder& hooks, SocialResultsTest&) {
                      // The owner's finished round pays its 150 coins before the part-timer's
                      // round overwrites the kiosk's state and time.
                      EXPECT_EQ(g->coin, 30000 + kRoundCoins) << "the finished round first";
                      EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
                      // The list is exact and in order: the pickup in general, the pickup of this
                      // item, the coins, and only then the accepted job.
                      EXPECT_THAT(
                          hooks.of(Hook::kQuestCheck),
                          ElementsAre(HookCall{Hook::kQuestCheck, "pickup", 0, 1},
                                      HookCall{Hook::kQuestCheck, "pickup", kKioskItem, 1},
                                      HookCall{Hook::kQuestCheck, "get_coin", 0, kRoundCoins},
                                      HookCall{Hook::kQuestCheck, "apply", 1, 1}));
                      EXPECT_EQ(k->state, kKioskPartTimeRunning);
                      // 70 percent of the 3600 seconds in the catalogue row, counted from zero.
                      EXPECT_EQ(k->duration, 2520);
                      EXPECT_EQ(k->elapsed, 0);
                      // The part-timer's id and name are copied from the news, which is then
                      // removed. Collecting later relies on the id kept at the kiosk.
                      EXPECT_EQ(k->partTimerId, kFriend);
                      EXPECT_EQ(k->partTimerName, "Ana");
                      EXPECT_FALSE(k->infoSprite->isVisible());
                      EXPECT_TRUE(k->partTimerFrame->isVisible());
                      EXPECT_TRUE(g->newsList->empty());
                  }},
        TokenCase{"refuse_success", "refuse_success", Scene::ownKiosk,
                  [](Game* g, Box* k, const HookRecorder&, SocialResultsTest&) {
                      // Refusing only removes the news, the kiosk goes on with its round.
                      EXPECT_TRUE(g->newsList->empty());
                      EXPECT_EQ(k->state, kKioskRunning);
                  }},
        TokenCase{"reward_success", "reward_success", Scene::ownJobDone,
                  [](Game* g, Box* k, const HookRecorder& hooks, SocialResultsTest&) {
                      EXPECT_EQ(k->state, kKioskRunning);
                      // The next round is the owner's again, so it takes the full 3600 seconds and
                      // not the part-timer's 2520.
                      EXPECT_EQ(k->duration, 3600);
                      // Collecting costs one of the 5 hearts and brings the full 150 coins of the
                      // round.
                      EXPECT_EQ(g->action, 4);
                      EXPECT_EQ(g->coin, 30000 + kRoundCoins);
                      EXPECT_FALSE(k->partTimerFrame->isVisible());
                      EXPECT_FALSE(k->applyDoneSprite->isVisible());
                      EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
                      ASSERT_FALSE(g->effectLayers->empty()) << "the heart sign rises";
                      EXPECT_THAT(
                          hooks.of(Hook::kQuestCheck),
                          Contains(HookCall{Hook::kQuestCheck, "get_coin", 0, kRoundCoins}));
                  }},
        TokenCase{"reward_check_success", "reward_check_success", Scene::ownJobDone,
                  [](Game* g, Box* k, const HookRecorder& hooks, SocialResultsTest&) {
                      // The part-timer gets the job's 30 coins, not the kiosk's 150, and no heart
                      // is spent.
                      EXPECT_EQ(g->coin, 30000 + kJobCoins);
                      EXPECT_EQ(k->state, kKioskPartTimeDone) << "the kiosk is the friend's";
                      EXPECT_TRUE(g->newsList->empty());
                      EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
                      EXPECT_THAT(
                          hooks.of(Hook::kQuestCheck),
                          ElementsAre(HookCall{Hook::kQuestCheck, "get_coin", 0, kJobCoins}));
                      (void)kJobExp;
                  }},
        TokenCase{"steal_success", "steal_success", Scene::friendMachine,
                  [](Game* g, Box*, const HookRecorder&, SocialResultsTest&) {
                      EXPECT_TRUE(g->socialPopupView->isVisible());
                      EXPECT_EQ(g->socialPopupViewParts.okButton->tag(), 2) << "mode 2";
                      // Only the sign of the gain is checked here, the exact sum has its own test
                      // with the social popup.
                      EXPECT_GT(g->fCoin, 0);
                      EXPECT_EQ(g->friendStealLeft, 0);
                      EXPECT_EQ(g->stealLeft, 14);
                  }},
        TokenCase{"steal_defense", "steal_defense", Scene::friendMachine,
                  [](Game* g, Box* k, const HookRecorder&, SocialResultsTest&) {
                      EXPECT_TRUE(g->socialPopupView->isVisible());
                      EXPECT_EQ(g->fCoin, 0);
                      EXPECT_EQ(g->friendStealLeft, 0) << "counted like a theft";
                      EXPECT_EQ(g->stealLeft, 14);
                      // The dish is marked as defended, so the visitor gains nothing but has still
                      // used up the try.
                      EXPECT_EQ(k->state, kMachineDefended);
                      EXPECT_EQ(k->readySprite->textureFile(), "image/ui/etc/defense.png");
                  }},
        TokenCase{"steal_login", "steal_login", Scene::friendMachine,
                  [](Game* g, Box* k, const HookRecorder&, SocialResultsTest&) {
                      EXPECT_TRUE(g->socialPopupView->isVisible());
                      // With the owner at home the try is not counted, and the dish can be tried
                      // again.
                      EXPECT_EQ(g->friendStealLeft, 1);
                      EXPECT_EQ(k->state, kMachineDone);
                  }},
        TokenCase{"restore_success", "restore_success", Scene::friendMachine,
                  [](Game* g, Box*, const HookRecorder&, SocialResultsTest&) {
                      // The mode shown is 5, recognised by its OK tag 4. The oven itself is
                      // renewed only when that OK is pressed.
                      EXPECT_EQ(g->socialPopupViewParts.okButton->tag(), 4) << "mode 5";
                      EXPECT_EQ(g->friendRestoreLeft, 1);
                  }},
        TokenCase{"restore_login", "restore_login", Scene::friendMachine,
                  [](Game* g, Box*, const HookRecorder&, SocialResultsTest&) {
                      EXPECT_TRUE(g->socialPopupView->isVisible());
                      EXPECT_EQ(g->friendRestoreLeft, 2);
                  }},
        TokenCase{"present_fail", "present_fail", Scene::gift,
                  [](Game* g, Box*, const HookRecorder&, SocialResultsTest&) {
                      EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Gift sending fail");
                      // This failure keeps the news in the queue, unlike the two answers to taking
                      // a gift below.
                      EXPECT_EQ(g->newsList->count(), 1u);
                  }},
        TokenCase{"present_check_success", "present_check_success", Scene::gift,
                  [](Game* g, Box*, const HookRecorder& hooks, SocialResultsTest& t) {
                      // 10 topaz plus the 20 of the gift. The sum is synchronised with the server
                      // and no entry is made in the topaz history.
                      EXPECT_EQ(g->cash, 30);
                      EXPECT_TRUE(g->newsList->empty());
                      EXPECT_GE(hooks.count(Hook::kSyncData), 1);
                      EXPECT_THAT(t.sent("cashHistory"), IsEmpty());
                  }},
        TokenCase{"present_check_fail", "present_check_fail", Scene::gift,
                  [](Game* g, Box*, const HookRecorder&, SocialResultsTest&) {
                      EXPECT_TRUE(g->alertView->isVisible());
                      // This alert comes without the dark cover, unlike the one after a failed
                      // application.
                      EXPECT_FALSE(g->alertCover->isVisible());
                      EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Gift");
                      EXPECT_EQ(g->alertViewParts.messageLabel->string(), "Data error");
                      // The news goes even though nothing was credited, so a gift that cannot be
                      // taken does not block the queue.
                      EXPECT_TRUE(g->newsList->empty());
                      EXPECT_EQ(g->cash, 10);
                  }},
        TokenCase{"unknown", "stolen", Scene::friendMachine,
                  [](Game* g, Box* k, const HookRecorder& hooks, SocialResultsTest&) {
                      // A word that is not known still closes the popup and ends the request as
                      // above, but touches no object, counter or hook.
                      EXPECT_EQ(k->state, kMachineDone);
                      EXPECT_EQ(g->friendStealLeft, 1);
                      EXPECT_TRUE(hooks.calls.empty());
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialResultsTest, AWordWithNothingPendingOnlyTurnsTheIndicatorOff) {
    Game* g = start();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> box = kiosk(g, kKioskRunning);
    addNews(g, 0, 0);
    g->partTimeApplyView->setVisible(true);
    // The word is one that would remove the news if a request were open. With none open it is used
    // up and nothing else happens.
    answer(g, "refuse_success", false);
    EXPECT_EQ(getSocialActionResult(), "");
    EXPECT_THAT(sent("playActivity"), ElementsAre("0"));
    EXPECT_EQ(g->newsList->count(), 1u);
    EXPECT_TRUE(g->partTimeApplyView->isVisible());
}

TEST_F(SocialResultsTest, AfterARebuildAWordChangesNoObjectOnlyTheCounters) {
    Game* g = start();
    ASSERT_TRUE(g);
    visitFriend(g, 1);
    g->friendStealLeft = 1;
    g->stealLeft = 15;
    engine::RefPtr<Box> gone = machine(g, kMachineDone);
    // Taken out of the shop as a rebuild would do, while the game still has it selected. The local
    // reference keeps it alive so that its state can be read afterwards.
    g->boxes->remove(gone.get());
    answer(g, "steal_defense");
    EXPECT_EQ(gone->state, kMachineDone);
    // The try has been used at the server, so it is counted although the oven is no longer there.
    // The selection is dropped so that nothing acts on the old object.
    EXPECT_EQ(g->friendStealLeft, 0);
    EXPECT_FALSE(g->selectedBox);
}

// 3600 seconds give 2520 exactly, and 1001 give 700.7, which is cut to 700. Each pass starts the
// game anew, because the catalogue row is changed before the kiosk is made.
TEST_F(SocialResultsTest, APartTimeRoundIsSeventyPercentTruncated) {
    for (const auto& [duration, round] : {std::pair{3600, 2520}, std::pair{1001, 700}}) {
        Game* g = start();
        ASSERT_TRUE(g);
        g->vendings->at(0)->duration = duration;
        engine::RefPtr<Box> box = kiosk(g, kKioskRunning);
        addNews(g, 0, 0);
        answer(g, "accept_success");
        EXPECT_EQ(box->duration, round) << duration;
        // Accepting cuts the running round short without paying for it. Only a finished one brings
        // its coins.
        EXPECT_EQ(g->coin, 30000) << "a running round pays nothing yet";
    }
}

// --- The drops of a collected job ---

struct DropCase {
    int duration;  // the friend's round
    // The first random number drawn. Together with the length of the round it decides whether a
    // collection piece falls.
    long pieceDraw;
    bool piece;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.duration << " s, draw " << c.pieceDraw;
}

class DropTest : public SocialResultsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, TwoDropsAndAPieceByTheRoundsLength) {
    const DropCase& c = GetParam();
    Game* g = start();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> box = kiosk(g, kKioskPartTimeDone, c.duration);
    // The second number chooses the piece: 29 modulo 24 is 5, so piece 10005 falls as a drop with
    // tag 110005. It is not used when no piece falls.
    engine::Random::script({c.pieceDraw, 29});
    HookRecorder hooks;
    answer(g, "reward_success");
    // The rewards carry base plus amount: 10005 for 5 exp and 20150 for 150 coins. A piece starts
    // from 100000, so it cannot be taken for exp.
    EXPECT_EQ(countDrops(g, 10000 + kRoundExp), 1);
    EXPECT_EQ(countDrops(g, 20000 + kRoundCoins), 1);
    const int piece = 10000 + 29 % 24;
    EXPECT_EQ(countDrops(g, 100000 + piece), c.piece ? 1 : 0);
    // Only the piece brings the number of quest checks to three.
    EXPECT_EQ(hooks.count(Hook::kQuestCheck) == 3, c.piece);
    (void)box;
}

// The odds depend on the length of the round: a draw of 4 gives a piece after 3600 seconds but
// none after 2520.
INSTANTIATE_TEST_SUITE_P(Odds, DropTest,
                         ::testing::Values(DropCase{3600, 4, true}, DropCase{3600, 2, false},
                                           DropCase{2520, 8, true}, DropCase{2520, 4, false}));

// --- The news ---

TEST_F(SocialResultsTest, EachNewsKindShowsItsPopup) {
    Game* g = start();
    ASSERT_TRUE(g);
    // Amounts above a thousand show how each popup writes them: the request plain as 1500, the
    // finished job grouped as 2,500.
    g->vendings->at(0)->coin = 1500;
    g->vendings->at(0)->partTimeCoin = 2500;
    // Has the same id as the sender of the news but another name, so the text shows which of the
    // two names is used.
    g->friends->append(engine::makeRef<Friend>(kFriend, 12, "Mina", 0, "", false).get());

    addNews(g, 0, 0);
    g->socialNews();
    EXPECT_TRUE(g->partTimeApplyView->isVisible());
    EXPECT_EQ(g->partTimeApplyViewParts.coinLabel->string(), "1500") << "plain digits";
    EXPECT_NE(g->partTimeApplyViewParts.requestLabel->string().find("Mina"), std::string::npos)
        << "the listed name";

    // socialNews looks at the front of the queue, so the news already shown has to go before the
    // next kind can be seen.
    g->newsList->removeAll();
    addNews(g, 1, 3);
    g->socialNews();
    EXPECT_TRUE(g->partTimeCompleteView->isVisible());
    EXPECT_EQ(g->partTimeCompleteViewParts.coinLabel->string(), "2,500");
    // Tag 10 takes the pay of a finished job at a friend's kiosk. The owner's own collecting is
    // tag 9.
    EXPECT_EQ(g->partTimeCompleteViewParts.collectButton->tag(), 10);

    g->newsList->removeAll();
    // The same kind as above, but status 0 instead of 3 turns it into the message that the
    // part-timer is away.
    addNews(g, 1, 0);
    addNews(g, 4, 7, 20);
    g->socialNews();
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Away");
    EXPECT_EQ(g->alertViewParts.okButton->tag(), Game::kAlertAwayNews);
    // Closing this alert goes on to the next news by itself, without another call of socialNews.
    g->alertCallback(g->alertViewParts.okButton);
    EXPECT_TRUE(g->socialPopupView->isVisible()) << "the gift next";
    EXPECT_EQ(g->socialPopupViewParts.okButton->tag(), 17);
}

TEST_F(SocialResultsTest, NewsThatCannotBeShownLeavesTheQueue) {
    Game* g = start();
    ASSERT_TRUE(g);
    HookRecorder hooks;
    addNews(g, 2, 0);                   // an unknown kind
    addNews(g, 0, 0, kKioskItem + 99);  // no such kiosk row
    // Switched on by hand, so that it has to be hidden once the queue is empty.
    g->newsButton->setVisible(true);
    g->socialNews();
    // A single call goes through both entries. If the first stayed in front, nothing behind it
    // would ever be shown.
    EXPECT_TRUE(g->newsList->empty());
    EXPECT_FALSE(g->newsButton->isVisible());
    // One synchronisation for the whole pass, not one for each entry dropped.
    EXPECT_EQ(hooks.count(Hook::kSyncData), 1);
    EXPECT_THAT(sent("social_action"), IsEmpty());
}

TEST_F(SocialResultsTest, TheFirstListedFriendNeverRenamesANews) {
    Game* g = start();
    ASSERT_TRUE(g);
    // Put in front of the list with the id of the sender. The search for a name passes over the
    // first place, so the name in the news stays.
    g->friends->insertAt(0, engine::makeRef<Friend>(kFriend, 1, "Built-in", 0, "", false).get());
    addNews(g, 1, 3);
    g->socialNews();
    EXPECT_EQ(g->partTimeCompleteViewParts.nameLabel->string(), "Ana");
}

// --- The part-time buttons ---

TEST_F(SocialResultsTest, TheInstantFinishCostsAnHourOfTopazAndOneMore) {
    // Each full hour left costs 1 topaz, and 1 more is always added: 2520 seconds cost 0 + 1, 3600
    // cost 1 + 1, and 7199 still hold only one full hour and cost 2.
    for (const auto& [left, price] : {std::pair{2520, 1}, std::pair{3600, 2}, std::pair{7199, 2}}) {
        Game* g = start();
        ASSERT_TRUE(g);
        engine::RefPtr<Box> box = kiosk(g, kKioskPartTimeRunning, left);
        press(g, 1);
        EXPECT_EQ(g->cash, 10 - price) << left;
        // The entry holds the price, a 1, the item, the reason and the topaz left, so a price of 1
        // gives 1::1::50000::insta_alba::9.
        EXPECT_THAT(sent("cashHistory"),
                    ElementsAre(std::to_string(price) + "::1::" + std::to_string(kKioskItem) +
                                "::insta_alba::" + std::to_string(10 - price)));
        EXPECT_EQ(box->state, kKioskPartTimeDone);
        EXPECT_TRUE(box->applyDoneSprite->isVisible());
    }
    Game* g = start();
    ASSERT_TRUE(g);
    // Without topaz the press must change nothing at the kiosk and offers a way out instead, known
    // by the tag 200 of its OK button.
    g->cash = 0;
    engine::RefPtr<Box> box = kiosk(g, kKioskPartTimeRunning, 2520);
    press(g, 1);
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 200);
    EXPECT_EQ(box->state, kKioskPartTimeRunning);
}

TEST_F(SocialResultsTest, TheButtonsSendTheirRequests) {
    struct Case {
        const char* name;
        int tag;
        std::function<void(Game*)> setUp;
        // Empty if the press must not send anything.
        std::vector<std::string> sent;
    };
    // The fields are the friend, the kiosk's number, the kind of news, the item and the step: 0
    // applies, 1 accepts, 3 collects, 4 refuses and 5 takes the pay. Collecting takes the friend
    // from the kiosk, shown by the 77, since its news is already gone by then.
    const std::vector<Case> cases = {
        {"accept", 3, [](Game* g) { addNews(g, 0, 0); }, {"4242::3::0::50000::1::"}},
        {"refuse", 4, [](Game* g) { addNews(g, 0, 0); }, {"4242::3::0::50000::4::"}},
        {"apply",
         6,
         [](Game* g) {
             visitFriend(g, 1);
             // Applying is the one step that fills the last field, with the name of the visited
             // shop.
             g->friendCafeName = "Ana's";
         },
         {"4242::3::0::50000::0::Ana's"}},
        {"apply, none left",
         6,
         [](Game* g) {
             visitFriend(g, 1);
             // The day's limit alone is enough to stop the application.
             g->applyLeft = 0;
         },
         {}},
        {"collect", 9, [](Game* g) { g->selectedBox->partTimerId = 77; }, {"77::3::0::50000::3::"}},
        {"collect, no hearts", 9, [](Game* g) { g->action = 0; }, {}},
        {"confirm", 10, [](Game* g) { addNews(g, 1, 3); }, {"4242::3::1::50000::5::"}},
        {"while one is pending",
         3,
         [](Game* g) {
             addNews(g, 0, 0);
             g->isSocialActionPending = true;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game* g = start();
        ASSERT_TRUE(g);
        // Made before the case's own steps, as some of them change the selected kiosk.
        kiosk(g, kKioskPartTimeDone);
        c.setUp(g);
        // Visiting a friend in the steps above may leave calls behind. Only those of the press
        // should count.
        java.clear();
        press(g, c.tag);
        EXPECT_EQ(sent("social_action"), c.sent);
        // Tag 3 occurs twice: once it sends a request, and once the flag was set beforehand and
        // must stay. In both cases it is set at the end.
        EXPECT_EQ(g->isSocialActionPending, !c.sent.empty() || c.tag == 3);
        if (std::string(c.name) == "collect, no hearts") {
            // The offer for missing hearts has the tag 202, apart from the 200 for missing topaz.
            EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 202);
            EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(),
                      g->translate("Insufficient hearts"));
        }
    }
}

TEST_F(SocialResultsTest, ARequestWhoseKioskIsGoneIsDroppedWithoutARequest) {
    Game* g = start();
    ASSERT_TRUE(g);
    // No kiosk is made in this test, so the number in the news leads nowhere.
    addNews(g, 0, 0);
    addNews(g, 1, 0);
    g->partTimeApplyView->setVisible(true);
    press(g, 3);
    EXPECT_THAT(sent("social_action"), IsEmpty());
    // Only the news that was answered leaves, and the one behind it is shown right away.
    EXPECT_EQ(g->newsList->count(), 1u);
    EXPECT_FALSE(g->partTimeApplyView->isVisible());
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Away") << "the next news";
}

// --- Both sides of a job ---

TEST_F(SocialResultsTest, TheOwnersCycleFromRequestToCollection) {
    Game* g = start();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> box = kiosk(g, kKioskRunning);
    addNews(g, 0, 0);
    g->socialNews();
    press(g, 3);
    answer(g, "accept_success");
    // Releases the buttons after the answer. Without this frame the later press for collecting
    // would be ignored.
    stepFrames(1);
    EXPECT_EQ(box->state, kKioskPartTimeRunning);
    // Leaves one second of the 2520, so that the tick finishes the round within the two seconds it
    // is allowed to run.
    box->elapsed = box->duration - 1;
    g->schedule(&Game::mainTimer, 0.5f);
    seconds(g, 2);
    g->unschedule(&Game::mainTimer);
    EXPECT_EQ(box->state, kKioskPartTimeDone);
    // A tap on the finished kiosk opens the same popup as the news does for the part-timer, but
    // here the owner collects with tag 9.
    g->boxCallback(box.get());
    EXPECT_TRUE(g->partTimeCompleteView->isVisible());
    java.clear();
    press(g, 9);
    // The news has been gone since the acceptance, so the friend's id can only have come from the
    // kiosk.
    EXPECT_THAT(sent("social_action"), ElementsAre("4242::3::0::50000::3::"));
    answer(g, "reward_success");
    EXPECT_EQ(box->state, kKioskRunning);
    EXPECT_EQ(g->action, 4);
}

TEST_F(SocialResultsTest, TheVisitorsCycleFromApplicationToPay) {
    Game* g = start();
    ASSERT_TRUE(g);
    visitFriend(g, 1);
    engine::RefPtr<Box> box = kiosk(g, kKioskRunning);
    press(g, 6);
    answer(g, "apply_success");
    stepFrames(1);
    EXPECT_EQ(box->state, kKioskApplied);
    // Returns home by the flag alone, without loading the own shop. The pay depends on the news
    // and not on an object in the shop.
    g->isFriendCafe = false;
    addNews(g, 1, 3);
    g->socialNews();
    press(g, 10);
    // The application from before is still in the list of calls, so the request is looked for
    // among them and not compared with the whole list.
    EXPECT_THAT(sent("social_action"), Contains("4242::3::1::50000::5::"));
    answer(g, "reward_check_success");
    EXPECT_EQ(g->coin, 30000 + kJobCoins);
}

}  // namespace
