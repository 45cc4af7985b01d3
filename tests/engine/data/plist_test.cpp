/*
 * Checks the plist parser, the value tree it returns and the helpers that read plist files. Most
 * tests wrap a short body in the standard header, parse it and read the tree through typed
 * getters, which give empty values on a kind mismatch. Others copy and move trees to check who
 * owns the texts, or feed malformed input, which must give a none value and an error message. The
 * file helpers report failures through the log, so those tests count captured lines.
 */
#include "engine/data/plist.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "testkit/temp_dir.h"

namespace {

using engine::PlistValue;
using Kind = PlistValue::Kind;

// Adds the XML declaration, doctype and plist element, so that a test supplies only the root
// value.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//x//DTD PLIST 1.0//EN\" \"plist.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

TEST(Plist, ReadsEveryValueKind) {
    std::string error;
    PlistValue root = engine::parsePlist(wrap(R"(
<dict>
  <key>level</key>
  <array>
    <string>Hi:0:100:2:3:50:1:30:2.5</string>
    <string>  spaced : text </string>
    <string> </string>
    <string/>
    <string>a &amp; <![CDATA[<b>]]></string>
  </array>
  <key>count</key><integer> -12 </integer>
  <key>big</key><integer>9007199254740993</integer>
  <key>ratio</key><real>2.5</real>
  <key>tiny</key><real>-1e-3</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>when</key><date>2013-05-01T12:00:00Z</date>
  <key>blob</key><data>
    SGVs
    bG8=
  </data>
  <key>nested</key><dict><key>empty</key><array/></dict>
</dict>)"),
                                         &error);
    // The assert stops the test on a failed parse and prints the parser's message; the lookups
    // below use find() results without a null check.
    ASSERT_TRUE(root.isDict()) << error;
    EXPECT_EQ(root.size(), 10u);

    const PlistValue* level = root.find("level");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->isArray());
    std::vector<std::string> lines;
    for (const PlistValue& line : level->asArray()) lines.emplace_back(line.asString());
    // Strings keep their spaces, even a lone one, and an empty element still counts as an entry.
    // The entity and the CDATA section are joined into one text.
    EXPECT_EQ(lines, (std::vector<std::string>{"Hi:0:100:2:3:50:1:30:2.5", "  spaced : text ", " ",
                                               "", "a & <b>"}));

    // Unlike strings, numbers may have spaces around them.
    EXPECT_EQ(root.find("count")->asInteger(), -12);
    // This is 2^53 + 1, which a double cannot hold, so the integer must not pass through floating
    // point on the way.
    EXPECT_EQ(root.find("big")->asInteger(), 9007199254740993);
    EXPECT_EQ(root.find("ratio")->asReal(), 2.5);
    EXPECT_EQ(root.find("tiny")->asReal(), -1e-3);
    EXPECT_TRUE(root.find("on")->asBool());
    EXPECT_EQ(root.find("off")->kind(), Kind::Bool);
    EXPECT_FALSE(root.find("off")->asBool());
    EXPECT_EQ(root.find("when")->kind(), Kind::Date);
    EXPECT_EQ(root.find("when")->asString(), "2013-05-01T12:00:00Z");
    EXPECT_EQ(root.find("blob")->kind(), Kind::Data);
    // The base64 text is split over two indented lines; the white space between them is skipped.
    EXPECT_EQ(root.find("blob")->asString(), "Hello");
    EXPECT_EQ(root.find("nested")->find("empty")->size(), 0u);
    EXPECT_TRUE(root.find("nested")->find("empty")->isArray());

    // Wrong-kind reads give empty values rather than failing.
    EXPECT_EQ(root.find("missing"), nullptr);
    EXPECT_EQ(root.find("count")->asString(), "");
    EXPECT_TRUE(root.find("count")->asArray().empty());
    EXPECT_EQ(root.find("count")->find("x"), nullptr);
    EXPECT_EQ(root.find("level")->asInteger(), 0);
    // A real read as an integer loses its fraction. Values beyond the 64-bit range stop at its
    // ends, and NaN gives 0, as the checks below show.
    EXPECT_EQ(root.find("ratio")->asInteger(), 2);
    EXPECT_EQ(PlistValue::makeReal(1e300).asInteger(), INT64_MAX);
    EXPECT_EQ(PlistValue::makeReal(-1e300).asInteger(), INT64_MIN);
    EXPECT_EQ(PlistValue::makeReal(std::nan("")).asInteger(), 0);
}

