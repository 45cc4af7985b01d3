// The one way every screen builds its nodes. The kit creates a sprite, label, text field,
// bar, button or menu; places it in pixels; gives it the node scale of the screen's layout
// (every node but a menu); and attaches it to its parent with its z. Text sizes are base
// sizes: the kit applies Game::fontScale, and nothing else does.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"

class Game;

namespace engine {
class ActionInterval;
class Menu;
class MenuItem;
class MenuItemImage;
class Node;
class Sprite;
class TextField;
}  // namespace engine

// What a text looks like. A label without a box is as wide as its text.
struct TextStyle {
    float baseSize = 0;  // before the font scale
    engine::Color3B color = engine::Color3B(255, 255, 255);
    engine::Size box = {};
    engine::TextAlignment alignment = engine::TextAlignment::Center;
};

// A button's pictures, what it calls with itself as the sender, and its tag. A picture left
// empty falls back to the normal one.
struct ButtonSpec {
    std::string normal;
    std::string pressed;
    void (Game::*callback)(engine::Node*) = nullptr;
    int tag = 0;
    std::string disabled = {};
};

// The usual pair of pictures from the folder of the player's language:
// "image/<language>/<stem>.png", pressed "image/<language>/<stem>_on.png".
ButtonSpec languageButtonPair(std::string_view language, std::string_view stem,
                              void (Game::*callback)(engine::Node*), int tag);

class NodeKit {
  public:
    explicit NodeKit(Game& game, float nodeScale = 1);
    ~NodeKit();
    NodeKit(const NodeKit&) = delete;
    NodeKit& operator=(const NodeKit&) = delete;

    Game& game() const { return game_; }
    // The middle of the screen in whole pixels, where the popups stand.
    engine::Point screenCentre() const;

    // A popup's root: hidden and scaled by Game::uiScale, on the Game layer unless a parent
    // is given. Without a picture it is a bare node that the caller gives its size.
    engine::Sprite* popupRoot(std::string_view picture, engine::Point at, int z,
                              engine::Node* parent = nullptr);
    engine::Sprite* sprite(engine::Node* parent, std::string_view picture, engine::Point at,
                           int z = 0);
    engine::Label* label(engine::Node* parent, std::string_view text, const TextStyle& style,
                         engine::Point at, int z = 0);
    engine::TextField* textField(engine::Node* parent, std::string_view placeholder,
                                 const TextStyle& style, engine::Point at, int z = 0);
    // Empty at first.
    engine::ProgressTimer* bar(engine::Node* parent, std::string_view picture,
                               engine::ProgressBarType type, engine::Point at, int z = 0);
    // A menu at its parent's origin, holding the items given, in their order.
    engine::Menu* menu(engine::Node* parent, int z = 0,
                       std::initializer_list<engine::MenuItem*> items = {});
    // The same for the shared popups, whose menus take touches first.
    engine::Menu* frontMenu(engine::Node* parent, int z = 0);
    // A button for a menu made later; the kit keeps it alive until then.
    engine::MenuItemImage* button(const ButtonSpec& spec, engine::Point at);
    // A button added to a menu at once.
    engine::MenuItemImage* button(engine::Menu* menu, const ButtonSpec& spec, engine::Point at,
                                  int z = 0);
    // Pictures shown by one sprite only leave the texture cache once that sprite has them.
    static void dropFromCache(std::string_view picture);

  private:
    // Places the node in pixels, gives it the node scale and attaches it.
    void place(engine::Node* parent, engine::Node* node, engine::Point at, int z) const;

    Game& game_;
    float nodeScale_;
    std::vector<engine::RefPtr<engine::MenuItemImage>> looseButtons_;
};

// --- Frame sheets: pictures of sheets already loaded, in pixels and without the node scale ---
engine::Sprite* frameSprite(engine::Node* parent, std::string_view frame, engine::Point at,
                            int z = 0, float scale = 1);
// Frames of loaded sheets cached under name, one every delay seconds.
void registerFrameAnimation(std::string_view name, const std::vector<std::string>& frames,
                            float delay);
// The named animation over this time; one a teardown took away still keeps the time, so a
// chain never breaks off.
engine::RefPtr<engine::ActionInterval> animateOrWait(std::string_view name, float seconds);
