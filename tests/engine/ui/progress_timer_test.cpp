/*
 * Checks how a progress bar turns a percentage into the rectangle it fills. A horizontal and a
 * vertical bar share one 200 by 20 texture and get the same inputs, so each case row pins both
 * directions and the value read back.
 */
#include "engine/ui/progress_timer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using engine::ProgressBarType;
using engine::ProgressTimer;
using engine::Rect;

TEST(ProgressTimer, FillsFromTheLeftOrFromTheBottomAndClamps) {
    auto texture = engine::makeRef<engine::Texture>("image/ui/bar.png", 200, 20);
    auto bar = ProgressTimer::create(engine::Sprite::createWithTexture(texture.get()).get());
    auto heart = ProgressTimer::create(engine::Sprite::createWithTexture(texture.get()).get(),
                                       ProgressBarType::VerticalBottomToTop);
    EXPECT_STREQ(bar->kind(), "progress");
    EXPECT_EQ(bar->type(), ProgressBarType::HorizontalLeftToRight);
    EXPECT_EQ(bar->contentSize(), engine::Size(200, 20));
    EXPECT_EQ(bar->percentage(), 0);

    // set goes in and read comes back; they differ when the input lies outside 0 to 100 or is NaN.
    // At 33 percent the width becomes 66 of 200, or the height 6.6 of 20.
    struct Case {
        float set;
        float read;
        Rect horizontal;
        Rect vertical;
    };
    const Case cases[] = {
        {33, 33, Rect(0, 0, 66, 20), Rect(0, 0, 200, 6.6f)},
        {100, 100, Rect(0, 0, 200, 20), Rect(0, 0, 200, 20)},
        {0, 0, Rect(0, 0, 0, 20), Rect(0, 0, 200, 0)},
        {150, 100, Rect(0, 0, 200, 20), Rect(0, 0, 200, 20)},
        {-5, 0, Rect(0, 0, 0, 20), Rect(0, 0, 200, 0)},
        {std::nanf(""), 0, Rect(0, 0, 0, 20), Rect(0, 0, 200, 0)},
    };
    for (const Case& c : cases) {
        // The same two bars go through the rows in order, so the 0 after the 100 also shows that
        // the fill shrinks back.
        bar->setPercentage(c.set);
        heart->setPercentage(c.set);
        EXPECT_FLOAT_EQ(bar->percentage(), c.read) << c.set;
        EXPECT_FLOAT_EQ(bar->filledRect().size.width, c.horizontal.size.width) << c.set;
        EXPECT_FLOAT_EQ(bar->filledRect().size.height, c.horizontal.size.height) << c.set;
        EXPECT_FLOAT_EQ(heart->filledRect().size.width, c.vertical.size.width) << c.set;
        EXPECT_FLOAT_EQ(heart->filledRect().size.height, c.vertical.size.height) << c.set;
    }
}

}  // namespace
