// Levels, foods, kiosks and buyable items read from the downloaded catalogue property
// list: one ':'-separated line per record, the name first.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/text_helpers.h"
#include "engine/data/plist.h"
#include "engine/platform/file_utils.h"

namespace {

// The first `count` fields of a line; a field the line does not reach is empty and
// anything past the last field is ignored.
std::vector<std::string_view> splitFields(std::string_view line, size_t count) {
    // Slots past the end of a short line stay empty views, so the readers below can index up to
    // count - 1 without checking. The views point into the line, which is why texts are copied
    // into a std::string before a record keeps them.
    std::vector<std::string_view> fields(count);
    size_t start = 0;
    // With count 3, "a::b" gives "a", "" and "b". After a trailing ':' start equals line.size(),
    // where find reports npos and substr still yields an empty field.
    for (size_t i = 0; i < count && start <= line.size(); ++i) {
        const size_t end = line.find(':', start);
        if (end == std::string_view::npos) {
            fields[i] = line.substr(start);
            break;
        }
        fields[i] = line.substr(start, end - start);
        start = end + 1;
    }
    return fields;
}

// Whole numbers are read with strToInt; reals saturate to the float range the same way.
float catalogueReal(std::string_view field) {
    // strtod needs a terminated string, and a view into the middle of a line has no terminator of
    // its own, hence the copy. An empty field reads as 0.
    const std::string text(field);
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod accepts the text "nan", and NaN would slip past both range checks below because its
    // comparisons are false.
    if (std::isnan(value)) return 0;
    constexpr double kMax = std::numeric_limits<float>::max();
    // The range is checked while the value is still a double, since converting an out-of-range
    // double to float is undefined. A field of "1e60" or "inf" becomes the largest float.
    if (value > kMax) return static_cast<float>(kMax);
    if (value < -kMax) return static_cast<float>(-kMax);
    return static_cast<float>(value);
}

// Every entry of the key's array in order. An entry that is not text reads as an empty
// line, so the rows after it keep their positions.
template <typename Build>
void forEachLine(std::string_view key, const engine::PlistValue& dictionary, Build build) {
    // A key the dictionary lacks adds no rows and leaves the target list as it was.
    const engine::PlistValue* lines = dictionary.find(key);
    if (!lines) return;
    for (const engine::PlistValue& line : lines->asArray()) build(line.asString());
}

// Takes over the reference that came with new. The append must come first: the release gives up
// the creator's reference, and from then on the array's hold keeps the record alive.
template <typename T>
void appendRecord(engine::Array<T>* array, T* record) {
    array->append(record);
    record->release();
}

}  // namespace

// Appends one Level for each line and does not clear the list first, so reading the same key twice
// doubles the rows. The name opens the line but is the last constructor argument.
void Game::setLevelData(std::string_view key, engine::Array<Level>* levels,
                        const engine::PlistValue& dictionary) {
    // readCatalogueData passes its lists unchecked, so one that has not been created is skipped
    // here.
    if (!levels) return;
    forEachLine(key, dictionary, [&](std::string_view line) {
        const auto f = splitFields(line, 9);
        appendRecord(levels, new Level(strToInt(f[1]), strToInt(f[2]), strToInt(f[3]),
                                       strToInt(f[4]), strToInt(f[5]), strToInt(f[6]),
                                       strToInt(f[7]), catalogueReal(f[8]), std::string(f[0])));
    });
}

// Runs once for drinks and once for cakes on the same list. The kind stored in a row comes from
// its own line (f[1]), not from the key it was read under.
void Game::setFoodData(std::string_view key, engine::Array<Food>* foods,
                       const engine::PlistValue& dictionary) {
    if (!foods) return;
    forEachLine(key, dictionary, [&](std::string_view line) {
        const auto f = splitFields(line, 18);
        appendRecord(foods,
                     new Food(strToInt(f[1]), strToInt(f[2]), strToInt(f[3]), strToInt(f[4]),
                              std::string(f[0]), strToInt(f[5]), strToInt(f[6]), strToInt(f[7]),
                              strToInt(f[8]), strToInt(f[9]), strToInt(f[10]), strToInt(f[11]),
                              strToInt(f[12]), strToInt(f[13]), strToInt(f[14]), strToInt(f[15]),
                              strToInt(f[16]), strToInt(f[17])));
    });
}

