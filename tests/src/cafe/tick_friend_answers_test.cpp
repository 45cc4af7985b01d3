// Java's friend and visit answers taken up by the tick: the invitation, the social sync, the
// way home, a friend's shop and the friend list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answer_kit.h"
#include "app/game.h"
#include "bridge/bridge_values.h"
#include "cafe/hook_calls.h"
#include "chain_kit.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"
#include "testkit/loopback_server.h"

namespace {

using cafe_test::HookRecorder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using testkit::postAnswer;

// Each test starts a game, posts one of Java's answers through the bridge and lets the tick pick
// it up, then reads the game's state, its sprites and what is left in the bridge. An answer that
// is taken leaves its bridge slot empty or 0, while one that has to wait stays there for a later
// tick. Some answers also end the tick early, which shows in a tickCount that has not moved. The
// fixture's helpers build the starting friends, kiosks and visit record, and the parameterised
// suites run one scenario over a table of cases.
constexpr const char* kDefaultPhoto = "image/ui/popup/profile_1_74.jpg";

class FriendAnswersTest : public cafe_test::AnswerFixture {
  protected:
    // Counts over the whole call log, so an expected 1 means that the busy display was ended once
    // since the log began, not just in the last tick.
    long busyEnds() const {
        long n = 0;
        for (const JavaCall& call : java.calls()) n += call == JavaCall{"playActivity", "0", true};
        return n;
    }
    // A kiosk in this state with the serial number, its marks shown.
    engine::RefPtr<Box> kiosk(Game* g, int state, int seq = 0) {
        engine::RefPtr<Box> box = place(g, kBoxKiosk, state);
        box->seq = seq;
        // All three marks start visible, so a mark found hidden afterwards was hidden by the tick
        // and not by the way the kiosk was built.
        for (engine::Sprite* mark : {box->applySprite, box->infoSprite, box->readySprite})
            mark->setVisible(true);
        return box;
    }
    // Today's record of visits, where the friend with this device identity has this many
    // applications left and all friends together these.
    static void keepToday(Game* g, const std::string& identity, int applyLeft,
                          int friendApplyLeft) {
        // The date comes from the engine's clock, which tests can move, and not from the system,
        // so the record counts as today's for the game as well.
        const std::string today = engine::Clock::format("%Y%m%d", engine::Clock::time());
        // With identity aa-bb, applyLeft 40 and friendApplyLeft 1 the text holds
        // "social=40:15;mid=aa-bb:1:1:2;". Colons separate the fields, so the identity must be
        // passed with dashes in their place.
        g->userDefault->setString("fdata", "date=" + today + ";time=1;fExp=0;fCoin=0;fHeart=0;" +
                                               "social=" + std::to_string(applyLeft) +
                                               ":15;mid=" + identity + ":" +
                                               std::to_string(friendApplyLeft) + ":1:2;");
    }
    // Friends after the built-in one, as (id, level, hasPicture).
    static void addFriends(Game* g, const std::vector<std::vector<int>>& entries) {
        // Appends in the order given and does not sort, so a test that relies on falling levels
        // must list them that way. The third number becomes hasPicture, and no picture is loaded
        // here.
        for (const std::vector<int>& e : entries)
            g->friends->append(
                engine::makeRef<Friend>(e[0], e[1], "f" + std::to_string(e[0]), 0, "", e[2] != 0)
                    .get());
    }
    // Keeps the list's order, so one comparison checks both who is in the list and where. The
    // built-in friend shows up as -1.
    static std::vector<int> ids(const Game* g) {
        std::vector<int> out;
        for (const Friend* f : *g->friends) out.push_back(f->id);
        return out;
    }
    // The record of each friend after the built-in one, so a merge keeps them all.
    static std::string listed(const Game* g) {
        std::string text;
        // Starts at 1 because the built-in friend is not part of Java's list. Friend 1 at level 30
        // becomes "friend_list=1|30|f1|;", where the last bar leaves the photo address empty.
        for (size_t i = 1; i < g->friends->count(); ++i) {
            const Friend* f = g->friends->at(i);
            text += "friend_list=" + std::to_string(f->id) + "|" + std::to_string(f->level) + "|" +
                    f->name + "|;";
        }
        return text;
    }
};

// --- The invitation ---

struct InviteCase {
    const char* name;
    bool pending;
    int result;
    bool befriended;
    bool stillPending;
    // What getInviteResult returns after the tick. A taken answer leaves 0, while the unasked one
    // stays at 1 because nobody was waiting for it.
    int leftInBridge;
};

void PrintTo(const InviteCase& c, std::ostream* out) {
    *out << c.name;
}

class InviteTest : public FriendAnswersTest, public ::testing::WithParamInterface<InviteCase> {};

TEST_P(InviteTest, OnlyAnAwaitedAnswerIsTakenAndOnlyOneMakesAFriend) {
    const InviteCase& c = GetParam();
    Game* g = startAnswering();
    g->isFriendCafe = true;
    g->isInvitePending = c.pending;
    g->friendId = 777;
    g->friendCafeName = "Mia's";
    // Without an address there is nothing to fetch, so the new friend must end up with the default
    // photo that is checked at the end.
    g->friendProfileImgUrl = "";
    g->level = 12;

    postAnswer("nativeSetInviteResult", c.result);
    tick();

    EXPECT_EQ(getInviteResult(), c.leftInBridge);
    EXPECT_EQ(g->isInvitePending, c.stillPending);
    EXPECT_EQ(g->isFriend, c.befriended ? 1 : 0);
    // The busy display ends for any awaited answer other than 0, a refusal included. At 0 the
    // question is still open, so the display has to stay.
    EXPECT_EQ(busyEnds(), c.pending && c.result != 0 ? 1 : 0);
    EXPECT_EQ(alertShown(g), c.befriended);
    EXPECT_EQ(shown(g->presentFriendSprite), c.befriended);
    // Without a new friendship the list must still hold the built-in friend alone, and there is no
    // alert text or added entry to look at.
    if (!c.befriended) {
        EXPECT_THAT(ids(g), ElementsAre(-1));
        return;
    }
    EXPECT_EQ(alertTitle(g), "Add friend");
    EXPECT_EQ(alertMessage(g), "Friend has been added");
    EXPECT_EQ(g->presentFriendSprite->textureFile(), "image/ui/top/present_friend.png");
    // An assertion and not an expectation, because the lines below read the entry at index 1.
    ASSERT_THAT(ids(g), ElementsAre(-1, 777));
    const Friend* added = g->friends->at(1);
    EXPECT_EQ(added->level, 12);
    EXPECT_EQ(added->name, "Mia's");
    // Behind the built-in friend, whose picture it shares the rule of.
    EXPECT_TRUE(added->hasPicture);
    ASSERT_TRUE(added->picture);
    EXPECT_EQ(added->picture->key(), kDefaultPhoto);
}

// Only 1 makes a friend. Both -1 and 2 settle the question without one, and 0 leaves it pending
// for a later tick.
INSTANTIATE_TEST_SUITE_P(Results, InviteTest,
                         ::testing::Values(InviteCase{"accepted", true, 1, true, false, 0},
                                           InviteCase{"refused", true, -1, false, false, 0},
                                           InviteCase{"any_other_value", true, 2, false, false, 0},
                                           InviteCase{"not_yet", true, 0, false, true, 0},
                                           InviteCase{"unasked", false, 1, false, false, 1}));

// Two allowances apply together: the one for this friend and the one shared by all friends. The
// mark needs both to be above 0.
struct ApplyMarkCase {
    int friendApplyLeft;
    int applyLeft;
    bool marked;  // the kiosks running or done show the mark
};

class InviteApplyMarksTest : public FriendAnswersTest,
                             public ::testing::WithParamInterface<ApplyMarkCase> {};

TEST_P(InviteApplyMarksTest, AFriendMadeMayApplyAtTheKiosksThatRun) {
    const ApplyMarkCase& c = GetParam();
    Game* g = startAnswering();
    g->isFriendCafe = true;
    g->isInvitePending = true;
    g->friendMacAddress = "aa:bb";
    // The game holds the address as aa:bb, while the record names it aa-bb. If the two forms did
    // not meet, the friend's allowance in the record would not be found.
    keepToday(g, "aa-bb", c.applyLeft, c.friendApplyLeft);
    std::vector<engine::RefPtr<Box>> kiosks;
    // The order matters, since the checks below go by index: the first two may gain the mark, the
    // last two already have an applicant or a part-timer and may not.
    for (int state : {kKioskRunning, kKioskDone, kKioskApplied, kKioskPartTimeRunning}) {
        kiosks.push_back(kiosk(g, state));
        // Takes back what kiosk() has just shown, so a visible mark can only come from the new
        // friendship.
        kiosks.back()->applySprite->setVisible(false);
    }

    postAnswer("nativeSetInviteResult", 1);
    tick();

    EXPECT_EQ(kiosks[0]->applySprite->isVisible(), c.marked);
    EXPECT_EQ(kiosks[1]->applySprite->isVisible(), c.marked);
    EXPECT_FALSE(kiosks[2]->applySprite->isVisible());
    EXPECT_FALSE(kiosks[3]->applySprite->isVisible());
}

// The second and third cases each set one allowance to 0 and leave the other open, which proves
// that either one blocks the mark by itself.
INSTANTIATE_TEST_SUITE_P(Limits, InviteApplyMarksTest,
                         ::testing::Values(ApplyMarkCase{1, 40, true}, ApplyMarkCase{0, 40, false},
                                           ApplyMarkCase{1, 0, false}));

TEST_F(FriendAnswersTest, TheSmallScreenShowsTheSmallPresentPicture) {
    // A screen of 480 by 320 selects the picture with the _320 suffix. The invitation cases above
    // run at the default size and expect the plain name.
    Game* g = startAnswering("en", 480, 320);
    g->isFriendCafe = true;
    g->isInvitePending = true;
    postAnswer("nativeSetInviteResult", 1);
    tick();
    EXPECT_EQ(g->presentFriendSprite->textureFile(), "image/ui/top/present_friend_320.png");
}

// --- The social sync ---

struct SyncCase {
    const char* name;
    const char* text;
    int news;
    bool kioskTaken;
};

void PrintTo(const SyncCase& c, std::ostream* out) {
    *out << c.name;
}

class SocialSyncTest : public FriendAnswersTest, public ::testing::WithParamInterface<SyncCase> {};

// A record is judged by its second and fourth fields. With 0 in the second it concerns a kiosk and
// needs one with the serial number in its first field; with 1 it is news alone and leaves the
// kiosk as it was.
TEST_P(SocialSyncTest, RecordsBecomeNewsAndPartTimersOfTheKioskTheyName) {
    const SyncCase& c = GetParam();
    Game* g = startAnswering();
    // Serial number 4 is what the first field of a matching record must name.
    engine::RefPtr<Box> stand = kiosk(g, kKioskRunning, 4);

    postAnswer("nativeSetSyncSocialData", c.text);
    tick();

    EXPECT_EQ(getSyncSocialData(), "");
    EXPECT_EQ(g->syncSocialText, c.text);
    EXPECT_EQ(g->newsList->count(), static_cast<size_t>(c.news));
    EXPECT_EQ(stand->partTimerId, c.kioskTaken ? 9 : 0);
    EXPECT_EQ(stand->partTimerName, c.kioskTaken ? "Ann" : "");
    EXPECT_EQ(stand->partTimerImageUrl, c.kioskTaken ? "http://h/a.jpg" : "");
    // Taking up an applicant fills in the part-timer's details but does not move the kiosk to
    // another state.
    EXPECT_EQ(stand->state, kKioskRunning);
}

// With 0 in the second field, 0 in the fourth gives news and a part-timer, and 1 gives the
// part-timer without news. With 1 in the second, 0 or 3 in the fourth gives news and 1 gives
// nothing. In the case "two" the first record adds news, x=1 is skipped, and the last adds news
// and takes the kiosk, so two entries result.
INSTANTIATE_TEST_SUITE_P(
    Records, SocialSyncTest,
    ::testing::Values(
        SyncCase{"application", "social_box=4|0|50000|0|9|http://h/a.jpg|Ann;", 1, true},
        SyncCase{"working", "social_box=4|0|50000|1|9|http://h/a.jpg|Ann;", 0, true},
        SyncCase{"serial_0", "social_box=0|0|50000|0|9|http://h/a.jpg|Ann;", 0, false},
        SyncCase{"no_such_serial", "social_box=5|0|50000|0|9|http://h/a.jpg|Ann;", 0, false},
        SyncCase{"job_completed", "social_box=4|1|50000|3|9|http://h/a.jpg|Ann;", 1, false},
        SyncCase{"not_accepted", "social_box=4|1|50000|0|9|http://h/a.jpg|Ann;", 1, false},
        SyncCase{"other_step", "social_box=4|1|50000|1|9|http://h/a.jpg|Ann;", 0, false},
        SyncCase{"other_kind", "social_box=4|2|50000|0|9|http://h/a.jpg|Ann;", 0, false},
        SyncCase{"other_key", "friend_list=4|0|50000|0|9|http://h/a.jpg|Ann;", 0, false},
        SyncCase{"two", "social_box=4|1|1|0|9|u|B;x=1;social_box=4|0|2|0|9|http://h/a.jpg|Ann;", 2,
                 true}));

TEST_F(FriendAnswersTest, ANewsEntryHoldsTheRecordsFields) {
    Game* g = startAnswering();
    // A record with 0 in its second field becomes news only if its kiosk exists, so the list would
    // stay empty without this one.
    kiosk(g, kKioskRunning, 4);
    // The name is not ASCII, so this also shows that it comes through the bridge and the parser
    // unchanged.
    postAnswer("nativeSetSyncSocialData", "social_box=4|0|50001|0|9|http://h/a.jpg|김민지;");
    tick();
    ASSERT_EQ(g->newsList->count(), 1u);
    const News* news = g->newsList->at(0);
    EXPECT_EQ(news->kind, 0);
    EXPECT_EQ(news->status, 0);
    EXPECT_EQ(news->friendId, 9);
    EXPECT_EQ(news->imageUrl, "http://h/a.jpg");
    EXPECT_EQ(news->name, "김민지");
    EXPECT_EQ(news->seq, 4);
    EXPECT_EQ(news->itemId, 50001);
}

TEST_F(FriendAnswersTest, EverySyncReplacesTheNewsAndThePhotoAddressStaysWhole) {
    Game* g = startAnswering();
    // Two old entries and not one, so that a sync which removed just a single entry would be
    // noticed.
    for (int i = 0; i < 2; ++i)
        g->newsList->append(engine::makeRef<News>(1, 3, 9, "", "old", 0, 0).get());
    g->profileID = 3;

    // The address contains an equals sign of its own. The record must be split at the first one
    // only, or the address would end at "a".
    postAnswer("nativeSetSyncSocialData", "profile_img=http://h/p.jpg?a=b;");
    tick();

    EXPECT_TRUE(g->newsList->empty());
    EXPECT_EQ(g->memberProfileImg, "http://h/p.jpg?a=b");
    EXPECT_EQ(g->profileID, 0);
}

TEST_F(FriendAnswersTest, NewsFadeTheNewsButtonInOutsideEditMode) {
    Game* g = startAnswering();
    g->newsButton->setVisible(false);
    postAnswer("nativeSetSyncSocialData", "social_box=4|1|1|3|9|u|B;");
    tick();
    // The button is visible at once but not yet opaque, because the fade has only begun in this
    // tick. A little over half a second later it has reached 255.
    EXPECT_TRUE(g->newsButton->isVisible());
    EXPECT_LT(g->newsButton->opacity(), 255);
    stepSeconds(0.55);
    EXPECT_EQ(g->newsButton->opacity(), 255);

    // Hidden again by hand, so the next checks do not pass on what the first sync left behind.
    g->newsButton->setVisible(false);
    g->editMode = 1;
    postAnswer("nativeSetSyncSocialData", "social_box=4|1|1|3|9|u|B;");
    tick();
    // Edit mode holds back the button, not the news: the entry is stored all the same.
    EXPECT_EQ(g->newsList->count(), 1u);
    EXPECT_FALSE(g->newsButton->isVisible());

    g->editMode = 0;
    // Back outside edit mode, a sync without any news must leave the button hidden, so it is the
    // presence of news that brings it in.
    postAnswer("nativeSetSyncSocialData", "profile_img=;");
    tick();
    EXPECT_FALSE(g->newsButton->isVisible());
}

TEST_F(FriendAnswersTest, TheSocialSyncWaitsInAFriendsShopUntilTheFirstTickAtHome) {
    Game* g = startAnswering();
    g->isFriendCafe = true;
    const std::string text = "social_box=4|1|1|3|9|u|B;";
    postAnswer("nativeSetSyncSocialData", text);
    // Several ticks, because the text must outlast each of them. It is copied into syncSocialText
    // during the visit, but it is neither parsed nor cleared from the bridge.
    ticks(3);
    EXPECT_EQ(getSyncSocialData(), text);
    EXPECT_EQ(g->syncSocialText, text);
    EXPECT_TRUE(g->newsList->empty());

    // No new answer is posted here. The text that stayed in the bridge is enough for the first
    // tick at home to build the news.
    g->isFriendCafe = false;
    tick();
    EXPECT_EQ(getSyncSocialData(), "");
    EXPECT_EQ(g->newsList->count(), 1u);
}

// --- The way home ---

void showVisitHud(Game* g) {
    g->homeButton->setVisible(true);
    g->presentFriendSprite->setVisible(true);
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             g->actionBar, g->actionTimeLabel, g->topMoneyLayer, g->menuToggleButton,
             g->lottoButton, g->contestButton, g->questButton, g->noticeButton})
        node->setVisible(false);
    for (engine::MenuItemImage* button : g->menuButtons) button->setVisible(false);
}

