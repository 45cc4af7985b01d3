// Number and text conversions every screen shares, and the values a format row takes.
#pragma once

#include <string>
#include <string_view>
#include <variant>

// Decimal digits, a leading "-" for negative numbers, no separators.
std::string intToStr(int n);

// Skips leading white space, takes an optional sign and the digits that follow, and stops at
// the first other character. No digits give 0; a number beyond 32 bits gives the nearest limit.
int strToInt(std::string_view text);

// Pictures with words on them exist once per language: "image/<language>/<name>".
std::string languagePicture(std::string_view language, std::string_view name);

// One value for a format row: an integer fills "%i", a text fills "%s". Texts are only
// borrowed for the call they are passed to.
class TextArg {
  public:
    TextArg(int value) : value_(value) {}
    TextArg(const char* text) : value_(std::string_view(text)) {}
    TextArg(std::string_view text) : value_(text) {}
    TextArg(const std::string& text) : value_(std::string_view(text)) {}

    char kind() const { return std::holds_alternative<int>(value_) ? 'i' : 's'; }
    void appendTo(std::string& out) const;

  private:
    std::variant<int, std::string_view> value_;
};
