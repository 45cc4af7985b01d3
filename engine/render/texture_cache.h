// Textures by the path they were asked for, so each picture is read once and
// every sprite of it shares one texture.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

class TextureCache {
  public:
    static TextureCache& shared();

    // The cached texture of `path` (a packaged relative path or an absolute one),
    // reading the file on the first call. Never null: a missing or unreadable
    // picture gives a 64 x 64 placeholder, cached under the path, and one log line.
    Texture* addImage(std::string_view path);
    // Null when the path was never added (or has been removed).
    Texture* textureForKey(std::string_view path) const;
    bool contains(std::string_view path) const { return textureForKey(path) != nullptr; }

    // The cache lets go of its reference at the end of the frame; sprites and
    // fields that hold the texture keep it alive. The next addImage reads the file again.
    void removeTextureForKey(std::string_view path);
    void removeTexture(Texture* texture);
    void removeAll();

    // After the drawing context was lost: every texture is read again.
    void reloadAll();

    size_t count() const { return textures_.size(); }

  private:
    TextureCache() = default;

    std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
};

}  // namespace engine