class GoingHomeTest : public FriendAnswersTest, public ::testing::WithParamInterface<int> {};

// Unlike a visit's answer, this one lets the tick run to its end, so tickCount must rise by one.
TEST_P(GoingHomeTest, GoingHomeEndsEditModeRestoresTheOwnHudAndTheTickGoesOn) {
    const int notices = GetParam();
    Game* g = startAnswering();
    g->isFriendCafe = true;
    g->editMode = 1;
    g->noticeNum = notices;
    showVisitHud(g);
    const int ticksBefore = g->tickCount;

    postAnswer("nativeSetLoadSocialData", "no_data");
    tick();

    EXPECT_EQ(getLoadSocialData(), "");
    // The answer "no_data" is not kept as text. An empty string stands for having no social data.
    EXPECT_EQ(g->loadSocialText, "");
    EXPECT_EQ(busyEnds(), 1);
    EXPECT_EQ(g->editMode, 0);
    EXPECT_FALSE(g->isFriendCafe);
    EXPECT_EQ(g->tickCount, ticksBefore + 1);
    EXPECT_FALSE(g->homeButton->isVisible());
    EXPECT_FALSE(g->presentFriendSprite->isVisible());
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             g->actionBar, g->actionTimeLabel, g->topMoneyLayer, g->menuToggleButton,
             g->lottoButton, g->contestButton, g->questButton})
        EXPECT_TRUE(node->isVisible());
    for (engine::MenuItemImage* button : g->menuButtons) EXPECT_TRUE(button->isVisible());
    // The notice button is the exception among the restored controls: it returns only when there
    // are notices, hence the runs with 0 and with 2.
    EXPECT_EQ(g->noticeButton->isVisible(), notices > 0);

    // The loading cover stays 1.5 s.
    EXPECT_TRUE(g->popupCover->isVisible());
    // Checks at 1.4 s and again at 1.6 s enclose the 1.5 s without depending on the exact frame.
    stepSeconds(1.4);
    EXPECT_TRUE(g->popupCover->isVisible());
    stepSeconds(0.2);
    EXPECT_FALSE(g->popupCover->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Notices, GoingHomeTest, ::testing::Values(0, 2));

