// XML property lists read with pugixml. The reader accepts only the value
// elements it knows; anything else makes the whole file unreadable, so a reader
// never acts on half a catalogue.
#include "engine/data/plist.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <pugixml.hpp>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Deeper nesting than any real sheet or catalogue; stops a hostile file from
// running the recursive reader off the stack.
constexpr int kMaxDepth = 256;

const std::string kEmptyText;
const PlistValue::Array kEmptyArray;
const PlistValue::Dict kEmptyDict;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    uint32_t buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int digit = base64Digit(c);
        if (digit < 0 || padding) return std::nullopt;
        buffer = (buffer << 6) | static_cast<uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return bytes;
}

class Reader {
  public:
    std::string error;

    std::optional<PlistValue> value(pugi::xml_node node, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        std::string_view name = node.name();
        if (name == "dict") return dict(node, depth);
        if (name == "array") return array(node, depth);
        if (name == "string") {
            auto text = textOf(node);
            if (!text) return std::nullopt;
            return PlistValue::makeString(std::move(*text));
        }
        if (name == "integer") {
            auto number = numberOf<int64_t>(node);
            if (!number) return std::nullopt;
            return PlistValue::makeInteger(*number);
        }
        if (name == "real") {
            auto number = numberOf<double>(node);
            if (!number) return std::nullopt;
            return PlistValue::makeReal(*number);
        }
        if (name == "true" || name == "false") {
            if (node.first_child()) return fail("a bool holds content");
            return PlistValue::makeBool(name == "true");
        }
        if (name == "date") {
            auto text = textOf(node);
            if (!text) return std::nullopt;
            return PlistValue::makeDate(std::string(trim(*text)));
        }
        if (name == "data") {
            auto text = textOf(node);
            if (!text) return std::nullopt;
            auto bytes = decodeBase64(*text);
            if (!bytes) return fail("bad base64 in <data>");
            return PlistValue::makeData(std::move(*bytes));
        }
        return fail("unknown element <" + std::string(name) + ">");
    }

  private:
    std::nullopt_t fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return std::nullopt;
    }

    // Text and CDATA children joined; an element inside a text value is an error.
    std::optional<std::string> textOf(pugi::xml_node node) {
        std::string text;
        for (pugi::xml_node child : node.children()) {
            switch (child.type()) {
                case pugi::node_pcdata:
                case pugi::node_cdata:
                    text += child.value();
                    break;
                case pugi::node_comment:
                case pugi::node_pi:
                    break;
                default:
                    return fail("markup inside <" + std::string(node.name()) + ">");
            }
        }
        return text;
    }

    // Only blanks may sit between the elements of a container.
    bool onlyBlankText(pugi::xml_node child) {
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) return true;
        if (trim(child.value()).empty()) return true;
        fail("text between container elements");
        return false;
    }

    std::optional<PlistValue> dict(pugi::xml_node node, int depth) {
        PlistValue result = PlistValue::makeDict();
        std::optional<std::string> key;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                if (!onlyBlankText(child)) return std::nullopt;
                continue;
            }
            if (!key) {
                if (std::string_view(child.name()) != "key")
                    return fail("a dict value without a key");
                key = textOf(child);
                if (!key) return std::nullopt;
                continue;
            }
            auto item = value(child, depth + 1);
            if (!item) return std::nullopt;
            result.set(std::move(*key), std::move(*item));
            key.reset();
        }
        if (key) return fail("a dict key without a value");
        return result;
    }

    std::optional<PlistValue> array(pugi::xml_node node, int depth) {
        PlistValue result = PlistValue::makeArray();
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                if (!onlyBlankText(child)) return std::nullopt;
                continue;
            }
            auto item = value(child, depth + 1);
            if (!item) return std::nullopt;
            result.append(std::move(*item));
        }
        return result;
    }

    // The whole text must be the number; blanks around it and a leading '+' are allowed.
    template <typename Number>
    std::optional<Number> numberOf(pugi::xml_node node) {
        auto text = textOf(node);
        if (!text) return std::nullopt;
        std::string_view digits = trim(*text);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        Number number = 0;
        auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || status != std::errc() || end != digits.data() + digits.size())
            return fail("bad <" + std::string(node.name()) + "> \"" + *text + "\"");
        return number;
    }
};

}  // namespace

PlistValue::PlistValue() = default;
PlistValue::~PlistValue() = default;
PlistValue::PlistValue(const PlistValue&) = default;
PlistValue::PlistValue(PlistValue&&) noexcept = default;
PlistValue& PlistValue::operator=(const PlistValue&) = default;
PlistValue& PlistValue::operator=(PlistValue&&) noexcept = default;

PlistValue PlistValue::makeDict() {
    PlistValue v;
    v.kind_ = Kind::Dict;
    return v;
}

