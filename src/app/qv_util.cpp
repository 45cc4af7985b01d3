// Downloads over libcurl's easy interface and pack unpacking over minizip. Every name
// that comes from the network is checked here before it touches the file system.
#include "app/qv_util.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/game_status.h"
#include "app/xfer_info.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/settings_store.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"

namespace {

// libcurl's global state is set up once for the process and never torn down: tearing
// it down between transfers is not thread-safe and costs a TLS start-up each time.
void ensureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;

CurlPtr newTransfer(const std::string& url, const QvUtil::TransferLimits& limits) {
    ensureCurlReady();
    CurlPtr curl(curl_easy_init());
    if (!curl) return curl;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // A server must not send us to a local file or another scheme, directly or by redirect.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, QvUtil::kMaxRedirects);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    return curl;
}

// A redirect that was not followed (no Location, or a 304) leaves a 3xx behind.
CURLcode performChecked(CURL* c) {
    CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) return code;
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    return status >= 300 ? CURLE_HTTP_RETURNED_ERROR : CURLE_OK;
}

size_t discardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Where a transfer's body goes: a temporary file beside the target.
struct BodySink {
    int fd = -1;
    int64_t written = 0;
    int64_t cap = 0;
    std::atomic<double>* counter = nullptr;
};

// A temporary file that is removed unless it was renamed over its target.
class TempFile {
  public:
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    // Creates "<folder>.<name>.XXXXXX" in the target's folder, so the rename stays on
    // one file system.
    bool create(const std::string& folder, const std::string& name) {
        path_ = folder + "." + name + ".XXXXXX";
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0) {
            path_.clear();
            return false;
        }
        ::fchmod(fd_, 0644);
        return true;
    }
    int fd() const { return fd_; }
    bool commit(const std::string& target) {
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return false;
        if (::rename(path_.c_str(), target.c_str()) != 0) return false;
        path_.clear();
        return true;
    }

  private:
    std::string path_;
    int fd_ = -1;
};

enum class Fetch { Stored, TransferFailed, NotWritable, NoHandle };

QvUtil::TransferStandIn& transferStandIn() {
    static QvUtil::TransferStandIn standIn;
    return standIn;
}

// The stand-in's body passed to the sink as libcurl would pass it.
CURLcode standInTransfer(const std::string& url, BodySink& sink) {
    std::optional<std::string> body = transferStandIn()(url);
    if (!body) return CURLE_COULDNT_CONNECT;
    if (static_cast<uint64_t>(body->size()) > static_cast<uint64_t>(sink.cap))
        return CURLE_FILESIZE_EXCEEDED;
    if (QvUtil::my_fwrite(body->data(), 1, body->size(), &sink) != body->size())
        return CURLE_WRITE_ERROR;
    return CURLE_OK;
}

// Fetches url into folder + fileName, replacing the file only when the whole body came.
Fetch fetchToFile(const std::string& url, const std::string& folder, const std::string& fileName,
                  int64_t cap, std::atomic<double>* counter, const char* userAgent,
                  const QvUtil::TransferLimits& limits, CURLcode* code) {
    const bool standIn = static_cast<bool>(transferStandIn());
    CurlPtr curl;
    if (!standIn) {
        curl = newTransfer(url, limits);
        if (!curl) return Fetch::NoHandle;
    }
    if (QvUtil::folder_exists(folder) == 2) QvUtil::_mkdir(folder);
    TempFile temp;
    if (!temp.create(folder, fileName)) return Fetch::NotWritable;

    BodySink sink{temp.fd(), 0, cap, counter};
    if (standIn) {
        *code = standInTransfer(url, sink);
    } else {
        CURL* c = curl.get();
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &QvUtil::my_fwrite);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
        if (userAgent) curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent);
        *code = performChecked(c);
    }
    if (*code != CURLE_OK) return Fetch::TransferFailed;
    if (!temp.commit(folder + fileName)) {
        *code = CURLE_WRITE_ERROR;
        return Fetch::TransferFailed;
    }
    return Fetch::Stored;
}

