// Reading the catalogue property list into the engine's property-list values, side by
// side with a bare pugixml parse of the same text, which is where the reader starts.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>

#include "engine/data/plist.h"
#include "ratio_report.h"

namespace {

const std::string& catalogueText() {
    static const std::string text = [] {
        std::ifstream in(TL_SOURCE_DIR "/assets/catalogue/dataKO.plist", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return text;
}

void BM_ReadCatalogue(benchmark::State& state) {
    const std::string& text = catalogueText();
    size_t records = 0;
    for (auto _ : state) {
        engine::PlistValue root = engine::parsePlist(text);
        records = root.size();
        benchmark::DoNotOptimize(root);
    }
    if (records == 0) state.SkipWithError("the catalogue did not read");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadCatalogue);

// The same options the reader parses with.
void BM_PugixmlParse(benchmark::State& state) {
    const std::string& text = catalogueText();
    for (auto _ : state) {
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_buffer(
            text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
            pugi::encoding_utf8);
        if (!parsed) state.SkipWithError("not XML");
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PugixmlParse);

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(argc, argv, {{"BM_ReadCatalogue", "BM_PugixmlParse"}});
}
