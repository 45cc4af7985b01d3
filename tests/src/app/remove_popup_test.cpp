// Popup teardown: each id takes its popup's nodes out of the scene, clears every field that
// pointed at them and purges exactly what its builder loaded into the caches.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/actions/actions.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "testkit/game_fixture.h"
#include "testkit/image_files.h"

namespace {

using Names = std::vector<std::string>;

// Both ends count and nothing is zero-padded: numbered("mix_", 1, 16, ".png") gives mix_1.png to
// mix_16.png. Callers that need a padded digit put the zero in the prefix, as
// "contest_gift_cloud_0" does. A first above last gives an empty list.
Names numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    Names names;
    for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

// Builds a popup the way its screen's builder would: nodes in the Game layer's tree, the
// fields pointing at them, sheets, frames and animations in the caches. It holds every node
// it made, and notes what the teardown must purge and what it must leave.
class PopupBuilder {
  public:
    explicit PopupBuilder(Game& game) : game_(game) {}

    // Takes the field by reference so that the Game's own pointer is set. Call it before the other
    // makers, since they need a parent. The root is the one node a builder hangs straight on the
    // Game, which is why the test expects the child count to fall by exactly one.
    engine::Sprite* root(engine::Sprite*& field) {
        auto root = engine::Sprite::create();
        game_.addChild(root.get(), 255);
        field = hold(root.get());
        label(root.get());  // a part no field names, which goes with the root
        return root.get();
    }
    // An animated sprite runs an endless action, which can't finish by itself. A count of zero
    // running actions after the teardown therefore shows that the action was stopped.
    engine::Sprite* sprite(engine::Node* parent, bool animated = false) {
        auto sprite = engine::Sprite::create();
        if (animated)
            sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
        parent->addChild(sprite.get());
        return hold(sprite.get());
    }
    // The text "7" matters: the money refresh test looks for it to prove that a torn down label
    // was not rewritten.
    engine::Label* label(engine::Node* parent) {
        auto label = engine::Label::create("7", "NanumGothicEB.ttf", 20);
        parent->addChild(label.get());
        return hold(label.get());
    }
    engine::Node* node(engine::Node* parent) {
        auto node = engine::Layer::create();
        parent->addChild(node.get());
        return hold(node.get());
    }
    engine::ProgressTimer* bar(engine::Node* parent) {
        auto bar = engine::ProgressTimer::create(engine::Sprite::create().get());
        parent->addChild(bar.get());
        return hold(bar.get());
    }
    // Consecutive buttons under one parent share a menu; a change of parent starts a new one.
    // Settings puts its tabs, arrows and switches on the root and so gets a single menu, even with
    // sprites made in between. Going back to an earlier parent would make another menu there. The
    // menu goes into held too, so the test checks it like any other node.
    engine::MenuItemImage* button(engine::Node* parent) {
        if (!menu_ || menu_->parent() != parent) {
            auto menu = engine::Menu::create();
            parent->addChild(menu.get());
            menu_ = hold(menu.get());
        }
        auto item = engine::MenuItemImage::create("");
        menu_->addChild(item.get());
        return hold(item.get());
    }

