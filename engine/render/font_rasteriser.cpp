// FreeType text: faces opened once, glyphs rendered once per size and kept, so a
// frame full of labels costs little more than copying their glyphs.
#include "engine/render/font_rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Turns UTF-8 text into a coverage mask. render() decodes the text, finds a face through resolved_
// and faces_, takes its entry for the size, breaks and measures the lines, then adds the glyphs'
// pixels to the mask. Measuring and drawing use the same cached glyphs, so widths match what is
// drawn. Names ending in 26 hold fixed point with 64 units to a pixel. The caches and the size set
// on a face change during render(), so calls on one rasteriser must not overlap.
constexpr const char* kFallbackFontName = "NanumGothicExtraBold.ttf";
// Larger requests are drawn at this size, not refused, which keeps size26 within 512 * 64 = 32768.
constexpr float kMaxFontSize = 512;

FT_Library ft(void* library) {
    return static_cast<FT_Library>(library);
}

bool isFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// The first file of one of the names under the folders, searched in depth.
std::string findFont(const std::vector<std::string>& roots, const std::vector<std::string>& names) {
    // Names are the outer loop, so a preferred name in the last folder beats a lesser one in the
    // first. An error ends the walk of that folder only.
    for (const std::string& name : names) {
        for (const std::string& root : roots) {
            std::error_code error;
            std::filesystem::recursive_directory_iterator it(
                root, std::filesystem::directory_options::skip_permission_denied, error);
            for (; !error && it != std::filesystem::recursive_directory_iterator();
                 it.increment(error)) {
                if (it->path().filename() == name && isFile(it->path())) return it->path().string();
            }
        }
    }
    return {};
}

const std::string& systemFallbackFont() {
    // The static keeps the first search's result for the whole process, even when nothing was
    // found, so a font installed later goes unnoticed until a restart.
    static const std::string path = [] {
        const char* direct[] = {"/usr/share/fonts/truetype/nanum/NanumGothicExtraBold.ttf",
                                "/usr/share/fonts/opentype/nanum/NanumGothicExtraBold.ttf"};
        for (const char* p : direct)
            if (isFile(p)) return std::string(p);
        std::vector<std::string> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
        if (const char* home = std::getenv("HOME")) {
            roots.push_back(std::string(home) + "/.local/share/fonts");
            roots.push_back(std::string(home) + "/.fonts");
        }
        return findFont(roots, {kFallbackFontName, "NanumGothicBold.ttf", "NanumGothic.ttf"});
    }();
    return path;
}

}  // namespace

