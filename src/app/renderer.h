// The native side of the engine's Java renderer: surface creation, frames and touches.
#pragma once

#include <string>
#include <vector>

#include "engine/base/types.h"

struct TouchInput {
    int id = 0;
    engine::Point point;  // surface pixels, as the Java view reports them
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Called each time the drawing surface is created, with its size in pixels.
void rendererNativeInit(int width, int height);

// One frame; dt in seconds since the last one.
void rendererFrame(float dt);

// On the frame thread, like frames: the touches are delivered at the start of the next frame.
void rendererTouches(TouchPhase phase, const std::vector<TouchInput>& touches);

// Draws the running scene as it stands and saves it as a PNG at `pngPath` (its
// folder must exist). False, with a log line, when there is no scene yet or the
// file cannot be written. Drawing happens only here, never in rendererFrame.
bool rendererSnapshot(const std::string& pngPath);