TEST_F(FriendAnswersTest, TheOwnSocialTextIsKeptForTheRebuild) {
    Game* g = startAnswering();
    g->isFriendCafe = true;
    // A real record in place of "no_data" has to be stored unchanged, since the rebuild of the
    // shop reads it after the bridge has been emptied.
    postAnswer("nativeSetLoadSocialData", "social_box=4|1|1|3|9|u|B;");
    tick();
    EXPECT_EQ(g->loadSocialText, "social_box=4|1|1|3|9|u|B;");
}

// --- A friend's shop ---

TEST_F(FriendAnswersTest, AFailedVisitKeepsThePlayerHomeWithAnAlertAndEndsTheTick) {
    Game* g = startAnswering();
    // Shown by hand, so that finding it hidden later proves that the failure removed it.
    g->popupCover->setVisible(true);
    g->editMode = 1;
    const int ticksBefore = g->tickCount;
    const int stamp = g->timeStamp;
    // Moving the clock by 30 s makes a refreshed timeStamp differ from the saved one. Without this
    // step the check that it has not changed could pass by chance.
    engine::Clock::place(engine::Clock::time() + 30);

    postAnswer("nativeSetFriendData", "friend_data_fail");
    tick();

    EXPECT_EQ(getFriendData(), "");
    EXPECT_EQ(g->friendDataText, "friend_data_fail");
    EXPECT_EQ(busyEnds(), 1);
    EXPECT_EQ(g->editMode, 0);
    EXPECT_FALSE(g->isFriendCafe);
    EXPECT_FALSE(g->popupCover->isVisible());
    EXPECT_TRUE(alertShown(g));
    EXPECT_EQ(alertTitle(g), "");
    EXPECT_EQ(alertMessage(g), "Unstable connection.\nPlease try again later.");
    // Neither the count nor the time stamp moves, so the rest of the tick was left out after the
    // failure.
    EXPECT_EQ(g->tickCount, ticksBefore);
    EXPECT_EQ(g->timeStamp, stamp);
}

