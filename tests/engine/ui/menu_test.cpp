/*
 * Sends touches through the director's dispatcher and checks which button, or the layer behind the
 * menus, receives them. The fixture puts a TapLayer into the running scene as both callback target
 * and multi-touch listener: its `pressed` list shows the taps that menu items took, while `began`,
 * `moved` and `ended` show the touches left over. Tests post touches, step a frame and then read
 * those lists. They cover priority, drawing order, hiding, transforms, teardown inside a callback
 * and swapped pictures.
 */
#include "engine/ui/menu.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene_fixture.h"

namespace {

using engine::Menu;
using engine::MenuItemImage;
using engine::Point;
using engine::RefPtr;
using engine::Sprite;

// Stands in for the game layer: the target of the menu callbacks and the
// multi-touch handler that gets what no menu takes.
class TapLayer : public engine::Layer {
  public:
    TapLayer() { setTouchEnabled(true); }
    // The cast is unchecked, so this may only be set as the callback of menu items. The tag is all
    // that is stored, which keeps the list valid after the item is gone.
    void menuCallback(engine::Ref* sender) {
        pressed.push_back(static_cast<engine::MenuItem*>(sender)->tag());
    }
    // Stores the size of each batch: one entry is one call, so {2} means two touches together and
    // {1, 1} two separate calls.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        began.push_back(touches.size());
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        moved.push_back(touches.size());
        // Only a batch of exactly two touches is measured; otherwise the last pinch distances stay
        // as they are.
        if (touches.size() == 2) {
            pinchPrevious = touches[0]->previousLocation().distance(touches[1]->previousLocation());
            pinchNow = touches[0]->location().distance(touches[1]->location());
        }
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        ended.push_back(touches.size());
    }

    std::vector<int> pressed;
    std::vector<size_t> began, moved, ended;
    float pinchPrevious = 0;
    float pinchNow = 0;
};

class MenuTest : public enginetest::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Both pictures have the same size, so a button covers the same area whether it is pressed
        // or not.
        buttonTexture = engine::makeRef<engine::Texture>("image/ui/button.png", 100, 50);
        pressedTexture = engine::makeRef<engine::Texture>("image/ui/button_on.png", 100, 50);
        layer = engine::makeRef<TapLayer>();
        scene->addChild(layer.get());
    }
    void TearDown() override {
        // Dropped before the base class tears the scene down, so that the fixture does not keep
        // the layer alive through it.
        layer.reset();
        SceneFixture::TearDown();
    }

    // A 100 x 50 button centred on `at`, in a menu at the origin of `parent`.
    RefPtr<MenuItemImage> button(int tag, Point at) {
        auto item =
            MenuItemImage::createWithSprites(Sprite::createWithTexture(buttonTexture.get()).get(),
                                             Sprite::createWithTexture(pressedTexture.get()).get());
        item->setTarget(layer.get(), &TapLayer::menuCallback);
        // The tag is what menuCallback records, so it is how the tests tell the buttons apart.
        item->setTag(tag);
        item->setPosition(at);
        return item;
    }
    RefPtr<Menu> menuWith(engine::Node* parent, std::initializer_list<engine::MenuItem*> items,
                          int z = 0) {
        auto menu = Menu::create(items);
        // The parent holds the menu from here on, so a test may drop the returned reference and
        // the menu still works.
        parent->addChild(menu.get(), z);
        return menu;
    }
    void tap(Point at, int id = 1) {
        director().touchDispatcher().touchesBegan({{id, at}});
        // One frame after each event puts the press and the lift into different frames.
        frames(1);
        director().touchDispatcher().touchesEnded({{id, at}});
        frames(1);
    }

    RefPtr<engine::Texture> buttonTexture;
    RefPtr<engine::Texture> pressedTexture;
    RefPtr<TapLayer> layer;
};

