// Bridge log lines go to stderr, where the app's native log collects them.
#include "bridge/bridge_log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

void bridgeLog(const std::string& line) {
    std::fprintf(stderr, "bridge: %s\n", line.c_str());
}

void bridgeLogOnce(const std::string& key, const std::string& line) {
    static std::set<std::string> seen;
    {
        std::lock_guard lock(logMutex());
        if (!seen.insert(key).second) return;
    }
    bridgeLog(line);
}