TEST(Plist, RepeatedKeyKeepsItsPlaceAndTheLastValue) {
    PlistValue root = engine::parsePlist(
        wrap("<dict><key>a</key><integer>1</integer><key>b</key><integer>2</integer>"
             "<key>a</key><integer>3</integer></dict>"));
    ASSERT_EQ(root.size(), 2u);
    // The repeated key does not add a third entry: it stays at index 0 with the value 3, ahead of
    // "b".
    EXPECT_EQ(root.asDict()[0].key, "a");
    EXPECT_EQ(root.find("a")->asInteger(), 3);
    EXPECT_EQ(root.asDict()[1].key, "b");
}

// The texts of a file live in one store its root keeps: a copy of any part owns its own,
// and a tree moved elsewhere takes the store along.
TEST(Plist, CopiesAndMovesKeepTheirTexts) {
    // Forty keys out of order, so lookups go through the sorted places.
    auto keyOf = [](int i) { return std::string("k").append(std::to_string(i * 17 % 40)); };
    // Texts are numbered by position in the file and keys are shuffled, so a lookup that lands on
    // the wrong entry gives the wrong text. Since 17 and 40 share no factor, the 40 keys are all
    // different: i = 0, 1, 2 give k0, k17, k34.
    auto lineOf = [](int i) { return std::string("line ").append(std::to_string(i)) + ":1:2"; };
    std::string body = "<dict>";
    for (int i = 0; i < 40; ++i) {
        body += "<key>" + keyOf(i) + "</key><string>" + lineOf(i) + "</string>";
    }
    body +=
        "<key>list</key><array><string>a line longer than any short string</string>"
        "<date> 2013-05-01T12:00:00Z </date></array></dict>";
    // Declared outside the block so that they outlive the parsed root, whose texts they must not
    // depend on.
    PlistValue whole;
    PlistValue line;
    PlistValue moved;
    {
        PlistValue root = engine::parsePlist(wrap(body));
        ASSERT_TRUE(root.isDict());
        ASSERT_EQ(root.size(), 41u);
        for (int i = 0; i < 40; ++i) {
            const PlistValue* value = root.find(keyOf(i));
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(value->asString(), lineOf(i));
        }
        EXPECT_EQ(root.find("k40"), nullptr);
        whole = root;
        // Copies a single element out of the tree, and it has to take its text along.
        line = root.find("list")->asArray()[0];
        moved = std::move(root);
        // The moved-from root is left as none, not as an empty dictionary.
        EXPECT_TRUE(root.isNone());
    }
    EXPECT_EQ(line.asString(), "a line longer than any short string");
    // Key k3 belongs to i = 19, because 19 * 17 = 323 and 323 % 40 = 3.
    EXPECT_EQ(whole.find("k3")->asString(), "line 19:1:2");
    // Entry 40 is the list, added after the 40 keys, so document order is kept. The date has lost
    // the spaces around it.
    EXPECT_EQ(whole.asDict()[40].value.asArray()[1].asString(), "2013-05-01T12:00:00Z");
    EXPECT_EQ(moved.find("k0")->asString(), "line 0:1:2");

    PlistValue outer = PlistValue::makeDict();
    // Moves the tree a second time, now into a dictionary built by hand; its texts are read
    // through the new parent below.
    outer.set("tree", std::move(moved));
    outer.set("b", PlistValue::makeString("first"));
    outer.set("a", PlistValue::makeString("second"));
    outer.set("b", PlistValue::makeString("replaced"));
    ASSERT_EQ(outer.size(), 3u);
    // Entries stay in the order they were first set, tree, b, a, and setting "b" again replaces
    // its value in place.
    EXPECT_EQ(outer.asDict()[1].key, "b");
    EXPECT_EQ(outer.find("b")->asString(), "replaced");
    EXPECT_EQ(outer.find("a")->asString(), "second");
    EXPECT_EQ(outer.find("tree")->find("list")->asArray()[0].asString(),
              "a line longer than any short string");
}

