// A shop at home with its tick running, for the tests of Java's answers: the store's packages
// posted as the app posts them, the member known, no guest coming in, and readers of what the
// answers show (the shared alert, the gift toasts).
#pragma once

#include <string>
#include <vector>

#include "tick_kit.h"

class Game;

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace cafe_test {

class AnswerFixture : public TickFixture {
  protected:
    static constexpr int kPackages[6] = {1500, 650, 375, 120, 55, 20};
    static constexpr const char* kMemberId = "1000001";

    // The bare shop, or the text given, loaded on a screen of this size; guests kept out.
    Game* startAnswering(const std::string& language = "en", int width = 960, int height = 640,
                         const std::string& text = bareShop());
    // One tick, with the Java requests recorded from its start.
    void tick();

    // The shared alert, as the last opener left it.
    static bool alertShown(const Game* g);
    static std::string alertTitle(const Game* g);
    static std::string alertMessage(const Game* g);
    // Whether the node exists and shows.
    static bool shown(const engine::Node* node);
    // The gift toasts on the game layer, in drawing order, and the text of one.
    static std::vector<engine::Sprite*> toasts(const Game* g);
    static engine::Label* toastText(const engine::Sprite* toast);
};

}  // namespace cafe_test
