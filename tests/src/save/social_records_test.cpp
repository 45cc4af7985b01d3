// The social records at load on placed objects made by hand, so that each rule, bound and
// guard is seen on its own: news, the part-timer at a kiosk, thefts and restores with the
// time since the save.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/platform/clock.h"
#include "engine/ui/sprite.h"
#include "save/shop_reader.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"
#include "testkit/loopback_server.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

// The clock the game fixture places.
constexpr int kNow = 1767441600;

// Field order matters here because the tables below fill this by position. {kBoxOven, 0, 1, 2, 40,
// 10003, 100} is oven 0 with serial 1 in state 2, 40 s into a span of 100 s with food 10003. A new
// field belongs at the end with a default, or the shorter initialisers shift.
struct Placed {
    int kind;
    int itemIndex;
    int seq;
    int state;
    int elapsed = 0;
    int food = 0;
    int duration = 0;
};

// The game is launched with its catalogue, but no shop is loaded. Tests put objects in with
// place(), pass record text straight to readShopRecords() and then look at the objects, the news
// list and the log.
class SocialRecordsTest : public testkit::ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        game_ = launchWithCatalogue();
        ASSERT_NE(game_, nullptr);
        // Fresh, empty lists, so an index or a count in a test refers just to what that test
        // placed or read.
        game_->boxes = engine::makeRef<engine::Array<Box>>();
        game_->newsList = engine::makeRef<engine::Array<News>>();
        // Decoration lengthens how long food keeps: with 30 points the 90 s of cake 3 become 121.5
        // s, which the restore cases depend on.
        game_->decoPoint = 30;
        // Saved at the present moment, so no time has passed unless a test moves the stamp back.
        game_->timeStamp = kNow;
    }
    Game& game() { return *game_; }
    // Times away are worked out from kNow while the game reads the fixture's clock, so every
    // boundary case would shift if the two differed.
    static_assert(kNow == kStartTime);

    // Appends a box with its full set of sprites and returns a borrowed pointer, which the boxes
    // array keeps alive. Emptying that array ends its use. The order of calls counts too, since a
    // record goes to the first box with its serial number.
    Box* place(const Placed& p) {
        auto box = engine::makeRef<Box>();
        box->kind = p.kind;
        box->itemIndex = p.itemIndex;
        box->seq = p.seq;
        box->state = p.state;
        box->elapsed = p.elapsed;
        box->food = p.food;
        box->duration = p.duration;
        box->sprite = child(holder_.get(), "item.png");
        box->infoSprite = child(box->sprite, "image/ui/etc/info.png");
        box->readySprite = child(box->sprite, "dish.png");
        box->badSprite = child(box->sprite, "image/ui/etc/cooking_info_bad.png");
        box->partTimerFrame = child(box->sprite, "image/ui/popup/profile_1_74.jpg");
        box->partTimerPicture = child(box->partTimerFrame, "image/ui/popup/profile_1_74.jpg");
        // Something for the marks to clear.
        child(box->readySprite, "sparkle.png");
        // These children let a test tell a replaced picture, whose children are gone, from one
        // that was left alone.
        child(box->infoSprite, "sparkle.png");
        child(box->partTimerPicture, "sparkle.png");
        // Start visibility is the opposite of what a theft or restore leaves: info and ready
        // hidden, bad shown. A mark that forgets one of the three sprites therefore fails.
        for (engine::Sprite* s : {box->infoSprite, box->readySprite, box->partTimerFrame})
            s->setVisible(false);
        box->badSprite->setVisible(true);
        game().boxes->append(box.get());
        return box.get();
    }
    // Cakes follow the drinks in one food array and are numbered from 1, so cake 3 sits at
    // drinkFoodCount + 2.
    Food& cake(int number) {
        return *game().foods->at(static_cast<size_t>(game().drinkFoodCount + number - 1));
    }

  private:
    // The parent's reference keeps the sprite alive once the local one is released, so the raw
    // pointer is good for as long as the parent is.
    static engine::Sprite* child(engine::Node* parent, const char* picture) {
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(picture);
        parent->addChild(sprite.get());
        return sprite.get();
    }

    Game* game_ = nullptr;
    // Root of all the placed sprites. It belongs to the fixture so that they last for the whole
    // test without being part of a scene.
    engine::RefPtr<engine::Node> holder_ = engine::Node::create();
};

