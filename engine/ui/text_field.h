// A one-line text input: what the player types, a placeholder while it is empty,
// and the on-screen keyboard it opens.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"

namespace engine {

class TextField : public Label {
  public:
    TextField(std::string_view placeholder, Size dimensions, TextAlignment alignment,
              std::string_view fontFile, float fontSize);
    ~TextField() override;
    static RefPtr<TextField> create(std::string_view placeholder, Size dimensions,
                                    TextAlignment alignment, std::string_view fontFile,
                                    float fontSize);
    const char* kind() const override { return "textfield"; }

    // string() is the typed text, "" while nothing is typed.
    const std::string& displayedText() const override;
    bool isShowingPlaceholder() const { return string().empty(); }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view text) { placeholder_ = std::string(text); }

    // Opens the keyboard for this field (closing it for another one). Detaching
    // closes it. Leaving the scene detaches.
    void attachKeyboard();
    void detachKeyboard();
    bool isKeyboardAttached() const { return keyboardField() == this; }
    // The field the keyboard types into, or null while it is closed.
    static TextField* keyboardField();

    // What the keyboard (the host, or a test) sends: text at the end, and the
    // delete key, which removes the last character.
    void insertText(std::string_view text);
    void deleteBackward();

    void onExit() override;

  private:
    std::string placeholder_;
};

}  // namespace engine
