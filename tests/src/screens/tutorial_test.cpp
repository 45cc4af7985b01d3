// The tutorial on the new player's shop: the welcome popup, the arrow of every step with its
// turn, motion, holder and depth, the six tutorial quests' completions, the end with the
// first sync, the whole run from step 1 to 52, and the restart of an interrupted tutorial.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/array.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "save/new_player_text.h"
#include "testkit/image_files.h"
#include "testkit/shop_fixture.h"

namespace {

using engine::Node;
using engine::Point;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Arrows are recognised by this path: collectArrows compares it with each sprite's texture file,
// and two tests ask the texture cache for it, once while the welcome shows and once after the end.
constexpr const char* kArrow = "image/ui/popup/tutorial_arrow_1.png";
constexpr float kArrowWidth = 40;
constexpr float kArrowHeight = 60;
// The script must outlast the longest test, the run through all the steps, for its draws to stay
// fixed at 1. A test that plays much longer needs a larger count.
constexpr int kScriptedDraws = 4000;

// Half the content size is the middle in the node's own space, measured from its lower left corner
// whatever the anchor is. A 100 by 40 button gives (50, 20), which the conversion then carries
// through the scale and position of the node and its parents.
Point worldCentre(const Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
}

// The first button with the tag under the node, depth first.
engine::MenuItem* buttonUnder(const Node* node, int tag) {
    // A popup that is not built yet is a null field, so a null node means "not found" here. The
    // tables can therefore name popups that open later.
    if (!node) return nullptr;
    for (Node* child : node->children()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        // A child is tested before its own children, and the search descends into nodes that are
        // not buttons, because the items sit inside a menu. Where two buttons share a tag, the
        // earlier one in child order wins.
        if (item && item->tag() == tag) return item;
        if (engine::MenuItem* found = buttonUnder(child, tag)) return found;
    }
    return nullptr;
}

// Every arrow anywhere under the node.
void collectArrows(Node* node, std::vector<Node*>& found) {
    // The node passed in is not tested itself, just what is below it. A parent is listed before
    // its children, so the order is stable when a test compares the list with ElementsAre.
    for (Node* child : node->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->textureFile() == kArrow) found.push_back(sprite);
        collectArrows(child, found);
    }
}

// Null when the boxes are not loaded or no box has exactly this cell. With two boxes on one cell
// the first in the list is returned.
Box* objectOn(const Game* g, Point cell) {
    for (size_t i = 0; g->boxes && i < g->boxes->count(); ++i)
        if (g->boxes->at(i)->cell == cell) return g->boxes->at(i);
    return nullptr;
}

// The tests start a game with startNewPlayer and then either set tutorialStep by hand and call
// refreshTutorial, or tap their way through the steps. Time passes just when frames are stepped,
// so motions and popups move no further than a test asks.
class TutorialTest : public testkit::ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The base set-up comes first and this picture is put in place before any game is
        // launched, so that the arrow has a texture to load.
        ASSERT_TRUE(testkit::placePicture(assets, kArrow, static_cast<int>(kArrowWidth),
                                          static_cast<int>(kArrowHeight)));
    }
    void TearDown() override {
        // The scripted draws are global state. Left in place, they would decide the random draws
        // of the next test.
        engine::Random::clearScript();
        ShopFixture::TearDown();
    }

    // A player without a save, as Java answers for one, once the game has started.
    Game* startNewPlayer(const std::string& answer = "no_data", int width = 960, int height = 640) {
        // Draws of 1 ask for no server sync.
        engine::Random::script(std::vector<long>(kScriptedDraws, 1));
        // A failed launch comes back as null and is handed on, which is why the tests assert the
        // result before touching the game.
        Game* g = launchWithCatalogue("en", width, height);
        if (!g) return nullptr;
        // The answer is either "no_data" for a player without a save or the text of a save, as the
        // restart test passes it.
        loadAnswer(g, answer);
        // The main timer being scheduled is taken as the sign that loading is over. The limit of
        // 100 frames keeps a game that does not start from hanging the test; the check below then
        // reports it.
        for (int i = 0; i < 100 && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
        EXPECT_TRUE(g->isScheduled(&Game::mainTimer)) << "the game started";
        g->isSound = true;
        // Starting the game leaves sounds and Java calls in the records. They are cleared so that
        // a test sees what happened after this point.
        engine::AudioEngine::shared().clearCalls();
        java.clear();
        return g;
    }

    // The search starts at the game and not at tutorialArrow, so an arrow forgotten on an old
    // holder shows up as a second entry.
    std::vector<Node*> arrows() const {
        std::vector<Node*> found;
        collectArrows(game(), found);
        return found;
    }

    // A finger down and up on a point of the screen.
    void tapAt(Point at) {
        engine::TouchDispatcher& touches = engine::Director::shared().touchDispatcher();
        // Both events carry the same touch id, 1, so that they form one touch, and a frame runs
        // after each so the game can react to the press before the release.
        touches.touchesBegan({{1, at}});
        stepFrames(1);
        touches.touchesEnded({{1, at}});
        stepFrames(1);
    }
    void tapOn(const Node* node) { tapAt(worldCentre(node)); }
    void tapObjectOn(Point cell) {
        Game* g = game();
        const Box* box = objectOn(g, cell);
        // A failed assertion leaves this helper but not the test that called it, so the caller
        // goes on without a tap having been made.
        ASSERT_NE(box, nullptr);
        // The sprite's position is in the map layer's space, so that layer does the conversion to
        // the screen point.
        tapAt(g->mapLayer->convertToWorldSpace(box->sprite->position()));
    }

    // Frames until the step moves on, at most half a minute of them.
    void waitForStepAfter(int step) {
        // 600 frames for half a minute means 0.05 s a frame. Running out of frames is not reported
        // here; the caller compares the step afterwards.
        for (int i = 0; i < 600 && game()->tutorialStep == step; ++i) stepFrames(1);
    }
};

// --- The welcome popup ---

struct WelcomeCase {
    // One screen size with what is expected on it. On the half-size screen the popup's bottom edge
    // rises to 40 in place of 80, and the small trainer picture is drawn at scale 2, while the
    // background is the same picture at scale 2 on both.
    int width, height;
    float y;
    const char* background;
    float backgroundScale;
    const char* trainer;
    float trainerScale;
};

