// PNG headers through libpng, JPEG headers through libjpeg. Both libraries report
// errors by longjmp, so each reader keeps its C objects on its own frame and only
// plain values cross the jump.
#include "engine/render/image_info.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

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

void pngQuiet(png_structp, png_const_charp) {}

void pngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

std::optional<ImageInfo> readPng(FILE* file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngQuiet);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    volatile int width = 0;
    volatile int height = 0;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (width <= 0 || height <= 0) return std::nullopt;
    return ImageInfo{ImageInfo::Format::Png, width, height};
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

std::optional<ImageInfo> readJpeg(FILE* file) {
    jpeg_decompress_struct jpeg;
    std::memset(&jpeg, 0, sizeof jpeg);
    JpegError error;
    jpeg.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegError;
    error.manager.emit_message = jpegQuiet;
    volatile int width = 0;
    volatile int height = 0;
    if (setjmp(error.jump) == 0) {
        jpeg_create_decompress(&jpeg);
        jpeg_stdio_src(&jpeg, file);
        if (jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK) {
            width = static_cast<int>(jpeg.image_width);
            height = static_cast<int>(jpeg.image_height);
        }
    }
    jpeg_destroy_decompress(&jpeg);
    if (width <= 0 || height <= 0) return std::nullopt;
    return ImageInfo{ImageInfo::Format::Jpeg, width, height};
}

}  // namespace

std::optional<ImageInfo> readImageInfo(const std::string& fullPath) {
    File file(fullPath);
    if (!file.handle) return std::nullopt;
    unsigned char magic[8] = {};
    size_t got = std::fread(magic, 1, sizeof magic, file.handle);
    std::rewind(file.handle);
    if (got == 8 && png_sig_cmp(magic, 0, 8) == 0) return readPng(file.handle);
    if (got >= 3 && magic[0] == 0xff && magic[1] == 0xd8 && magic[2] == 0xff)
        return readJpeg(file.handle);
    return std::nullopt;
}

}  // namespace engine
