// The recording stand-in for the Java side.
#include "testkit/java_recorder.h"

// Appends both kinds of request to one list behind a mutex, while the readers return copies made
// under the same lock, so a test can look while other threads still call. In print an int argument
// stands bare and a text in quotes, so 777 and "777" can be told apart in a failure message.
std::ostream& operator<<(std::ostream& out, const JavaCall& call) {
    if (call.isInt) return out << call.method << "(" << call.argument << ")";
    return out << call.method << "(\"" << call.argument << "\")";
}

JavaRecorder::JavaRecorder() : previous_(installJavaChannel(this)) {}

// Puts back the channel saved by the constructor, so nested recorders must end in the reverse
// order of their creation.
JavaRecorder::~JavaRecorder() {
    installJavaChannel(previous_);
}

std::vector<JavaCall> JavaRecorder::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> JavaRecorder::methods() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const JavaCall& call : calls_) names.push_back(call.method);
    return names;
}

void JavaRecorder::clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void JavaRecorder::callInt(const char* method, int argument) {
    std::lock_guard lock(mutex_);
    calls_.push_back({method, std::to_string(argument), true});
}

void JavaRecorder::callText(const char* method, const std::string& argument) {
    std::lock_guard lock(mutex_);
    calls_.push_back({method, argument, false});
}
