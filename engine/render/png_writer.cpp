// PNG writing through libpng; its errors arrive by longjmp, so the jumping part
// keeps to plain values.
#include "engine/render/png_writer.h"

#include <cstdio>

#include "engine/render/image_file.h"

namespace engine {

namespace {

bool writeRows(png_structp png, png_infop info, FILE* file, const ImageRgba* image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image->width()),
                 static_cast<png_uint_32>(image->height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Snapshots are looked at, not shipped: a quick level keeps a frame cheap.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < image->height(); ++y) png_write_row(png, image->pixel(0, y));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool writePng(const std::string& path, const ImageRgba& image) {
    if (image.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngErrorJump, pngIgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && writeRows(png, info, file, &image);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0) ok = false;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace engine
