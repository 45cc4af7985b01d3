// The friend panel: its pages and slots, the slide and the flag that follows it, the gates
// every tag passes, the visits and web pages its slots ask for, and photos fetched once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "social_kit.h"
#include "testkit/image_files.h"
#include "testkit/loopback_server.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The picture a slot shows when it has no photo of its own; the photo test compares against it to
// tell a fallback from a fetched texture.
constexpr const char* kAddFriend = "image/ui/cafe/add_friend.png";

class FriendListTest : public social_test::SocialFixture {
  protected:
    static std::string pageLabel(const Game* g) { return g->friendPageLabel->string(); }
    // Photo and frame must both be visible for a slot to count as shown, so one hidden part is
    // enough to make this false.
    static bool slotShown(const Game* g, int slot) {
        return g->friendSlots.photos[slot]->isVisible() && g->friendSlots.frames[slot]->isVisible();
    }
    // Where each of the six slot buttons stands once its slide is over.
    std::vector<float> slotHeightsAfterTheSlide(Game* g) {
        // The step has to outlast the slide, or the heights would be read in mid-move. A longer
        // slide in the game needs a longer step here.
        stepSeconds(0.4);
        std::vector<float> ys;
        for (engine::MenuItemImage* button : g->friendSlots.buttons)
            ys.push_back(button->position().y);
        return ys;
    }
    // The scaled button height plus a margin of 5. The slide tests expect an open button at half
    // of it and a closed one at minus the whole: a height of 100 at scale 1 gives 105, so 52.5
    // open and -105 closed.
    static float reach(const Game* g, int slot) {
        return g->friendSlots.buttons[slot]->contentSize().height * g->uiScale + 5;
    }
};

// --- Pages and slots ---

TEST_F(FriendListTest, SevenEntriesMakeTwoPagesAndTheSecondShowsTwoFriendsAndThreeEmptySlots) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // The built-in friend Lily already holds entry 0, so six more make seven entries. At five to a
    // page that is two pages, with f1000 to f1003 filling slots 1 to 4 of the first.
    addFriends(g, 6);
    g->friendListRunAction();
    EXPECT_EQ(pageLabel(g), "1/2");
    EXPECT_EQ(g->friendSlots.names[0]->string(), "Lily");
    EXPECT_EQ(g->friendSlots.levels[0]->string(), "Lv.80");
    EXPECT_EQ(g->friendSlots.names[4]->string(), "f1003");

    // Tag 1 steps one page on. The second page starts at entry 5, which is f1004 because Lily
    // shifts the added friends by one.
    press(g, 1);
    EXPECT_EQ(g->friendPage, 2);
    EXPECT_EQ(pageLabel(g), "2/2");
    EXPECT_EQ(g->friendSlots.names[0]->string(), "f1004");
    EXPECT_EQ(g->friendSlots.levels[0]->string(), "Lv.66");
    EXPECT_EQ(g->friendSlots.names[1]->string(), "f1005");
    // Seven entries less the five of page 1 leave two, so slots 0 and 1 are filled and 2 to 4 are
    // empty.
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(slotShown(g, slot), slot < 2) << slot;
    // The buttons stay visible over empty slots, because pressing one there invites a friend.
    for (engine::MenuItemImage* button : g->friendSlots.buttons) EXPECT_TRUE(button->isVisible());
}

struct PagingCase {
    int startPage;
    int tag;
    int page;  // after the press
};

class PagingTest : public FriendListTest, public ::testing::WithParamInterface<PagingCase> {};

// Tags 0 and 1 step one page back and on, while 8 and 9 jump to the first and last page. A press
// that cannot move leaves the page, its label and the open panel as they were.
TEST_P(PagingTest, EachPageButtonMovesWithinThePagesAndNotPastThem) {
    const PagingCase& c = GetParam();
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // With Lily that makes twelve entries: two full pages of five and a third with two.
    addFriends(g, 11);  // three pages
    // Set before the panel opens, since opening keeps the current page and does not go back to the
    // first.
    g->friendPage = c.startPage;
    g->friendListRunAction();
    press(g, c.tag);
    EXPECT_EQ(g->friendPage, c.page);
    EXPECT_EQ(pageLabel(g), std::to_string(c.page) + "/3");
    EXPECT_TRUE(g->isFriendListOpen);
}

// The first four cases press against an end and stay put. The last two cross two pages at once,
// which a single step could not do.
INSTANTIATE_TEST_SUITE_P(Tags, PagingTest,
                         ::testing::Values(PagingCase{1, 0, 1}, PagingCase{1, 8, 1},
                                           PagingCase{3, 1, 3}, PagingCase{3, 9, 3},
                                           PagingCase{2, 0, 1}, PagingCase{2, 1, 3},
                                           PagingCase{3, 8, 1}, PagingCase{1, 9, 3}));

