// The day record of friend visits: the first visit of the day and the later ones, the day's
// turn, the identities that key a friend, the rebuilds by the gains and the limits; and the
// visit loading picture with its tip and the counter bar by screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "social_kit.h"

namespace {

using ::testing::ElementsAre;

// 2026-01-03 12:00 UTC, where the world's clock starts.
constexpr const char* kToday = "20260103";
constexpr const char* kNow = "1767441600";
constexpr const char* kMac = "02:00:00:00:10:02";
// The identity as the record keys it: colons separate the counts inside a mid entry, so the ones
// in the address become dashes.
constexpr const char* kMacKey = "02-00-00-00-10-02";
constexpr long kHour = 3600;

// Builds the day's opening part of the record, before a friend is added. The social entry holds
// the day's limits, applications first and thefts second, so 40:15 is read back as applyLeft 40
// and stealLeft 15.
std::string freshRecord(const std::string& date = kToday) {
    return "date=" + date + ";time=" + kNow + ";fExp=0;fCoin=0;fHeart=0;social=40:15;";
}

// The fields stand in the order of the counter labels, not of the record. A mid entry lists apply,
// steal, restore, so "mid=aa-bb:0:1:2" reads as Counters{1, 2, 0}. Mind the difference when adding
// a case.
struct Counters {
    int steal;
    int restore;
    int apply;
    friend bool operator==(const Counters&, const Counters&) = default;
};

// Puts the game in a friend's shop by setting its fields directly, without going through
// loadFriendData, so each test decides itself when friendVisitCheck runs and what record it finds.
// The record is the "fdata" string of the game's settings.
class FriendVisitTest : public social_test::SocialFixture {
  protected:
    // The player is in a friend's shop with the counter bar built.
    Game* visiting(const std::string& identity = kMac, int friendId = 1000002, int width = 960,
                   int height = 640) {
        // Zero offset makes the local day equal to kToday. A test for another zone has to place
        // its own offset after this call.
        engine::Clock::placeUtcOffset(0);
        Game* g = startHome(width, height);
        // Callers assert on the null themselves, since a fatal assertion can't be used in a
        // function that returns a value.
        if (!g) return nullptr;
        // The start-up took some frames; the record's time is the world's start.
        engine::Clock::place(kStartTime);
        // The loading view is built last and brings the counter bar with it, so socialCountBar and
        // its labels exist once this returns.
        g->isFriendCafe = true;
        g->isFriend = 1;
        g->friendId = friendId;
        g->friendMacAddress = identity;
        g->initLodingFriendCafe();
        return g;
    }
    // Reads the value held in memory, which may be ahead of the settings file. Compare with
    // flushed() to tell a set from a save.
    static std::string stored(const Game* g) { return g->userDefault->getString("fdata"); }
    // What the settings file holds, as the next app start reads it.
    static std::string flushed(const Game* g) {
        // A second store opened on the same path sees just what has reached the file. It returns
        // an empty string when the record was never flushed.
        return engine::SettingsStore(g->userDefault->filePath()).getString("fdata");
    }
    // Sets the record in memory without flushing it. Tests rely on this: a file that is still
    // empty afterwards shows that the code under test didn't save.
    static void keep(Game* g, const std::string& record) {
        g->userDefault->setString("fdata", record);
    }
    static Counters counters(const Game* g) {
        return {g->friendStealLeft, g->friendRestoreLeft, g->friendApplyLeft};
    }
    // Texts come in the order steal, restore, apply. A missing label gives "(none)", so the
    // comparison fails with a readable text instead of crashing on a null pointer.
    static std::vector<std::string> labels(const Game* g) {
        std::vector<std::string> texts;
        for (const engine::Label* label : g->socialCountLabels)
            texts.push_back(label ? label->string() : "(none)");
        return texts;
    }
    static size_t drops(const Game* g) { return g->rewardDrops->count(); }
};

// --- The first visit and the later ones ---

TEST_F(FriendVisitTest, TheFirstVisitOfTheDayStartsTheRecordShowsTheCountersAndDropsThreeBubbles) {
    Game* g = visiting();
    ASSERT_NE(g, nullptr);
    // The scripted cells reach coordinate 5, as in (4, 5), so a map narrower than 6 would not have
    // them.
    ASSERT_GE(g->mapSizeX, 6);
    // The info picture is shown beforehand so that the check further down proves the visit hides
    // it. It is hidden already after the loading view is built.
    g->socialInfoSprite->setVisible(true);
    // Drops may already lie in the shop, so this count is both the base for the total and the
    // index of the first new bubble.
    const size_t before = drops(g);
    // Each bubble draws its kind, then its cell.
    engine::Random::script({0, 2, 3, 1, 4, 5, 2, 0, 0});

    g->friendVisitCheck();

    // The new entry gives one application, one theft and two restores. Memory and file must agree,
    // because a first visit that isn't flushed would count as first again after a restart.
    const std::string record = freshRecord() + "mid=" + kMacKey + ":1:1:2;";
    EXPECT_EQ(stored(g), record);
    EXPECT_EQ(flushed(g), record);
    EXPECT_EQ(counters(g), (Counters{1, 2, 1}));
    EXPECT_EQ(g->applyLeft, 40);
    EXPECT_EQ(g->stealLeft, 15);
    EXPECT_THAT(labels(g), ElementsAre("x1", "x2", "x1"));
    EXPECT_TRUE(g->socialCountBar->isVisible());
    EXPECT_FALSE(g->socialInfoSprite->isVisible());

    struct Bubble {
        const char* picture;
        int tag;
        engine::Point cell;
        float jumpX;
    };
    // The nine scripted draws read as three triples: 0,2,3 is a level bubble at (2, 3), 1,4,5 a
    // coin bubble at (4, 5), and 2,0,0 a level bubble again at (0, 0). Kinds 0 and 2 therefore
    // share a picture and a tag.
    const Bubble expected[] = {{"image/ui/cafe/light_lv.png", 10001, {2, 3}, -50},
                               {"image/ui/cafe/light_coin.png", 20005, {4, 5}, 50},
                               {"image/ui/cafe/light_lv.png", 10001, {0, 0}, -50}};
    // This has to be a fatal assertion, as the loop below indexes before + 0 to before + 2.
    ASSERT_EQ(drops(g), before + 3);
    // The bubbles jump away from their cell, so positions are compared after the move: sideways by
    // jumpX and 20 pixels down.
    stepSeconds(0.3);
    for (size_t i = 0; i < 3; ++i) {
        const engine::Sprite* bubble = g->rewardDrops->at(before + i);
        const Bubble& e = expected[i];
        EXPECT_EQ(bubble->textureFile(), e.picture) << i;
        EXPECT_EQ(bubble->tag(), e.tag) << i;
        EXPECT_EQ(bubble->parent(), g->mapLayer) << i;
        EXPECT_EQ(bubble->zOrder(), 500) << i;
        const engine::Point from = g->getPositionFromPath(e.cell);
        EXPECT_FLOAT_EQ(bubble->positionInPixels().x, from.x + e.jumpX) << i;
        EXPECT_FLOAT_EQ(bubble->positionInPixels().y, from.y - 20) << i;
    }
}

TEST_F(FriendVisitTest, TheSameFriendTheSameDayTakesTheCountersFromTheRecordAndWritesNothing) {
    Game* g = visiting();
    ASSERT_NE(g, nullptr);
    // Another friend's entry comes first and has different counts, so taking the first mid entry
    // instead of the matching one would give restore 2 and steal 1. The matching 1:0:1 means apply
    // 1, steal 0, restore 1.
    const std::string record = freshRecord() + "mid=aa-bb:1:1:2;mid=" + kMacKey + ":1:0:1;";
    keep(g, record);
    const size_t before = drops(g);

    g->friendVisitCheck();

    EXPECT_EQ(counters(g), (Counters{0, 1, 1}));
    EXPECT_THAT(labels(g), ElementsAre("x0", "x1", "x1"));
    EXPECT_EQ(stored(g), record);
    // The record was set by keep(), which doesn't flush, so an empty file shows that a later visit
    // saves nothing, not even the same text again.
    EXPECT_EQ(flushed(g), "") << "nothing was flushed";
    EXPECT_EQ(drops(g), before);
    EXPECT_TRUE(g->socialCountBar->isVisible());
}

// One record before the visit and what must follow from it. The field "after" also selects the
// kind of visit: a non-empty value means three bubbles and a changed record, an empty one means no
// bubbles and the record left as it was.
struct ReadCase {
    const char* name;
    std::string record;  // "<mid>" stands for this friend's identity as the record keys it
    int friendId;
    Counters counters;
    int applyLeft;
    int stealLeft;
    std::string after;  // the record a first visit leaves; "" for a known friend
};

// Replaces the first marker and leaves a text without one unchanged, so a record can name this
// friend once at most.
std::string withIdentity(std::string text) {
    if (const size_t at = text.find("<mid>"); at != std::string::npos) text.replace(at, 5, kMacKey);
    return text;
}

class RecordReadTest : public FriendVisitTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RecordReadTest, TheCountersFollowTheRecordAndTheDaysLimits) {
    const ReadCase& c = GetParam();
    Game* g = visiting(kMac, c.friendId);
    ASSERT_NE(g, nullptr);
    // Values that differ from the usual 40 and 15 and from the limits in the records, so a case
    // expecting 7 and 3 proves that the limits were left alone.
    g->applyLeft = 7;
    g->stealLeft = 3;
    keep(g, withIdentity(c.record));
    const size_t before = drops(g);