// ---- news

TEST_F(SocialRecordsTest, NewsTakeTheFieldsInConstructorOrder) {
    // The literals join into one text. Fields are serial, kind, item, status, friend, picture
    // address and name, so 9|1|50000|3|778 gives seq 9, kind 1, itemId 50000, status 3 and
    // friendId 778. An empty address still holds its place between two bars.
    readShopRecords(game(),
                    "social_box=9|1|50000|3|778|http://a/778.jpg|Joon;"
                    "social_box=8|1|50001|0|779||Ara;"
                    "social_box=0|4|30001|7|780||Min;"
                    // Not news: these look for an object, and there is none.
                    "social_box=7|1|50000|1|781||No;social_box=6|4|50000|3|782||No;");
    ASSERT_EQ(game().newsList->count(), 3u);
    const News& joon = *game().newsList->at(0);
    EXPECT_EQ(joon.kind, 1);
    EXPECT_EQ(joon.status, 3);
    EXPECT_EQ(joon.friendId, 778);
    EXPECT_EQ(joon.imageUrl, "http://a/778.jpg");
    EXPECT_EQ(joon.name, "Joon");
    EXPECT_EQ(joon.seq, 9);
    EXPECT_EQ(joon.itemId, 50000);
    EXPECT_EQ(game().newsList->at(1)->status, 0);
    EXPECT_EQ(game().newsList->at(2)->kind, 4);
    EXPECT_EQ(game().newsList->at(2)->itemId, 30001);
    // One log line covers both records that found no object; they are counted together, not logged
    // one by one.
    EXPECT_EQ(log.countContaining("shop: 2 player record(s) skipped"), 1u);
}

// ---- a friend at the player's kiosk