// The first three numbers set up the visit and the last two are what must be seen. Someone who is
// not yet a friend gets the picture for adding one and no apply mark, however many applications
// are left.
struct VisitCase {
    int isFriend;
    int friendApplyLeft;
    int applyLeft;
    const char* presentPicture;
    bool marksStay;
};

class FriendShopTest : public FriendAnswersTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(FriendShopTest, TheFriendsShopComesWithTheVisitHudAndItsCatchUpAndEndsTheTick) {
    const VisitCase& c = GetParam();
    Game* g = startAnswering();
    keepToday(g, "aa-bb", c.applyLeft, c.friendApplyLeft);
    const int ticksBefore = g->tickCount;
    // The friend's own save is ten minutes old; the running kiosk's round ends in them.
    const int stamp = g->timeStamp - 600;
    const int roundLeft = 100;
    // The round has 100 s to go when the save is written. The 600 s that have passed since then
    // cover it, so the catch-up must find the kiosk done.
    const int elapsed = g->vendings->at(0)->duration - roundLeft;
    // Created before the answer is posted, so the quest check made while the shop loads is
    // recorded too.
    HookRecorder hooks;

    postAnswer("nativeSetFriendData",
               "friend_id=777;macAddress=aa:bb;is_friend=" + std::to_string(c.isFriend) +
                   ";level=9;mapSizeX=6;mapSizeY=6;timeStamp=" + std::to_string(stamp) +
                   ";box=2:2:50000:0:2:" + std::to_string(elapsed) + ":0:0:5;");
    tick();
    // Stops here if the friend's one kiosk did not load, because everything below reads it.
    ASSERT_EQ(g->boxes->count(), 1u);
    Box* stand = g->boxes->at(0);

