// Cutting the shop record text into records, fields and numbers, and writing records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/shop_text.h"
#include "testkit/shop_texts.h"

namespace {

// What a reader gets out of a text, written out so that one table holds every rule.
enum class Read {
    kRecords,   // every record as key|value, space-separated
    kNumber,    // the first record's value as a number
    kList4,     // the first record's value as a list of 4
    kList16,    // as a list of 16
    kBarFields  // the first record's value cut at '|', then its first five numbers
};

// Turns a text and a reading mode into one printable string, so each table row is checked by plain
// equality. kRecords keeps calling next() until it returns false; the other modes look at the
// first record and leave the rest of the text unread.
std::string readOut(const std::string& text, Read how) {
    ShopRecordCutter cutter(text);
    ShopRecord record;
    std::string out;
    if (how == Read::kRecords) {
        while (cutter.next(record)) {
            // The blank goes in front of each record after the first. An empty record still adds
            // its "|", so out is no longer empty after it and the next record gets its blank.
            if (!out.empty()) out += ' ';
            out.append(record.key).append("|").append(record.value);
        }
        return out;
    }
    // A marker that no number or list can produce, so a text without records is not mistaken for
    // one that reads 0.
    if (!cutter.next(record)) return "no record";
    switch (how) {
        case Read::kNumber:
            return std::to_string(shopNumber(record.value));
        case Read::kList4:
        case Read::kList16: {
            // Garbage first, so a place the reader never writes shows.
            std::vector<int> places(how == Read::kList4 ? 4 : 16, 12345);
            // The vector's size tells the reader how many places to fill: "5:7" into 4 places
            // gives 5,7,7,7, and an untouched place would show up as 12345.
            readShopList(record.value, places);
            for (int p : places) out += (out.empty() ? "" : ",") + std::to_string(p);
            return out;
        }
        case Read::kBarFields: {
            // text() and number() share one position, so the loop starts at the second field. For
            // "3|0" the text is "3", the first number is 0 and the other four lie past the end.
            ShopFields fields(record.value, ShopFields::kServerSeparator);
            out.append(fields.text());
            for (int i = 0; i < 5; ++i) out += "," + std::to_string(fields.number());
            return out;
        }
        // kRecords has already returned above; this branch gives the remaining path a value.
        default:
            return "";
    }
}

// One row: a text, how to read it, and the exact string readOut must build from it.
struct CutCase {
    const char* what;
    std::string text;
    Read how;
    std::string expected;
};

// clang-format off
const CutCase kCutCases[] = {
    {"a number", "level=12", Read::kNumber, "12"},
    {"an empty value", "level=", Read::kNumber, "0"},
    {"digits, then other text", "level=12abc", Read::kNumber, "12"},
    {"leading blanks and a sign", "coin= \t-42", Read::kNumber, "-42"},
    {"no digits at the start", "coin=x12", Read::kNumber, "0"},
    {"past 32 bits", "coin=99999999999", Read::kNumber, "2147483647"},
    {"past 32 bits, negative", "coin=-99999999999", Read::kNumber, "-2147483648"},
    {"a short list repeats its last value", "questList=5:7", Read::kList4, "5,7,7,7"},
    {"a trailing ':' gives 0 after it", "questList=5:7:", Read::kList4, "5,7,0,0"},
    {"an empty list", "questList=", Read::kList4, "0,0,0,0"},
    {"a full list", "questList=4:5:6:7", Read::kList4, "4,5,6,7"},
    {"a longer list stops at its places", "questList=1:2:3:4:5:6", Read::kList4, "1,2,3,4"},
    {"an empty place in the middle", "questList=1::3:4", Read::kList4, "1,0,3,4"},
    {"a one-value list", "repeatCnt=9", Read::kList4, "9,9,9,9"},
    {"the new player's 15 counters", "achieveData=0:0:0:0:0:0:0:0:0:0:0:0:0:0:5",
     Read::kList16, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,5,5"},
    {"records in order", "level=3;coin=5;", Read::kRecords, "level|3 coin|5"},
    {"a record without '=' is all key", "level=3;junk;coin=5;", Read::kRecords,
     "level|3 junk| coin|5"},
    {"an empty record", "level=3;;coin=5;", Read::kRecords, "level|3 | coin|5"},
    {"a last record without ';'", "level=3;coin=5", Read::kRecords, "level|3 coin|5"},
    {"an unknown key is a record like any other", "zzz=1;", Read::kRecords, "zzz|1"},
    {"a value keeps a second '='", "cafeName=a=b;img=http://h/p?a=b;", Read::kRecords,
     "cafeName|a=b img|http://h/p?a=b"},
    {"keys are as written", "Level=1; level=2;", Read::kRecords, "Level|1  level|2"},
    {"nothing", "", Read::kRecords, ""},
    {"only ';'", ";", Read::kRecords, "|"},
    {"'|' fields", "friend_list=777|12|Mina|http://h/777.jpg|x", Read::kBarFields,
     "777,12,0,0,0,0"},
    {"'|' fields past the end read 0", "social_box=3|0", Read::kBarFields, "3,0,0,0,0,0"},
};
// clang-format on

TEST(ShopTextCutting, EveryRuleOnOneTable) {
    for (const CutCase& c : kCutCases) {
        // Names the row in a failure message, since all rows share one assertion.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readOut(c.text, c.how), c.expected) << c.text;
    }
}

TEST(ShopTextCutting, FieldsOneByOne) {
    // Without a second argument the separator is ':'. Each call takes one field and moves on,
    // whether it is read as a number or as text.
    ShopFields fields("5:0:30000::x:-1");
    EXPECT_EQ(fields.number(), 5);
    EXPECT_EQ(fields.number(), 0);
    EXPECT_EQ(fields.text(), "30000");
    // The empty field between the two ':' has its own place and is not skipped.
    EXPECT_EQ(fields.text(), "");
    EXPECT_EQ(fields.number(), 0);  // "x"
    EXPECT_EQ(fields.number(), -1);
    // Missing fields are empty and read 0, however often they are asked for.
    EXPECT_EQ(fields.text(), "");
    EXPECT_EQ(fields.number(), 0);

    ShopFields server("777|Mina|http://h/a:b.jpg", ShopFields::kServerSeparator);
    EXPECT_EQ(server.number(), 777);
    EXPECT_EQ(server.text(), "Mina");
    EXPECT_EQ(server.text(), "http://h/a:b.jpg");  // ':' is no separator here
}

TEST(ShopTextCutting, TheNewPlayerTextHasItsEightyFiveRecords) {
    ShopRecordCutter cutter(testkit::fixtureA());
    ShopRecord record;
    int count = 0;
    // Collects the start of each floor value, to show the order in which the cells are stored.
    std::string floorCells;
    while (cutter.next(record)) {
        ++count;
        EXPECT_FALSE(record.key.empty());
        // Three characters hold "x:y" as long as both numbers have one digit, which is true of the
        // cells compared below.
        if (record.key == "floor") floorCells.append(record.value.substr(0, 3)).append(" ");
    }
    EXPECT_EQ(count, 85);
    // y outer, x inner.
    EXPECT_EQ(floorCells.substr(0, 24), "0:0 1:0 2:0 3:0 4:0 5:0 ");
}

TEST(ShopTextWriting, RecordsFieldsAndTexts) {
    // The writer appends to the string it is given, so "old;" must still stand at the front at the
    // end.
    std::string out = "old;";
    ShopTextWriter writer(out);
    writer.number("level", -3);
    writer.fields("box", {2, 0, 40001});
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    const int list[4] = {0, -1, 2147483647, -2147483647 - 1};
    writer.fields("questList", list);
    // A record of unknown length is built in steps: begin() writes the key and '=', field() adds a
    // number, and end() closes with ';'.
    writer.begin("achieve");
    writer.field(2);
    writer.field(5);
    // With true the last field also gets its ':', giving "achieve=2:5:;" instead of
    // "achieve=2:5;".
    writer.end(true);
    writer.begin("empty");
    writer.end();
    writer.text("cafeName", "a:b");
    EXPECT_EQ(out,
              "old;level=-3;box=2:0:40001;questList=0:-1:2147483647:-2147483648;achieve=2:5:;"
              "empty=;cafeName=a:b;");
}

// text() drops ';' and '=' and keeps the rest, so "dev;level=99" becomes the single value
// "devlevel99". The ':' stays, as the second-to-last case shows.
TEST(ShopTextWriting, OutsideTextCannotCutOrAddRecords) {
    struct Case {
        std::string in;
        std::string written;
    };
    for (const Case& c : {Case{"dev-01", "id=dev-01;"}, Case{"dev;level=99", "id=devlevel99;"},
                          Case{"==;;", "id=;"}, Case{"02:00:00:00:00:00", "id=02:00:00:00:00:00;"},
                          Case{"", "id=;"}}) {
        std::string out;
        ShopTextWriter(out).text("id", c.in);
        EXPECT_EQ(out, c.written) << c.in;
        // Read back, it is one record whose value is all of what was kept.
        ShopRecordCutter cutter(out);
        ShopRecord record;
        ASSERT_TRUE(cutter.next(record));
        // A second record here would mean that a ';' from the input had got through.
        EXPECT_FALSE(cutter.next(record));
    }
}

}  // namespace
