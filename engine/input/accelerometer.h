// Hands accelerometer readings to the handlers that asked for them.
#pragma once

#include <vector>

#include "engine/input/touch.h"

namespace engine {

class AccelerometerHandler {
  public:
    virtual ~AccelerometerHandler() = default;
    virtual void onAccelerate(const Acceleration& acceleration) = 0;
};

class AccelerometerDispatcher {
  public:
    // Not owned; removed before it is destroyed. Served in the order added.
    void addHandler(AccelerometerHandler* handler);
    void removeHandler(const AccelerometerHandler* handler);
    bool hasHandler(const AccelerometerHandler* handler) const;
    void removeAllHandlers();

    // Queued until deliver(), which the director calls at the start of a frame.
    void queue(const Acceleration& acceleration) { pending_.push_back(acceleration); }
    size_t pendingReadings() const { return pending_.size(); }
    void deliver();
    void clear() { pending_.clear(); }

  private:
    std::vector<AccelerometerHandler*> handlers_;  // null where removed during delivery
    std::vector<Acceleration> pending_;
    bool delivering_ = false;
};

}  // namespace engine
