// Unpacking a pack with our unpacker, side by side with `unzip -o` on the same pack, into
// an empty folder and over the files of the pack's earlier version. Two packs: one like
// the item packs the game downloads (pictures and property lists, about 300 entries and
// 15 MB), and one of 300 files of noise, where inflating is most of the work.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/qv_util.h"
#include "bench_dir.h"
#include "ratio_report.h"
#include "tests/src/app/zip_fixture.h"

namespace fs = std::filesystem;

namespace {

// These values travel as the benchmark's integer arguments: the pack kind is range(0) and the
// target kind range(1).
enum PackKind { kResources, kNoise };
enum TargetKind { kEmptyFolder, kEarlierVersion };

// A small deterministic generator, so every run unpacks the same bytes.
struct Draw {
    // Must start from a nonzero value, because shifts and xors turn zero into zero for ever.
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Both ends are included, and low must not exceed high: between(40, 230) takes the remainder
    // by 191, 0 to 190, and adds 40.
    int between(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
};

// libpng hands over each block of output here; the io pointer is the string given to
// png_set_write_fn.
void appendPngBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}
// With a null flush function libpng would fall back on its own, which treats the io pointer as a
// FILE, and here it is a string.
void flushNothing(png_structp) {}

// A sprite as the artists draw them: a shaded, outlined shape on a clear background with
// a little grain, saved as an RGBA PNG.
std::string spritePng(Draw& draw, int width, int height) {
    const int red = draw.between(40, 230);
    const int green = draw.between(40, 230);
    const int blue = draw.between(40, 230);
    // Starting from zeros leaves every pixel outside the shape fully transparent, since the loop
    // skips those.
    std::vector<png_byte> pixels(static_cast<size_t>(width) * height * 4, 0);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    for (int y = 0; y < height; ++y) {
        const double shade = 1.15 - 0.4 * y / height;
        for (int x = 0; x < width; ++x) {
            // Scaled so that the picture's edges lie at -1 and 1, which makes r <= 1 an ellipse
            // filling the picture. The band with r above 0.9 is darkened to form the outline.
            const double ex = (x - cx) / cx;
            const double ey = (y - cy) / cy;
            const double r = ex * ex + ey * ey;
            if (r > 1) continue;
            const double edge = r > 0.9 ? 0.55 : 1.0;
            png_byte* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            // One grain from -3 to 3 is shared by the three channels, so it changes brightness and
            // hardly the hue.
            const int grain = static_cast<int>(draw.next() % 7) - 3;
            const int channels[3] = {red, green, blue};
            for (int c = 0; c < 3; ++c) {
                // The clamp is needed at the bright top: 230 * 1.15 gives 264, which would wrap
                // round in a byte.
                p[c] = static_cast<png_byte>(
                    std::clamp(static_cast<int>(channels[c] * shade * edge) + grain, 0, 255));
            }
            p[3] = 255;
        }
    }
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A libpng error jumps back here with a nonzero value. The writing is then skipped, the
    // structs are still freed below, and the string is returned with whatever had reached it.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &out, appendPngBytes, flushNothing);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, &pixels[static_cast<size_t>(y) * width * 4]);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

// A sprite-sheet description: one dictionary of frame rectangles per picture.
std::string sheetPlist(Draw& draw, int frames) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "\t<key>frames</key>\n\t<dict>\n";
    // The numbers are drawn without regard to each other, so the rectangles may overlap; only the
    // amount and kind of text matter.
    for (int i = 0; i < frames; ++i) {
        out += "\t\t<key>frame_" + std::to_string(i) + ".png</key>\n\t\t<dict>\n";
        for (const char* key : {"x", "y", "w", "h", "offsetX", "offsetY"}) {
            out += "\t\t\t<key>" + std::string(key) + "</key><integer>" +
                   std::to_string(draw.between(0, 1024)) + "</integer>\n";
        }
        out += "\t\t</dict>\n";
    }
    out += "\t</dict>\n</dict>\n</plist>\n";
    return out;
}

std::vector<testkit::ZipEntry> resourceEntries() {
    static const char* kFolders[] = {
        "item/table/",         "item/chair/",     "item/oven/", "item/counter/",
        "item/coffeemachine/", "item/wall_deco/", "drink/",     "cake/"};
    // A folder's files together, as a packing tool walks the folders.
    Draw draw{12345};
    std::vector<testkit::ZipEntry> entries;
    // Eight folders of 32 pictures make 256, and the sheets add 4 * 6 + 4 * 5 = 44, for 300
    // entries. One generator runs through them all, so a change to one entry's draws alters all
    // that follow.
    for (int f = 0; f < 8; ++f) {
        const char* folder = kFolders[f];
        for (int i = 0; i < 32; ++i) {
            testkit::ZipEntry entry;
            // Each i gives a different name within its folder: i = 5 becomes 2_3.png.
            entry.name = std::string(folder) + std::to_string(i / 4 + 1) + "_" +
                         std::to_string(i % 4 * 2 + 1) + ".png";
            entry.data = spritePng(draw, draw.between(120, 400), draw.between(120, 400));
            entries.push_back(std::move(entry));
        }
        for (int i = 0; i < (f < 4 ? 6 : 5); ++i) {
            testkit::ZipEntry entry;
            entry.name = std::string(folder) + "sheet_" + std::to_string(i) + ".plist";
            entry.data = sheetPlist(draw, draw.between(20, 300));
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::vector<testkit::ZipEntry> noiseEntries() {
    const char* folders[] = {"item/oven/", "item/coffee/", "drink/", "cake/", "image/"};
    std::vector<testkit::ZipEntry> entries;
    for (int i = 0; i < 300; ++i) {
        testkit::ZipEntry entry;
        entry.name = std::string(folders[i % 5]) + std::to_string(i) + ".png";
        // The index is the seed, so the files differ from one another. Together they hold 300 * 60
        // KB, shown as 17 MB in the label.
        entry.data = testkit::noiseBytes(60 * 1024, static_cast<uint32_t>(i));
        entries.push_back(std::move(entry));
    }
    return entries;
}

struct Pack {
    // Must stay the first member: the paths below are initialized from it, in order of
    // declaration.
    BenchDir dir;
    std::string source = dir.path() + "source.zip";
    std::string working = dir.path() + "pack.zip";
    std::string target = dir.path() + "out/";
    // The unpacked size, which is what the reported throughput is based on.
    int64_t bytes = 0;
    size_t entries = 0;

    explicit Pack(int kind) {
        const auto list = kind == kResources ? resourceEntries() : noiseEntries();
        for (const auto& entry : list) bytes += static_cast<int64_t>(entry.data.size());
        entries = list.size();
        testkit::writeZip(source, list);
        fs::create_directories(target);
    }
    // Every round unpacks a new copy, so source.zip stays whole whatever an unpacking does to its
    // archive.
    void freshCopy() const { fs::copy_file(source, working, fs::copy_options::overwrite_existing); }
    // The target as the measure needs it: emptied, or holding the files it will replace.
    void prepare(int target, bool first) const {
        if (target == kEmptyFolder) {
            for (const auto& child : fs::directory_iterator(this->target)) fs::remove_all(child);
        } else if (first) {
            // Only the first round has to fill the folder, with the same pack's files; later
            // rounds find those left by the round before.
            freshCopy();
            QvUtil(this->target).unzFile(working);
        }
        // Needed after the filling as well, since that has already used the working copy.
        freshCopy();
    }
};

// The first call builds both packs, whichever is asked for, and they last until the program ends,
// so the two unpackers work on the same files.
const Pack& pack(int kind) {
    static const Pack resources(kResources);
    static const Pack noise(kNoise);
    return kind == kResources ? resources : noise;
}

void label(benchmark::State& state, const Pack& p) {
    state.SetBytesProcessed(state.iterations() * p.bytes);
    state.SetLabel(
        std::string(state.range(0) == kResources ? "resources" : "noise") + ", " +
        std::to_string(p.entries) + " files, " + std::to_string(p.bytes / (1024 * 1024)) + " MB, " +
        (state.range(1) == kEmptyFolder ? "into an empty folder" : "over the old files"));
}

void BM_UnzipOurs(benchmark::State& state) {
    const Pack& p = pack(static_cast<int>(state.range(0)));
    const int target = static_cast<int>(state.range(1));
    QvUtil util(p.target);
    // The library may call this function several times with growing round counts, and each call
    // fills the folder anew.
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        p.prepare(target, first);
        first = false;
        state.ResumeTiming();
        if (!util.unzFile(p.working)) state.SkipWithError("unpacking failed");
    }
    label(state, p);
}

void BM_UnzipCommand(benchmark::State& state) {
    const Pack& p = pack(static_cast<int>(state.range(0)));
    const int target = static_cast<int>(state.range(1));
    // -o overwrites without asking; a question would stall the run over the old files. The
    // measured time includes starting the shell and the command.
    const std::string command = "unzip -o -q '" + p.working + "' -d '" + p.target + "'";
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        p.prepare(target, first);
        first = false;
        state.ResumeTiming();
        // Any nonzero status counts as a failure, even one unzip uses for a mere warning.
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
    }
    label(state, p);
}

void packsAndTargets(benchmark::internal::Benchmark* b) {
    for (int kind : {kResources, kNoise})
        for (int target : {kEmptyFolder, kEarlierVersion}) b->Args({kind, target});
}

}  // namespace

// Wall-clock time is needed for a fair comparison: the command works in a child process, whose
// processor time is not counted as this one's.
BENCHMARK(BM_UnzipOurs)->Apply(packsAndTargets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipCommand)->Apply(packsAndTargets)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    // The two names repeat the functions registered above, so renaming one means changing it here
    // too.
    return runWithRatios(argc, argv, {{"BM_UnzipOurs", "BM_UnzipCommand", true}});
}
