// The shared texture cache.
#include "engine/render/texture_cache.h"

#include "engine/base/test_counters.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/image_info.h"

namespace engine {

// Maps each requested path to one counted texture. On a miss, addImage reads only the picture's
// size and stores either a real texture or a placeholder, so later calls with the same path string
// return the same object. Removal drops the map's reference at the end of the frame, while
// reloadAll refreshes the textures in place, so pointers held by sprites stay valid.
TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::addImage(std::string_view path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second.get();

    std::string key(path);
    std::optional<ImageInfo> info = readImageInfo(FileUtils::shared().fullPath(key));
    RefPtr<Texture> texture;
    if (info) {
        texture = makeRef<Texture>(key, info->width, info->height);
    } else {
        log("Cannot load image %s; using a placeholder", key.c_str());
        texture = makeRef<Texture>(key, kPlaceholderTextureSize, kPlaceholderTextureSize, true);
    }
    // Taken before the move below empties `texture`; the map's reference keeps the object alive.
    Texture* result = texture.get();
    textures_.emplace(std::move(key), std::move(texture));
    return result;
}

Texture* TextureCache::textureForKey(std::string_view path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(std::string_view path) {
    auto it = textures_.find(path);
    if (it == textures_.end()) return;
    releaseAtFrameEnd(it->second);
    textures_.erase(it);
}

void TextureCache::removeTexture(Texture* texture) {
    if (!texture) return;
    // Searched by pointer, since the map is ordered by path; erase returns the next valid
    // iterator.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.get() == texture) {
            releaseAtFrameEnd(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAll() {
    for (auto& entry : textures_) releaseAtFrameEnd(entry.second);
    textures_.clear();
}

void TextureCache::reloadAll() {
    ++testCounters().textureCacheReloads;
    for (auto& [key, texture] : textures_) texture->reload(FileUtils::shared().fullPath(key));
}

}  // namespace engine
