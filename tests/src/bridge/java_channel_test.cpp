// The JNI path of the requests: attaching threads, failed lookups, exceptions and the
// local references a busy frame would otherwise pile up.
#include "bridge/java_channel.h"

#include <gtest/gtest.h>

#include <thread>

#include "bridge/java_requests.h"
#include "engine/platform/log.h"
#include "fake_jni_kit.h"
#include "testkit/java_recorder.h"

namespace {

using Call = FakeJni::Call;

// Sends requests through the real channel into a FakeJni and checks what reached Java, how often
// threads were attached and which references were left. SetUp gives the channel the fake's VM, and
// TearDown takes it back before the fake member is destroyed, so the channel does not keep a
// pointer to a dead VM. Tests that need another VM, or none, set that up themselves.
class JavaChannelTest : public ::testing::Test {
  protected:
    void SetUp() override { setBridgeJavaVm(fake.vm()); }
    void TearDown() override { setBridgeJavaVm(nullptr); }

    FakeJni fake;
};

// Uses TEST rather than the fixture, so no VM is handed over. It relies on other tests having set
// the VM back to null.
TEST(JavaChannelNoVm, RequestsAreSilentNoOps) {
    FakeJni fake;  // present, but the load hook never kept a VM
    engine::LogCapture log;
    java_doPayment(650);
    java_showWebView("home");
    EXPECT_EQ(log.count(), 0u);
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(JavaChannelTest, CallsTheMethodOnTheAttachedThread) {
    java_doPayment(650);
    java_showWebView("home");
    EXPECT_EQ(fake.calls, (std::vector<Call>{{"doPayment", "(I)V", "650"},
                                             {"showWebView", "(Ljava/lang/String;)V", "home"}}));
    EXPECT_EQ(fake.attaches, 0);
    EXPECT_EQ(fake.liveLocalRefs(), 0);
}

TEST_F(JavaChannelTest, ManyRequestsInOneFrameLeaveNoLocalRefs) {
    for (int i = 0; i < 1000; ++i) {
        java_playActivity(i % 2);
        java_cashHistory("1::1::0::lotto::99");
    }
    EXPECT_EQ(fake.calls.size(), 2000u);
    EXPECT_EQ(fake.liveLocalRefs(), 0);
    // Three calls of the fake create local references: FindClass, AllocObject and NewStringUTF.
    // The bound leaves room for one of each at a time, however many requests came before.
    EXPECT_LE(fake.peakLocalRefs, 3);
}

TEST_F(JavaChannelTest, AThreadWeAttachIsDetachedWhenItEnds) {
    // Only the constructing thread starts out attached, so the worker's first request must attach
    // it. The second finds it attached, hence one attach for two requests.
    std::thread worker([] {
        java_playActivity(1);
        java_playActivity(0);
    });
    worker.join();
    EXPECT_EQ(fake.attaches, 1);
    EXPECT_EQ(fake.detaches, 1);
    EXPECT_EQ(fake.calls.size(), 2u);
}

TEST_F(JavaChannelTest, FailedAttachDropsTheRequest) {
    fake.attachFails = true;
    std::thread worker([] { java_playActivity(1); });
    worker.join();
    EXPECT_TRUE(fake.calls.empty());
    // A thread that was not attached must not be detached either.
    EXPECT_EQ(fake.detaches, 0);
}

TEST_F(JavaChannelTest, FailedStepsAreClearedAndLoggedOnce) {
    struct Case {
        const char* method;  // one per row: each failure is logged once per method
        void (*script)(FakeJni&);
        bool called;
    };
    const Case cases[] = {
        {"noClassHere", [](FakeJni& f) { f.classMissing = true; }, false},
        {"noSuchMethod", [](FakeJni& f) { f.missingMethod = "noSuchMethod"; }, false},
        {"noString", [](FakeJni& f) { f.stringFails = true; }, false},
        {"noInstance", [](FakeJni& f) { f.allocFails = true; }, false},
        {"throwsInJava", [](FakeJni& f) { f.methodThrows = true; }, true},
    };
    for (const Case& c : cases) {
        // Becomes the current fake in place of the fixture's, so every row starts with clean flags
        // and counters.
        FakeJni f;
        setBridgeJavaVm(f.vm());
        c.script(f);
        engine::LogCapture log;
        jniJavaChannel().callText(c.method, "x");
        // The repeat shows that logging once does not stop the work: "throwsInJava" reaches Java
        // twice yet logs one line.
        jniJavaChannel().callText(c.method, "x");
        EXPECT_EQ(log.count(), 1u) << c.method;
        EXPECT_EQ(log.countContaining(c.method), 1u) << c.method;
        EXPECT_EQ(f.calls.size(), c.called ? 2u : 0u) << c.method;
        EXPECT_FALSE(f.exceptionPending()) << c.method;
        EXPECT_EQ(f.callsWhileExceptionPending, 0) << c.method;
        EXPECT_EQ(f.liveLocalRefs(), 0) << c.method;
    }
}

TEST_F(JavaChannelTest, AnInstalledRecorderTakesThePlaceOfJni) {
    {
        // Takes requests for as long as it lives. The inner block ends it, so the next request
        // goes through JNI again.
        JavaRecorder rec;
        java_playActivity(1);
        EXPECT_EQ(rec.calls(), (std::vector<JavaCall>{{"playActivity", "1", true}}));
        EXPECT_TRUE(fake.calls.empty());
    }
    java_playActivity(0);
    EXPECT_EQ(fake.calls, (std::vector<Call>{{"playActivity", "(I)V", "0"}}));
}

}  // namespace
