// The shop the quest tests play in: the played shop at level 3 with 1000 coins and quests 2001
// to 2004 in hand; quests of a made-up catalogue where a test needs goals of its own, the
// slots set by hand, and what Java was told.
#pragma once

#include <string>
#include <vector>

#include "data/quest.h"
#include "engine/base/ref.h"
#include "testkit/shop_fixture.h"

class Game;

namespace engine {
class Node;
}  // namespace engine

namespace screens_test {

struct GoalSpec {
    std::string key;
    int target = 0;
    int count = 0;
};

// A quest with up to three goals; the texts and pictures are made from the id.
engine::RefPtr<Quest> makeQuest(int id, std::vector<GoalSpec> goals, int level = 0, int coin = 100,
                                int exp = 10, int topaz = 0, int instantPrice = 2);

class QuestFixture : public testkit::ShopFixture {
  protected:
    void TearDown() override;

    // The shop on screen and its tick started, no tutorial, the slots as the tutorial leaves
    // them, every draw scripted to keep guests out.
    Game* startShop(const std::string& extraRecords = "", int width = 960, int height = 640);
    // Replaces the catalogue with these quests, in this order.
    static void useQuests(Game* g, const std::vector<engine::RefPtr<Quest>>& quests);
    // One slot set by hand.
    static void setSlot(Game* g, int slot, int entry, int status = 3, int goal1 = 0, int goal2 = 0,
                        int goal3 = 0, int cycles = 0);
    // The records handed to Java's Topaz history, in order.
    std::vector<std::string> cashHistory() const;
    // The save texts handed to Java, in order.
    std::vector<std::string> savedTexts() const;
};

// The quest button badge's picture, "" without one.
std::string badgePicture(const Game* g);
// A sprite's texture path, "" without one.
std::string pictureOf(const engine::Node* node);
bool shown(const engine::Node* node);

}  // namespace screens_test
