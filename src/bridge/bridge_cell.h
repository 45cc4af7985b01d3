// One bridge value: Java's threads post into it while the main thread reads and resets it.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

// A text is swapped and copied whole under its own lock, so a reader never sees
// half of a new answer.
class BridgeText {
  public:
    std::string get() const {
        std::lock_guard lock(mutex_);
        return text_;
    }

    void set(std::string text) {
        {
            std::lock_guard lock(mutex_);
            text_.swap(text);
        }
        // the old text is freed here, outside the lock
    }

    // Read and reset in one step: an answer posted meanwhile stays for the next poll.
    std::string take() {
        std::string text;
        {
            std::lock_guard lock(mutex_);
            text.swap(text_);
        }
        return text;
    }

  private:
    mutable std::mutex mutex_;
    std::string text_;
};

class BridgeInt {
  public:
    int get() const { return value_.load(); }
    void set(int value) { value_.store(value); }
    int take() { return value_.exchange(0); }

  private:
    std::atomic<int> value_{0};
};
