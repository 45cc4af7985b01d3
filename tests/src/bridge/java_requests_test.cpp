// Request texts and the values the bridge keeps only to send them.
#include "bridge/java_requests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "bridge/bridge_values.h"
#include "engine/platform/log.h"
#include "testkit/java_recorder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares the exact method names and texts that requests hand to a JavaRecorder, which stands in
// for the JNI channel while the fixture lives. Some requests also store their value, so that a
// later call without arguments can send it again; that store is shared by the process and is reset
// around each test. The tests cover the length limits, what a refused request leaves untouched,
// and the order in which calls go out. In a JavaCall the last field is true for an integer
// argument and false for a text.
class JavaRequestsTest : public ::testing::Test {
  protected:
    void SetUp() override { resetBridgeValues(); }
    void TearDown() override { resetBridgeValues(); }

    JavaRecorder rec;
};

// A shop name that fills the text up to the request's limit.
std::string nameFilling(std::size_t requestBytes) {
    // The head is 15 bytes, so a request of 151 bytes gets a name of 136. Asking for fewer than 15
    // would wrap the unsigned subtraction.
    const std::string head = "1::2::0::3::0::";
    return std::string(requestBytes - head.size(), 'n');
}

TEST_F(JavaRequestsTest, SocialActionRequests) {
    struct Case {
        int friendId, serial, kind, itemId, step;
        std::string text;
        std::string sent;  // "" when refused
    };
    const Case cases[] = {
        {777, 12, 2, 3001, 0, "", "777::12::2::3001::0::"},
        {777, 5, 0, 4002, 0, "달빛 케이크", "777::5::0::4002::0::달빛 케이크"},
        {31, 9, 4, 20015, 8, "", "31::9::4::20015::8::"},
        // a name cannot add fields of its own
        {777, 5, 0, 4002, 0, "Cake::1::2", "777::5::0::4002::0::Cake12"},
        {1, 2, 0, 3, 0, nameFilling(151), "1::2::0::3::0::" + nameFilling(151)},
        {1, 2, 0, 3, 0, nameFilling(152), ""},
        // dropped ':' count toward the limit no more
        {1, 2, 0, 3, 0, nameFilling(151) + ":::", "1::2::0::3::0::" + nameFilling(151)},
    };
    for (const Case& c : cases) {
        rec.clear();
        engine::LogCapture log;
        // The ':' characters are dropped from the name before its length counts. "Cake::1::2" goes
        // out as "Cake12", and the last row's 139-byte name shrinks to 136, which brings the
        // request to the accepted 151 bytes. With one more 'n' it is 152 and refused.
        bool sent = social_action(c.friendId, c.serial, c.kind, c.itemId, c.step, c.text);
        if (c.sent.empty()) {
            EXPECT_FALSE(sent) << c.text;
            EXPECT_THAT(rec.calls(), IsEmpty()) << c.text;
            // A refusal is reported both to the caller and in the log, by one line.
            EXPECT_EQ(log.count(), 1u);
        } else {
            EXPECT_TRUE(sent) << c.text;
            EXPECT_THAT(rec.calls(), ElementsAre(JavaCall{"social_action", c.sent, false}));
            EXPECT_EQ(log.count(), 0u);
        }
    }
}

TEST_F(JavaRequestsTest, LoginRequests) {
    struct Case {
        std::string kind, value, sent;  // sent "" when refused
    };
    // One more digit makes 52 bytes, which the last row expects to be refused.
    const std::string longest(48, '7');  // "1::" + 48 digits = 51 bytes
    const Case cases[] = {
        {"0", "", "0::"},
        {"1", "01012345678", "1::01012345678"},
        {"1", longest, "1::" + longest},
        {"1", longest + "7", ""},
    };
    for (const Case& c : cases) {
        // Puts a known request in the store, so the refused row can show that it was not
        // overwritten. The clear that follows removes this call from the record.
        qvmLogin("0", "before");
        rec.clear();
        engine::LogCapture log;
        bool sent = qvmLogin(c.kind, c.value);
        EXPECT_EQ(sent, !c.sent.empty()) << c.value;
        if (sent) {
            EXPECT_THAT(rec.calls(), ElementsAre(JavaCall{"qvmLogin", c.sent, false}));
        } else {
            EXPECT_THAT(rec.calls(), IsEmpty());
            EXPECT_EQ(log.count(), 1u);
            // the stored request is still the last one that went out
            java_qvmLogin();
            // java_qvmLogin takes no arguments and sends what is stored. Getting "0::before"
            // proves that the refused text did not reach the store.
            EXPECT_THAT(rec.calls(), ElementsAre(JavaCall{"qvmLogin", "0::before", false}));
        }
    }
}

TEST_F(JavaRequestsTest, StoredValuesGoOutWithTheirRequest) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<JavaCall> sent;
    };
    const std::vector<Case> cases = {
        {"sync before any save", [] { gameSyncData(); }, {{"syncData", "", false}}},
        {"save then sync",
         [] {
             setData("shop|1|2");
             // Sends the text that setData stored, under another method name; the row above shows
             // it is empty before any save.
             gameSyncData();
         },
         {{"setData", "shop|1|2", false}, {"syncData", "shop|1|2", false}}},
        {"cafe name", [] { setCafeName("달빛"); }, {{"setCafeName", "달빛", false}}},
        {"delays, 0 when off",
         [] {
             // Zero is sent like any other delay, not skipped.
             setCookTime(0);
             setHeartTime(540);
             setContestTime(3600);
         },
         {{"setCookTime", "0", true},
          {"setHeartTime", "540", true},
          {"setContestTime", "3600", true}}},
        {"login session", [] { setLoginSession(1); }, {{"setLoginSession", "1", true}}},
        {"friend visit", [] { visitFriend(4242); }, {{"visitFriend", "4242", true}}},
        {"resend keeps the stored value",
         [] {
             visitFriend(4242);
             // Has no argument of its own: 4242 comes from the store, which sending did not clear.
             java_visitFriend();
         },
         {{"visitFriend", "4242", true}, {"visitFriend", "4242", true}}},
        {"fixed texts",
         [] {
             startLoadData();
             syncFriendList();
             loadSocialData();
             // Shares the Java method showWebView with the call below; only the text, "friend" or
             // "home", tells them apart.
             addFriendShowWebView();
             showWebView();
         },
         {{"loadData", "start", false},
          {"syncFriendList", "syncFriendList", false},
          {"loadSocialData", "loadSocialData", false},
          {"showWebView", "friend", false},
          {"showWebView", "home", false}}},
        {"membership flags",
         [] {
             // These flags travel as the text "1", not as integers, hence false in the expected
             // calls.
             qvmSetAgreement();
             updateQVMAddress();
             showImagePicker();
             doQVMPhoneNumberErrorAlert("2");
         },
         {{"qvmSetAgreement", "1", false},
          {"qvmUpdateAddress", "1", false},
          {"showImagePicker", "1", false},
          {"doQVMPhoneNumberErrorAlert", "2", false}}},
    };
    for (const Case& c : cases) {
        // Needed for each row, since values stored by one would be sent by the next.
        resetBridgeValues();
        rec.clear();
        c.act();
        // Comparing the whole list also catches extra calls and a wrong order.
        EXPECT_EQ(rec.calls(), c.sent) << c.name;
    }
}

}  // namespace
