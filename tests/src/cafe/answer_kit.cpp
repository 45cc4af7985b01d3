// The shop the answer tests post to, and the readers of the alert and the toasts.
#include "answer_kit.h"

#include "app/game.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "testkit/java_answers.h"

namespace cafe_test {

namespace {

// A limit on the wait: a shop that never starts ends in the failed expectation below and not in an
// endless loop.
constexpr int kFramesToStart = 100;
// The toasts have no field or tag to find them by here, so this picture is what marks one.
constexpr const char* kToastPicture = "image/ui/cafe/popup_present.png";

}  // namespace

// The package data is posted before the launch, so it is there when the game comes up. Returns
// null if the launch fails, which callers must check. A game that launched but didn't start its
// tick is still returned, with the test already marked as failed.
Game* AnswerFixture::startAnswering(const std::string& language, int width, int height,
                                    const std::string& text) {
    testkit::postAnswer("nativeSetTopazData", "1500:650:375:120:55:20");
    Game* g = launchWithCatalogue(language, width, height);
    if (!g) return nullptr;
    loadAnswer(g, text);
    for (int i = 0; i < kFramesToStart && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
    EXPECT_TRUE(g->isScheduled(&Game::mainTimer)) << "the game started";
    keepGuestsOut();
    g->memberId = kMemberId;
    return g;
}

void AnswerFixture::tick() {
    java.clear();
    ticks(1);
}

bool AnswerFixture::alertShown(const Game* g) {
    return shown(g->alertView) && shown(g->alertCover);
}

// An absent label and an empty title both read as "", so check alertShown first.
std::string AnswerFixture::alertTitle(const Game* g) {
    return g->alertViewParts.titleLabel ? g->alertViewParts.titleLabel->string() : "";
}

std::string AnswerFixture::alertMessage(const Game* g) {
    return g->alertViewParts.messageLabel ? g->alertViewParts.messageLabel->string() : "";
}

bool AnswerFixture::shown(const engine::Node* node) {
    return node && node->isVisible();
}

// Looks only at direct children of the game layer; a toast nested deeper would not be found.
std::vector<engine::Sprite*> AnswerFixture::toasts(const Game* g) {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : g->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->textureFile() == kToastPicture) found.push_back(sprite);
    }
    return found;
}

// Takes the first label among the toast's direct children, or null if it has none.
engine::Label* AnswerFixture::toastText(const engine::Sprite* toast) {
    for (engine::Node* child : toast->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    }
    return nullptr;
}

}  // namespace cafe_test
