// The localisation table as fixed data, and the rows whose texts take values.
#pragma once

#include <span>
#include <string_view>

struct TextRow {
    std::string_view key;
    std::string_view en;
    std::string_view ko;
};

// The conversions a format row takes, one letter per value in order: 'i' an integer
// ("%i"), 's' a text ("%s"). The two columns may take them in different orders.
struct TextFormatRow {
    std::string_view key;
    std::string_view enKinds;
    std::string_view koKinds;
};

// All rows in table order; a key may occur twice and the earlier row is the one shown.
std::span<const TextRow> textTable();

// The only rows whose texts are ever filled with values.
std::span<const TextFormatRow> textFormatRows();
