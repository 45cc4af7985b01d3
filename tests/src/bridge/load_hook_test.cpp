// The load hook: which JNI version it asks for and what a failure leaves behind.
#include "bridge/load_hook.h"

#include <gtest/gtest.h>

#include "bridge/java_channel.h"
#include "bridge/jni_support.h"
#include "engine/platform/log.h"
#include "fake_jni_kit.h"

namespace {

// Runs the load hook against a FakeJni and checks its result, the registered table and the VM it
// keeps. The VM is kept in two places, the request channel and JniSupport, so TearDown clears both
// before another test runs.
class LoadHookTest : public ::testing::Test {
  protected:
    void TearDown() override {
        setBridgeJavaVm(nullptr);
        JniSupport::setJavaVm(nullptr);
    }
};

TEST_F(LoadHookTest, LoadsAtJni14AndKeepsTheVm) {
    FakeJni fake;
    // 0x10004 is JNI_VERSION_1_4: major version 1 in the upper half, minor version 4 in the lower.
    EXPECT_EQ(bridgeOnLoad(fake.vm()), 0x10004);
    EXPECT_EQ(fake.registered.size(), 34u);
    EXPECT_EQ(bridgeJavaVm(), fake.vm());
    EXPECT_EQ(JniSupport::javaVm(), fake.vm());
}

TEST_F(LoadHookTest, AnyFailedStepFailsTheLoad) {
    struct Case {
        const char* name;
        void (*script)(FakeJni&);
    };
    const Case cases[] = {
        {"no JNI 1.4 environment", [](FakeJni& f) { f.getEnvFails = true; }},
        {"no VM from the environment", [](FakeJni& f) { f.getJavaVmFails = true; }},
        {"activity class missing", [](FakeJni& f) { f.classMissing = true; }},
        {"table refused", [](FakeJni& f) { f.registerResult = -1; }},
    };
    for (const Case& c : cases) {
        FakeJni fake;
        c.script(fake);
        engine::LogCapture log;
        // -1 is JNI_ERR, which makes the VM refuse the library. The checks below also want one log
        // line and no exception left pending.
        EXPECT_EQ(bridgeOnLoad(fake.vm()), -1) << c.name;
        EXPECT_EQ(log.count(), 1u) << c.name;
        EXPECT_TRUE(fake.registered.empty()) << c.name;
        EXPECT_FALSE(fake.exceptionPending()) << c.name;
        EXPECT_EQ(fake.callsWhileExceptionPending, 0) << c.name;
        setBridgeJavaVm(nullptr);
    }
}

}  // namespace