    EXPECT_EQ(getFriendData(), "");
    EXPECT_EQ(busyEnds(), 1);
    EXPECT_TRUE(g->isFriendCafe);
    EXPECT_EQ(g->tickCount, ticksBefore);
    // The time stamp stays that of the friend's save and is not replaced by the current time, as
    // the tick ends once the shop is in place.
    EXPECT_EQ(g->timeStamp, stamp);
    // The catch-up ran over the friend's shop.
    EXPECT_EQ(stand->state, kKioskDone);

    EXPECT_TRUE(g->homeButton->isVisible());
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             g->topMoneyLayer, g->menuToggleButton, g->questButton, g->noticeButton, g->newsButton,
             g->lottoButton, g->contestButton, g->actionBar, g->actionTimeLabel})
        EXPECT_FALSE(node->isVisible());
    for (engine::MenuItemImage* button : g->menuButtons) EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(g->presentFriendSprite->isVisible());
    EXPECT_EQ(g->presentFriendSprite->textureFile(), c.presentPicture);
    // A friend's kiosk shows no round's coins; only the apply mark invites.
    EXPECT_EQ(stand->applySprite->isVisible(), c.marksStay);
    EXPECT_FALSE(stand->infoSprite->isVisible());
    EXPECT_FALSE(stand->readySprite->isVisible());
    // Visiting counts once toward the quest, also when the shop's owner is not a friend.
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "friend", 1, 1}));

    EXPECT_TRUE(g->popupCover->isVisible());
    stepSeconds(1.6);
    EXPECT_FALSE(g->popupCover->isVisible());
}

