// A node of the walking-route search: a grid cell with its cost so far and priority.
#pragma once

#include <cmath>

class Node {
  public:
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
        return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    }

    void updatePriority(int xDest, int yDest) { priority = level + 10 * estimate(xDest, yDest); }

    // Reversed, so that an ordered container yields the lowest priority first.
    friend bool operator<(const Node& a, const Node& b) { return a.priority > b.priority; }

  private:
    int xPos;
    int yPos;
    int level;
    int priority;
};
