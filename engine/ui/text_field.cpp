// Text fields and the one on-screen keyboard they share.
#include "engine/ui/text_field.h"

namespace engine {

namespace {
// The field the keyboard types into, shared by all fields. It is a plain pointer that keeps no
// field alive, so a field must clear it before it goes.
TextField* attached = nullptr;
}

TextField::TextField(std::string_view placeholder, Size dimensions, TextAlignment alignment,
                     std::string_view fontFile, float fontSize)
    : Label("", fontFile, fontSize, dimensions, alignment), placeholder_(placeholder) {}

TextField::~TextField() {
    // Compared first, because another field may have taken the keyboard since.
    if (attached == this) attached = nullptr;
}

RefPtr<TextField> TextField::create(std::string_view placeholder, Size dimensions,
                                    TextAlignment alignment, std::string_view fontFile,
                                    float fontSize) {
    return makeRef<TextField>(placeholder, dimensions, alignment, fontFile, fontSize);
}

const std::string& TextField::displayedText() const {
    return string().empty() ? placeholder_ : string();
}

void TextField::attachKeyboard() {
    // Overwriting the pointer also detaches the former field, whose isKeyboardAttached() turns
    // false from here on.
    attached = this;
}

void TextField::detachKeyboard() {
    if (attached == this) attached = nullptr;
}

TextField* TextField::keyboardField() {
    return attached;
}

void TextField::insertText(std::string_view text) {
    setString(string() + std::string(text));
}

// With a one-byte letter and a three-byte syllable, end starts at 3, passes the continuation bytes
// at 3 and 2, and stops at the lead byte at 1, which leaves the letter.
void TextField::deleteBackward() {
    const std::string& text = string();
    if (text.empty()) return;
    // Step back over UTF-8 continuation bytes, so a Korean syllable goes whole.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    setString(std::string_view(text).substr(0, end));
}

void TextField::onExit() {
    // Does nothing when another field holds the keyboard, so one field leaving the scene does not
    // close it for the other.
    detachKeyboard();
    Label::onExit();
}

}  // namespace engine
