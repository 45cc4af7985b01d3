// The quest catalogue: 56 quests in offer order, six tutorial quests first, each
// built in the player's language only.
#include <cstddef>
#include <string>

#include "app/game.h"

namespace {

// Numbers and words of the quests sit in separate constant tables that are joined by position. A
// GoalRow is one goal inside a QuestRow, and its label stands at the same index in the QuestTexts
// of each language. Compile-time checks hold the text tables to the rows, and
// Game::initQuestCatalogue then merges each row with the texts of one language into a Quest. The
// table entries are brace lists without field names, so the order of the fields in these structs
// is the format of the tables.
struct GoalRow {
    // Says what the goal asks for, such as "install" or "cook_cake". It has to point at a string
    // and not be null, because textsFollowRows reads its first character and initQuestCatalogue
    // turns it into a std::string. A key can occur twice in one quest: 2032 has two "cook_cake"
    // goals with targets 14 and 13, so the key alone does not tell goals apart.
    const char* key;  // "" = no goal
    // Narrows the key, in a way that depends on the key. In 2021 "pickup" with 50004 is labelled
    // as the popcorn machine, while in 2015 "pickup" with 0 is labelled as vending machines in
    // general. Real goals such as "name" in 10001 also carry 0, so a zero target is no sign of an
    // empty slot.
    int target;
    // How much is asked for: at least 1 in each real goal and 0 in kNoGoal. The unit changes with
    // the key, as 2004 shows, where "clean" wants 10 plates and "get_coin" beside it wants 100
    // coins.
    int count;
    // A bare picture name, with no folder and no extension. Goals may share one: "restore" uses
    // "20005_2" both with target 2 in 2013 and with target 1 in 2019.
    const char* image;
};

// Fills an unused slot with empty strings. A slot left out of the braces would be zero-initialised
// instead, and its null key could neither be read by textsFollowRows nor made into a std::string.
// Real goals come first in each row, so 10001 has one goal and two of these, and 10003 has two
// goals and one of these.
constexpr GoalRow kNoGoal = {"", 0, 0, ""};

// One quest without its words, shared by both languages so that goals and rewards do not depend on
// the texts shown. Seven ints stand before the goals, so swapping two of these fields, or two
// numbers in a row, still compiles and gives quests wrong values. As an example, 2003 reads as
// level 0, portrait 2, coin 150, exp 15, topaz 0 and instantPrice 3, followed by three "install"
// goals.
struct QuestRow {
    // Not the position in the list: 10001 stands at index 0, 2001 at index 6 and 2050 at index 55.
    // The ids do not rise through the whole list, because 10001 to 10006 come before 2001, so a
    // binary search on the id would not work.
    int id;
    // Zero in most rows, and the other values are not sorted: 2025 has 26, 2026 has 0 and 2027 has
    // 6. Code that walks the list therefore cannot take the first high level as the end of the
    // lower ones.
    int level;
    // Runs from 1 to 6 and is used twice, once as a number and once as the last digit of the icon
    // name. It should stay a single digit, since the icon prefix in initQuestCatalogue already
    // ends in a zero.
    int portrait;
    // Ranges from 100 to 3000. It does not rise steadily with the position, as 2025 gives 3000 and
    // 2026 after it gives 550.
    int coin;
    // A tenth of coin in every row: 150 and 15 in 2003, 3000 and 300 in 2049. The ratio is written
    // out by hand and not computed, so changing one of the two numbers means changing the other to
    // keep it.
    int exp;
    // Zero in all but five rows: 10005, 10006, 2008 and 2012 give 1, and 2001 gives 3. It follows
    // exp here and in the constructor's arguments, but comes before exp among the members of
    // Quest.
    int topaz;
    // Between 1 and 6, and chosen per row, not worked out from the rewards: 10002 and 10003 have
    // the same coin, exp and topaz, yet their prices are 2 and 1.
    int instantPrice;
    // The size three is repeated elsewhere: Quest has three groups of goal fields, QuestTexts has
    // three labels, textsFollowRows loops to 3 and initQuestCatalogue passes indexes 0 to 2 one by
    // one. A fourth goal would need all of these changed together.
    GoalRow goals[3];
};

// The words of one quest in one language. Keeping them out of QuestRow means that another language
// needs one more table, one more assertion and one more choice in initQuestCatalogue, while the
// numbers stay untouched. Entries are matched with the rows by position alone.
struct QuestTexts {
    // Read by the compile-time check only, as the Quest takes its id from the row. If the entries
    // of 2003 and 2004 changed places, index 8 would hold 2004 against the row's 2003 and the
    // build would stop.
    int id;
    // Has no line break in either table, unlike the introduction and many labels. Trailing spaces,
    // as in "Contest Winner ", are part of the string and reach the Quest unchanged.
    const char* title;
    // Two or three lines held in one string. The compiler joins neighbouring literals, so no comma
    // may stand between the pieces, and the \n that ends a piece is what starts the next line.
    // Without it the last word of one piece would run straight into the first word of the next.
    const char* introText;
    // A single line in both tables. The check below looks at ids and goal labels, not at this
    // text, the title or the introduction, so an empty one here would still build.
    const char* doneText;
    // Label g belongs to goals[g] of the row at the same position, and "" goes with kNoGoal. The
    // order among the filled labels has to be kept by hand: in 10003 the cake label comes first
    // because goals[0] is "cook_cake" and goals[1] is "cook_drink". A \n inside a label breaks it
    // over two lines.
    const char* goalLabels[3];
};

// The saved quest slots hold positions in this list, and the offer wraps to position 7:
// rows keep their places for good.
// clang-format off
// id, level, portrait, coin, exp, Topaz, instant price, then the goals:
// key, target, count, picture.
constexpr QuestRow kQuestRows[] = {
    {10001, 0, 5, 100, 10, 0, 2,
     {{"name", 0, 1, "10002_1"}, kNoGoal, kNoGoal}},
    {10002, 0, 5, 100, 10, 0, 2,
     {{"employ", 0, 1, "10007_1"}, kNoGoal, kNoGoal}},
    {10003, 0, 5, 100, 10, 0, 1,
     {{"cook_cake", 1, 1, "10001_1"}, {"cook_drink", 1, 1, "10001_2"}, kNoGoal}},
    {10004, 0, 5, 100, 10, 0, 2,
     {{"install", 1, 1, "10003_1"}, {"install", 2, 1, "10003_2"}, kNoGoal}},
    {10005, 0, 5, 100, 10, 1, 2,
     {{"install", 12, 1, "30000_13"}, kNoGoal, kNoGoal}},
    {10006, 0, 5, 100, 10, 1, 2,
     {{"contest", 0, 1, "20014_1"}, kNoGoal, kNoGoal}},
    {2001, 0, 5, 500, 50, 3, 6,
     {{"photo", 1, 1, "40000_1"}, kNoGoal, kNoGoal}},
    {2002, 0, 3, 100, 10, 0, 2,
     {{"expand", 0, 1, "10005_1"}, {"storage", 1, 1, "10004_3"}, kNoGoal}},
    {2003, 0, 2, 150, 15, 0, 3,
     {{"install", 3, 1, "10006_1"}, {"install", 6, 1, "10006_2"}, {"install", 4, 1, "10006_3"}}},
    {2004, 0, 1, 100, 10, 0, 2,
     {{"clean", 0, 10, "10008_1"}, {"get_coin", 0, 100, "10008_2"}, kNoGoal}},
    {2005, 0, 3, 100, 10, 0, 2,
     {{"install", 7, 1, "10011_1"}, {"install", 10, 1, "10011_2"}, {"install", 13, 1, "10011_3"}}},
    {2006, 0, 6, 150, 15, 0, 3,
     {{"install", 9, 1, "10012_1"}, {"install", 11, 1, "10012_2"}, kNoGoal}},
    {2007, 0, 2, 100, 10, 0, 2,
     {{"edit", 1, 1, "10004_1"}, {"edit", 2, 1, "10004_2"}, {"storage", 2, 1, "10004_3"}}},
    {2008, 0, 6, 200, 20, 1, 3,
     {{"friend", 1, 1, "10014_1"}, {"apply", 2, 1, "10014_2"}, kNoGoal}},
    {2009, 0, 4, 150, 15, 0, 3,
     {{"clean", 0, 20, "10008_1"}, {"get_coin", 0, 1000, "10008_2"}, kNoGoal}},
    {2010, 0, 4, 300, 30, 0, 3,
     {{"cook_cake", 2, 30, "20009_2"}, {"cook_drink", 1, 30, "10001_2"}, kNoGoal}},
    {2011, 0, 6, 100, 10, 0, 2,
     {{"get", 10000, 1, "20003_1"}, {"reward", 20000, 1, "20003_2"}, kNoGoal}},
    {2012, 0, 2, 500, 50, 1, 3,
     {{"test", 0, 1, "20004_1"}, {"cook_cake", 33, 10, "30000_11"}, kNoGoal}},
    {2013, 0, 5, 450, 45, 0, 3,
     {{"friend", 1, 3, "10014_1"}, {"restore", 2, 6, "20005_2"}, {"apply", 2, 3, "10014_2"}}},
    {2014, 8, 1, 400, 40, 0, 3,
     {{"get_coin", 0, 1000, "10008_2"}, {"cook_drink", 4, 3, "30000_10"}, kNoGoal}},
    {2015, 0, 3, 300, 30, 0, 3,
     {{"pickup", 0, 4, "20007_1"}, {"reward", 0, 1, "20007_2"}, kNoGoal}},
    {2016, 0, 2, 300, 30, 0, 3,
     {{"cook_cake", 2, 1, "20009_2"}, {"clean", 0, 30, "10008_1"},
      {"get_coin", 0, 2000, "10008_2"}}},
    {2017, 0, 2, 400, 40, 0, 3,
     {{"get", 10012, 1, "20009_1"}, {"cook_cake", 4, 2, "20011_1"},
      {"cook_drink", 1, 10, "10001_2"}}},
    {2018, 0, 6, 450, 45, 0, 3,
     {{"test", 0, 1, "20004_1"}, {"cook_drink", 3, 2, "20012_2"}, kNoGoal}},
    {2019, 8, 4, 300, 30, 0, 3,
     {{"cook_cake", 12, 10, "30000_1"}, {"friend", 1, 5, "10014_1"}, {"restore", 1, 1, "20005_2"}}},
    {2020, 0, 5, 250, 25, 0, 3,
     {{"get_gift", 0, 10, "10009_1"}, {"cook_cake", 1, 5, "10001_1"}, {"clean", 0, 30, "10008_1"}}},
    {2021, 10, 1, 500, 50, 0, 3,
     {{"install", 50004, 1, "20013_1"}, {"pickup", 50004, 2, "20013_2"},
      {"reward", 0, 1, "20007_2"}}},
    {2022, 0, 3, 500, 50, 0, 3,
     {{"contest", 0, 1, "20014_1"}, {"cook_drink", 1, 20, "10001_2"},
      {"cook_cake", 36, 20, "30000_5"}}},
    {2023, 0, 2, 500, 50, 0, 3,
     {{"cook_cake", 6, 6, "30000_2"}, {"get", 10010, 1, "20015_2"}, {"get", 10006, 1, "20015_3"}}},
    {2024, 0, 3, 400, 40, 0, 3,
     {{"get_coin", 0, 3000, "10008_2"}, {"get", 10007, 1, "20016_2"},
      {"reward", 20001, 1, "20016_3"}}},
    {2025, 26, 4, 3000, 300, 0, 6,
     {{"cook_drink", 4, 5, "30000_10"}, {"cook_cake", 10, 7, "20042_2"},
      {"install", 50010, 1, "20017_3"}}},
    {2026, 0, 3, 550, 55, 0, 3,
     {{"clean", 0, 40, "10008_1"}, {"apply", 2, 10, "10014_2"}, {"apply", 1, 5, "20018_3"}}},
    {2027, 6, 1, 400, 40, 0, 3,
     {{"contest", 0, 5, "20014_1"}, {"cook_drink", 3, 22, "20012_2"},
      {"cook_cake", 30, 15, "30000_9"}}},
    {2028, 8, 4, 450, 45, 0, 3,
     {{"cook_cake", 12, 10, "30000_1"}, {"get", 10023, 1, "20020_2"},
      {"get_gift", 0, 15, "10009_1"}}},
    {2029, 0, 5, 650, 65, 0, 4,
     {{"install", 50001, 1, "20021_1"}, {"pickup", 50001, 6, "20021_2"},
      {"get_coin", 0, 400, "10008_2"}}},
    {2030, 4, 2, 450, 45, 0, 3,
     {{"cook_cake", 49, 50, "30000_7"}, {"test", 0, 2, "20004_1"},
      {"cook_drink", 1, 14, "10001_2"}}},
    {2031, 0, 4, 700, 70, 0, 4,
     {{"friend", 1, 10, "10014_1"}, {"apply", 2, 20, "10014_2"}, {"reward", 20005, 1, "20023_3"}}},
    {2032, 11, 6, 700, 70, 0, 4,
     {{"cook_drink", 4, 8, "30000_10"}, {"cook_cake", 14, 20, "30000_3"},
      {"cook_cake", 13, 10, "30000_8"}}},
    {2033, 0, 6, 750, 75, 0, 4,
     {{"reward", 0, 4, "20007_2"}, {"get_gift", 0, 20, "10009_1"}, {"get", 10020, 2, "20025_3"}}},
    {2034, 0, 5, 850, 85, 0, 4,
     {{"install", 11, 1, "10012_2"}, {"get_coin", 0, 4000, "10008_2"},
      {"get", 10018, 1, "20026_3"}}},
    {2035, 0, 4, 750, 75, 0, 4,
     {{"apply", 1, 10, "20018_3"}, {"cook_drink", 2, 2, "20027_2"}, {"get", 10020, 1, "20025_3"}}},
    {2036, 4, 3, 850, 85, 0, 4,
     {{"cook_cake", 49, 40, "30000_7"}, {"cook_drink", 1, 50, "10001_2"},
      {"test", 0, 1, "20004_1"}}},
    {2037, 0, 6, 800, 80, 0, 4,
     {{"clean", 0, 60, "10008_1"}, {"reward", 0, 5, "20007_2"}, {"get", 10015, 1, "20029_3"}}},
    {2038, 0, 2, 850, 85, 0, 4,
     {{"apply", 2, 15, "10014_2"}, {"friend", 1, 20, "10014_1"},
      {"cook_cake", 33, 30, "30000_11"}}},
    {2039, 0, 6, 950, 95, 0, 4,
     {{"get", 10018, 3, "20026_3"}, {"get", 10005, 1, "20031_2"},
      {"cook_drink", 2, 20, "20027_2"}}},
    {2040, 0, 3, 900, 90, 0, 4,
     {{"get_gift", 0, 25, "10009_1"}, {"get", 10016, 2, "20032_2"},
      {"reward", 20004, 2, "20032_3"}}},
    {2041, 0, 5, 900, 90, 0, 4,
     {{"cook_cake", 4, 10, "20011_1"}, {"cook_cake", 33, 10, "30000_11"},
      {"contest", 0, 4, "20014_1"}}},
    {2042, 0, 4, 1000, 100, 0, 4,
     {{"test", 0, 3, "20004_1"}, {"get", 10004, 3, "20034_2"}, {"get_coin", 0, 5000, "10008_2"}}},
    {2043, 20, 4, 1000, 100, 0, 4,
     {{"cook_cake", 16, 10, "30000_12"}, {"cook_cake", 17, 10, "30000_6"},
      {"friend", 1, 30, "10014_1"}}},
    {2044, 0, 1, 1200, 120, 0, 5,
     {{"cook_cake", 6, 5, "30000_2"}, {"cook_drink", 2, 30, "20027_2"},
      {"clean", 0, 70, "10008_1"}}},
    {2045, 4, 6, 1100, 110, 0, 5,
     {{"cook_cake", 36, 10, "30000_5"}, {"cook_cake", 49, 40, "30000_7"},
      {"get_coin", 0, 10000, "10008_2"}}},
    {2046, 0, 2, 2000, 200, 0, 5,
     {{"get_gift", 0, 12, "10009_1"}, {"get", 10019, 1, "20038_2"}, {"get", 10021, 3, "20038_3"}}},
    {2047, 0, 5, 2500, 250, 0, 6,
     {{"reward", 20001, 3, "20016_3"}, {"reward", 20002, 2, "20039_2"},
      {"reward", 20000, 5, "20003_2"}}},
    {2048, 0, 2, 2700, 270, 0, 6,
     {{"get", 10003, 2, "20040_1"}, {"get", 10011, 2, "20040_2"}, {"get", 10007, 2, "20016_2"}}},
    {2049, 28, 3, 3000, 300, 0, 6,
     {{"get_coin", 0, 6000, "10008_2"}, {"cook_cake", 18, 6, "30000_4"},
      {"cook_drink", 5, 10, "20008_1"}}},
    {2050, 20, 4, 1000, 100, 0, 4,
     {{"contest", 0, 5, "20014_1"}, {"cook_cake", 33, 30, "30000_11"},
      {"cook_cake", 17, 10, "30000_6"}}},
};
// clang-format on

constexpr QuestTexts kEnglishTexts[] = {
    {10001,
     "Tamber Lodge Open",
     "Emily..You will manage your own bakery,\n"
     "it means you have huge responsibility\n"
     "as owner of this bakery now.",
     "You can do this very well!",
     {"Create your\nLodge name", "", ""}},
    {10002,
     "Hire Waiter",
     "A bakery can't run on one pair of hands.\n"
     "Let's hire a waiter to serve our guests.",
     "Now your guests will be served in no time!",
     {"Hire a waiter", "", ""}},
    {10003,
     "Show me your skill",
     "The oven and the coffee machine are ready.\n"
     "Show me a cake and a drink of your own!",
     "Wow, it smells wonderful!",
     {"Bake a cake", "Make a drink", ""}},
    {10004,
     "There is NO space to sit",
     "Guests are coming, but where will they sit?\n"
     "Place a table and a chair for them.",
     "Now everyone can sit and enjoy the cake.",
     {"Place a table", "Place a chair", ""}},
    {10005,
     "What is \"Collection\"?",
     "Place a vending machine in front of the shop.\n"
     "Now and then collection pieces drop in the shop.\n"
     "Collect a full set and trade it for a reward!",
     "Now you know what a collection is!",
     {"Place a\nvending machine", "", ""}},
    {10006,
     "Challenge a contest",
     "You have learned the basics.\n"
     "Now test your skill in a cooking contest!",
     "Great start! Keep challenging!",
     {"Enter a contest", "", ""}},
    {2001,
     "Upload picture",
     "Your friends want to know who runs this shop.\n"
     "Upload a profile photo so they can see you!",
     "What a lovely picture!",
     {"Upload a\nprofile photo", "", ""}},
    {2002,
     "Your Rival?!",
     "What is this place? Tamber Lodge? O.M.G!\n"
     "Are you kidding me? Do you really think\n"
     "you can be my rival with the tiny store?",
     "You can not beat me like that !",
     {"Expand shop", "Pick up the item\nin a cabinet", ""}},
    {2003,
     "Various Cakes",
     "One oven is not enough for many cakes.\n"
     "Let's add more kitchen equipment\n"
     "and a counter to show them off.",
     "Now you can cook much more!",
     {"Place an oven", "Place a\ncoffee machine", "Place a counter"}},
    {2004,
     "Clean empty plates",
     "Guests leave their empty plates behind.\n"
     "Clear the tables yourself and keep\n"
     "the coins coming in.",
     "Clean tables bring happy guests!",
     {"Clear empty\nplates", "Earn coins", ""}},
    {2005,
     "You Can't My Rival",
     "Ha! Still the same plain walls and floor?\n"
     "With a shop like this\n"
     "you can't be my rival!",
     "Hmph... it looks a little better.",
     {"Change the\nwallpaper", "Change the floor", "Change the door"}},
    {2006,
     "Boring Store",
     "The shop looks a bit empty, doesn't it?\n"
     "How about some decorations\n"
     "on the walls and the floor?",
     "Wow, good job!",
     {"Hang a\nwall decoration", "Place a\nfloor decoration", ""}},
    {2007,
     "Store-Keeping",
     "A tidy shop makes guests feel at home.\n"
     "Move things around, turn them\n"
     "and put away what you don't need.",
     "Everything is in its place now!",
     {"Move an item", "Turn an item", "Put an item\ninto storage"}},
    {2008,
     "Part-Time Job",
     "Your friends' shops are busy too.\n"
     "Visit a friend and work part-time\n"
     "at their vending machine!",
     "It's so cool!",
     {"Visit a friend's\nshop", "Work part-time\nfor a friend", ""}},
    {2009,
     "Wanna hang out with me?",
     "It's such a nice day outside!\n"
     "Let's finish the work quickly\n"
     "and go for a walk together.",
     "All done! Let's go out!",
     {"Clear empty\nplates", "Earn coins", ""}},
    {2010,
     "Share Your Cakes ",
     "The children's home next door\n"
     "is having a party today.\n"
     "Let's bake plenty to share!",
     "The children loved your cakes!",
     {"Bake this cake", "Make this drink", ""}},
    {2011,
     "Collection Trade",
     "Collect all four pieces of a set\n"
     "and you can trade them for a reward.\n"
     "Start with the Bakery Gown!",
     "What a good trade!",
     {"Find the\nBakery Gown", "Get Chef\u2019s kits\ncollection rewards", ""}},
    {2012,
     "Upgrade!!",
     "Pass a promotion test and your recipes\n"
     "get better. Take a test and bake\n"
     "to see the difference!",
     "You can taste the difference!",
     {"Take a\npromotion test", "Bake this cake", ""}},
    {2013,
     "Best Friend",
     "Good friends look after each other.\n"
     "Visit your friends, save their spoiled food\n"
     "and lend them a hand.",
     "Your friends are lucky to have you!",
     {"Visit a friend's\nshop", "Restore a friend's\nspoiled food",
      "Work part-time\nfor a friend"}},
    {2014,
     "Coin Box",
     "I want to fill up my piggy bank.\n"
     "Let's earn some coins and\n"
     "sell a few drinks!",
     "My piggy bank is getting heavy!",
     {"Earn coins", "Make this drink", ""}},
    {2015,
     "Broken the vending machine? ",
     "The vending machines are full of goods\n"
     "and nobody is taking them!\n"
     "Collect them before they break.",
     "Phew, they work fine again!",
     {"Collect from\nvending machines", "Get Collection Rewards", ""}},
    {2016,
     "Habit that keep your store clean!",
     "A clean shop is a busy shop.\n"
     "Keep the tables clear while\n"
     "you bake and sell.",
     "Your shop is shining!",
     {"Bake this cake", "Clear empty\nplates", "Earn coins"}},
    {2017,
     "Fresh Strawberry ",
     "Fresh strawberries make the best cakes.\n"
     "Find a strawberry and bake\n"
     "something sweet with it!",
     "So fresh and so sweet!",
     {"Find the\nStrawberry", "Bake this cake", "Make this drink"}},
    {2018,
     "I'm very nervous getting test~",
     "Today is my promotion test.\n"
     "I'm so nervous! A warm drink\n"
     "would calm me down...",
     "I passed! Thank you!",
     {"Take a\npromotion test", "Make this drink", ""}},
    {2019,
     "Cake Party!! ",
     "Let's throw a cake party!\n"
     "Bake lots of cakes and\n"
     "invite all your friends.",
     "Best party ever!",
     {"Bake this cake", "Visit a friend's\nshop", "Restore your\nspoiled food"}},
    {2020,
     "Customers Feeling",
     "Happy guests sometimes leave a gift.\n"
     "Serve them well and keep\n"
     "the tables clean.",
     "Your guests are all smiles!",
     {"Collect gifts\nfrom guests", "Bake this cake", "Clear empty\nplates"}},
    {2021,
     "2 Movie Ticket ",
     "I got 2 movie tickets!\n"
     "You wanna go to watch movie with me?",
     "You want some Caramel Popcorn?  ",
     {"Tap on the popcorn\n vending machine to place", "Remove the popcorn vending machine  ",
      "Get Collection Rewards"}},
    {2022,
     "Love Rival?!!",
     "Someone else is baking for the one I like!\n"
     "I won't lose. Let's win the contest\n"
     "with the best cakes!",
     "Nobody can beat my cakes!",
     {"Enter a contest", "Make this drink", "Bake this cake"}},
    {2023,
     "Mothers Know-How ",
     "My mother always said:\n"
     "measure well and use fresh cream.\n"
     "Let me show you her secret.",
     "Just like mom used to make!",
     {"Bake this cake", "Find the\nMeasuring Cup", "Find the\nWhipping Cream"}},
    {2024,
     "How much is it?",
     "I want to buy the best ingredients.\n"
     "How much do I need?\n"
     "Let's save up and collect them!",
     "Worth every coin!",
     {"Earn coins", "Find the Egg", "Get Ingredients\ncollection rewards"}},
    {2025,
     "Sweet Sweet",
     "Everybody loves something sweet.\n"
     "Make sweet drinks and cakes,\n"
     "and add a new vending machine!",
     "Sweet, sweet, so sweet!",
     {"Make this drink", "Bake this cake", "Place this\nvending machine"}},
    {2026,
     "I am a King!",
     "A king of bakers works harder than anyone.\n"
     "Keep your shop clean and share\n"
     "part-time jobs with your friends!",
     "All hail the king of bakers!",
     {"Clear empty\nplates", "Work part-time\nfor a friend", "Accept a friend's\npart-time job"}},
    {2027,
     "Fire\u00A0Work Festival",
     "The fireworks festival is tonight!\n"
     "Crowds are coming, so let's\n"
     "get ready with plenty of food.",
     "What a beautiful night!",
     {"Enter a contest", "Make this drink", "Bake this cake"}},
    {2028,
     "Feel So Good",
     "Maple syrup on a warm cake...\n"
     "Just thinking about it\n"
     "makes me feel so good!",
     "I feel so good today!",
     {"Bake this cake", "Find the\nMaple Syrup", "Collect gifts\nfrom guests"}},
    {2029,
     "I like a candy",
     "The kids keep asking for candy.\n"
     "Place a vending machine for them\n"
     "and see how it sells!",
     "Sweet treats for everyone!",
     {"Place this\nvending machine", "Collect from this\nvending machine", "Earn coins"}},
    {2030,
     "Secret of my mom",
     "Mom had a secret recipe\n"
     "she never told anyone.\n"
     "Practise hard and find it yourself!",
     "Now the secret is yours!",
     {"Bake this cake", "Take a\npromotion test", "Make this drink"}},
    {2031,
     "Collection Mania",
     "A collection maniac wants all the spices\n"
     "before you get them!\n"
     "Visit your friends and beat him to it.",
     "The spices are all yours!",
     {"Visit a friend's\nshop", "Work part-time\nfor a friend", "Get Spices\ncollection rewards"}},
    {2032,
     "It's HOT today",
     "It's so hot today!\n"
     "Guests want cool drinks\n"
     "and light cakes.",
     "That hit the spot!",
     {"Make this drink", "Bake this cake", "Bake this cake"}},
    {2033,
     "I am Vogue Guru",
     "I always know what's in fashion.\n"
     "This season it's cinnamon!\n"
     "Collect and trade like a trendsetter.",
     "You are so trendy!",
     {"Get Collection Rewards", "Collect gifts\nfrom guests", "Find the\nCinnamon Powder"}},
    {2034,
     "Tiny Coin",
     "Every tiny coin counts.\n"
     "Make your shop pretty\n"
     "and watch the coins roll in!",
     "Little coins make a big pile!",
     {"Place a\nfloor decoration", "Earn coins", "Find the\nSunflower"}},
    {2035,
     "Soft Cappuccino",
     "A soft cappuccino with a touch\n"
     "of cinnamon is my favourite.\n"
     "Can you make one for me?",
     "So soft and so smooth!",
     {"Accept a friend's\npart-time job", "Make this drink", "Find the\nCinnamon Powder"}},
    {2036,
     "I am the BEST",
     "Who is the best baker in town?\n"
     "You, of course! Prove it\n"
     "with your cakes and a test.",
     "You really are the BEST!",
     {"Bake this cake", "Make this drink", "Take a\npromotion test"}},
    {2037,
     "Where is My Collection?",
     "Oh no, my collection is gone!\n"
     "Maybe it's under a plate somewhere.\n"
     "Please help me look for it!",
     "Found it! Thank you!",
     {"Clear empty\nplates", "Get Collection Rewards", "Find the Kiwi"}},
    {2038,
     "I miss my friends",
     "It's been a while since I saw my friends.\n"
     "Let's visit them and bring\n"
     "some cakes along!",
     "It's so good to see them again!",
     {"Work part-time\nfor a friend", "Visit a friend's\nshop", "Bake this cake"}},
    {2039,
     "Seed of Sunflower",
     "Roasted sunflower seeds make\n"
     "a great topping.\n"
     "Let's gather some and try!",
     "Crunchy and tasty!",
     {"Find the\nSunflower", "Find the\nBaking Powder", "Make this drink"}},
    {2040,
     "Loving flowers ",
     "I love flowers so much!\n"
     "Lilies, roses, sunflowers...\n"
     "Let's fill the shop with them.",
     "The shop is blooming!",
     {"Collect gifts\nfrom guests", "Find the Lily", "Get Consumable plants\ncollection rewards"}},
    {2041,
     "Contest Winner ",
     "Practice makes a winner.\n"
     "Bake, bake and bake again,\n"
     "then take on the contests!",
     "The trophy is yours!",
     {"Bake this cake", "Bake this cake", "Enter a contest"}},
    {2042,
     "Glutinous Rice Cake",
     "Rice cakes bring good luck\n"
     "before a test.\n"
     "Let's get ready and do our best!",
     "Good luck is on your side!",
     {"Take a\npromotion test", "Find the Flour", "Earn coins"}},
    {2043,
     "Cake from the heart!",
     "A cake made with love tastes best.\n"
     "Bake with all your heart\n"
     "and share it with friends.",
     "Everyone felt your heart!",
     {"Bake this cake", "Bake this cake", "Visit a friend's\nshop"}},
    {2044,
     "Reserve the cake",
     "A big order has come in!\n"
     "A party needs cakes and drinks\n"
     "by tonight.",
     "The order is ready on time!",
     {"Bake this cake", "Make this drink", "Clear empty\nplates"}},
    {2045,
     "Oriental Taste",
     "Guests from abroad want to try\n"
     "a taste of the East.\n"
     "Let's bake something special!",
     "Delicious!",
     {"Bake this cake", "Bake this cake", "Earn coins"}},
    {2046,
     "Thankful People",
     "So many people have helped me.\n"
     "I'd like to thank them with\n"
     "a rose and something nice.",
     "Thank you, everyone!",
     {"Collect gifts\nfrom guests", "Find the Rose", "Find the\nRosemary Powder"}},
    {2047,
     "Teacher is collection mania",
     "I used to be collection mania.\n"
     "You never get collections than me!\n"
     "Show me your collections ~",
     "It's FUN",
     {"Get Ingredients collection rewards ", "Get Kitchen Utensils collection rewards",
      "Get Chef\u2019s kits collection rewards"}},
    {2048,
     "Mother's Taste",
     "Nothing beats mother's home baking.\n"
     "Find her oven glove, her square mold\n"
     "and some eggs!",
     "It tastes just like home!",
     {"Find the\nOven Glove", "Find the\nSquare Mold", "Find the Egg"}},
    {2049,
     "Rival tastes my cake!",
     "Hmph, I heard your cakes are good.\n"
     "I'll taste them myself.\n"
     "Don't disappoint me!",
     "...Not bad. Not bad at all.",
     {"Earn coins", "Bake this cake", "Make this drink"}},
    {2050,
     "One More Step",
     "You have come a long way.\n"
     "Just one more step to the top!\n"
     "Keep going!",
     "You're almost at the top!",
     {"Enter a contest", "Bake this cake", "Bake this cake"}},
};

// Same ids in the same order as the English table, since either one is indexed with the position
// of the row. Titles and stories need not be translations of each other: 2029 is about candy in
// English and about bubble gum here. The labels have less freedom, because both languages describe
// the same goals from kQuestRows, so a changed goal needs its label changed in both tables.
constexpr QuestTexts kKoreanTexts[] = {
    {10001,
     "Tamber Lodge OPEN",
     "이제 이곳은 에밀리의 이름을 걸고\n"
     "당신 스스로 운영하게 될 거에요.\n"
     "굉장한 일이지만 그만큼 책임감도 필요하죠.",
     "분명 잘 할 수 있을 거에요.",
     {"매장 이름 짓기", "", ""}},
    {10002,
     "점원을 고용하자",
     "혼자서는 가게를 꾸려 가기 힘들어요.\n"
     "손님을 맞이할 점원을 고용해 봐요.",
     "이제 손님 맞을 준비가 됐네요.",
     {"점원 고용하기", "", ""}},
    {10003,
     "실력을 보여줘",
     "오븐과 커피머신이 준비됐어요.\n"
     "케익과 음료를 직접 만들어 보세요.",
     "와, 정말 맛있는 냄새가 나요!",
     {"케익 만들기", "음료 만들기", ""}},
    {10004,
     "자리가 부족해",
     "손님이 와도 앉을 자리가 없네요.\n"
     "테이블과 의자를 놓아 주세요.",
     "이제 편하게 앉아서 먹을 수 있겠어요.",
     {"테이블 설치하기", "의자 설치하기", ""}},
    {10005,
     "컬렉션이 뭐야?",
     "가게 앞에 가판대를 설치해 보세요.\n"
     "가게에서는 가끔 컬렉션 조각이 떨어져요.\n"
     "한 세트를 모으면 보상을 받을 수 있어요.",
     "이제 Collection이 뭔지 알겠죠?",
     {"가판대\n설치하기", "", ""}},
    {10006,
     "콘테스트 도전",
     "기본은 모두 배웠어요.\n"
     "이제 콘테스트에서 실력을 겨뤄 봐요!",
     "멋진 시작이에요! 계속 도전해 봐요.",
     {"콘테스트\n참가하기", "", ""}},
    {2001,
     "프로필 사진 올리기",
     "친구들이 가게 주인이 누군지 궁금해해요.\n"
     "프로필 사진을 올려서 얼굴을 보여 주세요.",
     "사진 정말 잘 나왔네요!",
     {"프로필 사진\n올리기", "", ""}},
    {2002,
     "라이벌 등장?!",
     "여기가 탬버 로지야?\n"
     "세상에! 이렇게 작은 가게로\n"
     "내 라이벌이 될 수 있을 것 같아?",
     "그래봤자 나한텐 안 돼!",
     {"매장 확장하기", "보관 아이템\n꺼내기", ""}},
    {2003,
     "다양한 케익",
     "오븐 하나로는 여러 케익을 만들 수 없어요.\n"
     "주방 기구와 진열대를 더 들여놓아 봐요.",
     "이제 더 많이 만들 수 있겠어요!",
     {"오븐 설치하기", "커피머신\n설치하기", "진열대 설치하기"}},
    {2004,
     "빈 접시는 직접",
     "손님들이 빈 접시를 두고 갔어요.\n"
     "테이블을 직접 치우고 코인도 모아 봐요.",
     "깨끗한 테이블이 손님을 부르죠!",
     {"빈 접시 치우기", "코인 모으기", ""}},
    {2005,
     "라이벌 실격?!",
     "아직도 그 벽지에 그 바닥이야?\n"
     "이런 가게로는 내 라이벌이 될 수 없어!",
     "흥, 조금은 나아졌네.",
     {"벽지 바꾸기", "바닥 바꾸기", "문 바꾸기"}},
    {2006,
     "가게가 심심해",
     "가게가 조금 허전해 보이지 않나요?\n"
     "벽과 바닥을 예쁘게 꾸며 봐요.",
     "Wow, good job!",
     {"벽 장식 달기", "바닥 장식\n설치하기", ""}},
    {2007,
     "정리 정돈은 필수",
     "잘 정돈된 가게는 손님을 편하게 해요.\n"
     "물건을 옮기고 돌려 보고,\n"
     "필요 없는 건 보관해 두세요.",
     "이제 모두 제자리를 찾았네요!",
     {"아이템 옮기기", "아이템 돌리기", "아이템\n보관하기"}},
    {2008,
     "아르바이트",
     "친구 가게도 일손이 모자란대요.\n"
     "친구 가게에 놀러 가서\n"
     "가판대 알바를 해 봐요.",
     "It's so cool!",
     {"친구 가게\n방문하기", "친구 가게에서\n알바하기", ""}},
    {2009,
     "산책할까?",
     "밖에 날씨가 정말 좋아요.\n"
     "얼른 일 끝내고 같이 산책 가요!",
     "다 끝났다! 이제 나가요!",
     {"빈 접시 치우기", "코인 모으기", ""}},
    {2010,
     "케익을 나눠주자",
     "옆 동네 보육원에서 파티가 열린대요.\n"
     "케익과 음료를 넉넉히 만들어\n"
     "나눠 주러 가요.",
     "아이들이 정말 좋아했어요!",
     {"이 케익 만들기", "이 음료 만들기", ""}},
    {2011,
     "컬렉션 트레이드",
     "같은 세트 조각 네 개를 모으면\n"
     "보상으로 바꿀 수 있어요.\n"
     "제빵가운부터 찾아 봐요!",
     "Trade 성공! 좋은 거래였어요.",
     {"제빵가운\n획득하기", "셰프도구 컬렉션\n보상받기", ""}},
    {2012,
     "승급의 효과",
     "승급시험에 통과하면 요리 실력이 늘어요.\n"
     "시험을 보고 케익을 구워서\n"
     "달라진 맛을 느껴 봐요.",
     "확실히 맛이 달라졌어요!",
     {"승급시험 보기", "이 케익 만들기", ""}},
    {2013,
     "친구를 소중히",
     "좋은 친구는 서로 챙겨 주는 법이죠.\n"
     "친구 가게에 가서 상한 음식도 살려 주고\n"
     "알바도 도와 주세요.",
     "이런 친구가 있어서 든든해요!",
     {"친구 가게\n방문하기", "친구 가게 음식\n살리기", "친구 가게에서\n알바하기"}},
    {2014,
     "저금통",
     "저금통을 가득 채우고 싶어요.\n"
     "음료를 팔아서 코인을 모아 봐요!",
     "저금통이 묵직해졌어요!",
     {"코인 모으기", "이 음료 만들기", ""}},
    {2015,
     "가판대 고장?!",
     "가판대에 물건이 가득 쌓였는데\n"
     "아무도 가져가지 않았어요!\n"
     "고장 나기 전에 수거해 주세요.",
     "휴, 다시 잘 돌아가네요!",
     {"가판대 물건\n수거하기", "컬렉션 보상받기", ""}},
    {2016,
     "청소하는 습관",
     "깨끗한 가게에 손님이 모이는 법이에요.\n"
     "케익을 팔면서 테이블도\n"
     "깨끗하게 치워 주세요.",
     "가게가 반짝반짝해요!",
     {"이 케익 만들기", "빈 접시 치우기", "코인 모으기"}},
    {2017,
     "신선한 딸기",
     "신선한 딸기로 만든 케익이 최고죠.\n"
     "딸기를 찾아서 달콤한 케익을\n"
     "만들어 봐요!",
     "정말 상큼하고 달콤해요!",
     {"딸기 획득하기", "이 케익 만들기", "이 음료 만들기"}},
    {2018,
     "시험이 무서워",
     "오늘은 승급시험 날이에요.\n"
     "너무 떨려서 Help me~!\n"
     "따뜻한 음료 한 잔이면 좀 나을 텐데...",
     "Pass! 다 당신 덕분이에요.",
     {"승급시험 보기", "이 음료 만들기", ""}},
    {2019,
     "케익 파티",
     "케익 파티를 열어요!\n"
     "케익을 잔뜩 굽고\n"
     "친구들도 모두 초대해요.",
     "최고의 파티였어요!",
     {"이 케익 만들기", "친구 가게\n방문하기", "상한 음식\n살리기"}},
    {2020,
     "손님의 기분",
     "기분 좋은 손님은 선물을 두고 가요.\n"
     "맛있는 케익을 대접하고\n"
     "테이블도 깨끗이 치워 주세요.",
     "손님들 얼굴이 활짝 폈어요!",
     {"손님 선물\n받기", "이 케익 만들기", "빈 접시 치우기"}},
    {2021,
     "영화표가 2장",
     "의도치 않게 영화표 2장이 생겼는데,\n"
     "뭐, 필요하면 같이 가줄 수도 있고.",
     "카라멜 팝콘.. 살찐다, 너.",
     {"팝콘 가판대\n설치하기", "팝콘 가판대\n수거하기", "컬렉션 보상받기"}},
    {2022,
     "사랑의 라이벌?!",
     "내가 좋아하는 사람에게 케익을 만들어 주는\n"
     "라이벌이 나타났어요! 질 수 없죠.\n"
     "콘테스트에서 실력을 보여 줘요!",
     "누구도 내 케익은 못 이겨요!",
     {"콘테스트\n참가하기", "이 음료 만들기", "이 케익 만들기"}},
    {2023,
     "엄마의 노하우",
     "엄마는 늘 말씀하셨죠.\n"
     "정확하게 재고, 신선한 생크림을 쓰라고.\n"
     "엄마의 비법을 보여 줄게요.",
     "엄마가 만들어 주던 그 맛이에요!",
     {"이 케익 만들기", "계량컵\n획득하기", "생크림\n획득하기"}},
    {2024,
     "얼마면 돼",
     "최고의 재료를 사고 싶어요.\n"
     "얼마면 될까요?\n"
     "코인을 모으고 재료도 모아 봐요!",
     "한 푼도 아깝지 않아요!",
     {"코인 모으기", "계란 획득하기", "요리재료 컬렉션\n보상받기"}},
    {2025,
     "달콤 달콤 달콤해",
     "달콤한 건 누구나 좋아하죠.\n"
     "달콤한 음료와 케익을 만들고\n"
     "새 가판대도 설치해 봐요!",
     "달콤 달콤 너무 달콤해!",
     {"이 음료 만들기", "이 케익 만들기", "이 가판대\n설치하기"}},
    {2026,
     "내가 왕이다",
     "제빵의 왕은 누구보다 부지런해야 해요.\n"
     "가게를 깨끗이 하고\n"
     "친구들과 알바도 주고받아요!",
     "제빵왕 만세!",
     {"빈 접시 치우기", "친구 가게에서\n알바하기", "친구 알바\n받아주기"}},
    {2027,
     "불꽃 축제",
     "오늘 밤은 불꽃 축제예요!\n"
     "사람들이 몰려올 테니\n"
     "음식을 넉넉히 준비해요.",
     "정말 아름다운 밤이에요!",
     {"콘테스트\n참가하기", "이 음료 만들기", "이 케익 만들기"}},
    {2028,
     "기분이 좋아",
     "따뜻한 케익 위에 메이플시럽...\n"
     "생각만 해도 기분이 좋아져요!",
     "오늘 정말 기분 좋아요!",
     {"이 케익 만들기", "메이플시럽\n획득하기", "손님 선물\n받기"}},
    {2029,
     "버블껌 있나요?",
     "아이들이 자꾸 버블껌을 찾아요.\n"
     "가판대를 설치해서\n"
     "얼마나 팔리는지 봐요!",
     "모두 달콤한 간식을 받았어요!",
     {"이 가판대\n설치하기", "이 가판대\n수거하기", "코인 모으기"}},
    {2030,
     "엄마의 비밀",
     "엄마에겐 아무에게도 알려 주지 않은\n"
     "비밀 레시피가 있었어요.\n"
     "열심히 연습해서 직접 찾아내 봐요!",
     "이제 그 비밀은 당신 거예요!",
     {"이 케익 만들기", "승급시험 보기", "이 음료 만들기"}},
    {2031,
     "수집광의 견제",
     "수집광이 향신료 컬렉션을\n"
     "먼저 차지하려고 해요!\n"
     "친구들을 찾아가서 먼저 모아 봐요.",
     "향신료는 모두 당신 거예요!",
     {"친구 가게\n방문하기", "친구 가게에서\n알바하기", "향신료 컬렉션\n보상받기"}},
    {2032,
     "남자의 취향",
     "남자 손님들은 어떤 걸 좋아할까요?\n"
     "시원한 음료와 든든한 케익을\n"
     "준비해 봐요.",
     "역시 취향 저격이에요!",
     {"이 음료 만들기", "이 케익 만들기", "이 케익 만들기"}},
    {2033,
     "유행의 선두 주자",
     "유행이라면 제가 제일 잘 알죠.\n"
     "이번 시즌은 시나몬이에요!\n"
     "컬렉션을 모아서 유행을 앞서가요.",
     "유행의 선두 주자 인정!",
     {"컬렉션 보상받기", "손님 선물\n받기", "시나몬가루\n획득하기"}},
    {2034,
     "작은 동전",
     "작은 동전도 모이면 큰돈이 돼요.\n"
     "가게를 예쁘게 꾸미고\n"
     "코인을 모아 봐요!",
     "티끌 모아 태산이네요!",
     {"바닥 장식\n설치하기", "코인 모으기", "해바라기\n획득하기"}},
    {2035,
     "커피만들기",
     "시나몬을 살짝 뿌린 부드러운 커피가\n"
     "제일 좋아요.\n"
     "저를 위해 한 잔 만들어 줄래요?",
     "정말 부드러워요!",
     {"친구 알바\n받아주기", "이 음료 만들기", "시나몬가루\n획득하기"}},
    {2036,
     "내가 제일 잘 나가",
     "이 동네 최고의 파티셰는 누구?\n"
     "당연히 당신이죠! 케익과 승급시험으로\n"
     "증명해 봐요.",
     "정말 최고예요!",
     {"이 케익 만들기", "이 음료 만들기", "승급시험 보기"}},
    {2037,
     "컬렉션 분실 사건",
     "제 Collection이 사라졌어요!\n"
     "접시 밑에 있을지도 몰라요.\n"
     "같이 찾아 주세요!",
     "찾았다! Thank you~",
     {"빈 접시 치우기", "컬렉션 보상받기", "키위 획득하기"}},
    {2038,
     "그리운 친구들",
     "친구들을 못 본 지 오래됐어요.\n"
     "케익을 챙겨서\n"
     "친구들을 만나러 가요!",
     "다시 만나니 정말 반가워요!",
     {"친구 가게에서\n알바하기", "친구 가게\n방문하기", "이 케익 만들기"}},
    {2039,
     "해바라기 씨",
     "볶은 해바라기 씨는\n"
     "훌륭한 토핑이 돼요.\n"
     "모아서 한번 만들어 봐요!",
     "고소하고 맛있어요!",
     {"해바라기\n획득하기", "베이킹파우더\n획득하기", "이 음료 만들기"}},
    {2040,
     "꽃보다 예쁜 나",
     "꽃이 너무 좋아요!\n"
     "백합, 장미, 해바라기...\n"
     "가게를 꽃으로 가득 채워요.",
     "그래도 꽃보다 제가 더 예쁘죠?",
     {"손님 선물\n받기", "백합 획득하기", "식용식물 컬렉션\n보상받기"}},
    {2041,
     "우승은 저절로",
     "연습하면 우승은 저절로 따라와요.\n"
     "굽고 또 구운 다음\n"
     "콘테스트에 도전해요!",
     "우승 트로피는 당신 거예요!",
     {"이 케익 만들기", "이 케익 만들기", "콘테스트\n참가하기"}},
    {2042,
     "승급시험화이팅!",
     "시험 전에는 찹쌀떡을 먹어야죠!\n"
     "밀가루를 모으고 열심히 준비해서\n"
     "승급시험도 힘내요!",
     "시험도 문제없어요!",
     {"승급시험 보기", "밀가루 획득하기", "코인 모으기"}},
    {2043,
     "정성 가득 케익",
     "정성이 담긴 케익이 제일 맛있어요.\n"
     "마음을 담아 구워서\n"
     "친구들과 나눠요.",
     "모두 당신의 정성을 느꼈어요!",
     {"이 케익 만들기", "이 케익 만들기", "친구 가게\n방문하기"}},
    {2044,
     "케익 예약",
     "큰 예약 주문이 들어왔어요!\n"
     "오늘 밤 파티에 쓸 케익과 음료를\n"
     "준비해야 해요.",
     "시간 맞춰 준비 완료!",
     {"이 케익 만들기", "이 음료 만들기", "빈 접시 치우기"}},
    {2045,
     "서민 스타일",
     "비싼 케익만 있는 게 아니죠.\n"
     "누구나 부담 없이 즐길 수 있는\n"
     "서민 스타일 케익을 만들어 봐요!",
     "Delicious!",
     {"이 케익 만들기", "이 케익 만들기", "코인 모으기"}},
    {2046,
     "고마운 사람",
     "그동안 고마운 사람들이 참 많았어요.\n"
     "장미 한 송이와 작은 선물로\n"
     "마음을 전하고 싶어요.",
     "모두 고마워요!",
     {"손님 선물\n받기", "장미 획득하기", "로즈마리가루\n획득하기"}},
    {2047,
     "선생님도 수집광",
     "저도 한 때는 수집광이었답니다.\n"
     "컬렉션을 구경하러 오는 손님도 있었죠.\n"
     "그런 의미에서 컬렉션을 구경해도 될까요?",
     "즐겁잖아요.",
     {"요리재료 컬렉션\n보상받기", "요리도구 컬렉션\n보상받기", "셰프도구 컬렉션\n보상받기"}},
    {2048,
     "엄마의 손맛",
     "엄마의 손맛은 따라올 수가 없죠.\n"
     "오븐장갑과 사각틀,\n"
     "계란을 모아 봐요!",
     "집에서 먹던 그 맛이에요!",
     {"오븐장갑\n획득하기", "사각틀\n획득하기", "계란 획득하기"}},
    {2049,
     "라이벌의 시식?!",
     "흥, 네 케익이 맛있다는 소문이 있더라.\n"
     "내가 직접 먹어 보겠어.\n"
     "실망시키지 마!",
     "...나쁘지 않네.",
     {"코인 모으기", "이 케익 만들기", "이 음료 만들기"}},
    {2050,
     "한 걸음 더",
     "정말 먼 길을 왔어요.\n"
     "정상까지 한 걸음만 더!\n"
     "힘내요!",
     "정상이 코앞이에요!",
     {"콘테스트\n참가하기", "이 케익 만들기", "이 케익 만들기"}},
};

// Taken from the rows themselves, so the loop in initQuestCatalogue follows the table. Six ids
// from 10001 and fifty from 2001 make 56. The value is known at compile time, which the assertions
// below depend on.
constexpr size_t kQuestCount = std::size(kQuestRows);

// A text table that drifts from the rows would give a quest another quest's texts.
template <size_t N>
constexpr bool textsFollowRows(const QuestTexts (&texts)[N]) {
    // N is deduced from the table, which works because the parameter is a reference to an array; a
    // pointer would have lost the length. The lengths are compared first because the loop uses one
    // index for both tables, so a longer text table would run past the end of the rows. A shorter
    // one would be overrun later by initQuestCatalogue.
    if (N != kQuestCount) return false;
    // Plain loops are allowed here because the function is constexpr, and the assertions run it in
    // the compiler. Nothing of this check is left to do when the game starts.
    for (size_t i = 0; i < N; ++i) {
        // Comparing ids position by position catches entries that were swapped, dropped or
        // inserted in the middle, even where the lengths agree. With equal ids at each index, one
        // index is enough to find the texts of a row.
        if (texts[i].id != kQuestRows[i].id) return false;
        // Goes through all three slots, the unused ones too, since a label on an empty slot is as
        // much a mismatch as a goal without a label.
        for (int g = 0; g < 3; ++g) {
            // The key decides, not the target or the count. In 10001 the first key starts with
            // 'n', so the slot has a goal, while the other two are kNoGoal, whose first character
            // is already the terminator.
            bool hasGoal = kQuestRows[i].goals[g].key[0] != '\0';
            // Only the first character is looked at, so this works alike for English and for
            // Korean text, whose letters take several bytes each.
            bool hasLabel = texts[i].goalLabels[g][0] != '\0';
            // Both must be true or both false. For 10003 the pairs are true and true, true and
            // true, then false and false, which passes. If its second label were "", the pair true
            // and false would end the check here.
            if (hasGoal != hasLabel) return false;
        }
    }
    // Reached when each position has the same id and the same pattern of filled slots. Whether a
    // label describes the right goal is beyond this check: two filled labels of one quest could
    // trade places and it would still return true.
    return true;
}

// Adding or removing a row stops the build until this number is changed as well, which makes a
// change of length a deliberate step. The length matters beyond this code because saved slots
// refer to positions in the list.
static_assert(kQuestCount == 56);
// A separate assertion for each language lets the failing line tell which table is out of step
// with the rows.
static_assert(textsFollowRows(kEnglishTexts));
// With both tables checked, initQuestCatalogue can use either one without testing its length or
// ids again. A further language needs its own line here.
static_assert(textsFollowRows(kKoreanTexts));

}  // namespace

