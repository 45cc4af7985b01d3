// The catalogue build at start: language settings, the Topaz packages, the version check
// and its popup, every catalogue with the sample catalogue's counts, and the hand-over.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/animation_cache.h"
#include "engine/platform/file_utils.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/game_fixture.h"
#include "testkit/java_answers.h"

namespace {

// installCatalogue() puts the item files where the game reads them, build() posts the answers,
// launches and runs initData(), and the tests look at the lists and the bar afterwards. A test
// that leaves installCatalogue() out gets a build that finds no item file.
class CatalogueBuild : public testkit::GameFixture {
  protected:
    // The asserts leave only this helper, not the test that called it; without the files the
    // counts there fail instead.
    void installCatalogue() {
        engine::FileUtils& files = engine::FileUtils::shared();
        ASSERT_TRUE(files.makeDirs(writable.file("data")));
        for (const char* name : {"dataKO.plist", "dataEN.plist"}) {
            const auto text = files.read(std::string(TL_SOURCE_DIR "/assets/catalogue/") + name);
            ASSERT_TRUE(text.has_value()) << name;
            ASSERT_TRUE(files.write(writable.file(std::string("data/") + name), *text));
        }
    }

    // The game as the item update leaves it, then the build.
    Game* build(const std::string& language, const std::string& current = "1.0",
                const std::string& newest = "1.0", const std::string& topaz = "", int width = 960,
                int height = 640) {
        // Posted before the launch, so each answer is waiting when the game asks for it.
        testkit::postAnswer("nativeSetLang", language);
        testkit::postAnswer("nativeSetCurVersion", current);
        testkit::postAnswer("nativeSetNewVersion", newest);
        testkit::postAnswer("nativeSetTopazData", topaz);
        Game* game = launch(width, height);
        if (!game) return nullptr;
        // A full bar is the mark to look for later: a build that goes through sets it to 20, one
        // that stops early leaves it at 100.
        game->loadingBar->setPercentage(100);
        game->initData();
        return game;
    }

    // Children of the layer at a depth; the loading screen and panel sit elsewhere.
    static std::vector<engine::Node*> childrenAt(const Game* game, int z) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : game->children())
            if (child->zOrder() == z) found.push_back(child);
        return found;
    }

    // The popup sits at depth 251, above its cover at 250.
    static bool popupShown(const Game* game) { return !childrenAt(game, 251).empty(); }
};

