// Downloads against a loopback server, size requests, folder creation and unpacking of
// packs built by the test, hostile ones included.
#include "app/qv_util.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "app/game_status.h"
#include "app/xfer_info.h"
#include "engine/base/autorelease_pool.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"
#include "testkit/image_files.h"
#include "testkit/loopback_server.h"
#include "testkit/temp_dir.h"
#include "zip_fixture.h"

// Cases name only the fields they change.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace fs = std::filesystem;
using testkit::readFile;
using testkit::Route;
using testkit::writeFile;
using testkit::ZipEntry;

namespace {

// Names of everything below root, so a test can see that nothing stray was left.
std::vector<std::string> listTree(const fs::path& root) {
    // Paths are relative to the root and include folders as well as files. They are sorted because
    // directory iteration has no set order, so a test can compare the whole list at once.
    std::vector<std::string> names;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        names.push_back(fs::relative(e.path(), root).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The code under test writes to a folder "w" inside the temporary directory, not to the directory
// itself. A file that escapes through ".." therefore still lands where listTree(root) can find it.
class QvUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(root / "w");
        // GameStatus is one shared object, so the counts of an earlier test would otherwise carry
        // over.
        status->downloadedBytes = 0;
        status->totalBytes = 0;
    }
    // Ends in a slash, because file and folder names are appended to it directly.
    std::string writable() const { return dir.path() + "w/"; }
    fs::path at(const std::string& relative) const { return root / "w" / relative; }

    // The order of these members matters: root and util are initialised from dir, which has to
    // exist first.
    testkit::TempDir dir;
    fs::path root{dir.path()};
    QvUtil util{writable()};
    GameStatus* status = GameStatus::sharedObject();
};

// ---- downloads

class DownloadTest : public QvUtilTest {
  protected:
    testkit::LoopbackServer server;
};

// The data folder does not exist beforehand, so the download has to create it. The final list
// holds nothing but the folder and the file, so no temporary file is left either.
TEST_F(DownloadTest, CatalogueLandsByteForByteAndCountsItsBytes) {
    std::string body = testkit::noiseBytes(300 * 1024, 7);
    server.route("/tamberlodge_v2/update/data-ko-and.plist", Route{.body = body});

    util.loadDataFile(server.url("/tamberlodge_v2/update/data-ko-and.plist"), "dataKO.plist",
                      "data/");

    EXPECT_EQ(readFile(at("data/dataKO.plist")), body);
    EXPECT_EQ(status->downloadedBytes.load(), static_cast<double>(body.size()));
    EXPECT_EQ(listTree(root / "w"), (std::vector<std::string>{"data", "data/dataKO.plist"}));
}

TEST_F(DownloadTest, PackGoesStraightIntoTheFolderAndMayPassTheCatalogueCap) {
    // A thousand bytes over the cap for catalogues. As p.zip in the writable folder itself the
    // body is stored whole; asked for as a plist in data/, the same body is refused and no file
    // appears.
    std::string body = testkit::noiseBytes(QvUtil::kFileBodyCap + 1000, 3);
    server.route("/p.zip", Route{.body = body});

    util.loadDataFile(server.url("/p.zip"), "p.zip", "");
    EXPECT_EQ(readFile(at("p.zip")), body);

    util.loadDataFile(server.url("/p.zip"), "big.plist", "data/");
    EXPECT_FALSE(fs::exists(at("data/big.plist")));
}

TEST_F(DownloadTest, FollowsAnHttpRedirectAndSurvivesASlowDrip) {
    server.route("/old", Route{.status = 302, .headers = {{"Location", "/new"}}});
    server.route("/new", Route{.body = "moved here"});
    // Ten pieces of 100 bytes, 20 ms apart, take about 0.2 s. The default transfer limits must let
    // such a slow but steady answer finish.
    server.route("/drip", Route{.body = std::string(1000, 'd'),
                                .dripBytes = 100,
                                .dripDelay = std::chrono::milliseconds(20)});

    util.loadDataFile(server.url("/old"), "a.plist", "data/");
    util.loadDataFile(server.url("/drip"), "b.plist", "data/");

    EXPECT_EQ(readFile(at("data/a.plist")), "moved here");
    EXPECT_EQ(readFile(at("data/b.plist")), std::string(1000, 'd'));
}

// Every failed transfer leaves the earlier file alone and no temporary file behind.
TEST_F(DownloadTest, FailedTransferKeepsTheOldFile) {
    // A readable file outside the writable folder. It is asked for twice, directly by a file URL
    // and through an HTTP redirect, and neither may be fetched.
    writeFile(root / "secret", "local file");
    std::string fileUrl = "file://" + (root / "secret").string();
    server.route("/404", Route{.status = 404, .body = "gone"});
    server.route("/500", Route{.status = 500, .body = "broken"});
    // Announces 5000 bytes and stops after 1200, so a short body has to count as a failure.
    server.route("/cut", Route{.body = std::string(5000, 'c'), .cutAfter = 1200});
    server.route("/to-file", Route{.status = 302, .headers = {{"Location", fileUrl}}});
    server.route("/no-location", Route{.status = 302, .body = "stay"});
    server.route("/loop", Route{.status = 302, .headers = {{"Location", "/loop"}}});
    server.route("/huge", Route{.body = std::string(QvUtil::kFileBodyCap + 1, 'h')});
    // Without an announced length the size is not known in advance, so the cap must also be
    // applied to the bytes as they arrive.
    server.route("/huge-unannounced",
                 Route{.body = std::string(QvUtil::kFileBodyCap + 1, 'h'), .sendLength = false});
    // Ten bytes every 300 ms is about 33 bytes a second, and the whole body would take 12 s. With
    // the limits set below, under 1000 bytes a second for one second is enough to give up.
    server.route("/stall", Route{.body = std::string(400, 's'),
                                 .dripBytes = 10,
                                 .dripDelay = std::chrono::milliseconds(300)});

    const std::string cases[] = {server.url("/404"),         server.url("/500"),
                                 server.url("/cut"),         server.url("/to-file"),
                                 server.url("/no-location"), server.url("/loop"),
                                 server.url("/huge"),        server.url("/huge-unannounced"),
                                 server.url("/stall"),       fileUrl,
                                 "ftp://127.0.0.1:1/x"};
    util.setTransferLimits(
        {.connectTimeoutSeconds = 5, .lowSpeedBytesPerSecond = 1000, .lowSpeedSeconds = 1});
    fs::create_directory(at("data"));
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        // Written anew for each case, so every failure is judged against the same earlier file.
        writeFile(at("data/dataEN.plist"), "old catalogue");
        testing::internal::CaptureStderr();
        util.loadDataFile(url, "dataEN.plist", "data/");
        std::string err = testing::internal::GetCapturedStderr();
        // The failure must be reported, not just survived: an untouched file alone would also fit
        // a download that was never tried.
        EXPECT_NE(err.find("curl told us "), std::string::npos) << err;
        EXPECT_EQ(readFile(at("data/dataEN.plist")), "old catalogue");
        // Shows that a partly received body is cleaned away, wherever it was collected.
        EXPECT_EQ(listTree(root / "w"), (std::vector<std::string>{"data", "data/dataEN.plist"}));
    }
}

