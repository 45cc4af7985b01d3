// Sheet loading and purging for the sprite-frame cache.
#include "engine/render/sprite_frame_cache.h"

#include <optional>

#include "engine/data/plist.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"

namespace engine {

namespace {

// The frames' rectangles; an entry without a whole, non-negative rectangle is
// left out rather than guessed.
std::optional<Rect> frameRect(const PlistValue& entry) {
    const PlistValue* x = entry.find("x");
    const PlistValue* y = entry.find("y");
    const PlistValue* w = entry.find("w");
    const PlistValue* h = entry.find("h");
    // Each of the four must exist before the loop dereferences them.
    if (!x || !y || !w || !h) return std::nullopt;
    for (const PlistValue* v : {x, y, w, h}) {
        // The kind is checked before the conversion, so a number written as a string, such as
        // "40", rejects the entry.
        if (v->kind() != PlistValue::Kind::Integer && v->kind() != PlistValue::Kind::Real)
            return std::nullopt;
        double value = v->asReal();
        // Zero and one million both pass; whole numbers in this range stay exact in the float
        // casts below.
        if (!(value >= 0 && value <= 1e6)) return std::nullopt;  // NaN too
    }
    return Rect(static_cast<float>(x->asReal()), static_cast<float>(y->asReal()),
                static_cast<float>(w->asReal()), static_cast<float>(h->asReal()));
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache instance;
    return instance;
}

std::string SpriteFrameCache::texturePathForSheet(std::string_view plistPath) {
    std::string path(plistPath);
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    // Only a dot after the last slash starts an extension: "ui/menu.plist" gives "ui/menu.png",
    // while "v1.2/menu" keeps its directory and gives "v1.2/menu.png".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
    return path + ".png";
}

size_t SpriteFrameCache::addSpriteFramesWithFile(std::string_view plistPath) {
    PlistValue root = readPlistFile(plistPath);
    if (root.isNone()) return 0;  // the reader has logged why
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) {
        log("Sprite sheet %.*s has no frames", static_cast<int>(plistPath.size()),
            plistPath.data());
        return 0;
    }
    // Never null, so a sheet without its picture still gets its frames, cut from a placeholder;
    // each frame then holds its own reference.
    Texture* texture = TextureCache::shared().addImage(texturePathForSheet(plistPath));
    std::vector<std::string>& names = sheets_[std::string(plistPath)];
    // A second load of the same sheet starts its name list anew, or names would be listed twice.
    // The early returns above leave an older list as it was.
    names.clear();
    size_t skipped = 0;
    for (const PlistEntry& entry : frames->asDict()) {
        std::optional<Rect> rect = frameRect(entry.value);
        if (!rect) {
            ++skipped;
            continue;
        }
        RefPtr<SpriteFrame>& slot = frames_[entry.key];
        // The replaced sprite frame is let go only when the current game frame ends, so a plain
        // pointer already handed out by spriteFrameByName stays usable until then.
        releaseAtFrameEnd(slot);
        slot = makeRef<SpriteFrame>(entry.key, texture, *rect);
        names.push_back(entry.key);
    }
    if (skipped > 0)
        log("Sprite sheet %.*s: %zu frames without a proper rectangle left out",
            static_cast<int>(plistPath.size()), plistPath.data(), skipped);
    return names.size();
}

// The name goes into no sheet's list; removeSpriteFramesFromFile drops this frame only if a loaded
// sheet lists the same name.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (!frame) return;
    RefPtr<SpriteFrame>& slot = frames_[std::string(name)];
    if (slot == frame) return;
    releaseAtFrameEnd(slot);
    slot = RefPtr<SpriteFrame>(frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plistPath) {
    auto sheet = sheets_.find(plistPath);
    if (sheet == sheets_.end()) return;
    for (const std::string& name : sheet->second) removeSpriteFrameByName(name);
    // Erased last because the loop reads the names stored in this entry.
    sheets_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    releaseAtFrameEnd(it->second);
    frames_.erase(it);
}

// Sheet lists keep the names removed here; a later purge of the sheet looks them up, misses and
// moves on.
void SpriteFrameCache::removeSpriteFramesFromTexture(const Texture* texture) {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->texture() == texture) {
            releaseAtFrameEnd(it->second);
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeAll() {
    for (auto& entry : frames_) releaseAtFrameEnd(entry.second);
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