    // A sheet with its picture: the frames it names and one cut from its picture by hand
    // under a name it does not list.
    void sheet(const std::string& plist, const std::string& picture, bool purged = true) {
        // Six is the length of ".plist": "image/ui/popup/light.plist" becomes
        // "image/ui/popup/light". The stem keeps its folder, so frame names from different sheets
        // don't collide.
        const std::string stem = plist.substr(0, plist.size() - 6);
        const Names listed = {stem + "_frame_a.png", stem + "_frame_b.png"};
        std::string text = "<plist version=\"1.0\"><dict><key>frames</key><dict>";
        for (const std::string& name : listed)
            text += "<key>" + name +
                    "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                    "<key>w</key><integer>8</integer><key>h</key><integer>8</integer></dict>";
        text += "</dict></dict></plist>";
        // The folder must exist before the files are written, and both files before the sheet is
        // loaded. The ASSERT macros need a void function and leave only this helper when they
        // fail: the calling test runs on, and the sheet's names are then recorded in neither list.
        engine::FileUtils& files = engine::FileUtils::shared();
        const std::string folder = plist.substr(0, plist.rfind('/'));
        ASSERT_TRUE(files.makeDirs(folder));
        ASSERT_TRUE(files.write(plist, text));
        ASSERT_TRUE(testkit::writePng(files.fullPath(picture), 16, 16));
        // Two is the number of listed names, so this catches a plist text that no longer parses as
        // intended.
        ASSERT_EQ(engine::SpriteFrameCache::shared().addSpriteFramesWithFile(plist), 2u);

        // The plist text names no picture, so this lookup also checks that loading the sheet put
        // its picture in the cache under the path the teardown is expected to purge.
        engine::Texture* texture = engine::TextureCache::shared().textureForKey(picture);
        ASSERT_NE(texture, nullptr);
        // The cut frame takes the lower right quarter of the 16 by 16 picture. As the plist
        // doesn't list it, a purge that went only by the plist's names would leave it behind;
        // expecting it gone requires a purge by texture.
        const std::string cut = stem + "_cut_by_hand.png";
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::makeRef<engine::SpriteFrame>(cut, texture, engine::Rect(8, 8, 8, 8)).get(),
            cut);

        Names& frames = purged ? purgedFrames : keptFrames;
        frames.insert(frames.end(), listed.begin(), listed.end());
        frames.push_back(cut);
        (purged ? purgedTextures : keptTextures).push_back(picture);
    }
    // Frames added on their own, from a picture no purge names.
    void frames(const Names& names, bool purged = true) {
        // The frames share this texture, which is recorded neither as purged nor as kept. Dropping
        // a sheet's picture can't reach them, so they go only if the teardown removes them by
        // name.
        engine::Texture* loose = engine::TextureCache::shared().addImage("image/loose.png");
        for (const std::string& name : names) {
            engine::SpriteFrameCache::shared().addSpriteFrame(
                engine::makeRef<engine::SpriteFrame>(name, loose, engine::Rect(0, 0, 4, 4)).get(),
                name);
            (purged ? purgedFrames : keptFrames).push_back(name);
        }
    }
    // The animations have no frames, because the checks ask only whether a name is in the cache.
    void animations(const Names& names, bool purged = true) {
        for (const std::string& name : names) {
            auto animation = engine::makeRef<engine::Animation>(
                std::vector<engine::RefPtr<engine::SpriteFrame>>{}, 0.1f);
            engine::AnimationCache::shared().addAnimation(animation.get(), name);
            (purged ? purgedAnimations : keptAnimations).push_back(name);
        }
    }
    void texture(const std::string& path, bool purged = true) {
        engine::TextureCache::shared().addImage(path);
        (purged ? purgedTextures : keptTextures).push_back(path);
    }

    // The light sheet the gift box and the roulette share.
    void lightSheet() {
        frames({"twinkle_01.png", "twinkle_02.png", "light_pink01.png"});
        animations({"twinkle_ani"});
        sheet("image/ui/popup/light.plist", "image/ui/popup/light.png");
    }

    // Compares by identity. The test uses it to show that a parent left on a detached node is
    // itself one of the popup's nodes and not part of the live scene.
    bool holds(const engine::Node* node) const {
        for (const engine::RefPtr<engine::Node>& h : held)
            if (h.get() == node) return true;
        return false;
    }

    // Each entry adds one reference, which keeps the nodes readable after the teardown and sets
    // the baseline for the reference counts. A node must be entered exactly once, or the expected
    // counts of one and two no longer fit.
    std::vector<engine::RefPtr<engine::Node>> held;
    // The teardown must empty the caches of the purged names and leave the kept ones. The makers
    // sort each name by their purged flag, and the main test reads all six lists after the
    // teardown.
    Names purgedFrames, purgedAnimations, purgedTextures;
    Names keptFrames, keptAnimations, keptTextures;

