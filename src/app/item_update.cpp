// The item update: the first step of the start-up chain. It fetches the catalogue, and
// when the server offers newer item data, the packs of Java's update list.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "engine/base/string.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

constexpr const char* kItemVersionKey = "itemVer";
constexpr const char* kCatalogueKoPath = "/tamberlodge_v2/update/data-ko-and.plist";
constexpr const char* kCatalogueEnPath = "/tamberlodge_v2/update/data-en-and.plist";
constexpr const char* kPackPath = "/tamberlodge_v2/update/resource/";
constexpr const char* kCatalogueFolder = "data/";
constexpr float kProgressPollSeconds = 0.5f;

// Decimal text from Java; anything that is no finite number reads as 0, never newer.
float versionOf(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    float value = std::strtof(begin, &end);
    if (end == begin || !std::isfinite(value)) return 0;
    return value;
}

struct PackEntry {
    std::string fileName;
    std::string address;
};

// A download-list entry is "file name|address"; names never hold a "|".
PackEntry splitEntry(const std::string& entry) {
    size_t bar = entry.find('|');
    if (bar == std::string::npos) return {entry, ""};
    return {entry.substr(0, bar), entry.substr(bar + 1)};
}

// Records "version|file name|..." joined by "*". Up to and including the first record at
// least the installed version everything is passed over, unless nothing is installed.
void fillDownloadList(const std::string& updateList, float installed, const std::string& serverUrl,
                      engine::Array<engine::String>* list) {
    bool taking = installed == 0;
    size_t start = 0;
    while (start < updateList.size()) {
        size_t end = updateList.find('*', start);
        if (end == std::string::npos) end = updateList.size();
        std::string record = updateList.substr(start, end - start);
        start = end + 1;

        size_t bar = record.find('|');
        float version = versionOf(record.substr(0, bar));
        std::string fileName;
        if (bar != std::string::npos) {
            size_t nameEnd = record.find('|', bar + 1);
            fileName = record.substr(
                bar + 1, nameEnd == std::string::npos ? std::string::npos : nameEnd - bar - 1);
        }
        if (!taking) {
            if (version >= installed) taking = true;
            continue;
        }
        if (fileName.empty()) continue;
        // The name becomes a file that the unpacking deletes afterwards.
        if (!isPlainPackName(fileName)) {
            engine::log("Refused the pack name \"%s\"", printableName(fileName).c_str());
            continue;
        }
        list->append(
            engine::makeRef<engine::String>(fileName + "|" + serverUrl + kPackPath + fileName)
                .get());
    }
}

std::string format(const char* pattern, auto... values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

}  // namespace

void Game::UpdateCheckForItem(float /*dt*/) {
    std::string serverUrl = getServerUrl();
    memberId = getQvmId();
    if (serverUrl.empty() || memberId.empty()) return;
    unschedule(&Game::UpdateCheckForItem);

    float installed = userDefault->getFloat(kItemVersionKey, 0);
    updateVersion = versionOf(getUpdateVersion());
    std::string updateList = getUpdateList();

    GameStatus* status = GameStatus::sharedObject();
    status->util->loadDataFile(serverUrl + kCatalogueKoPath, "dataKO.plist", kCatalogueFolder);
    status->util->loadDataFile(serverUrl + kCatalogueEnPath, "dataEN.plist", kCatalogueFolder);

    if (updateVersion > installed) {
        updateView->setVisible(true);
        fillDownloadList(updateList, installed, serverUrl, status->downloadList.get());
    }
    loadingBar->setPercentage(100);
    handOver(*this, &Game::loadUpdateFile);
}

void Game::loadUpdateFile() {
    GameStatus* status = GameStatus::sharedObject();
    if (status->downloadList->count() == 0) {
        handOver(*this, &Game::unZipFile);
        return;
    }
    loadingBar->setPercentage(0);
    loadingLabel->setString("Check Item ... ");
    for (engine::String* entry : *status->downloadList) {
        status->util->remoteFileSize(splitEntry(entry->text()).address);
    }
    schedule(&Game::checkDownloadItem, kProgressPollSeconds);
    itemDownloadDone.store(false);
    itemDownloadThread = std::jthread(&Game::downloadItem, nullptr);
}

void* Game::downloadItem(void* /*arg*/) {
    GameStatus* status = GameStatus::sharedObject();
    try {
        status->downloadedBytes = 0;
        for (engine::String* entry : *status->downloadList) {
            PackEntry pack = splitEntry(entry->text());
            // A pack left by an interrupted start must not pass for this one when its
            // download fails.
            std::remove((status->util->writablePath + pack.fileName).c_str());
            status->util->loadDataFile(pack.address, pack.fileName, "");
        }
    } catch (const std::exception&) {
        // What did not arrive fails to unpack, and the next start fetches it again.
    }
    itemDownloadDone.store(true);
    return nullptr;
}

void Game::checkDownloadItem(float /*dt*/) {
    // Read before the bytes: once the worker is seen done, every byte it got is counted.
    bool done = itemDownloadDone.load();
    GameStatus* status = GameStatus::sharedObject();
    double total = status->totalBytes.load();
    // No size learned: there is nothing to measure against.
    float percent =
        total > 0 ? static_cast<float>(status->downloadedBytes.load() / total * 100) : 0;
    loadingBar->setPercentage(percent);
    loadingLabel->setString(format("Download... %.0f %s", percent, "%"));
    // Bytes alone cannot tell: a failed pack never reaches the total, and a failed size
    // request lets the count pass it early.
    if (!done) return;
    itemDownloadThread.join();
    unschedule(&Game::checkDownloadItem);
    handOver(*this, &Game::unZipFile);
}

void Game::unZipFile() {
    java_playActivity(1);
    bool allUnpacked = true;
    GameStatus* status = GameStatus::sharedObject();
    const int count = static_cast<int>(status->downloadList->count());
    if (count > 0) {
        loadingBar->setPercentage(0);
        loadingLabel->setString(format("Unzip... (0 / %i)", count));
        for (int i = 0; i < count; ++i) {
            PackEntry pack = splitEntry(status->downloadList->at(static_cast<size_t>(i))->text());
            if (!status->util->unzFile(writeablePath + "/" + pack.fileName)) allUnpacked = false;
            loadingBar->setPercentage(static_cast<float>(100 / (count - i)));
            loadingLabel->setString(format("Unzip... (%i / %i)", i + 1, count));
        }
    }
    if (allUnpacked) {
        userDefault->setFloat(kItemVersionKey, updateVersion);
        userDefault->flush();
    }
    java_playActivity(0);
    updateView->setVisible(false);
    loadingBar->setPercentage(100);
    loadingLabel->setString("Loading ...");
    handOver(*this, &Game::initData);
}

void Game::versionCheckCallback(engine::Node* /*sender*/) {
    java_showUpdatePage("update");
}
