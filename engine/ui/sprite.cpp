// Sprites and their pictures.
#include "engine/ui/sprite.h"

#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {

namespace {

// The empty rectangle for a null texture is what lets setTexture(nullptr) bring the sprite down to
// size zero.
Rect wholeTexture(const Texture* texture) {
    if (!texture) return {};
    return Rect(0, 0, static_cast<float>(texture->pixelsWide()),
                static_cast<float>(texture->pixelsHigh()));
}

}  // namespace

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

RefPtr<Sprite> Sprite::create() {
    return makeRef<Sprite>();
}

RefPtr<Sprite> Sprite::create(std::string_view path) {
    return createWithTexture(TextureCache::shared().addImage(path));
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
    auto sprite = makeRef<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture, Rect rect) {
    auto sprite = createWithTexture(texture);
    // This has to follow the texture, because setTexture resets the rectangle to the whole
    // picture.
    sprite->setTextureRect(rect);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto sprite = makeRef<Sprite>();
    sprite->setDisplayFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(std::string_view name) {
    auto sprite = makeRef<Sprite>();
    if (!sprite->setDisplayFrameByName(name)) {
        auto placeholder =
            makeRef<Texture>(std::string(), kPlaceholderTextureSize, kPlaceholderTextureSize, true);
        sprite->setTexture(placeholder.get());
        // Stored after setTexture, which clears the name. It keeps what was asked for readable
        // through frameName() although no frame is shown.
        sprite->frameName_ = std::string(name);
    }
    return sprite;
}

const std::string& Sprite::textureFile() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return texture_ ? texture_->key() : none;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = RefPtr<Texture>(texture);
    // A picture set by texture belongs to no frame. Leaving these two would make displayFrame()
    // and frameName() describe the previous picture.
    frame_.reset();
    frameName_.clear();
    setTextureRect(wholeTexture(texture));
}

// Replaces a content size set by hand too, so a stretch has to be applied after this call. The
// texture and the frame stay as they are.
void Sprite::setTextureRect(Rect rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    // A null frame keeps the current picture, while a null texture in setTexture empties the
    // sprite.
    if (!frame) return;
    RefPtr<SpriteFrame> keep(frame);  // the old frame may be the last holder of this one
    // The texture is assigned directly: setTexture would clear the frame and select the whole
    // sheet instead of the frame's rectangle.
    texture_ = RefPtr<Texture>(frame->texture());
    frame_ = keep;
    frameName_ = frame->name();
    setTextureRect(frame->rect());
}

bool Sprite::setDisplayFrameByName(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        log("Sprite frame %.*s is not loaded", static_cast<int>(name.size()), name.data());
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

}  // namespace engine