// The second case is the only one with the mark: a friend, with applications left on both counts.
// The others each take away one of these three conditions.
INSTANTIATE_TEST_SUITE_P(
    Owners, FriendShopTest,
    ::testing::Values(VisitCase{0, 1, 40, "image/ui/top/add_friend.png", false},
                      VisitCase{1, 1, 40, "image/ui/top/present_friend.png", true},
                      VisitCase{1, 0, 40, "image/ui/top/present_friend.png", false},
                      VisitCase{1, 1, 0, "image/ui/top/present_friend.png", false}));

// --- The friend list ---

TEST_F(FriendAnswersTest, AFailedListKeepsTheFriendsAndEndsTheTick) {
    Game* g = startAnswering();
    addFriends(g, {{11, 30, 1}});
    const int ticksBefore = g->tickCount;

    // A failure must not be read as an empty list, which would drop friend 11.
    postAnswer("nativeSetSyncFriendList", "friend_list_fail");
    tick();

    EXPECT_EQ(getSyncFriendList(), "");
    EXPECT_THAT(ids(g), ElementsAre(-1, 11));
    EXPECT_EQ(g->tickCount, ticksBefore);
}

TEST_F(FriendAnswersTest, TheMergeKeepsListedFriendsInPlaceAndDropsTheOthers) {
    Game* g = startAnswering();
    addFriends(g, {{11, 30, 1}, {12, 20, 1}, {14, 10, 0}});
    Friend* ann = g->friends->at(1);
    // Friend 11 gets an address and a picture that differ from those in the record, so a merge
    // that replaced them would show.
    ann->imageUrl = "http://h/ann.jpg";
    ann->picture = engine::TextureCache::shared().addImage("image/ui/popup/ann.png");
    // Holds its own reference, so the texture stays alive for the comparison even if the friend
    // were given another one.
    const engine::RefPtr<engine::Texture> picture = ann->picture;
    const int ticksBefore = g->tickCount;

    postAnswer("nativeSetSyncFriendList",
               "friend_list=11|5|Ann Lee|http://h/new.jpg;friend_list=14|50|Dan|;"
               "friend_list=13|25|Cy|;");
    tick();

    // Friend 12 is not in the answer and goes. Friends 11 and 14 keep their order although their
    // levels are now 5 and 50, so known friends are not sorted again. The new friend 13 at level
    // 25 goes behind 14.
    EXPECT_THAT(ids(g), ElementsAre(-1, 11, 14, 13));
    EXPECT_EQ(ann->level, 5);
    EXPECT_EQ(ann->name, "Ann Lee");
    EXPECT_EQ(ann->imageUrl, "http://h/ann.jpg");
    EXPECT_EQ(ann->picture, picture);
    EXPECT_EQ(g->friends->at(0)->name, "Lily");
    EXPECT_EQ(g->tickCount, ticksBefore + 1);
}

