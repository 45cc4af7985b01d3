// A friend's shop built from its text: what each key sets, the objects by category, the social
// records, the teardown before it, the title, the staff, the map, hostile texts, and the way
// back home.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "bridge/bridge_values.h"
#include "cafe/cafe_screen.h"
#include "data/item_id.h"
#include "engine/platform/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "social_kit.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;
using testkit::postAnswer;

// The ready mark of an object in state 7; kRebirth is the info mark of state 6. Both states can
// come straight from a box record or from a social record acting on an oven.
constexpr const char* kSmile = "image/ui/etc/smile.png";
constexpr const char* kRebirth = "image/ui/etc/info_rebirth.png";

// Every key of a friend's shop once: a table and three chairs, machines in the states the
// reader rebases, two counters, three wall decorations, a floor decoration and a kiosk.
const std::string kEveryKey =
    "friend_id=777;login_session=2;is_friend=1;macAddress=aa:bb:cc;level=20;exp=55;"
    "profileImgUrl=;cafeName=Ann's;mapSizeX=8;mapSizeY=3;foodPoint=61;decoPoint=33;"
    "timeStamp=1000;floor=7:7:100003;door=2:130000;wallX=1:70002;wallX=3:70002;wallY=4:70002;"
    "box=1:1:10001:4:3:0:0:0;box=1:2:20001:6:2:0:0:0;box=2:1:20001:4:0:0:0:0;"
    "box=6:1:20001:0:0:0:0:0;box=3:1:30000:2:1:0:3:0:11;box=4:1:30000:2:5:0:2:0:12;"
    "box=5:1:60000:2:3:0:3:0:13;box=6:2:30000:2:6:0:1:0:15;box=7:2:30000:2:7:0:1:0:16;"
    "box=2:3:40001:2:1:0:3:5;box=3:3:40001:2:1:0:10002:4:1;box=3:0:90000:2:0:0:0:0;"
    "box=0:0:90000:2:0:0:0:0;box=0:5:90000:0:0:0:0:0;box=6:6:110000:0:0:0:0:0;"
    "box=5:5:50000:0:2:0:0:0:14;box=7:4:30000:2:0:0:0:0:17;character=0:1;character=3:2;character=4:"
    "1;food=2:9:3;"
    "foodData=1:3:0:2;achieve=4:7:;unknown=1;";

// The cast is unchecked: the node has to be a sprite and must not be null.
std::string picture(const engine::Node* node) {
    return static_cast<const engine::Sprite*>(node)->textureFile();
}

// Returns the first object with the serial, or null. Serials may repeat: the social tests place
// two objects with serial 10, and there the second has to be read by its index.
Box* withSeq(const Game* g, int seq) {
    for (Box* box : *g->boxes)
        if (box->seq == seq) return box;
    return nullptr;
}

// Builds on a started home shop, so each loaded text also goes through the teardown of the shop
// shown before it.
class FriendShopTest : public social_test::SocialFixture {
  protected:
    // Returns null when the start fails, so callers assert before they use the result. The flag is
    // raised by hand because the text is loaded directly, not through the answer that opens a
    // visit.
    Game* visit(const std::string& text, int width = 960, int height = 640) {
        Game* g = startHome(width, height);
        if (!g) return nullptr;
        g->isFriendCafe = true;
        g->loadFriendData(text);
        return g;
    }
    // Cells are stored as floats, hence the casts. Returns null when no object stands on the cell.
    static Box* boxAt(const Game* g, int x, int y) {
        for (Box* box : *g->boxes)
            if (box->cell.x == static_cast<float>(x) && box->cell.y == static_cast<float>(y))
                return box;
        return nullptr;
    }
    // The picture's path from the category folder on, past the writable folder.
    static std::string itemPicture(const engine::Sprite* sprite) {
        const std::string& file = sprite->textureFile();
        // The inner search finds the slash before the file name, and the outer one starts left of
        // it and finds the slash before the folder. A path ending in "/gate/3_gate_1.png" gives
        // "gate/3_gate_1.png".
        const size_t at = file.find_last_of('/', file.find_last_of('/') - 1);
        return file.substr(at + 1);
    }
};

// --- The keys ---

