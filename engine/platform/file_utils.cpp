// POSIX file access behind FileUtils.
#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

namespace {

// Resolves paths against a stored asset root and performs file operations with plain POSIX calls,
// reporting failure through the return value. Both stored folders get a trailing slash, so a full
// path is made by simple joining. Plain and atomic writes share one helper; the atomic one aims it
// at a temporary file, syncs that, renames it over the target and finally syncs the folder.
std::string withTrailingSlash(std::string_view path) {
    std::string result(path);
    if (result.empty() || result.back() != '/') result += '/';
    return result;
}

std::string workingDirectory() {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer)) return withTrailingSlash(buffer);
    return "./";
}

bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may accept fewer bytes than asked, so continue from where it stopped.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool writeFile(const std::string& path, std::string_view data, bool sync) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data);
    if (ok && sync) ok = ::fsync(fd) == 0;
    // The descriptor is closed even after a failed write, and a close error counts as failure
    // because some file systems report write errors only then.
    if (::close(fd) != 0) ok = false;
    return ok;
}

// Makes the rename itself durable; failure here loses nothing already written.
void syncParentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so that a file in the root folder gives "/" and not an empty name.
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : writablePath_(workingDirectory()), assetRoot_(workingDirectory()) {}

void FileUtils::setWritablePath(std::string_view path) {
    writablePath_ = withTrailingSlash(path);
}

void FileUtils::setAssetRoot(std::string_view path) {
    assetRoot_ = withTrailingSlash(path);
}

std::string FileUtils::fullPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') return std::string(path);
    return assetRoot_ + std::string(path);
}

bool FileUtils::exists(std::string_view path) const {
    struct stat info;
    return ::stat(fullPath(path).c_str(), &info) == 0;
}

bool FileUtils::isDirectory(std::string_view path) const {
    struct stat info;
    return ::stat(fullPath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::string> FileUtils::read(std::string_view path) const {
    std::string full = fullPath(path);
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info;
    // Opening a folder read-only succeeds, so it has to be turned away here.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    // Reading to the end of the file instead of trusting the reported size copes with a file that
    // changes length meanwhile. An empty file gives an empty string, not nullopt.
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

bool FileUtils::write(std::string_view path, std::string_view data) const {
    return writeFile(fullPath(path), data, false);
}

std::string temporaryPathFor(std::string_view path) {
    return std::string(path) + ".tmp";
}

bool FileUtils::writeAtomic(std::string_view path, std::string_view data) const {
    std::string full = fullPath(path);
    // The temporary file sits beside the target because rename() replaces atomically only within
    // one file system.
    std::string temporary = temporaryPathFor(full);
    if (!writeFile(temporary, data, true)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), full.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // This must follow the rename, since it is the changed folder entry that gets synced; its
    // outcome does not alter the result.
    syncParentFolder(full);
    return true;
}

bool FileUtils::makeDirs(std::string_view path) const {
    std::string full = fullPath(path);
    if (full.empty()) return false;
    // Creates each prefix that ends before a slash or at the end: "/a/b" makes "/a" at i = 2 and
    // "/a/b" at i = 4. Starting at 1 skips the leading slash.
    for (size_t i = 1; i <= full.size(); ++i) {
        if (i < full.size() && full[i] != '/') continue;
        std::string part = full.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also reported when a plain file has the name, so the final check decides.
    return isDirectory(full);
}

bool FileUtils::remove(std::string_view path) const {
    return ::unlink(fullPath(path).c_str()) == 0;
}

}  // namespace engine
