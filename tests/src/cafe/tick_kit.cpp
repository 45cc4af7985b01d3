// The tick's test shop, its furniture and figures, and the recorder of the tick's steps.
#include "tick_kit.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/ui/sprite.h"

namespace cafe_test {

namespace {

// Starts a game from a save text, puts furniture, guests and servers straight into its lists and
// moves time on in half-second ticks, while a recorder notes which step ran in which tick. A shop
// must be started before anything can be placed, since the helpers hang their sprites on its map
// layer. The scripted random numbers and the tick observer are shared by the whole process, so
// they are put back when a test or a recorder ends.
constexpr float kGuestWidth = 60;
constexpr float kGuestHeight = 120;
constexpr int kFramesToStart = 100;
constexpr size_t kScriptedDraws = 2000;

// The returned pointer owns nothing. The parent keeps the sprite alive, so it must not be used
// after the parent is gone.
engine::Sprite* addHidden(engine::Node* parent) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    sprite->setVisible(false);
    parent->addChild(sprite.get());
    return sprite.get();
}

}  // namespace

// Remembers the observer that was set before and puts it back when destroyed. Nested recorders
// must therefore end in reverse order.
TickRecorder::TickRecorder(const Game& game) : game_(game) {
    previous_ = setTickObserver(this);
}

TickRecorder::~TickRecorder() {
    setTickObserver(previous_);
}

void TickRecorder::tickStep(TickStep step) {
    // The one-second step starts after the tick has been counted; the others before.
    const int tick = step == TickStep::kOneSecond ? game_.tickCount : game_.tickCount + 1;
    // With tickCount at 7, an early step is noted under 8. The count then rises to 8 and the
    // one-second step is noted under 8 too, so steps of one tick share a number.
    steps_.emplace_back(tick, step);
    // Taken at this moment because the time stamp may have moved on by the time a test looks.
    if (step == TickStep::kCatchUp) stampsAtCatchUp_.push_back(game_.timeStamp);
}

std::vector<int> TickRecorder::ticksOf(TickStep step) const {
    std::vector<int> ticks;
    for (const auto& [tick, s] : steps_)
        if (s == step) ticks.push_back(tick);
    return ticks;
}

void TickFixture::TearDown() {
    // The script is global and would otherwise feed its leftover numbers to the next test.
    engine::Random::clearScript();
    ShopFixture::TearDown();
}

void TickFixture::keepGuestsOut() {
    // Sets the next 2000 random draws to 1. A test that draws more than that runs past the script.
    engine::Random::script(std::vector<long>(kScriptedDraws, 1));
}

// The extra records follow a semicolon, so they must be whole "key=value;" records themselves.
std::string TickFixture::bareShop(const std::string& extraRecords) {
    return "level=3;exp=0;mapSizeX=6;mapSizeY=6;action=8;actionLimit=10;actionTime=95;"
           "coin=1000;cash=5;tutorialStep=0;foodPoint=50;decoPoint=50;timeStamp=" +
           std::to_string(static_cast<int64_t>(kStartTime)) + ";" + extraRecords;
}

Game* TickFixture::startShop(const std::string& text) {
    Game* g = launchWithCatalogue("en");
    if (!g) return nullptr;
    loadAnswer(g, text);
    // Loading takes an unknown number of frames, so it steps one at a time until the main timer
    // runs and gives up after 100.
    for (int i = 0; i < kFramesToStart && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
    EXPECT_TRUE(g->isScheduled(&Game::mainTimer)) << "the game started";
    return g;
}

void TickFixture::ticks(int count) {
    stepSeconds(0.5 * count);
}

void TickFixture::alignToSecond(Game* g) {
    // Makes tickCount odd, so that the next tick brings it to an even number.
    if (g->tickCount % 2 == 0) ticks(1);
}

void TickFixture::seconds(Game* g, int count) {
    // Returns before the alignment, so asking for no seconds does not move the game by even one
    // tick.
    if (count < 1) return;
    alignToSecond(g);
    // From tickCount 4, three seconds first align to 5 and then run 5 ticks to 10, passing the
    // even counts 6, 8 and 10.
    ticks(2 * count - 1);
}

engine::RefPtr<Box> TickFixture::place(Game* g, int kind, int state, int food, int duration,
                                       int elapsed, int itemIndex) {
    engine::RefPtr<Box> box = engine::makeRef<Box>();
    box->kind = kind;
    box->state = state;
    box->food = food;
    box->duration = duration;
    box->elapsed = elapsed;
    box->itemIndex = itemIndex;
    engine::Node* map = g->mapLayer;
    box->sprite = addHidden(map);
    box->sprite->setVisible(true);
    // Goes through the addresses of the members, so each part gets a sprite of its own, hidden
    // under the box's sprite until the game shows it.
    for (engine::Sprite** part :
         {&box->infoSprite, &box->idleSprite, &box->readySprite, &box->badSprite, &box->steamSprite,
          &box->applySprite, &box->partTimerFrame, &box->applyDoneSprite, &box->foodSprite})
        *part = addHidden(box->sprite);
    g->boxes->append(box.get());
    return box;
}

std::pair<engine::RefPtr<Box>, engine::RefPtr<Box>> TickFixture::tableWithChair(
    Game* g, int state, engine::Point tableCell, engine::Point chairCell) {
    engine::RefPtr<Box> table = place(g, kBoxTable, state);
    engine::RefPtr<Box> chair = place(g, kBoxChair, 2);
    table->cell = tableCell;
    chair->cell = chairCell;
    // The link is set in both directions, so either piece leads to the other.
    table->partner = chair.get();
    chair->partner = table.get();
    return {table, chair};
}

engine::RefPtr<Avatar> TickFixture::seatedGuest(Game* g, Box* table, Box* chair) {
    engine::RefPtr<Avatar> guest = engine::makeRef<Avatar>();
    engine::RefPtr<engine::Sprite> body = engine::Sprite::create();
    // The sprite is created without a picture, so it gets its size here by hand.
    body->setContentSize(engine::Size(kGuestWidth, kGuestHeight));
    g->mapLayer->addChild(body.get(), 20);
    guest->bodySprite = body.get();
    guest->infoSprite = addHidden(body.get());
    guest->infoSprite->setVisible(true);
    guest->faceSprite = addHidden(body.get());
    guest->cell = chair->cell;
    guest->table = table;
    guest->chair = chair;
    guest->state = 3;
    g->guests->append(guest.get());
    return guest;
}

engine::RefPtr<Avatar> TickFixture::idleServer(Game* g) {
    engine::RefPtr<Avatar> server = engine::makeRef<Avatar>();
    server->bodySprite = addHidden(g->mapLayer);
    server->bodySprite->setVisible(true);
    g->servers->append(server.get());
    return server;
}

std::string TickFixture::machineMarks(const Box& box) {
    std::string marks;
    // The order is info, ready, idle, bad, steam, so "10000" means that only the info mark shows.
    // A missing sprite counts as hidden.
    for (const engine::Sprite* s :
         {box.infoSprite, box.readySprite, box.idleSprite, box.badSprite, box.steamSprite})
        marks += s && s->isVisible() ? '1' : '0';
    return marks;
}

std::vector<std::string> TickFixture::sounds() {
    return engine::AudioEngine::shared().effectPaths();
}

}  // namespace cafe_test
