// Grey pictures through libpng and libjpeg.
#include "testkit/image_files.h"

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "testkit/temp_dir.h"

namespace testkit {

// Writes an 8-bit RGBA picture of one flat grey. False means the file did not open or libpng
// reported an error; in the second case a partial file can remain.
bool writePng(const std::string& path, int width, int height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // Four bytes a pixel, so a width of 8 gives 32 bytes, with alpha at 0x80 too. The buffer is
    // built before setjmp, so a jump back does not skip its destructor.
    std::vector<png_byte> row(static_cast<size_t>(width) * 4, 0x80);
    // With no error handlers given, libpng jumps back here on an error; setjmp then returns
    // nonzero, the block is skipped and ok is still false.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) png_write_row(png, row.data());
        png_write_end(png, nullptr);
        ok = true;
    }
    // Reached on success and failure alike, and accepts null pointers from a failed creation.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}

bool writeJpeg(const std::string& path, int width, int height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct jpeg;
    jpeg_error_mgr error;
    // The error manager must be set before the compressor is created, because creation itself can
    // report errors through it.
    jpeg.err = jpeg_std_error(&error);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3, 0x80);
    // The library advances next_scanline as it takes rows, so the same grey row is sent once per
    // line of the height.
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    // Finishing flushes the buffered data, so it must come before the file is closed.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::fclose(file);
    return true;
}

std::string jpegBytes(const TempDir& scratch, int width, int height) {
    const std::string path = scratch.file(".served.jpg");
    if (!writeJpeg(path, width, height)) return {};
    std::string bytes;
    {
        // The inner block closes the stream before the file is removed.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    return bytes;
}

bool placePicture(const TempDir& assets, std::string_view path, int width, int height) {
    const std::string file = assets.file(path);
    std::error_code error;
    // A failure here does not throw; it shows up as a false result when the writer cannot open the
    // file.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    // The match is exact and case-sensitive: "a.jpeg" or "a.JPG" gets PNG data.
    return path.ends_with(".jpg") ? writeJpeg(file, width, height) : writePng(file, width, height);
}

}  // namespace testkit
