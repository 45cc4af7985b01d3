// The shared alert and confirm popups: how they stand, what their openers set, what closing
// the alert finishes for each code, and that their buttons win taps over the HUD.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/actions/actions.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "testkit/game_fixture.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kBackground = "image/ui/etc/popup_bg.png";
// The layout test relies on this size: a title at x 300 is centred because the picture is 600
// wide.
constexpr int kBackgroundWidth = 600;
constexpr int kBackgroundHeight = 400;
// A confirm code the settlement has no case for: its OK only closes the popup.
constexpr int kUnsettledCode = 999;

class PopupsTest : public testkit::GameFixture {
  protected:
    // The base fixture goes first because placePicture writes into its assets. The pictures have
    // to be there before start() builds the popups that load them.
    void SetUp() override {
        GameFixture::SetUp();
        placePicture(kBackground, kBackgroundWidth, kBackgroundHeight);
        for (const char* button :
             {"image/en/popup_bt_ok.png", "image/en/popup_bt_ok_on.png",
              "image/en/popup_bt_cancle.png", "image/en/popup_bt_cancle_on.png"})
            placePicture(button, 120, 50);
    }

    void placePicture(const std::string& path, int width, int height) {
        // A failed ASSERT returns only from this helper, not from its caller. When it happens
        // during SetUp, gtest still skips the test body, so no test runs without its pictures.
        ASSERT_TRUE(testkit::placePicture(assets, path, width, height));
    }

    // Launched, then the save loader's run: the covers, the alert and the confirm popup.
    Game* start(int width = 960, int height = 640, bool withCafeScreen = false) {
        // The order matters. The language is set before anything is built, because the button
        // pictures are looked up under image/en. The café screen, when asked for, comes before the
        // save loader, and the answer is posted before loadData so that it is there to be used.
        Game* g = launch(width, height);
        g->language = "en";
        if (withCafeScreen) g->initGameView();
        testkit::postAnswer("nativeLoadData", "level=1;mapSizeX=6;mapSizeY=6;");
        g->loadData(0);
        stepSeconds(1);  // the music step and the game start
        // Launching and loading make calls of their own. Clearing both records here lets a test
        // demand exact lists, or none, for what it does itself.
        engine::AudioEngine::shared().clearCalls();
        java.clear();
        return g;
    }

    // A tap where a player's finger goes down and up on the same spot.
    void tap(engine::Point at) {
        // Both events carry touch id 1, which makes them one finger. The frame afterwards lets the
        // scene move on before the test looks at the result.
        engine::TouchDispatcher& touches = engine::Director::shared().touchDispatcher();
        touches.touchesBegan({{1, at}});
        touches.touchesEnded({{1, at}});
        stepFrames(1);
    }

    static engine::Point worldCentre(const engine::Node* node) {
        // A position is relative to the parent, so it is the parent that converts it. For a popup
        // button this brings in the popup's own place and scale, giving the point the touch
        // dispatcher expects. The node must have a parent.
        return node->parent()->convertToWorldSpace(node->position());
    }

    // The callback gets a sender carrying the code, as the OK item does.
    static void close(Game* g) { g->alertCallback(g->alertViewParts.okButton); }
};

// One screen size with what the layout must make of it. The root popup takes uiScale, while font
// sizes and text boxes are multiplied by fontScale. At 960x640 the title is 35 * 0.5 = 17.5 and
// the alert's text box is 200 by 50; at 800x480 they are 35 and 400 by 100.
struct ScreenCase {
    int width, height;
    float uiScale, fontScale;
    engine::Point centre;
};

class PopupLayoutTest : public PopupsTest, public ::testing::WithParamInterface<ScreenCase> {};

