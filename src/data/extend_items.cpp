// The ten shop expansions, fixed in the game and the same in every language. The shop
// and the save drop the rows the cafe has outgrown, so the purchase finds a row by its id.
#include <array>
#include <string>

#include "app/game.h"
#include "data/item.h"

namespace {

constexpr int kFirstExtendId = 120000;
constexpr int kExtendCategory = 10;

struct ExtendRow {
    const char* imageKey;
    const char* name;
    int level;
    int price;  // coins
    int size;   // cells per side after the purchase
};

constexpr std::array<ExtendRow, 10> kExtendRows = {{
    {"extend_7x7", "7x7", 4, 1000, 7},
    {"extend_8x8", "8x8", 7, 2000, 8},
    {"extend_9x9", "9x9", 9, 4000, 9},
    {"extend_10x10", "10x10", 14, 20000, 10},
    {"extend_11x11", "11x11", 19, 28000, 11},
    {"extend_12x12", "12x12", 25, 50000, 12},
    {"extend_13x13", "13x13", 31, 84000, 13},
    {"extend_14x14", "14x14", 37, 120000, 14},
    {"extend_15x15", "15x15", 43, 168000, 15},
    {"extend_16x16", "16x16", 50, 252000, 16},
}};

}  // namespace

void Game::initExtendItems() {
    // The build creates the list with the other item lists; a missing one is made here so
    // that the expansions are never lost.
    if (!extendItems) extendItems = engine::makeRef<engine::Array<Item>>();
    for (size_t p = 0; p < kExtendRows.size(); ++p) {
        const ExtendRow& e = kExtendRows[p];
        const int position = static_cast<int>(p);
        auto row = engine::makeRef<Item>(
            kFirstExtendId + position, position + 1, std::string(e.imageKey), kExtendCategory,
            std::string(e.name), 0, e.level, e.price, 0, e.size, 0, 1, 0);
        extendItems->append(row.get());
    }
}
