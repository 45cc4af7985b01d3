// PNG through libpng, JPEG through libjpeg. Both report errors by longjmp, so the
// jumping part of each reader is a function of its own that only writes through
// pointers it was given; nothing with a destructor lives across the jump.
#include "engine/render/image_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

struct File {
    FILE* handle;
    explicit File(const std::string& path) : handle(std::fopen(path.c_str(), "rb")) {}
    ~File() {
        if (handle) std::fclose(handle);
    }
};

bool sideOk(unsigned long side) {
    return side > 0 && side <= static_cast<unsigned long>(kMaxDecodedSide);
}

void pngQuiet(png_structp, png_const_charp) {}

void pngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

bool readPngPixels(png_structp png, png_infop info, FILE* file, ImageRgba* out,
                   std::vector<png_bytep>* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (!sideOk(width) || !sideOk(height)) return false;
    // Every colour type ends up as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;
    *out = ImageRgba(static_cast<int>(width), static_cast<int>(height));
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = out->pixel(0, static_cast<int>(y));
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    return true;
}

std::optional<ImageRgba> decodePng(FILE* file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngQuiet);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    ImageRgba image;
    std::vector<png_bytep> rows;
    bool ok = readPngPixels(png, info, file, &image, &rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return std::nullopt;
    return image;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

bool readJpegPixels(jpeg_decompress_struct* jpeg, JpegError* error, FILE* file, ImageRgba* out,
                    std::vector<JSAMPLE>* row) {
    if (setjmp(error->jump)) return false;
    jpeg_create_decompress(jpeg);
    jpeg_stdio_src(jpeg, file);
    if (jpeg_read_header(jpeg, TRUE) != JPEG_HEADER_OK) return false;
    if (!sideOk(jpeg->image_width) || !sideOk(jpeg->image_height)) return false;
    jpeg->out_color_space = JCS_RGB;
    jpeg_start_decompress(jpeg);
    if (jpeg->output_components != 3) return false;
    int width = static_cast<int>(jpeg->output_width);
    *out = ImageRgba(width, static_cast<int>(jpeg->output_height));
    row->resize(static_cast<size_t>(width) * 3);
    while (jpeg->output_scanline < jpeg->output_height) {
        int y = static_cast<int>(jpeg->output_scanline);
        JSAMPROW rows[1] = {row->data()};
        if (jpeg_read_scanlines(jpeg, rows, 1) != 1) return false;
        uint8_t* dst = out->pixel(0, y);
        for (int x = 0; x < width; ++x) {
            dst[x * 4] = (*row)[x * 3];
            dst[x * 4 + 1] = (*row)[x * 3 + 1];
            dst[x * 4 + 2] = (*row)[x * 3 + 2];
            dst[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(jpeg);
    return true;
}

std::optional<ImageRgba> decodeJpeg(FILE* file) {
    jpeg_decompress_struct jpeg;
    std::memset(&jpeg, 0, sizeof jpeg);
    JpegError error;
    jpeg.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegError;
    error.manager.emit_message = jpegQuiet;
    ImageRgba image;
    std::vector<JSAMPLE> row;
    bool ok = readJpegPixels(&jpeg, &error, file, &image, &row);
    jpeg_destroy_decompress(&jpeg);
    if (!ok) return std::nullopt;
    return image;
}

}  // namespace

std::optional<ImageRgba> decodeImage(const std::string& fullPath) {
    File file(fullPath);
    if (!file.handle) return std::nullopt;
    unsigned char magic[8] = {};
    size_t got = std::fread(magic, 1, sizeof magic, file.handle);
    std::rewind(file.handle);
    if (got == 8 && png_sig_cmp(magic, 0, 8) == 0) return decodePng(file.handle);
    if (got >= 3 && magic[0] == 0xff && magic[1] == 0xd8 && magic[2] == 0xff)
        return decodeJpeg(file.handle);
    return std::nullopt;
}

}  // namespace engine