TEST_F(CatalogueBuild, BuildsEveryListWithTheSampleCountsAndHandsOver) {
    installCatalogue();
    Game* game = build("ko");
    ASSERT_NE(game, nullptr);

    EXPECT_EQ(game->applyLeft, 40);
    EXPECT_EQ(game->stealLeft, 15);
    EXPECT_EQ(game->friendPage, 1);
    EXPECT_EQ(game->texts->count(), 189u);
    // The member screens are built at once but stay hidden.
    for (const engine::Sprite* view : {game->memberStartView, game->memberAgreementView,
                                       game->memberLoginView, game->memberLoginCompleteView}) {
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isVisible());
    }
    ASSERT_TRUE(game->storageItems && game->presentItems);
    EXPECT_EQ(game->storageItems->count(), 0u);
    EXPECT_EQ(game->presentItems->count(), 0u);

    ASSERT_TRUE(game->friends);
    ASSERT_EQ(game->friends->count(), 1u);
    // The one friend at the start is the game's own, with id -1 and a name in the game's language.
    // The picture must be the very texture in the cache, not a second load of the same file.
    const Friend* lily = game->friends->at(0);
    EXPECT_EQ(lily->id, -1);
    EXPECT_EQ(lily->level, 80);
    EXPECT_EQ(lily->name, "릴리");
    EXPECT_EQ(lily->reserved4, 0);
    EXPECT_EQ(lily->imageUrl, "-1");
    EXPECT_TRUE(lily->hasPicture);
    ASSERT_NE(lily->picture.get(), nullptr);
    EXPECT_EQ(lily->picture.get(), engine::TextureCache::shared().textureForKey(
                                       "image/ui/popup/character_varuv_74.jpg"));

    EXPECT_EQ(game->contests->count(), 24u);
    EXPECT_EQ(game->characters->count(), 9u);
    EXPECT_EQ(game->quests->count(), 56u);
    EXPECT_EQ(game->collections->count(), 24u);
    EXPECT_EQ(game->collectionRewards->count(), 6u);
    EXPECT_EQ(game->achieves->count(), 60u);

    struct Count {
        const char* list;
        size_t actual;
        size_t expected;
    };
    const Count counts[] = {
        {"levels", game->levels->count(), 80},
        {"foods", game->foods->count(), 68},
        {"machineItems", game->machineItems->count(), 8},
        {"counterItems", game->counterItems->count(), 5},
        {"tableItems", game->tableItems->count(), 6},
        {"chairItems", game->chairItems->count(), 6},
        {"floorItems", game->floorItems->count(), 6},
        {"floorDecoItems", game->floorDecoItems->count(), 6},
        {"wallItems", game->wallItems->count(), 6},
        {"wallDecoItems", game->wallDecoItems->count(), 6},
        {"doorItems", game->doorItems->count(), 4},
        {"vendings", game->vendings->count(), 5},
        // Only the ten expansions: the catalogue file has none, and they come after it.
        {"extendItems", game->extendItems->count(), 10},
    };
    for (const Count& c : counts) EXPECT_EQ(c.actual, c.expected) << c.list;
    // Part counts inside lists: 18 of the 68 foods and 4 of the 8 machine items.
    EXPECT_EQ(game->drinkFoodCount, 18);
    EXPECT_EQ(game->ovenItemCount, 4);
    EXPECT_EQ(game->extendItems->at(0)->name, "7x7");

    // 20 is as far as the build itself takes the bar; the 40 below comes with the animations.
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 20);
    EXPECT_FALSE(popupShown(game));
    // No call also means no data error alert.
    EXPECT_TRUE(java.calls().empty());

    // The animations follow 0.01 s later, in the next frame.
    EXPECT_EQ(engine::AnimationCache::shared().count(), 0u);
    stepFrames(1);
    EXPECT_TRUE(engine::AnimationCache::shared().contains("cooking_steam"));
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 40);
}

// Every two-copy catalogue comes in the copy of the normalised language; the references
// are built straight from each builder.
struct LanguageCase {
    // The code as the platform gives it, then the language and the font change expected from it: 0
    // for Korean, 5 for English.
    const char* posted;
    const char* language;
    int fontSizeDelta;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it; otherwise it
// would print the bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << '"' << c.posted << '"';
}

class CatalogueBuildLanguage : public CatalogueBuild,
                               public testing::WithParamInterface<LanguageCase> {};

TEST_P(CatalogueBuildLanguage, PicksTheLanguageAndItsCopies) {
    const LanguageCase& c = GetParam();
    installCatalogue();
    Game* game = build(c.posted);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->language, c.language);
    EXPECT_EQ(game->fontSizeDelta, c.fontSizeDelta);

    // A bare game with only the language set. It runs the five builders directly, so what the full
    // build made can be held against them.
    auto reference = [](const char* language) {
        auto ref = engine::makeRef<Game>();
        ref->language = language;
        ref->initCharacters();
        ref->initQuestCatalogue();
        ref->initCollections();
        ref->initCollectionRewards();
        ref->initAchieveCatalogue();
        return ref;
    };
    // The first entry of each list is enough to tell the copies apart. The names are copied out,
    // so the reference game may go right after the call.
    auto firstNames = [](const Game& g) {
        return std::array<std::string, 5>{
            g.characters->at(0)->name, g.quests->at(0)->title, g.collections->at(0)->name,
            g.collectionRewards->at(0)->name, g.achieves->at(0)->title};
    };
    const bool korean = std::string(c.language) == "ko";
    const auto expected = firstNames(*reference(c.language));
    const auto otherCopy = firstNames(*reference(korean ? "en" : "ko"));
    const auto built = firstNames(*game);
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i], expected[i]) << i;
        // Guards the check above: if both copies began with the same name, equality would prove
        // nothing about the language.
        EXPECT_NE(built[i], otherCopy[i]) << i;
    }
    // The friend and the food are not among the five; the food's name comes from the item file,
    // which shows that the right file was read.
    EXPECT_EQ(game->friends->at(0)->name, korean ? "릴리" : "Lily");
    EXPECT_EQ(game->foods->at(0)->name, korean ? "아메리카노" : "Americano");
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 20);
}