TEST_F(MenuTest, TapCallsTheTargetWithTheItemAsSenderAndShowsItPressedMeanwhile) {
    auto ok = button(7, Point(200, 100));
    auto menu = menuWith(layer.get(), {ok.get()});
    EXPECT_STREQ(menu->kind(), "menu");
    EXPECT_STREQ(ok->kind(), "item");
    EXPECT_EQ(menu->touchPriority(), engine::kMenuHandlerPriority);

    // Off centre on purpose: the button covers x 150 to 250 and y 75 to 125, so (240, 120) is
    // inside, near its corner.
    director().touchDispatcher().touchesBegan({{1, Point(240, 120)}});
    frames(1);
    EXPECT_TRUE(ok->isSelected());
    EXPECT_EQ(ok->displayedImage(), ok->selectedImage());
    // The press alone calls nothing; the callback belongs to the lift.
    EXPECT_TRUE(layer->pressed.empty());
    director().touchDispatcher().touchesEnded({{1, Point(240, 120)}});
    frames(1);
    EXPECT_FALSE(ok->isSelected());
    EXPECT_EQ(layer->pressed, std::vector<int>{7});
    EXPECT_TRUE(layer->began.empty());  // swallowed
    EXPECT_TRUE(layer->ended.empty());
}

TEST_F(MenuTest, SlidingOffTheItemBeforeLiftingPressesNothing) {
    auto ok = button(7, Point(200, 100));
    auto menu = menuWith(layer.get(), {ok.get()});
    director().touchDispatcher().touchesBegan({{1, Point(200, 100)}});
    frames(1);
    // Far outside the button, so the highlight goes out, but the touch still belongs to the menu
    // that took it at the start.
    director().touchDispatcher().touchesMoved({{1, Point(400, 400)}});
    frames(1);
    EXPECT_FALSE(ok->isSelected());
    director().touchDispatcher().touchesEnded({{1, Point(400, 400)}});
    frames(1);
    EXPECT_TRUE(layer->pressed.empty());
    EXPECT_TRUE(layer->moved.empty());  // still the menu's touch
}

TEST_F(MenuTest, PopupMenuAtMinus130WinsOverADefaultMenuAtTheSamePoint) {
    // The popup's menu is added first and drawn below; its priority still wins.
    auto popupItem = button(1, Point(480, 320));
    auto popup = menuWith(layer.get(), {popupItem.get()}, 10);
    // The hud menu below has the higher z and would win at equal priority, so only this line can
    // give the popup the tap.
    popup->setTouchPriority(-130);
    auto hudItem = button(2, Point(480, 320));
    auto hud = menuWith(layer.get(), {hudItem.get()}, 20);

    tap(Point(480, 320));
    EXPECT_EQ(layer->pressed, std::vector<int>{1});

    // A hidden item no longer claims the touch, so the same tap passes on to the next menu; its
    // tag is appended to the list.
    popupItem->setVisible(false);
    tap(Point(480, 320));
    EXPECT_EQ(layer->pressed, (std::vector<int>{1, 2}));
}

TEST_F(MenuTest, AtEqualPriorityTheMenuDrawnOnTopTakesTheTap) {
    // Whichever registered first, the menu under a higher-z parent is on top.
    for (bool topFirst : {false, true}) {
        layer->pressed.clear();
        auto lower = button(1, Point(300, 300));
        auto upper = button(2, Point(300, 300));
        auto high = engine::Node::create();
        auto low = engine::Node::create();
        RefPtr<Menu> top, bottom;
        layer->addChild(high.get(), 5);
        layer->addChild(low.get(), 4);
        if (topFirst) top = menuWith(high.get(), {upper.get()});
        // The z of 100 counts only among the children of `low`. The branches part higher up, at 5
        // against 4, so this menu still lies underneath.
        bottom = menuWith(low.get(), {lower.get()}, 100);
        if (!topFirst) top = menuWith(high.get(), {upper.get()});
        EXPECT_TRUE(engine::drawnAbove(top.get(), bottom.get()));
        EXPECT_FALSE(engine::drawnAbove(bottom.get(), top.get()));

        tap(Point(300, 300));
        EXPECT_EQ(layer->pressed, std::vector<int>{2}) << topFirst;
        // Hiding the parent takes the upper menu out of the running, and the same point now
        // presses the lower button.
        high->setVisible(false);
        tap(Point(300, 300));
        EXPECT_EQ(layer->pressed, (std::vector<int>{2, 1})) << topFirst;
        // Both branches go away, so no menu of this round can catch the taps of the next.
        high->removeFromParent();
        low->removeFromParent();
    }

    // Within one menu, the last item drawn is on top.
    layer->pressed.clear();
    auto a = button(3, Point(600, 300));
    auto b = button(4, Point(620, 300));
    auto both = menuWith(layer.get(), {a.get(), b.get()}, 2);
    // The buttons cover x 550 to 650 and 570 to 670, so 610 lies in both, and the one added later
    // must win.
    tap(Point(610, 300));
    EXPECT_EQ(layer->pressed, std::vector<int>{4});
}

