// Zip archives made on the spot with minizip's writer, including the broken and hostile
// ones the unpacker must refuse, and the file helpers the download tests share.
#pragma once

#include <minizip/zip.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace testkit {

struct ZipEntry {
    std::string name;
    std::string data;
    int method = Z_DEFLATED;
    // Written as stored bytes with the size and CRC below declared instead of the real ones.
    std::optional<uint64_t> declaredSize;
    std::optional<uLong> declaredCrc;
    bool symlink = false;
};

inline uLong crcOf(const std::string& data) {
    return crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
}

inline bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const ZipEntry& e : entries) {
        bool raw = e.declaredSize || e.declaredCrc;
        zip_fileinfo info{};
        uLong madeBy = 0;
        if (e.symlink) {
            madeBy = 3u << 8;  // Unix
            info.external_fa = (S_IFLNK | 0777u) << 16;
        }
        int method = raw ? 0 : e.method;
        ok = ok && zipOpenNewFileInZip4_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0,
                                           nullptr, method, method ? Z_DEFAULT_COMPRESSION : 0,
                                           raw ? 1 : 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr,
                                           0, madeBy, 0, 1) == ZIP_OK;
        if (ok && !e.data.empty()) {
            ok = zipWriteInFileInZip(zip, e.data.data(), static_cast<unsigned>(e.data.size())) ==
                 ZIP_OK;
        }
        if (ok && raw) {
            ok = zipCloseFileInZipRaw64(zip, e.declaredSize.value_or(e.data.size()),
                                        e.declaredCrc.value_or(crcOf(e.data))) == ZIP_OK;
        } else if (ok) {
            ok = zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& path, const std::string& data) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

// Deterministic bytes that deflate about as well as picture data does.
inline std::string noiseBytes(size_t size, uint32_t seed) {
    std::string out(size, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = static_cast<char>((i % 7 == 0) ? 0 : (x & 0xff));
    }
    return out;
}

}  // namespace testkit
