// A TrueType text label: its text, font, size, box, alignment and colour (the
// node's colour). The software renderer lays it out and draws it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Anchored at its centre. With a box its content size is the box; lines are
// broken at "\n" and, once drawn, wrapped to the box.
class Label : public Node {
  public:
    Label(std::string_view text, std::string_view fontFile, float fontSize);
    Label(std::string_view text, std::string_view fontFile, float fontSize, Size dimensions,
          TextAlignment alignment);
    static RefPtr<Label> create(std::string_view text, std::string_view fontFile, float fontSize);
    static RefPtr<Label> create(std::string_view text, std::string_view fontFile, float fontSize,
                                Size dimensions, TextAlignment alignment);
    const char* kind() const override { return "label"; }

    // UTF-8.
    virtual const std::string& string() const { return text_; }
    virtual void setString(std::string_view text) { text_ = std::string(text); }
    // What would be drawn; a text field shows its placeholder while empty.
    virtual const std::string& displayedText() const { return text_; }
    // The displayed text split at "\n".
    std::vector<std::string> lines() const;

    const std::string& fontFile() const { return fontFile_; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    bool hasDimensions() const { return hasDimensions_; }
    // (0, 0) without a box.
    Size dimensions() const { return dimensions_; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

  private:
    std::string text_;
    std::string fontFile_;
    float fontSize_;
    bool hasDimensions_ = false;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;
};

}  // namespace engine