struct InsertCase {
    const char* record;  // the new friend's id 50 record
    // An index into the whole list, where the built-in friend holds 0. The first place that a new
    // friend can take is therefore 1.
    int place;           // -1: not inserted
    int level;
    bool hasPicture;
};

void PrintTo(const InsertCase& c, std::ostream* out) {
    *out << c.record;
}

class FriendInsertTest : public FriendAnswersTest,
                         public ::testing::WithParamInterface<InsertCase> {};

TEST_P(FriendInsertTest, ANewFriendGoesByFallingLevelAfterItsEqualsBehindTheBuiltInFriend) {
    const InsertCase& c = GetParam();
    Game* g = startAnswering();
    // Two friends share level 20 to show where an equal goes, and hasPicture differs along the
    // list to show whose value a new friend takes over.
    addFriends(g, {{1, 30, 1}, {2, 20, 0}, {3, 20, 0}, {4, 10, 1}});

    // The present friends are listed again in front of the new record, as a merge would otherwise
    // drop them and shift the places.
    postAnswer("nativeSetSyncFriendList", listed(g) + c.record);
    tick();

    const std::vector<int> now = ids(g);
    if (c.place < 0) {
        EXPECT_THAT(now, ElementsAre(-1, 1, 2, 3, 4));
        return;
    }
    ASSERT_EQ(now.size(), 6u);
    ASSERT_EQ(now[static_cast<size_t>(c.place)], 50);
    const Friend* added = g->friends->at(static_cast<size_t>(c.place));
    EXPECT_EQ(added->level, c.level);
    // A new friend takes hasPicture from the one directly in front. Level 20 lands behind friend
    // 3, who has none, while level 25 lands behind friend 1, who has one.
    EXPECT_EQ(added->hasPicture, c.hasPicture);
    EXPECT_EQ(static_cast<bool>(added->picture), c.hasPicture);
}

// Level 20 passes both friends at 20 and takes place 4. Level 200 is cut to 80 and comes first
// behind the built-in friend. Levels of 0, -4 or nothing at all are not accepted, so the list
// stays as it was.
INSTANTIATE_TEST_SUITE_P(Levels, FriendInsertTest,
                         ::testing::Values(InsertCase{"friend_list=50|25|New|;", 2, 25, true},
                                           InsertCase{"friend_list=50|30|New|;", 2, 30, true},
                                           InsertCase{"friend_list=50|20|New|;", 4, 20, false},
                                           InsertCase{"friend_list=50|10|New|;", 5, 10, true},
                                           InsertCase{"friend_list=50|3|New|;", 5, 3, true},
                                           InsertCase{"friend_list=50|45|New|;", 1, 45, true},
                                           InsertCase{"friend_list=50|200|New|;", 1, 80, true},
                                           InsertCase{"friend_list=50|0|New|;", -1, 0, false},
                                           InsertCase{"friend_list=50|-4|New|;", -1, 0, false},
                                           InsertCase{"friend_list=50||New|;", -1, 0, false}));

