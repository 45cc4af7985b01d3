// Label model.
#include "engine/ui/label.h"

namespace engine {

// Holds a label's text, font and optional box, and splits the shown text at newlines; no wrapping
// to the box happens here. The boxed constructor delegates to the plain one, so both kinds get the
// centre anchor before the box sets the content size.
Label::Label(std::string_view text, std::string_view fontFile, float fontSize)
    : text_(text), fontFile_(fontFile), fontSize_(fontSize) {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Label::Label(std::string_view text, std::string_view fontFile, float fontSize, Size dimensions,
             TextAlignment alignment)
    : Label(text, fontFile, fontSize) {
    hasDimensions_ = true;
    dimensions_ = dimensions;
    alignment_ = alignment;
    setContentSize(dimensions);
}

RefPtr<Label> Label::create(std::string_view text, std::string_view fontFile, float fontSize) {
    return makeRef<Label>(text, fontFile, fontSize);
}

RefPtr<Label> Label::create(std::string_view text, std::string_view fontFile, float fontSize,
                            Size dimensions, TextAlignment alignment) {
    return makeRef<Label>(text, fontFile, fontSize, dimensions, alignment);
}

std::vector<std::string> Label::lines() const {
    std::vector<std::string> result;
    const std::string& text = displayedText();
    size_t start = 0;
    // Empty pieces are kept: "a\n\nb" gives "a", "" and "b", a trailing newline adds a final "",
    // and empty text gives one empty line.
    for (;;) {
        size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

}  // namespace engine