TEST_F(TutorialTest, TheWelcomePopupStandsAtTheBottomWithItsMessageAndTheArrowOnItsOk) {
    for (const WelcomeCase& c : {WelcomeCase{960, 640, 80, "image/ui/popup/tutorial_bg_s.png", 2,
                                             "image/ui/quest/quest_complated_05.png", 1},
                                 WelcomeCase{480, 320, 40, "image/ui/popup/tutorial_bg_s.png", 2,
                                             "image/ui/quest/quest_complated_05_s.png", 2}}) {
        SCOPED_TRACE(c.width);
        // Each screen size needs a game of its own. The first pass ends the set-up the framework
        // made, the second ends the first pass's, and the framework's own tear-down ends the last,
        // so the calls stay paired.
        TearDown();
        SetUp();
        Game* g = startNewPlayer("no_data", c.width, c.height);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->tutorialStep, 1);
        engine::Sprite* root = g->tutorialView;
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent(), g);
        EXPECT_EQ(root->zOrder(), 255);
        EXPECT_TRUE(root->isVisible());  // the game start shows it
        EXPECT_EQ(root->position(), Point(static_cast<float>(c.width / 2), c.y));
        EXPECT_FLOAT_EQ(root->scale(), g->uiScale);
        EXPECT_EQ(root->contentSize(), engine::Size(946, 270));
        EXPECT_EQ(root->anchorPoint(), Point(0.5f, 0));  // its bottom edge there

        std::vector<std::string> pictures;
        const engine::Label* message = nullptr;
        for (Node* child : root->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) message = label;
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The arrow is a child of the popup too and is checked on its own further down, so it
            // is kept out of the list of pictures.
            if (sprite && sprite->textureFile() != kArrow) {
                pictures.push_back(sprite->textureFile());
                EXPECT_FLOAT_EQ(sprite->scale(), sprite->textureFile() == c.background
                                                     ? c.backgroundScale
                                                     : c.trainerScale);
            }
        }
        // The order counts as well as the names: children of equal depth are drawn in this order,
        // so the background has to come before the trainer standing on it.
        EXPECT_THAT(pictures, ElementsAre(c.background, c.trainer));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->string(), g->translate("tutorial_message"));
        // The message has to hold a real line break, not the two characters of an escape as a text
        // file might carry them.
        EXPECT_NE(message->string().find("\n"), std::string::npos);
        EXPECT_FLOAT_EQ(message->fontSize(), 20 * g->fontScale);
        EXPECT_EQ(message->color(), engine::Color3B(126, 59, 0));
        EXPECT_EQ(message->anchorPoint(), Point(0.5f, 1));

        auto* ok = dynamic_cast<engine::MenuItemImage*>(buttonUnder(root, 0));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->normalImage()->textureFile(), "image/en/popup_bt_ok.png");
        EXPECT_EQ(ok->selectedImage()->textureFile(), "image/en/popup_bt_ok_on.png");

        // The step-1 arrow, over the OK button, on the popup at z 1.
        ASSERT_NE(g->tutorialArrow, nullptr);
        EXPECT_EQ(g->tutorialArrow->parent(), root);
        EXPECT_EQ(g->tutorialArrow->zOrder(), 1);
        EXPECT_EQ(g->tutorialArrow->rotation(), 0);
        // The two positions are compared without conversion although the button's is relative to
        // its menu. That holds as long as the menu sits at the popup's origin.
        EXPECT_FLOAT_EQ(g->tutorialArrow->position().x, ok->position().x);
        EXPECT_GT(g->tutorialArrow->position().y, ok->position().y);
        // The counterpart is in the test of the end, where the picture must have left the cache
        // again.
        EXPECT_TRUE(engine::TextureCache::shared().contains(kArrow));
    }
}

TEST_F(TutorialTest, TheWelcomeOkMovesOnOnlyAtStepOneAndTakesThePopupAway) {
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    engine::MenuItem* ok = buttonUnder(g->tutorialView, 0);
    ASSERT_NE(ok, nullptr);
    // This reference keeps the popup alive after the game drops it, so its visibility and parent
    // can still be read below.
    engine::RefPtr<engine::Sprite> popup(g->tutorialView);

    g->tutorialStep = 2;  // an older press arriving late
    g->tutorialCallback(ok);
    EXPECT_EQ(g->tutorialStep, 2);
    g->tutorialStep = 1;

    engine::AudioEngine::shared().clearCalls();
    tapOn(ok);
    EXPECT_EQ(g->tutorialStep, 2);
    // Exactly one click: the ignored press above came before the sounds were cleared, so this list
    // covers the tap alone.
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    EXPECT_EQ(g->tutorialView, nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->parent(), nullptr);
    // By now the arrow of step 2 stands on the game itself. A count of one shows that the popup's
    // arrow went with the popup.
    EXPECT_EQ(arrows().size(), 1u);
    EXPECT_EQ(g->tutorialArrow->parent(), g);
}

// --- The arrows ---

enum class Holder {
    // Which node the arrow is expected to be a child of. holderOf turns each value into the node
    // at the moment of the check, since popups and their pointers change during a test.
    welcome,
    hud,
    questPopup,
    oven,
    coffeeMachine,
    cookingMenu,
    cookInfo,
    editPanel,
    staffPopup,
    profilePopup,
    profileEditor
};
// A bob moves along y and leaves x alone; a swing moves along x and leaves y alone.
enum class Motion { bob, swing };

struct ArrowCase {
    int step;
    Holder holder;
    // The arrow's rotation in degrees. It also decides on which side of the target the test looks
    // for the arrow.
    float turn;
    Motion motion;
    // The node it points at: a HUD button, or the holder's button with this tag.
    std::function<Node*(Game*)> target = {};
    // Set where the arrow lies right on the centre of its target instead of beside it.
    bool onTarget = false;
};

