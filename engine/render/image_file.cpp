// Format sniffing and the libpng / libjpeg set-up behind the picture readers.
#include "engine/render/image_file.h"

#include <cstring>

namespace engine {

namespace {

// Sniffs a file's format and ties the lifetime of the libpng and libjpeg state to objects. libjpeg
// requires its error handler not to return, so this one jumps to the buffer that JpegReader's
// constructor stored in client_data; the caller must have called setjmp on it first.
void jpegErrorJump(j_common_ptr info) {
    std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
}

void jpegIgnoreMessage(j_common_ptr, int) {}

}  // namespace

ImageFile::ImageFile(const std::string& path) : handle_(std::fopen(path.c_str(), "rb")) {
    if (!handle_) return;
    unsigned char magic[8] = {};
    size_t got = std::fread(magic, 1, sizeof magic, handle_);
    // The readers expect the signature bytes too, so the file goes back to its start.
    std::rewind(handle_);
    if (got == 8 && png_sig_cmp(magic, 0, 8) == 0)
        format_ = ImageFormat::Png;
    else if (got >= 3 && magic[0] == 0xff && magic[1] == 0xd8 && magic[2] == 0xff)
        format_ = ImageFormat::Jpeg;
}

ImageFile::~ImageFile() {
    if (handle_) std::fclose(handle_);
}

void pngErrorJump(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void pngIgnoreWarning(png_structp, png_const_charp) {}

PngReader::PngReader(FILE* file) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngErrorJump, pngIgnoreWarning);
    if (!png_) return;
    info_ = png_create_info_struct(png_);
    if (info_) png_init_io(png_, file);
}

PngReader::~PngReader() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
}

JpegReader::JpegReader() {
    std::memset(&jpeg, 0, sizeof jpeg);
    jpeg.err = jpeg_std_error(&errors_);
    errors_.error_exit = jpegErrorJump;
    errors_.emit_message = jpegIgnoreMessage;
    jpeg.client_data = &jump;
}

JpegReader::~JpegReader() {
    if (created_) jpeg_destroy_decompress(&jpeg);
}

bool JpegReader::readHeader(FILE* file) {
    // Set before the create call, which can itself jump; the destructor then still frees what was
    // allocated. The zeroed struct makes that work even if nothing was.
    created_ = true;
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file);
    return jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK;
}

}  // namespace engine
