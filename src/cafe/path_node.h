// A node of the walking-route search: a grid cell with its cost so far and priority.
#pragma once

#include <array>
#include <cmath>

class Node {
  public:
    Node() = default;
    Node(int xPos, int yPos, int level, int priority)
        : xPos(xPos), yPos(yPos), level(level), priority(priority) {}

    int getxPos() const { return xPos; }
    int getyPos() const { return yPos; }
    int getLevel() const { return level; }
    int getPriority() const { return priority; }

    // Steps along y cost more, so of equally long routes the ones with more x steps win.
    void nextLevel(int direction) { level += (direction % 2 != 0) ? 14 : 10; }

    int estimate(int xDest, int yDest) const {
        const int dx = xDest - xPos;
        const int dy = yDest - yPos;
        return truncatedRoot(dx * dx + dy * dy);
    }

    void updatePriority(int xDest, int yDest) { priority = level + 10 * estimate(xDest, yDest); }

    // Reversed, so that an ordered container yields the lowest priority first.
    friend bool operator<(const Node& a, const Node& b) { return a.priority > b.priority; }

  private:
    // The square root in double precision, truncated toward zero. The squares a 16 x 16
    // floor holds come from a table, where the root is the largest r with r * r <= n, the
    // same number: a root for every neighbour looked at was a fifth of a search's time.
    static int truncatedRoot(int square) {
        if (static_cast<unsigned>(square) < kRoots.size()) return kRoots[square];
        return static_cast<int>(std::sqrt(static_cast<double>(square)));
    }
    static constexpr int kLargestSquare = 2 * 15 * 15;
    static constexpr std::array<int, kLargestSquare + 1> kRoots = [] {
        std::array<int, kLargestSquare + 1> roots{};
        int root = 0;
        for (int n = 0; n <= kLargestSquare; ++n) {
            if ((root + 1) * (root + 1) <= n) ++root;
            roots[n] = root;
        }
        return roots;
    }();

    int xPos = 0;
    int yPos = 0;
    int level = 0;
    int priority = 0;
};
