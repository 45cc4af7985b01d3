// Lays out and rasterises label text with FreeType into a coverage mask, which
// the renderer then draws through the label's transform in its colour.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"

namespace engine {

// One byte of coverage per pixel, rows from the top.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;

    bool empty() const { return width == 0 || height == 0; }
    uint8_t at(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

enum class TextAlign { Left, Center, Right };

class FontRasteriser {
  public:
    FontRasteriser();
    ~FontRasteriser();
    FontRasteriser(const FontRasteriser&) = delete;
    FontRasteriser& operator=(const FontRasteriser&) = delete;

    // The file to draw `fontFile` with: the packaged font when it is under the
    // asset root (or an absolute path that exists), else the system's Nanum Gothic
    // ExtraBold, else any Nanum Gothic found. "" when there is none.
    static std::string resolveFontPath(std::string_view fontFile);

    // Lines are broken at "\n". With a box, the mask is the box (rounded up), lines
    // wrap at spaces (or anywhere, for a word wider than the box), sit from the
    // top and are aligned in it; what does not fit is cut off. Without one, the
    // mask just holds the text, and alignment works among its lines. An empty mask
    // when nothing can be drawn (no font, no text, a size of zero).
    AlphaMask render(std::string_view fontFile, float fontSize, std::string_view utf8,
                     const Size* box, TextAlign align);

  private:
    struct Glyph;
    struct SizedFace;
    struct Face;

    Face* face(std::string_view fontFile);
    SizedFace* sized(Face* face, long size26);
    const Glyph& glyph(Face* face, SizedFace* sized, uint32_t codepoint);

    void* library_ = nullptr;  // FT_Library, kept out of the header
    std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_;
    // Resolved paths by the name asked for, so the file system is asked once.
    std::map<std::string, std::string, std::less<>> resolved_;
};

// Code points of UTF-8 text; a malformed byte gives U+FFFD and the reading goes on.
std::vector<uint32_t> decodeUtf8(std::string_view text);

}  // namespace engine
