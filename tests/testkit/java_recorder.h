// Test kit: records the game's requests to Java instead of sending them, so a test can
// check which went out, in which order, with which argument.
//
//     JavaRecorder rec;
//     visitFriend(777);
//     EXPECT_THAT(rec.calls(), ElementsAre(JavaCall{"visitFriend", "777", true}));
//
// The bridge values are process-wide too: call resetBridgeValues() (bridge/bridge_values.h)
// in SetUp so one test's answers do not leak into the next.
#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/java_channel.h"

struct JavaCall {
    std::string method;
    std::string argument;  // an int argument in decimal
    bool isInt = false;

    bool operator==(const JavaCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const JavaCall& call);

// Installs itself for its lifetime and puts back what was there before. Safe to feed from
// several threads.
class JavaRecorder : public JavaChannel {
  public:
    JavaRecorder();
    ~JavaRecorder() override;
    JavaRecorder(const JavaRecorder&) = delete;
    JavaRecorder& operator=(const JavaRecorder&) = delete;

    std::vector<JavaCall> calls() const;
    std::vector<std::string> methods() const;  // just the method names, in order
    void clear();

    void callInt(const char* method, int argument) override;
    void callText(const char* method, const std::string& argument) override;

  private:
    mutable std::mutex mutex_;
    std::vector<JavaCall> calls_;
    JavaChannel* previous_ = nullptr;
};