Node* questButton(Game* g) {
    return g->questButton;
}
Node* toggleButton(Game* g) {
    return g->menuToggleButton;
}
Node* contestButton(Game* g) {
    return g->contestButton;
}
Node* barButton(Game* g, int tag) {
    // The list may hold empty places, so each entry is checked before its tag is read.
    for (engine::MenuItemImage* button : g->menuButtons)
        if (button && button->tag() == tag) return button;
    return nullptr;
}
std::function<Node*(Game*)> button(engine::Sprite* Game::*root, int tag) {
    // The pointer to member is kept, not the popup it leads to, so the field is read anew at each
    // call. A table written before the popup exists still finds the button once it is there, and
    // gives null until then.
    return [root, tag](Game* g) { return buttonUnder(g->*root, tag); };
}

engine::Node* holderOf(Game* g, Holder holder) {
    switch (holder) {
        case Holder::welcome:
            return g->tutorialView;
        case Holder::hud:
            return g;
        case Holder::questPopup:
            return g->questView;
        case Holder::oven:
            // The oven and the coffee machine are found by their cells in the new player's shop.
            // There is no null check, so a change of that layout has to be followed here.
            return objectOn(g, Point(5, 0))->sprite;
        case Holder::coffeeMachine:
            return objectOn(g, Point(4, 0))->sprite;
        case Holder::cookingMenu:
            return g->menuView;
        case Holder::cookInfo:
            return g->cookInfoView;
        case Holder::editPanel:
            return g->editPanel;
        case Holder::staffPopup:
            return g->employView;
        case Holder::profilePopup:
            return g->profileView;
        case Holder::profileEditor:
            return g->profileEditView;
    }
    // Reached by a value outside the enum alone; the tests assert the result.
    return nullptr;
}

TEST_F(TutorialTest, EveryStepsArrowHasItsTurnMotionHolderAndDepth) {
    const auto side = Motion::swing;
    const auto bob = Motion::bob;
    const auto close = button(&Game::questView, 0);
    const auto cook = button(&Game::menuView, 20);
    const auto finish = button(&Game::cookInfoView, 1);
    const auto editOk = button(&Game::editPanel, 2);
    const auto staff = [](Game* g) { return barButton(g, 6); };
    const auto shop = [](Game* g) { return barButton(g, 2); };
    // The return type is spelled out so that the lambda gives a plain Node pointer like the other
    // finders, whatever button type the array holds.
    const auto hire = [](Game* g) -> Node* { return g->employViewParts.hireButtons[0]; };
    const ArrowCase cases[] = {
        {1, Holder::welcome, 0, bob, button(&Game::tutorialView, 0)},
        {2, Holder::hud, 90, side, questButton},
        {3, Holder::questPopup, 180, bob, close},
        {4, Holder::hud, 180, bob, questButton, true},
        {5, Holder::profilePopup, 0, bob, button(&Game::profileView, 1)},
        {6, Holder::profileEditor, 180, bob, button(&Game::profileEditView, 1)},
        {7, Holder::profileEditor, 0, bob, button(&Game::profileEditView, 2)},
        {9, Holder::hud, 90, side, questButton},
        {10, Holder::questPopup, 180, bob, close},
        {11, Holder::hud, 0, bob, toggleButton},
        {12, Holder::hud, 0, bob, staff},
        {13, Holder::staffPopup, 0, bob, hire},
        {15, Holder::hud, 90, side, questButton},
        {16, Holder::questPopup, 180, bob, close},
        {17, Holder::oven, 0, bob},
        {18, Holder::cookingMenu, 0, bob, cook},
        {19, Holder::oven, 0, bob},
        {20, Holder::cookInfo, 0, bob, finish},
        {21, Holder::oven, 0, bob},
        {22, Holder::coffeeMachine, 0, bob},
        {23, Holder::cookingMenu, 0, bob, cook},
        {24, Holder::coffeeMachine, 0, bob},
        {25, Holder::cookInfo, 0, bob, finish},
        {26, Holder::coffeeMachine, 0, bob},
        {28, Holder::hud, 90, side, questButton},
        {29, Holder::questPopup, 180, bob, close},
        {30, Holder::hud, 0, bob, shop},
        {32, Holder::editPanel, 0, bob, editOk},
        {33, Holder::hud, 0, bob, shop},
        {35, Holder::editPanel, 0, bob, editOk},
        {37, Holder::hud, 90, side, questButton},
        {38, Holder::questPopup, 180, bob, close},
        {39, Holder::hud, 0, bob, shop},
        {41, Holder::editPanel, 0, bob, editOk},
        {43, Holder::hud, 90, side, questButton},
        {44, Holder::questPopup, 180, bob, close},
        {45, Holder::hud, 270, side, contestButton},
    };
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    // The steps are set by hand, so nobody opens these popups on the way. Without them the arrows
    // of the rows that stand on them would have no holder.
    g->initQuestView();
    g->initMenuView();
    g->initEmployView();
    g->initProfileView();
    g->initProfileEditView();

    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.step);
        g->tutorialStep = c.step;
        // Setting the number alone moves nothing; refreshTutorial takes the old arrow away and
        // places the one for the new step.
        g->refreshTutorial();
        Node* holder = holderOf(g, c.holder);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(g->tutorialArrow, nullptr);
        engine::Sprite* arrow = g->tutorialArrow.get();
        EXPECT_THAT(arrows(), ElementsAre(arrow));  // the previous one is gone
        EXPECT_EQ(arrow->parent(), holder);
        EXPECT_EQ(arrow->zOrder(), c.holder == Holder::welcome ? 1 : 254);
        // An arrow on the game has to bring the interface scale itself. One on a popup or on an
        // object inherits its holder's scale, so its own stays 1.
        EXPECT_FLOAT_EQ(arrow->scale(), c.holder == Holder::hud ? g->uiScale : 1.0f);
        EXPECT_EQ(arrow->rotation(), c.turn);

        // Where it stands against what it points at: the tip towards it.
        const Node* target = c.target ? c.target(g) : holder;
        ASSERT_NE(target, nullptr);
        // The aim is worked out in the holder's space, where the arrow's position lives. A target
        // that is the holder itself gives the middle of its content; another goes by way of its
        // world centre.
        Point aim = target == holder
                        ? Point(holder->contentSize().width / 2, holder->contentSize().height / 2)
                        : holder->convertToNodeSpace(worldCentre(target));
        // At these steps the staff or shop button is still tucked away when its arrow is placed,
        // so its present height on the screen is no guide. At rest its lower edge is at 0: a
        // button 80 high would have its centre at 40.
        if (target != holder && target->parent() && target->parent()->parent() == g &&
            (c.step == 12 || c.step == 30 || c.step == 33 || c.step == 39)) {
            // A slide-in button, where it rests once the menu is out.
            aim.y = target->contentSize().height / 2;
        }
        const Point at = arrow->position();
        // The turn gives the side: at 0 the arrow is above its target, at 90 to the right, at 180
        // below and at 270 to the left. The other coordinate has to match the target's centre.
        // Step 4 is the one row that sits on its target.
        if (c.onTarget) {
            EXPECT_EQ(at, aim);
        } else if (c.turn == 0) {
            EXPECT_FLOAT_EQ(at.x, aim.x);
            EXPECT_GT(at.y, aim.y);
        } else if (c.turn == 90) {
            EXPECT_GT(at.x, aim.x);
            EXPECT_FLOAT_EQ(at.y, aim.y);
        } else if (c.turn == 180) {
            EXPECT_FLOAT_EQ(at.x, aim.x);
            EXPECT_LT(at.y, aim.y);
        } else {
            EXPECT_LT(at.x, aim.x);
            EXPECT_FLOAT_EQ(at.y, aim.y);
        }

        // Bobbing hops 30 high in 0.6 s; swinging goes 30 away in 0.3 s and back.
        ASSERT_EQ(arrow->numberOfRunningActions(), 1u);
        // The moment suits both motions: 0.3 s is the top of a 0.6 s bob and the far end of a
        // swing's way out. A second 0.3 s brings either back to its start.
        stepSeconds(0.3);
        const Point half = arrow->position();
        if (c.motion == Motion::bob) {
            EXPECT_FLOAT_EQ(half.x, at.x);
            EXPECT_NEAR(half.y - at.y, 30, 0.5);
        } else {
            EXPECT_NEAR(std::abs(half.x - at.x), 30, 0.5);
            // With turn 90 the arrow stands to the right, so away means a growing x; with 270 it
            // stands to the left and x must shrink.
            EXPECT_EQ((half.x - at.x) > 0, c.turn == 90);  // away from the button
            EXPECT_FLOAT_EQ(half.y, at.y);
        }
        stepSeconds(0.3);
        EXPECT_NEAR(arrow->position().x, at.x, 0.5);
        EXPECT_NEAR(arrow->position().y, at.y, 0.5);
    }
}

