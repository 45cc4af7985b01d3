// Loading screens come in sets by screen size; the first variant that fits wins.
#include "app/screen_layout.h"

#include <string_view>

#include "app/ui_rules.h"

namespace {

// Turns a screen's pixel size into the scale factors and the art of the loading screen.
// screenLayoutFor starts from the defaults in ScreenLayout, sets the scales first and then takes
// one branch for background, bar and label. The helpers write into the same layout and read the
// scales already in it, so scales must come before them.
constexpr std::string_view kLargeText = "  Loading...";
constexpr std::string_view kSmallText = "Loading...";

// Tall phones get the "note" art, 1280 x 720 its own, the rest by width.
std::string otherBackgroundSet(int width, int height) {
    // Exactly 720 is tested first; heights of 721 to 729 match neither rule and go by width, like
    // those under 720.
    if (height == 720) return "1280";
    if (height >= 730) return "note";
    return width < 1000 ? "800" : "tab";
}

void useBarSet(ScreenLayout& layout, std::string_view set) {
    std::string folder = "loading/" + std::string(set) + "/";
    layout.loadingBarFrame = folder + "loading_bar.png";
    layout.loadingBar = folder + "loading_bar1.png";
}

// Reads fontScale, so that must be final: at 0.5 the box is 100 x 10 and the font 8.5, at 1 they
// are 200 x 20 and 17.
void useLargeLabel(ScreenLayout& layout) {
    layout.loadingText = kLargeText;
    layout.loadingTextBox = engine::Size(200 * layout.fontScale, 20 * layout.fontScale);
    layout.loadingFontSize = 17 * layout.fontScale;
}

}  // namespace

ScreenLayout screenLayoutFor(int width, int height) {
    ScreenLayout layout;
    if (isSmallScreen(width)) layout.uiScale = 0.5f;
    if (width >= 1280) {
        layout.largeScale = 1.6f;
        layout.isLargeScreen = true;
    }
    if (width == 960 || width == 1136) {
        layout.layoutScale = 0.5f;
        layout.fontScale = 0.5f;
    }

    // A width of 1136 has its own background but shares the bar pictures of the 960 set.
    if (width == 960 || width == 1136) {
        layout.loadingBackground = "loading/" + std::to_string(width) + "/loading_bg.jpg";
        useBarSet(layout, "960");
        layout.barFrameHeight = 60;
        useLargeLabel(layout);
    } else if (width == 1024 && height == 768) {
        layout.loadingBackground = "loading/1024/loading_bg.jpg";
        useBarSet(layout, "1024");
        layout.barFrameHeight = 60;
        useLargeLabel(layout);
    } else if (isSmallScreen(width)) {
        layout.loadingBackground = "loading/480/loading_bg.jpg";
        useBarSet(layout, "480");
        layout.barFrameHeight = 30;
        layout.loadingText = kSmallText;
        layout.loadingTextBox = engine::Size(150, 20);
        layout.loadingFontSize = 10;
    } else {
        // Popups shrink on the mid-sized screens that are not 1024 x 768.
        if (width == 800 || width == 1024) layout.uiScale = 0.7f;
        layout.loadingBackground =
            "loading/" + otherBackgroundSet(width, height) + "/loading_bg.jpg";
        useBarSet(layout, "960");
        layout.barFrameHeight = 60;
        // Copied after the 0.7 above is settled: the frame is drawn at 0.7 on widths 800 and 1024,
        // and at 1 on the others that get here.
        layout.barFrameScale = layout.uiScale;
        useLargeLabel(layout);
    }
    return layout;
}
