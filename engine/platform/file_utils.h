// Where files live on this device and the few file operations the game needs:
// packaged assets under the asset root, the player's files under the writable folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileUtils {
  public:
    static FileUtils& shared();

    // Always ends with "/". Defaults to the working directory until the host sets it.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(std::string_view path);

    // Root of the packaged assets ("image/...", "sound/..."), ending with "/".
    const std::string& assetRoot() const { return assetRoot_; }
    void setAssetRoot(std::string_view path);

    // Absolute paths stay as they are; relative ones are packaged assets.
    std::string fullPath(std::string_view path) const;

    // Every operation below resolves its path with fullPath().
    bool exists(std::string_view path) const;
    bool isDirectory(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    // Replaces the file in place; a crash mid-write may leave it cut short.
    bool write(std::string_view path, std::string_view data) const;
    // Writes "<path>.tmp", syncs it and renames it over the file, so a reader sees
    // either the old or the new contents, never a mix.
    bool writeAtomic(std::string_view path, std::string_view data) const;
    // Creates the folder and every missing parent (mode 0755).
    bool makeDirs(std::string_view path) const;
    bool remove(std::string_view path) const;

  private:
    FileUtils();

    std::string writablePath_;
    std::string assetRoot_;
};

// The name the atomic writer gives its temporary file, so readers can tell it apart.
std::string temporaryPathFor(std::string_view path);

}  // namespace engine