bool hasControlChar(std::string_view text) {
    for (unsigned char ch : text) {
        if (ch < 0x20 || ch == 0x7f) return true;
    }
    return false;
}

// The settings store and its atomic writer's temporary file must never be replaced
// or shadowed by a folder.
bool isStoreName(std::string_view name) {
    static const std::string temporary = engine::temporaryPathFor(engine::kSettingsFileName);
    return name == engine::kSettingsFileName || name == temporary;
}

// A name from the network that is to become one file in a known folder.
bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (hasControlChar(name)) return false;
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos;
}

// Member and friend ids become file names, so only plain id text is accepted.
bool isPlainId(std::string_view id) {
    if (id.empty()) return false;
    for (char ch : id) {
        bool ok = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') ||
                  (ch >= 'A' && ch <= 'Z') || ch == '_' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

// An archive entry's name, split into the folders and file it creates below the
// writable folder. Refuses anything that could land elsewhere.
struct EntryPath {
    std::vector<std::string> parts;
    bool isFolder = false;
};

bool parseEntryName(std::string_view name, EntryPath* out) {
    out->parts.clear();
    if (name.empty() || name.front() == '/') return false;
    if (hasControlChar(name) || name.find('\\') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive prefix
    out->isFolder = name.back() == '/';
    if (out->isFolder) name.remove_suffix(1);
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        if (part != ".") out->parts.emplace_back(part);
        start = end + 1;
    }
    if (out->parts.empty()) return false;
    // The store lives at the top of the writable folder.
    return !isStoreName(out->parts.front());
}

// Entries made on a Unix system carry their file type; a link must never be created.
bool isLinkEntry(const unz_file_info64& info) {
    constexpr uLong kUnixHost = 3;
    if ((info.version >> 8) != kUnixHost) return false;
    return ((info.external_fa >> 16) & S_IFMT) == S_IFLNK;
}

// One read of the entry's record for the usual short name; a longer one is read again at
// its length.
bool readEntryInfo(::unzFile zip, unz_file_info64* info, std::string* name) {
    constexpr size_t kUsualName = 256;
    name->resize(kUsualName);
    if (unzGetCurrentFileInfo64(zip, info, name->data(), kUsualName, nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        return false;
    }
    if (info->size_filename > kUsualName) {
        name->resize(info->size_filename);
        if (unzGetCurrentFileInfo64(zip, info, name->data(), info->size_filename, nullptr, 0,
                                    nullptr, 0) != UNZ_OK) {
            return false;
        }
    }
    name->resize(info->size_filename);
    return true;
}

void logRefused(std::string_view name) {
    engine::log("Refused the pack entry \"%s\"", printableName(name).c_str());
}

bool isMacMetadata(std::string_view name) {
    return name.find("__MACOSX") != std::string_view::npos;
}

class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return fd_; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_;
};

// Opens, creating when missing, the folders parts[0..count) below root. Every step is
// opened without following links, so nothing already in the folder can redirect it.
Fd openFolders(int root, const std::vector<std::string>& parts, size_t count) {
    Fd current(::dup(root));
    for (size_t i = 0; i < count && current.get() >= 0; ++i) {
        const char* part = parts[i].c_str();
        if (::mkdirat(current.get(), part, 0755) != 0 && errno != EEXIST) return Fd();
        current =
            Fd(::openat(current.get(), part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return current;
}

// The folders files were unpacked into, kept open for the rest of the pack: most
// entries then need no new walk down from the root. Bounded, so a pack of many folders
// cannot use up the process's descriptors.
class OpenFolders {
  public:
    // The folder of the file at path, opened or made as openFolders does; -1 when that
    // fails.
    int folderOf(int root, const std::vector<std::string>& parts) {
        const size_t count = parts.size() - 1;
        std::string key;
        for (size_t i = 0; i < count; ++i) key.append(parts[i]).push_back('/');
        auto found = open_.find(key);
        if (found != open_.end()) return found->second.get();
        Fd folder = openFolders(root, parts, count);
        if (folder.get() < 0) return -1;
        if (open_.size() >= kMaxOpen) open_.clear();
        return open_.emplace(std::move(key), std::move(folder)).first->second.get();
    }

  private:
    static constexpr size_t kMaxOpen = 64;
    std::unordered_map<std::string, Fd> open_;
};

// The entry's bytes are read kUnzipChunk at a time and written in blocks of this size.
constexpr size_t kUnzipWriteBlock = 64 * 1024;
static_assert(kUnzipWriteBlock % QvUtil::kUnzipChunk == 0);

// Writes the open entry to a temporary file in its folder and moves it into place once
// the whole entry has been read and its size and CRC checked. The old file is removed
// only then, just before the rename: renaming over a file makes the file system write
// the new one out at once, on our thread.
bool extractEntry(::unzFile zip, int folder, const std::string& leaf, uint64_t declaredSize,
                  std::vector<char>& block) {
    static std::atomic<unsigned> serial{0};
    std::string temp;
    Fd out;
    for (int attempt = 0; attempt < 100 && out.get() < 0; ++attempt) {
        temp = "." + leaf + "." + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        out = Fd(::openat(folder, temp.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (out.get() < 0 && errno != EEXIST) break;
    }
    if (out.get() < 0) {
        unzCloseCurrentFile(zip);
        return false;
    }
    block.resize(kUnzipWriteBlock);
    size_t filled = 0;
    uint64_t written = 0;
    bool ok = true;
    for (;;) {
        if (filled + QvUtil::kUnzipChunk > block.size()) {
            if (!writeAll(out.get(), block.data(), filled)) {
                ok = false;
                break;
            }
            filled = 0;
        }
        int n = unzReadCurrentFile(zip, block.data() + filled, QvUtil::kUnzipChunk);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        written += static_cast<uint64_t>(n);
        filled += static_cast<size_t>(n);
        if (written > declaredSize) {
            ok = false;
            break;
        }
    }
    if (ok && !writeAll(out.get(), block.data(), filled)) ok = false;
    // A short entry is never CRC-checked by minizip, so its size is checked here.
    if (written != declaredSize) ok = false;
    if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;
    if (::close(out.release()) != 0) ok = false;
    if (ok) {
        ::unlinkat(folder, leaf.c_str(), 0);
        if (::renameat(folder, temp.c_str(), folder, leaf.c_str()) == 0) return true;
    }
    ::unlinkat(folder, temp.c_str(), 0);
    return false;
}

// Walks the central directory once before anything is written, so a pack that is
// refused changes nothing.
bool checkWholePack(::unzFile zip) {
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) return false;
    if (global.number_entry > QvUtil::kMaxPackEntries) {
        engine::log("Too many entries in the pack");
        return false;
    }
    uint64_t entries = 0;
    uint64_t declared = 0;
    unz_file_info64 info{};
    std::string name;
    EntryPath path;
    int status = unzGoToFirstFile(zip);
    for (; status == UNZ_OK; status = unzGoToNextFile(zip)) {
        if (++entries > QvUtil::kMaxPackEntries) {
            engine::log("Too many entries in the pack");
            return false;
        }
        if (!readEntryInfo(zip, &info, &name)) {
            engine::log("Error occurs while getting file info");
            return false;
        }
        if (isMacMetadata(name)) continue;
        if (!parseEntryName(name, &path) || isLinkEntry(info)) {
            logRefused(name);
            return false;
        }
        declared += info.uncompressed_size;
        if (info.uncompressed_size > QvUtil::kMaxUnpackedBytes ||
            declared > QvUtil::kMaxUnpackedBytes) {
            engine::log("The pack unpacks too large");
            return false;
        }
    }
    if (status != UNZ_END_OF_LIST_OF_FILE || unzGoToFirstFile(zip) != UNZ_OK) {
        engine::log("Error occurs");
        return false;
    }
    return true;
}

}  // namespace

bool isPlainPackName(std::string_view name) {
    return isPlainFileName(name) && !isStoreName(name);
}

std::string printableName(std::string_view name) {
    std::string out(name);
    for (char& ch : out) {
        if (hasControlChar(std::string_view(&ch, 1))) ch = '?';
    }
    return out;
}

size_t showSize(char*, size_t size, size_t count, void* info) {
    size_t n = size * count;
    static_cast<XferInfo*>(info)->add(n);
    return n;
}

QvUtil::QvUtil() : QvUtil(engine::FileUtils::shared().writablePath()) {}

QvUtil::QvUtil(std::string writablePath) : writablePath(std::move(writablePath)) {}

size_t QvUtil::my_fwrite(char* data, size_t size, size_t count, void* buffer) {
    auto* sink = static_cast<BodySink*>(buffer);
    size_t n = size * count;
    // Returning short makes libcurl abort the transfer.
    if (static_cast<uint64_t>(n) > static_cast<uint64_t>(sink->cap - sink->written)) return 0;
    if (!writeAll(sink->fd, data, n)) return 0;
    sink->written += static_cast<int64_t>(n);
    if (sink->counter) sink->counter->fetch_add(static_cast<double>(n));
    return n;
}

void QvUtil::loadDataFile(const std::string& url, const std::string& fileName,
                          const std::string& subDir) {
    try {
        // The pack names come from the server's update list.
        if (subDir.empty() ? !isPlainPackName(fileName) : !isPlainFileName(fileName)) {
            std::fprintf(stderr, "Refused to download into \"%s%s\"\n", subDir.c_str(),
                         printableName(fileName).c_str());
            return;
        }
        int64_t cap = subDir.empty() ? kPackBodyCap : kFileBodyCap;
        CURLcode code = CURLE_OK;
        Fetch result =
            fetchToFile(url, writablePath + subDir, fileName, cap,
                        &GameStatus::sharedObject()->downloadedBytes, nullptr, limits_, &code);
        if (result == Fetch::TransferFailed) std::fprintf(stderr, "curl told us %d\n", code);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "curl told us %d\n", CURLE_OUT_OF_MEMORY);
    }
}

QvUtil::TransferStandIn QvUtil::setTransferStandIn(TransferStandIn standIn) {
    TransferStandIn previous = std::move(transferStandIn());
    transferStandIn() = std::move(standIn);
    return previous;
}

void QvUtil::remoteFileSize(const std::string& url) {
    if (const TransferStandIn& standIn = transferStandIn()) {
        const std::optional<std::string> body = standIn(url);
        if (!body) {
            std::fprintf(stderr, "Error from cURL: %s\n",
                         curl_easy_strerror(CURLE_COULDNT_CONNECT));
            return;
        }
        GameStatus::sharedObject()->totalBytes.fetch_add(static_cast<double>(body->size()));
        return;
    }
    CurlPtr curl = newTransfer(url, limits_);
    if (!curl) return;
    CURL* c = curl.get();
    XferInfo info;
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &showSize);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &info);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discardBody);
    CURLcode code = performChecked(c);
    if (code != CURLE_OK) {
        std::fprintf(stderr, "Error from cURL: %s\n", curl_easy_strerror(code));
        return;
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length >= 0) {
        GameStatus::sharedObject()->totalBytes.fetch_add(static_cast<double>(length));
    }
}

std::string largeProfileImageUrl(const std::string& url) {
    constexpr std::string_view kSmallEnd = "_74.jpg";
    if (!url.ends_with(kSmallEnd)) return url;
    return url.substr(0, url.size() - kSmallEnd.size()) + "_150.jpg";
}

void QvUtil::qvmProfileImage(engine::Sprite* sprite, const std::string& url,
                             const std::string& id) {
    if (!isPlainId(id)) {
        engine::log("Refused the picture id \"%s\"", printableName(id).c_str());
        return;
    }
    std::string path = writablePath + "profile/" + id + ".jpg";
    Fetch result = Fetch::TransferFailed;
    try {
        CURLcode code = CURLE_OK;
        result = fetchToFile(url, writablePath + "profile/", id + ".jpg", kFileBodyCap, nullptr,
                             "libcurl-agent/1.0", limits_, &code);
    } catch (const std::bad_alloc&) {
        // As any failed download.
    }
    // Without a fresh picture the sprite keeps the one it shows.
    if (result != Fetch::Stored || !sprite) return;
    engine::TextureCache& cache = engine::TextureCache::shared();
    // The file under the path is new; a picture read from it earlier is not what it holds.
    cache.removeTextureForKey(path);
    sprite->removeAllChildren(true);
    sprite->setTexture(cache.addImage(path));
}

int QvUtil::folder_exists(const std::string& path) {
    if (::access(path.c_str(), F_OK) != 0) return 2;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 2;
    return S_ISDIR(st.st_mode) ? 1 : 0;
}

int QvUtil::_mkdir(const std::string& path) {
    return ::mkdir(path.c_str(), 0755);
}

int QvUtil::mkdir(const std::string& path) {
    std::string prefix;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view piece(path.data() + start, end - start);
        start = end + 1;
        if (piece.empty() && !prefix.empty()) continue;
        if (piece.empty() && end == path.size()) break;
        prefix.append(piece);
        prefix.push_back('/');
        int kind = folder_exists(prefix);
        // Something other than a folder in the way means the folder cannot be made.
        if (kind == 0) return -1;
        if (kind == 2 && _mkdir(prefix) != 0 && errno != EEXIST) return -1;
    }
    return 0;
}

