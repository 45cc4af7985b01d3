// What every fuzzing harness shares: a clean world for each input on fresh folders, with
// Java and the network stood in for and the log kept quiet, and checks that end the run
// with a message, so that libFuzzer keeps the input as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/qv_util.h"
#include "engine/platform/log.h"
#include "testkit/game_world.h"
#include "testkit/java_recorder.h"
#include "testkit/temp_dir.h"

class Game;

namespace fuzz {

// Longer inputs are passed over, so that a run stays fast.
inline constexpr size_t kMaxInput = 64 * 1024;

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Ends the run with the message on the error stream.
[[noreturn]] void fail(const std::string& what);
inline void require(bool holds, const char* what) {
    if (!holds) fail(what);
}

// One input's world: a scratch folder holding fresh writable ("writable/") and asset
// ("assets/") folders, the engine, the bridge and the download status reset, the clock
// placed, the random draws seeded, Java's requests recorded and the log captured. No transfer
// reaches the network: each goes to the stand-in given, or fails. Everything is removed when the
// run ends.
class Run {
  public:
    explicit Run(QvUtil::TransferStandIn network = {});
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Both end with "/".
    const std::string& scratch() const { return scratch_.path(); }
    const std::string& writable() const { return writable_; }
    // Every address a transfer asked for, in order.
    const std::vector<std::string>& addresses() const { return addresses_; }
    const JavaRecorder& java() const { return java_; }
    std::vector<std::string> logLines() const { return log_.lines(); }

  private:
    testkit::TempDir scratch_;
    std::string writable_;
    std::string assets_;
    std::vector<std::string> addresses_;
    QvUtil::TransferStandIn previousNetwork_;
    std::optional<testkit::CleanWorld> world_;
    std::optional<testkit::DownloadFolder> downloads_;
    JavaRecorder java_;
    engine::LogCapture log_;
};

// The sample catalogue built in English, the chain held at the login.
Game& launchWithSampleCatalogue(Run& run);
// Java's answer to the save request taken by the loader; true when it built a shop.
bool loadSave(Game& game, const std::string& answer);
// Runs the start-up on to the game start, then the given number of main ticks.
void startAndTick(Game& game, int ticks);
// The given number of main ticks of a started game.
void runTicks(int ticks);
// Java's answer stored as the named native stores it.
void post(std::string_view native, std::string text);
void post(std::string_view native, int number);

// The records of the text but those of the keys, each written "key=value;".
std::string withoutRecords(std::string_view text, std::initializer_list<std::string_view> keys);
// Where two shop texts part, for a failure message.
std::string firstDifference(std::string_view expected, std::string_view actual);

}  // namespace fuzz