TEST_F(FriendAnswersTest, AHighLevelNeverPassesTheBuiltInFriend) {
    Game* g = startAnswering();
    // The 200 is cut to 80 and so ties with the second record. The one that arrived first stays in
    // front, and neither gets ahead of the built-in friend.
    postAnswer("nativeSetSyncFriendList", "friend_list=50|200|New|;friend_list=51|80|Old|;");
    tick();
    EXPECT_THAT(ids(g), ElementsAre(-1, 50, 51));
    EXPECT_EQ(g->friends->at(1)->level, 80);
}

TEST_F(FriendAnswersTest, ANewFriendsPhotoIsFetchedAndNamedByItsParsedId) {
    Game* g = startAnswering();
    testkit::LoopbackServer server;
    testkit::Route photo;
    photo.body = testkit::jpegBytes(writable, 30, 20);
    server.route("/f.jpg", photo);

    // The id is written with leading zeros on purpose. The file must be named after the number 50
    // and not after the text 0050.
    postAnswer("nativeSetSyncFriendList", "friend_list=0050|7|Eve|" + server.url("/f.jpg") + ";");
    tick();

    ASSERT_THAT(ids(g), ElementsAre(-1, 50));
    const Friend* eve = g->friends->at(1);
    ASSERT_TRUE(eve->picture);
    EXPECT_EQ(eve->picture->key(), writable.file("profile/50.jpg"));
    // One request in all: the photo is fetched once, and it is ready by the end of the tick that
    // took the answer.
    EXPECT_THAT(server.requests(), ElementsAre("GET /f.jpg"));
}

TEST_F(FriendAnswersTest, MoreThanFiveInTheListCountTowardTheFriendAchievement) {
    Game* g = startAnswering();
    const std::string four =
        "friend_list=1|9|a|;friend_list=2|9|b|;friend_list=3|9|c|;"
        "friend_list=4|9|d|;";
    // Rows 12 and 13 of the achievements: five and ten friends.
    postAnswer("nativeSetSyncFriendList", four);
    tick();
    // Four friends and the built-in one make five, which is not yet more than five, so the
    // achievement stays at 0.
    EXPECT_EQ(g->friends->count(), 5u);
    EXPECT_EQ(g->achieves->at(11)->state, 0);

    // The fifth friend brings the list to six entries. That completes the row for five friends but
    // not the one for ten.
    postAnswer("nativeSetSyncFriendList", four + "friend_list=5|9|e|;");
    tick();
    EXPECT_EQ(g->achieves->at(11)->state, 2);
    EXPECT_EQ(g->achieves->at(12)->state, 0);

    // Twenty others: the five go, and the new ones fall by level.
    std::string twenty;
    // As 7 and 20 share no factor, i * 7 % 20 + 1 gives each level from 1 to 20 once, in mixed
    // order: 8, 15, 2 and so on. The list can therefore be in order only if each friend was
    // inserted by level.
    for (int i = 1; i <= 20; ++i)
        twenty += "friend_list=" + std::to_string(100 + i) + "|" +
                  std::to_string((i * 7) % 20 + 1) + "|n|;";
    postAnswer("nativeSetSyncFriendList", twenty);
    tick();

    ASSERT_EQ(g->friends->count(), 21u);
    EXPECT_EQ(g->friends->at(0)->id, -1);
    for (size_t i = 1; i < g->friends->count(); ++i) {
        // The new ids run from 101 to 120, so an id of 100 or less would be one of the five that
        // had to go.
        EXPECT_GT(g->friends->at(i)->id, 100);
        if (i > 1) {
            EXPECT_GE(g->friends->at(i - 1)->level, g->friends->at(i)->level) << i;
        }
    }
    // With 21 entries the row for ten friends is complete, while the row after it remains
    // untouched.
    EXPECT_EQ(g->achieves->at(12)->state, 2);
    EXPECT_EQ(g->achieves->at(13)->state, 0);
}

}  // namespace
