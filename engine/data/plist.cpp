// XML property lists read with pugixml. The reader accepts only the value
// elements it knows; anything else makes the whole file unreadable, so a reader
// never acts on half a catalogue.
#include "engine/data/plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include <pugixml.hpp>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Deeper nesting than any real sheet or catalogue; stops a hostile file from
// running the recursive reader off the stack.
constexpr int kMaxDepth = 256;

// asArray and asDict return references, so a value of another kind needs something lasting to
// refer to; a loop over it simply runs zero times.
const PlistValue::Array kEmptyArray;
const PlistValue::Dict kEmptyDict;

// An element name against a literal, without measuring the name first; the compare
// stops at the first difference, so it never reads past the name's end.
template <size_t N>
bool isName(const char* name, const char (&literal)[N]) {
    // N counts the literal's closing zero, so the name must end where the literal does: "keys"
    // against "key" fails at index 3, where 's' meets the zero.
    for (size_t i = 0; i < N; ++i) {
        if (name[i] != literal[i]) return false;
    }
    return true;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Returns a view into the same characters, so it lives no longer than they do; text made only of
// blanks gives an empty view.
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

// Collects six bits per digit and emits a byte whenever eight are there. For "TQ==", T is 19 and Q
// is 16, so the buffer holds 19 * 64 + 16 = 1232 with 12 bits; shifting right by 4 gives 77, the
// byte 'M', and the 4 bits left over are dropped.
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
        // Once a '=' has been seen, only blanks and further '=' may follow; a digit after it
        // rejects the whole text.
        if (digit < 0 || padding) return std::nullopt;
        // Old bits shift out of the top of the unsigned buffer, which does no harm: fewer than
        // eight are still waiting at this point.
        buffer = (buffer << 6) | static_cast<uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return bytes;
}

}  // namespace

// A dictionary's entries in file order with their places sorted by key, or an array's
// items.
struct PlistValue::Children {
    Array items;
    Dict entries;
    // Holds each index into entries exactly once, ordered by the key found there. Lookups search
    // this list, so entries can stay in file order; any change to entries must keep the two in
    // step.
    std::vector<uint32_t> byKey;

    // Where key is, or would go, in byKey.
    size_t slotOf(std::string_view key) const {
        // With keys a and c, looking for b gives slot 1, the place of c. The slot alone therefore
        // does not prove that the key is present; holdsAt must confirm it.
        auto slot =
            std::lower_bound(byKey.begin(), byKey.end(), key,
                             [&](uint32_t at, std::string_view k) { return entries[at].key < k; });
        return static_cast<size_t>(slot - byKey.begin());
    }
    bool holdsAt(size_t slot, std::string_view key) const {
        return slot < byKey.size() && entries[byKey[slot]].key == key;
    }

    // Once a dictionary's entries are all read: a repeated key keeps the place of its
    // first entry and the value of its last.
    void index() {
        byKey.resize(entries.size());
        for (uint32_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
        auto keyOrder = [&](uint32_t a, uint32_t b) { return entries[a].key < entries[b].key; };
        // Stability matters: equal keys stay in file order, so the first of a run is the earliest
        // entry and the last is the latest.
        std::stable_sort(byKey.begin(), byKey.end(), keyOrder);
        auto sameKey = [&](uint32_t a, uint32_t b) { return entries[a].key == entries[b].key; };
        // Without repeated keys the index is already complete and the entries need no rebuilding.
        if (std::adjacent_find(byKey.begin(), byKey.end(), sameKey) == byKey.end()) return;
        std::vector<bool> dropped(entries.size(), false);
        // Each pass handles one run of equal keys. For a=1, b=2, a=3 the sorted places are 0, 2,
        // 1; the run of a covers places 0 and 2, so entry 0 takes the value 3 and entry 2 is
        // dropped, leaving a=3, b=2.
        for (size_t first = 0; first < byKey.size();) {
            size_t last = first;
            while (last + 1 < byKey.size() && sameKey(byKey[first], byKey[last + 1])) ++last;
            if (last > first) {
                entries[byKey[first]].value = std::move(entries[byKey[last]].value);
                for (size_t i = first + 1; i <= last; ++i) dropped[byKey[i]] = true;
            }
            first = last + 1;
        }
        Dict kept;
        kept.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!dropped[i]) kept.push_back(std::move(entries[i]));
        }
        entries = std::move(kept);
        // Removing entries shifted the places, so they are computed again. No key repeats now, so
        // this second call returns early and the recursion goes no deeper.
        index();
    }
};

