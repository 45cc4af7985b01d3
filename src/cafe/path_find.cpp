// Walking routes on the shop floor: an A* search over the grid cells, the best cell next
// to an object, and where idle staff stand.
#include <algorithm>
#include <vector>

#include "app/game.h"
#include "cafe/path_node.h"
#include "data/item_id.h"

namespace {

constexpr int kGridSide = Game::kGridSide;

// An array min-heap on priority. Which of several equal nodes comes out first decides
// which of several equally cheap routes is walked, so the sift rules are fixed: a node
// rises only past strictly greater parents, and on equal children the right one moves.
class NodeHeap {
  public:
    bool empty() const { return nodes_.empty(); }
    size_t size() const { return nodes_.size(); }
    const Node& top() const { return nodes_.front(); }
    void clear() { nodes_.clear(); }
    void reserve(size_t n) { nodes_.reserve(n); }

    void push(const Node& node) {
        nodes_.push_back(node);
        siftUp(nodes_.size() - 1, node);
    }

    void pop() {
        const Node last = nodes_.back();
        nodes_.pop_back();
        const size_t count = nodes_.size();
        if (count == 0) return;
        size_t hole = 0;
        while (2 * hole + 2 < count) {
            // Branch-free: which child moves up is data the predictor cannot learn.
            const size_t right = 2 * hole + 2;
            const size_t child = right - static_cast<size_t>(nodes_[right - 1].getPriority() <
                                                             nodes_[right].getPriority());
            nodes_[hole] = nodes_[child];
            hole = child;
        }
        if (2 * hole + 1 < count) {
            nodes_[hole] = nodes_[2 * hole + 1];
            hole = 2 * hole + 1;
        }
        siftUp(hole, last);
    }

  private:
    void siftUp(size_t hole, const Node& node) {
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (nodes_[parent].getPriority() <= node.getPriority()) break;
            nodes_[hole] = nodes_[parent];
            hole = parent;
        }
        nodes_[hole] = node;
    }

    std::vector<Node> nodes_;
};

// The two open-list heaps live from the first search until the library unloads; between
// searches both are empty.
struct SearchSpace {
    NodeHeap heaps[2];
    SearchSpace() {
        heaps[0].reserve(kGridSide * kGridSide);
        heaps[1].reserve(kGridSide * kGridSide);
    }
};

SearchSpace& searchSpace() {
    static SearchSpace space;
    return space;
}

void pour(NodeHeap& from, NodeHeap& to) {
    while (!from.empty()) {
        to.push(from.top());
        from.pop();
    }
}

int gridWidth(const Game& game) {
    return std::clamp(game.mapSizeX, 0, kGridSide);
}
int gridHeight(const Game& game) {
    return std::clamp(game.mapSizeY, 0, kGridSide);
}

bool insideGrid(const Game& game, int x, int y) {
    return x >= 0 && y >= 0 && x < gridWidth(game) && y < gridHeight(game);
}

// The 13 cells tried around a centre, nearest first.
constexpr int kRestOffsets[13][2] = {{0, 0},  {1, 0},   {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1},
                                     {-1, 1}, {-1, -1}, {2, 0}, {0, 2},  {-2, 0}, {0, -2}};

// The door cell, where staff wait when nothing near the centre is free.
constexpr engine::Point kDoorCell(1, 0);

engine::Point firstFreeCellAround(const Game& game, const int* map, int centreX, int centreY) {
    for (const auto& offset : kRestOffsets) {
        const int x = centreX + offset[0];
        const int y = centreY + offset[1];
        if (insideGrid(game, x, y) && map[x * kGridSide + y] == 0) {
            return {static_cast<float>(x), static_cast<float>(y)};
        }
    }
    return kDoorCell;
}

}  // namespace