    g->friendVisitCheck();

    EXPECT_EQ(counters(g), c.counters);
    EXPECT_EQ(g->applyLeft, c.applyLeft);
    EXPECT_EQ(g->stealLeft, c.stealLeft);
    const bool firstVisit = !c.after.empty();
    EXPECT_EQ(drops(g), before + (firstVisit ? 3 : 0));
    EXPECT_EQ(stored(g), withIdentity(firstVisit ? c.after : c.record));
}

// Its time is 1, unlike the kNow of freshRecord(), so an expected record shows whether the old one
// was extended or a new one begun. The social entry is left out for the cases to add.
const std::string kDay = "date=20260103;time=1;fExp=0;fCoin=0;fHeart=0;";
const std::string kFirst = "mid=<mid>:1:1:2;";

// The shown counters are the entry's counts cut by other rules. A friendId of -1 gives apply 0
// although the entry says 1, and a day's limit of 0 clears the matching counter in the same way.
// In "mid=<mid>:x:1" the x reads as apply 0, the 1 is the theft, and the absent third number is
// restore 0; the missing closing semicolon does no harm. A record without a date is dropped whole,
// so its social=1:1 and its 0:0:0 entry have no effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReadTest,
    ::testing::Values(
        ReadCase{"built_in_friend_first_visit", "", -1, {1, 2, 0}, 40, 15, freshRecord() + kFirst},
        ReadCase{
            "built_in_friend_later", kDay + "social=40:15;" + kFirst, -1, {1, 2, 0}, 40, 15, ""},
        // The record keeps the theft the day's limit takes away.
        ReadCase{"thefts_used_up_first_visit",
                 kDay + "social=40:0;",
                 5,
                 {0, 2, 1},
                 40,
                 0,
                 kDay + "social=40:0;" + kFirst},
        ReadCase{"thefts_used_up_later", kDay + "social=40:0;" + kFirst, 5, {0, 2, 1}, 40, 0, ""},
        ReadCase{"applications_used_up", kDay + "social=0:15;" + kFirst, 5, {1, 2, 0}, 0, 15, ""},
        ReadCase{"no_social_entry_keeps_the_limits", kDay + kFirst, 5, {1, 2, 1}, 7, 3, ""},
        ReadCase{"trailing_blanks_cut",
                 kDay + "social=40:15; \n\r\t",
                 5,
                 {1, 2, 1},
                 40,
                 15,
                 kDay + "social=40:15;" + kFirst},
        ReadCase{"numbers_that_do_not_parse",
                 kDay + "social=40:15;mid=<mid>:x:1",
                 5,
                 {1, 0, 0},
                 40,
                 15,
                 ""},
        ReadCase{"no_day_is_no_record",
                 "social=1:1;mid=<mid>:0:0:0;",
                 5,
                 {1, 2, 1},
                 40,
                 15,
                 freshRecord() + kFirst}),
    [](const auto& info) { return std::string(info.param.name); });

