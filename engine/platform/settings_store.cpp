// Settings file: <settings><entry key="...">text</entry>...</settings>, written raw
// (no indentation) and read without whitespace or line-end rewriting, so every
// value comes back byte for byte.
#include "engine/platform/settings_store.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Keeps settings as text in a map, loaded from an XML file on construction and written back only
// by flush(). The typed getters parse the text on each call and fall back to the caller's default,
// while the typed setters format their value and go through setString(). Changes that are not
// flushed exist only in memory.
constexpr const char* kRootName = "settings";
constexpr const char* kEntryName = "entry";
constexpr const char* kKeyName = "key";
// Without parse_ws_pcdata pugixml drops text made up only of whitespace, and a value of two spaces
// would come back empty.
constexpr unsigned kParseOptions = pugi::parse_escapes | pugi::parse_ws_pcdata | pugi::parse_cdata;

}  // namespace

SettingsStore& SettingsStore::shared() {
    static std::optional<SettingsStore> store;
    std::string path = FileUtils::shared().writablePath() + kSettingsFileName;
    // A changed writable path rebuilds the store from the file there, and changes not yet flushed
    // to the old file are dropped. The new store takes the same storage, so the path must be
    // settled before settings are changed.
    if (!store || store->filePath() != path) store.emplace(std::move(path));
    return *store;
}

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {
    load();
}

void SettingsStore::load() {
    values_.clear();
    std::optional<std::string> text = FileUtils::shared().read(filePath_);
    if (!text) return;  // never written yet

    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(text->data(), text->size(), kParseOptions, pugi::encoding_utf8);
    pugi::xml_node root = document.child(kRootName);
    // Malformed XML and a wrong root element are treated alike: nothing is taken over, not even
    // entries parsed before the error.
    if (!parsed || !root) {
        log("Settings file %s is unreadable; starting with no settings", filePath_.c_str());
        return;
    }
    for (pugi::xml_node entry : root.children(kEntryName)) {
        pugi::xml_attribute key = entry.attribute(kKeyName);
        if (!key) continue;
        // If a key occurs twice, the later entry wins.
        values_[key.value()] = entry.text().get();
    }
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(defaultValue) : it->second;
}

bool SettingsStore::getBool(std::string_view key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    // Only the exact words count, so "1" or "True" gives the default.
    return defaultValue;
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const char* begin = it->second.c_str();
    char* end = nullptr;
    long value = std::strtol(begin, &end, 10);
    // strtol leaves `end` at the start when it finds no number: "abc" gives the default, while
    // "12abc" gives 12.
    return end == begin ? defaultValue : static_cast<int>(value);
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const char* begin = it->second.c_str();
    char* end = nullptr;
    float value = std::strtof(begin, &end);
    return end == begin ? defaultValue : value;
}

bool SettingsStore::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void SettingsStore::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void SettingsStore::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void SettingsStore::setFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same float: 1.5 is "1.5".
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from `end`.
    setString(key, error == std::errc() ? std::string_view(buffer, end - buffer) : "0");
}

void SettingsStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

bool SettingsStore::flush() {
    // The document is built anew from the map each time, so removed keys vanish from the file.
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(kRootName);
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child(kEntryName);
        entry.append_attribute(kKeyName) = key.c_str();
        entry.text() = value.c_str();
    }
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    // Replacing the file atomically keeps the previous settings intact if writing fails. The map
    // is untouched either way, so a later flush can try again.
    if (!FileUtils::shared().writeAtomic(filePath_, out.str())) {
        log("Settings file %s could not be written", filePath_.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
