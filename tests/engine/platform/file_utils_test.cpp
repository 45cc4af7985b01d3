/*
 * Exercises the shared FileUtils object against real files in a temporary folder: path resolution,
 * plain and atomic writes, reads and folder creation. The fixture makes that folder the asset
 * root, so relative names and absolute names built with dir_.file() can meet at the same file.
 * Failures are expected as false or an empty optional.
 */
#include "engine/platform/file_utils.h"

#include <gtest/gtest.h>

#include "testkit/temp_dir.h"

namespace {

using engine::FileUtils;

// Points the shared paths at a test folder and puts them back afterwards.
class FileUtilsTest : public testing::Test {
  protected:
    // Only the asset root is moved here. The writable path is just saved, because the first test
    // changes it.
    void SetUp() override {
        savedWritable_ = files().writablePath();
        savedAssets_ = files().assetRoot();
        files().setAssetRoot(dir_.path());
    }
    void TearDown() override {
        files().setWritablePath(savedWritable_);
        files().setAssetRoot(savedAssets_);
    }
    static FileUtils& files() { return FileUtils::shared(); }

    testkit::TempDir dir_;
    std::string savedWritable_;
    std::string savedAssets_;
};

TEST_F(FileUtilsTest, PathsGetTheirTrailingSlashAndRelativePathsAreAssets) {
    files().setWritablePath("/data/app/files");
    EXPECT_EQ(files().writablePath(), "/data/app/files/");
    files().setWritablePath("/data/app/files/");
    EXPECT_EQ(files().writablePath(), "/data/app/files/");

    files().setAssetRoot("/pkg/assets");
    // A relative name is joined to the asset root, while the absolute one below comes back
    // unchanged.
    EXPECT_EQ(files().fullPath("image/bg/bg.jpg"), "/pkg/assets/image/bg/bg.jpg");
    EXPECT_EQ(files().fullPath("/data/app/files/item/a.png"), "/data/app/files/item/a.png");
}

TEST_F(FileUtilsTest, WriteReadAndExistsResolveTheSamePath) {
    EXPECT_FALSE(files().exists("data/dataKO.plist"));
    EXPECT_FALSE(files().read("data/dataKO.plist").has_value());
    ASSERT_TRUE(files().makeDirs("data"));
    // The explicit length 3 keeps the zero byte; built from the literal alone, the string would
    // end after "a".
    ASSERT_TRUE(files().write("data/dataKO.plist", std::string("a\0b", 3)));
    // Written by relative name but looked up by absolute path, which shows that both resolve to
    // one file.
    EXPECT_TRUE(files().exists(dir_.file("data/dataKO.plist")));
    EXPECT_EQ(files().read("data/dataKO.plist"), std::string("a\0b", 3));
    EXPECT_FALSE(files().read("data").has_value());  // a folder is no file
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    std::string path = dir_.file("settings");
    ASSERT_TRUE(files().writeAtomic(path, "old"));
    ASSERT_TRUE(files().writeAtomic(path, "new contents"));
    EXPECT_EQ(files().read(path), "new contents");
    EXPECT_FALSE(files().exists(engine::temporaryPathFor(path)));

    // A folder that is not there: nothing written, nothing left behind.
    EXPECT_FALSE(files().writeAtomic(dir_.file("missing/settings"), "x"));
    // The parent folder is still absent, so writeAtomic does not create folders for its target.
    EXPECT_FALSE(files().exists(dir_.file("missing")));
}

TEST_F(FileUtilsTest, MakeDirsCreatesParentsAndFailsOnAFileInTheWay) {
    EXPECT_TRUE(files().makeDirs(dir_.file("profile/a/b")));
    EXPECT_TRUE(files().isDirectory(dir_.file("profile/a/b")));
    EXPECT_TRUE(files().makeDirs(dir_.file("profile/a/b/")));  // already there
    ASSERT_TRUE(files().write(dir_.file("plain"), "x"));
    EXPECT_FALSE(files().makeDirs(dir_.file("plain/sub")));
    // An existing folder counts as success, but an existing plain file at the same path does not.
    EXPECT_FALSE(files().makeDirs(dir_.file("plain")));
}

}  // namespace