// The offset is in seconds, negative to the west. The clock itself stays at its start, so the
// offset alone moves the local day.
struct DayCase {
    const char* name;
    long utcOffset;
    const char* recordDate;
    const char* today;  // null: the record's day is today
};

class DayTurnTest : public FriendVisitTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayTurnTest, TheDayIsTheLocalCalendarDayAndAnOldRecordMakesWayForAFreshOne) {
    const DayCase& c = GetParam();
    Game* g = visiting();
    ASSERT_NE(g, nullptr);
    // Has to follow visiting(), which sets the offset back to zero.
    engine::Clock::placeUtcOffset(c.utcOffset);
    // Each value differs from that of a fresh record: coins gained, limits nearly spent, and a
    // second friend. After a day's turn none of them may survive, and on the same day all of them
    // must.
    const std::string record =
        "date=" + std::string(c.recordDate) +
        ";time=1;fExp=0;fCoin=4;fHeart=0;social=2:0;mid=aa-bb:0:0:0;mid=" + kMacKey + ":0:0:0;";
    keep(g, record);
    // Drops the lines logged during start-up, so the count of "newDate" below covers this one
    // check.
    log.clear();

    g->friendVisitCheck();

    EXPECT_EQ(log.countContaining("newDate"), c.today ? 1u : 0u);
    if (c.today) {
        EXPECT_EQ(stored(g), freshRecord(c.today) + "mid=" + kMacKey + ":1:1:2;");
        EXPECT_EQ(counters(g), (Counters{1, 2, 1}));
        EXPECT_EQ(g->applyLeft, 40);
        EXPECT_EQ(g->stealLeft, 15);
    } else {
        EXPECT_EQ(stored(g), record);
        EXPECT_EQ(counters(g), (Counters{0, 0, 0}));
        EXPECT_EQ(g->applyLeft, 2);
        EXPECT_EQ(g->stealLeft, 0);
    }
}

