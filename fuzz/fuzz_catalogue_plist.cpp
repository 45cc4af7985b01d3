// The bytes as the downloaded catalogue property list, read by the engine's reader,
// Game::readCatalogueData and the rest of the catalogue build at start. A catalogue the build
// turns down stops the start-up with Java's data-error alert. One it accepts carries a new
// player's shop and a stocked save (a catalogue that shrank under a save), each loaded and
// ticked on a start of its own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "fuzz_kit.h"
#include "testkit/shop_texts.h"

namespace {

// False when the catalogue was turned down.
bool startOn(const std::string& catalogue, const std::string& save) {
    fuzz::Run run;
    fuzz::require(testkit::installCatalogue(run.writable(), catalogue, catalogue),
                  "the catalogue installed");
    Game* game = testkit::launchToLogin("en");
    if (!game) {
        const auto methods = run.java().methods();
        fuzz::require(methods.size() == 1 && methods[0] == "doDataErrorAlert",
                      "a catalogue turned down calls Java's data-error alert and nothing else");
        return false;
    }
    if (fuzz::loadSave(*game, save)) fuzz::startAndTick(*game, 2);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    const std::string catalogue = fuzz::text(data, size);
    if (!startOn(catalogue, "no_data")) return 0;
    startOn(catalogue, testkit::fixtureB() + testkit::fixtureC(9));
    return 0;
}
