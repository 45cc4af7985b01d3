// Which scale factors and which loading screen fit a screen, chosen from its size in pixels.
#pragma once

#include <string>

#include "engine/base/types.h"

struct ScreenLayout {
    float uiScale = 1;
    float largeScale = 1;
    bool isLargeScreen = false;
    float layoutScale = 1;
    float fontScale = 1;

    std::string loadingBackground;
    std::string loadingBarFrame;
    std::string loadingBar;
    float barFrameHeight = 0;  // pixels above the background's bottom edge
    float barFrameScale = 1;
    // The label's first text; the blanks are part of it.
    std::string loadingText;
    engine::Size loadingTextBox;  // font scale applied
    float loadingFontSize = 0;    // font scale applied
};

ScreenLayout screenLayoutFor(int screenWidth, int screenHeight);