// Each date is tried with both outcomes. The record of the 2nd is replaced at offset 0 but kept 13
// hours west, and that of the 3rd is kept at offset 0 but replaced 12 hours east. A day taken from
// UTC would fail the last two cases.
INSTANTIATE_TEST_SUITE_P(
    Zones, DayTurnTest,
    ::testing::Values(DayCase{"yesterday", 0, "20260102", kToday},
                      DayCase{"today", 0, "20260103", nullptr},
                      // 23:00 of the 2nd, west of the date line.
                      DayCase{"still_yesterday_in_the_west", -13 * kHour, "20260102", nullptr},
                      // 00:00 of the 4th, east of it.
                      DayCase{"already_tomorrow_in_the_east", 12 * kHour, "20260103", "20260104"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Identities ---

TEST_F(FriendVisitTest, AColonIdentityIsKnownOnTheSecondVisitAndCannotWriteLimitsOfItsOwn) {
    // Stored with its colons, this identity would make the entry "mid=evil:9:9:9:1:1:2", which
    // reads as a friend "evil" with counts of 9. With dashes the key stays one field and the
    // counts after it are the game's own.
    Game* g = visiting("evil:9:9:9");
    ASSERT_NE(g, nullptr);
    g->friendVisitCheck();
    EXPECT_EQ(stored(g), freshRecord() + "mid=evil-9-9-9:1:1:2;");
    EXPECT_EQ(counters(g), (Counters{1, 2, 1}));

    // The same shop later the same day is known; a shop named by the first field is not.
    g->friendRestoreLeft = 0;
    // Writes the changed counter into the record, turning 1:1:2 into 1:1:0. The next check has to
    // read restore 0 back from there.
    g->setSocialActionLimitFromFriend();
    const size_t before = drops(g);
    g->friendVisitCheck();
    EXPECT_EQ(counters(g), (Counters{1, 0, 1}));
    EXPECT_EQ(drops(g), before);

    // "evil" is the beginning of a key already stored. It must count as a new friend and get its
    // own entry at the end, so keys are compared whole and not by prefix.
    g->friendMacAddress = "evil";
    g->friendVisitCheck();
    EXPECT_EQ(counters(g), (Counters{1, 2, 1}));
    EXPECT_EQ(stored(g), freshRecord() + "mid=evil-9-9-9:1:1:0;mid=evil:1:1:2;");
}

class RefusedIdentityTest : public FriendVisitTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedIdentityTest, AnIdentityThatCouldBreakTheRecordKeysNothing) {
    Game* g = visiting(GetParam());
    ASSERT_NE(g, nullptr);
    // The counters start at 1, so the zeros expected below show that a refused identity clears
    // them and doesn't just leave them untouched.
    g->friendApplyLeft = g->friendStealLeft = g->friendRestoreLeft = 1;
    const size_t before = drops(g);
    log.clear();

    g->friendVisitCheck();

    EXPECT_EQ(counters(g), (Counters{0, 0, 0}));
    EXPECT_THAT(labels(g), ElementsAre("x0", "x0", "x0"));
    // Not even the day's opening part is written: the identity is refused before a record is
    // begun.
    EXPECT_FALSE(g->userDefault->contains("fdata"));
    EXPECT_EQ(drops(g), before);
    EXPECT_EQ(log.countContaining("device identity"), 1u);

    // Nor does it match or rewrite an entry that is there.
    keep(g, freshRecord() + "mid=k=v:1:1:2;");
    // For the identity "k=v" the entry would match letter for letter, so an unchanged record shows
    // that the refusal applies to this call as well as to the visit check.
    g->setSocialActionLimitFromFriend();
    EXPECT_EQ(stored(g), freshRecord() + "mid=k=v:1:1:2;");
}

// The samples hold a character that structures the record (semicolon or equals sign), a control
// character, a pipe, or nothing at all. The colons in "02:00\n:10" are not the reason for its
// refusal, since colons are turned into dashes.
INSTANTIATE_TEST_SUITE_P(Hostile, RefusedIdentityTest,
                         ::testing::Values("x;social=40:15", "k=v", "", "02:00\n:10", "a|b",
                                           "tab\there"));

// --- The rebuilds ---

struct RebuildCase {
    const char* name;
    std::string record;
    bool gains;  // setExpCashHeartFromFriend(0, 0, 0), else setSocialActionLimitFromFriend()
    std::string expected;
};

class RebuildTest : public FriendVisitTest, public ::testing::WithParamInterface<RebuildCase> {};

// Both calls read the record, write it again entry by entry and save it. The fields set here are
// the source of the new values: the limits for the social entry, the three friend counters for the
// visited friend's entry.
TEST_P(RebuildTest, TheRecordIsRebuiltInPlaceAndFlushed) {
    const RebuildCase& c = GetParam();
    // The colon matters: the records below name this friend "aa-bb", so a rebuild that compared
    // the raw identity would find no entry to rewrite.
    Game* g = visiting("aa:bb");
    ASSERT_NE(g, nullptr);
    g->applyLeft = 39;
    g->stealLeft = 15;
    g->friendApplyLeft = 0;
    g->friendStealLeft = 1;
    g->friendRestoreLeft = 2;
    keep(g, c.record);

    if (c.gains) {
        g->setExpCashHeartFromFriend(0, 0, 0);
    } else {
        g->setSocialActionLimitFromFriend();
    }

    EXPECT_EQ(stored(g), c.expected);
    EXPECT_EQ(flushed(g), c.expected);
}

// The gains rebuild also refreshes the limits, as 40:15 becoming 39:15 shows, but leaves friend
// entries alone: aa-bb stays 1:0:2 although the counters say 0:1:2. The limits rebuild does the
// reverse and keeps the gains. Neither adds an absent entry, so a record without fCoin doesn't get
// one, and an empty record stays empty.
INSTANTIATE_TEST_SUITE_P(
    Records, RebuildTest,
    ::testing::Values(
        RebuildCase{"gains_cleared_in_place",
                    "date=20260103;time=5;fExp=3;fCoin=10;fHeart=0;social=39:15;mid=aa-bb:1:0:2;",
                    true,
                    "date=20260103;time=5;fExp=0;fCoin=0;fHeart=0;social=39:15;mid=aa-bb:1:0:2;"},
        RebuildCase{"unknown_key_dropped", "date=20260103;time=5;zz=1;fExp=3;social=40:15;junk;",
                    true, "date=20260103;time=5;fExp=0;social=39:15;"},
        RebuildCase{"only_the_visited_friend_rewritten",
                    "date=20260103;time=5;fExp=3;fCoin=10;fHeart=1;social=40:15;mid=cc:1:1:2;"
                    "mid=aa-bb:1:1:2;mid=dd:0:0:0;",
                    false,
                    "date=20260103;time=5;fExp=3;fCoin=10;fHeart=1;social=39:15;mid=cc:1:1:2;"
                    "mid=aa-bb:0:1:2;mid=dd:0:0:0;"},
        RebuildCase{"nothing_missing_is_added", "date=20260103;time=5;social=40:15;mid=cc:1:1:2;",
                    false, "date=20260103;time=5;social=39:15;mid=cc:1:1:2;"},
        RebuildCase{"no_record_stays_none", "", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The first check fills the labels and the record, so that there is something to keep when the
// shop of a stranger is loaded afterwards.
TEST_F(FriendVisitTest, AStrangersShopRunsNoCheckAndTheBarKeepsTheLastCounts) {
    Game* g = visiting();
    ASSERT_NE(g, nullptr);
    g->friendVisitCheck();
    const std::string record = stored(g);
    const size_t before = drops(g);

    // The data brings a new identity, cc:dd. Had the check run for it, the record would have
    // gained a "mid=cc-dd" entry.
    g->loadFriendData("friend_id=1000003;is_friend=0;macAddress=cc:dd;mapSizeX=6;mapSizeY=6;");

    EXPECT_EQ(g->isFriend, 0);
    EXPECT_EQ(stored(g), record);
    EXPECT_THAT(labels(g), ElementsAre("x1", "x2", "x1"));
    EXPECT_TRUE(g->socialCountBar->isVisible());
    // Loading another shop may take earlier drops away, so a lower count is accepted. What must
    // not happen is that new bubbles appear.
    EXPECT_LE(drops(g), before);
}

// --- The loading screen and the bar ---

struct LoadingCase {
    // One screen size and language, the two scripted draws, and the picture, scale, tip and
    // counter images they lead to. In counterPicture the capital N stands for the number of the
    // counter.
    int width;
    int height;
    const char* language;
    long pictureDraw;
    long tipDraw;
    const char* picture;
    float scale;
    const char* tip;
    float tipFontSize;
    float tipTop;
    const char* counterPicture;
};

class LoadingScreenTest : public FriendVisitTest,
                          public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingScreenTest, ThePictureTheTipAndTheBarFollowTheScreen) {
    const LoadingCase& c = GetParam();
    engine::Clock::placeUtcOffset(0);
    // The draws are scripted after the launch, so that start-up can't use them up. The picture is
    // drawn first and the tip second; swapped, they would select other files and texts.
    Game* g = launchWithCatalogue(c.language, c.width, c.height);
    ASSERT_NE(g, nullptr);
    engine::Random::script({c.pictureDraw, c.tipDraw});

    g->initLodingFriendCafe();

    const engine::Sprite* picture = g->friendLoadingView;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->textureFile(), c.picture);
    EXPECT_FLOAT_EQ(picture->scale(), c.scale);
    // The loading picture is built hidden and the tip has its own visible flag set, so showing the
    // screen is left to a later step.
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(picture->zOrder(), 605);
    EXPECT_FLOAT_EQ(picture->positionInPixels().x, static_cast<float>(c.width / 2));
    EXPECT_FLOAT_EQ(picture->positionInPixels().y, static_cast<float>(c.height / 2));

    const engine::Label* tip = g->friendLoadingViewParts.friendLoadingTipLabel;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->string(), c.tip);
    EXPECT_FLOAT_EQ(tip->fontSize(), c.tipFontSize);
    EXPECT_FLOAT_EQ(tip->anchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(tip->anchorPoint().y, 1);
    EXPECT_FLOAT_EQ(tip->positionInPixels().x, static_cast<float>(c.width) / 2);
    EXPECT_FLOAT_EQ(tip->positionInPixels().y, c.tipTop);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->zOrder(), 605);

    ASSERT_NE(g->socialCountBar, nullptr);
    EXPECT_FALSE(g->socialCountBar->isVisible());
    EXPECT_EQ(g->socialInfoIndex, 1);
    EXPECT_FALSE(g->socialInfoSprite->isVisible());
    EXPECT_THAT(labels(g), ElementsAre("x0", "x0", "x0"));
    // Walks the bar's menu to collect the counter buttons in order. Their tags are 5, 6 and 7 and
    // their pictures are numbered from 1, so tag 5 turns "social_cnt_N.png" into
    // "social_cnt_1.png".
    std::vector<int> tags;
    for (const engine::Node* child : g->socialCountBar->children()) {
        // The std::string makes this a comparison of text; two C strings would be compared by
        // address.
        if (child->kind() != std::string("menu")) continue;
        for (const engine::Node* item : child->children()) {
            tags.push_back(item->tag());
            std::string expected = c.counterPicture;
            expected.replace(expected.find('N'), 1, std::to_string(item->tag() - 4));
            // The cast is unchecked and depends on the bar's menu holding image items and nothing
            // else.
            EXPECT_EQ(static_cast<const engine::MenuItemImage*>(item)->normalImage()->textureFile(),
                      expected);
        }
    }
    EXPECT_THAT(tags, ElementsAre(5, 6, 7));

    // The next visit's loading screen is new; the bar is the same one.
    engine::Sprite* bar = g->socialCountBar;
    // Popup 12 is the loading view here. Removing it must also clear the pointer, while the bar's
    // address has to stay the same through the second build.
    g->removePopup(12);
    EXPECT_EQ(g->friendLoadingView, nullptr);
    g->initLodingFriendCafe();
    EXPECT_NE(g->friendLoadingView, nullptr);
    EXPECT_EQ(g->socialCountBar, bar);
}

// An even picture draw gives picture 01 and an odd one 02. The folder depends on the screen:
// 1024x600 and 1280x800 take theirs from "note", the others from "1024". The smallest screen,
// 480x320, is the one with its own set of counter images.
INSTANTIATE_TEST_SUITE_P(
    Screens, LoadingScreenTest,
    ::testing::Values(
        LoadingCase{480, 320, "ko", 0, 9 + 4, "loading/1024/visit_loading_01.jpg", 1,
                    "평점이 높을수록 상점에 손님이 많아져요.", 10, 110,
                    "image/ui/top/social_cnt_N_320.png"},
        LoadingCase{800, 480, "en", 1, 0, "loading/1024/visit_loading_02.jpg", 1.4f,
                    "You have to expand your shop step by step.", 14, 80,
                    "image/ui/top/social_cnt_N.png"},
        LoadingCase{1024, 600, "en", 3, 8, "loading/note/visit_loading_02.jpg", 1.6f,
                    "Make a unique name in the profile menu.", 20, 110,
                    "image/ui/top/social_cnt_N.png"},
        LoadingCase{960, 640, "en", 2, 5, "loading/1024/visit_loading_01.jpg", 2,
                    "Ready-to-serve foods will be rotten if they are not served in a right time!",
                    10, 110, "image/ui/top/social_cnt_N.png"},
        LoadingCase{1280, 800, "en", 0, 16, "loading/note/visit_loading_01.jpg", 2,
                    "Shake your phone as fast as you can during the mini game. A special gift "
                    "awaits.",
                    20, 150, "image/ui/top/social_cnt_N.png"}));

}  // namespace
