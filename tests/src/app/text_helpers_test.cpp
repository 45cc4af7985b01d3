// Lookup, filling and the number texts, as the screens show them.
#include "app/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/game.h"

namespace {

// Checks how Game finds a text by key and language and fills format rows with typed values, then
// how numbers are written and read and substrings replaced. The fixture builds the text table
// before each test, and a lookup uses whatever language the game holds at that moment, so tests
// set it just before calling. A lookup or fill that fails gives an empty string, never a partial
// text. The number and replace tests need no table.
class TranslateTest : public ::testing::Test {
  protected:
    void SetUp() override { game.initTexts(); }

    // The language stays set on the game after the call, so later direct calls in the same test
    // see it too.
    std::string in(const std::string& language, const std::string& key) {
        game.language = language;
        return game.translate(key);
    }

    Game game;
};

TEST_F(TranslateTest, FirstRowOfTheKeyInEitherLanguage) {
    struct Case {
        std::string key;
        std::string en;
        std::string ko;
    };
    // Texts must match byte for byte, including spaces and line breaks. A key need not equal its
    // English text: "Left" gives " Left" with a leading space, and "Topaz pocket" gives "Topaz
    // x120".
    const Case cases[] = {
        {"Lily", "Lily", "릴리"},
        {"Tamber Lodge", "Tamber Lodge", "탬버로지"},
        // Rows 166 and 167 repeat these keys and are never reached.
        {"Topaz pocket", "Topaz x120", "토파즈 120개"},
        {"Coin pocket", "Coin pocket", "꾹꾹 담은 코인 주머니"},
        {"1등", "1st", "1등"},
        {"5등", "5th", "5등"},
        {"Left", " Left", "개 남음"},
        {"is currently doing a part-time job", " is currently\ndoing a part-time job",
         "님이\n알바 중입니다."},
        {"Insufficient_hearts_info",
         "You are out of heart.\nHeart can be recharged every 3minutes.\nPurchase more "
         "hearts\nfor faster gameplay ",
         "하트가 부족합니다.\n하트는 매 3분 마다 자동으로\n추가됩니다.빠른 진행을 위해\n충전을 "
         "하세요."},
        {"tutorial_message",
         "I am waiting for you here, Welcome to Tamber Lodge.\nI am a training manager of "
         "Tamber Lodge,\nand I'll teach you\xC2\xA0"
         "the basics. Let's get it started!",
         "기다리고 있었어요. 이곳이 바로 탬버로지랍니다.\n퀘스트를 통해 운영하는 방법을 "
         "알아보려고해요.\n준비되셨죠? 시작할께요."},
        {"login_message_1",
         "Search your friends currently playing the tamber lodge!\nYou can find them just by "
         "entering the cellphone number ",
         "이미 게임을 즐기고 있는 친구들을 찾아보세요!\n휴대폰 번호를 넣으면 친구들을 찾을 수 "
         "있어요."},
        {"login_message_2",
         "(On the first log-in, your address book information will be collected to the "
         "server to find your friends)",
         "(첫 로그인시 친구 추천을 위해 주소록 정보가 수집됩니다.)"},
        {"Enter cellphone number", "Enter cellphone number", "휴대폰 번호 넣기"},
        {"On the first log-in, /n address book information would be collected for friend "
         "network access purpose. Please ",
         "On the first log-in, /n address book information would be collected for friend "
         "network access purpose. Please accept to access address book \n in setting - "
         "privacy - contact",
         "첫 로그인 시, \n 친구 찾기를 위해 주소록 정보가 수집됩니다. 주소록 접근을 허용해 "
         "주세요 \n 설정 - 개인정보 보호 - 연락처"},
        // Shown as they stand; the conversions are text.
        {"Be my friend just simply by entering %%vex code.",
         "Be my friend just simply by entering %%vex code.",
         "친구가 되어주세요!\n벡스코드를 입력하면 친구가 될 수 있어요.\n(벡스코드 : %@)"},
        // Near misses find nothing.
        {"profile", "", ""},
        {"Lily ", "", ""},
        {"Profile\n", "", ""},
        {"", "", ""},
    };
    // Each key is looked up in both languages, and is printed on failure because the loop's line
    // number alone would not tell the cases apart.
    for (const Case& c : cases) {
        EXPECT_EQ(in("en", c.key), c.en) << c.key;
        EXPECT_EQ(in("ko", c.key), c.ko) << c.key;
    }
}

// The language must be exactly "ko" to give Korean: a region suffix, capitals or an empty value
// all fall back to English.
TEST_F(TranslateTest, AnyLanguageButKoreanIsEnglish) {
    for (const char* language : {"en", "", "ko_KR", "KO", "ja"}) {
        EXPECT_EQ(in(language, "Store"), "Store") << language;
    }
    // Shows that this key does have a Korean text, so the English results above come from the
    // language and not from a gap in the row.
    EXPECT_EQ(in("ko", "Store"), "스토어");
}

// A plain TEST, so initTexts has not run. Even keys the table would hold give an empty string, for
// lookup and fill alike.
TEST(Translate, BeforeTheTableIsBuiltGivesNothing) {
    Game game;
    EXPECT_EQ(game.translate("Lily"), "");
    EXPECT_EQ(game.translateFormat("Welcome", {"Ann"}), "");
}

TEST_F(TranslateTest, SendPresentTakesItsValuesInTheLanguagesOrder) {
    game.language = "en";
    // English takes the amount first, then the name. The empty fourth value must still be passed,
    // since a fill wants exactly as many values as the row has places.
    EXPECT_EQ(game.translateFormat("send_present_message", {120, "Bo's", "$9.99", ""}),
              "Send 120 Topaz \nto Bo's. \nDo you want to purchase \nfor $9.99 coins?");
    game.language = "ko";
    // Korean takes the name before the amount, and the fourth value now carries the ending that
    // follows the price.
    EXPECT_EQ(game.translateFormat("send_present_message", {"보리카페", 120, "10,000", "원에"}),
              "보리카페님께\n 토파즈 120개를 \n선물로 보냅니다. \n10,000원에\n 구매 하시겠습니까?");
    // The English order in Korean would put the amount where the name goes.
    EXPECT_EQ(game.translateFormat("send_present_message", {120, "보리카페", "10,000", "원에"}),
              "");
}

TEST_F(TranslateTest, FillsTheOtherFormatRows) {
    // The list type is spelled out because a braced list has no type of its own to deduce.
    auto fill = [this](const char* language, const std::string& key,
                       std::initializer_list<TextArg> args) {
        game.language = language;
        return game.translateFormat(key, args);
    };
    EXPECT_EQ(fill("en", "Welcome", {"Ann"}), "Welcome Ann");
    EXPECT_EQ(fill("ko", "Welcome", {"앤"}), "앤님 환영합니다!");
    // The %s and %i in the key are just characters of its name during lookup; the places that get
    // filled are those of the row found.
    EXPECT_EQ(fill("en", "Do you want to sell %s for %icoins?", {"Oven", 150}),
              "Do you want to sell Oven for 150coins?");
    EXPECT_EQ(fill("ko", "Do you want to sell %s for %icoins?", {"오븐", -3}),
              "오븐을\n -3코인에 파시겠습니까?");
    // Two text places stand side by side: "$49.99" and an empty text join here, "50,000" and its
    // ending in the Korean call below.
    EXPECT_EQ(fill("en", "Do you want to recharge\n %i topaz?\n %s%s coins \nwill be consumed.",
                   {650, "$49.99", ""}),
              "Do you want to recharge\n 650 topaz?\n $49.99 coins \nwill be consumed.");
    EXPECT_EQ(fill("ko", "Do you want to recharge\n %i topaz?\n %s%s coins \nwill be consumed.",
                   {650, "50,000", "원이"}),
              "토파즈 650개를 \n구입하시겠습니까? \n구입 시 50,000원이 \n필요합니다.");
    EXPECT_EQ(fill("en", "requested_message", {"Ann", "Bo"}),
              "Ann has\nrequested Bo\nfor a part-time job.");
    // An empty text is a valid value, unlike a missing one, and leaves the space that followed its
    // place at the front.
    EXPECT_EQ(fill("en", "%s did not accept. Worried something might happen.", {""}),
              " did not accept.\nWorried something might happen.");
    EXPECT_EQ(fill("ko", "%s\nhas sent you gift!\n Shall we make a happy dance?", {"앤"}),
              "앤님이\n선물을 보내셨어요!!\n기쁨의 탭댄스를 출까요??");
}

TEST_F(TranslateTest, RefusesWhatIsNotAFormatRowOrNotItsValues) {
    game.language = "en";
    // A value is copied, never read as a format of its own.
    EXPECT_EQ(game.translateFormat("Welcome", {"%s%n%i"}), "Welcome %s%n%i");

    // Too few values, and on the next line too many, are both refused; nothing is left blank or
    // dropped.
    EXPECT_EQ(game.translateFormat("Welcome", {}), "");
    EXPECT_EQ(game.translateFormat("Welcome", {"Ann", "Bo"}), "");
    EXPECT_EQ(game.translateFormat("Welcome", {7}), "");
    // The count is right but the types are swapped, so each value is checked against its own
    // place.
    EXPECT_EQ(game.translateFormat("Do you want to sell %s for %icoins?", {150, "Oven"}), "");
    // Plain lookup returns this row as it stands, but it is no format row for filling, even with
    // no values given.
    EXPECT_EQ(game.translateFormat("Be my friend just simply by entering %%vex code.", {}), "");
    // A row without places is refused too, so fixed texts have to go through translate.
    EXPECT_EQ(game.translateFormat("Lily", {}), "");
    EXPECT_EQ(game.translateFormat("no such key", {"x"}), "");
}

TEST(NumberText, ThousandsAndPlainDigits) {
    struct Case {
        int n;
        std::string formatted;
        std::string plain;
    };
    // Grouping starts at 1000 and keeps inner zeros, as in 12,005. Negative numbers get no commas,
    // so -1500 stays "-1500". INT_MIN is included because its positive counterpart does not fit in
    // an int.
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1,000", "1000"},
        {12005, "12,005", "12005"},
        {1000000, "1,000,000", "1000000"},
        {1234567, "1,234,567", "1234567"},
        {1000000000, "1,000,000,000", "1000000000"},
        {INT_MAX, "2,147,483,647", "2147483647"},
        {-5, "-5", "-5"},
        {-1500, "-1500", "-1500"},
        {-1234567, "-1234567", "-1234567"},
        {INT_MIN, "-2147483648", "-2147483648"},
    };
    Game game;
    for (const Case& c : cases) {
        EXPECT_EQ(game.numberFormat(c.n), c.formatted) << c.n;
        EXPECT_EQ(intToStr(c.n), c.plain) << c.n;
    }
}

