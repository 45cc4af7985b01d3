// One finger on the screen, and one accelerometer reading.
#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {

// Locations are in points with the origin at the bottom left of the screen; the
// view form has its origin at the top left, as the platform reports it.
class Touch : public Ref {
  public:
    Touch(int id, Point location)
        : id_(id), location_(location), previous_(location), start_(location) {}

    int id() const { return id_; }
    Point location() const { return location_; }
    Point previousLocation() const { return previous_; }
    Point startLocation() const { return start_; }
    Point locationInView() const;
    Point previousLocationInView() const;
    // The movement since the previous event of this touch.
    Point delta() const { return location_ - previous_; }

    // For the dispatcher: the finger moved to `location`.
    void moveTo(Point location) {
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_;
    Point location_;
    Point previous_;
    Point start_;
};

// In units of g; the timestamp in seconds.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

}  // namespace engine