// Only exactly ko stays Korean; ja, ko_KR and an empty code all become en.
INSTANTIATE_TEST_SUITE_P(Codes, CatalogueBuildLanguage,
                         testing::Values(LanguageCase{"ko", "ko", 0}, LanguageCase{"en", "en", 5},
                                         LanguageCase{"ja", "en", 5},
                                         LanguageCase{"ko_KR", "en", 5},
                                         LanguageCase{"", "en", 5}));

struct TopazCase {
    const char* posted;
    std::array<int, 6> amounts;
};

void PrintTo(const TopazCase& c, std::ostream* out) {
    *out << '"' << c.posted << '"';
}

class CatalogueBuildTopaz : public CatalogueBuild, public testing::WithParamInterface<TopazCase> {};

TEST_P(CatalogueBuildTopaz, StoresTheAmountsOrTheDefaults) {
    const TopazCase& c = GetParam();
    // No item files are needed here: the amounts are stored even when the build ends without
    // levels.
    Game* game = build("en", "1.0", "1.0", c.posted);
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < Game::kPaymentTopazCount; ++i)
        EXPECT_EQ(game->paymentTopaz[i], c.amounts[static_cast<size_t>(i)]) << i;
}

constexpr std::array<int, 6> kDefaults = {1500, 650, 375, 120, 55, 20};

// One bad part discards the whole text, so posted and default amounts are not mixed: a last amount
// of 19, or a missing, empty or non-numeric part, gives all six defaults. A seventh part is
// ignored. The first case looks the same either way; the second shows that posted amounts are
// used.
INSTANTIATE_TEST_SUITE_P(
    Texts, CatalogueBuildTopaz,
    testing::Values(TopazCase{"1500:650:375:120:55:20", kDefaults},
                    TopazCase{"3000:1300:750:240:110:40", {3000, 1300, 750, 240, 110, 40}},
                    TopazCase{"3000:1300:750:240:110:19", kDefaults},
                    TopazCase{"3000:1300", kDefaults}, TopazCase{"", kDefaults},
                    TopazCase{"3000:1300:750:240:110:40:7", {3000, 1300, 750, 240, 110, 40}},
                    TopazCase{"big:1300:750:240:110:40", kDefaults},
                    TopazCase{"3000:1300:750:240:110:", kDefaults}));

// Versions compare part by part as whole numbers.
struct VersionCase {
    const char* current;
    const char* newest;
    bool popup;
};

void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << '"' << c.current << "\" against \"" << c.newest << '"';
}

class CatalogueBuildVersion : public CatalogueBuild,
                              public testing::WithParamInterface<VersionCase> {};