TEST(DrawnAbove, FollowsTheDrawingOrderOfTheTree) {
    auto root = engine::Node::create();
    auto back = engine::Node::create();
    auto front = engine::Node::create();
    auto behindFront = engine::Node::create();
    auto onFront = engine::Node::create();
    root->addChild(back.get(), 1);
    root->addChild(front.get(), 1);  // same z, added later: drawn later
    front->addChild(behindFront.get(), -1);
    front->addChild(onFront.get(), 0);
    EXPECT_TRUE(engine::drawnAbove(front.get(), back.get()));
    EXPECT_TRUE(engine::drawnAbove(onFront.get(), front.get()));
    EXPECT_TRUE(engine::drawnAbove(front.get(), behindFront.get()));  // negative z draws first
    // Two nodes are compared where their branches part, here `front` against `back`. The -1 ranks
    // behindFront only against `front` and its other children.
    EXPECT_TRUE(engine::drawnAbove(behindFront.get(), back.get()));
    EXPECT_FALSE(engine::drawnAbove(back.get(), onFront.get()));
    EXPECT_FALSE(engine::drawnAbove(front.get(), front.get()));
    // Nodes of separate trees have no drawing order between them, so the answer is false both ways
    // round.
    auto stranger = engine::Node::create();
    EXPECT_FALSE(engine::drawnAbove(stranger.get(), root.get()));
    EXPECT_FALSE(engine::drawnAbove(root.get(), stranger.get()));
}

TEST_F(MenuTest, DisabledOrHiddenItemsLetTheTapThroughToTheLayer) {
    auto item = button(5, Point(100, 100));
    auto holder = engine::Node::create();
    layer->addChild(holder.get());
    auto menu = menuWith(holder.get(), {item.get()});

    struct Case {
        const char* name;
        std::function<void(bool)> hide;
    };
    const Case cases[] = {
        {"disabled item", [&](bool on) { item->setEnabled(!on); }},
        {"hidden item", [&](bool on) { item->setVisible(!on); }},
        {"hidden menu", [&](bool on) { menu->setVisible(!on); }},
        {"hidden parent", [&](bool on) { holder->setVisible(!on); }},
    };
    // Each case first hides and checks that the layer gets the touch, then undoes it and checks
    // that the button works again, so no case leaves its state to the next.
    for (const Case& c : cases) {
        layer->pressed.clear();
        layer->began.clear();
        c.hide(true);
        tap(Point(100, 100));
        EXPECT_TRUE(layer->pressed.empty()) << c.name;
        // Read before the second tap. One entry of size 1 means that the layer got this touch in a
        // single call.
        EXPECT_EQ(layer->began, std::vector<size_t>{1}) << c.name;
        c.hide(false);
        tap(Point(100, 100));
        EXPECT_EQ(layer->pressed, std::vector<int>{5}) << c.name;
    }
    item->setEnabled(false);
    // Without a picture of its own for the disabled state, the item falls back to the normal one.
    EXPECT_EQ(item->displayedImage(), item->normalImage());  // no disabled picture given
    item->setDisabledImage(Sprite::createWithTexture(pressedTexture.get()).get());
    EXPECT_EQ(item->displayedImage(), item->disabledImage());
}