std::string Game::pathFind(int& xStart, int& yStart, int& xFinish, int& yFinish) {
    // The street outside the shop is walked on fixed paths; only the floor is searched.
    if (!insideGrid(*this, xStart, yStart) || !insideGrid(*this, xFinish, yFinish)) return "";
    if (dirCount < 1 || dirCount > 4) return "";

    // Locals, so the compiler need not reload them after every write to the maps.
    const int xs = xStart;
    const int ys = yStart;
    const int xf = xFinish;
    const int yf = yFinish;
    const int directions = dirCount;
    const int half = directions / 2;
    int stepX[4];
    int stepY[4];
    for (int d = 0; d < directions; ++d) {
        stepX[d] = dirX[d];
        stepY[d] = dirY[d];
    }
    const int width = gridWidth(*this);
    const int height = gridHeight(*this);
    for (int x = 0; x < width; ++x) {
        std::fill_n(openMap + x * kGridSide, height, 0);
        std::fill_n(closedMap + x * kGridSide, height, 0);
    }

    SearchSpace& space = searchSpace();
    int active = 0;
    // Inside Game the bare name is the engine's scene node, so the search node is ::Node.
    ::Node start(xs, ys, 0, 0);
    start.updatePriority(xf, yf);
    space.heaps[active].push(start);
    openMap[xs * kGridSide + ys] = start.getPriority();

    while (!space.heaps[active].empty()) {
        const ::Node current = space.heaps[active].top();
        space.heaps[active].pop();
        const int x = current.getxPos();
        const int y = current.getyPos();
        openMap[x * kGridSide + y] = 0;
        closedMap[x * kGridSide + y] = 1;

        if (x == xf && y == yf) {
            std::string route;
            int cx = xf;
            int cy = yf;
            while (cx != xs || cy != ys) {
                const int j = dirMap[cx * kGridSide + cy];
                route.push_back(static_cast<char>('0' + (j + half) % directions));
                cx += stepX[j];
                cy += stepY[j];
            }
            std::reverse(route.begin(), route.end());
            space.heaps[active].clear();
            return route;
        }

        for (int i = 0; i < directions; ++i) {
            const int nx = x + stepX[i];
            const int ny = y + stepY[i];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const int cell = nx * kGridSide + ny;
            if (objectMap[cell] == 1 || closedMap[cell] == 1) continue;

            ::Node child(nx, ny, current.getLevel(), current.getPriority());
            child.nextLevel(i);
            child.updatePriority(xf, yf);
            const int back = (i + half) % directions;

            if (openMap[cell] == 0) {
                openMap[cell] = child.getPriority();
                space.heaps[active].push(child);
                dirMap[cell] = back;
            } else if (openMap[cell] > child.getPriority()) {
                openMap[cell] = child.getPriority();
                dirMap[cell] = back;

                // Dig the stale node out through the other heap, then pour the smaller
                // heap into the larger one.
                NodeHeap& a = space.heaps[active];
                NodeHeap& b = space.heaps[1 - active];
                while (!a.empty() && (a.top().getxPos() != nx || a.top().getyPos() != ny)) {
                    b.push(a.top());
                    a.pop();
                }
                if (!a.empty()) a.pop();
                if (a.size() > b.size()) {
                    pour(b, a);
                    a.push(child);
                } else {
                    pour(a, b);
                    b.push(child);
                    active = 1 - active;
                }
            }
        }
    }
    return "";
}

std::string Game::bestPathFind(int xStart, int yStart, int xTarget, int yTarget) {
    const int dx = xStart - xTarget;
    const int dy = yStart - yTarget;
    if ((std::abs(dx) == 1 && dy == 0) || (dx == 0 && std::abs(dy) == 1)) return "";

    // A figure cannot stand on the object, so it goes to the nearest reachable cell
    // around it: straight neighbours first, then diagonals, then two steps away.
    static constexpr int kRings[3][4][2] = {
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}},
        {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}},
        {{2, 0}, {-2, 0}, {0, 2}, {0, -2}},
    };
    std::string best;
    for (const auto& ring : kRings) {
        for (const auto& offset : ring) {
            int x = xTarget + offset[0];
            int y = yTarget + offset[1];
            if (!insideGrid(*this, x, y)) continue;
            int sx = xStart;
            int sy = yStart;
            std::string route = pathFind(sx, sy, x, y);
            if (!route.empty() && (best.empty() || route.size() < best.size())) {
                best = std::move(route);
            }
        }
        if (!best.empty()) break;
    }
    return best;
}

engine::Point Game::bestChefLocationFind() {
    int sumX = 0;
    int sumY = 0;
    int count = 0;
    if (boxes) {
        for (Box* box : *boxes) {
            if (box->kind == kBoxCoffeeMachine || box->kind == kBoxOven ||
                box->kind == kBoxCounter) {
                sumX += static_cast<int>(box->cell.x);
                sumY += static_cast<int>(box->cell.y);
                ++count;
            }
        }
    }
    if (sumX == 0) sumX = 1;
    if (sumY == 0) sumY = 1;
    if (count == 0) count = 1;
    // The chef ignores people: only objects block its resting cell.
    return firstFreeCellAround(*this, objectMap, sumX / count, sumY / count);
}

engine::Point Game::bestServerLocationFind() {
    int sumX = 0;
    int sumY = 0;
    int count = 0;
    if (boxes) {
        for (Box* box : *boxes) {
            if (box->kind == kBoxCounter || box->kind == kBoxTable) {
                sumX += static_cast<int>(box->cell.x);
                sumY += static_cast<int>(box->cell.y);
                ++count;
            }
        }
    }
    int centreX = mapSizeX / 2;
    int centreY = mapSizeY / 2;
    if (count > 0) {
        centreX = sumX / count;
        centreY = sumY / count;
    }

    // Servers keep out of each other's and the chef's way.
    int taken[kGridSide * kGridSide];
    std::copy(std::begin(objectMap), std::end(objectMap), std::begin(taken));
    auto markStaff = [&](const Avatar* staff) {
        const int x = static_cast<int>(staff->cell.x);
        const int y = static_cast<int>(staff->cell.y);
        if (insideGrid(*this, x, y)) taken[x * kGridSide + y] = 1;
    };
    if (servers) {
        for (Avatar* server : *servers) markStaff(server);
    }
    if (chef) markStaff(chef.get());
    return firstFreeCellAround(*this, taken, centreX, centreY);
}