TEST_P(CatalogueBuildVersion, ShowsThePopupOnlyForAnOlderApp) {
    const VersionCase& c = GetParam();
    installCatalogue();
    Game* game = build("en", c.current, c.newest);
    ASSERT_NE(game, nullptr);
    // A whole second is given to anything that might still follow, so a list or animation missing
    // after it was not just late.
    stepSeconds(1);

    EXPECT_EQ(popupShown(game), c.popup);
    // These are set before the version check and hold in both outcomes.
    EXPECT_EQ(game->texts->count(), 189u);
    EXPECT_EQ(game->paymentTopaz[0], 1500);
    EXPECT_EQ(game->fontSizeDelta, 5);
    if (c.popup) {
        // Nothing after the check: no lists, no catalogues, no bar, no animations.
        EXPECT_FALSE(game->friends || game->storageItems || game->presentItems);
        EXPECT_FALSE(game->contests || game->characters || game->quests || game->collections ||
                     game->collectionRewards || game->achieves);
        EXPECT_FALSE(game->levels || game->foods || game->extendItems || game->vendings);
        // A build that goes on sets this to 1.
        EXPECT_EQ(game->friendPage, 0);
        EXPECT_FALSE(game->memberStartView || game->memberAgreementView || game->memberLoginView ||
                     game->memberLoginCompleteView);
        EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 100);
        EXPECT_EQ(engine::AnimationCache::shared().count(), 0u);
    } else {
        EXPECT_EQ(game->levels->count(), 80u);
        EXPECT_TRUE(engine::AnimationCache::shared().contains("cooking_steam"));
        // At least 40, since more loading may follow within the second.
        EXPECT_GE(game->loadingBar->percentage(), 40);
    }
}

// As text 1.2 would come after 1.10; as numbers 2 is less than 10 and the popup shows. Missing
// parts and parts that are not numbers count as 0: 1.0 against 1.0.1 is 0 against 1, 1 equals 1.0,
// abc equals xyz, and an empty current version is older than 1.0.
INSTANTIATE_TEST_SUITE_P(
    Versions, CatalogueBuildVersion,
    testing::Values(VersionCase{"1.0", "1.0", false}, VersionCase{"1.2", "1.10", true},
                    VersionCase{"1.10", "1.9", false}, VersionCase{"1.9", "2.0", true},
                    VersionCase{"2.0", "1.9", false}, VersionCase{"1.0", "1.0.1", true},
                    VersionCase{"1", "1.0", false}, VersionCase{"", "1.0", true},
                    VersionCase{"abc", "xyz", false}, VersionCase{"1.0", "", false}));

TEST_F(CatalogueBuild, NewVersionPopupLayout) {
    // 1.0 against 1.1 stops the build before the lists, so no item files are installed. The 1280
    // by 800 screen puts the popup's centre at 640, 400.
    Game* game = build("ko", "1.0", "1.1", "", 1280, 800);
    ASSERT_NE(game, nullptr);

    const auto covers = childrenAt(game, 250);
    ASSERT_EQ(covers.size(), 1u);
    auto* cover = dynamic_cast<engine::ColorLayer*>(covers[0]);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->color4(), engine::Color4B(0, 0, 0, 150));

    const auto popups = childrenAt(game, 251);
    ASSERT_EQ(popups.size(), 1u);
    auto* popup = dynamic_cast<engine::Sprite*>(popups[0]);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textureFile(), "image/ui/popup/popup_rebirth.png");
    EXPECT_EQ(popup->position(), engine::Point(640, 400));
    // The scale is checked on the popup itself; the positions of its children below are plain
    // numbers in the popup's own space.
    EXPECT_FLOAT_EQ(popup->scale(), game->uiScale);
    const engine::Size size = popup->contentSize();

    ASSERT_EQ(popup->childCount(), 3u);
    // The indexes below rely on the order picture, message, menu.
    auto* character = dynamic_cast<engine::Sprite*>(popup->children()[0]);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->textureFile(), "image/ui/popup/social_cha_03.png");
    EXPECT_EQ(character->position(), engine::Point(155, size.height / 2 - 7));

    auto* message = dynamic_cast<engine::Label*>(popup->children()[1]);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->zOrder(), 1);
    EXPECT_EQ(message->string(),
              game->translate("New version has been updated! Please download the new version!"));
    // Both sides above would be equal if the translation gave nothing, so the text is checked on
    // its own.
    EXPECT_FALSE(message->string().empty());
    EXPECT_EQ(message->fontFile(), "NanumGothicEB.ttf");
    EXPECT_FLOAT_EQ(message->fontSize(), 18 * game->fontScale);
    EXPECT_EQ(message->dimensions(), engine::Size(500 * game->fontScale, 150 * game->fontScale));
    EXPECT_EQ(message->alignment(), engine::TextAlignment::Center);
    EXPECT_EQ(message->anchorPoint(), engine::Point(0.5f, 1));
    EXPECT_EQ(message->color(), game->colorBrown);
    EXPECT_EQ(message->position(), engine::Point(395, 245));

    auto* menu = dynamic_cast<engine::Menu*>(popup->children()[2]);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->zOrder(), 2);
    EXPECT_EQ(menu->position(), engine::Point(size.width / 2, 10));
    ASSERT_EQ(menu->childCount(), 1u);
    auto* ok = dynamic_cast<engine::MenuItemImage*>(menu->children()[0]);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->position(), engine::Point(0, 0));
    EXPECT_EQ(ok->normalImage()->textureFile(), "image/ko/popup_bt_ok.png");
    EXPECT_EQ(ok->selectedImage()->textureFile(), "image/ko/popup_bt_ok_on.png");

    // The button asks for the app's update page; the chain stays stopped.
    java.clear();
    // Stands in for the tap. The list must hold this one call and nothing else.
    ok->activate();
    EXPECT_EQ(java.calls(), (std::vector<JavaCall>{{"showUpdatePage", "update", false}}));
    stepSeconds(1);
    EXPECT_FALSE(game->friends);
}