TEST_F(TutorialTest, BobbingEndsAfterHalfAMinuteAndSwingingAfterThirtySwings) {
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    // Step 11 bobs and step 2 swings. 30 s is 50 bobs of 0.6 s, and 18 s is 30 swings of 0.3 s out
    // and 0.3 s back.
    for (const auto& [step, seconds] : {std::pair{11, 30.0}, std::pair{2, 18.0}}) {
        SCOPED_TRACE(step);
        g->tutorialStep = step;
        g->refreshTutorial();
        engine::Sprite* arrow = g->tutorialArrow.get();
        const Point at = arrow->position();
        // The two waits bracket the end: 0.1 s before it the action still runs, and 0.2 s later,
        // 0.1 s past it, it is over.
        stepSeconds(seconds - 0.1);
        EXPECT_EQ(arrow->numberOfRunningActions(), 1u);
        stepSeconds(0.2);
        EXPECT_EQ(arrow->numberOfRunningActions(), 0u);
        // The motions consist of whole rounds, so the arrow must rest where it started; a drift
        // adding up over the rounds would show here.
        EXPECT_NEAR(arrow->position().x, at.x, 0.01);
        EXPECT_NEAR(arrow->position().y, at.y, 0.01);
    }
}

struct LaterNodeCase {
    int step;
    engine::Sprite* Game::*root;
    int tag;
    float turn;
};

// The popups other screens build: no arrow until the node is there, then on it.
TEST_F(TutorialTest, AnArrowOnAPopupNotBuiltYetWaitsForIt) {
    const LaterNodeCase cases[] = {
        {5, &Game::profileView, 1, 0},        {6, &Game::profileEditView, 1, 180},
        {7, &Game::profileEditView, 2, 0},    {13, &Game::employView, 1, 0},
        {31, &Game::shopView, 10001, 0},      {34, &Game::shopView, 20001, 0},
        {40, &Game::shopView, 50000, 0},      {46, &Game::contestView, 2, 0},
        {47, &Game::contestInfoView, 7, 0},   {48, &Game::playGameMainView, 1, 0},
        {49, &Game::contestResultView, 6, 0}, {50, &Game::contestResultView, 1, 180},
    };
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    for (const LaterNodeCase& c : cases) {
        SCOPED_TRACE(c.step);
        // An arrow of the step before, which must go.
        g->tutorialStep = 11;
        // This puts an arrow on the game, because step 11 needs no popup. The next refresh then
        // has something to remove even though it cannot place a new one.
        g->refreshTutorial();
        g->*c.root = nullptr;
        g->tutorialStep = c.step;
        g->refreshTutorial();
        // Both checks are needed: the field could be empty while the old arrow still hangs on the
        // game.
        EXPECT_EQ(g->tutorialArrow, nullptr);
        EXPECT_THAT(arrows(), IsEmpty());

        // A stand-in popup with the button and another one beside it.
        auto popup = engine::Sprite::create("image/ui/etc/1x1.png");
        // The picture is one pixel in size, so the popup gets a size that leaves room for a button
        // at (200, 100).
        popup->setContentSize(engine::Size(400, 300));
        auto menu = engine::Menu::create();
        popup->addChild(menu.get());
        auto other = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        // The decoy is added first and has a different tag, 101 for a target tagged 1. An arrow
        // placed on the first button found would miss the target.
        other->setTag(c.tag + 100);
        menu->addChild(other.get());
        auto target = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        target->setTag(c.tag);
        target->setPosition(Point(200, 100));
        menu->addChild(target.get());
        g->addChild(popup.get(), 255);
        g->*c.root = popup.get();

        g->refreshTutorial();
        ASSERT_NE(g->tutorialArrow, nullptr);
        EXPECT_EQ(g->tutorialArrow->parent(), popup.get());
        EXPECT_EQ(g->tutorialArrow->zOrder(), 254);
        EXPECT_EQ(g->tutorialArrow->rotation(), c.turn);
        // 200 is the target's x in the menu. The decoy was given no position, so this also tells
        // which of the two the arrow follows.
        EXPECT_FLOAT_EQ(g->tutorialArrow->position().x, 200);

        popup->removeFromParent(true);
        g->*c.root = nullptr;
    }
}