// Two fields are texts: the name f[0], passed fifth, and the image key f[3]. Item lookups go by a
// row's position in its list rather than by the id read from f[1], so the order of the lines
// matters.
void Game::setItemData(std::string_view key, engine::Array<Item>* items,
                       const engine::PlistValue& dictionary) {
    if (!items) return;
    forEachLine(key, dictionary, [&](std::string_view line) {
        const auto f = splitFields(line, 13);
        appendRecord(items, new Item(strToInt(f[1]), strToInt(f[2]), std::string(f[3]),
                                     strToInt(f[4]), std::string(f[0]), strToInt(f[5]),
                                     strToInt(f[6]), strToInt(f[7]), strToInt(f[8]), strToInt(f[9]),
                                     strToInt(f[10]), strToInt(f[11]), strToInt(f[12])));
    });
}

void Game::setVendingData(std::string_view key, engine::Array<Vending>* vendings,
                          const engine::PlistValue& dictionary) {
    if (!vendings) return;
    forEachLine(key, dictionary, [&](std::string_view line) {
        // Field numbers and argument positions differ up to f[4]: the three integers come first,
        // then the name f[0] and the text f[4], and after that they run in step.
        const auto f = splitFields(line, 21);
        appendRecord(vendings,
                     new Vending(strToInt(f[1]), strToInt(f[2]), strToInt(f[3]), std::string(f[0]),
                                 std::string(f[4]), strToInt(f[5]), strToInt(f[6]), strToInt(f[7]),
                                 strToInt(f[8]), strToInt(f[9]), strToInt(f[10]), strToInt(f[11]),
                                 strToInt(f[12]), strToInt(f[13]), strToInt(f[14]), strToInt(f[15]),
                                 strToInt(f[16]), strToInt(f[17]), strToInt(f[18]), strToInt(f[19]),
                                 strToInt(f[20])));
    });
}

// Fills the lists in an order the id lookups rely on: drinks before cakes and ovens before coffee
// machines, with a count taken between each pair.
void Game::readCatalogueData(const engine::PlistValue& dictionary) {
    setLevelData("level", levels.get(), dictionary);
    setFoodData("drink", foods.get(), dictionary);
    // Counts the whole list, so it equals the number of drinks only if the list was empty
    // beforehand. With 12 drinks the first cake lands at position 12, and foodForId adds this
    // count to reach it.
    drinkFoodCount = foods ? static_cast<int>(foods->count()) : 0;
    setFoodData("cake", foods.get(), dictionary);
    setItemData("table", tableItems.get(), dictionary);
    setItemData("chair", chairItems.get(), dictionary);
    setItemData("coffeemachine_oven", machineItems.get(), dictionary);
    // Marks where the ovens end in the shared machine list. With 15 ovens, coffee machine id 60002
    // is found at position 17.
    ovenItemCount = machineItems ? static_cast<int>(machineItems->count()) : 0;
    setItemData("counter", counterItems.get(), dictionary);
    // The server spells the coffee-machine key this way.
    setItemData("coffeemaachine", machineItems.get(), dictionary);
    setItemData("wall", wallItems.get(), dictionary);
    setItemData("walldeco", wallDecoItems.get(), dictionary);
    setItemData("floor", floorItems.get(), dictionary);
    setItemData("floordeco", floorDecoItems.get(), dictionary);
    setItemData("door", doorItems.get(), dictionary);
    setVendingData("vending", vendings.get(), dictionary);
}

// Any language other than "ko" gets the English catalogue.
std::string Game::catalogueDataPath(std::string_view language) {
    return engine::FileUtils::shared().writablePath() +
           (language == "ko" ? "data/dataKO.plist" : "data/dataEN.plist");
}

// The lists must exist before this runs, because the readers skip a null list without creating it.
void Game::readCatalogueFile(std::string_view language) {
    const engine::PlistValue dictionary = engine::readPlistDictionary(catalogueDataPath(language));
    // Nothing readable: no key is read, and the counts keep their zeros.
    if (dictionary.size() == 0) return;
    readCatalogueData(dictionary);
}