TEST_F(FriendShopTest, EveryKeySetsItsFieldAndTheMapSizeIsSquareFromTheStart) {
    Game* g = visit(kEveryKey);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->friendId, 777);
    EXPECT_EQ(g->loginSession, 2);
    EXPECT_EQ(g->isFriend, 1);
    EXPECT_EQ(g->friendMacAddress, "aa:bb:cc");
    EXPECT_EQ(g->level, 20);
    EXPECT_EQ(g->exp, 55);
    EXPECT_EQ(g->friendProfileImgUrl, "");
    EXPECT_EQ(g->profileButton->normalImage()->textureFile(), "image/ui/popup/profile_1_74.jpg");
    EXPECT_EQ(g->friendCafeName, "Ann's");  // not in the list: the text's name
    EXPECT_EQ(g->cafeNameLabel->string(), "Ann's");
    EXPECT_EQ(g->mapSizeX, 8);
    // The text says mapSizeY=3, but the height follows mapSizeX. The tile at 7:7 checked below
    // could not be built on a map three cells high.
    EXPECT_EQ(g->mapSizeY, 8);
    EXPECT_EQ(g->foodPoint, 61);
    EXPECT_EQ(g->decoPoint, 33);
    EXPECT_EQ(g->timeStamp, 1000);
    // The level is used as the index itself: level 20 reads row 20 for the experience the next
    // level needs.
    EXPECT_EQ(g->nextLevelExp, g->levels->at(20)->exp);

    ASSERT_NE(g->floorSprites[7][7], nullptr);
    // The door record names position 2, and wall piece 1 shows the gate picture although its own
    // record asks for wallpaper 70002, as piece 3 does. The door comes first in the text, so the
    // later wall record must respect it.
    EXPECT_EQ(itemPicture(g->wallXSprites[1]), "gate/3_gate_1.png");
    EXPECT_EQ(itemPicture(g->wallXSprites[3]), "wallpaper/3_wall_1.png");
    // The same wallpaper 70002 uses another picture on the y wall than on the x wall: number 7
    // here, number 1 there.
    EXPECT_EQ(itemPicture(g->wallYSprites[4]), "wallpaper/3_wall_7.png");
    // The depth follows the door's position, 2, and not its index in the list: 2 * 10 + 96 is 116.
    EXPECT_EQ(g->doorSprites[1]->zOrder(), 2 * 10 + 96);

    EXPECT_EQ(g->characters->at(0)->state, 1);
    EXPECT_EQ(g->characters->at(3)->state, 2);
    EXPECT_EQ(g->characters->at(4)->state, 1);
    // A food record names its food by list index: food=2:9:3 gives index 2 the mastery level 3.
    EXPECT_EQ(g->foods->at(2)->masteryLevel, 3);
    // A foodData record names its food by two numbers that make up the id: 1 and 3 in
    // foodData=1:3:0:2 lead to 10003, and the last number is the mastery level.
    EXPECT_EQ(g->foodForId(10003)->masteryLevel, 2);
    // Achievement ids count from 1, so achieve=4:7: marks indexes 3 and 6. The others must stay at
    // 0, including those earned at home.
    for (size_t i = 0; i < g->achieves->count(); ++i)
        EXPECT_EQ(g->achieves->at(i)->state, i == 3 || i == 6 ? 2 : 0) << i;
    // A visitor cannot expand someone else's shop, so both buttons are hidden.
    EXPECT_FALSE(g->expandButton1->isVisible());
    EXPECT_FALSE(g->expandButton2->isVisible());
}