// Both popups share one layout, so a single table checks them. They differ in z order, in their
// texts and in the width of the message box. The menus are checked separately afterwards, since
// the alert has one button and the confirm popup two.
TEST_P(PopupLayoutTest, BothPopupsStandHiddenAtTheCentreWithTheirButtonsAndTexts) {
    const ScreenCase& screen = GetParam();
    Game* g = start(screen.width, screen.height);
    const float fs = screen.fontScale;

    struct Expected {
        // Taken from the game after start(), so the table must be filled only once the popups
        // exist.
        engine::Sprite* root;
        int z;
        engine::Label* title;
        engine::Label* message;
        const char* titleText;
        const char* messageText;
        float boxWidth;
    };
    const Expected popups[] = {
        {g->alertView, 510, g->alertViewParts.titleLabel, g->alertViewParts.messageLabel,
         "진열대 부족",
         "진열대가 부족합니다.\n진열대를 추가하십시오.\n진열된 음식을\n즉시 팔 수도 있습니다.",
         400},
        {g->confirmView, 500, g->confirmViewParts.confirmTitleLabel,
         g->confirmViewParts.confirmMessageLabel, "되팔기", "멍멍이 꼬마자동차를 팔시겠습니까?",
         250},
    };
    for (const Expected& p : popups) {
        SCOPED_TRACE(p.titleText);
        ASSERT_NE(p.root, nullptr);
        EXPECT_EQ(p.root->parent(), g);
        // The alert stands at 510 and the confirm popup at 500, so an alert is drawn over an open
        // confirm popup.
        EXPECT_EQ(p.root->zOrder(), p.z);
        EXPECT_FALSE(p.root->isVisible());
        // Halves are cut to whole pixels: a 533x321 screen has its centre at 266, 160.
        EXPECT_EQ(p.root->positionInPixels(), screen.centre);
        EXPECT_FLOAT_EQ(p.root->scale(), screen.uiScale);
        EXPECT_EQ(p.root->textureFile(), kBackground);
        EXPECT_EQ(p.root->contentSizeInPixels(), engine::Size(600, 400));

        EXPECT_EQ(p.title->parent(), p.root);
        EXPECT_EQ(p.title->string(), p.titleText);
        EXPECT_EQ(p.title->fontFile(), "NanumGothicEB.ttf");
        EXPECT_FLOAT_EQ(p.title->fontSize(), 35 * fs);
        EXPECT_FALSE(p.title->hasDimensions());
        // Child positions are in the popup's own 600 by 400 space. They are the same on every
        // screen, because only the root is scaled.
        EXPECT_EQ(p.title->positionInPixels(), engine::Point(300, 330));
        EXPECT_EQ(p.title->color(), engine::Color3B(255, 0, 120));

        EXPECT_EQ(p.message->parent(), p.root);
        EXPECT_EQ(p.message->string(), p.messageText);
        EXPECT_FLOAT_EQ(p.message->fontSize(), 20 * fs);
        EXPECT_EQ(p.message->dimensions(), engine::Size(p.boxWidth * fs, 100 * fs));
        EXPECT_EQ(p.message->alignment(), engine::TextAlignment::Center);
        // Anchored at the middle of its top edge, the message box hangs down from y 230, so a
        // taller box grows away from the title and not into it.
        EXPECT_EQ(p.message->anchorPoint(), engine::Point(0.5f, 1.0f));
        EXPECT_EQ(p.message->positionInPixels(), engine::Point(300, 230));
        EXPECT_EQ(p.message->color(), engine::Color3B(99, 54, 0));
    }
    // The big picture is not kept in the cache; the sprites keep it.
    EXPECT_FALSE(engine::TextureCache::shared().contains(kBackground));
    // The sprite holds its own reference, so dropping the cache entry does not take the picture
    // off the screen.
    EXPECT_NE(g->alertView->texture(), nullptr);

    engine::MenuItemImage* ok = g->alertViewParts.okButton;
    auto* alertMenu = dynamic_cast<engine::Menu*>(ok->parent());
    ASSERT_NE(alertMenu, nullptr);
    EXPECT_EQ(alertMenu->parent(), g->alertView);
    EXPECT_EQ(alertMenu->children().size(), 1u);
    EXPECT_EQ(alertMenu->position(), engine::Point(0, 0));
    EXPECT_EQ(alertMenu->touchPriority(), -130);
    EXPECT_EQ(ok->positionInPixels(), engine::Point(300, 10));
    // The tag of an OK button is the code its callback acts on. As built, the alert's is 0, the
    // confirm popup's OK is 1 and its Cancel is 0; the openers overwrite the OK tags.
    EXPECT_EQ(ok->tag(), 0);
    EXPECT_EQ(ok->normalImage()->textureFile(), "image/en/popup_bt_ok.png");
    EXPECT_EQ(ok->selectedImage()->textureFile(), "image/en/popup_bt_ok_on.png");

    auto* confirmMenu = dynamic_cast<engine::Menu*>(g->confirmViewParts.confirmOkButton->parent());
    ASSERT_NE(confirmMenu, nullptr);
    EXPECT_EQ(confirmMenu->parent(), g->confirmView);
    EXPECT_EQ(confirmMenu->zOrder(), 271);
    EXPECT_EQ(confirmMenu->touchPriority(), -130);
    ASSERT_EQ(confirmMenu->children().size(), 2u);
    // OK comes first and Cancel second. Another test reaches Cancel as children()[1], so this
    // order has to hold.
    auto* confirmOk = dynamic_cast<engine::MenuItemImage*>(confirmMenu->children()[0]);
    auto* cancel = dynamic_cast<engine::MenuItemImage*>(confirmMenu->children()[1]);
    ASSERT_EQ(confirmOk, g->confirmViewParts.confirmOkButton);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(confirmOk->positionInPixels(), engine::Point(230, 10));
    EXPECT_EQ(confirmOk->tag(), 1);
    EXPECT_EQ(confirmOk->normalImage()->textureFile(), "image/en/popup_bt_ok.png");
    EXPECT_EQ(cancel->positionInPixels(), engine::Point(370, 10));
    EXPECT_EQ(cancel->tag(), 0);
    EXPECT_EQ(cancel->normalImage()->textureFile(), "image/en/popup_bt_cancle.png");
    EXPECT_EQ(cancel->selectedImage()->textureFile(), "image/en/popup_bt_cancle_on.png");
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupLayoutTest,
                         ::testing::Values(ScreenCase{960, 640, 1.0f, 0.5f, {480, 320}},
                                           ScreenCase{800, 480, 0.7f, 1.0f, {400, 240}},
                                           ScreenCase{533, 321, 0.5f, 1.0f, {266, 160}}));