PlistValue PlistValue::makeArray() {
    PlistValue v;
    v.kind_ = Kind::Array;
    return v;
}

PlistValue PlistValue::makeString(std::string text) {
    PlistValue v;
    v.kind_ = Kind::String;
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::makeInteger(int64_t value) {
    PlistValue v;
    v.kind_ = Kind::Integer;
    v.integer_ = value;
    return v;
}

PlistValue PlistValue::makeReal(double value) {
    PlistValue v;
    v.kind_ = Kind::Real;
    v.real_ = value;
    return v;
}

PlistValue PlistValue::makeBool(bool value) {
    PlistValue v;
    v.kind_ = Kind::Bool;
    v.integer_ = value ? 1 : 0;
    return v;
}

PlistValue PlistValue::makeDate(std::string text) {
    PlistValue v;
    v.kind_ = Kind::Date;
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::makeData(std::string bytes) {
    PlistValue v;
    v.kind_ = Kind::Data;
    v.text_ = std::move(bytes);
    return v;
}

const std::string& PlistValue::asString() const {
    switch (kind_) {
        case Kind::String:
        case Kind::Date:
        case Kind::Data:
            return text_;
        default:
            return kEmptyText;
    }
}

int64_t PlistValue::asInteger() const {
    switch (kind_) {
        case Kind::Integer:
        case Kind::Bool:
            return integer_;
        case Kind::Real:
            // Converting a NaN or out-of-range real is undefined; clamp instead.
            if (std::isnan(real_)) return 0;
            if (real_ <= -9.2e18) return INT64_MIN;
            if (real_ >= 9.2e18) return INT64_MAX;
            return static_cast<int64_t>(real_);
        default:
            return 0;
    }
}

double PlistValue::asReal() const {
    switch (kind_) {
        case Kind::Real:
            return real_;
        case Kind::Integer:
        case Kind::Bool:
            return static_cast<double>(integer_);
        default:
            return 0;
    }
}

bool PlistValue::asBool() const {
    switch (kind_) {
        case Kind::Bool:
        case Kind::Integer:
            return integer_ != 0;
        case Kind::Real:
            return real_ != 0;
        default:
            return false;
    }
}

const PlistValue::Array& PlistValue::asArray() const {
    return kind_ == Kind::Array ? items_ : kEmptyArray;
}

const PlistValue::Dict& PlistValue::asDict() const {
    return kind_ == Kind::Dict ? entries_ : kEmptyDict;
}

const PlistValue* PlistValue::find(std::string_view key) const {
    if (kind_ != Kind::Dict) return nullptr;
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

void PlistValue::set(std::string key, PlistValue value) {
    if (kind_ != Kind::Dict) return;
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (!added) {
        entries_[it->second].value = std::move(value);
        return;
    }
    entries_.push_back(PlistEntry{std::move(key), std::move(value)});
}

void PlistValue::append(PlistValue value) {
    if (kind_ == Kind::Array) items_.push_back(std::move(value));
}

size_t PlistValue::size() const {
    if (kind_ == Kind::Dict) return entries_.size();
    if (kind_ == Kind::Array) return items_.size();
    return 0;
}

PlistValue parsePlist(std::string_view xml, std::string* error) {
    auto failed = [&](std::string message) {
        if (error) *error = std::move(message);
        return PlistValue();
    };
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    if (!parsed) return failed(std::string("not XML: ") + parsed.description());

    pugi::xml_node top = document.document_element();
    if (!top) return failed("no root element");
    if (std::string_view(top.name()) == "plist") {
        pugi::xml_node only;
        for (pugi::xml_node child = top.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (only) return failed("more than one value in <plist>");
            only = child;
        }
        if (!only) return failed("an empty <plist>");
        top = only;
    }
    Reader reader;
    std::optional<PlistValue> result = reader.value(top, 0);
    if (!result) return failed(reader.error);
    return std::move(*result);
}

PlistValue readPlistFile(std::string_view path) {
    std::optional<std::string> text = FileUtils::shared().read(path);
    if (!text) {
        log("Property list %.*s is missing", static_cast<int>(path.size()), path.data());
        return PlistValue();
    }
    std::string error;
    PlistValue result = parsePlist(*text, &error);
    if (result.isNone())
        log("Property list %.*s is unreadable: %s", static_cast<int>(path.size()), path.data(),
            error.c_str());
    return result;
}

PlistValue readPlistDictionary(std::string_view path) {
    PlistValue result = readPlistFile(path);
    if (result.isDict()) return result;
    if (!result.isNone())
        log("Property list %.*s holds no dictionary", static_cast<int>(path.size()), path.data());
    return PlistValue::makeDict();
}

}  // namespace engine