// A button shrunk to nothing (scale 0, on itself or a parent) has no area left:
// a tap where its content would lie unscaled must not reach it.
TEST_F(MenuTest, ItemScaledToNothingTakesNoTap) {
    auto holder = engine::Node::create();
    layer->addChild(holder.get());
    auto item = button(6, Point(600, 400));
    auto menu = menuWith(holder.get(), {item.get()});
    const std::pair<const char*, engine::Node*> cases[] = {{"item", item.get()},
                                                           {"parent", holder.get()}};
    for (const auto& [name, shrunk] : cases) {
        layer->pressed.clear();
        shrunk->setScale(0);
        // The middle of the 100 x 50 content in the item's own space. If a transform without an
        // inverse left the screen point unchanged, this tap would count as a hit.
        tap(Point(50, 25));
        tap(Point(600, 400));
        EXPECT_TRUE(layer->pressed.empty()) << name;
        shrunk->setScale(1);
        // The same tap works at scale 1, so the misses above come from the scale and not from a
        // wrong position.
        tap(Point(600, 400));
        EXPECT_EQ(layer->pressed, std::vector<int>{6}) << name;
    }
}

TEST_F(MenuTest, TapOutsideEveryMenuReachesTheLayer) {
    auto item = button(5, Point(100, 100));
    auto menu = menuWith(layer.get(), {item.get()});
    // The button reaches from x 50 to 150, so this is one point outside.
    tap(Point(151, 100));  // just right of the button
    EXPECT_TRUE(layer->pressed.empty());
    EXPECT_EQ(layer->began, std::vector<size_t>{1});
    EXPECT_EQ(layer->ended, std::vector<size_t>{1});
}

TEST_F(MenuTest, HitTestFollowsTheParentsTransforms) {
    // A popup root scaled by 0.5 with its centre at (480, 320); the button sits
    // 100 points right of the root's bottom-left corner in the root's space.
    auto root = Sprite::createWithTexture(buttonTexture.get());
    // Replaces the texture's 100 x 50. On screen the root is 200 x 100, so its corner is at (480 -
    // 100, 320 - 50).
    root->setContentSize(engine::Size(400, 200));
    root->setPosition(Point(480, 320));
    root->setScale(0.5f);
    layer->addChild(root.get());
    auto item = button(9, Point(100, 100));
    auto menu = menuWith(root.get(), {item.get()});
    // Root's bottom-left is at (380, 270); the item covers (50..150, 75..125) of
    // root space, i.e. (405..455, 307.5..332.5) on screen.
    const std::pair<Point, bool> cases[] = {
        {Point(430, 320), true},  {Point(406, 308), true},  {Point(454, 332), true},
        {Point(480, 320), false}, {Point(430, 340), false}, {Point(100, 100), false},
    };
    // The second and third points lie just inside opposite corners. (480, 320) is the root's
    // centre but beside the button, and (100, 100) would hit only if the item's position were
    // taken as a screen position.
    for (const auto& [at, hit] : cases) {
        layer->pressed.clear();
        tap(at);
        EXPECT_EQ(layer->pressed.size(), hit ? 1u : 0u) << at.x << "," << at.y;
    }
}