// The first five fields of a box record are x, y, item, facing and state, then come the elapsed
// time and the food. A serial, where there is one, stands last.
TEST_F(FriendShopTest, ObjectsTakeTheirStatesFoodsAndPicturesByCategory) {
    Game* g = visit(kEveryKey);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->boxes->count(), 17u);

    const Box* table = boxAt(g, 1, 1);
    EXPECT_EQ(table->kind, kBoxTable);
    // The record carries state 3, yet the table starts at 0. The chair at 1:2 likewise drops its
    // written 2, so neither is restored as occupied.
    EXPECT_EQ(table->state, 0);
    EXPECT_FALSE(table->foodSprite->isVisible());
    // Chair backs only for facings 4 and 6: "5" for 6, else "3".
    const Box* facing6 = boxAt(g, 1, 2);
    EXPECT_EQ(facing6->state, 0);
    EXPECT_EQ(itemPicture(static_cast<engine::Sprite*>(facing6->infoSprite)),
              "chair/2_chairback_5.png");
    EXPECT_TRUE(facing6->infoSprite->isVisible());
    EXPECT_EQ(itemPicture(static_cast<engine::Sprite*>(boxAt(g, 2, 1)->infoSprite)),
              "chair/2_chairback_3.png");
    EXPECT_TRUE(boxAt(g, 2, 1)->infoSprite->isVisible());
    EXPECT_FALSE(boxAt(g, 6, 1)->infoSprite->isVisible());
    // The chair at 2:1 stands next to the table as well but faces 4, so it is not the one chosen.
    EXPECT_EQ(table->partner, facing6);  // the chair at (x, y + 1) facing 6

    // Machines: 1 idle, 5 done; an oven's food rebased, a coffee machine's as written.
    const Box* ordered = boxAt(g, 3, 1);
    // Written as state 1 with food 3. The state becomes 0 and the food 10000 + 3, and the duration
    // is then looked up by the rebased id.
    EXPECT_EQ(ordered->state, 0);
    EXPECT_EQ(ordered->food, 10003);
    EXPECT_EQ(ordered->seq, 11);
    EXPECT_EQ(ordered->duration, g->foodForId(10003)->cookTime);
    EXPECT_EQ(ordered->sprite->opacity(), 255);
    const Box* collecting = boxAt(g, 4, 1);
    // Written as state 5, which reads as 3, the done state.
    EXPECT_EQ(collecting->state, 3);
    EXPECT_EQ(collecting->food, 10002);
    // A written 0 is rebased like other numbers, so for an oven it means food 10000 and not an
    // empty machine.
    EXPECT_EQ(boxAt(g, 7, 4)->food, 10000);
    const Box* coffee = boxAt(g, 5, 1);
    EXPECT_EQ(coffee->kind, kBoxCoffeeMachine);
    EXPECT_EQ(coffee->state, 3);
    // The coffee machine's written 5 becomes 3 just as the oven's did, but its food number stays
    // 3.
    EXPECT_EQ(coffee->food, 3);
    EXPECT_TRUE(coffee->readySprite->isVisible());
    // States 6 and 7 pass through unchanged; just the marks they show differ.
    EXPECT_EQ(boxAt(g, 6, 2)->state, 6);
    EXPECT_EQ(picture(boxAt(g, 6, 2)->infoSprite), kRebirth);
    EXPECT_EQ(boxAt(g, 7, 2)->state, 7);
    EXPECT_EQ(picture(boxAt(g, 7, 2)->readySprite), kSmile);

    // Counters: eight fields rebase; a ninth "1" keeps the food and shows its cake.
    const Box* oldCounter = boxAt(g, 2, 3);
    // The record ends at its eighth field, so food 3 becomes 10003 and the kind stays at -1. The
    // counter at 3:3 has a ninth field and already carries the full id 10002.
    EXPECT_EQ(oldCounter->food, 10003);
    EXPECT_EQ(oldCounter->foodKind, -1);
    const Box* counter = boxAt(g, 3, 3);
    EXPECT_EQ(counter->food, 10002);
    EXPECT_EQ(counter->foodKind, 1);
    EXPECT_TRUE(counter->foodSprite->isVisible());
    EXPECT_EQ(itemPicture(counter->foodSprite), "cake/2_cake_2.png");

    // Wall decorations on the x wall from x = 1 and at the corner facing 2, else the y wall.
    EXPECT_EQ(g->wallXDecoMap[3], 1);
    EXPECT_EQ(g->wallXDecoMap[0], 1);
    EXPECT_EQ(g->wallYDecoMap[5], 1);
    // Cells are indexed as x * 16 + y, whatever the size of the map. A wall decoration leaves its
    // cell free, while the floor decoration at 6:6 and the table at 1:1 occupy theirs.
    EXPECT_EQ(g->objectMap[0 * 16 + 5], 0);
    EXPECT_EQ(g->objectMap[6 * 16 + 6], 1);
    EXPECT_EQ(g->objectMap[1 * 16 + 1], 1);

    const Box* kiosk = boxAt(g, 5, 5);
    EXPECT_EQ(kiosk->seq, 14);
    // Item 50000 is the first kiosk row, so its duration comes from row 0. The apply mark shows
    // because 777 is a friend and the kiosk runs with serial 14.
    EXPECT_EQ(kiosk->duration, g->vendings->at(0)->duration);
    EXPECT_TRUE(kiosk->applySprite->isVisible());
    EXPECT_FALSE(kiosk->infoSprite->isVisible());
    EXPECT_FALSE(kiosk->readySprite->isVisible());
}

// The records are character=index:state pairs. State 1 makes a cook at index 0 alone, and state 2
// makes a server at whichever index it stands.
struct StaffCase {
    const char* records;
    bool cook;
    size_t servers;
};

class StaffTest : public FriendShopTest, public ::testing::WithParamInterface<StaffCase> {};

TEST_P(StaffTest, TheCookComesOnlyFromTheFirstEmployeeAndServersFromEveryServingOne) {
    Game* g = visit(std::string("mapSizeX=6;") + GetParam().records);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->chef != nullptr, GetParam().cook);
    EXPECT_EQ(g->servers->count(), GetParam().servers);
    if (g->chef) {
        // The cook is drawn with chefSprite in place of the ordinary body, and starts with an
        // empty list of tasks.
        EXPECT_FALSE(g->chef->bodySprite->isVisible());
        EXPECT_TRUE(g->chef->chefSprite->isVisible());
        EXPECT_TRUE(g->chef->todo.empty());
    }
    for (const Avatar* server : *g->servers) EXPECT_EQ(server->shadowSprite, nullptr);
}

// The second case gives the first employee a serving state: no cook, but two servers. In the
// third, employee 5 has the cook's state and still does not become the cook.
INSTANTIATE_TEST_SUITE_P(Staff, StaffTest,
                         ::testing::Values(StaffCase{"character=0:1;character=1:2;", true, 1},
                                           StaffCase{"character=0:2;character=2:2;", false, 2},
                                           StaffCase{"character=0:3;character=5:1;character=6:3;",
                                                     false, 0},
                                           StaffCase{"", false, 0}));

// One kiosk and its owner. The state and serial are written into the box record, so state 2 and
// serial 5 give box=2:2:50000:0:2:0:0:0:5.
struct ApplyCase {
    const char* owner;
    int state;
    int seq;
    bool shown;
};

