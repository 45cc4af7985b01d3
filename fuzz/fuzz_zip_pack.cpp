// The bytes as a resource pack in a scratch folder, unpacked by QvUtil::unzFile with a QvUtil
// made on that folder. Whatever the archive holds, nothing may be written outside the
// folder: no file beside it or in the folders above it, none at an entry's own absolute
// name or wherever its ".." lead, no link inside it and no name holding a backslash (a path
// on the platforms that read it as one). Then the folder is emptied.
#include <minizip/unzip.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/qv_util.h"
#include "engine/platform/log.h"
#include "fuzz_kit.h"
#include "testkit/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A place outside the folder that an entry's name points at, as it stood before.
struct Outside {
    fs::path path;
    bool existed = false;
    struct timespec modified {};
};

struct timespec modifiedTime(const fs::path& path, bool* exists) {
    struct stat st {};
    *exists = ::lstat(path.c_str(), &st) == 0;
    return *exists ? st.st_mtim : timespec{};
}

// The stored names of the archive's entries, read without the unpacker.
std::vector<std::string> entryNames(const std::string& zipPath) {
    std::vector<std::string> names;
    unzFile zip = unzOpen64(zipPath.c_str());
    if (!zip) return names;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK && names.size() < 10000;
         status = unzGoToNextFile(zip)) {
        char name[4096];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            break;
        }
        names.emplace_back(name);  // the system would stop at a NUL too
    }
    unzClose(zip);
    return names;
}

// Where each name would land if it were taken as a path, a backslash as a separator too,
// when that is outside the folder.
std::vector<Outside> placesOutside(const std::vector<std::string>& names, const fs::path& folder) {
    std::vector<Outside> places;
    for (std::string name : names) {
        for (char& ch : name) {
            if (ch == '\\') ch = '/';
        }
        if (name.empty()) continue;
        const fs::path target = name.front() == '/' ? fs::path(name).lexically_normal()
                                                    : (folder / name).lexically_normal();
        const fs::path inside = target.lexically_relative(folder);
        if (!inside.empty() && *inside.begin() != "..") continue;
        Outside place{target};
        place.modified = modifiedTime(target, &place.existed);
        places.push_back(place);
    }
    return places;
}

void requireUntouched(const Outside& place) {
    bool exists = false;
    const struct timespec modified = modifiedTime(place.path, &exists);
    const bool changed = exists && (!place.existed || modified.tv_sec != place.modified.tv_sec ||
                                    modified.tv_nsec != place.modified.tv_nsec);
    if (changed) fuzz::fail("the pack wrote outside its folder: " + place.path.string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    testkit::TempDir root;
    const fs::path around = fs::path(root.path()) / "a" / "b";
    const fs::path folder = around / "scratch";
    fs::create_directories(folder);
    const std::string zipPath = (folder / "pack.zip").string();
    std::ofstream(zipPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const std::vector<Outside> outside = placesOutside(entryNames(zipPath), folder);
    {
        engine::LogCapture quiet;
        QvUtil util(folder.string() + "/");
        util.unzFile(zipPath);
    }

    fuzz::require(!fs::exists(zipPath), "the pack is deleted after unpacking");
    for (const Outside& place : outside) requireUntouched(place);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.path())) {
        const fs::path& path = entry.path();
        const fs::path inside = path.lexically_relative(folder);
        const bool isInside = !inside.empty() && *inside.begin() != "..";
        const bool isAbove = path == folder || path == around || path == around.parent_path();
        if (!isInside && !isAbove) fuzz::fail("the pack wrote beside its folder: " + path.string());
        if (isInside && entry.is_symlink()) fuzz::fail("the pack made a link: " + path.string());
        if (isInside && path.filename().string().find('\\') != std::string::npos)
            fuzz::fail("the pack wrote a name with a backslash: " + path.string());
    }
    return 0;
}
