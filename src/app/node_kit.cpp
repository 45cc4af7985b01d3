// The node-builder kit every screen uses.
#include "app/node_kit.h"

#include "app/game.h"
#include "app/ui_rules.h"
#include "engine/actions/interval_actions.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

// The stem "btn_start" becomes "btn_start.png" and "btn_start_on.png", each resolved by
// languagePicture for the same language, so both files must exist in that folder.
ButtonSpec languageButtonPair(std::string_view language, std::string_view stem,
                              void (Game::*callback)(engine::Node*), int tag) {
    const std::string base(stem);
    return {languagePicture(language, base + ".png"), languagePicture(language, base + "_on.png"),
            callback, tag};
}

NodeKit::NodeKit(Game& game, float nodeScale) : game_(game), nodeScale_(nodeScale) {}

// Defined here and not in the header, where MenuItemImage is only declared: destroying
// looseButtons_ releases its items and needs the full type.
NodeKit::~NodeKit() = default;

engine::Point NodeKit::screenCentre() const {
    // The halving is done on integers before the cast, so an odd width of 1135 gives 567 and not
    // 567.5.
    return engine::Point(static_cast<float>(game_.screenWidth / 2),
                         static_cast<float>(game_.screenHeight / 2));
}

// Does not go through place(), because a root takes uiScale and not the node scale. Children added
// to it inherit uiScale on top of their own: with a uiScale of 0.5 and a node scale of 2 they
// appear at 1.
engine::Sprite* NodeKit::popupRoot(std::string_view picture, engine::Point at, int z,
                                   engine::Node* parent) {
    engine::RefPtr<engine::Sprite> root =
        picture.empty() ? engine::Sprite::create() : engine::Sprite::create(picture);
    root->setPositionInPixels(at);
    root->setScale(game_.uiScale);
    root->setVisible(false);
    (parent ? parent : &game_)->addChild(root.get(), z);
    // The local reference ends here and the parent's keeps the sprite alive. The raw pointer is
    // good only while the node stays attached, which holds for the other builders that attach too.
    return root.get();
}

// The common last step of sprite, label, textField and bar. Buttons repeat the first two steps
// themselves, since a loose button has no parent yet.
void NodeKit::place(engine::Node* parent, engine::Node* node, engine::Point at, int z) const {
    node->setPositionInPixels(at);
    node->setScale(nodeScale_);
    parent->addChild(node, z);
}

engine::Sprite* NodeKit::sprite(engine::Node* parent, std::string_view picture, engine::Point at,
                                int z) {
    engine::RefPtr<engine::Sprite> node = engine::Sprite::create(picture);
    place(parent, node.get(), at, z);
    return node.get();
}

engine::Label* NodeKit::label(engine::Node* parent, std::string_view text, const TextStyle& style,
                              engine::Point at, int z) {
    const float size = style.baseSize * game_.fontScale;
    // The box width alone decides: at 0 the label is created without box or alignment, so a box
    // height or an alignment given without a width has no effect.
    engine::RefPtr<engine::Label> node =
        style.box.width > 0
            ? engine::Label::create(text, kFontName, size, style.box, style.alignment)
            : engine::Label::create(text, kFontName, size);
    node->setColor(style.color);
    place(parent, node.get(), at, z);
    return node.get();
}

engine::TextField* NodeKit::textField(engine::Node* parent, std::string_view placeholder,
                                      const TextStyle& style, engine::Point at, int z) {
    // Unlike label(), this passes the box on even when its width is 0, so callers should set one
    // in the style.
    engine::RefPtr<engine::TextField> node = engine::TextField::create(
        placeholder, style.box, style.alignment, kFontName, style.baseSize * game_.fontScale);
    node->setColor(style.color);
    place(parent, node.get(), at, z);
    return node.get();
}

engine::ProgressTimer* NodeKit::bar(engine::Node* parent, std::string_view picture,
                                    engine::ProgressBarType type, engine::Point at, int z) {
    engine::RefPtr<engine::ProgressTimer> node = engine::ProgressTimer::create(picture, type);
    node->setPercentage(0);
    place(parent, node.get(), at, z);
    return node.get();
}

engine::Menu* NodeKit::menu(engine::Node* parent, int z,
                            std::initializer_list<engine::MenuItem*> items) {
    engine::RefPtr<engine::Menu> node =
        items.size() > 0 ? engine::Menu::create(items) : engine::Menu::create();
    // At the origin and without the node scale, the items' positions read as the parent's own
    // coordinates. The buttons already carry the node scale; a scaled menu would apply it twice.
    node->setPositionInPixels(engine::Point(0, 0));
    parent->addChild(node.get(), z);
    return node.get();
}

engine::Menu* NodeKit::frontMenu(engine::Node* parent, int z) {
    engine::RefPtr<engine::Menu> node = engine::Menu::create();
    node->setPositionInPixels(engine::Point(0, 0));
    // Set before the menu enters the running scene, which is when it starts taking touches.
    node->setTouchPriority(kFrontMenuPriority);
    parent->addChild(node.get(), z);
    return node.get();
}

engine::MenuItemImage* NodeKit::button(const ButtonSpec& spec, engine::Point at) {
    engine::RefPtr<engine::MenuItemImage> item = engine::MenuItemImage::create(
        spec.normal, spec.pressed, spec.disabled, &game_, spec.callback);
    item->setTag(spec.tag);
    item->setPositionInPixels(at);
    item->setScale(nodeScale_);
    // Without this reference the item would be freed on return, as the local one is the only
    // other. The kit must therefore live until the button has been put in its menu.
    looseButtons_.push_back(item);
    return item.get();
}

engine::MenuItemImage* NodeKit::button(engine::Menu* menu, const ButtonSpec& spec, engine::Point at,
                                       int z) {
    // Goes through the loose overload, so the kit holds a reference here too; it ends with the
    // kit, and from then on the menu's own keeps the button.
    engine::MenuItemImage* item = button(spec, at);
    menu->addChild(item, z);
    return item;
}

void NodeKit::dropFromCache(std::string_view picture) {
    // The key is the path the sprite was created with, spelled the same way. Sprites already
    // showing the texture hold their own reference to it.
    engine::TextureCache::shared().removeTextureForKey(picture);
}

engine::Sprite* frameSprite(engine::Node* parent, std::string_view frame, engine::Point at, int z,
                            float scale) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPositionInPixels(at);
    sprite->setScale(scale);
    parent->addChild(sprite.get(), z);
    return sprite.get();
}

void registerFrameAnimation(std::string_view name, const std::vector<std::string>& frames,
                            float delay) {
    // The cache holds its own reference, so the animation outlives this local one.
    engine::RefPtr<engine::Animation> animation = engine::Animation::fromFrameNames(frames, delay);
    engine::AnimationCache::shared().addAnimation(animation.get(), name);
}

engine::RefPtr<engine::ActionInterval> animateOrWait(std::string_view name, float seconds) {
    // Both results last the given seconds: for 0.5, a cached name plays over half a second and a
    // missing one waits half a second, so what follows in a sequence starts at the same moment.
    if (engine::Animation* animation = engine::AnimationCache::shared().animationByName(name))
        return engine::Animate::create(animation, seconds);
    return engine::Delay::create(seconds);
}
