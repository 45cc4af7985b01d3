// Walking routes on the shop floor: an A* search over the grid cells, the best cell next
// to an object, and where idle staff stand.
#include <algorithm>

#include "app/game.h"
#include "cafe/path_node.h"
#include "data/item_id.h"

namespace {

constexpr int kGridSide = Game::kGridSide;

// An array min-heap on priority. Which of several equal nodes comes out first decides
// which of several equally cheap routes is walked, so the sift rules are fixed: a node
// rises only past strictly greater parents, on equal children the right one moves up,
// and a lone left child moves up too. A cell is in the open list at most once, so a
// floor's worth of slots always holds it.
class NodeHeap {
  public:
    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    const Node& top() const { return nodes_[0]; }
    void clear() { count_ = 0; }

    void push(const Node& node) { siftUp(count_++, node); }

    // The hole left at the root sinks to a leaf, then the last node rises into it. The
    // choice of child is a plain branch: the processor runs ahead on its guess, which
    // beats waiting on every level's loads.
    void pop() {
        const int count = --count_;
        const Node last = nodes_[count];
        int hole = 0;
        int child = 0;
        while (child < (count - 1) / 2) {
            child = 2 * child + 2;
            if (nodes_[child].getPriority() > nodes_[child - 1].getPriority()) --child;
            nodes_[hole] = nodes_[child];
            hole = child;
        }
        if (count % 2 == 0 && child == (count - 2) / 2) {
            child = 2 * child + 1;
            nodes_[hole] = nodes_[child];
            hole = child;
        }
        siftUp(hole, last);
    }

  private:
    void siftUp(int hole, const Node& node) {
        int parent = (hole - 1) / 2;
        while (hole > 0 && nodes_[parent].getPriority() > node.getPriority()) {
            nodes_[hole] = nodes_[parent];
            hole = parent;
            parent = (hole - 1) / 2;
        }
        nodes_[hole] = node;
    }

    int count_ = 0;
    Node nodes_[kGridSide * kGridSide];
};

// The two open-list heaps: fixed storage, there from the start until the library
// unloads. Between searches both are empty.
NodeHeap openHeaps[2];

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
    int stepX[4];
    int stepY[4];
    int back[4];        // what dirMap keeps for a step in direction d: the way back
    char stepDigit[4];  // the route digit of the step whose way back dirMap keeps as d
    for (int d = 0; d < directions; ++d) {
        stepX[d] = dirX[d];
        stepY[d] = dirY[d];
        back[d] = (d + directions / 2) % directions;
        stepDigit[d] = static_cast<char>('0' + back[d]);
    }
    const int width = gridWidth(*this);
    const int height = gridHeight(*this);
    if (height == kGridSide) {
        std::fill_n(openMap, width * kGridSide, 0);
        std::fill_n(closedMap, width * kGridSide, 0);
    } else {
        for (int x = 0; x < width; ++x) {
            std::fill_n(openMap + x * kGridSide, height, 0);
            std::fill_n(closedMap + x * kGridSide, height, 0);
        }
    }
    // Ten times a cell's estimate, kept from when it is opened: the finish does not move,
    // so a cheaper way to an open cell changes its priority by the change of level alone.
    int estimateAt[kGridSide * kGridSide];

    int active = 0;
    NodeHeap* open = &openHeaps[active];
    // Inside Game the bare name is the engine's scene node, so the search node is ::Node.
    ::Node start(xs, ys, 0, 0);
    start.updatePriority(xf, yf);
    open->push(start);
    openMap[xs * kGridSide + ys] = start.getPriority();

    while (!open->empty()) {
        const ::Node current = open->top();
        open->pop();
        const int x = current.getxPos();
        const int y = current.getyPos();
        openMap[x * kGridSide + y] = 0;
        closedMap[x * kGridSide + y] = 1;

        if (x == xf && y == yf) {
            // Walked back from the finish, so the steps are written from the end.
            char steps[kGridSide * kGridSide];
            char* first = std::end(steps);
            int cx = xf;
            int cy = yf;
            while (cx != xs || cy != ys) {
                const int j = dirMap[cx * kGridSide + cy];
                *--first = stepDigit[j];
                cx += stepX[j];
                cy += stepY[j];
            }
            open->clear();
            return std::string(first, std::end(steps));
        }

        for (int i = 0; i < directions; ++i) {
            const int nx = x + stepX[i];
            const int ny = y + stepY[i];
            // One unsigned test a side: a step off the low edge wraps to a huge value.
            if (static_cast<unsigned>(nx) >= static_cast<unsigned>(width) ||
                static_cast<unsigned>(ny) >= static_cast<unsigned>(height)) {
                continue;
            }
            const int cell = nx * kGridSide + ny;
            if (objectMap[cell] == 1 || closedMap[cell] == 1) continue;

            ::Node child(nx, ny, current.getLevel(), current.getPriority());
            child.nextLevel(i);

            const int known = openMap[cell];
            if (known == 0) {
                child.updatePriority(xf, yf);
                estimateAt[cell] = child.getPriority() - child.getLevel();
                openMap[cell] = child.getPriority();
                open->push(child);
                dirMap[cell] = back[i];
            } else if (const int priority = child.getLevel() + estimateAt[cell]; known > priority) {
                child = ::Node(nx, ny, child.getLevel(), priority);
                openMap[cell] = priority;
                dirMap[cell] = back[i];

                // Dig the stale node out through the other heap, then pour the smaller
                // heap into the larger one.
                NodeHeap& a = openHeaps[active];
                NodeHeap& b = openHeaps[1 - active];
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
                    open = &b;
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