// A popup can be destroyed by other code while the game still refers to the arrow on it. The next
// refresh must then drop that reference without trying to take the arrow off a parent that no
// longer exists.
TEST_F(TutorialTest, AnArrowTornDownWithItsPopupIsOnlyLetGo) {
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    auto editor = engine::Sprite::create("image/ui/etc/1x1.png");
    auto menu = engine::Menu::create();
    editor->addChild(menu.get());
    auto save = engine::MenuItemImage::create("image/ui/etc/1x1.png");
    save->setTag(2);
    menu->addChild(save.get());
    g->addChild(editor.get(), 255);
    g->profileEditView = editor.get();
    g->tutorialStep = 7;
    g->refreshTutorial();
    ASSERT_NE(g->tutorialArrow, nullptr);
    // A second reference to the arrow, so that it outlives both the popup and the game's own
    // reference and can be inspected after each.
    const engine::RefPtr<engine::Sprite> old = g->tutorialArrow;
    ASSERT_EQ(old->parent(), editor.get());

    // The name is saved: the popup goes with its arrow, and the step becomes 8.
    editor->removeFromParent(true);
    g->profileEditView = nullptr;
    // This gives up the test's own hold on the popup, so that its destruction clears the arrow's
    // parent.
    editor.reset();
    EXPECT_EQ(old->parent(), nullptr);
    // Nothing has told the game yet: it still holds the detached arrow until the step is
    // refreshed.
    EXPECT_EQ(g->tutorialArrow, old);
    g->tutorialStep = 8;
    g->refreshTutorial();
    stepSeconds(3);  // the completion popup comes to rest

    ASSERT_NE(g->tutorialArrow, nullptr);
    // The old arrow is still alive through the test's reference, so a new one cannot happen to
    // have the same address.
    EXPECT_NE(g->tutorialArrow, old);
    EXPECT_EQ(old->refCount(), 1u);  // nobody but this test holds it
    EXPECT_EQ(g->tutorialArrow->parent(), g->questCompletedView);
    EXPECT_EQ(g->tutorialArrow->zOrder(), 254);
    EXPECT_EQ(arrows().size(), 1u);
}

// --- The tutorial quests ---

TEST_F(TutorialTest, TheSixCompletionsHandOutEntriesFourToNineWithoutBonusOrRecord) {
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    // A bonus the tutorial must not pay.
    g->repeatCnt[0] = 2;
    // The place of the current quest in the quest list. It runs from 0 to 5 over the six
    // completions and has to agree with the first slot each time.
    int entry = 0;
    for (int step : {8, 14, 27, 36, 42, 51}) {
        SCOPED_TRACE(step);
        ASSERT_EQ(g->questList[0], entry);
        const Quest* quest = g->quests->at(static_cast<size_t>(entry));
        const int exp = g->exp;
        const int coin = g->coin;
        const int cash = g->cash;
        // The arrow of the step before stays until the popup rests.
        g->tutorialStep = step - 2;
        g->refreshTutorial();
        // This can be null where the earlier step's popup is not open, as at step 6, which comes
        // before completion 8. The later comparison then checks that no arrow appears too early.
        engine::Sprite* before = g->tutorialArrow.get();

        g->tutorialStep = step;
        g->refreshTutorial();
        EXPECT_TRUE(g->questCover->isVisible());
        ASSERT_NE(g->questCompletedView, nullptr);
        EXPECT_TRUE(g->questCompletedView->isVisible());
        const QuestCompletedViewParts& parts = g->questCompletedViewParts;
        EXPECT_EQ(parts.titleLabel->string(), quest->title);
        EXPECT_EQ(parts.expLabel->string(), std::to_string(quest->exp));
        EXPECT_EQ(parts.coinLabel->string(), std::to_string(quest->coin));
        EXPECT_EQ(parts.topazLabel->isVisible(), quest->topaz > 0);
        // The reward is paid when the completion popup opens, before its OK is pressed. The
        // amounts were read before the refresh for that reason.
        EXPECT_EQ(g->exp, exp + quest->exp);
        EXPECT_EQ(g->coin, coin + quest->coin);
        // A quest without topaz may hold a negative number, which must not take cash away; the
        // label is hidden in that case as well.
        EXPECT_EQ(g->cash, cash + std::max(quest->topaz, 0));
        // The four slots are a window that moves on by one entry: after entry 0 they hold 1, 2, 3
        // and 4, after entry 5 they hold 6, 7, 8 and 9.
        EXPECT_THAT(std::vector<int>(g->questList, g->questList + 4),
                    ElementsAre(entry + 1, entry + 2, entry + 3, entry + 4));
        // The quest that has just entered the last slot begins at status 0 and inherits nothing
        // from the one that was there.
        EXPECT_EQ(g->questStatus[3], 0);
        EXPECT_EQ(g->tutorialArrow.get(), before);

        // The OK is disabled while the popup moves in. Its becoming enabled marks the moment at
        // which the arrow changes over.
        for (int i = 0; i < 100 && !parts.okButton->isEnabled(); ++i) stepFrames(1);
        ASSERT_TRUE(parts.okButton->isEnabled());
        ASSERT_NE(g->tutorialArrow, nullptr);
        EXPECT_EQ(g->tutorialArrow->parent(), g->questCompletedView);
        EXPECT_THAT(arrows(), ElementsAre(g->tutorialArrow.get()));

        g->questCallback(parts.okButton);
        EXPECT_EQ(g->tutorialStep, step == 51 ? 0 : step + 1);  // 52 is the end
        EXPECT_FALSE(g->questCompletedView->isVisible());
        // Levels reached on the way wait behind their own popups.
        while (g->levelUpView) g->levelUpCallback(buttonUnder(g->levelUpView, 0));
        ++entry;
    }
    EXPECT_THAT(std::vector<int>(g->questList, g->questList + 4), ElementsAre(6, 7, 8, 9));
    EXPECT_THAT(std::vector<int>(g->questStatus, g->questStatus + 4), ElementsAre(0, 0, 0, 0));
    // With the six tutorial quests used up, the first slot has reached the quest with id 2001. The
    // long run below checks the ids of all four slots.
    EXPECT_EQ(g->quests->at(6)->id, 2001);
    EXPECT_EQ(g->questNewBadge->textureFile(), "image/ui/cafe/menu_quest_new.png");
    EXPECT_TRUE(g->questNewBadge->isVisible());
    // Cash goes up for a quest with topaz, yet no such call may reach Java, and the record covers
    // everything since the game started.
    for (const JavaCall& call : java.calls()) EXPECT_NE(call.method, "cashHistory");
}