TEST_F(DownloadTest, RefusesTargetNamesThatLeaveTheFolder) {
    server.route("/x", Route{.body = "payload"});
    // The settings file exists, so a download by that name would be seen to overwrite it. Its
    // ".tmp" companion is refused as well.
    writeFile(at("settings.xml"), "player settings");
    for (std::string name : {"../escaped", "a/b", "", ".", "..", "back\\slash", "nl\n",
                             "settings.xml", "settings.xml.tmp"}) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        util.loadDataFile(server.url("/x"), name, "");
        testing::internal::GetCapturedStderr();
    }
    // Names are checked before anything is sent, so the server must not have seen a single
    // request.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(readFile(at("settings.xml")), "player settings");
    // Lists from the root and not from "w", so that "../escaped" would be noticed.
    EXPECT_EQ(listTree(root), (std::vector<std::string>{"w", "w/settings.xml"}));
}

// Each size is added to totalBytes, not stored in its place: 100 becomes 1334 for the sized file.
// An answer without a length adds nothing and is no error. A 404 adds nothing although it has a
// body, and it is reported. A redirect counts the length of its target.
TEST_F(DownloadTest, RemoteFileSizeAddsTheAnnouncedLengthOnly) {
    server.route("/sized", Route{.body = std::string(1234, 'x')});
    server.route("/unsized", Route{.body = std::string(99, 'x'), .sendLength = false});
    server.route("/missing", Route{.status = 404, .body = "not here"});
    server.route("/moved", Route{.status = 301, .headers = {{"Location", "/sized"}}});
    struct Case {
        const char* path;
        double added;
        bool reportsError;
    } cases[] = {
        {"/sized", 1234, false},
        {"/unsized", 0, false},
        {"/missing", 0, true},
        {"/moved", 1234, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        status->totalBytes = 100;
        testing::internal::CaptureStderr();
        util.remoteFileSize(server.url(c.path));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status->totalBytes.load(), 100 + c.added);
        // Compares two truth values, so an error line that should not be there fails just as a
        // missing one does.
        EXPECT_EQ(err.find("Error from cURL: ") != std::string::npos, c.reportsError) << err;
    }
    // Sizes are asked without fetching the bodies.
    for (const std::string& r : server.requests()) EXPECT_EQ(r.rfind("HEAD ", 0), 0u) << r;
    EXPECT_EQ(status->downloadedBytes.load(), 0);
}

