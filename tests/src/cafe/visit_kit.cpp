// The visit shop, the guests sent into it and the frame stepping of the guest and server tests.
#include "visit_kit.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "app/game.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_frame.h"
#include "save/new_player_text.h"

namespace cafe_test {

namespace {

constexpr int kFramesToStart = 100;
constexpr size_t kScriptLength = 2000;

// Changes the first match and leaves the rest of the text alone. When the text to find is missing,
// the test is marked as failed but goes on with the text unchanged, so a changed new-player save
// shows up here by name.
void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

std::string VisitFixture::furnishedShop(int foodPoint, const std::string& extraRecords) {
    std::string text(kNewPlayerText);
    replaceOnce(text, "tutorialStep=1;", "tutorialStep=0;");
    replaceOnce(text, "foodPoint=30;", "foodPoint=" + std::to_string(foodPoint) + ";");
    replaceOnce(text, "box=3:0:40001:2:0:0:0:0:0;", "box=3:0:40001:2:1:0:10003:20:1;");
    // The cast keeps the stamp a whole number, as to_string would print a floating value with
    // decimals. The extra records go last, directly after a semicolon, so they must be complete
    // records themselves.
    return text + "character=1:2;timeStamp=" + std::to_string(static_cast<int64_t>(kStartTime)) +
           ";" + extraRecords;
}

Game* VisitFixture::startFurnished(const std::string& text, int width, int height) {
    Game* g = launchWithCatalogue("en", width, height);
    if (!g) return nullptr;
    loadAnswer(g, text);
    // Loading ends some frames after the answer, so frames are stepped until the tick is
    // scheduled, at most 100. If it never is, the test fails but still gets the game back; null
    // means the launch itself failed.
    for (int i = 0; i < kFramesToStart && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
    EXPECT_TRUE(g->isScheduled(&Game::mainTimer)) << "the game started";
    return g;
}

void VisitFixture::scriptDraws(std::vector<long> first, long rest) {
    // Pads the script with 2000 copies of rest, so five first draws make a script of 2005. It is
    // long but finite.
    first.resize(first.size() + kScriptLength, rest);
    engine::Random::script(std::move(first));
}

engine::RefPtr<Avatar> VisitFixture::sendGuest(Game* g, long laterDraws) {
    // Lined up with the second first, so that the single tick below is the one that brings the
    // guest and takes the five zeros. Without a new guest the result is null.
    alignToSecond(g);
    const size_t before = g->guests->count();
    scriptDraws({0, 0, 0, 0, 0}, laterDraws);
    ticks(1);
    EXPECT_EQ(g->guests->count(), before + 1) << "a guest came in";
    return g->guests->count() > before ? g->guests->last() : nullptr;
}

int VisitFixture::framesUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The limit is cut down to whole frames. The condition is first asked after a frame has run,
    // so the smallest answer is 1 even if it held before the call.
    const int limit = static_cast<int>(limitSeconds / kFrame);
    for (int frames = 1; frames <= limit; ++frames) {
        stepFrames(1);
        if (condition()) return frames;
    }
    return -1;
}

void VisitFixture::markAnimations(const std::vector<std::string>& names, engine::Size frameSize) {
    for (const std::string& name : names) {
        engine::RefPtr<engine::SpriteFrame> frame = engine::makeRef<engine::SpriteFrame>(
            name, nullptr, engine::Rect(0, 0, frameSize.width, frameSize.height));
        engine::RefPtr<engine::Animation> animation =
            engine::makeRef<engine::Animation>(std::vector{frame}, 0.1f);
        engine::AnimationCache::shared().addAnimation(animation.get(), name);
    }
}

void VisitFixture::markGuestAnimations() {
    std::vector<std::string> names;
    // Two poses, four facings and four layers make 32 names, such as npc_1 for the bare body and
    // npceat_hair1_7 for the hair of a seated guest.
    for (const char* pose : {"npc", "npceat"}) {
        for (const char* facing : {"1", "3", "5", "7"}) {
            for (const char* layer : {"", "_bottom1", "_top1", "_hair1"})
                names.push_back(std::string(pose) + layer + "_" + facing);
        }
    }
    markAnimations(names);
}

}  // namespace cafe_test