// --- The end ---

TEST_F(TutorialTest, TheEndLetsTheArrowGoAndSavesAndSyncsForTheFirstTime) {
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    g->tutorialStep = 50;
    auto result = engine::Sprite::create("image/ui/etc/1x1.png");
    g->addChild(result.get(), 255);
    auto menu = engine::Menu::create();
    result->addChild(menu.get());
    auto reward = engine::MenuItemImage::create("image/ui/etc/1x1.png");
    reward->setTag(1);
    menu->addChild(reward.get());
    g->contestResultView = result.get();
    g->refreshTutorial();
    ASSERT_NE(g->tutorialArrow, nullptr);
    // Cleared after the arrow is placed, so the calls checked below come from the end itself.
    java.clear();

    g->tutorialStep = 52;
    g->refreshTutorial();

    // Step 52 is not kept: the refresh that meets it ends the tutorial and leaves 0, the value for
    // no tutorial running.
    EXPECT_EQ(g->tutorialStep, 0);
    EXPECT_EQ(g->tutorialArrow, nullptr);
    EXPECT_THAT(arrows(), IsEmpty());
    EXPECT_FALSE(engine::TextureCache::shared().contains(kArrow));
    // The other calls are filtered out so that the order of these two can be compared exactly. For
    // setData below just its presence counts, not its place.
    std::vector<std::string> asked;
    for (const std::string& method : java.methods())
        if (method == "syncData" || method == "syncFriendList") asked.push_back(method);
    EXPECT_THAT(asked, ElementsAre("syncData", "syncFriendList"));
    const std::vector<std::string> methods = java.methods();
    EXPECT_NE(std::find(methods.begin(), methods.end(), "setData"), methods.end());
}

// --- The whole tutorial ---

// What the player does at a step: a tap on a button, or on an object's cell; before the tap
// a name may be typed into the field the keyboard is open for.
struct Input {
    // The kind decides which of the fields below are read: tapButton uses the finder and the typed
    // text, tapObject uses the cell.
    enum Kind { tapButton, tapObject } kind;
    std::function<Node*(Game*)> button = {};
    Point cell = {};
    // Empty means nothing is typed. Otherwise the text replaces what stands in the field.
    std::string typed = {};
};

Input tapButtonOf(std::function<Node*(Game*)> find) {
    return {Input::tapButton, std::move(find)};
}
Input tapObject(Point cell) {
    return {Input::tapObject, {}, cell};
}
Input typeThenTap(std::string name, std::function<Node*(Game*)> find) {
    return {Input::tapButton, std::move(find), {}, std::move(name)};
}

struct RunRow {
    int step;
    Input input;
    // The step expected once the game has reacted. It is the following number in each row but the
    // last, where OK at 51 passes the end and gives 0.
    int next;
};

Node* welcomeOk(Game* g) {
    return buttonUnder(g->tutorialView, 0);
}
Node* questClose(Game* g) {
    return buttonUnder(g->questView, 0);
}
Node* profileButton(Game* g) {
    return g->profileButton;
}
Node* completionOk(Game* g) {
    return g->questCompletedViewParts.okButton;
}
Node* firstCook(Game* g) {
    // Taken from the parts the menu keeps, not by tag as in the table of arrows, so the run taps
    // the first recipe's button directly.
    return g->menuViewParts.recipeCookButtons[0];
}
Node* finishNow(Game* g) {
    return buttonUnder(g->cookInfoView, 1);
}
Node* shopButton(Game* g) {
    return barButton(g, 2);
}
Node* staffButton(Game* g) {
    return barButton(g, 6);
}
Node* editOk(Game* g) {
    return buttonUnder(g->editPanel, 2);
}

Node* firstHireButton(Game* g) {
    return g->employViewParts.hireButtons[0];
}

