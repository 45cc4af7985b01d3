// The achievement hook: which rows a counter key may reach. The banner that announces a
// reached row comes with the achievement screens.
#include <string>

#include "app/game.h"

namespace {

struct RowRange {
    size_t first;
    size_t last;
    bool anyKey;  // the rows are fixed by position, whatever their key
};

// Some counters own fixed rows; every other key finds its rows by name among the rest.
RowRange rangeOf(const std::string& key) {
    if (key == "coin") return {44, 48, true};
    if (key == "cash") return {49, 49, true};
    if (key == "guest") return {15, 19, true};
    if (key == "level") return {0, 7, true};
    return {8, 59, false};
}

}  // namespace

void Game::achieveCheck(const std::string& key, int value) {
    if (tutorialStep > 0 || isFriendCafe || !achieves) return;
    const RowRange range = rangeOf(key);
    for (size_t i = range.first; i <= range.last; ++i) {
        Achieve* row = achieves->at(i);
        if (!row) break;
        if (!range.anyKey && row->key != key) continue;
        if (row->state == 0 && row->target <= value) {
            row->state = 2;
            return;
        }
    }
}
