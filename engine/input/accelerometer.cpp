// Accelerometer delivery; handlers may remove themselves while being served.
#include "engine/input/accelerometer.h"

#include <algorithm>

namespace engine {

// Passes each queued reading to the registered handlers in turn. While a delivery runs, removal
// only nulls a slot, so the indices in use stay valid; deliver() drops the nulls at its end.
void AccelerometerDispatcher::addHandler(AccelerometerHandler* handler) {
    if (!handler || hasHandler(handler)) return;
    handlers_.push_back(handler);
}

void AccelerometerDispatcher::removeHandler(const AccelerometerHandler* handler) {
    for (auto& h : handlers_)
        if (h == handler) h = nullptr;
    if (!delivering_) std::erase(handlers_, nullptr);
}

bool AccelerometerDispatcher::hasHandler(const AccelerometerHandler* handler) const {
    return handler && std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

void AccelerometerDispatcher::removeAllHandlers() {
    for (auto& h : handlers_) h = nullptr;
    if (!delivering_) handlers_.clear();
}

void AccelerometerDispatcher::deliver() {
    if (delivering_) return;
    std::vector<Acceleration> readings;
    // Taking the queue first means a reading queued by a handler waits for the next deliver()
    // instead of growing the vector being walked.
    readings.swap(pending_);
    delivering_ = true;
    for (const Acceleration& reading : readings) {
        // Counted afresh for each reading: a handler added during the first of three readings gets
        // only the second and third. Indexing survives the reallocation that adding may cause.
        size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i)
            if (AccelerometerHandler* h = handlers_[i]) h->onAccelerate(reading);
    }
    delivering_ = false;
    std::erase(handlers_, nullptr);
}

}  // namespace engine