bool QvUtil::unzFile(const std::string& zipPath) {
    ::unzFile zip = unzOpen64(zipPath.c_str());
    if (!zip || unzGoToFirstFile(zip) != UNZ_OK) {
        engine::log("Failed");
        engine::log("Error occurs");
        if (zip) unzClose(zip);
        ::remove(zipPath.c_str());
        return false;
    }
    if (folder_exists(writablePath) == 2) _mkdir(writablePath);
    bool ok = checkWholePack(zip);
    Fd root(::open(writablePath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0) ok = false;

    unz_file_info64 info{};
    std::string name;
    EntryPath path;
    std::vector<char> block;
    OpenFolders folders;
    while (ok) {
        if (unzOpenCurrentFile(zip) != UNZ_OK) {
            engine::log("Error occurs");
            ok = false;
            break;
        }
        if (!readEntryInfo(zip, &info, &name)) {
            engine::log("Error occurs while getting file info");
            unzCloseCurrentFile(zip);
            ok = false;
            break;
        }
        if (isMacMetadata(name)) {
            unzCloseCurrentFile(zip);
        } else if (!parseEntryName(name, &path) || isLinkEntry(info)) {
            logRefused(name);
            unzCloseCurrentFile(zip);
            ok = false;
            break;
        } else if (path.isFolder) {
            unzCloseCurrentFile(zip);
            if (openFolders(root.get(), path.parts, path.parts.size()).get() < 0) {
                engine::log("Could not create a folder of the pack");
                ok = false;
                break;
            }
        } else {
            const int folder = folders.folderOf(root.get(), path.parts);
            if (folder < 0 ||
                !extractEntry(zip, folder, path.parts.back(), info.uncompressed_size, block)) {
                if (folder < 0) unzCloseCurrentFile(zip);
                engine::log("Could not unpack an entry of the pack");
                ok = false;
                break;
            }
        }
        int next = unzGoToNextFile(zip);
        if (next == UNZ_END_OF_LIST_OF_FILE) break;
        if (next != UNZ_OK) {
            engine::log("Error occurs");
            ok = false;
        }
    }
    unzClose(zip);
    ::remove(zipPath.c_str());
    return ok;
}
