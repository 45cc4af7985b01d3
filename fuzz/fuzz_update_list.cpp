// The bytes as Java's update list, the first line standing for the stored item version in the
// settings file, through the item update: the version check, the selection and the download
// list, the downloads (answered here with a small body, never over the network) and the
// unpacking. Every name that reaches the writable folder must pass the pack-name check and
// be one file directly in that folder; nothing may land anywhere else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "bridge/natives.h"
#include "engine/base/string.h"
#include "engine/platform/settings_store.h"
#include "fuzz_kit.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kServer = "http://127.0.0.1:9";
constexpr const char* kResource = "/tamberlodge_v2/update/resource/";
constexpr const char* kOffered = "1000000";

// The download list's names, each checked against its address.
std::set<std::string> listedPacks() {
    std::set<std::string> names;
    for (engine::String* entry : *GameStatus::sharedObject()->downloadList) {
        const std::string& text = entry->text();
        const size_t bar = text.find('|');
        fuzz::require(bar != std::string::npos, "a download entry holds its address");
        const std::string name = text.substr(0, bar);
        fuzz::require(isPlainPackName(name), "a listed pack passes the pack-name check");
        fuzz::require(text.substr(bar + 1) == kServer + std::string(kResource) + name,
                      "a pack's address is the resource folder's and its own name");
        names.insert(name);
    }
    return names;
}

// The writable folder holds the catalogue's folder, the settings and the listed packs; the
// scratch folder nothing but the writable and asset folders.
void requireOnlyPacks(const fuzz::Run& run, const std::set<std::string>& packs) {
    for (const fs::directory_entry& entry : fs::directory_iterator(run.scratch())) {
        const std::string name = entry.path().filename().string();
        if (name != "writable" && name != "assets")
            fuzz::fail("a download landed beside the writable folder: " + name);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(run.writable())) {
        const std::string name = entry.path().filename().string();
        if (name == "data" || name == engine::kSettingsFileName) continue;
        if (!packs.count(name) || !entry.is_regular_file())
            fuzz::fail("the writable folder got a file no listed pack names: " + name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    const std::string input = fuzz::text(data, size);
    const size_t lineEnd = input.find('\n');
    const std::string stored = input.substr(0, lineEnd);
    const std::string updateList = lineEnd == std::string::npos ? "" : input.substr(lineEnd + 1);

    fuzz::Run run([](const std::string&) { return std::string("not a zip"); });
    engine::SettingsStore::shared().setString("itemVer", stored);
    fuzz::require(postNative("nativeQvmId", "member7") &&
                      postNative("nativeSetServerUrl", kServer) &&
                      postNative("nativeSetUpdateVersion", kOffered) &&
                      postNative("nativeSetUpdateList", updateList),
                  "Java's answers posted");
    Game* game = testkit::launchGame(960, 640);
    fuzz::require(game != nullptr, "the game launched");
    const float installed = game->userDefault->getFloat("itemVer", 0);

    game->UpdateCheckForItem(0);
    const std::set<std::string> packs = listedPacks();
    fuzz::require(packs.empty() || game->updateVersion > installed,
                  "packs are listed only for a newer version");

    // The worker's downloads, on this thread.
    Game::downloadItem(nullptr);
    requireOnlyPacks(run, packs);

    game->unZipFile();
    // A pack named like one of the game's folders ("data") never replaced it: the folder stays.
    for (const std::string& pack : packs) {
        fuzz::require(!fs::is_regular_file(fs::symlink_status(run.writable() + pack)),
                      "every pack is deleted after unpacking");
    }
    // No body here is a zip: the version moves only when there was nothing to unpack.
    if (packs.empty()) {
        fuzz::require(game->userDefault->getFloat("itemVer", -1) == game->updateVersion,
                      "with nothing to unpack the offered version is stored");
    } else {
        fuzz::require(game->userDefault->getString("itemVer", "") == stored,
                      "a pack that did not unpack keeps the stored version");
    }
    return 0;
}
