// Figures in the middle of their steps when the floor changes under them: edit mode
// entered, the shop rebuilt, an object taken out. Run under the address sanitizer, these
// show that no pending step reaches a freed figure, sprite or object.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/ui/sprite.h"
#include "testkit/shop_teardown.h"
#include "visit_kit.h"

namespace {

class FigureTeardownTest : public cafe_test::VisitFixture {
  protected:
    // Two servers, and from the next second a guest every second with every draw 0: each
    // takes the first free chair, leaves with a gift, and the third of three is refused.
    Game* startBusy() {
        Game* g = startFurnished(furnishedShop(60, "character=2:2;"));
        if (!g) return nullptr;
        alignToSecond(g);
        scriptDraws({}, 0);
        return g;
    }

    static bool any(const Game* g, const std::function<bool(const Avatar&)>& test) {
        for (const Avatar* a : *g->guests)
            if (test(*a)) return true;
        return false;
    }

    // Steps on until a guest walks, one waits for the next frame at the door, one eats, and
    // a server walks, all in the same frame.
    bool untilEverythingRuns(Game* g) {
        return framesUntil(
                   [&] {
                       const bool serverWalks = std::any_of(
                           g->servers->begin(), g->servers->end(),
                           [](const Avatar* s) { return s->state != 0 && s->isWalking; });
                       return serverWalks && any(g, [](const Avatar& a) { return a.state == 1; }) &&
                              any(g, [](const Avatar& a) { return a.state == 5; }) &&
                              any(g, [](const Avatar& a) { return a.isWalking; });
                   },
                   120) > 0;
    }

    static std::vector<engine::RefPtr<Avatar>> held(const engine::Array<Avatar>& list) {
        return {list.begin(), list.end()};
    }
};

TEST_F(FigureTeardownTest, EditModeEnteredWhileFiguresWalkEatAndWait) {
    Game* g = startBusy();
    ASSERT_TRUE(untilEverythingRuns(g));
    std::vector<engine::RefPtr<Avatar>> guests = held(*g->guests);
    std::vector<engine::RefPtr<engine::Sprite>> oldBodies;
    for (Avatar* server : *g->servers) oldBodies.emplace_back(server->bodySprite);

    testkit::enterEditModeFigures(*g);
    stepSeconds(20);

    EXPECT_TRUE(g->guests->empty());
    // Nothing that was running holds a guest any more.
    for (const auto& guest : guests) EXPECT_EQ(guest->refCount(), 1u);
    for (const auto& body : oldBodies) {
        EXPECT_EQ(body->parent(), nullptr);
        EXPECT_EQ(body->numberOfRunningActions(), 0u);
    }
    for (Avatar* server : *g->servers) {
        EXPECT_EQ(server->state, 0);
        EXPECT_TRUE(server->todo.empty());
        EXPECT_FALSE(server->target);
        ASSERT_NE(server->bodySprite, nullptr);
        EXPECT_EQ(server->bodySprite->parent(), g->mapLayer);
        EXPECT_EQ(server->bodySprite->numberOfRunningActions(), 0u);
        EXPECT_FALSE(server->traySprite->isVisible());
    }
    for (Box* box : *g->boxes) {
        if (box->kind == kBoxTable || box->kind == kBoxChair) {
            EXPECT_EQ(box->state, 0);
        }
    }
}

TEST_F(FigureTeardownTest, TheShopRebuiltWhileFiguresWalkEatAndWait) {
    Game* g = startBusy();
    ASSERT_TRUE(untilEverythingRuns(g));
    std::vector<engine::RefPtr<Avatar>> figures = held(*g->guests);
    for (Avatar* server : *g->servers) figures.emplace_back(server);
    engine::RefPtr<Box> table = g->tables->at(0);

    testkit::takeDownShop(*g);
    stepSeconds(20);

    EXPECT_TRUE(g->boxes->empty());
    EXPECT_TRUE(g->servers->empty());
    // Guests that came in since walk an empty floor; the ones before are let go.
    for (const auto& figure : figures) EXPECT_EQ(figure->refCount(), 1u);
    EXPECT_EQ(table->sprite, nullptr);
}

struct TakenOutCase {
    const char* name;
    // The moment to take it out, and the object.
    std::function<bool(Game*, Avatar* guest)> moment;
    std::function<Box*(Game*, Avatar* guest)> object;
    std::function<void(Game*, Avatar* guest)> expect;
};

void removeFromShop(Game* g, Box* box) {
    engine::RefPtr<Box> keep(box);
    box->sprite->removeAllChildren(true);
    box->sprite->removeFromParent(true);
    box->sprite = nullptr;
    g->boxes->remove(box);
    g->linkTableChair();
}

class TakenOutTest : public FigureTeardownTest,
                     public ::testing::WithParamInterface<TakenOutCase> {};

TEST_P(TakenOutTest, TheFigureFinishesItsErrandWithoutTheObject) {
    const TakenOutCase& c = GetParam();
    Game* g = startFurnished();
    engine::RefPtr<Avatar> guest = sendGuest(g);
    ASSERT_TRUE(guest);
    ASSERT_GT(framesUntil([&] { return c.moment(g, guest.get()); }), 0);
    Box* box = c.object(g, guest.get());
    ASSERT_NE(box, nullptr);
    removeFromShop(g, box);
    stepSeconds(20);
    c.expect(g, guest.get());
}

INSTANTIATE_TEST_SUITE_P(
    Objects, TakenOutTest,
    ::testing::Values(TakenOutCase{"TheTableWhileItsGuestEats",
                                   [](Game*, Avatar* guest) { return guest->state == 5; },
                                   [](Game*, Avatar* guest) { return guest->table.get(); },
                                   [](Game* g, Avatar* guest) {
                                       // Paid and gone, with nothing shown over a table that is not
                                       // there.
                                       EXPECT_EQ(guest->state, 7);
                                       EXPECT_FALSE(g->guests->contains(guest));
                                       EXPECT_EQ(g->foodPoint, 61);
                                       EXPECT_TRUE(g->effectLayers->empty());
                                   }},
                      TakenOutCase{"TheCounterWhileTheServerFetches",
                                   [](Game* g, Avatar*) { return g->servers->at(0)->state == 1; },
                                   [](Game* g, Avatar*) { return g->servers->at(0)->target.get(); },
                                   [](Game* g, Avatar* guest) {
                                       // No counter with servings is left, so the guest is sent
                                       // away.
                                       Avatar* server = g->servers->at(0);
                                       EXPECT_EQ(server->state, 0);
                                       EXPECT_FALSE(server->target);
                                       EXPECT_EQ(guest->state, 7);
                                       EXPECT_EQ(g->foodPoint, 58);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
