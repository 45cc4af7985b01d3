// The game's only network and archive code: whole-file downloads into the writable
// folder, size requests, member pictures, folder creation and pack unpacking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

// The header callback of a size request; info is the request's XferInfo.
size_t showSize(char* data, size_t size, size_t count, void* info);

// A name from the network that may become one file directly in the writable folder: one
// plain name that is not the settings store or its temporary file.
bool isPlainPackName(std::string_view name);
// The name with anything unprintable masked, for the log.
std::string printableName(std::string_view name);

// The address of a member picture's 150-pixel size: an address of the 74-pixel picture, ending
// in "_74.jpg", with that ending as "_150.jpg"; any other address names both sizes as it is.
std::string largeProfileImageUrl(const std::string& url);

class QvUtil {
  public:
    // How long a transfer may stall before it is given up.
    struct TransferLimits {
        long connectTimeoutSeconds = 20;
        // Slower than this for lowSpeedSeconds counts as a stalled transfer.
        long lowSpeedBytesPerSecond = 64;
        long lowSpeedSeconds = 60;
    };

    static constexpr long kMaxRedirects = 5;
    static constexpr int64_t kPackBodyCap = int64_t{256} << 20;
    static constexpr int64_t kFileBodyCap = int64_t{16} << 20;
    static constexpr uint64_t kMaxUnpackedBytes = uint64_t{1} << 30;
    static constexpr uint64_t kMaxPackEntries = 100000;
    static constexpr size_t kUnzipChunk = 4096;

    // Answers every transfer in place of the network, for tests and the fuzzers: the body
    // served at the address, or nothing for a transfer that fails. Bodies go through the
    // same caps, counters and files as a real download.
    using TransferStandIn = std::function<std::optional<std::string>(const std::string& url)>;
    // Process-wide; install it while no transfer runs. An empty one goes back to the
    // network. Returns the one installed before.
    static TransferStandIn setTransferStandIn(TransferStandIn standIn);

    // Takes the engine's writable folder as it is now.
    QvUtil();
    // The folder must end with "/".
    explicit QvUtil(std::string writablePath);

    // Fetches url into writablePath + subDir + fileName. A pack (empty subDir) may be
    // up to kPackBodyCap, anything else kFileBodyCap. On any failure the old file stays.
    void loadDataFile(const std::string& url, const std::string& fileName,
                      const std::string& subDir);
    // Adds the resource's Content-Length, when the server sends one, to the total.
    void remoteFileSize(const std::string& url);
    // Fetches a member's or friend's picture into "profile/" + id + ".jpg" and shows
    // it on the sprite, read afresh into the texture cache. A failed download, or an id
    // that is not plain id text ([0-9A-Za-z_-]), leaves the sprite as it was.
    void qvmProfileImage(engine::Sprite* sprite, const std::string& url, const std::string& id);
    // Unpacks every entry into the writable folder and deletes the zip. False when the
    // archive is unreadable or any entry is refused or cannot be written whole.
    bool unzFile(const std::string& zipPath);

    // Creates every missing folder along path: 0, or -1 when one cannot be made.
    static int mkdir(const std::string& path);
    static int _mkdir(const std::string& path);
    // 2 when nothing is there, 1 for a folder, 0 for anything else.
    static int folder_exists(const std::string& path);
    // The write callback of loadDataFile; buffer is the transfer's sink.
    static size_t my_fwrite(char* data, size_t size, size_t count, void* buffer);

    void setTransferLimits(const TransferLimits& limits) { limits_ = limits; }

    // Ends with "/".
    std::string writablePath;

  private:
    TransferLimits limits_;
};