  private:
    // Returns the pointer with its own type, so a maker can hand back a Label or a MenuItemImage
    // although held stores plain nodes.
    template <typename T>
    T* hold(T* node) {
        held.emplace_back(node);
        return node;
    }

    Game& game_;
    // Doesn't own the menu; the entry in held keeps it alive for as long as the builder exists.
    engine::Menu* menu_ = nullptr;
};

using Fields = std::vector<const void*>;

// Takes the array by reference so that its length is deduced and no slot can be missed. The
// pointers are copied as they are at the call, so a list made before the teardown would still show
// the old values.
template <typename T, size_t N>
void addAll(Fields& fields, T* const (&array)[N]) {
    for (T* p : array) fields.push_back(p);
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores. The id may repeat, as 10 does for the different screen
// widths.
struct PopupCase {
    const char* name;
    int id;
    int screenWidth;
    std::function<void(Game&, PopupBuilder&)> build;
    // Every field the teardown must leave null.
    std::function<Fields(const Game&)> fields;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// PopupCase. A failing row then prints as, for example, "Roulette (id 8)" instead of raw bytes.
void PrintTo(const PopupCase& c, std::ostream* out) {
    *out << c.name << " (id " << c.id << ")";
}

// The promotion test as built on wide screens, with the small set loaded by some other
// screen, which must stay.
void buildWidePromotion(Game& g, PopupBuilder& b) {
    engine::Sprite* root = b.root(g.promotionView);
    // The loop variable is a reference to the Game's array slot. With a plain pointer only a copy
    // would be set, the fields would stay as they were, and the later check for null would prove
    // nothing.
    for (engine::Sprite*& cook : g.promotionViewParts.promotionCooks) cook = b.sprite(root, true);
    for (engine::Sprite*& digit : g.promotionViewParts.timeDigits) digit = b.sprite(root);
    for (int c = 1; c <= 3; ++c) {
        const std::string n = std::to_string(c);
        // Over the three passes this loads 36 frames, character1_1.png to character3_12.png, and
        // the next line adds six animations.
        b.frames(numbered("character" + n + "_", 1, 12, ".png"));
        b.animations({"contestMakeAni_" + n, "contestMakeCompleteAni_" + n});
    }
    for (int s = 1; s <= 3; ++s) {
        const std::string base = "image/ui/contest/contestAni" + std::to_string(s);
        b.sheet(base + ".plist", base + ".png");
    }
    b.sheet("image/ui/contest/contestAni_320.plist", "image/ui/contest/contestAni_320.png", false);
    // These names lie just past the purged ranges, one beyond the last frame and one beyond the
    // last character, so a purge that runs too far or matches by prefix fails here.
    b.frames({"character1_13.png", "character4_1.png"}, false);
}

// On small screens: the small set goes, a wide sheet loaded elsewhere stays.
void buildNarrowPromotion(Game& g, PopupBuilder& b) {
    engine::Sprite* root = b.root(g.promotionView);
    for (engine::Sprite*& cook : g.promotionViewParts.promotionCooks) cook = b.sprite(root, true);
    for (engine::Sprite*& digit : g.promotionViewParts.timeDigits) digit = b.sprite(root);
    // Only the second character's twelve frames and two animations are loaded here, against three
    // characters in the wide build.
    b.frames(numbered("character2_", 1, 12, ".png"));
    b.animations({"contestMakeAni_2", "contestMakeCompleteAni_2"});
    b.sheet("image/ui/contest/contestAni_320.plist", "image/ui/contest/contestAni_320.png");
    b.sheet("image/ui/contest/contestAni1.plist", "image/ui/contest/contestAni1.png", false);
}

// Shared by all four promotion rows: the width changes what is in the caches, not which fields
// must be cleared.
Fields promotionFields(const Game& g) {
    Fields f = {g.promotionView};
    addAll(f, g.promotionViewParts.promotionCooks);
    addAll(f, g.promotionViewParts.timeDigits);
    return f;
}

// Covers ids 1 to 15, with id 10 in four rows. In each row the build function and the field list
// must agree: a field that is built but not listed goes unchecked, and one that is listed but not
// built says little when it is null.
const PopupCase kPopupCases[] = {
    {"MixingGame", 1, 960,
     [](Game& g, PopupBuilder& b) {
         // The reference matters: a copy of the parts would be filled while the Game's own fields
         // stayed untouched.
         auto& p = g.playContestGameViewParts;
         engine::Sprite* root = b.root(g.playContestGameView);
         p.mixAnimation = b.sprite(root, true);
         p.twinkle = b.sprite(root, true);
         p.gauge = b.bar(root);
         for (engine::Sprite*& digit : p.timeDigits) digit = b.sprite(root);
         b.frames({"mix_twinkle_1.png", "mix_twinkle_2.png"});
         b.animations({"mix_twinkle"});
         b.sheet("image/ui/contest/contestLight.plist", "image/ui/contest/contestLight.png");
         b.frames(numbered("mix_", 1, 16, ".png"));
         b.animations(numbered("gameMixAni_", 1, 4, ""));
         b.sheet("image/ui/contest/mixAni.plist", "image/ui/contest/mixAni.png");
         // One past the end of each numbered range, mix_16.png and gameMixAni_4, to catch a loop
         // that purges one too many.
         b.frames({"mix_17.png"}, false);
         b.animations({"gameMixAni_5"}, false);
     },
     [](const Game& g) {
         auto& p = g.playContestGameViewParts;
         Fields f = {g.playContestGameView, p.mixAnimation, p.twinkle, p.gauge};
         addAll(f, p.timeDigits);
         return f;
     }},
    {"Profile", 2, 960,
     [](Game& g, PopupBuilder& b) {
         engine::Sprite* root = b.root(g.profileView);
         g.profileViewParts.profileNode = b.node(root);
         // The picture sits inside the profile node and leaves the scene with it, yet its field
         // must be cleared as well.
         g.profileViewParts.profilePicture = b.sprite(g.profileViewParts.profileNode);
     },
     [](const Game& g) {
         return Fields{g.profileView, g.profileViewParts.profileNode,
                       g.profileViewParts.profilePicture};
     }},
    {"ProfileEdit", 3, 960,
     [](Game& g, PopupBuilder& b) {
         engine::Sprite* root = b.root(g.profileEditView);
         g.profileViewParts.profileEditPicture = b.sprite(root);
         // The builder has no maker for text fields, so the steps are done by hand: attach, set
         // the field, add to held. Without the last one the node would escape the checks on scene,
         // actions and references.
         auto field =
             engine::TextField::create("Enter Cafe Name", engine::Size(200, 30),
                                       engine::TextAlignment::Left, "NanumGothicEB.ttf", 30);
         root->addChild(field.get());
         g.profileViewParts.cafeNameField = field.get();
         b.held.emplace_back(field.get());
     },
     [](const Game& g) {
         return Fields{g.profileEditView, g.profileViewParts.profileEditPicture,
                       g.profileViewParts.cafeNameField};
     }},
    {"ContestWin", 4, 960,
     [](Game& g, PopupBuilder& b) {
         auto& p = g.contestResultViewParts;
         engine::Sprite* root = b.root(g.contestResultView);
         p.backLight = b.sprite(root, true);
         // The gift box is a child of the back light and both run endless actions, so the teardown
         // must stop actions below the root's direct children too.
         p.giftBox = b.sprite(p.backLight, true);
         p.twinkle = b.sprite(root, true);
         p.prizeList = b.sprite(root);
         p.openButton = b.button(root);
         p.closeButton = b.button(root);
         b.lightSheet();
         b.frames({"contest_gift_boxbacklight_01.png", "contest_gift_boxbacklight_02.png"});
         b.animations({"box_back_red_light"});
         b.frames(numbered("contest_gift_cloud_0", 1, 4, ".png"));
         b.animations({"gift_cloud"});
         b.frames(numbered("contest_gift_box_0", 1, 4, ".png"));
         b.animations({"contest_box_ani"});
     },
     [](const Game& g) {
         auto& p = g.contestResultViewParts;
         return Fields{g.contestResultView, p.giftBox,    p.backLight,  p.twinkle,
                       p.prizeList,         p.openButton, p.closeButton};
     }},
    {"ContestLost", 5, 960, [](Game& g, PopupBuilder& b) { b.root(g.failContestView); },
     [](const Game& g) { return Fields{g.failContestView}; }},
    {"MiniGameStart", 6, 960, [](Game& g, PopupBuilder& b) { b.root(g.playGameMainView); },
     [](const Game& g) { return Fields{g.playGameMainView}; }},
    {"StaffHiring", 7, 960,
     [](Game& g, PopupBuilder& b) {
         auto& p = g.employViewParts;
         engine::Sprite* root = b.root(g.employView);
         p.pagePicture = b.sprite(root);
         for (engine::MenuItemImage*& button : p.hireButtons) button = b.button(root);
         for (engine::Sprite*& icon : p.currencyIcons) icon = b.sprite(root);
         for (engine::Label*& label : p.priceLabels) label = b.label(root);
         for (engine::MenuItemImage*& arrow : p.arrows) arrow = b.button(root);
         for (engine::Sprite*& dot : p.pageDots) dot = b.sprite(root);
     },
     [](const Game& g) {
         auto& p = g.employViewParts;
         Fields f = {g.employView, p.pagePicture};
         addAll(f, p.hireButtons);
         addAll(f, p.currencyIcons);
         addAll(f, p.priceLabels);
         addAll(f, p.arrows);
         addAll(f, p.pageDots);
         return f;
     }},
    {"Roulette", 8, 960,
     [](Game& g, PopupBuilder& b) {
         auto& p = g.lottoViewParts;
         engine::Sprite* root = b.root(g.lottoView);
         p.board = b.sprite(root, true);
         p.machine = b.sprite(root, true);
         p.twinkle = b.sprite(root, true);
         p.light = b.sprite(root, true);
         p.question = b.sprite(p.machine, true);
         // Labels drawn on the board, so they go with it before their own turn comes.
         g.lottoViewParts.lottoCoinLabel = b.label(p.board);
         g.lottoViewParts.lottoCashLabel = b.label(p.board);
         p.congratulationLabel = b.label(p.board);
         p.amountLabel = b.label(root);
         p.receivedLabel = b.label(root);
         p.prize = b.sprite(root, true);
         p.closeButton = b.button(root);
         p.startButton = b.button(root);
         b.lightSheet();
         b.frames({"roulette_light_01.png", "roulette_light_02.png"});
         b.animations({"lotto_machine"});
         b.frames({"roulette_q_01.png", "roulette_q_02.png"});
         b.animations({"lotto_question"});
         // These belong to no animation made here, so they show that loose frames are purged in
         // their own right and not only along with an animation.
         b.frames({"roulette_item_01.png", "roulette_item_02.png", "roulette_item_03.png",
                   "roulette_pin.png", "roulette_star.png", "roulette_board.png"});
         b.sheet("image/ui/popup/roulette.plist", "image/ui/popup/roulette.png");
     },
     [](const Game& g) {
         auto& p = g.lottoViewParts;
         return Fields{g.lottoView,
                       p.machine,
                       p.board,
                       p.twinkle,
                       p.light,
                       p.question,
                       p.prize,
                       g.lottoViewParts.lottoCoinLabel,
                       g.lottoViewParts.lottoCashLabel,
                       p.congratulationLabel,
                       p.amountLabel,
                       p.receivedLabel,
                       p.closeButton,
                       p.startButton};
     }},
    {"LevelUp", 9, 960,
     [](Game& g, PopupBuilder& b) {
         engine::Sprite* root = b.root(g.levelUpView);
         g.levelUpViewParts.levelUpEffect = b.sprite(root, true);
     },
     [](const Game& g) {
         return Fields{g.levelUpView, g.levelUpViewParts.levelUpEffect};
     }},
    {"PromotionTestWide", 10, 960, buildWidePromotion, promotionFields},
    {"PromotionTestNarrow", 10, 480, buildNarrowPromotion, promotionFields},
    // The sheets follow the width: the small set below 700 pixels only.
    {"PromotionTestAt700", 10, 700, buildWidePromotion, promotionFields},
    {"PromotionTestAt699", 10, 699, buildNarrowPromotion, promotionFields},
    {"MasteryBook", 11, 960,
     [](Game& g, PopupBuilder& b) {
         auto& p = g.masteryViewParts;
         engine::Sprite* root = b.root(g.masteryView);
         // The header fields are plain Node pointers, so sprites and labels alike can stand in
         // them.
         for (engine::Node*& header : p.header) header = b.sprite(root);
         // A part page: three achievement rows and two recipe rows, parts inside their rows.
         for (int row = 0; row < 3; ++row) {
             p.achieveRows[row] = b.sprite(root);
             for (engine::Node*& part : p.achieveRowParts[row]) part = b.label(p.achieveRows[row]);
         }
         for (int row = 0; row < 2; ++row) {
             p.recipeRows[row] = b.sprite(root);
             for (engine::Node*& part : p.recipeRowParts[row]) part = b.sprite(p.recipeRows[row]);
         }
         // Pictures loaded directly, without a sheet. The test also keeps
         // image/ui/achieve/keep.png in the same folder, so a purge of the whole folder would
         // fail.
         b.texture("image/ui/achieve/mastery_rogo.png");
         b.texture("image/ui/achieve/achi_rogo.png");
     },
     [](const Game& g) {
         auto& p = g.masteryViewParts;
         Fields f = {g.masteryView};
         addAll(f, p.header);
         addAll(f, p.achieveRows);
         addAll(f, p.recipeRows);
         // addAll takes a one-dimensional array, hence the call for each row. The row must be a
         // reference, as a copy would decay to a pointer and lose its length. The whole arrays are
         // listed, so slots beyond the three and two rows built must be null too.
         for (auto& row : p.achieveRowParts) addAll(f, row);
         for (auto& row : p.recipeRowParts) addAll(f, row);
         return f;
     }},
    {"FriendLoading", 12, 960,
     [](Game& g, PopupBuilder& b) {
         engine::Sprite* root = b.root(g.friendLoadingView);
         g.friendLoadingViewParts.friendLoadingTipLabel = b.label(root);
     },
     [](const Game& g) {
         return Fields{g.friendLoadingView, g.friendLoadingViewParts.friendLoadingTipLabel};
     }},
    {"ContestList", 13, 960,
     [](Game& g, PopupBuilder& b) {
         auto& p = g.contestViewParts;
         engine::Sprite* root = b.root(g.contestView);
         // The same steps as the builder's bar method, written out; the entry in held brings the
         // bar under the same checks.
         auto bar = engine::ProgressTimer::create(engine::Sprite::create().get());
         root->addChild(bar.get());
         p.heartBar = bar.get();
         b.held.emplace_back(bar.get());
         p.heartLabel = b.label(root);
         g.contestViewParts.contestCoinLabel = b.label(root);
         p.contentLayer = b.node(root);
         // No field points at these. They share one menu inside the content layer, so they must
         // leave the scene through their ancestors, and the test still finds them through held.
         for (int i = 0; i < 4; ++i) b.button(p.contentLayer);  // the contest cards
         for (engine::Label*& label : p.standbyLabels) label = b.label(p.contentLayer);
     },
     [](const Game& g) {
         auto& p = g.contestViewParts;
         Fields f = {g.contestView, p.heartBar, p.heartLabel, g.contestViewParts.contestCoinLabel,
                     p.contentLayer};
         addAll(f, p.standbyLabels);
         return f;
     }},
    {"ContestDetails", 14, 960, [](Game& g, PopupBuilder& b) { b.root(g.contestInfoView); },
     [](const Game& g) { return Fields{g.contestInfoView}; }},
    {"Settings", 15, 960,
     [](Game& g, PopupBuilder& b) {
         auto& p = g.settingViewParts;
         engine::Sprite* root = b.root(g.settingView);
         for (engine::MenuItemImage*& tab : p.tabButtons) tab = b.button(root);
         for (engine::MenuItemImage*& arrow : p.helpArrows) arrow = b.button(root);
         p.helpPicture = b.sprite(root);
         b.sprite(p.helpPicture);
         for (engine::Sprite*& dot : p.helpPageDots) dot = b.sprite(root);
         // This field sits on the Game itself and not among the settings parts, though it belongs
         // to the same popup and must be cleared with it.
         g.creditView = b.sprite(root);
         b.label(g.creditView);
         for (engine::MenuItemImage*& option : p.switches) option = b.button(root);
     },
     [](const Game& g) {
         auto& p = g.settingViewParts;
         Fields f = {g.settingView, p.helpPicture, g.creditView};
         addAll(f, p.tabButtons);
         addAll(f, p.helpArrows);
         addAll(f, p.helpPageDots);
         addAll(f, p.switches);
         return f;
     }},
};

// GameFixture supplies launch, and WithParamInterface supplies GetParam with the current table
// row.
class RemovePopupTest : public testkit::GameFixture,
                        public ::testing::WithParamInterface<PopupCase> {};

TEST_P(RemovePopupTest, TakesThePopupOutOfTheSceneAndPurgesWhatItsBuilderLoaded) {
    const PopupCase& c = GetParam();
    // Integer division gives 640 for a width of 960 and 320 for 480. Widths 700 and 699 both give
    // 466, so those two rows differ in width alone.
    Game* g = launch(c.screenWidth, c.screenWidth * 2 / 3);
    PopupBuilder b(*g);
    // What other screens keep in the caches.
    b.sheet("image/keep.plist", "image/keep.png", false);
    b.animations({"keep_ani", "light"}, false);
    b.texture("image/ui/achieve/keep.png", false);
    c.build(*g, b);
    // Counted after the build, so it includes the popup's root. Parts deeper in the tree don't
    // change it.
    const size_t gameChildren = g->childCount();

    g->removePopup(c.id);

    // The loop variable is a reference on purpose: a copied RefPtr would add a reference and upset
    // the counts below.
    for (const engine::RefPtr<engine::Node>& node : b.held) {
        SCOPED_TRACE(node->kind());
        EXPECT_FALSE(g->isAncestorOf(node.get()));
        EXPECT_FALSE(node->isRunning());
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        // Nothing but the test holds it, or a detached node the test holds: a button may
        // still sit in its menu. Once the test lets go, all of it is freed.
        engine::Node* parent = node->parent();
        if (parent) {
            EXPECT_TRUE(b.holds(parent));
            // One reference from held and one from the parent's child list. A third would mean
            // that something else, such as the scene or a running action, still keeps the node.
            EXPECT_EQ(node->refCount(), 2u);
        } else {
            EXPECT_EQ(node->refCount(), 1u);
        }
    }
    // The field list is made here, after the teardown, because it holds copies of the pointers.
    for (const void* field : c.fields(*g)) EXPECT_EQ(field, nullptr);
    EXPECT_EQ(g->childCount(), gameChildren - 1);

    auto& frames = engine::SpriteFrameCache::shared();
    auto& animations = engine::AnimationCache::shared();
    auto& textures = engine::TextureCache::shared();
    for (const std::string& name : b.purgedFrames) EXPECT_FALSE(frames.contains(name)) << name;
    for (const std::string& name : b.purgedAnimations)
        EXPECT_FALSE(animations.contains(name)) << name;
    // Textures are checked apart from frames: a sheet's frames could all be gone while its picture
    // still took up memory.
    for (const std::string& path : b.purgedTextures) EXPECT_FALSE(textures.contains(path)) << path;
    for (const std::string& name : b.keptFrames) EXPECT_TRUE(frames.contains(name)) << name;
    for (const std::string& name : b.keptAnimations) EXPECT_TRUE(animations.contains(name)) << name;
    for (const std::string& path : b.keptTextures) EXPECT_TRUE(textures.contains(path)) << path;

    // Torn down already: the second call finds nothing to do.
    const size_t frameCount = frames.count();
    g->removePopup(c.id);
    EXPECT_EQ(g->childCount(), gameChildren - 1);
    EXPECT_EQ(frames.count(), frameCount);
}

// The row's name ends the test's name, so a single case can be picked with a filter on, say,
// Roulette.
INSTANTIATE_TEST_SUITE_P(EveryId, RemovePopupTest, ::testing::ValuesIn(kPopupCases),
                         [](const ::testing::TestParamInfo<PopupCase>& info) {
                             return std::string(info.param.name);
                         });

using RemovePopupEdgeTest = testkit::GameFixture;

// Two popups stay up while every other id is torn down, so clearing the wrong view or purging for
// an unbuilt popup shows.
TEST_F(RemovePopupEdgeTest, PopupsNotBuiltAndOtherIdsAreLeftAlone) {
    Game* g = launch(960, 640);
    PopupBuilder b(*g);
    b.root(g->failContestView);
    b.root(g->contestInfoView);
    // mix_twinkle is purged by id 1 and twinkle_ani by ids 4 and 8, none of which is built here.
    // Both must survive, so the purge has to depend on the popup being up.
    b.animations({"mix_twinkle", "twinkle_ani"}, false);
    const size_t children = g->childCount();

    // 0 and 16 sit right outside the valid range of 1 to 15; -1 and 100 are further off.
    for (int id : {-1, 0, 16, 100}) g->removePopup(id);
    // Ids whose popups were never built, purge lists included.
    for (int id : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15}) g->removePopup(id);

    EXPECT_EQ(g->childCount(), children);
    EXPECT_NE(g->failContestView, nullptr);
    EXPECT_NE(g->contestInfoView, nullptr);
    EXPECT_TRUE(engine::AnimationCache::shared().contains("mix_twinkle"));
    EXPECT_TRUE(engine::AnimationCache::shared().contains("twinkle_ani"));
}

TEST_F(RemovePopupEdgeTest, MoneyRefreshesLeaveTheTornDownRouletteAlone) {
    Game* g = launch(960, 640);
    PopupBuilder b(*g);
    engine::Sprite* root = b.root(g->lottoView);
    // The extra reference keeps the label readable after the teardown, so its text can be checked
    // even though the Game no longer points at it.
    engine::RefPtr<engine::Label> coins = b.label(root);
    g->lottoViewParts.lottoCoinLabel = coins.get();
    g->removePopup(8);

    // Any amount that doesn't print as "7" would do. If the refresh still reached the old label,
    // its text would change and the check below would fail.
    g->coin = 4200;
    g->setCoinAndCash();

    EXPECT_EQ(coins->string(), "7");
    EXPECT_EQ(g->lottoView, nullptr);
}

}  // namespace
