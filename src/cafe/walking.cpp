// Routes, steps and the objects a walking figure works with.
#include "cafe/walking.h"

#include "app/game.h"
#include "engine/actions/actions.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation_cache.h"
#include "engine/ui/sprite.h"

namespace {

// Turns a route of direction digits into cells, searches a route with one cell temporarily
// unmarked, and plays single steps on a figure's sprite. The route code shares the Game's grid
// data: the direction offsets and the occupancy marks, stored at x times the side plus y. A step
// ends by calling the given Game method, so a walk goes on only as long as each callback starts
// the next step.
int* occupancyOf(Game& game, engine::Point cell) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    if (x < 0 || y < 0 || x >= Game::kGridSide || y >= Game::kGridSide) return nullptr;
    return &game.objectMap[x * Game::kGridSide + y];
}

}  // namespace

std::vector<engine::Point> cellsAlong(const Game& game, engine::Point start,
                                      std::string_view route) {
    std::vector<engine::Point> cells;
    cells.reserve(route.size() + 1);
    cells.push_back(start);
    engine::Point at = start;
    for (char digit : route) {
        const int d = digit - '0';
        // The first character outside 0 to 3 ends the walk, and the cells before it are kept:
        // "12x3" gives three cells, the start included.
        if (d < 0 || d >= 4) break;
        at.x += static_cast<float>(game.dirX[d]);
        at.y += static_cast<float>(game.dirY[d]);
        cells.push_back(at);
    }
    return cells;
}

std::string routeFreeing(Game& game, engine::Point from, engine::Point to, engine::Point freed) {
    int* mark = occupancyOf(game, freed);
    if (mark) *mark = 0;
    int fromX = static_cast<int>(from.x);
    int fromY = static_cast<int>(from.y);
    int toX = static_cast<int>(to.x);
    int toY = static_cast<int>(to.y);
    std::string route = game.pathFind(fromX, fromY, toX, toY);
    // The cell comes back as taken whatever it held before the call. An off-grid cell has no mark,
    // so the search then runs on the grid as it is.
    if (mark) *mark = 1;
    return route;
}

bool isPlaced(const Game& game, const Box* box) {
    return box && game.boxes && game.boxes->contains(box);
}

void runStep(Game& game, Avatar& figure, std::string_view animation, engine::Point to,
             float seconds, FigureStep next) {
    engine::Sprite* body = figure.bodySprite;
    // Without a body no action runs, so next is not called either.
    if (!body) return;
    body->runAction(
        engine::Sequence::create(engine::Delay::create(seconds / 2),
                                 engine::Call::withRecord(&game, &Game::reorderAvatar, &figure)));
    engine::RefPtr<engine::FiniteTimeAction> move = engine::MoveTo::create(seconds, to);
    if (engine::Animation* frames = engine::AnimationCache::shared().animationByName(animation))
        move = engine::Spawn::create(engine::Animate::create(frames, seconds), move);
    body->runAction(engine::Sequence::create(move, engine::Call::withRecord(&game, next, &figure)));
}

void animate(engine::Sprite* sprite, std::string_view animation, float seconds) {
    if (!sprite) return;
    engine::Animation* frames = engine::AnimationCache::shared().animationByName(animation);
    if (frames) sprite->runAction(engine::Animate::create(frames, seconds));
}

// Only the signs of the differences count, not the distance: from (2, 5) to (2, 4) gives dx 0 and
// dy -1, which is kSteps[1][0], facing 5 in 0.5 seconds.
StaffStep staffStepOf(engine::Point from, engine::Point to) {
    const int dx = (to.x > from.x) - (to.x < from.x);
    const int dy = (to.y > from.y) - (to.y < from.y);
    // Routes are 4-connected, so only the straight rows occur; the diagonals stand ready.
    static constexpr StaffStep kSteps[3][3] = {
        // dy = -1        dy = 0         dy = 1
        {{"n", 0.6f}, {"3", 0.5f}, {"e", 0.7f}},  // dx = -1
        {{"5", 0.5f}, {"1", 0.5f}, {"1", 0.5f}},  // dx = 0 (no move faces front)
        {{"w", 0.7f}, {"7", 0.5f}, {"s", 0.6f}},  // dx = 1
    };
    return kSteps[dx + 1][dy + 1];
}

int bodyHeight(const engine::Sprite* body) {
    return body ? static_cast<int>(body->contentSizeInPixels().height) : 0;
}