// Skips leading white space, takes one optional sign, then reads digits up to the first other
// character, so "  \t\n42abc" gives 42. Without digits right after the sign the result is 0, which
// a caller cannot tell from a real zero.
TEST(NumberText, StrToIntReadsTheLeadingNumber) {
    struct Case {
        std::string text;
        int value;
    };
    // Values beyond the int range stop at its nearest end: 2147483648 gives INT_MAX and
    // -2147483649 gives INT_MIN.
    const Case cases[] = {
        {"42", 42},
        {"  \t\n42abc", 42},
        {"-17", -17},
        {"+5", 5},
        {"007", 7},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999", INT_MAX},
    };
    // The quotes in the failure message make empty text and leading blanks visible.
    for (const Case& c : cases) EXPECT_EQ(strToInt(c.text), c.value) << '"' << c.text << '"';
}

// Inserted text is not searched again: replacing "a" by "aa" in "aa" gives "aaaa" and ends. An
// empty search text changes nothing.
TEST(StringReplace, EveryOccurrenceLeftToRight) {
    struct Case {
        std::string text;
        std::string from;
        std::string to;
        std::string expected;
    };
    // In the "\\n" case the input holds a backslash and an n, two characters that become one real
    // line break.
    const Case cases[] = {
        {"---", "-", "", ""},
        {"aa", "a", "aa", "aaaa"},
        {"010-1234-5678", "-", "", "01012345678"},
        {"line\\nnext\\n", "\\n", "\n", "line\nnext\n"},
        {"abcabc", "bc", "X", "aXaX"},
        {"nothing here", "z", "y", "nothing here"},
        {"keep", "", "x", "keep"},
    };
    Game game;
    for (const Case& c : cases) {
        // The replacement edits its argument in place and the cases are const, so each works on a
        // copy.
        std::string text = c.text;
        game.qvmUtilStringReplace(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.from;
    }
}

}  // namespace