TEST_F(SocialRecordsTest, AFriendWorkingAtAKiosk) {
    // One flag, working, settles the worker's id and name, the shortened round and the visible
    // frame, since these change together or not at all.
    struct Case {
        const char* what;
        int state;
        int status;
        int stateAfter;
        bool working;
    };
    const Case cases[] = {
        {"a running kiosk takes the part-timer", 2, 1, 5, true},
        {"a finished part-time round stays finished", 6, 1, 6, true},
        {"a kiosk in any other state takes the part-timer too", 3, 1, 5, true},
        {"any other step changes nothing", 2, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses serial 3 again. Without this the record would reach the kiosk of the case
        // before, as the first match wins.
        game().boxes->removeAll();
        // Kiosk 2's row gives the round, whatever item the record names.
        Box* kiosk = place({kBoxKiosk, 2, 3, c.state, 300, 0, 7200});
        // Kind 0 with status 1 puts the friend to work. Item 59999 differs from the kiosk's own
        // row on purpose, to show that the round does not come from the record.
        readShopRecords(game(), "social_box=3|0|59999|" + std::to_string(c.status) + "|777||Mina;");
        EXPECT_EQ(kiosk->state, c.stateAfter);
        EXPECT_EQ(kiosk->elapsed, 300);
        EXPECT_EQ(kiosk->partTimerId, c.working ? 777 : 0);
        EXPECT_EQ(kiosk->partTimerName, c.working ? "Mina" : "");
        EXPECT_EQ(kiosk->duration, c.working ? 5040 : 7200);  // 0.7 of 7200
        EXPECT_EQ(kiosk->partTimerFrame->isVisible(), c.working);
        EXPECT_FALSE(kiosk->infoSprite->isVisible());
        EXPECT_FALSE(kiosk->readySprite->isVisible());
        // Without an address the frame keeps its picture.
        EXPECT_EQ(kiosk->partTimerPicture->children().size(), 1u);
        EXPECT_EQ(game().newsList->count(), 0u);
    }
}

// place() hides both sprites, so they are shown first here to prove that the part-timer's arrival
// hides them. The round is cut as well: 0.7 of 1800 is 1260.
TEST_F(SocialRecordsTest, AHiddenBalloonAndCoinOnAFinishedRound) {
    Box* kiosk = place({kBoxKiosk, 0, 3, 3, 0, 0, 1800});
    kiosk->infoSprite->setVisible(true);
    kiosk->readySprite->setVisible(true);
    readShopRecords(game(), "social_box=3|0|50000|1|777||Mina;");
    EXPECT_EQ(kiosk->duration, 1260);
    EXPECT_FALSE(kiosk->infoSprite->isVisible());
    EXPECT_FALSE(kiosk->readySprite->isVisible());
    EXPECT_TRUE(kiosk->partTimerFrame->isVisible());
}

// The picture is checked right after the read with no wait, so the fetch has to be finished when
// readShopRecords() returns. The file is named after the friend's id, not after the address.
TEST_F(SocialRecordsTest, TheWorkersPhotoIsFetchedOntoTheKiosk) {
    testkit::LoopbackServer server;
    testkit::Route route;
    route.body = testkit::jpegBytes(writable, 20, 30);
    ASSERT_FALSE(route.body.empty());
    server.route("/777_74.jpg", route);

    Box* kiosk = place({kBoxKiosk, 0, 3, 2, 0, 0, 1800});
    readShopRecords(game(), "social_box=3|0|50000|1|777|" + server.url("/777_74.jpg") + "|Mina;");
    const std::string file = writable.file("profile/777.jpg");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(kiosk->partTimerPicture->textureFile(), file);
    // The new picture takes the sparkle child away, unlike the case without an address, where it
    // stays.
    EXPECT_TRUE(kiosk->partTimerPicture->children().empty());
    EXPECT_EQ(kiosk->partTimerImageUrl, server.url("/777_74.jpg"));
}

// The same kind with status 0 is only a request: it is listed as news under the kiosk's serial,
// and the kiosk runs on without a worker.
TEST_F(SocialRecordsTest, AnApplicationBecomesNews) {
    Box* kiosk = place({kBoxKiosk, 0, 3, 2, 0, 0, 1800});
    readShopRecords(game(), "social_box=3|0|50000|0|777|http://a/777.jpg|Mina;");
    ASSERT_EQ(game().newsList->count(), 1u);
    EXPECT_EQ(game().newsList->at(0)->kind, 0);
    EXPECT_EQ(game().newsList->at(0)->seq, 3);
    EXPECT_EQ(kiosk->state, 2);
    EXPECT_EQ(kiosk->partTimerId, 0);
}

TEST_F(SocialRecordsTest, OnlyTheFirstObjectWithTheSerialNumberIsLookedAt) {
    // The oven is placed before the kiosk with the same serial 4, so it takes both kind 0 records.
    // They do nothing to an oven, and the search does not go on to the kiosk behind it.
    Box* oven = place({kBoxOven, 0, 4, 2, 0, 10003, 100});
    Box* kiosk = place({kBoxKiosk, 0, 4, 2, 0, 0, 1800});
    // Serial 0 and a food on it: a search that accepted 0 would find this counter for the theft
    // record.
    Box* counter = place({kBoxCounter, 0, 0, 1, 0, 10003, 0});
    readShopRecords(game(),
                    "social_box=4|0|50000|1|777||Mina;social_box=4|0|50000|0|777||Mina;"
                    // Counters carry no serial number.
                    "social_box=0|2|40000|0|777||Mina;social_box=-4|2|30000|0|777||Mina;");
    EXPECT_EQ(oven->state, 2);
    EXPECT_EQ(kiosk->state, 2);
    EXPECT_EQ(kiosk->partTimerId, 0);
    EXPECT_EQ(counter->state, 1);
    EXPECT_EQ(game().newsList->count(), 0u);
    EXPECT_EQ(log.countContaining("shop: 2 player record(s) skipped"), 1u);
}

// ---- thefts and restores

struct MachineCase {
    const char* what;
    Placed machine;
    int kind;  // 2 theft, 3 restore
    int away;  // seconds since the save; negative: a save from the future
    // 7 is stolen and 6 is restored; a value equal to the machine's own state means that nothing
    // was due.
    int stateAfter;
    // Mastery needs more than 6 batches, so 6 still cooks for 100 s and 7 cooks for 97 s. With 40
    // s done, 57 s away is enough only in the second case.
    int cookCount = 0;  // of cake 3, whose first mastery step is 6 batches
};

// Oven 0 and coffee machine 0 have no cooking-time effect, oven 1 and coffee machine 1
// take 5 %. A span of 100 s; cake 3 keeps 90 s, 121.5 s with 30 decoration points.
// clang-format off
const MachineCase kMachineCases[] = {
    {"cooking, one second short", {kBoxOven, 0, 1, 2, 40, 10003, 100}, 2, 59, 2},
    {"cooking, the span reached", {kBoxOven, 0, 1, 2, 40, 10003, 100}, 2, 60, 7},
    {"a mastered cake cooks 3 % faster", {kBoxOven, 0, 1, 2, 40, 10003, 100}, 2, 57, 7, 7},
    {"not mastered at the first step itself", {kBoxOven, 0, 1, 2, 40, 10003, 100}, 2, 57, 2, 6},
    {"the oven's 5 %", {kBoxOven, 1, 1, 2, 40, 10003, 100}, 2, 55, 7},
    {"the oven's 5 %, one second short", {kBoxOven, 1, 1, 2, 40, 10003, 100}, 2, 54, 2},
    {"both bonuses", {kBoxOven, 1, 1, 2, 40, 10003, 100}, 2, 52, 7, 7},
    {"a coffee machine's 5 % by its own row", {kBoxCoffeeMachine, 1, 1, 2, 40, 2, 100}, 2, 55, 7},
    {"a coffee machine without an effect, whatever the record names",
     {kBoxCoffeeMachine, 0, 1, 2, 40, 2, 100}, 2, 55, 2},
    {"done: stolen at once", {kBoxOven, 0, 1, 3, 0, 10003, 100}, 2, 0, 7},
    {"idle: nothing to steal", {kBoxOven, 0, 1, 0, 0, 10003, 100}, 2, 9999, 0},
    {"spoiled: nothing to steal", {kBoxOven, 0, 1, 4, 0, 10003, 100}, 2, 9999, 4},
    {"no food: nothing to steal", {kBoxOven, 0, 1, 3, 0, 0, 100}, 2, 0, 3},
    {"a save from the future counts no time", {kBoxOven, 0, 1, 2, 99, 10003, 100}, 2, -500, 2},
    {"a save from the future, the span reached before it", {kBoxOven, 0, 1, 2, 100, 10003, 100},
     2, -500, 7},
    {"a coffee machine whose drink is none gets no time check",
     {kBoxCoffeeMachine, 0, 1, 2, 40, 10000, 100}, 2, 9999, 2},
    {"an oven whose cake is none gets no time check", {kBoxOven, 0, 1, 2, 40, 10999, 100}, 2,
     9999, 2},
    {"a drink number past the drinks is none", {kBoxCoffeeMachine, 0, 1, 2, 40, 19, 100}, 2, 9999,
     2},
    {"done with a food that is none: still stolen at once", {kBoxOven, 0, 1, 3, 0, 10999, 100},
     2, 0, 7},
    {"a kiosk has nothing to steal", {kBoxKiosk, 0, 1, 2, 40, 10003, 100}, 2, 9999, 2},
    {"spoiled: restored at once", {kBoxOven, 0, 1, 4, 0, 10003, 100}, 3, 0, 6},
    {"cooking, cooking and keeping not yet past", {kBoxOven, 0, 1, 2, 40, 10003, 100}, 3, 181, 2},
    {"cooking, cooking and keeping past", {kBoxOven, 0, 1, 2, 40, 10003, 100}, 3, 182, 6},
    {"done, cooking and keeping past", {kBoxOven, 0, 1, 3, 40, 10003, 100}, 3, 182, 6},
    {"idle: nothing to restore", {kBoxOven, 0, 1, 0, 0, 10003, 100}, 3, 9999, 0},
    {"stolen: nothing to restore", {kBoxOven, 0, 1, 7, 0, 10003, 100}, 3, 9999, 7},
};
// clang-format on

class MachineCaseTest : public SocialRecordsTest, public ::testing::WithParamInterface<size_t> {};

// Theft is due once elapsed plus time away reaches the cooking time: 40 + 59 = 99 is short of 100,
// 40 + 60 is not. Restore waits for cooking and keeping together, 221.5 s: 40 + 181 = 221 is short
// and 40 + 182 = 222 is past. A machine already done or spoiled needs no such wait.
TEST_P(MachineCaseTest, MarksOnlyWhatIsDue) {
    const MachineCase& c = kMachineCases[GetParam()];
    SCOPED_TRACE(c.what);
    cake(3).cookCount = c.cookCount;
    // A negative away puts the save ahead of the clock. It has to count as zero: 99 s of 100 stays
    // cooking despite the 500 s, and 100 s is already enough.
    game().timeStamp = kNow - c.away;
    Box* machine = place(c.machine);
    readShopRecords(game(), "social_box=1|" + std::to_string(c.kind) + "|30001|0|777||Mina;");

    EXPECT_EQ(machine->state, c.stateAfter);
    // A changed state is the sign of a mark, so a case that expects the state it began with also
    // expects the sprites and the elapsed time untouched.
    const bool marked = c.stateAfter != c.machine.state;
    // Left as saved when nothing was due: the game start's catch-up adds the time away.
    EXPECT_EQ(machine->elapsed, marked ? 0 : c.machine.elapsed);
    EXPECT_EQ(machine->duration, c.machine.duration);
    if (!marked) {
        EXPECT_FALSE(machine->infoSprite->isVisible());
        EXPECT_FALSE(machine->readySprite->isVisible());
        EXPECT_TRUE(machine->badSprite->isVisible());
        EXPECT_EQ(machine->readySprite->textureFile(), "dish.png");
        EXPECT_EQ(machine->infoSprite->textureFile(), "image/ui/etc/info.png");
    } else if (c.stateAfter == 7) {
        // A theft swaps the dish for the smile and keeps the info balloon's picture; a restore
        // does the reverse, with a new balloon over the same dish.
        EXPECT_EQ(machine->readySprite->textureFile(), "image/ui/etc/smile.png");
        EXPECT_TRUE(machine->readySprite->children().empty());
        EXPECT_TRUE(machine->readySprite->isVisible());
        EXPECT_TRUE(machine->infoSprite->isVisible());
        EXPECT_EQ(machine->infoSprite->textureFile(), "image/ui/etc/info.png");
        EXPECT_FALSE(machine->badSprite->isVisible());
    } else {
        EXPECT_EQ(machine->infoSprite->textureFile(), "image/ui/etc/info_rebirth.png");
        EXPECT_TRUE(machine->infoSprite->children().empty());
        EXPECT_TRUE(machine->infoSprite->isVisible());
        EXPECT_TRUE(machine->readySprite->isVisible());
        EXPECT_EQ(machine->readySprite->textureFile(), "dish.png");
        EXPECT_FALSE(machine->badSprite->isVisible());
    }
    EXPECT_EQ(game().newsList->count(), 0u);
}

// The parameter is an index into the table, so a new row is picked up without changing the range.
INSTANTIATE_TEST_SUITE_P(Machines, MachineCaseTest,
                         ::testing::Range(size_t{0}, std::size(kMachineCases)));

// The time away is kNow - INT_MIN = 3914925248 s, more than an int holds, and it is added to an
// elapsed time already at INT_MAX. The game's elapsedTime field is expected to stop at INT_MAX
// instead of wrapping round.
TEST_F(SocialRecordsTest, TheTimeAwayIsCountedIn64Bits) {
    game().timeStamp = INT_MIN;
    Box* oven = place({kBoxOven, 0, 1, 2, INT_MAX, 10003, INT_MAX});
    readShopRecords(game(), "social_box=1|2|30000|0|777||Mina;");
    EXPECT_EQ(oven->state, 7);
    EXPECT_EQ(game().currentTime, kNow);
    EXPECT_EQ(game().elapsedTime, INT_MAX);
}

// ---- what the server adds to a written shop

struct ServerCase {
    // 40 + 59 = 99 leaves the oven cooking with its saved 40 s, while 40 + 60 = 100 completes the
    // theft and sets elapsed to 0.
    int away;  // seconds from fixture B's save to the load
    int ovenState;
    int ovenElapsed;
};

// Cake 3 cooks for 100 s in this catalogue; the oven had cooked it for 40 s.
const ServerCase kServerCases[] = {{59, 2, 40}, {60, 7, 0}};

// Takes the whole path that the tests above skip: a posted answer goes through loadData(), and the
// shop's own records place the objects that the social records then change.
class ServerRecordsTest : public testkit::ShopFixture,
                          public ::testing::WithParamInterface<ServerCase> {
  protected:
    static constexpr int kSaved = 1700000000;
};

TEST_P(ServerRecordsTest, OnAWrittenShop) {
    const ServerCase c = GetParam();
    testkit::LoopbackServer server;
    testkit::Route route;
    route.body = testkit::jpegBytes(writable, 20, 30);
    ASSERT_FALSE(route.body.empty());
    server.route("/777_74.jpg", route);

    Game* game = launchWithCatalogue();
    ASSERT_NE(game, nullptr);
    Food& cookie = *game->foods->at(static_cast<size_t>(game->drinkFoodCount + 2));
    ASSERT_EQ(cookie.number, 3);
    // Set before the load, because the oven's duration of 100 asserted below follows from it.
    cookie.cookTime = 100;
    // The fixture has placed its own clock by now, so this has to come after the launch and before
    // the load that measures the time away.
    engine::Clock::place(kSaved + c.away);
    // The answer is posted first because loadData() is expected to have the shop loaded when it
    // returns. The server's port goes into the text so that the picture addresses lead to the
    // local server.
    testkit::postAnswer("nativeLoadData", testkit::fixtureB() + testkit::fixtureC(server.port()));
    game->loadData(0);
    ASSERT_TRUE(game->isShopLoaded);

    EXPECT_EQ(game->defense, 2);
    EXPECT_EQ(game->cafeName, "Mina Cafe");

    // 778 has level 0.
    const std::string photo = writable.file("profile/777.jpg");
    EXPECT_TRUE(std::filesystem::exists(photo));
    ASSERT_EQ(game->friends->count(), 2u);
    const Friend& mina = *game->friends->at(1);
    EXPECT_EQ(mina.id, 777);
    EXPECT_EQ(mina.level, 12);
    EXPECT_TRUE(mina.hasPicture);
    ASSERT_NE(mina.picture, nullptr);
    EXPECT_EQ(mina.picture->key(), photo);

    const Box& kiosk = *game->boxes->at(8);
    ASSERT_EQ(kiosk.kind, kBoxKiosk);
    ASSERT_EQ(kiosk.seq, 3);
    EXPECT_EQ(kiosk.state, 5);
    EXPECT_EQ(kiosk.elapsed, 300);
    // The formula ties the round to the catalogue row and the literal below pins the result, 0.7
    // of 1800, so a changed row does not slip by.
    EXPECT_EQ(kiosk.duration, static_cast<int>(0.7 * game->vendings->at(0)->duration));
    EXPECT_EQ(kiosk.duration, 1260);
    EXPECT_EQ(kiosk.partTimerId, 777);
    EXPECT_EQ(kiosk.partTimerName, "Mina");
    EXPECT_TRUE(kiosk.partTimerFrame->isVisible());
    EXPECT_FALSE(kiosk.infoSprite->isVisible());
    EXPECT_FALSE(kiosk.readySprite->isVisible());
    EXPECT_EQ(kiosk.partTimerPicture->textureFile(), photo);

    const Box& oven = *game->boxes->at(0);
    ASSERT_EQ(oven.kind, kBoxOven);
    ASSERT_EQ(oven.duration, 100);
    EXPECT_EQ(oven.state, c.ovenState);
    EXPECT_EQ(oven.elapsed, c.ovenElapsed);
    EXPECT_EQ(oven.readySprite->isVisible(), c.ovenState == 7);
    // Unlike the oven's own elapsed time, the game's count of seconds since the save is set by the
    // load in both cases.
    EXPECT_EQ(game->elapsedTime, c.away);

    ASSERT_EQ(game->newsList->count(), 1u);
    const News& news = *game->newsList->at(0);
    EXPECT_EQ(news.kind, 1);
    EXPECT_EQ(news.status, 3);
    EXPECT_EQ(news.friendId, 778);
    EXPECT_EQ(news.name, "Joon");
    EXPECT_EQ(news.seq, 9);
    EXPECT_EQ(news.itemId, 50000);

    // The friend list and the kiosk show the same picture, and it is requested twice. The exact
    // list also rules out a request for friend 778.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"GET /777_74.jpg", "GET /777_74.jpg"}));
    EXPECT_EQ(log.countContaining("record(s) skipped"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ServerRecordsTest, ::testing::ValuesIn(kServerCases));

}  // namespace
