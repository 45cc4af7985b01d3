// The item update's check: waiting for Java, the catalogue download, which packs of the
// update list are chosen, and the installed version when there is nothing to unpack.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_update_fixture.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testkit::LoadingStep;

using ItemUpdateCheckTest = testkit::ItemUpdateFixture;

TEST_F(ItemUpdateCheckTest, WaitsForTheServerAddressAndRefreshesTheMemberId) {
    Game* game = launch();
    testkit::postAnswer("nativeQvmId", "early");
    stepSeconds(0.5);
    EXPECT_EQ(game->memberId, "early");
    EXPECT_TRUE(game->isScheduled(&Game::UpdateCheckForItem));

    testkit::postAnswer("nativeQvmId", "later");
    stepSeconds(0.5);
    EXPECT_EQ(game->memberId, "later");
    EXPECT_TRUE(game->isScheduled(&Game::UpdateCheckForItem));
    EXPECT_TRUE(server.requests().empty());

    // An address without a member id is not enough either.
    testkit::postAnswer("nativeQvmId", "");
    testkit::postAnswer("nativeSetServerUrl", server.url(""));
    stepSeconds(0.5);
    EXPECT_EQ(game->memberId, "");
    EXPECT_TRUE(game->isScheduled(&Game::UpdateCheckForItem));

    testkit::postAnswer("nativeQvmId", "member7");
    stepSeconds(0.5);
    EXPECT_EQ(game->memberId, "member7");
    EXPECT_FALSE(game->isScheduled(&Game::UpdateCheckForItem));
    EXPECT_THAT(server.requests(), ElementsAre("GET /tamberlodge_v2/update/data-ko-and.plist",
                                               "GET /tamberlodge_v2/update/data-en-and.plist"));
}

TEST_F(ItemUpdateCheckTest, FetchesBothCataloguesWhateverTheLanguage) {
    testkit::postAnswer("nativeSetLang", "en");
    postJava("1.0", "");
    Game* game = launch();
    stepUntilChecked(game);
    EXPECT_EQ(testkit::readFile(writable.file("data/dataKO.plist")), catalogue("ko"));
    EXPECT_EQ(testkit::readFile(writable.file("data/dataEN.plist")), catalogue("en"));
    EXPECT_EQ(game->loadingBar->percentage(), 100);
}

struct SelectionCase {
    const char* name;
    float stored;  // < 0: never stored
    const char* offered;
    const char* list;
    std::vector<std::string> packs;
};

class ItemUpdateSelectionTest : public testkit::ItemUpdateFixture,
                                public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ItemUpdateSelectionTest, TakesThePacksAfterTheInstalledVersion) {
    const SelectionCase& c = GetParam();
    if (c.stored >= 0) storeItemVersion(c.stored);
    postJava(c.offered, c.list);
    Game* game = launch();
    stepUntilChecked(game);

    std::vector<std::string> expected;
    for (const std::string& pack : c.packs) expected.push_back(pack + "|" + packAddress(pack));
    EXPECT_THAT(downloadList(), ElementsAreArray(expected));
    // Nothing has been asked of the packs yet.
    EXPECT_EQ(server.requests().size(), 2u);
}

const std::string kThree = "1.1|a.zip*1.2|b.zip*1.3|c.zip";

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemUpdateSelectionTest,
    ::testing::Values(
        SelectionCase{
            "NeverStored", -1, "1.0", "0.5|a.zip*2.0|b.zip*0.1|c.zip", {"a.zip", "b.zip", "c.zip"}},
        SelectionCase{"StoredZero", 0, "1.0", "1.1|a.zip*1.2|b.zip", {"a.zip", "b.zip"}},
        SelectionCase{"StoredEqualToARecord", 1.2f, "1.3", kThree.c_str(), {"c.zip"}},
        // 1.2 is the first record at least 1.15, and it is passed over too.
        SelectionCase{"StoredBetweenRecords", 1.15f, "1.3", kThree.c_str(), {"c.zip"}},
        // After the switch a record is taken whatever its version.
        SelectionCase{"OlderRecordAfterTheSwitch", 1.2f, "1.3", "1.2|a.zip*1.0|b.zip", {"b.zip"}},
        SelectionCase{"OfferedEqual", 1.3f, "1.3", kThree.c_str(), {}},
        SelectionCase{"OfferedLower", 1.3f, "1.2", kThree.c_str(), {}},
        SelectionCase{"OfferedNoNumber", 1.0f, "new", kThree.c_str(), {}},
        SelectionCase{"EmptyList", 1.0f, "1.3", "", {}},
        SelectionCase{"NoBarOrNoName", 0, "1.3", "1.1*1.2|*1.3|c.zip|ignored", {"c.zip"}},
        // The switch still happens at a record without a name.
        SelectionCase{"SwitchAtANamelessRecord", 1.1f, "1.3", "1.1|*1.2|b.zip", {"b.zip"}},
        // Names become files that the unpacking deletes afterwards.
        SelectionCase{"NamesThatLeaveTheFolder",
                      0,
                      "1.3",
                      "1.1|../a.zip*1.1|sub/b.zip*1.1|settings.xml*1.1|..*1.2|c.zip",
                      {"c.zip"}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// Without packs there is nothing to fetch or unpack, yet the offered version is recorded,
// also when it is lower, and the panel shows only for a newer one.
struct NoPackCase {
    const char* name;
    float stored;
    const char* offered;
    bool panelShown;
    float recorded;
};

class ItemUpdateNoPackTest : public testkit::ItemUpdateFixture,
                             public ::testing::WithParamInterface<NoPackCase> {};

TEST_P(ItemUpdateNoPackTest, RecordsTheOfferedVersion) {
    const NoPackCase& c = GetParam();
    storeItemVersion(c.stored);
    postJava(c.offered, "");
    Game* game = launchRecording();
    stepUntilChecked(game);
    EXPECT_EQ(game->updateView->isVisible(), c.panelShown);
    EXPECT_TRUE(steps.empty());

    for (int i = 0; i < 10 && (steps.empty() || steps.back().text != "Loading ..."); ++i)
        stepFrames(1);
    EXPECT_THAT(steps, ElementsAre(LoadingStep{"Loading ...", 100}));
    EXPECT_FALSE(game->updateView->isVisible());
    EXPECT_EQ(storedItemVersion(), c.recorded);
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"playActivity", "1", true},
                                          JavaCall{"playActivity", "0", true}));
    // The catalogue build is the next step.
    EXPECT_EQ(game->numberOfRunningActions(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemUpdateNoPackTest,
                         ::testing::Values(NoPackCase{"Newer", 1.0f, "1.3", true, 1.3f},
                                           NoPackCase{"Equal", 1.3f, "1.3", false, 1.3f},
                                           NoPackCase{"Lower", 1.3f, "1.2", false, 1.2f},
                                           NoPackCase{"NoNumber", 1.3f, "new", false, 0}),
                         [](const ::testing::TestParamInfo<NoPackCase>& info) {
                             return info.param.name;
                         });

TEST_F(ItemUpdateCheckTest, UpdateButtonOpensTheUpdatePage) {
    Game* game = launch();
    game->versionCheckCallback(nullptr);
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"showUpdatePage", "update", false}));
}

}  // namespace
