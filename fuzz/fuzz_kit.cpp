// The fuzzing harnesses' world: the test kit's clean start, made once per input.
#include "fuzz_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/game.h"
#include "bridge/natives.h"
#include "engine/platform/random.h"
#include "save/shop_text.h"

namespace fuzz {

namespace {

// Bounds the wait in startAndTick, so a start that never comes fails a check instead of hanging
// the run.
constexpr int kStartFrameLimit = 40;
// Turns ticks into frames: runTicks(2) steps 20 frames.
constexpr int kFramesPerTick = 10;
// Guests and lotteries draw the same for every input, so that a finding replays.
constexpr long kRandomSeed = 1;

// Makes one level only, so the parent must exist. Run declares scratch_ ahead of the two folder
// paths, so it is built first.
std::string makeFolder(const std::string& path) {
    std::filesystem::create_directory(path);
    return path;
}

}  // namespace

void fail(const std::string& what) {
    std::fprintf(stderr, "\n==== fuzzing check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

Run::Run(QvUtil::TransferStandIn network)
    : writable_(makeFolder(scratch_.file("writable/"))),
      assets_(makeFolder(scratch_.file("assets/"))) {
    previousNetwork_ = QvUtil::setTransferStandIn(
        [this, network = std::move(network)](const std::string& url) -> std::optional<std::string> {
            // Recorded before the outcome is known, so refused transfers are listed too.
            addresses_.push_back(url);
            if (!network) return std::nullopt;
            return network(url);
        });
    world_.emplace(writable_, assets_);
    downloads_.emplace(writable_);
    testkit::resetDownloadStatus();
    // The random source is shared by the whole process, so both its script and its seed are set
    // anew for each Run.
    engine::Random::clearScript();
    engine::Random::seed(kRandomSeed);
}

Run::~Run() {
    testkit::resetDownloadStatus();
    downloads_.reset();
    world_.reset();
    QvUtil::setTransferStandIn(std::move(previousNetwork_));
}

Game& launchWithSampleCatalogue(Run& run) {
    // The catalogue has to be in the writable folder before the launch.
    require(testkit::installSampleCatalogue(run.writable()), "the sample catalogue installed");
    Game* game = testkit::launchToLogin("en");
    require(game != nullptr, "the sample catalogue reached the login");
    return *game;
}

bool loadSave(Game& game, const std::string& answer) {
    // A refused text is a normal outcome and returns false. What must hold either way is that any
    // text, even a refused one, ends the poll, and that an empty one leaves it scheduled.
    testkit::loadSaveAnswer(game, answer);
    // An empty text is no answer yet: the poll goes on waiting.
    require(game.isScheduled(&Game::loadData) == answer.empty(),
            "the save poll takes an answer and waits without one");
    return game.isShopLoaded;
}

void startAndTick(Game& game, int ticks) {
    // Steps single frames and stops once the main tick is scheduled, so the requested ticks are
    // counted from the start of the game.
    for (int i = 0; i < kStartFrameLimit && !game.isScheduled(&Game::mainTimer); ++i)
        testkit::stepFrames(1);
    require(game.isScheduled(&Game::mainTimer), "the game started its tick");
    runTicks(ticks);
}

void runTicks(int ticks) {
    // By time: a tick that ends at an answer counts no tick.
    testkit::stepFrames(ticks * kFramesPerTick);
}

void post(std::string_view native, std::string text) {
    // A misspelt name, or one that takes the other kind of value, ends the run here instead of
    // leaving the harness testing nothing.
    if (!postNative(native, std::move(text))) fail("no text native " + std::string(native));
}

void post(std::string_view native, int number) {
    if (!postNative(native, number)) fail("no number native " + std::string(native));
}

// Without the key b, "a=1;b=2;c=3;" becomes "a=1;c=3;". Every record with a listed key is dropped,
// repeated ones included, and the others keep their order.
std::string withoutRecords(std::string_view text, std::initializer_list<std::string_view> keys) {
    std::string out;
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) {
        if (std::find(keys.begin(), keys.end(), record.key) != keys.end()) continue;
        out.append(record.key).append("=").append(record.value).append(";");
    }
    return out;
}

// Reads both texts in step: "a=1;b=2;" against "a=1;b=3;" gives "record 1: b=2 became b=3",
// counting from 0.
std::string firstDifference(std::string_view expected, std::string_view actual) {
    ShopRecordCutter a(expected);
    ShopRecordCutter b(actual);
    ShopRecord x;
    ShopRecord y;
    for (int index = 0;; ++index) {
        const bool moreA = a.next(x);
        const bool moreB = b.next(y);
        if (!moreA && !moreB) return "no difference";
        auto show = [](bool more, const ShopRecord& r) {
            return more ? std::string(r.key) + "=" + std::string(r.value) : std::string("(end)");
        };
        // When only one text has run out, its record holds nothing current. The flags are
        // therefore compared first, and show prints "(end)" for that side.
        if (moreA != moreB || x.key != y.key || x.value != y.value) {
            return "record " + std::to_string(index) + ": " + show(moreA, x) + " became " +
                   show(moreB, y);
        }
    }
}

}  // namespace fuzz
