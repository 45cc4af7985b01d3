// The achievement and recipe-mastery book on the played shop: pages, arrows and dots, the
// header's counts, the icons by language, recipes listed drinks first by number, the grades,
// the built-in friend's full book, and the page kept when the book is closed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/achieve.h"
#include "data/food.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "testkit/shop_fixture.h"

namespace {

using ::testing::ElementsAre;

// Six entries to a page, for achievements and recipes alike.
constexpr int kRows = MasteryViewParts::kRows;

// The tests drive the book through its callback and read back what its nodes show. The row nodes
// are reached by index: an achievement row holds icon, title and description, a recipe row three
// grade marks and then the name.
class MasteryTest : public testkit::ShopFixture {
  protected:
    Game* start(const std::string& language = "en") {
        Game* g = startPlayedShop("", language);
        // Without the game's timer nothing but the test's own presses changes the book.
        if (g) g->unschedule(&Game::mainTimer);
        return g;
    }

    // What the profile's book button does.
    static void open(Game* g) {
        // The order matters: the view's parts have to exist before refreshMastery() can fill them,
        // and the tab has to be set before it decides which list to show.
        g->alertCover->setVisible(true);
        g->initMasteryView();
        g->masteryTab = 0;
        g->masteryView->setVisible(true);
        g->refreshMastery();
    }

    // The tag chooses the action: 0 closes, 1 and 2 choose the achievements and recipes tabs, 3
    // goes back and 4 forward. The sender is a loose item and not the book's own button, so a
    // press also arrives where the real arrow is disabled, and the callback has to keep the page
    // in range.
    static void press(Game* g, int tag, int times = 1) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        for (int i = 0; i < times; ++i) g->masteryCallback(sender.get());
    }

    static const MasteryViewParts& parts(const Game* g) { return g->masteryViewParts; }

    static std::string header(const Game* g) {
        return static_cast<const engine::Label*>(parts(g).header[1])->string();
    }

    static std::string text(const engine::Node* node) {
        return static_cast<const engine::Label*>(node)->string();
    }

    // A node that is null counts as not shown, so rows that were not made yet can be asked too.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }

    // Which arrows take presses: back, forward.
    static std::vector<bool> arrows(const Game* g) {
        return {parts(g).arrows[0]->isEnabled(), parts(g).arrows[1]->isEnabled()};
    }

    // The current dot's place, or -1 when the dots are hidden.
    static int currentDot(const Game* g) {
        // -1 is also the answer when the dots are visible but none has the current picture.
        int current = -1;
        for (int d = 0; d < MasteryViewParts::kPageDots; ++d) {
            const engine::Sprite* dot = parts(g).pageDots[d];
            if (!dot->isVisible()) return -1;
            if (dot->textureFile() == "image/ui/popup/paging_2.png") current = d;
        }
        return current;
    }

    // The titles of the achievement entries shown.
    static std::vector<std::string> achieveTitles(const Game* g) {
        std::vector<std::string> out;
        for (int k = 0; k < kRows; ++k)
            if (shown(parts(g).achieveRows[k])) out.push_back(text(parts(g).achieveRowParts[k][1]));
        return out;
    }

    // The recipes shown, each as its name and the number of grade marks it shows.
    static std::vector<std::string> recipes(const Game* g) {
        // Hidden rows are skipped, so the length of the list is the number of recipes on the page.
        // "drink 1 3" reads as drink number 1 with three marks.
        std::vector<std::string> out;
        for (int k = 0; k < kRows; ++k) {
            if (!shown(parts(g).recipeRows[k])) continue;
            int marks = 0;
            for (int m = 0; m < 3; ++m) marks += shown(parts(g).recipeRowParts[k][m]) ? 1 : 0;
            out.push_back(text(parts(g).recipeRowParts[k][3]) + " " + std::to_string(marks));
        }
        return out;
    }

