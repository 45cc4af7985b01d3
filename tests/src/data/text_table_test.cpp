// The localisation table's shape: screens look keys up byte for byte, so a lost row, a
// missing blank or a stray conversion shows on some screen.
#include "data/text_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/game.h"

namespace {

// The conversion letters of a text, in order ("%s" and "%i" only).
std::string conversionsOf(std::string_view text) {
    std::string kinds;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && (text[i + 1] == 's' || text[i + 1] == 'i')) kinds += text[++i];
    }
    return kinds;
}

TEST(TextTable, HasEveryRowWithBothTexts) {
    auto rows = textTable();
    ASSERT_EQ(rows.size(), 189u);
    int keyIsEnglish = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_FALSE(rows[i].key.empty());
        EXPECT_FALSE(rows[i].en.empty());
        EXPECT_FALSE(rows[i].ko.empty());
        if (rows[i].key == rows[i].en) ++keyIsEnglish;
    }
    EXPECT_EQ(keyIsEnglish, 106);
}

TEST(TextTable, OnlyThePocketKeysRepeat) {
    std::map<std::string_view, std::vector<int>> rowsOfKey;
    auto rows = textTable();
    for (size_t i = 0; i < rows.size(); ++i) rowsOfKey[rows[i].key].push_back(int(i) + 1);
    std::map<std::string_view, std::vector<int>> repeated;
    for (const auto& [key, numbers] : rowsOfKey) {
        if (numbers.size() > 1) repeated[key] = numbers;
    }
    std::map<std::string_view, std::vector<int>> expected = {{"Topaz pocket", {11, 167}},
                                                             {"Coin pocket", {17, 166}}};
    EXPECT_EQ(repeated, expected);
}

TEST(TextTable, RowsKeepTheirPlaces) {
    struct Case {
        int row;
        std::string_view key;
    };
    const Case cases[] = {
        {1, "Lily"},
        {33, "contest_info"},
        {63, "1등"},
        {67, "5등"},
        {79, "send_present_message"},
        {135, "tutorial_message"},
        {146, "login_message_1"},
        {161,
         "On the first log-in, /n address book information would be collected for friend "
         "network access purpose. Please "},
        {189, "Unstable connection. Please try again later."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textTable()[c.row - 1].key, c.key) << "row " << c.row;
    }
}

// A format row's conversions must be exactly what its callers are told to pass, and no
// other row may hold one, since only format rows are ever filled.
TEST(TextTable, ConversionsAreThoseOfTheFormatRows) {
    std::map<std::string_view, const TextFormatRow*> formats;
    for (const TextFormatRow& f : textFormatRows()) formats[f.key] = &f;
    ASSERT_EQ(formats.size(), 7u);

    for (const TextRow& row : textTable()) {
        SCOPED_TRACE(std::string(row.key));
        auto it = formats.find(row.key);
        if (it == formats.end()) {
            EXPECT_EQ(conversionsOf(row.en), "");
            EXPECT_EQ(conversionsOf(row.ko), "");
            continue;
        }
        EXPECT_EQ(conversionsOf(row.en), it->second->enKinds);
        EXPECT_EQ(conversionsOf(row.ko), it->second->koKinds);
        formats.erase(it);
    }
    EXPECT_TRUE(formats.empty()) << "format row without a table row";
}

TEST(TextTable, BuildAppendsEveryRowInOrder) {
    Game game;
    game.initTexts();
    ASSERT_TRUE(game.texts);
    ASSERT_EQ(game.texts->count(), textTable().size());
    for (size_t i = 0; i < textTable().size(); ++i) {
        const Text* text = game.texts->at(i);
        EXPECT_EQ(text->key, textTable()[i].key);
        EXPECT_EQ(text->en, textTable()[i].en);
        EXPECT_EQ(text->ko, textTable()[i].ko);
    }
}

}  // namespace