// The two init methods treat a second call differently: initAlertView keeps the popup it finds,
// while initConfirmView takes the old one out and builds a fresh one. The child count stays the
// same either way, which shows that nothing is stacked up.
TEST_F(PopupsTest, BuildingAgainKeepsTheAlertAndReplacesTheConfirmPopup) {
    Game* g = start();
    engine::Sprite* alert = g->alertView;
    // Holding the old popup and button keeps their memory in use. Otherwise the new popup could be
    // given the same address, and comparing pointers would say nothing.
    engine::RefPtr<engine::Sprite> oldConfirm(g->confirmView);
    engine::RefPtr<engine::MenuItemImage> oldOk(g->confirmViewParts.confirmOkButton);
    // An opened popup with its texts, code and the resold item's id on its root.
    g->openConfirm("Re-sale", "Sell the oven?", 1);
    // A mark on the old root. The new root must come back with kNoTag, so nothing of the opened
    // state may be carried over.
    g->confirmView->setTag(30002);
    const size_t children = g->childCount();

    g->initAlertView();
    g->initConfirmView();

    EXPECT_EQ(g->alertView, alert);
    EXPECT_EQ(g->childCount(), children);
    // One confirm popup, a new one, standing as built.
    EXPECT_NE(g->confirmView, oldConfirm.get());
    EXPECT_FALSE(g->isAncestorOf(oldConfirm.get()));
    EXPECT_FALSE(g->isAncestorOf(oldOk.get()));
    int confirmRoots = 0;
    for (const engine::Node* child : g->children()) {
        // The alert uses the same background picture, so the z order of 500 is needed to count
        // confirm popups only.
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->zOrder() == 500 && sprite->textureFile() == kBackground)
            ++confirmRoots;
    }
    EXPECT_EQ(confirmRoots, 1);
    EXPECT_EQ(g->confirmView->parent(), g);
    EXPECT_FALSE(g->confirmView->isVisible());
    EXPECT_EQ(g->confirmView->tag(), engine::Node::kNoTag);
    EXPECT_EQ(g->confirmView->contentSizeInPixels(), engine::Size(600, 400));
    EXPECT_TRUE(g->confirmView->isAncestorOf(g->confirmViewParts.confirmOkButton));
    // The code 1 given to openConfirm above equals the built-in one, so this checks the new
    // button's default; the texts below are the ones that had been changed.
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 1);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "되팔기");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              "멍멍이 꼬마자동차를 팔시겠습니까?");

    // The new popup works as the old one did.
    g->openConfirm("Question", "", kUnsettledCode);
    EXPECT_TRUE(g->confirmView->isVisible());
    // Goes through the button itself, which shows that the new item has a working callback and
    // that the stored part pointers lead to the new popup.
    g->confirmViewParts.confirmOkButton->activate();
    EXPECT_FALSE(g->confirmView->isVisible());
    EXPECT_FALSE(g->alertCover->isVisible());
}

