// The game started the way the platform starts it, on a clean process, without a test
// framework: what the test fixtures and the fuzzers share.
#pragma once

#include <string>
#include <string_view>

class Game;

namespace testkit {

inline constexpr float kFrameSeconds = 0.05f;
// Where the placed clock starts (a Saturday noon, UTC).
inline constexpr double kWorldStartTime = 1767441600;

// One clean run in this process: the engine, its caches and the bridge reset, the engine's
// folders pointed at the two given (absolute, ending with "/") and the clock placed at
// kWorldStartTime. The end resets them again and puts the folders and the real clock back.
class CleanWorld {
  public:
    CleanWorld(const std::string& writable, const std::string& assets);
    ~CleanWorld();
    CleanWorld(const CleanWorld&) = delete;
    CleanWorld& operator=(const CleanWorld&) = delete;

  private:
    std::string savedWritablePath_;
    std::string savedAssetRoot_;
};

// Points the one download utility at a folder for as long as it lives; the utility outlives
// every run, so it would otherwise write into the folder of the first.
class DownloadFolder {
  public:
    explicit DownloadFolder(const std::string& writable);
    ~DownloadFolder();
    DownloadFolder(const DownloadFolder&) = delete;
    DownloadFolder& operator=(const DownloadFolder&) = delete;

  private:
    std::string saved_;
};

// The engine and the bridge back to their state at load.
void resetWorld();
// The download status lives for the process; a run that uses it starts it afresh.
void resetDownloadStatus();

// The renderer's surface creation with this size; the running Game layer, or null.
Game* launchGame(int width, int height);
// Frames of 0.05 s; the time is rounded to whole frames.
void stepFrames(int frames);
void stepSeconds(double seconds);

// The two catalogue property lists where the item update leaves them in the writable folder;
// false when one could not be written.
bool installCatalogue(const std::string& writable, std::string_view korean,
                      std::string_view english);
// The sample catalogues of assets/catalogue installed the same way; false when one could not
// be read or written.
bool installSampleCatalogue(const std::string& writable);

// Launches and builds the installed catalogue as the start-up does, in the language Java
// posts, the chain held where the login would start the save request. Null when the game
// did not launch or the chain stopped short of the login (a catalogue refused).
Game* launchToLogin(const std::string& language, int width = 960, int height = 640);
// Java's answer to the save request, then the request and the poll that takes it.
void loadSaveAnswer(Game& game, const std::string& answer);

}  // namespace testkit
