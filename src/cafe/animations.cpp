// The frame animations of the cafe's effects, guests and staff, registered by name, and
// the small pictures many screens share.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/progress_timer.h"

namespace {

// Loads the shared pictures and sprite sheets and registers frame animations under names built
// from sheet, action, layer, style and direction. Game::initAnimation does the common part in one
// pass, moves the loading bar and hands over to initGameView. Game::initCharacterAnimation does
// the same for one chef or server and takes its rows from kStaffActions. In both, a sheet is
// loaded before the animations that use its frames are registered, and the names must match the
// frame names in the sheets character by character.
constexpr float kEffectDelay = 0.8f;
constexpr float kGuestDelay = 0.5f;
constexpr float kChefDelay = 0.3f;
constexpr float kServerDelay = 0.5f;
constexpr int kGuestFrames = 6;
constexpr int kClothingStyles = 4;
constexpr float kLoadingPercent = 40;

// The size is written out: one picture too many fails to compile, but one too few leaves an empty
// path at the end that would still be loaded.
constexpr std::array<std::string_view, 18> kPreloadedPictures = {
    "image/ui/popup/paging_1.png",      "image/ui/popup/paging_2.png",
    "image/ui/etc/edit_bottom.png",     "image/ui/etc/edit_bottom_1.png",
    "image/ui/etc/money_coin.png",      "image/ui/etc/money_cash.png",
    "image/ui/etc/item_+_deco.png",     "image/ui/etc/item_+_coin.png",
    "image/ui/etc/item_+_lv.png",       "image/ui/etc/item_-_heart.png",
    "image/ui/cafe/npc_smile.png",      "image/ui/cafe/npc_smile_1.png",
    "image/ui/cafe/collection.png",     "image/ui/etc/info.png",
    "image/ui/etc/info_rebirth.png",    "image/ui/etc/smile.png",
    "image/ui/cafe/menu_quest_new.png", "image/ui/cafe/menu_quest_ing.png",
};

// The action and direction become part of the animation and frame names, and frames says how many
// numbered pictures the row has.
struct StaffAction {
    std::string_view action;
    std::string_view direction;
    int frames;
};

// The chef uses every row; servers start at the serving rows, their bodies one row earlier.
constexpr std::array<StaffAction, 14> kStaffActions = {{
    {"cook", "1", 4},
    {"cook", "3", 4},
    {"cook", "5", 4},
    {"cook", "7", 4},
    {"serving", "1", 6},
    {"serving", "3", 6},
    {"serving", "5", 6},
    {"serving", "7", 6},
    {"wait", "1", 5},
    {"wait", "7", 5},
    {"walk", "1", 6},
    {"walk", "3", 6},
    {"walk", "5", 6},
    {"walk", "7", 6},
}};
// Both constants are indexes into kStaffActions, so inserting or moving rows near the top changes
// what servers get. Rows 0 to 3 are the cook rows, which leaves heads the ten rows 4 to 13.
constexpr size_t kServerHeadFirstRow = 4;
// Row 3 is "cook" in direction "7", so bodies get eleven rows: that one and the ten that heads
// have.
constexpr size_t kServerBodyFirstRow = 3;

// Frames stem_01.png, stem_02.png, ... with the tail before ".png".
std::vector<std::string> numberedFrames(std::string_view stem, int count,
                                        std::string_view tail = "") {
    // The zero is fixed text, so numbers have two digits only up to a count of 9; a tenth frame
    // would be named "_010". With the stem "light" and a count of 5 the names run from
    // light_01.png to light_05.png.
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        names.push_back(std::string(stem) + "_0" + std::to_string(i) + std::string(tail) + ".png");
    return names;
}

void loadSheet(const std::string& plistPath) {
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(plistPath);
}

// Walking ("npc") or eating ("npceat"): the body and every style of the three clothing
// layers, for both genders and the four directions.
void registerGuestAnimations(std::string_view base) {
    // Each gender and direction gets one body and 3 x 4 clothing animations, 13 in all, so one
    // base registers 2 x 4 x 13 = 104.
    for (std::string_view gender : {"", "_w"}) {
        for (std::string_view direction : {"3", "5", "1", "7"}) {
            for (std::string_view layer : {"", "_bottom", "_top", "_hair"}) {
                const std::string prefix =
                    std::string(base) + std::string(gender) + std::string(layer);
                // The body has no styles, so its name goes without a style number and the loop
                // below is skipped.
                if (layer.empty()) {
                    const std::string name = prefix + "_" + std::string(direction);
                    registerFrameAnimation(name, numberedFrames(name, kGuestFrames), kGuestDelay);
                    continue;
                }
                for (int style = 1; style <= kClothingStyles; ++style) {
                    // For the base "npc", gender "_w", layer "_top", style 2 and direction "3" the
                    // name is npc_w_top2_3, and its first frame is npc_w_top2_3_01.png.
                    const std::string name =
                        prefix + std::to_string(style) + "_" + std::string(direction);
                    registerFrameAnimation(name, numberedFrames(name, kGuestFrames), kGuestDelay);
                }
            }
        }
    }
}

// Index and digit agree: textures[7] holds the picture of 7. The array reference accepts only
// arrays of exactly ten.
void loadDigits(engine::RefPtr<engine::Texture> (&textures)[10], std::string_view prefix) {
    for (int i = 0; i < 10; ++i)
        textures[i] = engine::TextureCache::shared().addImage(std::string(prefix) +
                                                              std::to_string(i) + ".png");
}

}  // namespace