TEST_F(PopupsTest, AnAlertOpenerSetsTextsAndCodeAndASecondOneOverwritesIt) {
    Game* g = start();
    g->openAlert("Food stolen", "\"Cake\" was stolen", Game::kAlertFoodStolen);
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_TRUE(g->alertView->isVisible());
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Food stolen");
    EXPECT_EQ(g->alertViewParts.messageLabel->string(), "\"Cake\" was stolen");
    EXPECT_EQ(g->alertViewParts.okButton->tag(), 5);

    // The code argument may be left out and then counts as 0. The 5 from the first alert must not
    // survive, or closing this one would clear a machine as if its food had been stolen.
    g->openAlert("Buy coins", "Coins have been recharged");
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Buy coins");
    EXPECT_EQ(g->alertViewParts.messageLabel->string(), "Coins have been recharged");
    EXPECT_EQ(g->alertViewParts.okButton->tag(), 0);
    EXPECT_THAT(java.calls(), IsEmpty());
}

TEST_F(PopupsTest, AConfirmOpenerBuildsThePopupWhenItIsMissing) {
    // Launched without the save loader, so neither popup has been built yet. openConfirm has to
    // call for the popup itself before it can set texts and code.
    Game* g = launch(960, 640);
    g->language = "en";
    ASSERT_EQ(g->confirmView, nullptr);
    g->openConfirm("Not enough topaz", "You are out of topaz!", 200);
    ASSERT_NE(g->confirmView, nullptr);
    EXPECT_TRUE(g->confirmView->isVisible());
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Not enough topaz");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(), "You are out of topaz!");
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 200);

    // Opened again it is the same popup, with the new code.
    engine::Sprite* built = g->confirmView;
    g->openConfirm("Insufficient Coins", "You are out of coin.", 201);
    EXPECT_EQ(g->confirmView, built);
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 201);
}

TEST_F(PopupsTest, ClosingHidesTheAlertAndItsCoverAndClicksWhenSoundIsOn) {
    Game* g = start();
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        engine::AudioEngine& audio = engine::AudioEngine::shared();
        audio.clearCalls();
        g->isSound = sound;
        // Music stays enabled in both rounds, so that closing a plain alert is seen to leave the
        // music alone. With sound on, the click is the one audio call; with sound off there is
        // none.
        g->isBgm = true;
        // Two covers are in play. Closing hides alertCover, which belongs to the alert, and must
        // leave popupCover, since the screen underneath is still open.
        g->popupCover->setVisible(true);  // the screen the alert was opened over
        g->openAlert("", "Unstable connection. Please try again later.");

        close(g);

        EXPECT_FALSE(g->alertView->isVisible());
        EXPECT_FALSE(g->alertCover->isVisible());
        EXPECT_TRUE(g->popupCover->isVisible());
        if (sound) {
            EXPECT_THAT(audio.effectPaths(), ElementsAre("sound/uiclick.wav"));
            EXPECT_EQ(audio.calls().size(), 1u);  // the click and nothing else
        } else {
            EXPECT_THAT(audio.calls(), IsEmpty());
        }
    }
    EXPECT_THAT(java.calls(), IsEmpty());
}

TEST_F(PopupsTest, CodesWithoutAnActionOnlyClose) {
    Game* g = start();
    // One news item is waiting, so a code wrongly handled as away news would show up as an empty
    // list.
    g->newsList->append(engine::makeRef<News>(3, 0, 7, "", "Mina", 11, 30001).get());
    for (int code : {0, 1, 3, 7, 200}) {
        SCOPED_TRACE(code);
        g->openAlert("t", "m", code);
        close(g);
        EXPECT_FALSE(g->alertView->isVisible());
        EXPECT_EQ(g->newsList->count(), 1u);
    }
    EXPECT_THAT(java.calls(), IsEmpty());
}