TEST_F(FriendListTest, APagePastTheEndOfAShrunkListShowsEmptySlotsUntilPagedBack) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Lily alone makes one page, so page 2 stands for a page remembered from a longer list.
    // Opening does not clamp it, which is why the label reads "2/1".
    g->friendPage = 2;
    g->friendListRunAction();
    EXPECT_EQ(pageLabel(g), "2/1");
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(slotShown(g, slot)) << slot;
    press(g, 0);
    EXPECT_EQ(pageLabel(g), "1/1");
    EXPECT_TRUE(slotShown(g, 0));
}

// --- The slide ---

TEST_F(FriendListTest, TheSlotsSlideUpAndDownAndTheFlagFollowsEveryOpenAndClose) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Taken before the first opening, to show later that the slide moves the buttons vertically
    // and leaves x alone.
    std::vector<float> xs;
    for (engine::MenuItemImage* button : g->friendSlots.buttons) xs.push_back(button->position().x);

    g->friendListRunAction();
    EXPECT_TRUE(g->isFriendListOpen);
    EXPECT_TRUE(g->friendPageBack->isVisible());
    std::vector<float> up = slotHeightsAfterTheSlide(g);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_FLOAT_EQ(up[slot], reach(g, slot) * 0.5f) << slot;
        EXPECT_FLOAT_EQ(g->friendSlots.buttons[slot]->position().x, xs[slot]) << slot;
    }

    // A close under way when the panel opens again gives way to the opening.
    g->friendListRunAction();
    // Shorter than the slide, so the closing is still moving when the next call opens the panel.
    // If both moves ran on, the buttons would not end at the heights of the first opening.
    stepSeconds(0.1);
    g->friendListRunAction();
    EXPECT_TRUE(g->isFriendListOpen);
    EXPECT_EQ(slotHeightsAfterTheSlide(g), up);

    g->friendListRunAction();
    EXPECT_FALSE(g->isFriendListOpen);
    EXPECT_FALSE(g->friendPageBack->isVisible());
    std::vector<float> down = slotHeightsAfterTheSlide(g);
    for (int slot = 0; slot < 6; ++slot) EXPECT_FLOAT_EQ(down[slot], -reach(g, slot)) << slot;
}

TEST_F(FriendListTest, TheShopLoaderAndTheReturnHomeCloseAnOpenPanelAndLeaveAClosedOneDown) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // friendListRunAction toggles the panel. A loader that merely toggled would pass the open
    // round, but would raise the panel in the closed one, so both rounds are needed.
    for (bool open : {true, false}) {
        if (open) g->friendListRunAction();
        g->isFriendCafe = true;
        g->loadFriendData("friend_id=5;is_friend=0;mapSizeX=6;mapSizeY=6;");
        EXPECT_FALSE(g->isFriendListOpen) << open;
        if (open) g->friendListRunAction();
        g->isFriendCafe = false;
        g->reloadData();
        EXPECT_FALSE(g->isFriendListOpen) << open;
        for (float y : slotHeightsAfterTheSlide(g)) EXPECT_LT(y, 0) << open;
    }
}

// --- The gates ---

enum class Gate { popupCover, alertCover, questCover, sellInfoCover, tutorial };

class GateTest : public FriendListTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(GateTest, EveryTagDoesNothingWhileACoverIsUpOrATutorialRuns) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    addFriends(g, 11);
    // The middle of three pages, so that each paging tag would change the page if it got through:
    // 0 and 8 to page 1, 1 and 9 to page 3.
    g->friendPage = 2;
    g->friendListRunAction();
    switch (GetParam()) {
        case Gate::popupCover:
            g->popupCover->setVisible(true);
            break;
        case Gate::alertCover:
            g->alertCover->setVisible(true);
            break;
        case Gate::questCover:
            g->questCover->setVisible(true);
            break;
        case Gate::sellInfoCover:
            g->sellInfoCover->setVisible(true);
            break;
        case Gate::tutorial:
            g->tutorialStep = 3;
            break;
    }
    g->isSound = true;
    // Cleared after the panel has opened, so that the effects counted below come from the ten
    // presses alone.
    engine::AudioEngine::shared().clearCalls();
    for (int tag = 0; tag <= 9; ++tag) press(g, tag);
    EXPECT_EQ(g->friendPage, 2);
    EXPECT_TRUE(g->isFriendListOpen);
    EXPECT_THAT(methods(), IsEmpty());
    // Only the tutorial lets the click through.
    const size_t clicks = GetParam() == Gate::tutorial ? 10 : 0;
    // The counts fix the order of the checks: a cover stops a press before its click sounds, a
    // tutorial after it.
    EXPECT_EQ(engine::AudioEngine::shared().effectPaths().size(), clicks);
}

INSTANTIATE_TEST_SUITE_P(Gates, GateTest,
                         ::testing::Values(Gate::popupCover, Gate::alertCover, Gate::questCover,
                                           Gate::sellInfoCover, Gate::tutorial));

