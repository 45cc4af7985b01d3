// PNG through libpng, JPEG through libjpeg. Both report errors by longjmp, so the
// jumping part of each reader is a function of its own that only writes through
// pointers it was given; nothing with a destructor lives across the jump.
#include "engine/render/image_decoder.h"

#include <vector>

#include "engine/render/image_file.h"

namespace engine {

namespace {

// Picks a reader by the file's format and fills an ImageRgba with four bytes a pixel. Each decode
// function owns the library reader, the picture and the row storage, and lends them to a pixel
// function that returns false on any refusal or library error. Sides are checked here straight
// after the header, before memory is taken: at the limit a picture needs 8192 * 8192 * 4 bytes, or
// 256 MiB.
bool sideOk(unsigned long side) {
    return side > 0 && side <= static_cast<unsigned long>(kMaxDecodedSide);
}

bool readPngPixels(PngReader& reader, ImageRgba* out, std::vector<png_bytep>* rows) {
    png_structp png = reader.png();
    png_infop info = reader.info();
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (!sideOk(width) || !sideOk(height)) return false;
    // Every colour type ends up as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte to pictures that have no alpha; existing alpha is kept.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // libpng writes this many bytes through each row pointer, so it must equal a row of the
    // picture: 400 for a width of 100. The figure is right only after png_read_update_info.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;
    *out = ImageRgba(static_cast<int>(width), static_cast<int>(height));
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = out->pixel(0, static_cast<int>(y));
    png_read_image(png, rows->data());
    // Reads on to the end of the file, so an error after the last row still refuses the picture.
    png_read_end(png, nullptr);
    return true;
}

std::optional<ImageRgba> decodePng(FILE* file) {
    PngReader reader(file);
    if (!reader.valid()) return std::nullopt;
    ImageRgba image;
    std::vector<png_bytep> rows;
    if (!readPngPixels(reader, &image, &rows)) return std::nullopt;
    return image;
}

bool readJpegPixels(JpegReader& reader, FILE* file, ImageRgba* out, std::vector<JSAMPLE>* row) {
    jpeg_decompress_struct* jpeg = &reader.jpeg;
    if (setjmp(reader.jump)) return false;
    if (!reader.readHeader(file)) return false;
    if (!sideOk(jpeg->image_width) || !sideOk(jpeg->image_height)) return false;
    // Must be set between reading the header and starting. A colour space libjpeg cannot turn into
    // RGB raises an error in the start call, which lands at the setjmp above.
    jpeg->out_color_space = JCS_RGB;
    jpeg_start_decompress(jpeg);
    if (jpeg->output_components != 3) return false;
    int width = static_cast<int>(jpeg->output_width);
    *out = ImageRgba(width, static_cast<int>(jpeg->output_height));
    row->resize(static_cast<size_t>(width) * 3);
    while (jpeg->output_scanline < jpeg->output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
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
    JpegReader reader;
    ImageRgba image;
    std::vector<JSAMPLE> row;
    if (!readJpegPixels(reader, file, &image, &row)) return std::nullopt;
    return image;
}

}  // namespace

std::optional<ImageRgba> decodeImage(const std::string& fullPath) {
    ImageFile file(fullPath);
    // A file that could not be opened stays Unknown, so the readers never get a null handle.
    switch (file.format()) {
        case ImageFormat::Png:
            return decodePng(file.handle());
        case ImageFormat::Jpeg:
            return decodeJpeg(file.handle());
        case ImageFormat::Unknown:
            break;
    }
    return std::nullopt;
}

}  // namespace engine