    // A catalogue of d drinks and c cakes, the cakes first and each kind from its highest
    // number down, so the book's order is its own; grades[i] goes to the i-th food by number,
    // drinks first.
    static void useFoods(Game* g, int d, int c, const std::vector<int>& grades = {}) {
        auto foods = engine::makeRef<engine::Array<Food>>();
        auto add = [&](int kind, int number) {
            auto food = engine::makeRef<Food>(kind, 0, number, 0,
                                              (kind ? "cake " : "drink ") + std::to_string(number),
                                              1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            // The place in the book's order, counted from 0: with 5 drinks, cake 1 gets index 5 +
            // 1 - 1 = 5, right behind drink 5 at index 4.
            const size_t at = static_cast<size_t>(kind ? d + number - 1 : number - 1);
            // Foods beyond the end of the list get grade 0, so a call without grades makes a
            // catalogue in which nothing is mastered.
            food->masteryLevel = at < grades.size() ? grades[at] : 0;
            foods->append(food.get());
        };
        for (int n = c; n >= 1; --n) add(1, n);
        for (int n = d; n >= 1; --n) add(0, n);
        g->foods = foods;
        // Kept by hand in step with the list, since the drinks are counted separately from the
        // foods themselves.
        g->drinkFoodCount = d;
    }
};

TEST_F(MasteryTest, ANewPlayerPagesThroughTenPagesOfAchievementsWithoutIcons) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    EXPECT_EQ(g->masteryView->zOrder(), 260);
    EXPECT_EQ(header(g), "Acheivements 0/60");
    EXPECT_EQ(achieveTitles(g).size(), 6u);
    // Nothing is reached yet, so the icons are hidden, while titles and descriptions can be read
    // from the start.
    for (int k = 0; k < kRows; ++k) {
        EXPECT_FALSE(parts(g).achieveRowParts[k][0]->isVisible()) << k;
        EXPECT_EQ(text(parts(g).achieveRowParts[k][2]), g->achieves->at(k)->description);
    }
    EXPECT_EQ(arrows(g), (std::vector<bool>{false, true}));
    EXPECT_EQ(currentDot(g), 0);
    EXPECT_FALSE(parts(g).pageLabel->isVisible());
    EXPECT_FALSE(parts(g).tabButtons[0]->isEnabled());
    EXPECT_TRUE(parts(g).tabButtons[1]->isEnabled());
    EXPECT_EQ(parts(g).logo->textureFile(), "image/ui/achieve/achi_rogo.png");

    // Pages count from 0, so nine presses lead from the first of ten pages to the last, whose
    // first entry has index 9 x 6 = 54.
    press(g, 4, 9);
    EXPECT_EQ(g->achievePage, 9);
    EXPECT_EQ(currentDot(g), 9);
    EXPECT_EQ(arrows(g), (std::vector<bool>{true, false}));
    EXPECT_EQ(achieveTitles(g).front(), g->achieves->at(54)->title);
    // One press too many stays on the last page and does not wrap round.
    press(g, 4);
    EXPECT_EQ(g->achievePage, 9);
    press(g, 3);
    EXPECT_EQ(g->achievePage, 8);
    EXPECT_EQ(currentDot(g), 8);
}