// The steps are not set by hand here: each row starts from the state the taps before it left, so
// the rows cannot be reordered or run alone. A wrong step stops the run at the next row's first
// assertion.
TEST_F(TutorialTest, ThePlayerIsLedFromTheWelcomeToTheEnd) {
    const Point oven(5, 0);
    const Point coffee(4, 0);
    const RunRow rows[] = {
        {1, tapButtonOf(welcomeOk), 2},
        {2, tapButtonOf(questButton), 3},
        {3, tapButtonOf(questClose), 4},
        {4, tapButtonOf(profileButton), 5},
        {5, tapButtonOf(button(&Game::profileView, 1)), 6},      // edit
        {6, tapButtonOf(button(&Game::profileEditView, 1)), 7},  // the name plate
        {7, typeThenTap("케이크:가게", button(&Game::profileEditView, 2)), 8},
        {8, tapButtonOf(completionOk), 9},
        {9, tapButtonOf(questButton), 10},
        {10, tapButtonOf(questClose), 11},
        {11, tapButtonOf(toggleButton), 12},
        {12, tapButtonOf(staffButton), 13},
        {13, tapButtonOf(firstHireButton), 14},
        {14, tapButtonOf(completionOk), 15},
        {15, tapButtonOf(questButton), 16},
        {16, tapButtonOf(questClose), 17},
        {17, tapObject(oven), 18},
        {18, tapButtonOf(firstCook), 19},  // once the cook starts
        {19, tapObject(oven), 20},
        {20, tapButtonOf(finishNow), 21},
        {21, tapObject(oven), 22},
        {22, tapObject(coffee), 23},
        {23, tapButtonOf(firstCook), 24},
        {24, tapObject(coffee), 25},
        {25, tapButtonOf(finishNow), 26},
        {26, tapObject(coffee), 27},
        {27, tapButtonOf(completionOk), 28},
        {28, tapButtonOf(questButton), 29},
        {29, tapButtonOf(questClose), 30},
        {30, tapButtonOf(shopButton), 31},
        {31, tapButtonOf(button(&Game::shopView, 10001)), 32},
        {32, tapButtonOf(editOk), 33},
        {33, tapButtonOf(shopButton), 34},
        {34, tapButtonOf(button(&Game::shopView, 20001)), 35},
        {35, tapButtonOf(editOk), 36},
        {36, tapButtonOf(completionOk), 37},
        {37, tapButtonOf(questButton), 38},
        {38, tapButtonOf(questClose), 39},
        {39, tapButtonOf(shopButton), 40},
        {40, tapButtonOf(button(&Game::shopView, 50000)), 41},
        {41, tapButtonOf(editOk), 42},
        {42, tapButtonOf(completionOk), 43},
        {43, tapButtonOf(questButton), 44},
        {44, tapButtonOf(questClose), 45},
        {45, tapButtonOf(contestButton), 46},
        {46, tapButtonOf(button(&Game::contestView, 2)), 47},
        {47, tapButtonOf(button(&Game::contestInfoView, 7)), 48},
        {48, tapButtonOf(button(&Game::playGameMainView, 1)), 49},   // the round won
        {49, tapButtonOf(button(&Game::contestResultView, 6)), 50},  // the gift box
        {50, tapButtonOf(button(&Game::contestResultView, 1)), 51},  // the rewards taken
        {51, tapButtonOf(completionOk), 0},
    };
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    for (const RunRow& row : rows) {
        SCOPED_TRACE(row.step);
        ASSERT_EQ(g->tutorialStep, row.step);

        // What the step does not wait for changes nothing: another cell, another button.
        tapObjectOn(Point(2, 0));  // a counter
        // The cell tapped just before is not one that a row waits for, so the step must hold
        // still.
        EXPECT_EQ(g->tutorialStep, row.step);
        // With a cover showing, a popup is open and the bottom buttons are not in play. The
        // callback is called directly so that the button need not be on the screen.
        if (!g->questCover->isVisible() && !g->popupCover->isVisible()) {
            g->bottomButtonCallback(g->lottoButton);
            EXPECT_EQ(g->tutorialStep, row.step);
            // The press must not open a popup either, as it would stand in the way of the tap this
            // row is about to make.
            EXPECT_FALSE(g->popupCover->isVisible());
        }

        if (row.step == 51) {
            // The Java record was last cleared when the game had started, so it covers the whole
            // run: up to the last completion nothing has been saved or synced.
            const std::vector<std::string> before = java.methods();
            EXPECT_EQ(std::count(before.begin(), before.end(), "setData"), 0);
            EXPECT_EQ(std::count(before.begin(), before.end(), "syncData"), 0);
        }
        if (row.step >= 5 && row.step <= 7) {
            // The arrow on the profile's buttons, on their popup.
            const Node* target = row.input.button(g);
            ASSERT_NE(target, nullptr);
            ASSERT_NE(g->tutorialArrow, nullptr);
            // The button's parent is its menu and the menu's parent is the popup, which is where
            // the arrow must hang.
            EXPECT_EQ(g->tutorialArrow->parent(), target->parent()->parent());
            EXPECT_NEAR(g->tutorialArrow->position().x, target->position().x, 0.5);
        }
        if (row.step == 31 || row.step == 34 || row.step == 40) {
            // The arrow hangs over the card the step waits for.
            const Node* card = row.input.button(g);
            ASSERT_NE(card, nullptr);
            ASSERT_NE(g->tutorialArrow, nullptr);
            EXPECT_EQ(g->tutorialArrow->parent(), g->shopView);
            // The way through world space gives the card's centre on the shop popup however many
            // nodes lie between the two.
            const Point centre = g->shopView->convertToNodeSpace(card->convertToWorldSpace(
                Point(card->contentSize().width / 2, card->contentSize().height / 2)));
            EXPECT_FLOAT_EQ(g->tutorialArrow->position().x, centre.x);
            EXPECT_GT(g->tutorialArrow->position().y, centre.y);
        }
        // Read before the tap, so that the price of entering the contest at step 47 can be
        // measured against them.
        const int heartsBefore = g->action;
        const int coinsBefore = g->coin;
        switch (row.input.kind) {
            case Input::tapButton: {
                // The finder runs at the row's turn, not when the table is built, because most of
                // these popups are opened by the tap of the row before.
                Node* button = row.input.button(g);
                ASSERT_NE(button, nullptr);
                // The contest's buttons have the arrow on their popup, above them; the
                // reward button's is below it.
                if (row.step >= 46 && row.step <= 50) {
                    ASSERT_NE(g->tutorialArrow, nullptr);
                    EXPECT_EQ(g->tutorialArrow->parent(), button->parent()->parent());
                    EXPECT_NEAR(g->tutorialArrow->position().x, button->position().x, 0.5);
                    if (row.step == 50)
                        EXPECT_LT(g->tutorialArrow->position().y, button->position().y);
                    else
                        EXPECT_GT(g->tutorialArrow->position().y, button->position().y);
                }
                // A popup's OK waits until it has come to rest.
                auto* item = dynamic_cast<engine::MenuItem*>(button);
                // A node that is not a menu item has no enabled state and skips the wait. After
                // 100 frames the tap is made regardless, and the check of the step shows whether
                // it worked.
                for (int i = 0; item && i < 100 && !item->isEnabled(); ++i) stepFrames(1);
                if (!row.input.typed.empty()) {
                    // The tap on the name plate at step 6 opened the keyboard for this field. If
                    // it did not, there is nothing to type into and the run stops here.
                    engine::TextField* field = engine::TextField::keyboardField();
                    ASSERT_NE(field, nullptr);
                    while (!field->string().empty()) field->deleteBackward();
                    // The old name has been deleted character by character, so the field now holds
                    // exactly the typed text.
                    field->insertText(row.input.typed);
                }
                tapOn(button);
                break;
            }
            case Input::tapObject:
                tapObjectOn(row.input.cell);
                break;
        }
        // Some steps move on later than their tap, such as a cook that has to start or a contest
        // round that has to be played out, so frames are run until the number changes.
        waitForStepAfter(row.step);
        EXPECT_EQ(g->tutorialStep, row.next);
        if (row.step == 7) {
            // Both profile popups gone, the new name on the top bar, nothing synced.
            EXPECT_EQ(g->profileView, nullptr);
            EXPECT_EQ(g->profileEditView, nullptr);
            // The name was typed with a colon in the middle. The colon is dropped, and the same
            // shortened name must appear on the label and, checked at the end, in the call to
            // Java.
            EXPECT_EQ(g->cafeName, "케이크가게");
            EXPECT_EQ(g->cafeNameLabel->string(), "케이크가게");
        }
        if (row.step == 47) {
            // The first contest's entry, paid.
            EXPECT_TRUE(g->isContestEntered);
            // Entering costs 10 hearts and 5000 coins, each taken once.
            EXPECT_EQ(g->action, heartsBefore - 10);
            EXPECT_EQ(g->coin, coinsBefore - 5000);
        }
        if (row.step == 49) {
            // The tutorial's prize, the first column: a counter in the event box.
            ASSERT_GT(g->presentItems->count(), 0u);
            // The prize is added at the end of the list, so the last entry is looked at whatever
            // else the event box holds.
            EXPECT_EQ(g->presentItems->at(g->presentItems->count() - 1)->itemId, 40000);
        }
        if (row.step == 50) {
            // Only the stage's coins and exp, then the tutorial quest of step 51.
            EXPECT_EQ(g->contestResultView, nullptr);
            EXPECT_EQ(g->playContestGameView, nullptr);
        }
        // Levels reached on the way are closed before the next step.
        for (int i = 0; i < 4 && g->levelUpView && g->levelUpView->isVisible(); ++i)
            tapOn(buttonUnder(g->levelUpView, 0));
    }
    EXPECT_EQ(g->tutorialStep, 0);
    EXPECT_THAT(std::vector<int>(g->questList, g->questList + 4), ElementsAre(6, 7, 8, 9));
    // The slots hold ids 2001 to 2004 in order, so the moving window has left no gap and no
    // repeat.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(g->questInSlot(slot)->id, 2001 + slot) << slot;
    // The first contest won: its first stage waits.
    EXPECT_EQ(g->contests->at(0)->state, 3);
    // The three purchases from the shop's cards stand where the edit panel's OK put them.
    for (const auto& [cell, itemId] : {std::pair(Point(4, 3), 10001), std::pair(Point(4, 2), 20001),
                                       std::pair(Point(0, 2), 50000)}) {
        const Box* placed = objectOn(g, cell);
        ASSERT_NE(placed, nullptr);
        // An object's sprite carries its item id as its tag, which ties the thing on this cell to
        // the card that was bought.
        EXPECT_EQ(placed->sprite->tag(), itemId);
        // The map is one array with 16 places for each x: cell (4, 3) is 4 * 16 + 3 = 67, (4, 2)
        // is 66 and (0, 2) is 2. The 1 marks the cell as occupied, so the map and the list of
        // boxes have to agree.
        EXPECT_EQ(g->objectMap[static_cast<int>(cell.x) * 16 + static_cast<int>(cell.y)], 1);
    }
    EXPECT_EQ(g->editMode, 0);
    // The first server, hired at step 13, still serves.
    EXPECT_EQ(g->characters->at(1)->state, 2);
    ASSERT_EQ(g->servers->count(), 1u);
    EXPECT_EQ(g->servers->at(0)->sheetName, "ryan");
    EXPECT_EQ(g->employView, nullptr);
    // The first sync, then the friend list.
    const std::vector<std::string> methods = java.methods();
    const auto sync = std::find(methods.begin(), methods.end(), "syncData");
    EXPECT_NE(sync, methods.end());
    // The search starts at the sync found above, so a friend list asked for before it would not
    // count.
    EXPECT_NE(std::find(sync, methods.end(), "syncFriendList"), methods.end());
    EXPECT_THAT(java.calls(), Contains(JavaCall{"setCafeName", "케이크가게", false}));
}