// Where texts live: copied into blocks that never move, so values can point into them.
struct PlistValue::TextStore {
    static constexpr size_t kMinBlock = 4096;

    std::string own;  // the one text of a value made by code
    std::vector<std::unique_ptr<char[]>> blocks;
    // The next unused byte of the newest block, with left counting the bytes from there to the
    // block's end.
    char* free = nullptr;
    size_t left = 0;
    size_t firstBlock = kMinBlock;  // made with the first text, so a file without any costs none

    TextStore() = default;
    explicit TextStore(size_t expected) : firstBlock(std::max(expected, size_t{1})) {}

    // Returns a view of the stored copy, good for as long as the store lives. Empty text takes no
    // room and creates no block, so its view points nowhere.
    std::string_view keep(std::string_view text) {
        if (text.empty()) return {};
        if (text.size() > left) {
            // A text longer than the usual block gets one of its own size. What remained of the
            // previous block stays unused, as texts are never split.
            addBlock(std::max(text.size(), blocks.empty() ? firstBlock : kMinBlock));
        }
        char* at = free;
        std::memcpy(at, text.data(), text.size());
        free += text.size();
        left -= text.size();
        return {at, text.size()};
    }

  private:
    void addBlock(size_t size) {
        // The bytes are left uninitialised because keep hands out only the part it has just
        // written. Growing the vector moves the pointers, not the characters, so earlier views
        // remain good.
        blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        free = blocks.back().get();
        left = size;
    }
};

// Turns one parsed file into values, each built in its place in its container. Every
// text goes into one store, which the root value keeps for the whole tree.
class PlistParser {
  public:
    // The texts of a file take no more room than the file.
    explicit PlistParser(size_t fileBytes)
        : store_(std::make_shared<PlistValue::TextStore>(fileBytes)) {}

    // Set by the first failure and meant to be read after root returns false.
    std::string error;

    bool root(pugi::xml_node node, PlistValue& out) {
        if (!value(node, 0, out)) return false;
        // Must come after value, which may assign a whole new value to out and so replace its
        // texts_. The move leaves the parser without a store, so one parser reads one root only.
        out.texts_ = std::move(store_);
        return true;
    }

  private:
    using Kind = PlistValue::Kind;

