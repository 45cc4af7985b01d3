// Property-list values and the XML property-list reader: the catalogue files and
// the sprite-sheet descriptions are read through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlistEntry;

class PlistValue {
  public:
    enum class Kind { None, Dict, Array, String, Integer, Real, Bool, Date, Data };
    using Array = std::vector<PlistValue>;
    using Dict = std::vector<PlistEntry>;  // in file order, keys unique

    PlistValue();
    ~PlistValue();
    // A copy owns its texts, wherever the original's live.
    PlistValue(const PlistValue&);
    PlistValue(PlistValue&&) noexcept;
    PlistValue& operator=(const PlistValue&);
    PlistValue& operator=(PlistValue&&) noexcept;

    static PlistValue makeDict();
    static PlistValue makeArray();
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBool(bool value);
    // The date as written in the file (ISO 8601, e.g. "2013-05-01T12:00:00Z").
    static PlistValue makeDate(std::string text);
    // The decoded bytes.
    static PlistValue makeData(std::string bytes);

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isDict() const { return kind_ == Kind::Dict; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isString() const { return kind_ == Kind::String; }

    // Each accessor gives an empty or zero value for a value of another kind, so a
    // reader walking an unexpected file reads nothing rather than failing.
    // The text stays valid as long as the value, or the value read from a file that
    // holds it, is alive.
    std::string_view asString() const;  // also the text of a date, the bytes of data
    int64_t asInteger() const;          // reals are truncated
    double asReal() const;              // integers widen
    bool asBool() const;
    const Array& asArray() const;
    const Dict& asDict() const;

    // Dictionary lookup; null when absent or when this is no dictionary.
    const PlistValue* find(std::string_view key) const;
    // Sets a dictionary key (replacing an earlier value) or appends to an array.
    void set(std::string key, PlistValue value);
    void append(PlistValue value);
    size_t size() const;  // entries of a dictionary or items of an array

  private:
    friend class PlistParser;
    struct Children;
    struct TextStore;

    static PlistValue makeText(Kind kind, std::string text);
    void copyTree(const PlistValue& from, TextStore& store);

    // Only dictionaries and arrays carry children, so a scalar costs no allocation. A
    // text points into a store: the one of a whole file read, shared by all its texts,
    // or one of its own.
    Kind kind_ = Kind::None;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string_view text_;
    std::unique_ptr<Children> children_;
    std::shared_ptr<const TextStore> texts_;  // set on the value that keeps the store
};

struct PlistEntry {
    std::string key;
    PlistValue value;
};

// Parses an XML property list. Malformed text gives a None value and sets *error.
PlistValue parsePlist(std::string_view xml, std::string* error = nullptr);

// Reads a property-list file (absolute, or relative to the asset root). A missing
// or malformed file gives a None value and one log line.
PlistValue readPlistFile(std::string_view path);

// The root dictionary of a file; an empty dictionary when the file is missing,
// malformed or holds no dictionary at its root.
PlistValue readPlistDictionary(std::string_view path);

}  // namespace engine