// The passed code does more than close: it hides popupCover too, removes the promotion view and
// clears the game's pointer to it. Music starts again only when isBgm is set.
TEST_F(PopupsTest, PassedPromotionTestResumesTheMusicAndTearsTheTestDown) {
    Game* g = start();
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        engine::AudioEngine& audio = engine::AudioEngine::shared();
        // Forgets the music of the earlier round, so playing music can only come from this close.
        audio.reset();
        g->isBgm = music;
        // The local reference keeps the root alive after the game lets go of it, so its parent and
        // child count can still be read below.
        auto root = engine::Sprite::create();
        g->addChild(root.get(), 255);
        g->promotionView = root.get();
        for (engine::Sprite*& cook : g->promotionViewParts.promotionCooks) {
            auto sprite = engine::Sprite::create();
            // An action that never ends by itself, so the teardown meets cooks that are still
            // moving.
            sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
            root->addChild(sprite.get());
            cook = sprite.get();
        }
        g->popupCover->setVisible(true);
        g->openAlert("promotion test", "you have passed the promotion test",
                     Game::kAlertPromotionPassed);

        // Closed through the same callback as any alert; the tag set by openAlert alone selects
        // the promotion branch.
        close(g);

        EXPECT_FALSE(g->popupCover->isVisible());
        EXPECT_FALSE(g->alertCover->isVisible());
        EXPECT_EQ(g->promotionView, nullptr);
        EXPECT_EQ(root->parent(), nullptr);
        EXPECT_EQ(root->childCount(), 0u);
        EXPECT_EQ(audio.isMusicPlaying(), music);
        if (music) {
            EXPECT_EQ(audio.musicPath(), "sound/tl_main_v3.mp3");
            EXPECT_TRUE(audio.musicLoops());
        }
    }
    EXPECT_THAT(java.calls(), IsEmpty());
}

// Closing a food-stolen alert empties the selected machine, but only while that machine is in the
// game's boxes list. The tests here vary three things: whether the machine is listed, whether one
// is selected and whether the snoring animation is registered.
class StolenFoodTest : public PopupsTest {
  protected:
    // A machine whose food was stolen, on the shop floor, with its two sprites.
    engine::RefPtr<Box> stolenMachine(Game* g) {
        auto box = engine::makeRef<Box>();
        // State, food and stock are all set to something other than 0, so both a cleared and an
        // untouched machine can be told apart by their fields.
        box->kind = 1;
        box->state = 7;
        box->food = 1004;
        box->stock = 3;
        ready = engine::Sprite::create();
        idle = engine::Sprite::create();
        // Starts hidden while the ready sprite shows; clearing the machine swaps the two.
        idle->setVisible(false);
        g->addChild(ready.get());
        g->addChild(idle.get());
        box->readySprite = ready.get();
        box->idleSprite = idle.get();
        return box;
    }

    // Puts three 20 pixel wide frames, at x 0, 20 and 40 of the sheet, into the shared animation
    // cache. A test that leaves this call out runs without the animation.
    void registerSnoring() {
        engine::Texture* sheet = engine::TextureCache::shared().addImage("image/animation.png");
        std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
        for (int i = 1; i <= 3; ++i)
            frames.push_back(engine::makeRef<engine::SpriteFrame>(
                "cooking_zzz_0" + std::to_string(i) + ".png", sheet,
                engine::Rect(20.0f * static_cast<float>(i - 1), 0, 20, 20)));
        // At 0.8 s a frame the animation would last 2.4 s. The alert plays it in one second, so
        // this pace shows whether the duration was really overridden.
        auto snoring = engine::makeRef<engine::Animation>(frames, 0.8f);
        engine::AnimationCache::shared().addAnimation(snoring.get(), "cooking_zzz");
    }

    // These keep both sprites alive for the test, next to the pointers stored in the machine.
    engine::RefPtr<engine::Sprite> ready, idle;
};