    // Picks the reader for one element and recurses through dict and array. out must be a fresh
    // None value, since the text kinds fill in only kind and text. Each successful branch sets a
    // kind other than None, which lets callers take None as failure.
    bool value(pugi::xml_node node, int depth, PlistValue& out) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        const char* name = node.name();
        if (isName(name, "string")) return text(node, Kind::String, out);
        if (isName(name, "dict")) return dict(node, depth, out);
        if (isName(name, "array")) return array(node, depth, out);
        if (isName(name, "integer")) {
            auto number = numberOf<int64_t>(node);
            if (!number) return false;
            out = PlistValue::makeInteger(*number);
            return true;
        }
        if (isName(name, "real")) {
            auto number = numberOf<double>(node);
            if (!number) return false;
            out = PlistValue::makeReal(*number);
            return true;
        }
        if (isName(name, "true") || isName(name, "false")) {
            // Even a single blank between the tags counts as content, because the parser options
            // keep blank text that is an only child.
            if (node.first_child()) return fail("a bool holds content");
            out = PlistValue::makeBool(isName(name, "true"));
            return true;
        }
        if (isName(name, "date")) return text(node, Kind::Date, out);
        if (isName(name, "data")) {
            auto text = textOf(node);
            if (!text) return false;
            auto bytes = decodeBase64(*text);
            if (!bytes) return fail("bad base64 in <data>");
            out.kind_ = Kind::Data;
            // Decoding turns four digits into at most three bytes, so the result still fits the
            // room reserved from the file's size.
            out.text_ = store_->keep(*bytes);
            return true;
        }
        return fail("unknown element <" + std::string(name) + ">");
    }

    bool text(pugi::xml_node node, Kind kind, PlistValue& out) {
        auto text = textOf(node);
        if (!text) return false;
        out.kind_ = kind;
        // Strings keep their surrounding blanks, which may be meant; only dates are trimmed. The
        // copy is needed because the text still belongs to the XML document or to joined_.
        out.text_ = store_->keep(kind == Kind::Date ? trim(*text) : *text);
        return true;
    }

    bool fail(std::string message) {
        // Keeps the first message, which names the actual cause, and returns false so that callers
        // can fail in one statement.
        if (error.empty()) error = std::move(message);
        return false;
    }

    // Text and CDATA children joined; an element inside a text value is an error. The
    // usual single child needs no joining and is read where it lies.
    std::optional<std::string_view> textOf(pugi::xml_node node) {
        pugi::xml_node first = node.first_child();
        if (!first) return std::string_view();
        const pugi::xml_node_type type = first.type();
        if ((type == pugi::node_pcdata || type == pugi::node_cdata) && !first.next_sibling()) {
            // This view points into the XML document and needs no buffer, unlike the joined case
            // below.
            return std::string_view(first.value());
        }
        // The buffer is reused, so a joined view holds only until the next call that joins;
        // callers copy or convert the text before reading another node.
        joined_.clear();
        for (pugi::xml_node child = first; child; child = child.next_sibling()) {
            switch (child.type()) {
                case pugi::node_pcdata:
                case pugi::node_cdata:
                    joined_ += child.value();
                    break;
                case pugi::node_comment:
                case pugi::node_pi:
                    break;
                default:
                    fail("markup inside <" + std::string(node.name()) + ">");
                    return std::nullopt;
            }
        }
        return std::string_view(joined_);
    }

    // The element children of a container, gathered at the end of elements_ so the
    // container's storage is made once. Only blanks may sit between them.
    bool gather(pugi::xml_node node) {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const pugi::xml_node_type type = child.type();
            if (type == pugi::node_element) {
                elements_.push_back(child);
            } else if ((type == pugi::node_pcdata || type == pugi::node_cdata) &&
                       !trim(child.value()).empty()) {
                return fail("text between container elements");
            }
        }
        return true;
    }

    bool dict(pugi::xml_node node, int depth, PlistValue& out) {
        // elements_ works as a stack: this container's children take the places from first on,
        // nested containers push theirs above and cut them off again before returning. Children
        // are reached by index, since a nested push may reallocate the vector.
        const size_t first = elements_.size();
        bool ok = gather(node);
        const size_t count = elements_.size() - first;
        out = PlistValue::makeDict();
        PlistValue::Dict& entries = out.children_->entries;
        // Two elements make one entry. Rounding up leaves room for a last key without a value,
        // which is pushed before the odd count is reported.
        entries.reserve((count + 1) / 2);
        for (size_t i = 0; ok && i < count; ++i) {
            pugi::xml_node child = elements_[first + i];
            // Even places hold keys and odd ones values, so the value belongs to the entry just
            // pushed. A second key in a value's place fails in value as an unknown element.
            if (i % 2 == 1) {
                ok = value(child, depth + 1, entries.back().value);
                continue;
            }
            if (!isName(child.name(), "key")) {
                ok = fail("a dict value without a key");
                break;
            }
            auto key = textOf(child);
            if (!key) {
                ok = false;
                break;
            }
            // The key becomes a string of its own here, before reading the value can overwrite the
            // joined text it may be viewing.
            entries.push_back(PlistEntry{std::string(*key), PlistValue()});
        }
        if (ok && count % 2 != 0) ok = fail("a dict key without a value");
        // Runs on failure too, so that the outer container finds the stack as it left it.
        elements_.resize(first);
        if (!ok) return false;
        // find and set search by the sorted places, so a dictionary is usable only after this
        // step.
        out.children_->index();
        return true;
    }

    bool array(pugi::xml_node node, int depth, PlistValue& out) {
        const size_t first = elements_.size();
        bool ok = gather(node);
        const size_t count = elements_.size() - first;
        out = PlistValue::makeArray();
        PlistValue::Array& items = out.children_->items;
        // All items exist before the first is read, so the reference passed down for each one
        // stays valid. After a failed gather there are none to fill.
        items.resize(ok ? count : 0);
        for (size_t i = 0; ok && i < count; ++i) {
            ok = value(elements_[first + i], depth + 1, items[i]);
        }
        elements_.resize(first);
        return ok;
    }

    // The whole text must be the number; blanks around it and a leading '+' are allowed.
    template <typename Number>
    std::optional<Number> numberOf(pugi::xml_node node) {
        auto text = textOf(node);
        if (!text) return std::nullopt;
        std::string_view digits = trim(*text);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        Number number = 0;
        // from_chars accepts no leading blanks or plus sign, hence the trimming above. It reports
        // overflow through status, and end shows where it stopped: for the integer "12.5" that is
        // the point, so the text is refused rather than cut to 12.
        auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || status != std::errc() || end != digits.data() + digits.size()) {
            fail("bad <" + std::string(node.name()) + "> \"" + std::string(*text) + "\"");
            return std::nullopt;
        }
        return number;
    }

    std::shared_ptr<PlistValue::TextStore> store_;
    std::vector<pugi::xml_node> elements_;  // the containers being read, outermost first
    std::string joined_;
};

