/*
 * Tests a key and value store that is kept in an XML file, mostly by writing with one
 * SettingsStore and reading with a fresh one on the same path. Setters change memory, and flush()
 * is what puts the values on disk. Loading happens without an explicit call, and the log capture
 * shows which problems are reported. Several tests damage or block the file between these steps to
 * check that the last good contents survive.
 */
#include "engine/platform/settings_store.h"

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "testkit/temp_dir.h"

namespace {

using engine::SettingsStore;

class SettingsStoreTest : public testing::Test {
  protected:
    std::string filePath() const { return dir_.file(engine::kSettingsFileName); }
    std::optional<std::string> fileText() const {
        return engine::FileUtils::shared().read(filePath());
    }

    testkit::TempDir dir_;
};

TEST_F(SettingsStoreTest, AllFourTypesSurviveAFlushAndReadBackAsText) {
    // Values an XML file could easily lose or change: empty and blank text, a carriage return,
    // markup characters, Korean text, control characters that XML 1.0 does not allow, and the end
    // mark of a CDATA section.
    const std::vector<std::string> tricky = {
        "", "  spaced  ", " ", "a\r\nb\tc", "<&>\"'", "카페 이름", "\x01\x1f end", "]]>"};
    {
        // This store is gone before the second one is made, so the values below can only have come
        // from the file.
        SettingsStore store(filePath());
        store.setFloat("itemVer", 1.5f);
        store.setBool("isBgm", false);
        store.setBool("isLogin", true);
        store.setInt("count", -42);
        for (size_t i = 0; i < tricky.size(); ++i)
            store.setString(std::string("s").append(std::to_string(i)), tricky[i]);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store(filePath());
    EXPECT_EQ(store.getFloat("itemVer"), 1.5f);
    // Typed values are also readable as text: 1.5f comes back as "1.5" without padding zeros, and
    // a bool as "false".
    EXPECT_EQ(store.getString("itemVer"), "1.5");
    EXPECT_FALSE(store.getBool("isBgm", true));
    EXPECT_EQ(store.getString("isBgm"), "false");
    EXPECT_TRUE(store.getBool("isLogin"));
    EXPECT_EQ(store.getInt("count"), -42);
    EXPECT_EQ(store.getString("count"), "-42");
    for (size_t i = 0; i < tricky.size(); ++i)
        EXPECT_EQ(store.getString(std::string("s").append(std::to_string(i))), tricky[i])
            << "value " << i;
}

TEST_F(SettingsStoreTest, AbsentOrMistypedKeysGiveTheDefault) {
    SettingsStore store(filePath());
    store.setString("name", "cafe");
    store.setString("empty", "");
    EXPECT_EQ(store.getString("fdata"), "");
    EXPECT_EQ(store.getString("fdata", "x"), "x");
    EXPECT_TRUE(store.getBool("isSound", true));  // never stored counts as on
    EXPECT_FALSE(store.getBool("isSound", false));
    EXPECT_TRUE(store.getBool("name", true));
    // Stored text that is not a bool, empty text included, yields the caller's default rather than
    // false.
    EXPECT_TRUE(store.getBool("empty", true));
    EXPECT_EQ(store.getInt("name", 7), 7);
    EXPECT_EQ(store.getFloat("itemVer"), 0.0f);
    EXPECT_EQ(store.getString("empty", "x"), "");  // stored empty text is not absent
}

TEST_F(SettingsStoreTest, CrashDuringAWriteKeepsTheOldContents) {
    {
        SettingsStore store(filePath());
        store.setString("cafeName", "old");
        ASSERT_TRUE(store.flush());
    }
    // What a crash after writing half the temporary file leaves behind.
    std::string temporary = engine::temporaryPathFor(filePath());
    // The text stops inside the value, after "ne". The real settings file is not touched, as in a
    // crash before the temporary one replaces it.
    ASSERT_TRUE(engine::FileUtils::shared().write(
        temporary, "<?xml version=\"1.0\"?><settings><entry key=\"cafeName\">ne"));

    engine::LogCapture log;
    SettingsStore reopened(filePath());
    EXPECT_EQ(reopened.getString("cafeName"), "old");
    // The leftover temporary file is not taken for the settings file and is not reported as
    // corrupt either.
    EXPECT_EQ(log.count(), 0u);

    reopened.setString("cafeName", "new");
    ASSERT_TRUE(reopened.flush());
    EXPECT_EQ(SettingsStore(filePath()).getString("cafeName"), "new");
    EXPECT_FALSE(engine::FileUtils::shared().exists(temporary));
}

TEST_F(SettingsStoreTest, WriteCutShortLeavesTheOldFileWhole) {
    {
        SettingsStore store(filePath());
        store.setString("data", "the saved shop");
        ASSERT_TRUE(store.flush());
    }
    std::string before = *fileText();

    // Writes past 64 bytes now fail part-way, as a full disk would.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error that flush() can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards.
    tight.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    SettingsStore store(filePath());
    store.setString("data", std::string(4096, 'x'));
    engine::LogCapture log;
    bool flushed = store.flush();
    // Limit and handler are put back before any check, because the limit holds for every file the
    // process writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(fileText(), before);
    // A fresh store reads the disk; the one above still holds the 4096 characters in memory.
    EXPECT_EQ(SettingsStore(filePath()).getString("data"), "the saved shop");
}

TEST_F(SettingsStoreTest, CorruptFileReadsAsEmptyWithOneLogLine) {
    // In turn: an empty file, plain text, a root element that is not closed, a wrong root element
    // and binary bytes. An empty file counts as corrupt, unlike a missing one, which loads without
    // a log line.
    const std::vector<std::string> corrupt = {"", "garbage", "<settings><entry key=\"a\">1</entry>",
                                              "<other/>", std::string("\0\xff\xfe", 3)};
    for (const std::string& text : corrupt) {
        ASSERT_TRUE(engine::FileUtils::shared().write(filePath(), text));
        engine::LogCapture log;
        SettingsStore store(filePath());
        EXPECT_FALSE(store.contains("a")) << text;
        EXPECT_EQ(log.count(), 1u) << text;
    }
    // The next flush writes a good file again.
    engine::LogCapture quiet;
    // The file still holds the last corrupt sample here, so this store starts from bad contents.
    SettingsStore store(filePath());
    store.setBool("isBgm", true);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(SettingsStore(filePath()).getBool("isBgm"));
}

TEST_F(SettingsStoreTest, MissingFileIsQuietlyEmptyAndAFailedFlushIsReported) {
    engine::LogCapture log;
    SettingsStore store(dir_.file("no/such/folder/") + engine::kSettingsFileName);
    EXPECT_EQ(log.count(), 0u);
    store.setString("a", "b");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(store.getString("a"), "b");  // still in memory
}

TEST_F(SettingsStoreTest, SharedStoreLivesInTheWritableFolder) {
    auto& files = engine::FileUtils::shared();
    std::string saved = files.writablePath();
    files.setWritablePath(dir_.path());
    SettingsStore::shared().setString("cafeName", "here");
    EXPECT_TRUE(SettingsStore::shared().flush());
    EXPECT_EQ(SettingsStore::shared().filePath(), filePath());
    EXPECT_TRUE(fileText().has_value());

    testkit::TempDir other;
    files.setWritablePath(other.path());
    // The shared store follows the writable folder: under another folder the key is absent, and
    // going back finds the value that was flushed there.
    EXPECT_EQ(SettingsStore::shared().getString("cafeName"), "");
    files.setWritablePath(dir_.path());
    EXPECT_EQ(SettingsStore::shared().getString("cafeName"), "here");
    // This fixture does not restore the shared path itself, so the test has to.
    files.setWritablePath(saved);
}

}  // namespace
