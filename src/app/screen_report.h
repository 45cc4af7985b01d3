// What the running game shows, for a host that has no picture of it: the loading bar and
// the scene tree as text.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct LoadingBarReport {
    float percent = 0;
    std::string text;
};

// The loading bar and its label while the loading screen is up; nothing once it is gone.
std::optional<LoadingBarReport> shownLoadingBar();

// The running scene in drawing order, one engine tree-dump line per node; empty without one.
std::vector<std::string> runningSceneTree();