TEST_F(StolenFoodTest, ClosingLeavesTheMachineIdleAndEmptyWithItsSnoreRunningOnce) {
    Game* g = start();
    // The shop's timers restart an idle machine's snore every second; only the alert's is
    // watched here.
    g->unschedule(&Game::mainTimer);
    registerSnoring();
    auto box = stolenMachine(g);
    g->boxes->append(box.get());
    // Both steps are needed: selectedBox names the machine to clear, and its place in boxes, set
    // just above, is what allows it.
    g->selectedBox = box;
    g->openAlert("Food stolen incident", "\"Cheese cake\"", Game::kAlertFoodStolen);

    close(g);

    EXPECT_EQ(box->state, 0);
    EXPECT_EQ(box->food, 0);
    EXPECT_EQ(box->stock, 0);
    EXPECT_FALSE(ready->isVisible());
    EXPECT_TRUE(idle->isVisible());
    ASSERT_EQ(idle->numberOfRunningActions(), 1u);
    // Three frames over one second, not at their own 0.8 s pace; the last one stays.
    stepSeconds(0.5);
    ASSERT_NE(idle->displayFrame(), nullptr);
    EXPECT_EQ(idle->displayFrame()->name(), "cooking_zzz_02.png");
    stepSeconds(0.55);
    EXPECT_EQ(idle->numberOfRunningActions(), 0u);
    ASSERT_NE(idle->displayFrame(), nullptr);
    EXPECT_EQ(idle->displayFrame()->name(), "cooking_zzz_03.png");
    EXPECT_THAT(java.calls(), IsEmpty());
}

// The selected machine is still alive here, so a null check would not be enough. What decides is
// whether the current list holds that very object.
TEST_F(StolenFoodTest, OnlyAMachineStillInTheShopIsCleared) {
    Game* g = start();
    registerSnoring();
    auto box = stolenMachine(g);
    g->boxes->append(box.get());
    g->selectedBox = box;
    g->openAlert("Food stolen incident", "", Game::kAlertFoodStolen);
    // The shop is rebuilt (a friend visit and back) while the alert is up.
    g->boxes = engine::makeRef<engine::Array<Box>>();
    // The new list holds another machine, so the check must be for this box and not merely for a
    // list with something in it.
    g->boxes->append(engine::makeRef<Box>().get());

    close(g);

    EXPECT_FALSE(g->alertView->isVisible());
    EXPECT_EQ(box->state, 7);
    EXPECT_EQ(box->food, 1004);
    EXPECT_EQ(box->stock, 3);
    EXPECT_TRUE(ready->isVisible());
    EXPECT_FALSE(idle->isVisible());

    // Nothing selected at all.
    g->selectedBox = nullptr;
    g->openAlert("Food stolen incident", "", Game::kAlertFoodStolen);
    close(g);
    EXPECT_FALSE(g->alertView->isVisible());
}

// The snoring is optional: fields and sprites change as usual, and no action is started when the
// cache has no such animation.
TEST_F(StolenFoodTest, WithoutItsAnimationTheMachineIsStillCleared) {
    Game* g = start();
    auto box = stolenMachine(g);
    g->boxes->append(box.get());
    g->selectedBox = box;
    g->openAlert("Food stolen incident", "", Game::kAlertFoodStolen);
    close(g);
    EXPECT_EQ(box->state, 0);
    EXPECT_TRUE(idle->isVisible());
    EXPECT_EQ(idle->numberOfRunningActions(), 0u);
}

