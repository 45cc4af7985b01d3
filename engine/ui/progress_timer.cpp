// Progress bars.
#include "engine/ui/progress_timer.h"

namespace engine {

ProgressTimer::ProgressTimer(Sprite* sprite, ProgressBarType type) : type_(type) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setSprite(sprite);
}

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite, ProgressBarType type) {
    return makeRef<ProgressTimer>(sprite, type);
}

RefPtr<ProgressTimer> ProgressTimer::create(std::string_view imagePath, ProgressBarType type) {
    // The temporary reference lasts until the end of this statement; by then the constructor has
    // stored the sprite in the bar's own RefPtr.
    return create(Sprite::create(imagePath).get(), type);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = RefPtr<Sprite>(sprite);
    // The size is taken once, here, and filledRect measures from it.
    setContentSize(sprite ? sprite->contentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Negative values end at 0 and 130 ends at 100, so filledRect's part stays within 0 to 1.
    if (!(percentage > 0)) percentage = 0;  // NaN too
    if (percentage > 100) percentage = 100;
    percentage_ = percentage;
}

Rect ProgressTimer::filledRect() const {
    Size size = contentSize();
    float part = percentage_ / 100;
    if (type_ == ProgressBarType::HorizontalLeftToRight)
        return Rect(0, 0, size.width * part, size.height);
    // At 25 percent, a 200 x 40 bar gives 200 x 10 here and 50 x 40 in the horizontal case.
    return Rect(0, 0, size.width, size.height * part);
}

}  // namespace engine
