// A launched game with a loopback game server that serves the sample catalogue and the
// packs a test makes, and a loading label that records every text it is given.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "engine/base/string.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/game_fixture.h"
#include "testkit/java_answers.h"
#include "testkit/loopback_server.h"
#include "zip_fixture.h"

namespace testkit {

// One change of the loading label, with the bar as it stood then.
struct LoadingStep {
    std::string text;
    float bar = 0;
    bool operator==(const LoadingStep&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LoadingStep& step) {
    return out << "\"" << step.text << "\" at " << step.bar;
}

class RecordingLabel : public engine::Label {
  public:
    RecordingLabel(engine::ProgressTimer* bar, std::vector<LoadingStep>* steps)
        : engine::Label("", "NanumGothicEB.ttf", 17), bar_(bar), steps_(steps) {}
    void setString(std::string_view text) override {
        engine::Label::setString(text);
        steps_->push_back({std::string(text), bar_->percentage()});
    }

  private:
    engine::ProgressTimer* bar_;
    std::vector<LoadingStep>* steps_;
};

inline ZipEntry zipEntry(std::string name, std::string data) {
    ZipEntry entry;
    entry.name = std::move(name);
    entry.data = std::move(data);
    return entry;
}

class ItemUpdateFixture : public GameFixture {
  protected:
    static constexpr const char* kResource = "/tamberlodge_v2/update/resource/";

    void SetUp() override {
        GameFixture::SetUp();
        resetDownloadStatus();
        GameStatus::sharedObject()->util->writablePath = writable.path();
        for (const char* language : {"ko", "en"}) {
            Route route;
            route.body = catalogue(language);
            server.route(std::string("/tamberlodge_v2/update/data-") + language + "-and.plist",
                         route);
        }
    }
    void TearDown() override {
        GameFixture::TearDown();
        resetDownloadStatus();
    }

    static std::string catalogue(const std::string& language) {
        std::string code = language == "ko" ? "KO" : "EN";
        return readFile(std::string(TL_SOURCE_DIR) + "/assets/catalogue/data" + code + ".plist");
    }

    // A pack whose entry "<name>.d/file.txt" holds the name, with some filler beside it.
    void servePack(const std::string& fileName, Route route = {}, size_t filler = 0) {
        std::string zipPath = packs.file(fileName);
        writeZip(zipPath, {zipEntry(fileName + ".d/file.txt", fileName),
                           zipEntry(fileName + ".d/filler.bin", noiseBytes(filler, 7))});
        route.body = readFile(zipPath);
        server.route(std::string(kResource) + fileName, std::move(route));
    }
    bool unpacked(const std::string& fileName) const {
        return readFile(writable.file(fileName + ".d/file.txt")) == fileName;
    }

    void postJava(const std::string& version, const std::string& list) {
        testkit::postAnswer("nativeQvmId", "member7");
        testkit::postAnswer("nativeSetServerUrl", server.url(""));
        testkit::postAnswer("nativeSetUpdateVersion", version);
        testkit::postAnswer("nativeSetUpdateList", list);
    }
    static void storeItemVersion(float version) {
        engine::SettingsStore::shared().setFloat("itemVer", version);
        engine::SettingsStore::shared().flush();
    }
    // As the next start would read it.
    float storedItemVersion() const {
        return engine::SettingsStore(writable.file(engine::kSettingsFileName))
            .getFloat("itemVer", -1);
    }

    // Launches and puts a recording label in place of the loading label.
    Game* launchRecording() {
        Game* game = launch(960, 640);
        auto label = engine::makeRef<RecordingLabel>(game->loadingBar, &steps);
        game->loadingBarFrame->addChild(label.get());
        game->loadingLabel = label.get();
        return game;
    }

    // Steps frame by frame until the check has run; the hand-over is still pending then.
    void stepUntilChecked(Game* game) {
        for (int i = 0; i < 40 && game->isScheduled(&Game::UpdateCheckForItem); ++i) stepFrames(1);
    }

    std::vector<std::string> downloadList() const {
        std::vector<std::string> out;
        for (engine::String* entry : *GameStatus::sharedObject()->downloadList)
            out.push_back(entry->text());
        return out;
    }
    std::string packAddress(const std::string& fileName) const {
        return server.url(std::string(kResource) + fileName);
    }

    LoopbackServer server;
    TempDir packs;
    std::vector<LoadingStep> steps;
};

}  // namespace testkit