class ApplyMarkTest : public FriendShopTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyMarkTest, OnlyAFriendsRunningKioskWithASerialInvitesAnApplication) {
    const ApplyCase& c = GetParam();
    // The owner's records stand before the box on purpose: the mark is decided while the box is
    // read, from the owner known by then.
    Game* g = visit(std::string(c.owner) + "mapSizeX=6;box=2:2:50000:0:" + std::to_string(c.state) +
                    ":0:0:0:" + std::to_string(c.seq) + ";");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->boxes->count(), 1u);
    EXPECT_EQ(g->boxes->at(0)->applySprite->isVisible(), c.shown);
}

// Each refused case differs from the first in a single value: the state, the serial, the
// friendship or the id. That shows each condition on its own is enough to hide the mark.
INSTANTIATE_TEST_SUITE_P(Marks, ApplyMarkTest,
                         ::testing::Values(ApplyCase{"friend_id=7;is_friend=1;", 2, 5, true},
                                           ApplyCase{"friend_id=7;is_friend=1;", 3, 5, true},
                                           ApplyCase{"friend_id=7;is_friend=1;", 4, 5, false},
                                           ApplyCase{"friend_id=7;is_friend=1;", 2, 0, false},
                                           ApplyCase{"friend_id=7;is_friend=0;", 2, 5, false},
                                           ApplyCase{"friend_id=-1;is_friend=1;", 2, 5, false},
                                           // Read as the records before the box left them.
                                           ApplyCase{"is_friend=1;friend_id=7;", 2, 5, true}));

// --- The social records ---

struct SocialCase {
    const char* name;
    std::string records;
    // Receives the loaded game and the seconds between the shop's time stamp and the moment of
    // loading.
    std::function<void(Game*, int away)> expect;
    int skipped;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const SocialCase& c, std::ostream* out) {
    *out << c.name;
}

class FriendSocialTest : public FriendShopTest, public ::testing::WithParamInterface<SocialCase> {
  protected:
    // Kiosks 5 (running) and 6 (part-timer done); ovens 7 done, 8 cooking, 9 spoiled, all with
    // cake 1; a coffee machine 10 without food before an oven 10 that is done; an idle oven 11
    // whose food, 10000, names no cake.
    static std::string shop(int timeStamp) {
        // The order of the boxes matters: the coffee machine with serial 10 is at index 5 and the
        // oven with the same serial at index 6, so a search by serial meets the machine without
        // food first.
        return "friend_id=7;is_friend=1;mapSizeX=8;timeStamp=" + std::to_string(timeStamp) +
               ";box=1:1:50000:0:2:0:0:0:5;box=2:1:50000:0:6:0:0:0:6;"
               "box=3:1:30000:2:3:0:10001:0:7;box=4:1:30000:2:2:2:10001:0:8;"
               "box=5:1:30000:2:4:0:10001:0:9;box=6:1:60000:2:0:0:0:0:10;"
               "box=7:1:30000:2:3:0:10001:0:10;box=1:2:30000:2:0:0:0:0:11;";
    }
};

