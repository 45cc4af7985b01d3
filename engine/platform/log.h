// The engine log: printf-style lines to stderr, or to a sink a test installs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Receives one finished line, without its trailing newline.
using LogSink = std::function<void(std::string_view line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An empty sink restores stderr. Returns the sink that was installed before.
LogSink setLogSink(LogSink sink);

// Collects every line logged while it lives, then puts the previous sink back.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    size_t count() const;
    // Number of lines holding the text.
    size_t countContaining(std::string_view text) const;
    void clear();

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    LogSink previous_;
};

}  // namespace engine