class MasteryIconTest : public MasteryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MasteryIconTest, ReachedAchievementsShowTheirIconsPerLanguageWhereTheyHaveOne) {
    const std::string language = GetParam();
    Game* g = start(language);
    ASSERT_NE(g, nullptr);
    // Ids count from 1 and the list from 0, hence the id - 1 below. Id 1 uses the common icon,
    // while 9, 20 and 56 have one per language, so both folders occur among the visible icons.
    const std::vector<int> reached = {1, 9, 20, 56};
    for (int id : reached) g->achieves->at(static_cast<size_t>(id - 1))->state = 2;
    open(g);
    EXPECT_EQ(header(g), g->translate("Acheivements") + " 4/60");
    const std::vector<int> ownIcon = {9, 10, 11, 17, 18, 19, 20, 32, 33, 34, 35, 36, 55, 56};
    // Each page's icons, on the entries the first page made.
    for (int page = 0; page < 10; ++page) {
        for (int k = 0; k < kRows; ++k) {
            // On page 3, for example, the second row gives 3 x 6 + 1 + 1 = 20.
            const int id = page * kRows + k + 1;
            const bool perLanguage = std::ranges::find(ownIcon, id) != ownIcon.end();
            const std::string expected =
                (perLanguage ? "image/" + language : std::string("image/ui/achieve")) +
                "/achi_icon_" + std::to_string(id) + ".png";
            const auto* icon = static_cast<const engine::Sprite*>(parts(g).achieveRowParts[k][0]);
            // The picture is set for entries not reached as well; they differ only in being
            // hidden. This also shows that a reused row takes the new page's picture.
            EXPECT_EQ(icon->textureFile(), expected) << id;
            EXPECT_EQ(icon->isVisible(), std::ranges::find(reached, id) != reached.end()) << id;
        }
        // The press after the tenth page changes nothing, and the loop ends there.
        press(g, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MasteryIconTest, ::testing::Values("en", "ko"));

TEST_F(MasteryTest, RecipesListDrinksThenCakesByNumberSixToAPage) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // 5 drinks and 8 cakes, graded 3, 2, 1, 0, ... in turn: sum 18 of 39 is 46 %.
    useFoods(g, 5, 8, {3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 0});
    open(g);
    press(g, 2);
    EXPECT_EQ(g->masteryTab, 1);
    EXPECT_EQ(header(g), "Mastery 46%");
    EXPECT_EQ(text(parts(g).pageLabel), "1 / 3");
    EXPECT_TRUE(parts(g).pageLabel->isVisible());
    EXPECT_EQ(currentDot(g), -1);
    EXPECT_THAT(achieveTitles(g), ::testing::IsEmpty());
    EXPECT_TRUE(parts(g).tabButtons[0]->isEnabled());
    EXPECT_FALSE(parts(g).tabButtons[1]->isEnabled());
    EXPECT_EQ(parts(g).logo->textureFile(), "image/ui/achieve/mastery_rogo.png");
    // Six of the 13 foods in the book's order, although the catalogue was filled the other way
    // round. Cake 1 is at index 5 and so has the grade 2.
    EXPECT_THAT(recipes(g), ElementsAre("drink 1 3", "drink 2 2", "drink 3 1", "drink 4 0",
                                        "drink 5 3", "cake 1 2"));
    EXPECT_EQ(arrows(g), (std::vector<bool>{false, true}));
    // 13 recipes make pages of 6, 6 and 1, so two presses reach the last, with cake 8 alone.
    press(g, 4, 2);
    EXPECT_EQ(text(parts(g).pageLabel), "3 / 3");
    EXPECT_THAT(recipes(g), ElementsAre("cake 8 0"));
    EXPECT_EQ(arrows(g), (std::vector<bool>{true, false}));

    // Choosing the tab again starts over; the achievements tab is where it was left.
    g->achievePage = 5;
    press(g, 2);
    EXPECT_EQ(text(parts(g).pageLabel), "1 / 3");
    press(g, 1);
    // Choosing the tab sets its page back to the first, although it was put at 5 before.
    EXPECT_EQ(g->achievePage, 0);
    EXPECT_EQ(achieveTitles(g).size(), 6u);
    EXPECT_THAT(recipes(g), ::testing::IsEmpty());
    EXPECT_FALSE(parts(g).pageLabel->isVisible());
}

// An exact multiple of six must not add an empty third page: 12 foods give two pages, and a press
// on the second stays there.
TEST_F(MasteryTest, TwelveFoodsMakeTwoFullPages) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    useFoods(g, 6, 6);
    open(g);
    press(g, 2);
    EXPECT_EQ(text(parts(g).pageLabel), "1 / 2");
    EXPECT_EQ(header(g), "Mastery 0%");
    press(g, 4);
    EXPECT_EQ(text(parts(g).pageLabel), "2 / 2");
    EXPECT_EQ(recipes(g).size(), 6u);
    press(g, 4);
    EXPECT_EQ(g->recipeMasteryPage, 1);
}

TEST_F(MasteryTest, TheBuiltInFriendsBookIsComplete) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // All foods get grade 0, so the full marks below cannot come from the catalogue. They follow
    // from the friend id -1 alone.
    useFoods(g, 2, 5);
    g->isFriendCafe = true;
    g->friendId = -1;
    open(g);
    EXPECT_EQ(header(g), "Acheivements 60/60");
    for (int k = 0; k < kRows; ++k) EXPECT_TRUE(parts(g).achieveRowParts[k][0]->isVisible());
    press(g, 2);
    EXPECT_EQ(header(g), "Mastery 100%");
    EXPECT_THAT(recipes(g), ElementsAre("drink 1 3", "drink 2 3", "cake 1 3", "cake 2 3",
                                        "cake 3 3", "cake 4 3"));

    // Another friend's book shows what that friend reached.
    g->friendId = 42;
    // Choosing the tab again draws the header anew with the new friend id. No achievement has been
    // reached in this game, so the count falls from 60 to 0.
    press(g, 1);
    EXPECT_EQ(header(g), "Acheivements 0/60");
}

TEST_F(MasteryTest, TheBookReopensOnTheAchievementPageItWasClosedOn) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    press(g, 4, 3);
    press(g, 0);
    EXPECT_EQ(g->masteryView, nullptr);
    EXPECT_FALSE(g->alertCover->isVisible());
    // The pointers to the parts are reset along with the view, so none is left pointing to a
    // removed node.
    EXPECT_EQ(parts(g).logo, nullptr);
    EXPECT_EQ(parts(g).pageDots[0], nullptr);
    EXPECT_EQ(parts(g).achieveRows[0], nullptr);

    // Left on the recipes tab, it opens on the achievements all the same.
    g->masteryTab = 1;
    open(g);
    EXPECT_EQ(g->masteryTab, 0);
    EXPECT_EQ(g->achievePage, 3);
    EXPECT_EQ(currentDot(g), 3);
    // Page 3 starts at index 3 x 6 = 18, so the entries match the page number and the dot.
    EXPECT_EQ(achieveTitles(g).front(), g->achieves->at(18)->title);
}

}  // namespace
