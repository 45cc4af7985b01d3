// The scenarios' shop start, finger and save reader.
#include "play_kit.h"

#include <optional>

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/random.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_text.h"
#include "testkit/game_world.h"
#include "testkit/shop_texts.h"

// The popups' buttons found by tag, as the cafe tests find them.
#include "src/cafe/button_kit.cpp"  // NOLINT(bugprone-suspicious-include)

namespace scenario_test {

namespace {

// Starting the shop takes at most this many single frames, so a start that never comes fails an
// expectation instead of looping forever.
constexpr int kStartFrameLimit = 100;
constexpr size_t kDraws = 100000;
constexpr int kFinger = 1;
// The menu's slide takes 0.3 s.
constexpr double kMenuSlideSeconds = 0.5;

std::optional<std::string> sampleCatalogue(const char* file) {
    return engine::FileUtils::shared().read(std::string(TL_SOURCE_DIR "/assets/catalogue/") + file);
}

// The middle is taken in the node's own space and then converted, so the position of its parents
// counts too: a node of 80 x 40 gives the local point (40, 20).
engine::Point middleOf(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

}  // namespace

void PlayFixture::SetUp() {
    ShopFixture::SetUp();
    // Scripted after the base set-up, so these draws serve what the test itself runs.
    engine::Random::script(std::vector<long>(kDraws, 1));
}

void PlayFixture::TearDown() {
    // The script is static state of the generator and would otherwise last into the next test.
    engine::Random::clearScript();
    ShopFixture::TearDown();
}

Game* PlayFixture::startShop(const std::string& extraRecords,
                             const std::vector<std::pair<std::string, std::string>>& edit) {
    std::optional<std::string> korean = sampleCatalogue("dataKO.plist");
    std::optional<std::string> english = sampleCatalogue("dataEN.plist");
    EXPECT_TRUE(korean && english) << "the sample catalogue is read";
    if (!korean || !english) return nullptr;
    // Edits apply in order, each to the first match only, so a later one sees the text an earlier
    // one left. A text that is not found fails the test, but the remaining edits still run.
    for (const auto& [from, to] : edit) {
        const size_t at = english->find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) english->replace(at, from.size(), to);
    }
    EXPECT_TRUE(testkit::installCatalogue(writable.path(), *korean, *english));
    Game* g = testkit::launchToLogin("en");
    EXPECT_NE(g, nullptr) << "the chain reached the login";
    if (!g) return nullptr;
    loadAnswer(g, testkit::playedShop() + extraRecords);
    for (int i = 0; i < kStartFrameLimit && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
    EXPECT_TRUE(g->isScheduled(&Game::mainTimer)) << "the game started";
    // The launch makes Java calls of its own; dropping them leaves sent() and savedTexts() with
    // the scenario's calls alone.
    java.clear();
    return g;
}

void PlayFixture::tapAt(engine::Point at) {
    engine::TouchDispatcher& touches = engine::Director::shared().touchDispatcher();
    touches.touchesBegan({{kFinger, at}});
    // The frame between down and up lets the game run once with the finger held.
    stepFrames(1);
    touches.touchesEnded({{kFinger, at}});
    stepFrames(1);
}

void PlayFixture::tapOn(const engine::Node* node) {
    // The assertion leaves only this function. The calling test goes on after a null node, marked
    // as failed.
    ASSERT_NE(node, nullptr);
    tapAt(middleOf(node));
}

void PlayFixture::tapObject(const Box& box) {
    ASSERT_NE(box.sprite, nullptr);
    // A placed object's sprite is positioned in the map layer, so that layer converts the point to
    // the screen.
    tapAt(game()->mapLayer->convertToWorldSpace(box.sprite->position()));
}

void PlayFixture::tapMenuButton(int tag) {
    Game* g = game();
    tapOn(g->menuToggleButton);
    stepSeconds(kMenuSlideSeconds);
    // Stays null when no button has the tag, and tapOn then reports the failure.
    engine::MenuItemImage* found = nullptr;
    for (engine::MenuItemImage* button : g->menuButtons)
        if (button && button->tag() == tag) found = button;
    tapOn(found);
}

bool PlayFixture::waitFor(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is asked before each frame, so one that already holds costs no time; the last
    // question after the loop covers the final frame.
    for (double t = 0; t < limitSeconds; t += testkit::kFrameSeconds) {
        if (condition()) return true;
        stepFrames(1);
    }
    return condition();
}

std::vector<std::string> PlayFixture::savedTexts() const {
    return sent("setData");
}

std::vector<std::string> PlayFixture::sent(std::string_view method) const {
    std::vector<std::string> found;
    for (const JavaCall& call : java.calls())
        if (call.method == method) found.push_back(call.argument);
    return found;
}

// A key that occurs more than once gives one value for each occurrence, and a key that is absent
// gives an empty list.
std::vector<std::string> recordsOf(const std::string& text, std::string_view key) {
    std::vector<std::string> values;
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record))
        if (record.key == key) values.emplace_back(record.value);
    return values;
}

Box* objectOn(const Game* g, engine::Point cell) {
    if (!g->boxes) return nullptr;
    for (Box* box : *g->boxes)
        if (box->cell == cell) return box;
    return nullptr;
}

}  // namespace scenario_test
