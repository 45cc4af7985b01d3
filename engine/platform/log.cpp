// Formats log lines and hands them to the installed sink; safe from any thread,
// since the download worker may log while the main thread does.
#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {

namespace {

// Builds each line in full before taking the sink lock, then gives it to the installed sink or to
// stderr. A capture is simply a sink that appends to a buffer it shares with the capture object,
// and it restores the earlier sink on destruction, so nested captures must end in reverse order.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves the original
    // for the real pass.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        // vsnprintf also writes a terminating zero: "hi" needs 3 bytes, then the string is cut
        // back to 2.
        line.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(length));
    }
    va_end(args);
    while (!line.empty() && line.back() == '\n') line.pop_back();

    // The lock is held while the sink runs, so a sink must not call log() or setLogSink(); the
    // mutex is not recursive.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

struct LogCapture::Shared {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : shared_(std::make_shared<Shared>()) {
    // The sink captures its own reference and not `this`, so the buffer lives as long as the sink
    // does.
    std::shared_ptr<Shared> shared = shared_;
    previous_ = setLogSink([shared](std::string_view line) {
        std::lock_guard lock(shared->mutex);
        shared->lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    setLogSink(std::move(previous_));
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->lines;
}

size_t LogCapture::count() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->lines.size();
}

size_t LogCapture::countContaining(std::string_view text) const {
    std::lock_guard lock(shared_->mutex);
    size_t n = 0;
    for (const std::string& line : shared_->lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(shared_->mutex);
    shared_->lines.clear();
}

}  // namespace engine