TEST_P(FriendSocialTest, EachRecordActsOnlyOnTheObjectItsRulesName) {
    const SocialCase& c = GetParam();
    constexpr int kAway = 5;
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    g->isFriendCafe = true;
    // The time stamp lies five seconds back, so the load has to count that time as elapsed. The
    // social records follow the boxes they refer to.
    g->loadFriendData(shop(static_cast<int>(engine::Clock::time()) - kAway) + c.records);
    c.expect(g, kAway);
    const std::string line = "friend shop: " + std::to_string(c.skipped) + " record(s) skipped";
    // However many records are skipped, the log gets one line with the total.
    EXPECT_EQ(log.countContaining(line), c.skipped > 0 ? 1u : 0u) << line;
    // The check above would look for a count of 0 only; this one rules out a line with another
    // count.
    if (c.skipped == 0) {
        EXPECT_EQ(log.countContaining("friend shop:"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, FriendSocialTest,
    ::testing::Values(
        SocialCase{"ApplicationThenWork",
                   "social_box=5|0|50000|0|42|http://127.0.0.1:1/p.jpg|Bo;"
                   "social_box=5|0|50000|1|42||Bo;",
                   [](Game* g, int) {
                       Box* kiosk = withSeq(g, 5);
                       // The first record is an application, the second has status 1 and puts the
                       // part-timer to work, which moves the running kiosk from 2 to 5.
                       EXPECT_EQ(kiosk->state, 5);
                       // A part-timer shortens the job to 70 percent, cut to whole seconds: 1000
                       // would become 700.
                       EXPECT_EQ(kiosk->duration,
                                 static_cast<int>(0.7 * g->vendings->at(0)->duration));
                       EXPECT_EQ(kiosk->partTimerId, 42);
                       EXPECT_EQ(kiosk->partTimerName, "Bo");
                       EXPECT_FALSE(kiosk->applySprite->isVisible());
                       EXPECT_TRUE(kiosk->partTimerFrame->isVisible());
                   },
                   0},
        SocialCase{"WorkOnAFinishedJobKeepsIt", "social_box=6|0|50000|1|42||Bo;",
                   [](Game* g, int) { EXPECT_EQ(withSeq(g, 6)->state, 6); }, 0},
        SocialCase{"TheftOfADoneDish", "social_box=7|2|30000|0|42||Bo;",
                   [](Game* g, int) {
                       Box* oven = withSeq(g, 7);
                       // Kind 2 is a theft. It turns the done state 3 into 7 and starts the
                       // elapsed time again from zero.
                       EXPECT_EQ(oven->state, 7);
                       EXPECT_EQ(oven->elapsed, 0);
                       EXPECT_EQ(picture(oven->readySprite), kSmile);
                       EXPECT_TRUE(oven->infoSprite->isVisible());
                   },
                   0},
        SocialCase{"TheftWhileCookingOnlyAddsTheTime", "social_box=8|2|30000|0|42||Bo;",
                   [](Game* g, int away) {
                       Box* oven = withSeq(g, 8);
                       // The dish must need more than the 2 seconds written and the 5 spent away,
                       // or it would be done on loading and the theft would apply.
                       ASSERT_GT(oven->duration, 2 + away);
                       EXPECT_EQ(oven->state, 2);
                       // The record's own 2 seconds plus 5 away make 7. The theft leaves both
                       // state and time alone because the dish is still cooking.
                       EXPECT_EQ(oven->elapsed, 2 + away);
                       EXPECT_EQ(g->elapsedTime, away);
                   },
                   0},
        SocialCase{"RestoreOfASpoiledDish", "social_box=9|3|30000|0|42||Bo;",
                   [](Game* g, int) {
                       Box* oven = withSeq(g, 9);
                       // Kind 3 restores a spoiled dish: state 4 becomes 6 and the spoiled mark
                       // gives way to the rebirth mark.
                       EXPECT_EQ(oven->state, 6);
                       EXPECT_EQ(picture(oven->infoSprite), kRebirth);
                       EXPECT_FALSE(oven->badSprite->isVisible());
                   },
                   0},
        SocialCase{"AMachineWithoutFoodEndsTheSearch", "social_box=10|2|30000|0|42||Bo;",
                   [](Game* g, int) { EXPECT_EQ(g->boxes->at(6)->state, 3); }, 0},
        SocialCase{"OtherKindsAndStatusesDoNothing",
                   "social_box=5|0|50000|3|42||Bo;social_box=7|4|30000|0|42||Bo;"
                   "social_box=9|2|30000|0|42||Bo;social_box=5|2|50000|0|42||Bo;",
                   [](Game* g, int) {
                       // These records name real objects but ask for something their kind, status
                       // or state does not allow. They change nothing and do not count as skipped.
                       EXPECT_EQ(withSeq(g, 5)->state, 2);
                       EXPECT_EQ(withSeq(g, 7)->state, 3);
                       EXPECT_EQ(withSeq(g, 9)->state, 4);
                   },
                   0},
        SocialCase{"ASerialBelowOneOrOfNoObjectIsSkipped",
                   "social_box=0|2|30000|0|42||Bo;social_box=-3|0|50000|1|42||Bo;"
                   "social_box=99|2|30000|0|42||Bo;",
                   [](Game* g, int) { EXPECT_EQ(withSeq(g, 7)->state, 3); }, 3},
        SocialCase{"AKioskRowOrAFoodThatIsNotThereIsSkipped",
                   "social_box=5|0|59999|1|42||Bo;social_box=5|0|-4|1|42||Bo;"
                   "social_box=11|3|30000|0|42||Bo;",
                   [](Game* g, int) {
                       // The item numbers 59999 and -4 lead to no kiosk row, so the records are
                       // dropped before the part-timer is stored, although serial 5 exists.
                       EXPECT_EQ(withSeq(g, 5)->state, 2);
                       EXPECT_EQ(withSeq(g, 5)->partTimerId, 0);
                       // The oven's written food 0 became 10000, which names no cake. A restore
                       // has nothing to work with, and the record is counted as skipped.
                       EXPECT_EQ(withSeq(g, 11)->state, 0);
                   },
                   3}),
    [](const ::testing::TestParamInfo<SocialCase>& info) { return std::string(info.param.name); });

// --- Teardown, title and level ---

TEST_F(FriendShopTest, TheShownShopIsTakenDownAndKeysMissingFromTheTextKeepTheirFields) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // This local reference keeps the sprite alive after the teardown lets go of it, so its parent
    // can still be asked for below.
    auto drop = engine::Sprite::create("image/ui/etc/1x1.png");
    g->mapLayer->addChild(drop.get());
    g->rewardDrops->append(drop.get());
    // Values unlike those a fresh load would leave, so that a reset field and a kept one can be
    // told apart.
    g->friendCafeName = "Old";
    g->isFriend = 1;
    g->foodPoint = 77;
    g->isFriendCafe = true;

    // Only the size is given. What the teardown resets ends empty or at zero, and what it does not
    // touch must survive from the home shop.
    g->loadFriendData("mapSizeX=7;");

    EXPECT_TRUE(g->boxes->empty());
    EXPECT_TRUE(g->rewardDrops->empty());
    EXPECT_EQ(drop->parent(), nullptr);
    EXPECT_EQ(g->chef, nullptr);
    EXPECT_TRUE(g->servers->empty());
    // Staff, mastery and achievements are cleared before reading. Otherwise the player's own would
    // appear in a shop whose text leaves them out.
    for (const Character* c : *g->characters) EXPECT_EQ(c->state, 0);
    for (const Food* f : *g->foods) EXPECT_EQ(f->masteryLevel, 0);
    for (const Achieve* a : *g->achieves) EXPECT_EQ(a->state, 0);
    EXPECT_EQ(g->isFriend, 0);
    EXPECT_EQ(g->friendCafeName, "");
    EXPECT_EQ(g->cafeNameLabel->string(), "");
    EXPECT_EQ(g->floorSprites[0][0], nullptr);
    EXPECT_EQ(g->mapSizeX, 7);
    EXPECT_EQ(g->mapSizeY, 7);
    // The points and the level have no reset: 77 was set above, and 3 is the player's level from
    // home.
    EXPECT_EQ(g->foodPoint, 77);
    EXPECT_EQ(g->level, 3);
}

struct TitleCase {
    const char* records;
    const char* title;
};

class TitleTest : public FriendShopTest, public ::testing::WithParamInterface<TitleCase> {};

// The list's name wins when the owner is a friend found there; in the other cases the text's
// cafeName is used, or an empty title if it has none.
TEST_P(TitleTest, AFriendIsTitledFromTheListAndAStrangerFromTheText) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    g->friends->append(engine::makeRef<Friend>(9, 40, "Dana", 0, "", false).get());
    // A second entry with the same id, to show that the search stops at the first match.
    g->friends->append(engine::makeRef<Friend>(9, 30, "Second Dana", 0, "", false).get());
    g->isFriendCafe = true;
    g->loadFriendData(std::string("mapSizeX=6;") + GetParam().records);
    EXPECT_EQ(g->friendCafeName, GetParam().title);
    EXPECT_EQ(g->cafeNameLabel->string(), GetParam().title);
}

// Id 9 with is_friend=0 takes the text's name although the list holds that id, so the flag counts
// as well as the id. Id -1 finds the built-in Lily.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleTest,
    ::testing::Values(TitleCase{"friend_id=9;is_friend=1;cafeName=Shop;", "Dana"},
                      TitleCase{"friend_id=8;is_friend=1;cafeName=Shop;", "Shop"},
                      TitleCase{"friend_id=8;is_friend=1;", ""},
                      TitleCase{"friend_id=9;is_friend=0;cafeName=Shop;", "Shop"},
                      TitleCase{"friend_id=-1;is_friend=1;cafeName=Shop;", "Lily"}));

