// What every walking figure shares: the cells of a route, the search from a cell the figure
// stands on or heads for, one step on the figure's own body, and whether an object the
// figure works with is still on the floor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"

class Avatar;
class Box;
class Game;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The start, then one cell per direction digit of the route.
std::vector<engine::Point> cellsAlong(const Game& game, engine::Point start,
                                      std::string_view route);

// Game::pathFind with one cell left out of the occupancy grid for the search and marked
// taken again after it: the search treats every marked cell as a wall, the finish included.
std::string routeFreeing(Game& game, engine::Point from, engine::Point to, engine::Point freed);

// An errand may outlive its object: edit mode can sell it, a rebuilt shop drops it.
bool isPlaced(const Game& game, const Box* box);

// A figure's callback: the node is the body that ran the action.
using FigureStep = void (Game::*)(engine::Node*, Avatar*);

// One step on the figure's body: half-way the figure takes the drawing order of the cell it
// enters; the body plays its animation while it moves to `to`, then `next` runs for the
// same figure, which the action keeps alive until then.
void runStep(Game& game, Avatar& figure, std::string_view animation, engine::Point to,
             float seconds, FigureStep next);

// A frame animation played once over the time given; an unregistered name plays nothing.
void animate(engine::Sprite* sprite, std::string_view animation, float seconds);

// A staff step by its move: the facing suffix of the animations and the time the step takes
// at full speed. Servers and the cook share it.
struct StaffStep {
    const char* facing;
    float seconds;
};
StaffStep staffStepOf(engine::Point from, engine::Point to);

// Cell heights are whole pixels: a body's height truncated.
int bodyHeight(const engine::Sprite* body);
