// Bridge lines go to the engine log.
#include "bridge/bridge_log.h"

#include <mutex>
#include <set>

#include "engine/platform/log.h"

namespace {

// Sends bridge lines to the engine log, with a process-wide set of keys holding back repeats.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

void bridgeLog(const std::string& line) {
    engine::log("bridge: %s", line.c_str());
}

void bridgeLogOnce(const std::string& key, const std::string& line) {
    static std::set<std::string> seen;
    {
        // Guards seen only; the lock is released before the line is written.
        std::lock_guard lock(logMutex());
        if (!seen.insert(key).second) return;
    }
    bridgeLog(line);
}
