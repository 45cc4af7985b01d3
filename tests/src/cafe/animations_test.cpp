// The cafe's frame animations: effects, guests and staff under their names with their
// frames and delays, the shared pictures, the gender rule and the hand-over at 40 %.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/animation_cache.h"
#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/progress_timer.h"
#include "testkit/game_fixture.h"
#include "testkit/image_files.h"

namespace {

// The sheet picture is 32 x 4 = 128 pixels wide. The w and h written by writeSheet are the literal
// 4 and must change together with this side.
constexpr int kFrameSide = 4;
constexpr int kSheetColumns = 32;

// Counts from 1 and puts a fixed "_0" before the number, so it suits counts up to 9. The tail goes
// between number and extension: numbered("bottom_menu_test_ani", 4, "_320") starts with
// "bottom_menu_test_ani_01_320.png".
std::vector<std::string> numbered(const std::string& stem, int count,
                                  const std::string& tail = "") {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(stem + "_0" + std::to_string(i) + tail + ".png");
    return names;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Every guest animation name of one base ("npc" or "npceat") and gender part.
std::vector<std::string> guestAnimations(const std::string& base, const std::string& gender) {
    // Each direction gives the base name and 3 layers x 4 styles, 13 names, so one call returns
    // 52. Two bases and two gender parts make the 208 that the registration test counts.
    std::vector<std::string> names;
    for (const char* direction : {"3", "5", "1", "7"}) {
        names.push_back(base + gender + "_" + direction);
        for (const char* layer : {"_bottom", "_top", "_hair"})
            for (int style = 1; style <= 4; ++style)
                names.push_back(base + gender + layer + std::to_string(style) + "_" + direction);
    }
    return names;
}

// One staff animation: the action and direction build its name, the frame count says how many
// pictures it has.
struct StaffRow {
    std::string action;
    std::string direction;
    int frames;
};

// The order matters: the server test tells the rows apart by index. Rows 0 to 3 are the cook's,
// and row 3, cook in direction 7, is the one cook row that a server's body also gets. New rows
// belong at the end, and the counts 14, 21 and 31 below change with them.
const std::vector<StaffRow> kStaffRows = {
    {"cook", "1", 4},    {"cook", "3", 4},    {"cook", "5", 4},    {"cook", "7", 4},
    {"serving", "1", 6}, {"serving", "3", 6}, {"serving", "5", 6}, {"serving", "7", 6},
    {"wait", "1", 5},    {"wait", "7", 5},    {"walk", "1", 6},    {"walk", "3", 6},
    {"walk", "5", 6},    {"walk", "7", 6},
};

// Writes the sheets into the test's assets before the game loads them and reads the results back
// from the shared animation cache. A test has to write its sheets before it calls initAnimation or
// initCharacterAnimation.
class Animations : public testkit::GameFixture {
  protected:
    // A sheet in our own format with a small picture that fits every frame.
    void writeSheet(const std::string& plist, const std::vector<std::string>& frames) {
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
        // Frames fill the grid row by row: frame 33 falls in column 1 of row 1 and so gets x 4 and
        // y 4.
        for (size_t i = 0; i < frames.size(); ++i) {
            const int x = static_cast<int>(i % kSheetColumns) * kFrameSide;
            const int y = static_cast<int>(i / kSheetColumns) * kFrameSide;
            xml += "<key>" + frames[i] + "</key><dict><key>x</key><integer>" + std::to_string(x) +
                   "</integer><key>y</key><integer>" + std::to_string(y) +
                   "</integer><key>w</key><integer>4</integer><key>h</key><integer>4</integer>"
                   "</dict>\n";
        }
        xml += "</dict></dict></plist>\n";
        engine::FileUtils& files = engine::FileUtils::shared();
        const std::string path = assets.file(plist);
        // The sheet names carry folders such as "character/", which must exist before the write. A
        // failed ASSERT here leaves only writeSheet; the calling test runs on and fails later at
        // its own checks.
        ASSERT_TRUE(files.makeDirs(path.substr(0, path.find_last_of('/'))));
        ASSERT_TRUE(files.write(path, xml));
        // Rounds up to whole rows: 33 frames give (33 + 31) / 32 = 2 rows. An empty list gives 0,
        // and the picture then still gets one row so that its height isn't zero.
        const int rows = static_cast<int>(frames.size() + kSheetColumns - 1) / kSheetColumns;
        ASSERT_TRUE(
            testkit::writePng(assets.file(engine::SpriteFrameCache::texturePathForSheet(plist)),
                              kSheetColumns * kFrameSide, (rows > 0 ? rows : 1) * kFrameSide));
    }

    void writeCafeSheets() {
        // Both sizes of the contest icon's frames go into the one sheet, so the width test sees
        // which set the game chose and not which one happened to exist.
        std::vector<std::string> effects;
        append(effects, numbered("cooking_steam", 4));
        append(effects, numbered("bottom_menu_test_ani", 4));
        append(effects, numbered("bottom_menu_test_ani", 4, "_320"));
        append(effects, numbered("light", 5));
        append(effects, numbered("cooking_zzz", 3));
        writeSheet("image/animation.plist", effects);

        // Men walk from one sheet and eat from the other; so do women.
        const struct {
            const char* sheet;
            const char* base;
            const char* gender;
        } guestSheets[] = {
            {"character/npc_male_1.plist", "npc", ""},
            {"character/npc_male_2.plist", "npceat", ""},
            {"character/npc_female_1.plist", "npc", "_w"},
            {"character/npc_female_2.plist", "npceat", "_w"},
        };
        // Each guest sheet holds 52 animations of 6 frames, 312 frames in 10 rows.
        for (const auto& s : guestSheets) {
            std::vector<std::string> frames;
            for (const std::string& name : guestAnimations(s.base, s.gender))
                append(frames, numbered(name, 6));
            writeSheet(s.sheet, frames);
        }
    }

    // The chef's sheet, one server's head sheet and both body sheets.
    void writeStaffSheets(const std::string& server) {
        std::vector<std::string> chef;
        std::vector<std::string> head;
        std::vector<std::string> waiter;
        std::vector<std::string> waitress;
        // The three kinds of sheet join their names differently: "chefcook_1_01.png" has no
        // underscore after the stem, "ryan_cook_1_01.png" has one, and "mancook_body_1_01.png"
        // carries the body part before the direction. Calling this for a second server writes the
        // chef and body sheets again with the same content.
        for (const StaffRow& row : kStaffRows) {
            append(chef, numbered("chef" + row.action + "_" + row.direction, row.frames));
            append(head, numbered(server + "_" + row.action + "_" + row.direction, row.frames));
            append(waiter, numbered("man" + row.action + "_body_" + row.direction, row.frames));
            append(waitress, numbered("girl" + row.action + "_body_" + row.direction, row.frames));
        }
        writeSheet("character/chef.plist", chef);
        writeSheet("character/" + server + ".plist", head);
        writeSheet("character/waiter_body.plist", waiter);
        writeSheet("character/waitress_body.plist", waitress);
    }

    static std::vector<std::string> frameNames(const std::string& animation) {
        std::vector<std::string> names;
        const engine::Animation* a = engine::AnimationCache::shared().animationByName(animation);
        // A missing animation gives one marker name, so it can't be mistaken for an animation that
        // exists without frames.
        if (!a) return {"<none>"};
        for (const auto& frame : a->frames()) names.push_back(frame->name());
        return names;
    }

    static float delayOf(const std::string& animation) {
        const engine::Animation* a = engine::AnimationCache::shared().animationByName(animation);
        // No real delay is negative, so -1 makes a missing animation fail the comparison.
        return a ? a->delayPerFrame() : -1;
    }
};

TEST_F(Animations, RegistersTheEffectsAndEveryGuestAnimation) {
    writeCafeSheets();
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    // Counted before the call, so that the check at the end measures only what initAnimation
    // itself adds.
    const size_t actionsBefore = game->numberOfRunningActions();
    game->initAnimation();

    const struct {
        const char* name;
        std::vector<std::string> frames;
    } effects[] = {
        {"cooking_steam", numbered("cooking_steam", 4)},
        {"contest_icon_ani", numbered("bottom_menu_test_ani", 4)},
        {"light", numbered("light", 5)},
        {"cooking_zzz", numbered("cooking_zzz", 3)},
    };
    for (const auto& e : effects) {
        EXPECT_EQ(frameNames(e.name), e.frames) << e.name;
        EXPECT_FLOAT_EQ(delayOf(e.name), 0.8f) << e.name;
    }

    // These names are spelled out because the loop below takes its names from the same helper that
    // wrote the sheets; a slip in that helper would otherwise go unnoticed on both sides.
    EXPECT_EQ(frameNames("npc_3"), numbered("npc_3", 6));
    EXPECT_EQ(frameNames("npc_w_bottom2_7"), numbered("npc_w_bottom2_7", 6));
    EXPECT_EQ(frameNames("npceat_hair4_1"), numbered("npceat_hair4_1", 6));
    EXPECT_EQ(frameNames("npceat_w_top1_5"), numbered("npceat_w_top1_5", 6));
    size_t guests = 0;
    for (const char* base : {"npc", "npceat"}) {
        for (const char* gender : {"", "_w"}) {
            for (const std::string& name : guestAnimations(base, gender)) {
                EXPECT_EQ(frameNames(name), numbered(name, 6)) << name;
                EXPECT_FLOAT_EQ(delayOf(name), 0.5f) << name;
                ++guests;
            }
        }
    }
    EXPECT_EQ(guests, 208u);
    // The 208 guest animations and the 4 effects, and nothing else.
    EXPECT_EQ(engine::AnimationCache::shared().count(), 212u);

    engine::TextureCache& textures = engine::TextureCache::shared();
    // Each field is an array of ten pictures, held here by its first element. Comparing the
    // pointers with the cache proves that the game shares the cached picture instead of loading
    // its own.
    const struct {
        const engine::RefPtr<engine::Texture>* field;
        const char* prefix;
    } digits[] = {
        {game->yellowDigitTextures, "image/ui/cafe/num_yellow_"},
        {game->pinkDigitTextures, "image/ui/cafe/num_pink_"},
        {game->blueDigitTextures, "image/ui/cafe/num_blue_"},
        {game->timeDigitTextures, "image/ui/contest/timecnt_0"},
    };
    for (const auto& d : digits) {
        for (int i = 0; i < 10; ++i) {
            const std::string path = d.prefix + std::to_string(i) + ".png";
            ASSERT_NE(d.field[i].get(), nullptr) << path;
            EXPECT_EQ(d.field[i].get(), textures.textureForKey(path)) << path;
        }
    }
    for (const char* path :
         {"image/ui/popup/paging_1.png", "image/ui/popup/paging_2.png",
          "image/ui/etc/edit_bottom.png", "image/ui/etc/edit_bottom_1.png",
          "image/ui/etc/money_coin.png", "image/ui/etc/money_cash.png",
          "image/ui/etc/item_+_deco.png", "image/ui/etc/item_+_coin.png",
          "image/ui/etc/item_+_lv.png", "image/ui/etc/item_-_heart.png",
          "image/ui/cafe/npc_smile.png", "image/ui/cafe/npc_smile_1.png",
          "image/ui/cafe/collection.png", "image/ui/etc/info.png", "image/ui/etc/info_rebirth.png",
          "image/ui/etc/smile.png", "image/ui/cafe/menu_quest_new.png",
          "image/ui/cafe/menu_quest_ing.png"})
        EXPECT_TRUE(textures.contains(path)) << path;

    // The cafe screen follows 0.01 s later.
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 40);
    // The hand-over waits as exactly one running action. A single frame is longer than its delay,
    // so the count is back where it started after one step.
    EXPECT_EQ(game->numberOfRunningActions(), actionsBefore + 1);
    stepFrames(1);
    EXPECT_EQ(game->numberOfRunningActions(), actionsBefore);
}

// The contest icon takes the small pictures up to 700 pixels wide inclusive.
class AnimationsContestIcon : public Animations, public testing::WithParamInterface<int> {};

// Only the frames differ with the width: the animation keeps the name "contest_icon_ani", so
// whoever plays it needn't know the screen.
TEST_P(AnimationsContestIcon, SmallFramesUpTo700PixelsWide) {
    writeCafeSheets();
    const int width = GetParam();
    Game* game = launch(width, 480);
    ASSERT_NE(game, nullptr);
    game->initAnimation();
    EXPECT_EQ(frameNames("contest_icon_ani"),
              numbered("bottom_menu_test_ani", 4, width <= 700 ? "_320" : ""));
}

// 699, 700 and 701 stand on both sides of the limit and on it; 480 and 800 lie well away from it.
INSTANTIATE_TEST_SUITE_P(Widths, AnimationsContestIcon, testing::Values(480, 699, 700, 701, 800));

TEST(AnimationsGender, OneIsAManAnythingElseAGirl) {
    EXPECT_EQ(Game::getGender(1), "man");
    EXPECT_EQ(Game::getGender(2), "girl");
    EXPECT_EQ(Game::getGender(0), "girl");
}

TEST_F(Animations, ChefGetsEveryStaffRowAtItsOwnPace) {
    // The body sheets are written as well, so the last check shows that the chef's path left them
    // alone rather than that they were missing. Gender 2 would select the girl's sheet, and that
    // is the one looked for.
    writeStaffSheets("ryan");
    Game game;
    game.initCharacterAnimation("chef", 2);

    EXPECT_EQ(engine::AnimationCache::shared().count(), 14u);
    for (const StaffRow& row : kStaffRows) {
        const std::string name = "chef" + row.action + "_" + row.direction;
        EXPECT_EQ(frameNames(name), numbered(name, row.frames)) << name;
        EXPECT_FLOAT_EQ(delayOf(name), 0.3f) << name;
    }
    // The body sheets belong to the servers.
    EXPECT_FALSE(engine::SpriteFrameCache::shared().contains("girlwalk_body_7_01.png"));
}

TEST_F(Animations, ServerGetsHeadAndBodyOfTheirGender) {
    const struct {
        const char* sheet;
        int gender;
        const char* body;
        const char* otherBody;
    } servers[] = {{"ryan", 1, "man", "girl"}, {"grace", 2, "girl", "man"}};
    for (const auto& s : servers) {
        SCOPED_TRACE(s.sheet);
        // Both caches outlive the Game object. Without clearing them the second server's count
        // would include the first one's animations, and the check for the other gender's body
        // would find them.
        engine::AnimationCache::shared().removeAll();
        engine::SpriteFrameCache::shared().removeAll();
        writeStaffSheets(s.sheet);
        Game game;
        game.initCharacterAnimation(s.sheet, s.gender);

        // 10 head rows, the 14 without the four cook rows, and 11 body rows, the 14 without the
        // first three.
        EXPECT_EQ(engine::AnimationCache::shared().count(), 21u);
        for (size_t r = 0; r < kStaffRows.size(); ++r) {
            const StaffRow& row = kStaffRows[r];
            const std::string head = s.sheet + row.action + "_" + row.direction;
            const std::string body = s.body + row.action + "_" + row.direction;
            const std::string other = s.otherBody + row.action + "_" + row.direction;
            // Rows 0 to 3 are the cook's, for which a server gets no head animation even though
            // the sheet has the frames.
            if (r >= 4) {
                EXPECT_EQ(frameNames(head),
                          numbered(std::string(s.sheet) + "_" + row.action + "_" + row.direction,
                                   row.frames))
                    << head;
                EXPECT_FLOAT_EQ(delayOf(head), 0.5f) << head;
            } else {
                EXPECT_FALSE(engine::AnimationCache::shared().contains(head)) << head;
            }
            // The body starts one row earlier than the head: cook in direction 7 is registered for
            // it, cook in 1, 3 and 5 is not.
            if (r >= 3) {
                EXPECT_EQ(frameNames(body),
                          numbered(s.body + row.action + "_body_" + row.direction, row.frames))
                    << body;
                EXPECT_FLOAT_EQ(delayOf(body), 0.5f) << body;
            } else {
                EXPECT_FALSE(engine::AnimationCache::shared().contains(body)) << body;
            }
            EXPECT_FALSE(engine::AnimationCache::shared().contains(other)) << other;
        }
    }
}

TEST_F(Animations, SecondServerOfAGenderSharesTheBodyNames) {
    writeStaffSheets("ryan");
    writeStaffSheets("daniel");
    Game game;
    game.initCharacterAnimation("ryan", 1);
    ASSERT_TRUE(engine::AnimationCache::shared().contains("manwalk_7"));
    game.initCharacterAnimation("daniel", 1);

    // The first server brings 10 heads and 11 bodies. The second adds only 10 heads, since its
    // bodies have the names already there: 21 + 10 = 31. The names of the frames are the same
    // whichever call registered the body.
    EXPECT_EQ(engine::AnimationCache::shared().count(), 31u);
    EXPECT_EQ(frameNames("manwalk_7"), numbered("manwalk_body_7", 6));
    EXPECT_EQ(frameNames("danielwait_1"), numbered("daniel_wait_1", 5));
    EXPECT_EQ(frameNames("ryanwait_1"), numbered("ryan_wait_1", 5));
}

}  // namespace