TEST_F(FriendShopTest, TheNextLevelNeedsTheLevelsRowBelowTheTopAndNoReachableExpAtIt) {
    Game* g = visit("mapSizeX=6;level=79;");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->nextLevelExp, g->levels->at(79)->exp);
    g->loadFriendData("mapSizeX=6;level=80;");
    // Level 80 is the top. A fixed figure far out of reach takes the place of a row, so no further
    // level follows.
    EXPECT_EQ(g->nextLevelExp, 100000000);
}

TEST_F(FriendShopTest, TheBuiltInFriendShowsHerPackagedPhotoAndNoApplyMark) {
    // The address "-1" selects the photo packaged with the game. The kiosk is running and has a
    // serial, so the id -1 is what keeps its mark hidden.
    Game* g = visit(
        "friend_id=-1;is_friend=1;profileImgUrl=-1;mapSizeX=6;"
        "box=2:2:50000:0:2:0:0:0:5;");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->profileButton->normalImage()->textureFile(),
              "image/ui/popup/character_varuv_74.jpg");
    EXPECT_FALSE(g->boxes->at(0)->applySprite->isVisible());
    // A photo that cannot be fetched leaves the waiting picture.
    g->loadFriendData("friend_id=12;profileImgUrl=http://127.0.0.1:1/x.jpg;mapSizeX=6;");
    // Nothing is expected to answer at that address, so the fetch fails and the waiting picture
    // stays in place.
    EXPECT_EQ(g->profileButton->normalImage()->textureFile(),
              "image/ui/popup/friend_character_1_small.png");
}

// --- The map ---

struct MapCase {
    int width;
    int height;
};

class FriendMapTest : public FriendShopTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(FriendMapTest, TheMapIsScaledAndCentredForTheScreensLayout) {
    const MapCase& c = GetParam();
    Game* g = startHome(c.width, c.height);
    ASSERT_NE(g, nullptr);
    // Moves and scales the map away from its normal place first, as a player might, so the check
    // fails if the load does not set both again.
    g->mapLayer->setPosition(engine::Point(1, 1));
    g->mapLayer->setScale(3);
    g->loadFriendData("mapSizeX=6;");
    const float W = static_cast<float>(c.width);
    const float H = static_cast<float>(c.height);
    // The expected place is worked out again here, branch by branch, so a change to the game's
    // layout has to be repeated in this test.
    engine::Point expected;
    if (c.width < 700) {
        // Narrow screens: 480 by 320 gives (240, 40).
        expected = engine::Point(W / 2, H / 2 - 120);
    } else if (c.width == 960 || c.width == 1136) {
        // Two exact widths measure from the far edges instead of the centre: 960 by 640 gives
        // (460, 80), and 1136 by 640 gives (636, 80).
        expected = engine::Point(W - 500, H - 560);  // in points of two pixels
    } else {
        // The remaining sizes centre the map and lower it by 200, or by 300 on a large screen:
        // 1280 by 720 with 200 gives (640, 160).
        expected = engine::Point(W / 2, H / 2 - (g->isLargeScreen ? 300 : 200));
    }
    EXPECT_EQ(g->mapLayer->position(), expected);
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), g->uiScale);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FriendMapTest,
                         ::testing::Values(MapCase{480, 320}, MapCase{960, 640}, MapCase{1136, 640},
                                           MapCase{1280, 720}, MapCase{2048, 1536}));