void Game::initAnimation() {
    loadDigits(yellowDigitTextures, "image/ui/cafe/num_yellow_");
    loadDigits(pinkDigitTextures, "image/ui/cafe/num_pink_");
    loadDigits(blueDigitTextures, "image/ui/cafe/num_blue_");
    // The returned textures are not kept here; the point is to have the pictures in the shared
    // cache before screens ask for them.
    for (std::string_view picture : kPreloadedPictures)
        engine::TextureCache::shared().addImage(picture);

    loadSheet("image/animation.plist");
    registerFrameAnimation("cooking_steam", numberedFrames("cooking_steam", 4), kEffectDelay);
    // The one small-art choice that takes a screen of exactly 700 pixels as small.
    registerFrameAnimation(
        "contest_icon_ani",
        numberedFrames("bottom_menu_test_ani", 4, screenWidth <= kSmallScreenWidth ? "_320" : ""),
        kEffectDelay);
    registerFrameAnimation("light", numberedFrames("light", 5), kEffectDelay);
    registerFrameAnimation("cooking_zzz", numberedFrames("cooking_zzz", 3), kEffectDelay);

    for (const char* sheet : {"character/npc_male_1.plist", "character/npc_male_2.plist",
                              "character/npc_female_1.plist", "character/npc_female_2.plist"})
        loadSheet(sheet);
    registerGuestAnimations("npc");
    registerGuestAnimations("npceat");

    // The 0 belongs to the file name, so the digits are timecnt_00.png to timecnt_09.png.
    loadDigits(timeDigitTextures, "image/ui/contest/timecnt_0");

    if (loadingBar) loadingBar->setPercentage(kLoadingPercent);
    // Comes last, so that the next step is not handed over until the animations above are
    // registered.
    handOver(*this, &Game::initGameView);
}

// Any value but 1 gives "girl". The words are also the start of the body animation and frame
// names, so changing them breaks the match with the body sheets.
std::string Game::getGender(int gender) {
    return gender == 1 ? "man" : "girl";
}

void Game::initCharacterAnimation(const std::string& sheetName, int gender) {
    loadSheet("character/" + sheetName + ".plist");
    // The chef has head and body in one animation per row and ignores gender. The first row gives
    // chefcook_1 with the frames chefcook_1_01.png to chefcook_1_04.png.
    if (sheetName == "chef") {
        for (const StaffAction& row : kStaffActions) {
            const std::string name =
                sheetName + std::string(row.action) + "_" + std::string(row.direction);
            registerFrameAnimation(name, numberedFrames(name, row.frames), kChefDelay);
        }
        return;
    }

    // Head frames put an underscore after the sheet name; the animation names do not.
    for (size_t r = kServerHeadFirstRow; r < kStaffActions.size(); ++r) {
        const StaffAction& row = kStaffActions[r];
        const std::string action(row.action);
        const std::string direction(row.direction);
        // For a sheet named "x" the first row registers xserving_1 from x_serving_1_01.png to
        // x_serving_1_06.png.
        registerFrameAnimation(
            sheetName + action + "_" + direction,
            numberedFrames(sheetName + "_" + action + "_" + direction, row.frames), kServerDelay);
    }

    // One body sheet per gender, shared by every server of it.
    loadSheet(std::string("character/") + (gender == 1 ? "waiter" : "waitress") + "_body.plist");
    // Body names start with the gender word instead of the sheet name, so a second server of the
    // same gender registers the same names again.
    const std::string body = getGender(gender);
    for (size_t r = kServerBodyFirstRow; r < kStaffActions.size(); ++r) {
        const StaffAction& row = kStaffActions[r];
        const std::string action(row.action);
        const std::string direction(row.direction);
        // For gender 1 the "serving" row in direction "1" registers manserving_1 from
        // manserving_body_1_01.png onward; "_body" appears only in the frame names.
        registerFrameAnimation(body + action + "_" + direction,
                               numberedFrames(body + action + "_body_" + direction, row.frames),
                               kServerDelay);
    }
}
