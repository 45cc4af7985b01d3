// What the size reader, the decoder and the PNG writer share: telling a picture's
// format by its first bytes, and setting libpng and libjpeg up so their errors
// arrive by longjmp and their warnings are dropped. For engine/render only.
#pragma once

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>
#include <png.h>

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

// A picture file opened for reading, at its start. Closed when it goes.
class ImageFile {
  public:
    explicit ImageFile(const std::string& path);
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    // Null when the file cannot be opened.
    FILE* handle() const { return handle_; }
    ImageFormat format() const { return format_; }

  private:
    FILE* handle_ = nullptr;
    ImageFormat format_ = ImageFormat::Unknown;
};

// libpng handlers: an error jumps to png_jmpbuf, a warning is dropped.
void pngErrorJump(png_structp png, png_const_charp message);
void pngIgnoreWarning(png_structp png, png_const_charp message);

// A libpng reader on an open file. The caller sets png_jmpbuf before reading.
class PngReader {
  public:
    explicit PngReader(FILE* file);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // False when libpng could not set itself up.
    bool valid() const { return info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// A libjpeg decompressor whose errors jump to `jump`.
class JpegReader {
  public:
    JpegReader();
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    // Call after setjmp(jump): creates the decompressor on `file` and reads the
    // header. False when the file holds no JPEG image.
    bool readHeader(FILE* file);

    jpeg_decompress_struct jpeg;
    std::jmp_buf jump;

  private:
    jpeg_error_mgr errors_;
    bool created_ = false;
};

}  // namespace engine