std::vector<uint32_t> decodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xe  ? 2
                    : (byte >> 3) == 0x1e ? 3
                                          : -1;
        // Refuses a byte that cannot start a sequence, and a sequence cut off by the end of the
        // text, before text[i + k] could be read past it.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. E2 82 AC has extra = 2 and mask
        // 0x0f, so cp goes 0x2, 0x82, 0x20ac.
        uint32_t cp = extra == 0 ? byte : byte & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3f);
        }
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // kLeast refuses overlong forms: C0 80 would give 0, below 0x80. Just one byte is skipped,
        // so in C3 41 the 41 is still read as "A".
        if (!ok || cp < kLeast[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

struct FontRasteriser::Glyph {
    int left = 0;  // from the pen to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top row
    int width = 0;
    int height = 0;
    long advance26 = 0;
    std::vector<uint8_t> bitmap;
};

// Lives in the std::map Face::sizes, so the pointers sized() returns stay valid when other sizes
// are added.
struct FontRasteriser::SizedFace {
    long size26 = 0;
    long ascender26 = 0;
    long lineHeight26 = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

struct FontRasteriser::Face {
    FT_Face face = nullptr;
    // An FT_Face has one active size at a time; this is the one last set, so glyph() knows when to
    // switch.
    long currentSize26 = 0;
    std::map<long, SizedFace> sizes;
};

FontRasteriser::FontRasteriser() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_ = library;
}

FontRasteriser::~FontRasteriser() {
    // Faces must be released before the library that made them. An entry whose font failed to open
    // holds a null face.
    for (auto& [path, face] : faces_)
        if (face->face) FT_Done_Face(face->face);
    faces_.clear();
    if (library_) FT_Done_FreeType(ft(library_));
}

std::string FontRasteriser::resolveFontPath(std::string_view fontFile) {
    if (!fontFile.empty()) {
        std::string packaged = FileUtils::shared().fullPath(fontFile);
        if (isFile(packaged)) return packaged;
    }
    return systemFallbackFont();
}

FontRasteriser::Face* FontRasteriser::face(std::string_view fontFile) {
    auto known = resolved_.find(fontFile);
    // An empty path is remembered too, so a missing font is searched for and logged once per name.
    if (known == resolved_.end()) {
        std::string path = resolveFontPath(fontFile);
        if (path.empty())
            log("No font to draw %.*s with; labels stay blank", static_cast<int>(fontFile.size()),
                fontFile.data());
        known = resolved_.emplace(std::string(fontFile), path).first;
    }
    const std::string& path = known->second;
    if (path.empty() || !library_) return nullptr;
    // Keyed by path, so names that fall back to the same file share one face and its glyphs. A
    // failed open is kept as a null face and not tried again.
    auto it = faces_.find(path);
    if (it == faces_.end()) {
        auto entry = std::make_unique<Face>();
        if (FT_New_Face(ft(library_), path.c_str(), 0, &entry->face) != 0) {
            log("Cannot open font %s", path.c_str());
            entry->face = nullptr;
        }
        it = faces_.emplace(path, std::move(entry)).first;
    }
    return it->second->face ? it->second.get() : nullptr;
}

FontRasteriser::SizedFace* FontRasteriser::sized(Face* face, long size26) {
    auto it = face->sizes.find(size26);
    if (it != face->sizes.end()) return &it->second;
    // At 72 dpi a point is a pixel, so size26 is the pixel size in 64ths. A width of 0 means the
    // same as the height.
    if (FT_Set_Char_Size(face->face, 0, size26, 72, 72) != 0) return nullptr;
    face->currentSize26 = size26;
    SizedFace entry;
    entry.size26 = size26;
    entry.ascender26 = face->face->size->metrics.ascender;
    entry.lineHeight26 = face->face->size->metrics.height;
    return &face->sizes.emplace(size26, std::move(entry)).first->second;
}

const FontRasteriser::Glyph& FontRasteriser::glyph(Face* face, SizedFace* sized, uint32_t cp) {
    auto it = sized->glyphs.find(cp);
    if (it != sized->glyphs.end()) return it->second;
    Glyph g;
    // Another size may have been set since this entry was made; without the switch the glyph would
    // be rendered at that size and cached under this one.
    if (face->currentSize26 != sized->size26 &&
        FT_Set_Char_Size(face->face, 0, sized->size26, 72, 72) == 0)
        face->currentSize26 = sized->size26;
    // A code point the font lacks gives index 0, which loads the font's missing-glyph shape.
    FT_UInt index = FT_Get_Char_Index(face->face, cp);
    if (FT_Load_Glyph(face->face, index, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bitmap.width);
        g.height = static_cast<int>(bitmap.rows);
        g.advance26 = slot->advance.x;
        g.bitmap.resize(static_cast<size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < g.width; ++x) {
                // Mono bitmaps pack eight pixels to a byte, high bit first: x = 10 is byte 1, bit
                // 5.
                uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                    ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                                    : row[x];
                g.bitmap[static_cast<size_t>(y) * g.width + x] = value;
            }
        }
    }
    // A glyph that failed to load is cached blank with no advance. References into an
    // unordered_map survive rehashing, so the result stays valid as glyphs are added.
    return sized->glyphs.emplace(cp, std::move(g)).first->second;
}

AlphaMask FontRasteriser::render(std::string_view fontFile, float fontSize, std::string_view utf8,
                                 const Size* box, TextAlign align) {
    AlphaMask mask;
    if (!(fontSize > 0)) return mask;
    if (box && !(box->width > 0 && box->height > 0)) return mask;
    Face* f = face(fontFile);
    if (!f) return mask;
    long size26 = std::lround(std::min(fontSize, kMaxFontSize) * 64);
    // A tiny positive size can round to nothing: 0.005 * 64 = 0.32 gives 0.
    if (size26 <= 0) return mask;
    SizedFace* s = sized(f, size26);
    if (!s) return mask;

    struct Line {
        std::vector<uint32_t> text;
        long width26 = 0;
    };
    auto measure = [&](Line& line) {
        line.width26 = 0;
        for (uint32_t c : line.text) line.width26 += glyph(f, s, c).advance26;
    };
    std::vector<Line> lines;
    long boxWidth26 = box ? std::lround(box->width * 64) : 0;
    std::vector<uint32_t> all = decodeUtf8(utf8);
    // The <= gives text ending in a newline its last, empty line: "a\n" has size 2 and the second
    // pass starts at 2.
    for (size_t start = 0; start <= all.size();) {
        size_t end = std::find(all.begin() + start, all.end(), uint32_t('\n')) - all.begin();
        Line line;
        // An index into line.text, not into all, because '\r' is left out of the line. SIZE_MAX
        // means no space yet.
        size_t lastSpace = SIZE_MAX;
        for (size_t i = start; i < end; ++i) {
            uint32_t cp = all[i];
            if (cp == '\r') continue;
            long advance = glyph(f, s, cp).advance26;
            // A space never forces a break, and an empty line accepts any glyph, so one wider than
            // the box still gets drawn.
            bool overflows =
                box && cp != ' ' && !line.text.empty() && line.width26 + advance > boxWidth26;
            if (overflows) {
                // Break at the last space, carrying the word after it; a word wider
                // than the box breaks where it overflows.
                Line next;
                // If "d" overflows in "ab cd", line.text is "ab c" and lastSpace is 2: next takes
                // "c", the line shrinks to "ab", and "d" is then added after "c". The tail must be
                // copied before the resize drops it.
                if (lastSpace != SIZE_MAX) {
                    next.text.assign(line.text.begin() + lastSpace + 1, line.text.end());
                    line.text.resize(lastSpace);
                    measure(line);
                    measure(next);
                }
                lines.push_back(std::move(line));
                line = std::move(next);
                lastSpace = SIZE_MAX;
            }
            if (cp == ' ') lastSpace = line.text.size();
            line.text.push_back(cp);
            line.width26 += advance;
        }
        // Spaces at the end of a line take no room when aligning.
        while (!line.text.empty() && line.text.back() == ' ') line.text.pop_back();
        measure(line);
        lines.push_back(std::move(line));
        start = end + 1;
    }

    // Adding 32 rounds to the nearest pixel: 1180 units (18.4 pixels) give 18.
    int lineHeight = static_cast<int>((s->lineHeight26 + 32) >> 6);
    int ascender = static_cast<int>((s->ascender26 + 32) >> 6);
    long widest26 = 0;
    for (const Line& line : lines) widest26 = std::max(widest26, line.width26);
    if (box) {
        mask.width = static_cast<int>(std::ceil(box->width));
        mask.height = static_cast<int>(std::ceil(box->height));
    } else {
        if (widest26 == 0) return mask;
        // Adding 63 rounds up so the last column is kept: 641 units give 11 pixels, 640 give 10.
        mask.width = static_cast<int>((widest26 + 63) >> 6);
        mask.height = lineHeight * static_cast<int>(lines.size());
    }
    mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0);

    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        int baseline = ascender + static_cast<int>(n) * lineHeight;
        if (baseline - ascender >= mask.height) break;
        // Negative when a line is wider than the mask; the pen then starts left of it and the
        // bounds checks below cut the glyphs. Centring 250 spare units gives 125, which rounds to
        // 128, or 2 pixels.
        long room26 = static_cast<long>(mask.width) * 64 - line.width26;
        long pen26 = align == TextAlign::Left     ? 0
                     : align == TextAlign::Center ? room26 / 2
                                                  : room26;
        pen26 = (pen26 + 32) & ~63L;  // whole pixels keep glyphs sharp
        for (uint32_t cp : line.text) {
            const Glyph& g = glyph(f, s, cp);
            int x0 = static_cast<int>(pen26 >> 6) + g.left;
            int y0 = baseline - g.top;
            for (int y = 0; y < g.height; ++y) {
                int my = y0 + y;
                if (my < 0 || my >= mask.height) continue;
                for (int x = 0; x < g.width; ++x) {
                    int mx = x0 + x;
                    if (mx < 0 || mx >= mask.width) continue;
                    uint8_t& dst = mask.coverage[static_cast<size_t>(my) * mask.width + mx];
                    // Neighbouring glyphs can overlap, so the sum is capped: 200 + 100 gives 255
                    // instead of wrapping to 44.
                    dst = static_cast<uint8_t>(
                        std::min(255, dst + g.bitmap[static_cast<size_t>(y) * g.width + x]));
                }
            }
            pen26 += g.advance26;
        }
    }
    return mask;
}

}  // namespace engine