TEST_F(MenuTest, CallbackMayTearDownItsOwnMenu) {
    auto item = button(3, Point(100, 100));
    auto popup = engine::Node::create();
    layer->addChild(popup.get());
    auto menu = menuWith(popup.get(), {item.get()});
    // Serves only as a key for hasHandler() below. The menu may be destroyed by then, so it must
    // not be dereferenced.
    engine::Menu* raw = menu.get();
    // With this reference and that of the item dropped, the popup's branch is what keeps both
    // alive, so the callback tears down the very menu that is calling it.
    menu.reset();
    item->setCallback([&](engine::MenuItem* sender) {
        // The tag is read before the teardown, since the sender belongs to the branch that goes
        // away.
        layer->pressed.push_back(sender->tag());
        popup->removeFromParent();
        popup.reset();
    });
    item.reset();
    tap(Point(100, 100));
    EXPECT_EQ(layer->pressed, std::vector<int>{3});
    EXPECT_FALSE(director().touchDispatcher().hasHandler(raw));
    tap(Point(100, 100));  // nothing left to press
    // A single entry: the first tap was taken by the menu, and only the second one reached the
    // layer.
    EXPECT_EQ(layer->began, std::vector<size_t>{1});
}

TEST_F(MenuTest, PinchDeliversBothTouchesToTheLayerInOneCall) {
    auto item = button(5, Point(100, 100));
    auto menu = menuWith(layer.get(), {item.get()});
    auto& touches = director().touchDispatcher();
    touches.touchesBegan({{1, Point(400, 300)}, {2, Point(600, 300)}});
    frames(1);
    // The fingers go from 600 - 400 = 200 points apart to 650 - 350 = 300. The layer can work out
    // both distances only if the two touches arrive in one call.
    touches.touchesMoved({{1, Point(350, 300)}, {2, Point(650, 300)}});
    frames(1);
    touches.touchesEnded({{1, Point(350, 300)}, {2, Point(650, 300)}});
    frames(1);
    EXPECT_EQ(layer->began, std::vector<size_t>{2});
    EXPECT_EQ(layer->moved, std::vector<size_t>{2});
    EXPECT_EQ(layer->ended, std::vector<size_t>{2});
    EXPECT_FLOAT_EQ(layer->pinchPrevious, 200);
    EXPECT_FLOAT_EQ(layer->pinchNow, 300);

    // A finger that lands on a button is the menu's; the other one still pans.
    touches.touchesBegan({{3, Point(100, 100)}, {4, Point(600, 300)}});
    frames(1);
    // One batch is split by touch: finger 3 goes to the button, and the layer's latest call holds
    // finger 4 alone.
    EXPECT_EQ(layer->began.back(), 1u);
    EXPECT_TRUE(item->isSelected());
}

TEST_F(MenuTest, ImagesCanBeSwappedAndSelectedByCode) {
    auto toggle = button(10, Point(100, 100));
    auto menu = menuWith(layer.get(), {toggle.get()});
    auto wide = engine::makeRef<engine::Texture>("image/ui/menu_close.png", 120, 60);
    // A new normal picture also resizes the item. At 120 x 60 around x 100 it reaches from 40 to
    // 160, so the tap at 155 hits, where the old picture ended at 150.
    toggle->setNormalImage(Sprite::createWithTexture(wide.get()).get());
    toggle->setSelectedImage(Sprite::createWithTexture(wide.get()).get());
    toggle->setTag(11);
    EXPECT_EQ(toggle->normalImage()->textureFile(), "image/ui/menu_close.png");
    EXPECT_EQ(toggle->contentSize(), engine::Size(120, 60));
    tap(Point(155, 100));  // inside the wider picture only
    EXPECT_EQ(layer->pressed, std::vector<int>{11});

    toggle->setSelected(true);
    EXPECT_EQ(toggle->displayedImage(), toggle->selectedImage());
    // Being disabled outweighs being selected: the tap adds nothing to `pressed`.
    toggle->setEnabled(false);
    tap(Point(100, 100));
    EXPECT_EQ(layer->pressed, std::vector<int>{11});

    // Children ride on the item; opacity reaches its pictures.
    auto badge = Sprite::createWithTexture(wide.get());
    toggle->addChild(badge.get());
    // The item writes the opacity into its pictures' own values, whereas an ordinary child such as
    // the badge gets it through the cascade, as its displayed opacity.
    toggle->setOpacity(0);
    EXPECT_EQ(toggle->normalImage()->opacity(), 0);
    EXPECT_EQ(badge->displayedOpacity(), 0);
}

}  // namespace