namespace {

// Measures all texts below a value so that a copy can fit them into one block. Keys are left out
// because each entry owns its key as a string.
size_t textBytesOf(const PlistValue& value) {
    size_t bytes = value.asString().size();
    for (const PlistValue& item : value.asArray()) bytes += textBytesOf(item);
    for (const PlistEntry& entry : value.asDict()) bytes += textBytesOf(entry.value);
    return bytes;
}

}  // namespace

// Defined here, where Children is a complete type, as destroying the pointer to it requires.
PlistValue::PlistValue() = default;
PlistValue::~PlistValue() = default;

// A value moved from is None, not a container without its children.
PlistValue::PlistValue(PlistValue&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::None)),
      integer_(other.integer_),
      real_(other.real_),
      text_(std::exchange(other.text_, {})),
      children_(std::move(other.children_)),
      texts_(std::move(other.texts_)) {}

PlistValue& PlistValue::operator=(PlistValue&& other) noexcept {
    if (this != &other) {
        kind_ = std::exchange(other.kind_, Kind::None);
        integer_ = other.integer_;
        real_ = other.real_;
        text_ = std::exchange(other.text_, {});
        children_ = std::move(other.children_);
        texts_ = std::move(other.texts_);
    }
    return *this;
}

// Builds a tree that shares nothing with its source: all texts are copied into a new store held by
// the copy's root. This also lets a copy of a nested value outlive the tree it came from, whose
// root holds the original texts.
PlistValue::PlistValue(const PlistValue& other) {
    const size_t bytes = textBytesOf(other);
    if (bytes == 0) {
        // With no text to keep, the store never makes a block and no value points into it, so it
        // may vanish on return.
        TextStore none;
        copyTree(other, none);
        return;
    }
    auto store = std::make_shared<TextStore>(bytes);
    copyTree(other, *store);
    texts_ = std::move(store);
}

PlistValue& PlistValue::operator=(const PlistValue& other) {
    // The full copy exists before the old contents go, so assigning a value from one of this
    // tree's own descendants works.
    if (this != &other) *this = PlistValue(other);
    return *this;
}

// Fills a fresh value and, recursively, its children. It leaves texts_ unset at every level; the
// caller attaches the store to the root.
void PlistValue::copyTree(const PlistValue& from, TextStore& store) {
    kind_ = from.kind_;
    integer_ = from.integer_;
    real_ = from.real_;
    text_ = store.keep(from.text_);
    if (!from.children_) return;
    children_ = std::make_unique<Children>();
    children_->items.resize(from.children_->items.size());
    for (size_t i = 0; i < children_->items.size(); ++i) {
        children_->items[i].copyTree(from.children_->items[i], store);
    }
    children_->entries.reserve(from.children_->entries.size());
    for (const PlistEntry& entry : from.children_->entries) {
        children_->entries.push_back(PlistEntry{entry.key, PlistValue()});
        children_->entries.back().value.copyTree(entry.value, store);
    }
    // The entries were copied in the same order, so the sorted places hold for the copy without
    // sorting again.
    children_->byKey = from.children_->byKey;
}

PlistValue PlistValue::makeDict() {
    PlistValue v;
    v.kind_ = Kind::Dict;
    v.children_ = std::make_unique<Children>();
    return v;
}

PlistValue PlistValue::makeArray() {
    PlistValue v;
    v.kind_ = Kind::Array;
    v.children_ = std::make_unique<Children>();
    return v;
}

PlistValue PlistValue::makeText(Kind kind, std::string text) {
    auto store = std::make_shared<TextStore>();
    store->own = std::move(text);
    PlistValue v;
    v.kind_ = kind;
    // The view is taken only after the text has reached its final place on the heap. A short
    // string keeps its characters inside the object, so a view of the parameter would not survive
    // the move.
    v.text_ = store->own;
    v.texts_ = std::move(store);
    return v;
}

PlistValue PlistValue::makeString(std::string text) {
    return makeText(Kind::String, std::move(text));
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
    // A bool shares the integer field, so the numeric readers treat both kinds alike and give 1 or
    // 0.
    v.integer_ = value ? 1 : 0;
    return v;
}