// A build without levels would leave every later screen indexing empty lists.
struct MissingLevelsCase {
    // Becomes the last part of the test's name, so letters, digits and underscores only.
    const char* name;
    const char* file;  // the English catalogue; null writes none
};

class CatalogueBuildWithoutLevels : public CatalogueBuild,
                                    public testing::WithParamInterface<MissingLevelsCase> {};

TEST_P(CatalogueBuildWithoutLevels, StopsWithTheDataErrorAlert) {
    // A null file leaves even the folder unmade here, so the build meets no file at all; the other
    // case gives it a list that lacks the levels.
    if (const char* file = GetParam().file) {
        ASSERT_TRUE(engine::FileUtils::shared().makeDirs(writable.file("data")));
        ASSERT_TRUE(engine::FileUtils::shared().write(writable.file("data/dataEN.plist"), file));
    }
    Game* game = build("en");
    ASSERT_NE(game, nullptr);
    stepSeconds(1);
    // The whole list of calls is compared: the alert goes out once and nothing goes with it.
    EXPECT_EQ(java.calls(), (std::vector<JavaCall>{{"doDataErrorAlert", "1", true}}));
    // The list is there but empty, so its count can be read even after the failed build.
    EXPECT_EQ(game->levels->count(), 0u);
    // The expansions are the game's own and come whether or not the file was read.
    ASSERT_TRUE(game->extendItems);
    EXPECT_EQ(game->extendItems->count(), 10u);
    // Still the 100 set before the build: it stopped before the bar and before the animations.
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 100);
    EXPECT_EQ(engine::AnimationCache::shared().count(), 0u);
    EXPECT_FALSE(popupShown(game));
}

// The second text is a complete plist with one drink in it, so the alert there comes from the
// absent levels and not from a file that cannot be found.
INSTANTIATE_TEST_SUITE_P(
    Files, CatalogueBuildWithoutLevels,
    testing::Values(MissingLevelsCase{"MissingFile", nullptr},
                    MissingLevelsCase{"NoLevelKey",
                                      "<plist><dict><key>drink</key><array><string>"
                                      "Tea:0:1:1:0:1:30:90:0:25:4:12:4:5:10:21:1:0"
                                      "</string></array></dict></plist>"}),
    [](const testing::TestParamInfo<MissingLevelsCase>& info) { return info.param.name; });

}  // namespace
