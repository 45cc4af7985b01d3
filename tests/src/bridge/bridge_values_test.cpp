// Polled answers: take-and-clear, later posts, and copies that outlive the value.
#include "bridge/bridge_values.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the stored answers from the reader's side: a take returns what was posted and leaves 0 or
// an empty text behind, a second post replaces one that nobody read, and a text already read does
// not change when the next arrives. The setters, getters and takers are free functions over state
// shared by the whole process. The fixture therefore resets that state before and after each test,
// or an answer left by one test would show up in the next.
class BridgeValuesTest : public ::testing::Test {
  protected:
    void SetUp() override { resetBridgeValues(); }
    void TearDown() override { resetBridgeValues(); }
};

TEST_F(BridgeValuesTest, TakeHandsOverTheAnswerAndResets) {
    struct IntCase {
        const char* name;
        void (*set)(int);
        int (*take)();
        int (*get)();
        int answer;
    };
    const IntCase ints[] = {
        // -1 means no purchase took place; it is an answer all the same
        {"purchase refused", setCash, takeCash, getCash, -1},
        {"purchase", setCash, takeCash, getCash, 650},
        {"Topaz grant", setCashBonus, takeCashBonus, getCashBonus, 20},
        {"coin grant", setCoinBonus, takeCoinBonus, getCoinBonus, 5000},
        {"item grant", setItemBonus, takeItemBonus, getItemBonus, 3001},
        {"invitation", setInviteResult, takeInviteResult, getInviteResult, 1},
    };
    for (const IntCase& c : ints) {
        // Traced for "purchase": 650 is stored, the first take returns 650, then get and a second
        // take both give 0. The get in between pins the reset on the first take rather than the
        // second.
        c.set(c.answer);
        EXPECT_EQ(c.take(), c.answer) << c.name;
        EXPECT_EQ(c.get(), 0) << c.name;
        EXPECT_EQ(c.take(), 0) << c.name;
    }

    struct TextCase {
        const char* name;
        void (*set)(const std::string&);
        std::string (*take)();
        std::string (*get)();
    };
    const TextCase texts[] = {
        {"friend shop", setFriendData, takeFriendData, getFriendData},
        {"lottery odds", setRouletteValance, takeRouletteValance, getRouletteValance},
        {"social sync", setSyncSocialData, takeSyncSocialData, getSyncSocialData},
        {"social action", setSocialActionResult, takeSocialActionResult, getSocialActionResult},
        {"friend list", setSyncFriendList, takeSyncFriendList, getSyncFriendList},
        {"own social", setLoadSocialData, takeLoadSocialData, getLoadSocialData},
        {"uploaded photo", setQvmUploadedProfileImgUrl, takeQvmUploadedProfileImgUrl,
         getQvmUploadedProfileImgUrl},
    };
    for (const TextCase& c : texts) {
        // Multi-byte text, so a setter or taker that cut or converted the bytes would fail the
        // comparison.
        c.set("친구 가게");
        EXPECT_EQ(c.take(), "친구 가게") << c.name;
        EXPECT_EQ(c.get(), "") << c.name;
        EXPECT_EQ(c.take(), "") << c.name;
    }
}

TEST_F(BridgeValuesTest, OnlyTheLaterOfTwoPostsIsSeen) {
    setCash(120);
    // Nobody read 120, and it is gone: the value is a single slot, not a queue.
    setCash(55);
    EXPECT_EQ(takeCash(), 55);
    setFriendData("friend_data_fail");
    setFriendData("shop");
    EXPECT_EQ(getFriendData(), "shop");
}

TEST_F(BridgeValuesTest, ACopyOutlivesTheNextPost) {
    setSyncFriendList("friend_list|1");
    // The getters return std::string by value, as the function pointer types in TextCase require,
    // so this text has its own storage.
    std::string copy = getSyncFriendList();
    setSyncFriendList("friend_list|2");
    EXPECT_EQ(copy, "friend_list|1");
    EXPECT_EQ(getSyncFriendList(), "friend_list|2");
}

}  // namespace