// --- Hostile texts ---

struct HostileCase {
    const char* name;
    std::string text;
    // May be left empty, for texts that need just the common checks.
    std::function<void(const Game*)> expect;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

class HostileFriendTextTest : public FriendShopTest,
                              public ::testing::WithParamInterface<HostileCase> {};

// One valid table at (1, 1) closes every hostile text: the rest of the text still builds.
constexpr const char* kValidTable = "box=1:1:10001:0:0:0:0:0;";

// The common checks hold for each text: the map stays square and between 6 and 16, the level
// between 1 and 80, and the table at 1:1 exists.
TEST_P(HostileFriendTextTest, NothingIsAddressedOutsideItsListAndTheValidRecordsStillBuild) {
    const HostileCase& c = GetParam();
    Game* g = visit(c.text + kValidTable);
    ASSERT_NE(g, nullptr);
    EXPECT_GE(g->mapSizeX, 6);
    EXPECT_LE(g->mapSizeX, 16);
    EXPECT_EQ(g->mapSizeY, g->mapSizeX);
    EXPECT_GE(g->level, 1);
    EXPECT_LE(g->level, 80);
    // Proves that reading went on after the bad records. The truncated text breaks off inside a
    // box record and swallows the table added after it; there the table of kEveryKey at the same
    // cell is found.
    EXPECT_NE(boxAt(g, 1, 1), nullptr);
    // Calling an empty std::function throws, so cases without their own check are passed over.
    if (c.expect) c.expect(g);
}

// Repeats a 19-character record until the text reaches 1,048,576 characters, about 55,000 records
// that all lie outside the map.
std::string megabyte() {
    std::string text;
    while (text.size() < (1u << 20)) text += "floor=99:99:100003;";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileFriendTextTest,
    ::testing::Values(
        HostileCase{"Cells",
                    "floor=16:0:100003;floor=-1:2:100003;floor=99:99:100003;"
                    "wallX=16:70002;wallY=-1:70002;door=99:130000;"
                    "box=16:1:10001:0:0:0:0:0;box=-1:1:10001:0:0:0:0:0;"
                    "box=1:99:90000:0:0:0:0:0;floor=2:2:100003;",
                    [](const Game* g) {
                        // This tile is the last record of the text, after ten that point outside
                        // the grid, so it shows that a bad record does not stop the ones behind
                        // it.
                        EXPECT_NE(g->floorSprites[2][2], nullptr);
                        EXPECT_EQ(g->boxes->count(), 1u);
                    }},
        HostileCase{"CellsOutsideTheFriendsMap", "mapSizeX=6;floor=7:7:100003;wallX=6:70002;",
                    [](const Game* g) {
                        // Cell 7 fits the grid of 16 but not this map of 6, whose cells run from 0
                        // to 5. The limit is the friend's map size, not the size of the array.
                        EXPECT_EQ(g->floorSprites[7][7], nullptr);
                        EXPECT_EQ(g->wallXSprites[6], nullptr);
                    }},
        HostileCase{"MapSizeZero", "mapSizeX=0;mapSizeY=40;",
                    [](const Game* g) { EXPECT_EQ(g->mapSizeX, 6); }},
        HostileCase{"MapSizeHuge", "mapSizeX=99;",
                    [](const Game* g) { EXPECT_EQ(g->mapSizeX, 16); }},
        HostileCase{"MapSizeNegative", "mapSizeX=-4;",
                    [](const Game* g) { EXPECT_EQ(g->mapSizeX, 6); }},
        HostileCase{"LevelZero", "level=0;", [](const Game* g) { EXPECT_EQ(g->level, 1); }},
        HostileCase{"Level81", "level=81;",
                    [](const Game* g) {
                        EXPECT_EQ(g->level, 80);
                        // The level is limited to 80 before the next level's experience is looked
                        // up, so 81 gets the top level's figure and does not index a row.
                        EXPECT_EQ(g->nextLevelExp, 100000000);
                    }},
        HostileCase{"Level500", "level=500;", [](const Game* g) { EXPECT_EQ(g->level, 80); }},
        HostileCase{"ItemsPastTheirLists",
                    "box=2:2:19999:0:0:0:0:0;box=2:3:59999:0:0:0:0:0;box=2:4:69999:0:0:0:0:0;"
                    "box=2:5:39999:0:3:0:10001:0;box=3:3:-10001:0:0:0:0:0;",
                    [](const Game* g) { EXPECT_EQ(g->boxes->count(), 1u); }},
        HostileCase{"CharacterPastTheStaff", "character=42:2;character=-1:1;",
                    [](const Game* g) {
                        // Indexes 42 and -1 name no employee. The states were cleared by the
                        // teardown, so a nonzero one would mean a record had landed on someone.
                        for (const Character* c : *g->characters) EXPECT_EQ(c->state, 0);
                    }},
        HostileCase{"HugeFoodIndexes",
                    "food=2147483647:1:3;food=-1:0:3;foodData=1:99999:0:2;foodData=7:1:0:2;",
                    [](const Game* g) {
                        // The records try the largest int, a negative index, a row far too high
                        // and an unknown first number; none may change a mastery level.
                        for (const Food* f : *g->foods) EXPECT_EQ(f->masteryLevel, 0);
                    }},
        HostileCase{"AchievementsOutsideTheirIds", "achieve=0:61:-5:;",
                    [](const Game* g) {
                        // Ids count from 1, so 0 would become index -1. 61 and -5 lie outside the
                        // list as well.
                        for (const Achieve* a : *g->achieves) EXPECT_EQ(a->state, 0);
                    }},
        HostileCase{"ASocialRecordOfAKioskRowThatIsNotThere",
                    "box=3:3:50000:0:2:0:0:0:5;social_box=5|0|50099|1|42||Bo;",
                    [](const Game* g) { EXPECT_EQ(g->boxes->at(0)->state, 2); }},
        HostileCase{"Truncated", kEveryKey.substr(0, kEveryKey.find("box=3:1:30000") + 9), {}},
        HostileCase{"SeparatorsOnly", ";;;==;:::||=;=|:;;", {}},
        HostileCase{"AMegabyte", megabyte() + "cafeName=" + std::string(1 << 16, 'x') + ";", {}}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST_F(FriendShopTest, OneLineTellsHowManyRecordsOfTheTextWereSkipped) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Drops the lines written while starting, so the counts below belong to this load.
    log.clear();
    g->loadFriendData(
        "mapSizeX=6;floor=9:9:100003;character=42:2;achieve=0:;food=-1:0:0;"
        "box=1:1:10001:0:0:0:0:0;");
    // The four are the tile at 9:9 on a map of 6, employee 42, achievement 0 and food -1. The
    // table is valid and not counted.
    EXPECT_EQ(log.countContaining("friend shop: 4 record(s) skipped"), 1u);
    // No second line may mention skipping, which rules out one line for each record.
    EXPECT_EQ(log.countContaining("skipped"), 1u);
}

// --- Home again ---

TEST_F(FriendShopTest, AVisitThenTheWayHomeBringsBackTheOwnShopStaffMasteryAndAchievements) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Stores the own shop first, because the way home rebuilds it from saved data after the visit
    // has overwritten the fields in memory.
    g->saveData();
    // Goes the way the game does: the Java side's answer is queued, and the next mainTimer picks
    // it up, raises the friend flag and builds the shop.
    postAnswer("nativeSetFriendData", kEveryKey);
    g->mainTimer();
    ASSERT_TRUE(g->isFriendCafe);
    ASSERT_EQ(g->boxes->count(), 17u);
    EXPECT_EQ(g->cafeNameLabel->string(), "Ann's");

    // The answer to the request for social data ends the visit, even when it brings none, and the
    // own shop is loaded again.
    postAnswer("nativeSetLoadSocialData", "no_data");
    g->mainTimer();
    EXPECT_FALSE(g->isFriendCafe);
    // The nine objects of the own shop, with none of the seventeen from the visit left among them.
    EXPECT_EQ(g->boxes->count(), 9u);
    EXPECT_EQ(g->mapSizeX, 6);
    EXPECT_EQ(g->level, 3);
    EXPECT_EQ(g->characters->at(0)->state, 1);
    EXPECT_EQ(g->characters->at(1)->state, 2);
    // Employee 3 had state 2 in the friend's shop and is not employed at home, so the value must
    // not carry over.
    EXPECT_EQ(g->characters->at(3)->state, 0);
    ASSERT_NE(g->chef, nullptr);
    EXPECT_EQ(g->servers->count(), 1u);
    // Mastery was 2 for this food during the visit and is 1 at home. The food at index 2 had 3 and
    // returns to 0.
    EXPECT_EQ(g->foodForId(10003)->masteryLevel, 1);
    EXPECT_EQ(g->foods->at(2)->masteryLevel, 0);
    // The own achievements are at indexes 1, 4 and 8; the friend's at 3 and 6 must be gone.
    for (size_t i = 0; i < g->achieves->count(); ++i)
        EXPECT_EQ(g->achieves->at(i)->state, i == 1 || i == 4 || i == 8 ? 2 : 0) << i;
    // Both cells lie outside the own map of 6. The friend's larger map had a decoration at 6:6 and
    // a tile at 7:7, so clearing just the own area would leave them behind.
    EXPECT_EQ(g->objectMap[6 * 16 + 6], 0);
    EXPECT_EQ(g->floorSprites[7][7], nullptr);
}

}  // namespace
