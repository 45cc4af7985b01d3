// What a host without a screen, a test or a benchmark reads of the running game: the Game
// layer itself, the loading bar, the scene tree as text, whether the item download is still
// under way, and how often the game has ticked.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Game;

// The Game layer of the running scene, or null.
Game* runningGame();

struct LoadingBarReport {
    float percent = 0;
    std::string text;
};

// The loading bar and its label while the loading screen is up; nothing once it is gone.
std::optional<LoadingBarReport> shownLoadingBar();

// The running scene in drawing order, one engine tree-dump line per node; empty without one.
std::vector<std::string> runningSceneTree();

// True while the item update's download worker runs. A host stepping virtual time waits
// for it, so the network takes no game time and a run comes out the same every time.
bool itemDownloadRunning();

// The main tick's count so far; 0 before the game starts ticking or without a game.
int gameTickCount();
