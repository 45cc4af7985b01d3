// The quest tests' shop, made-up quests and what the tests read off the game.
#include "quest_kit.h"

#include <utility>

#include "app/game.h"
#include "engine/base/array.h"
#include "engine/platform/random.h"
#include "engine/ui/sprite.h"

namespace screens_test {

namespace {

// How many draws the script holds; startShop fills all of them with 1.
constexpr int kScriptedDraws = 4000;

}  // namespace

engine::RefPtr<Quest> makeQuest(int id, std::vector<GoalSpec> goals, int level, int coin, int exp,
                                int topaz, int instantPrice) {
    // Always three goals: missing ones are added with an empty key, and any past the third are
    // dropped. An empty key also gets an empty label and picture, while the first goal of quest
    // 2100 gets "goal 1" and "2100_1".
    goals.resize(3);
    const std::string name = std::to_string(id);
    auto image = [&](int g) {
        return goals[g].key.empty() ? std::string() : name + "_" + std::to_string(g + 1);
    };
    auto label = [&](int g) {
        return goals[g].key.empty() ? std::string() : "goal " + std::to_string(g + 1);
    };
    return engine::makeRef<Quest>(id, level, "title " + name, "icon_" + name, 3, "intro " + name,
                                  "done " + name, goals[0].key, goals[0].target, label(0),
                                  goals[0].count, image(0), goals[1].key, goals[1].target, label(1),
                                  goals[1].count, image(1), goals[2].key, goals[2].target, label(2),
                                  goals[2].count, image(2), coin, exp, topaz, instantPrice);
}

void QuestFixture::TearDown() {
    // The script belongs to the random source and not to the fixture, so without this it would
    // reach into the next test.
    engine::Random::clearScript();
    ShopFixture::TearDown();
}

Game* QuestFixture::startShop(const std::string& extraRecords, int width, int height) {
    // Draws of 1 bring no guest in and ask for no server sync.
    engine::Random::script(std::vector<long>(kScriptedDraws, 1));
    Game* g =
        startPlayedShop("level=3;coin=1000;questList=6:7:8:9;" + extraRecords, "en", width, height);
    // Drops the calls of the start, so cashHistory and savedTexts hold just what the test caused.
    // The game may be null and is passed on unchecked.
    java.clear();
    return g;
}

void QuestFixture::useQuests(Game* g, const std::vector<engine::RefPtr<Quest>>& quests) {
    // Builds a new list instead of changing the old one. A quest's place in it is the entry number
    // that setSlot expects.
    g->quests = engine::makeRef<engine::Array<Quest>>();
    for (const auto& quest : quests) g->quests->append(quest.get());
}

// Writes all the slot arrays at one index, so nothing of the earlier quest stays behind. Nothing
// checks the range of slot or entry.
void QuestFixture::setSlot(Game* g, int slot, int entry, int status, int goal1, int goal2,
                           int goal3, int cycles) {
    g->questList[slot] = entry;
    g->questStatus[slot] = status;
    g->sub1_Goal[slot] = goal1;
    g->sub2_Goal[slot] = goal2;
    g->sub3_Goal[slot] = goal3;
    g->repeatCnt[slot] = cycles;
}

std::vector<std::string> QuestFixture::cashHistory() const {
    std::vector<std::string> records;
    for (const JavaCall& call : java.calls())
        if (call.method == "cashHistory") records.push_back(call.argument);
    return records;
}

std::vector<std::string> QuestFixture::savedTexts() const {
    std::vector<std::string> texts;
    for (const JavaCall& call : java.calls())
        if (call.method == "setData") texts.push_back(call.argument);
    return texts;
}

std::string badgePicture(const Game* g) {
    return pictureOf(g->questNewBadge);
}

// The cast turns a null node into a null sprite, so both a missing node and one of another type
// give "".
std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite ? sprite->textureFile() : "";
}

// A missing node counts as not shown, so popups can be checked before they are built.
bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

}  // namespace screens_test
