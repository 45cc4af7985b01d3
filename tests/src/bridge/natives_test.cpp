// The registered natives: what lands in which bridge value, and when registration fails.
#include "bridge/natives.h"

#include <gtest/gtest.h>

#include <set>

#include "bridge/bridge_values.h"
#include "engine/platform/log.h"
#include "fake_jni_kit.h"
#include "native_getters.h"

namespace {

using TextNative = void (*)(JNIEnv*, jobject, jstring);
using IntNative = void (*)(JNIEnv*, jobject, jint);

// The bridge values belong to no test object, so they are reset on both sides of each test: before
// it, in case an earlier suite left something, and after it, so that nothing posted here reaches
// the next one.
class NativesTest : public ::testing::Test {
  protected:
    void SetUp() override { resetBridgeValues(); }
    void TearDown() override { resetBridgeValues(); }

    // Searches the table the fake recorded, so registerNatives must have succeeded first. An
    // unknown name throws, which gtest reports as a failure of the running test.
    const JNINativeMethod& native(const std::string& name) {
        for (const JNINativeMethod& m : fake.registered) {
            if (name == m.name) return m;
        }
        throw std::out_of_range(name);
    }
    // The pointer is called through a cast, so a name of the other kind would be called with the
    // wrong argument type. Pass only names from kTextNatives here and names from kIntNatives to
    // postInt.
    void postText(const std::string& name, jstring value) {
        reinterpret_cast<TextNative>(native(name).fnPtr)(fake.env(), nullptr, value);
    }
    void postInt(const std::string& name, jint value) {
        reinterpret_cast<IntNative>(native(name).fnPtr)(fake.env(), nullptr, value);
    }

    FakeJni fake;
};

TEST_F(NativesTest, EveryNativeStoresInItsOwnValue) {
    ASSERT_TRUE(registerNatives(fake.env()));
    EXPECT_EQ(fake.registeredOn, "com/quorvex/tamberlodge/qk/TamberLodgeQK");
    ASSERT_EQ(fake.registered.size(), 34u);
    EXPECT_EQ(fake.liveLocalRefs(), 0);

    // The set catches a name registered twice: 34 rows with one repeated would leave 33 names.
    std::set<std::string> seen;
    for (const JNINativeMethod& m : fake.registered) {
        seen.insert(m.name);
        bool isText = kTextNatives.count(m.name) == 1;
        ASSERT_TRUE(isText || kIntNatives.count(m.name) == 1) << m.name;
        EXPECT_STREQ(m.signature, isText ? "(Ljava/lang/String;)V" : "(I)V") << m.name;
    }
    EXPECT_EQ(seen.size(), 34u);

    // distinct values, so a native writing into a neighbour's value shows
    int n = 0;
    // One counter runs through both maps, so the integers go on where the texts stopped, negated.
    // The reading loops restart it at 0 and walk the same maps in the same order, which gives each
    // getter the number its native was sent.
    for (const auto& [name, getter] : kTextNatives) {
        postText(name, fake.javaString("값 " + std::to_string(++n)));
    }
    for (const auto& [name, getter] : kIntNatives) postInt(name, -(++n));
    n = 0;
    for (const auto& [name, getter] : kTextNatives) {
        EXPECT_EQ(getter(), "값 " + std::to_string(++n)) << name;
    }
    for (const auto& [name, getter] : kIntNatives) EXPECT_EQ(getter(), -(++n)) << name;

    resetBridgeValues();
    for (const auto& [name, getter] : kTextNatives) EXPECT_EQ(getter(), "") << name;
    for (const auto& [name, getter] : kIntNatives) EXPECT_EQ(getter(), 0) << name;
}

TEST_F(NativesTest, TextPassesByteForByteAndNullStoresEmpty) {
    ASSERT_TRUE(registerNatives(fake.env()));
    // modified UTF-8: an encoded NUL (C0 80) and a surrogate pair stay as Java sent them
    const std::string odd = "카페\xC0\x80\xED\xA0\xBD\xED\xB8\x80";
    postText("nativeSetFriendData", fake.javaString(odd));
    EXPECT_EQ(getFriendData(), odd);

    // Posted over a stored text, so an empty result means that null overwrote the value and was
    // not just skipped.
    postText("nativeSetFriendData", nullptr);
    EXPECT_EQ(getFriendData(), "");
}

TEST_F(NativesTest, RegistrationFailsCleanly) {
    struct Case {
        const char* name;
        bool classMissing;
        jint registerResult;
    };
    for (const Case& c : {Case{"class missing", true, 0}, Case{"table refused", false, -1}}) {
        // Each case takes its own fake, because the recorded table, the pending exception and the
        // reference count must start clean.
        FakeJni f;
        f.classMissing = c.classMissing;
        f.registerResult = c.registerResult;
        engine::LogCapture log;
        EXPECT_FALSE(registerNatives(f.env())) << c.name;
        EXPECT_EQ(log.count(), 1u) << c.name;
        EXPECT_TRUE(f.registered.empty()) << c.name;
        EXPECT_FALSE(f.exceptionPending()) << c.name;
        // JNI allows only a few calls while an exception is pending, so a failed class lookup has
        // to be cleared before registration goes on to log or release anything.
        EXPECT_EQ(f.callsWhileExceptionPending, 0) << c.name;
        EXPECT_EQ(f.liveLocalRefs(), 0) << c.name;
    }
}

}  // namespace