// Fills the quests member with one Quest per row, in the order of the rows. The texts are copied
// into the quests as they are built, so a later change of language shows up only after another
// call. Such a call makes new Quest objects, and pointers taken from the earlier list do not refer
// to them.
void Game::initQuestCatalogue() {
    // Only "ko" selects the Korean table; any other value, an empty one included, falls back to
    // English. As a plain pointer, texts no longer knows the length of its table, so the loop
    // relies on the assertions that both tables have kQuestCount entries.
    const QuestTexts* texts = language == "ko" ? kKoreanTexts : kEnglishTexts;
    // Starting with a new array keeps a second call from adding another 56 quests behind the first
    // 56, which would break the match between a quest's index and its row.
    quests = engine::makeRef<engine::Array<Quest>>();
    // The index runs upwards through rows and texts together, so quest i comes from row i: index 0
    // is 10001, index 6 is 2001 and index 55 is 2050.
    for (size_t i = 0; i < kQuestCount; ++i) {
        const QuestRow& row = kQuestRows[i];
        // Taken by position with no search for the id. This is right because textsFollowRows has
        // proved texts[i].id equal to kQuestRows[i].id for both tables.
        const QuestTexts& text = texts[i];
        // A short name for the three goals of the row, pointing at the first. Indexes 0 to 2 are
        // always there, since unused slots hold kNoGoal.
        const GoalRow* goal = row.goals;
        // The prefix already contains the leading zero, so portrait 5 gives "left_quest_etc_05". A
        // two-digit portrait such as 10 would give "left_quest_etc_010".
        std::string icon = "left_quest_etc_0" + std::to_string(row.portrait);
        // The arguments follow the constructor and not the structs: the label from the texts goes
        // between a goal's target and its count. For the first goal of 2003 that is "install", 3,
        // "Place an oven", 1, "10006_1". Many neighbours have the same type, so a swapped pair
        // would compile unnoticed. The literals become std::string objects here, so the Quest has
        // its own copies, and an unused slot arrives as an empty key, zeros and empty texts.
        auto quest = engine::makeRef<Quest>(
            row.id, row.level, text.title, icon, row.portrait, text.introText, text.doneText,
            goal[0].key, goal[0].target, text.goalLabels[0], goal[0].count, goal[0].image,
            goal[1].key, goal[1].target, text.goalLabels[1], goal[1].count, goal[1].image,
            goal[2].key, goal[2].target, text.goalLabels[2], goal[2].count, goal[2].image, row.coin,
            row.exp, row.topaz, row.instantPrice);
        // Appending keeps the order of the rows, and no row is skipped for its level or for any
        // other reason. Leaving one out would move each later quest to a different position.
        quests->append(quest.get());
    }
}