TEST_F(PopupsTest, AwayNewsIsDroppedAndOnlyWhenThereIsSome) {
    Game* g = start();
    // Closing removes one item from the front. With two pending, ids 100 and 101, the second stays
    // and the alert comes up again for it. With one, the list ends empty and the alert stays
    // closed. With none, there is nothing to remove.
    struct Case {
        int pending;
        size_t left;
    };
    for (const Case& c : {Case{2, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.pending);
        // The round with two pending leaves one behind, which would spoil the next count.
        g->newsList->removeAll();
        for (int i = 0; i < c.pending; ++i)
            g->newsList->append(
                engine::makeRef<News>(1, 0, 100 + i, "", "friend", 50 + i, 30001).get());
        g->openAlert("Away", "", Game::kAlertAwayNews);

        close(g);

        // The next in line is on screen at once.
        EXPECT_EQ(g->alertView->isVisible(), c.left > 0);
        ASSERT_EQ(g->newsList->count(), c.left);
        if (c.left > 0) {
            EXPECT_EQ(g->newsList->at(0)->friendId, 101);
        }
    }
}

// OK and Cancel run through the same loop. The unsettled code gives OK nothing to settle, so both
// must end alike: popup and cover hidden, one click played and no call to Java.
TEST_F(PopupsTest, BothConfirmButtonsCloseThePopupAndItsCover) {
    Game* g = start();
    g->isSound = true;
    auto* menu = g->confirmViewParts.confirmOkButton->parent();
    for (engine::Node* button : menu->children()) {
        SCOPED_TRACE(button->tag());
        engine::AudioEngine::shared().clearCalls();
        g->openConfirm("Question", "", kUnsettledCode);
        static_cast<engine::MenuItem*>(button)->activate();
        EXPECT_FALSE(g->confirmView->isVisible());
        EXPECT_FALSE(g->alertCover->isVisible());
        EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    }
    EXPECT_THAT(java.calls(), IsEmpty());
}

// The HUD button is moved under the popup's button; the popup is drawn above it, but the
// popup must win the tap by its priority too, whatever else lies over it.
TEST_F(PopupsTest, PopupButtonsWinATapOverTheHudUnderThem) {
    // The café screen is asked for because friendListButton belongs to it.
    Game* g = start(960, 640, true);
    engine::MenuItemImage* hud = g->friendListButton;
    ASSERT_NE(hud, nullptr);
    hud->setVisible(true);  // as the game start shows it
    int hudTaps = 0;
    // Replaces the button's real action with a counter, so a tap that reaches the HUD has no other
    // effect.
    hud->setCallback([&](engine::MenuItem*) { ++hudTaps; });

    struct Case {
        const char* name;
        // Opening is kept as a function because each case first needs a tap with no popup up.
        std::function<void()> open;
        engine::Node* button;
        engine::Node* popup;
    };
    const Case cases[] = {
        {"alert OK", [&] { g->openAlert("t", "m"); }, g->alertViewParts.okButton, g->alertView},
        {"confirm OK", [&] { g->openConfirm("t", "m", 2); }, g->confirmViewParts.confirmOkButton,
         g->confirmView},
        {"confirm Cancel", [&] { g->openConfirm("t", "m", 2); },
         g->confirmViewParts.confirmOkButton->parent()->children()[1], g->confirmView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Worked out while the popup is hidden, since visibility does not change where it stands.
        // The HUD button is then moved there through its own parent's space.
        const engine::Point at = worldCentre(c.button);
        hud->setPosition(hud->parent()->convertToNodeSpace(at));
        hudTaps = 0;
        // The control tap. It proves that the HUD button really lies under this point and that a
        // hidden popup's button takes no taps. Without it, a count that does not rise later could
        // just mean a miss.
        tap(at);
        ASSERT_EQ(hudTaps, 1);  // with no popup up, the HUD takes this very spot

        c.open();
        tap(at);
        // Still 1: the popup's button took the second tap alone. That the popup and its cover are
        // gone shows the button acted on it.
        EXPECT_EQ(hudTaps, 1);
        EXPECT_FALSE(c.popup->isVisible());
        EXPECT_FALSE(g->alertCover->isVisible());
    }
}

// Separates tap order from drawing order. The other menu is at z 600, above the alert's 510, but
// has the default priority, so only the alert menu's own priority can decide the tap in its
// favour.
TEST_F(PopupsTest, AnOrdinaryMenuDrawnAboveTheAlertDoesNotTakeItsTap) {
    Game* g = start();
    int ordinaryTaps = 0;
    auto item = engine::MenuItemImage::create("image/en/popup_bt_ok.png");
    item->setCallback([&](engine::MenuItem*) { ++ordinaryTaps; });
    auto menu = engine::Menu::create({item.get()});
    menu->setPosition(0, 0);
    g->addChild(menu.get(), 600);
    const engine::Point at = worldCentre(g->alertViewParts.okButton);
    // The menu sits at the game's origin, so the world point can be used without conversion.
    item->setPosition(at);

    g->openAlert("t", "m");
    tap(at);

    EXPECT_FALSE(g->alertView->isVisible());
    EXPECT_EQ(ordinaryTaps, 0);
    // With the alert closed the same tap reaches the ordinary menu, which proves that it was in
    // the way all along.
    tap(at);
    EXPECT_EQ(ordinaryTaps, 1);
}

}  // namespace