PlistValue PlistValue::makeDate(std::string text) {
    return makeText(Kind::Date, std::move(text));
}

PlistValue PlistValue::makeData(std::string bytes) {
    return makeText(Kind::Data, std::move(bytes));
}

// Numbers are not turned into text; they give an empty view, as do containers. The view is good
// only while the store behind it lives.
std::string_view PlistValue::asString() const {
    switch (kind_) {
        case Kind::String:
        case Kind::Date:
        case Kind::Data:
            return text_;
        default:
            return {};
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
            // The limits sit slightly inside the int64 range, which ends near 9.223e18, so the
            // cast below stays defined. It drops the fraction towards zero: 2.9 gives 2 and -2.9
            // gives -2.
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

// Only numbers and bools can be true; a text gives false whatever it says.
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

// Relies on the rule that a value of a container kind has its children; the move operations keep
// it by setting the source to None.
const PlistValue::Array& PlistValue::asArray() const {
    return kind_ == Kind::Array ? children_->items : kEmptyArray;
}

const PlistValue::Dict& PlistValue::asDict() const {
    return kind_ == Kind::Dict ? children_->entries : kEmptyDict;
}

// Returns null for a missing key or a value that is no dictionary. The pointer leads into the
// entries, so adding a key with set may invalidate it.
const PlistValue* PlistValue::find(std::string_view key) const {
    if (kind_ != Kind::Dict) return nullptr;
    const size_t slot = children_->slotOf(key);
    if (!children_->holdsAt(slot, key)) return nullptr;
    return &children_->entries[children_->byKey[slot]].value;
}

void PlistValue::set(std::string key, PlistValue value) {
    if (kind_ != Kind::Dict) return;
    const size_t slot = children_->slotOf(key);
    Dict& entries = children_->entries;
    if (children_->holdsAt(slot, key)) {
        entries[children_->byKey[slot]].value = std::move(value);
        return;
    }
    // A new entry goes last in file order while its place is inserted in key order. With b and d
    // present, setting c finds slot 1 and turns the places 0, 1 into 0, 2, 1. The size must be
    // read before the push, when it equals the new entry's index.
    children_->byKey.insert(children_->byKey.begin() + static_cast<std::ptrdiff_t>(slot),
                            static_cast<uint32_t>(entries.size()));
    entries.push_back(PlistEntry{std::move(key), std::move(value)});
}

// Does nothing unless the value is an array, just as set ignores anything but a dictionary.
void PlistValue::append(PlistValue value) {
    if (kind_ == Kind::Array) children_->items.push_back(std::move(value));
}

size_t PlistValue::size() const {
    if (kind_ == Kind::Dict) return children_->entries.size();
    if (kind_ == Kind::Array) return children_->items.size();
    return 0;
}

// Returns None on failure and writes the reason if error is not null; on success error is left
// untouched.
PlistValue parsePlist(std::string_view xml, std::string* error) {
    auto failed = [&](std::string message) {
        if (error) *error = std::move(message);
        return PlistValue();
    };
    pugi::xml_document document;
    // The blank-text option keeps a string made only of spaces, yet spares the indentation between
    // elements from becoming nodes. A container with nothing but blanks still gets one text node,
    // which gather skips.
    pugi::xml_parse_result parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    if (!parsed) return failed(std::string("not XML: ") + parsed.description());

    pugi::xml_node top = document.document_element();
    if (!top) return failed("no root element");
    // The wrapper is optional: a root that is itself a value, such as a dict, is read directly.
    // Inside a wrapper exactly one element must stand.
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
    PlistParser parser(xml.size());
    PlistValue result;
    if (!parser.root(top, result)) return failed(parser.error);
    return result;
}

PlistValue readPlistFile(std::string_view path) {
    std::optional<std::string> text = FileUtils::shared().read(path);
    if (!text) {
        // The view need not end in a zero byte, so its length is passed along with the pointer.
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

// The result is a dictionary in every case, empty on failure, so callers can look up keys without
// checking first.
PlistValue readPlistDictionary(std::string_view path) {
    PlistValue result = readPlistFile(path);
    if (result.isDict()) return result;
    // None means that readPlistFile has already logged the reason, so only a readable value of the
    // wrong kind is reported here.
    if (!result.isNone())
        log("Property list %.*s holds no dictionary", static_cast<int>(path.size()), path.data());
    return PlistValue::makeDict();
}

}  // namespace engine