TEST_F(TutorialTest, ClosingTheQuestPopupWhileTheOvenWaitsDoesNothing) {
    Game* g = startNewPlayer();
    ASSERT_NE(g, nullptr);
    g->tutorialStep = 17;
    g->refreshTutorial();
    g->initQuestView();
    // The popup is shown by hand, cover included, because at step 17 the player is expected to tap
    // the oven and not to open quests.
    g->popupCover->setVisible(true);
    g->questView->setVisible(true);
    engine::Sprite* arrow = g->tutorialArrow.get();

    // The same button moves the tutorial on at steps such as 3 and 16. Here the step, the open
    // popup and the arrow all have to stay as they were.
    g->questCallback(buttonUnder(g->questView, 0));
    EXPECT_EQ(g->tutorialStep, 17);
    EXPECT_TRUE(g->questView->isVisible());
    EXPECT_EQ(g->tutorialArrow.get(), arrow);
}

// --- The restart ---

TEST_F(TutorialTest, AShopSavedHalfWayStartsTheTutorialAgainAtTheWelcome) {
    std::string saved(kNewPlayerText);
    const std::string first = "tutorialStep=1;";
    // The save text must contain the exact words searched for: without them find gives npos and
    // replace throws. The rest of the save stays that of a new player.
    saved.replace(saved.find(first), first.size(), "tutorialStep=30;");
    Game* g = startNewPlayer(saved);
    ASSERT_NE(g, nullptr);
    // The saved 30 is not resumed, since the popups and purchases of a half-finished run cannot be
    // taken up from a number alone; the player begins again at 1.
    EXPECT_EQ(g->tutorialStep, 1);
    ASSERT_NE(g->tutorialView, nullptr);
    EXPECT_TRUE(g->tutorialView->isVisible());
    ASSERT_NE(g->tutorialArrow, nullptr);
    EXPECT_EQ(g->tutorialArrow->parent(), g->tutorialView);
    EXPECT_EQ(g->tutorialArrow->zOrder(), 1);
    // One arrow in all: step 30 would have put one on the game, and none may be left beside the
    // welcome's.
    EXPECT_EQ(arrows().size(), 1u);
}

}  // namespace
