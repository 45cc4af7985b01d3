// Cutting and building the shop record text.
#include "save/shop_text.h"

#include <charconv>

#include "app/text_helpers.h"

namespace {

constexpr char kRecordEnd = ';';
constexpr char kKeyEnd = '=';

}  // namespace

// Each call takes one record off the front of rest_, together with its ';'. "level=3;" gives one
// record and then false, because nothing is left after the ';'. The record points into the text
// and copies nothing.
bool ShopRecordCutter::next(ShopRecord& record) {
    if (rest_.empty()) return false;
    std::string_view body;
    const size_t end = rest_.find(kRecordEnd);
    if (end == std::string_view::npos) {
        body = rest_;
        rest_ = {};
    } else {
        body = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
    }
    const size_t equals = body.find(kKeyEnd);
    if (equals == std::string_view::npos) {
        record = {body, {}};
    } else {
        record = {body.substr(0, equals), body.substr(equals + 1)};
    }
    return true;
}

// done_ marks the end, since an empty rest_ may still be a field: "3:" gives "3", then one empty
// field, and only then is done.
std::string_view ShopFields::text() {
    if (done_) return {};
    const size_t end = rest_.find(separator_);
    if (end == std::string_view::npos) {
        done_ = true;
        return rest_;
    }
    std::string_view field = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return field;
}

int ShopFields::number() {
    return shopNumber(text());
}

int shopNumber(std::string_view field) {
    return strToInt(field);
}

void readShopList(std::string_view value, std::span<int> places) {
    // The field keeps what the last read gave: once a read has run into the end of the
    // value, later reads give the same again.
    std::string_view field;
    size_t pos = 0;
    bool ended = false;
    for (int& place : places) {
        if (!ended) {
            // Reached by an empty value or after a closing ':'. "4:" gives 4 and then 0 for the
            // remaining places.
            if (pos == value.size()) {
                field = {};
                ended = true;
            } else {
                const size_t end = value.find(ShopFields::kSeparator, pos);
                if (end == std::string_view::npos) {
                    field = value.substr(pos);
                    ended = true;
                } else {
                    field = value.substr(pos, end - pos);
                    pos = end + 1;
                }
            }
        }
        place = shopNumber(field);
    }
}

void ShopTextWriter::number(std::string_view key, int value) {
    begin(key);
    field(value);
    end();
}

// Only the value is filtered, so "a;b=c" is written as "abc"; the key goes out as given and must
// hold neither sign. A ':' in the value stays.
void ShopTextWriter::text(std::string_view key, std::string_view value) {
    out_.append(key);
    out_.push_back(kKeyEnd);
    for (char c : value) {
        if (c != kRecordEnd && c != kKeyEnd) out_.push_back(c);
    }
    out_.push_back(kRecordEnd);
}

void ShopTextWriter::fields(std::string_view key, std::initializer_list<int> values) {
    fields(key, std::span<const int>(values.begin(), values.size()));
}

void ShopTextWriter::fields(std::string_view key, std::span<const int> values) {
    begin(key);
    for (int value : values) field(value);
    end();
}

// Resets firstField_, so the first field gets no ':' before it. Each begin needs its end, or the
// next record runs into this one.
void ShopTextWriter::begin(std::string_view key) {
    out_.append(key);
    out_.push_back(kKeyEnd);
    firstField_ = true;
}

void ShopTextWriter::field(int value) {
    if (!firstField_) out_.push_back(ShopFields::kSeparator);
    firstField_ = false;
    appendNumber(value);
}

// Fields 1 and 2 under the key "a" give "a=1:2;", or "a=1:2:;" with the trailing separator.
void ShopTextWriter::end(bool trailingSeparator) {
    if (trailingSeparator) out_.push_back(ShopFields::kSeparator);
    out_.push_back(kRecordEnd);
}

void ShopTextWriter::appendNumber(int value) {
    // The digits of intToStr, without a string of their own for each number.
    char buffer[16];
    // The longest int, -2147483648, takes 11 characters, so the conversion always fits. No closing
    // zero is written; result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}