// A stand-in answers every transfer in the network's place: what it serves goes through the
// same caps, counters and files, what it refuses fails like a dead server, and nothing goes
// out. The address below cannot be reached.
TEST_F(QvUtilTest, TransferStandInServesAndFailsInTheNetworksPlace) {
    const std::string nowhere = "http://unreachable.invalid/";
    std::vector<std::string> asked;
    const QvUtil::TransferStandIn before =
        QvUtil::setTransferStandIn([&](const std::string& url) -> std::optional<std::string> {
            asked.push_back(url);
            if (url.ends_with("/refused")) return std::nullopt;
            if (url.ends_with("/huge")) return std::string(QvUtil::kFileBodyCap + 1, 'h');
            // The answer is "served " and the rest of the address, so lengths can be counted: 7 +
            // 3 = 10 for "cat" and 7 + 8 = 15 for "pack.zip".
            return "served " + url.substr(nowhere.size());
        });
    fs::create_directory(at("data"));
    struct Case {
        const char* path;
        const char* stored;  // what the catalogue file holds afterwards
        // A refused or oversized body leaves the progress at 0, the same as a failed network
        // transfer.
        double counted;
    } cases[] = {
        {"cat", "served cat", 10},
        {"refused", "old catalogue", 0},
        {"huge", "old catalogue", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeFile(at("data/dataEN.plist"), "old catalogue");
        status->downloadedBytes = 0;
        testing::internal::CaptureStderr();
        util.loadDataFile(nowhere + c.path, "dataEN.plist", "data/");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(readFile(at("data/dataEN.plist")), c.stored);
        EXPECT_EQ(status->downloadedBytes.load(), c.counted);
        EXPECT_EQ(err.find("curl told us ") != std::string::npos, c.counted == 0) << err;
        EXPECT_EQ(listTree(root / "w"), (std::vector<std::string>{"data", "data/dataEN.plist"}));
    }

    status->totalBytes = 100;
    util.remoteFileSize(nowhere + "pack.zip");
    testing::internal::CaptureStderr();
    util.remoteFileSize(nowhere + "refused");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Error from cURL: "), std::string::npos);
    EXPECT_EQ(status->totalBytes.load(), 100 + 15);

    auto sprite = engine::Sprite::create();
    util.qvmProfileImage(sprite.get(), nowhere + "refused", "m_42");
    EXPECT_FALSE(fs::exists(at("profile/m_42.jpg")));
    EXPECT_EQ(asked, (std::vector<std::string>{nowhere + "cat", nowhere + "refused",
                                               nowhere + "huge", nowhere + "pack.zip",
                                               nowhere + "refused", nowhere + "refused"}));

    QvUtil::setTransferStandIn(before);
}

class ProfileImageTest : public DownloadTest {
  protected:
    // Makes the file beside the writable folder, so it does not get mixed up with what the
    // download stores, and returns its bytes for the server to send.
    std::string jpeg(int width, int height) {
        std::string file = dir.path() + "made.jpg";
        EXPECT_TRUE(testkit::writeJpeg(file, width, height));
        return readFile(file);
    }
    void TearDown() override {
        // The texture cache is shared and keyed by path, so the picture is taken out again;
        // draining the pool lets go of objects still waiting for release.
        engine::TextureCache::shared().removeTextureForKey(picture);
        engine::AutoreleasePool::current().drain();
    }

    std::string picture = writable() + "profile/m_42.jpg";
};

TEST_F(ProfileImageTest, StoresThePictureAndShowsItOnTheSprite) {
    std::string first = jpeg(30, 20);
    server.route("/pic", Route{.body = first});
    auto sprite = engine::Sprite::create();
    // A child to be removed: showing a downloaded picture also clears what lay on the sprite.
    sprite->addChild(engine::Sprite::create().get());

    util.qvmProfileImage(sprite.get(), server.url("/pic"), "m_42");

    EXPECT_EQ(readFile(picture), first);
    EXPECT_EQ(sprite->childCount(), 0u);
    EXPECT_EQ(sprite->textureFile(), picture);
    EXPECT_EQ(sprite->contentSize().width, 30);
    EXPECT_EQ(server.lastHeader("/pic", "User-Agent"), "libcurl-agent/1.0");
    EXPECT_EQ(status->downloadedBytes.load(), 0);  // pictures are not part of the progress

    // Every call downloads again, and the fresh picture is the one shown; a sprite that
    // took the earlier one keeps it.
    std::string second = jpeg(40, 40);
    server.route("/pic", Route{.body = second});
    auto other = engine::Sprite::create();
    util.qvmProfileImage(other.get(), server.url("/pic"), "m_42");
    EXPECT_EQ(readFile(picture), second);
    EXPECT_EQ(other->contentSize().width, 40);
    EXPECT_EQ(sprite->contentSize().width, 30);
    EXPECT_EQ(server.requests().size(), 2u);
}

// A picture that does not come leaves the sprite as it was, the default picture of a
// banner too, and the file from an earlier download stays.
TEST_F(ProfileImageTest, FailedDownloadKeepsTheSpritesPicture) {
    struct Case {
        // Two questions are combined: whether a file from an earlier download exists, and whether
        // the server refuses or cannot be reached. The result for the sprite is the same in all
        // four.
        const char* name;
        bool earlierFile;
        bool serverUp;
    };
    const Case cases[] = {
        {"refused, nothing kept", false, true},
        {"refused, earlier file", true, true},
        {"no server, earlier file", true, false},
        {"no server, nothing kept", false, false},
    };
    server.route("/pic", Route{.status = 404, .body = "no picture"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one folder, and a kept file would turn "nothing kept" into "earlier
        // file".
        fs::remove_all(at("profile"));
        // 12 by 8, against 74 by 74 for the default picture, so a width of 74 shows that the
        // earlier file was not put on the sprite.
        const std::string earlier = jpeg(12, 8);
        if (c.earlierFile) {
            fs::create_directories(at("profile"));
            writeFile(picture, earlier);
        }
        testkit::placePicture(dir, "default.png", 74, 74);
        auto sprite = engine::Sprite::create(dir.path() + "default.png");
        sprite->addChild(engine::Sprite::create().get());
        const std::string url = c.serverUp ? server.url("/pic") : "http://127.0.0.1:1/pic";

        util.qvmProfileImage(sprite.get(), url, "m_42");

        EXPECT_EQ(sprite->textureFile(), dir.path() + "default.png");
        EXPECT_EQ(sprite->contentSize().width, 74);
        EXPECT_EQ(sprite->childCount(), 1u);
        // The earlier file stays on disk but is not loaded either: after a failure nothing is
        // shown from it.
        EXPECT_FALSE(engine::TextureCache::shared().contains(picture));
        if (c.earlierFile) {
            EXPECT_EQ(readFile(picture), earlier);
        } else {
            EXPECT_FALSE(fs::exists(picture));
        }
    }
}

TEST_F(ProfileImageTest, RefusesIdsThatAreNotPlainIdText) {
    server.route("/pic", Route{.body = "x"});
    auto sprite = engine::Sprite::create();
    engine::LogCapture capture;
    // The id becomes a file name, so separators, dots, spaces and control characters are refused
    // along with the empty id. Even "m.42", which would stay inside the folder, is turned down.
    for (std::string id : {"", "../m_42", "a/b", "m.42", "m 42", "nl\n", "m_42_150\\"}) {
        SCOPED_TRACE(id);
        util.qvmProfileImage(sprite.get(), server.url("/pic"), id);
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(sprite->textureFile(), "");
    // Not even the profile folder is made for a refused id.
    EXPECT_EQ(listTree(root), std::vector<std::string>{"w"});
}

TEST(XferInfo, CountsLinesAndSaturates) {
    XferInfo info;
    info.add(10);
    info.add(5);
    EXPECT_EQ(info.total, 15);
    EXPECT_EQ(info.count, 2);
    // Two to the power of 40 does not fit in 32 bits. The total stops at the largest int32_t
    // instead of wrapping round.
    info.add(size_t{1} << 40);
    EXPECT_EQ(info.total, std::numeric_limits<int32_t>::max());
    info.reset();
    EXPECT_EQ(info.total, 0);
    EXPECT_EQ(info.count, 0);
}

// ---- folders

TEST_F(QvUtilTest, MkdirCreatesEveryMissingFolder) {
    std::string deep = writable() + "a/b/c/";
    EXPECT_EQ(QvUtil::mkdir(deep), 0);
    EXPECT_EQ(QvUtil::folder_exists(deep), 1);
    EXPECT_EQ(QvUtil::mkdir(deep), 0);  // all there already
    EXPECT_EQ(QvUtil::mkdir(writable() + "x/y"), 0);
    EXPECT_EQ(QvUtil::folder_exists(writable() + "x/y"), 1);

    writeFile(at("file"), "");
    EXPECT_EQ(QvUtil::folder_exists(writable() + "file"), 0);
    EXPECT_EQ(QvUtil::folder_exists(writable() + "nothing"), 2);
    // A plain file stands where a folder is needed. It is not replaced, and nothing is created
    // below it.
    EXPECT_EQ(QvUtil::mkdir(writable() + "file/sub/"), -1);
    EXPECT_EQ(QvUtil::folder_exists(writable() + "file/sub"), 2);
}

// ---- unpacking

class UnzipTest : public QvUtilTest {
  protected:
    // Builds the zip inside the writable folder, so the tests that list the folder also show that
    // it has been deleted.
    std::string pack(const std::vector<ZipEntry>& entries) {
        std::string path = writable() + "pack.zip";
        EXPECT_TRUE(testkit::writeZip(path, entries));
        return path;
    }
    // Unpacks, hiding the log lines, and checks that the zip is gone either way.
    bool unpack(const std::string& path) {
        // The capture has to be alive while the pack is read, and its lines are copied out before
        // it ends, so a test can print or compare them.
        engine::LogCapture capture;
        bool ok = util.unzFile(path);
        log = capture.lines();
        EXPECT_FALSE(fs::exists(path));
        return ok;
    }
    std::vector<std::string> log;
};

TEST_F(UnzipTest, UnpacksFilesAndFoldersInPlace) {
    std::string picture = testkit::noiseBytes(20000, 1);
    std::string path = pack({
        {.name = "item/oven/a_1.png", .data = picture},
        {.name = "top.txt", .data = "top", .method = 0},
        {.name = "empty.txt", .data = ""},
        {.name = "only/a/folder/", .data = ""},
        {.name = "./dot/b.txt", .data = "dot"},
    });
    // An older file of the same name, to be replaced by the entry. The other entries cover an
    // empty file, a folder without files and a name with a leading "./", which is dropped.
    writeFile(at("top.txt"), "replaced");

    EXPECT_TRUE(unpack(path)) << testing::PrintToString(log);

    EXPECT_EQ(readFile(at("item/oven/a_1.png")), picture);
    EXPECT_EQ(readFile(at("top.txt")), "top");
    EXPECT_TRUE(fs::is_regular_file(at("empty.txt")));
    EXPECT_EQ(fs::file_size(at("empty.txt")), 0u);
    EXPECT_TRUE(fs::is_directory(at("only/a/folder")));
    EXPECT_EQ(readFile(at("dot/b.txt")), "dot");
    // Nothing else, no temporary file either.
    EXPECT_EQ(listTree(root / "w"),
              (std::vector<std::string>{"dot", "dot/b.txt", "empty.txt", "item", "item/oven",
                                        "item/oven/a_1.png", "only", "only/a", "only/a/folder",
                                        "top.txt"}));
}

// Entries are written in blocks of many reads, and the folders stay open from entry to
// entry: sizes either side of a block and a pack that hops between folders must still
// land byte for byte, over the files already there.
TEST_F(UnzipTest, EntriesOfEverySizeLandWholeWhereverTheirFolder) {
    // Sizes one below, at and one above 4096 and 65536, then 69632 = 65536 + 4096, and one that
    // needs several blocks with a remainder.
    const size_t sizes[] = {1, 4095, 4096, 4097, 65535, 65536, 65537, 69632, 300001};
    std::vector<ZipEntry> entries;
    std::vector<std::string> expected;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        // The folder changes with every entry, in a cycle of three, while the packing method
        // alternates in a cycle of two. The first six entries thus cover each folder with each
        // method.
        const std::string folder = i % 3 == 0 ? "a/" : i % 3 == 1 ? "b/deep/" : "a/b/";
        entries.push_back({.name = folder + std::to_string(sizes[i]) + ".png",
                           .data = testkit::noiseBytes(sizes[i], static_cast<uint32_t>(i)),
                           .method = i % 2 == 0 ? Z_DEFLATED : 0});
        expected.push_back(entries.back().name);
    }
    fs::create_directories(at("b/deep"));
    // These two names match entries 1 and 6 of the loop, so one file is replaced in a folder that
    // existed and one in each of two different folders.
    writeFile(at("b/deep/4095.png"), "an older picture");
    writeFile(at("a/65537.png"), "an older picture");

    EXPECT_TRUE(unpack(pack(entries))) << testing::PrintToString(log);

    for (const ZipEntry& entry : entries) {
        EXPECT_EQ(readFile(at(entry.name)), entry.data) << entry.name;
    }
    // The list also contains folders, so the four that the entries need are added before both
    // sides are compared in sorted order.
    expected.insert(expected.end(), {"a", "a/b", "b", "b/deep"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listTree(root / "w"), expected);
}

// Such entries are passed over at any depth, and the pack still counts as unpacked. Their folders
// are not created.
TEST_F(UnzipTest, SkipsMacMetadata) {
    std::string path = pack({
        {.name = "__MACOSX/", .data = ""},
        {.name = "__MACOSX/._a.png", .data = "meta"},
        {.name = "img/__MACOSX/b.png", .data = "meta"},
        {.name = "img/a.png", .data = "real"},
    });
    EXPECT_TRUE(unpack(path)) << testing::PrintToString(log);
    EXPECT_EQ(listTree(root / "w"), (std::vector<std::string>{"img", "img/a.png"}));
}

// A hostile name refuses the whole pack before anything is written, wherever it sits.
TEST_F(UnzipTest, RefusesEntriesThatCouldLandOutsideOrOnTheSettings) {
    writeFile(at("settings.xml"), "player settings");
    // Covers parent steps, absolute and drive paths, backslashes, empty parts, control characters,
    // an empty name and a symbolic link. The settings file is refused in several spellings, also
    // when it is used as a folder.
    const ZipEntry hostile[] = {
        {.name = "../evil", .data = "x"},
        {.name = "/abs", .data = "x"},
        {.name = "a/../../b", .data = "x"},
        {.name = "..\\x", .data = "x"},
        {.name = "settings.xml", .data = "x"},
        {.name = "./settings.xml", .data = "x"},
        {.name = "settings.xml/", .data = ""},
        {.name = "settings.xml.tmp/x", .data = "x"},
        {.name = "C:/x", .data = "x"},
        {.name = "a//b", .data = "x"},
        {.name = "ctl\x01", .data = "x"},
        {.name = "", .data = "x"},
        {.name = "link", .data = "/etc/passwd", .symlink = true},
    };
    for (const ZipEntry& bad : hostile) {
        SCOPED_TRACE(bad.name);
        // A good entry comes first. That first.txt is missing afterwards shows that all names are
        // checked before the first write.
        std::string path = pack({{.name = "first.txt", .data = "ok"}, bad});
        EXPECT_FALSE(unpack(path));
        EXPECT_EQ(listTree(root), (std::vector<std::string>{"w", "w/settings.xml"}));
        EXPECT_EQ(readFile(at("settings.xml")), "player settings");
    }
}

// Links already in the folder are never followed, at any step of the path.
TEST_F(UnzipTest, DoesNotFollowLinksInTheFolder) {
    fs::create_directory(root / "outside");
    writeFile(root / "target.txt", "untouched");
    // Two kinds of link: one to a folder, met in the middle of a path, and one to a file, met at
    // its end. The first makes the unpacking fail; the second is replaced by a regular file.
    fs::create_directory_symlink(root / "outside", at("out"));
    fs::create_symlink(root / "target.txt", at("leaf.txt"));

    EXPECT_FALSE(unpack(pack({{.name = "out/x.txt", .data = "x"}})));
    EXPECT_TRUE(fs::is_empty(root / "outside"));

    // The link itself is replaced; its target is not written through.
    EXPECT_TRUE(unpack(pack({{.name = "leaf.txt", .data = "new"}}))) << testing::PrintToString(log);
    EXPECT_EQ(readFile(root / "target.txt"), "untouched");
    EXPECT_FALSE(fs::is_symlink(at("leaf.txt")));
    EXPECT_EQ(readFile(at("leaf.txt")), "new");
}

TEST_F(UnzipTest, DamagedArchivesFailAndKeepTheOldFile) {
    std::string picture = testkit::noiseBytes(50000, 9);
    auto corruptMiddle = [&](const std::string& path) {
        std::string bytes = readFile(path);
        // XOR with a value other than 0 changes every byte in the range. Noise hardly shrinks, so
        // these bytes lie within the packed data, and the directory at the end of the zip stays
        // readable.
        for (size_t i = 200; i < 400; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
        writeFile(path, bytes);
    };
    auto truncateHalf = [&](const std::string& path) {
        // A zip keeps its directory at the end, so cutting off the second half removes it.
        fs::resize_file(path, fs::file_size(path) / 2);
    };
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
        // Empty when the fixture itself declares a wrong checksum or size, or writes no entries.
        // Otherwise it alters the finished zip before it is unpacked.
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"wrong CRC", {{.name = "img.png", .data = "new", .declaredCrc = 1234}}, nullptr},
        {"shorter than declared",
         {{.name = "img.png", .data = "new", .declaredSize = 10}},
         nullptr},
        {"longer than declared",
         {{.name = "img.png", .data = "new data", .declaredSize = 3}},
         nullptr},
        {"corrupt deflate data", {{.name = "img.png", .data = picture}}, corruptMiddle},
        {"truncated", {{.name = "img.png", .data = picture}}, truncateHalf},
        {"not a zip", {}, [](const std::string& p) { writeFile(p, "just some text"); }},
        {"no entries", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(at("img.png"), "old");
        std::string path = pack(c.entries);
        if (c.damage) c.damage(path);
        EXPECT_FALSE(unpack(path));
        // The old picture survives even when the error is found only after data has been read, as
        // with a wrong CRC, so an entry may replace a file only once it has been checked.
        EXPECT_EQ(readFile(at("img.png")), "old");
        EXPECT_EQ(listTree(root / "w"), (std::vector<std::string>{"img.png"}));
    }
}

TEST_F(UnzipTest, MissingArchiveLogsAndFails) {
    EXPECT_FALSE(unpack(writable() + "never.zip"));
    // The full log for an archive that cannot be opened, in this order.
    EXPECT_EQ(log, (std::vector<std::string>{"Failed", "Error occurs"}));
}

TEST_F(UnzipTest, RefusesPacksBeyondTheSizeAndEntryBounds) {
    // Sizes are declared, not stored, so the fixture stays small.
    uint64_t half = QvUtil::kMaxUnpackedBytes / 2 + 1;
    EXPECT_FALSE(unpack(pack({{.name = "a", .data = "a", .declaredSize = half},
                              {.name = "b", .data = "b", .declaredSize = half}})));
    EXPECT_FALSE(
        unpack(pack({{.name = "a", .data = "a", .declaredSize = QvUtil::kMaxUnpackedBytes + 1}})));

    // One entry more than allowed. As nothing at all is left in the folder, the bounds are checked
    // before writing starts.
    std::vector<ZipEntry> many(QvUtil::kMaxPackEntries + 1);
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = {.name = "e/" + std::to_string(i), .method = 0};
    EXPECT_FALSE(unpack(pack(many)));
    EXPECT_EQ(listTree(root / "w"), std::vector<std::string>{});
}

}  // namespace
