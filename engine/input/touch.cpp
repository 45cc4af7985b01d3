// View coordinates of a touch: the platform's, with the origin at the top left.
#include "engine/input/touch.h"

#include "engine/app/director.h"

namespace engine {
namespace {

Point toView(Point p) {
    return Point(p.x, Director::shared().winSize().height - p.y);
}

}  // namespace

Point Touch::locationInView() const {
    return toView(location_);
}

Point Touch::previousLocationInView() const {
    return toView(previous_);
}

}  // namespace engine