// --- Visits and web pages ---

TEST_F(FriendListTest, AFriendsSlotAtHomeSyncsThenRequestsTheVisitUnderTheCover) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    addFriends(g, 2);
    g->friendListRunAction();
    // Slot tags run from 2 to 6, so tag 3 is slot 1, the first added friend with id 1000.
    press(g, 3);
    // The sync first, its server request last of it; then the busy indicator and the visit.
    const std::vector<std::string> sent = methods();
    // Guards the iterator arithmetic below and makes sure the first call is not one of the last
    // three.
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent.front(), "setLoginSession");
    EXPECT_THAT(std::vector<std::string>(sent.end() - 3, sent.end()),
                ElementsAre("syncData", "playActivity", "visitFriend"));
    EXPECT_EQ(java.calls().back(), (JavaCall{"visitFriend", "1000", true}));
    EXPECT_TRUE(g->popupCover->isVisible());
    EXPECT_FALSE(g->isFriendListOpen);
}

TEST_F(FriendListTest, TheShownOwnersSlotOnlyClosesThePanelAndAnotherFriendsIsVisited) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    addFriends(g, 2);
    g->isFriendCafe = true;
    // Makes friend 1000 the owner of the shop on show, so the press on slot 1 asks for the shop
    // already open.
    g->friendId = 1000;
    g->friendListRunAction();
    press(g, 3);
    EXPECT_THAT(methods(), IsEmpty());  // no save in a friend's shop, and no request
    EXPECT_FALSE(g->popupCover->isVisible());
    EXPECT_FALSE(g->isFriendListOpen);

    g->friendListRunAction();
    // Tag 2 is slot 0, Lily, whose id is -1. The exact list of two calls also shows that leaving a
    // friend's shop sends no sync.
    press(g, 2);
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"playActivity", "1", true},
                                          JavaCall{"visitFriend", "-1", true}));
    EXPECT_TRUE(g->popupCover->isVisible());
}

TEST_F(FriendListTest, AnEmptySlotInvitesAFriendAndTheSixthButtonSavesAndOpensTheHomePage) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    g->friendListRunAction();
    // With Lily alone in the list, slots 1 to 4 are empty; tag 6 is the last of them.
    press(g, 6);
    EXPECT_EQ(java.calls().back(), (JavaCall{"showWebView", "friend", false}));
    EXPECT_EQ(methods().front(), "setLoginSession");  // synced first
    EXPECT_FALSE(g->isFriendListOpen);

    // Drops the calls of the first press, whose setLoginSession would otherwise fail the check
    // that the home page only saves.
    java.clear();
    g->friendListRunAction();
    press(g, 7);
    EXPECT_THAT(methods(), Contains("setData"));
    EXPECT_THAT(methods(), Not(Contains("setLoginSession")));  // saved, not synced
    EXPECT_EQ(java.calls().back(), (JavaCall{"showWebView", "home", false}));
    EXPECT_FALSE(g->isFriendListOpen);
}

// --- Photos ---

TEST_F(FriendListTest, PagingBackAndForthFetchesEachPhotoOnceAndAnEmptyAddressNone) {
    testkit::LoopbackServer server;
    testkit::Route photo;
    photo.body = testkit::jpegBytes(writable, 20, 30);
    server.route("/a.jpg", photo);
    server.route("/b.jpg", photo);
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Page 1: Lily, 1000 to 1003; page 2: 1004 with a photo, 1005 without one.
    addFriends(g, 6, {server.url("/a.jpg"), "", "", "", server.url("/b.jpg"), ""});
    g->friendListRunAction();
    // Opening shows page 1 and each turn visits page 2 and comes back, so both photos come up
    // repeatedly while the server may see one request for each.
    for (int turn = 0; turn < 3; ++turn) {
        press(g, 1);
        press(g, 0);
    }
    EXPECT_THAT(server.requests(), ElementsAre("GET /a.jpg", "GET /b.jpg"));
    const Friend* withPhoto = g->friends->at(1);
    ASSERT_TRUE(withPhoto->picture);
    // The slot uses the very texture the friend holds, which is why a page turn needs no new
    // fetch.
    EXPECT_EQ(g->friendSlots.photos[1]->texture(), withPhoto->picture.get());
    EXPECT_EQ(g->friendSlots.photos[2]->textureFile(), kAddFriend);
    EXPECT_FALSE(g->friends->at(2)->picture);
    // The photo is named by the friend's id.
    EXPECT_TRUE(std::filesystem::exists(writable.path() + "profile/1000.jpg"));
    press(g, 1);
    // On page 2 this slot belongs to f1005, who has no photo. The photo of friend 1000 from page 1
    // must be replaced, not left standing.
    EXPECT_EQ(g->friendSlots.photos[1]->textureFile(), kAddFriend);
}

}  // namespace
