// The player's key-value settings, kept as text in memory and written to one file
// in the writable folder on flush().
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The unpacker refuses archive entries that resolve to this file in the writable folder.
inline constexpr const char* kSettingsFileName = "settings.xml";

class SettingsStore {
  public:
    // The store of the current writable folder. When the host points the folder
    // elsewhere, the next call opens the file there (unflushed values are dropped).
    static SettingsStore& shared();

    // Reads the file now; a missing file is an empty store.
    explicit SettingsStore(std::string filePath);

    // Every value is text, so any key reads back with getString. An absent key,
    // or one whose text is not of the asked type, gives the default.
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    bool getBool(std::string_view key, bool defaultValue = false) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    bool contains(std::string_view key) const;

    void setString(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void remove(std::string_view key);

    // Writes every value atomically: the file holds either the old or the new set.
    bool flush();

    const std::string& filePath() const { return filePath_; }

  private:
    void load();

    std::string filePath_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
