// Picture sizes from the PNG or JPEG header alone. Each reader's jumping part is a
// function of its own that writes only through the pointers it was given.
#include "engine/render/image_info.h"

#include "engine/render/image_file.h"

namespace engine {

namespace {

bool readPngSize(PngReader& reader, int* width, int* height) {
    if (setjmp(png_jmpbuf(reader.png()))) return false;
    png_read_info(reader.png(), reader.info());
    *width = static_cast<int>(png_get_image_width(reader.png(), reader.info()));
    *height = static_cast<int>(png_get_image_height(reader.png(), reader.info()));
    return true;
}

bool readJpegSize(JpegReader& reader, FILE* file, int* width, int* height) {
    if (setjmp(reader.jump)) return false;
    if (!reader.readHeader(file)) return false;
    *width = static_cast<int>(reader.jpeg.image_width);
    *height = static_cast<int>(reader.jpeg.image_height);
    return true;
}

}  // namespace

std::optional<ImageInfo> readImageInfo(const std::string& fullPath) {
    ImageFile file(fullPath);
    int width = 0;
    int height = 0;
    bool ok = false;
    ImageInfo::Format format = ImageInfo::Format::Png;
    if (file.format() == ImageFormat::Png) {
        PngReader reader(file.handle());
        ok = reader.valid() && readPngSize(reader, &width, &height);
    } else if (file.format() == ImageFormat::Jpeg) {
        JpegReader reader;
        ok = readJpegSize(reader, file.handle(), &width, &height);
        format = ImageInfo::Format::Jpeg;
    }
    if (!ok || width <= 0 || height <= 0) return std::nullopt;
    return ImageInfo{format, width, height};
}

}  // namespace engine
