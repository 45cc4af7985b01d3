// Lookup and filling of the localisation table, and the number texts of the money displays.
#include "app/text_helpers.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>

#include "app/game.h"
#include "data/text.h"
#include "data/text_table.h"

std::string languagePicture(std::string_view language, std::string_view name) {
    std::string path = "image/";
    path += language;
    path += '/';
    path += name;
    return path;
}

std::string intToStr(int n) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

int strToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a negative number so that INT_MIN needs no special case.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 - (text[i] - '0');
        if (value < INT_MIN) return negative ? INT_MIN : INT_MAX;
    }
    if (negative) return static_cast<int>(value);
    return value < -INT_MAX ? INT_MAX : static_cast<int>(-value);
}

void TextArg::appendTo(std::string& out) const {
    if (const int* n = std::get_if<int>(&value_)) {
        out += intToStr(*n);
    } else {
        out += std::get<std::string_view>(value_);
    }
}

std::string Game::translate(std::string key) {
    if (!texts) return "";
    for (const Text* row : *texts) {
        if (row->key == key) return language == "ko" ? row->ko : row->en;
    }
    return "";
}

// Translated texts are data, never a printf format: only the rows listed as format rows are
// filled, and only with values of the kinds their conversions take.
std::string Game::translateFormat(const std::string& key, std::initializer_list<TextArg> args) {
    std::string_view kinds;
    bool isFormatRow = false;
    for (const TextFormatRow& row : textFormatRows()) {
        if (row.key == key) {
            kinds = language == "ko" ? row.koKinds : row.enKinds;
            isFormatRow = true;
            break;
        }
    }
    if (!isFormatRow || args.size() != kinds.size()) return "";
    size_t k = 0;
    for (const TextArg& arg : args) {
        if (arg.kind() != kinds[k++]) return "";
    }

    std::string text = translate(key);
    std::string out;
    out.reserve(text.size());
    const TextArg* next = args.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'i')) {
            // The text must agree with the kinds, or a value would land in the wrong place.
            if (next == args.end() || next->kind() != text[i + 1]) return "";
            next->appendTo(out);
            ++next;
            ++i;
        } else {
            out += c;
        }
    }
    return next == args.end() ? out : "";
}

std::string Game::numberFormat(int n) {
    char buffer[32];
    int length;
    if (n >= 1000000000) {
        length = std::snprintf(buffer, sizeof buffer, "%d,%03d,%03d,%03d", n / 1000000000,
                               n / 1000000 % 1000, n / 1000 % 1000, n % 1000);
    } else if (n >= 1000000) {
        length = std::snprintf(buffer, sizeof buffer, "%d,%03d,%03d", n / 1000000, n / 1000 % 1000,
                               n % 1000);
    } else if (n >= 1000) {
        length = std::snprintf(buffer, sizeof buffer, "%d,%03d", n / 1000, n % 1000);
    } else {
        return intToStr(n);
    }
    return std::string(buffer, static_cast<size_t>(length));
}

void Game::qvmUtilStringReplace(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern would match forever at the same place.
    if (from.empty()) return;
    size_t pos = text.find(from);
    while (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos = text.find(from, pos + to.size());
    }
}