TEST(Plist, MalformedOrHostileTextReadsAsNothing) {
    std::string full = wrap("<dict><key>level</key><array><string>a</string></array></dict>");
    // Nested 100000 levels deep, so the parser has to give up at a depth limit; the case expects
    // an ordinary error.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    // The binary case passes its length, 11, because it contains a zero byte that would end a
    // plain C string. The truncated case cuts 30 characters, which ends the text inside the
    // closing string tag.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not xml", "not a plist at all"},
        {"binary", std::string("bplist00\0\xff\x01", 11)},
        {"truncated", full.substr(0, full.size() - 30)},
        {"unclosed", "<plist><dict><key>a</key><string>x</string>"},
        {"empty plist", "<plist version=\"1.0\"></plist>"},
        {"two roots", wrap("<dict/><dict/>")},
        {"unknown element", wrap("<dict><key>a</key><float>1</float></dict>")},
        {"key without value", wrap("<dict><key>a</key></dict>")},
        {"value without key", wrap("<dict><string>a</string></dict>")},
        {"text in dict", wrap("<dict>stray<key>a</key><true/></dict>")},
        {"text in array", wrap("<array>stray</array>")},
        {"markup in string", wrap("<string>a<b/>c</string>")},
        {"bad integer", wrap("<integer>12abc</integer>")},
        {"empty integer", wrap("<integer></integer>")},
        {"huge integer", wrap("<integer>99999999999999999999999</integer>")},
        {"bad real", wrap("<real>2,5</real>")},
        {"bad base64", wrap("<data>SGVs*bG8=</data>")},
        {"bool with content", wrap("<true>yes</true>")},
        {"nested too deep", wrap(deep)},
    };
    for (const auto& [name, text] : cases) {
        std::string error;
        PlistValue value = engine::parsePlist(text, &error);
        // The whole result is none, even when part of the text before the mistake was well formed.
        EXPECT_TRUE(value.isNone()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(Plist, FilesThatCannotBeReadGiveAnEmptyDictionaryAndOneLogLine) {
    testkit::TempDir dir;
    auto& files = engine::FileUtils::shared();
    ASSERT_TRUE(
        files.write(dir.file("good.plist"), wrap("<dict><key>k</key><string>v</string></dict>")));
    ASSERT_TRUE(files.write(dir.file("bad.plist"), wrap("<dict><key>k</key>")));
    // This one parses correctly, but its root is an array, so the dictionary reader must turn it
    // down as well.
    ASSERT_TRUE(files.write(dir.file("array.plist"), wrap("<array/>")));

    {
        // The capture ends with this block, before the loop starts its own.
        engine::LogCapture log;
        PlistValue good = engine::readPlistDictionary(dir.file("good.plist"));
        EXPECT_EQ(good.find("k")->asString(), "v");
        EXPECT_EQ(log.count(), 0u);
    }
    for (const char* name : {"missing.plist", "bad.plist", "array.plist"}) {
        // A new capture for each file makes the count of 1 apply to that file alone.
        engine::LogCapture log;
        PlistValue root = engine::readPlistDictionary(dir.file(name));
        EXPECT_TRUE(root.isDict()) << name;
        EXPECT_EQ(root.size(), 0u) << name;
        EXPECT_EQ(log.count(), 1u) << name;
    }
    engine::LogCapture log;
    // The plain file reader returns none for a broken file, where the dictionary reader above
    // gives an empty dictionary.
    EXPECT_TRUE(engine::readPlistFile(dir.file("bad.plist")).isNone());
    EXPECT_EQ(log.count(), 1u);
}

}  // namespace
