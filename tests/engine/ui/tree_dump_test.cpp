// The tree dump: drawing order with depths, screen positions, what each kind of node
// shows, and text that must stay on one line.
#include "engine/ui/tree_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

namespace {

using engine::RefPtr;

// The texture gets its path and size directly, so the dump has a name to print without an image on
// disk.
RefPtr<engine::Sprite> picture(const char* path) {
    auto texture = engine::makeRef<engine::Texture>(path, 40, 20);
    return engine::Sprite::createWithTexture(texture.get());
}

// The children are added with z -1, 0, 5, 2 and 3 but listed as -1, then the layer itself, then 0,
// 2, 3 and 5. A child with a negative z is drawn before its parent, which is why a line of depth 1
// comes first.
TEST(TreeDump, ListsNodesInDrawingOrderWithWhatTheyShow) {
    auto root = engine::Layer::create();
    auto back = picture("loading/960/loading_bg.jpg");
    back->setPosition(480, 320);
    root->addChild(back.get(), -1, 7);
    auto title = engine::Label::create("two\nlines \"quoted\" \\", "font.ttf", 12);
    title->setPosition(12.5f, -3.25f);
    root->addChild(title.get(), 0);
    auto panel = picture("image/panel.png");
    // A hidden node is still listed, with visible=0. Each line prints the node's own flag, so the
    // bar inside this panel reads visible=1.
    panel->setVisible(false);
    root->addChild(panel.get(), 5);
    // The 40 by 20 panel is anchored at its centre and covers 80 by 40 at scale 2, so its bottom
    // left is 100 - 40 = 60 and 50 - 20 = 30. The scale also doubles the bar's offset of 5 to 10,
    // which gives the 70 and 40 expected below.
    panel->setPosition(100, 50);
    panel->setScale(2);
    auto bar = engine::ProgressTimer::create(picture("loading/960/loading_bar1.png").get());
    bar->setPosition(5, 5);  // in the panel, whose bottom left lies at (60, 30) on screen
    panel->addChild(bar.get());
    auto button = engine::MenuItemImage::createWithSprites(picture("image/ko/btn_start.png").get(),
                                                           picture("image/ko/btn_on.png").get());
    auto menu = engine::Menu::create({button.get()});
    root->addChild(menu.get(), 2);
    auto field = engine::TextField::create("Enter number", engine::Size(100, 20),
                                           engine::TextAlignment::Left, "font.ttf", 10);
    root->addChild(field.get(), 3);

    std::vector<std::string> expected = {
        "1 sprite z=-1 tag=7 x=480 y=320 visible=1 image=\"loading/960/loading_bg.jpg\"",
        "0 layer z=0 tag=-1 x=0 y=0 visible=1",
        "1 label z=0 tag=-1 x=12.5 y=-3.25 visible=1 text=\"two\\nlines \\\"quoted\\\" \\\\\"",
        "1 menu z=2 tag=-1 x=0 y=0 visible=1",
        "2 item z=0 tag=-1 x=0 y=0 visible=1 image=\"image/ko/btn_start.png\"",
        "1 textfield z=3 tag=-1 x=0 y=0 visible=1 text=\"Enter number\"",
        "1 sprite z=5 tag=-1 x=100 y=50 visible=0 image=\"image/panel.png\"",
        "2 progress z=0 tag=-1 x=70 y=40 visible=1 image=\"loading/960/loading_bar1.png\"",
    };
    std::vector<std::string> lines = engine::dumpTree(*root);
    // The menu places its items itself; only the shape of those lines is fixed here.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // rfind with position 0 can match only at the start of the string, so it serves as a
        // starts-with test.
        if (expected[i].rfind("2 item", 0) == 0) {
            EXPECT_EQ(lines[i].rfind("2 item z=0 tag=-1 x=", 0), 0u) << lines[i];
            EXPECT_NE(lines[i].find("image=\"image/ko/btn_start.png\""), std::string::npos);
            continue;
        }
        EXPECT_EQ(lines[i], expected[i]);
    }

    // A pressed button shows its other picture; a typed field its text.
    button->setSelected(true);
    field->setString("010");
    // The dump is a snapshot of strings, so it is taken again after the changes. The order is the
    // same: index 4 is the menu item and index 5 the text field, whose typed text replaces the
    // placeholder.
    lines = engine::dumpTree(*root);
    EXPECT_NE(lines[4].find("image=\"image/ko/btn_on.png\""), std::string::npos) << lines[4];
    EXPECT_EQ(lines[5], "1 textfield z=3 tag=-1 x=0 y=0 visible=1 text=\"010\"");
}

TEST(TreeDump, SheetFrameNamesThePicture) {
    engine::LogCapture log;  // the frame is not loaded
    auto sprite = engine::Sprite::createWithSpriteFrameName("guest_walk_01.png");
    // The node passed in is the root of the dump, hence depth 0. The image is the frame name that
    // was asked for, not the placeholder's.
    std::vector<std::string> lines = engine::dumpTree(*sprite);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "0 sprite z=0 tag=-1 x=0 y=0 visible=1 image=\"guest_walk_01.png\"");
}

TEST(TreeDump, NumbersAndEscapes) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, "0"},         {-0.001, "0"}, {480, "480"}, {12.5, "12.5"},
                 {-3.25, "-3.25"}, {1.005, "1"},  {2.999, "3"}, {-17.1, "-17.1"}};
    // Numbers are rounded to two decimals and lose trailing zeros: 2.999 gives 3, and -0.001 gives
    // 0 without a minus sign. As a double, 1.005 lies just below that value, so it goes down to 1.
    for (const Case& c : cases) EXPECT_EQ(engine::formatDumpNumber(c.value), c.text) << c.value;
    EXPECT_EQ(engine::escapeDumpText("a\tb\r\n\"c\"\\"), "a\\tb\\r\\n\\\"c\\\"\\\\");
    // Korean text passes through as it is; the escapes are for control characters, quotes and
    // backslashes.
    EXPECT_EQ(engine::escapeDumpText("환영합니다"), "환영합니다");
}

}  // namespace
