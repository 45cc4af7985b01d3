// Requests to the activity class over JNI, each on a fresh instance.
#include "bridge/java_channel.h"

#include <atomic>

#include "bridge/bridge_log.h"
#include "bridge/jni_names.h"

namespace {

// Carries a request, a Java method name with one int or one string, to the activity class, and
// lets another channel stand in for that path. javaChannel() picks the installed channel or else
// the JNI one, which attaches the calling thread if needed, looks up class and method afresh,
// makes an instance and calls the method on it. setBridgeJavaVm has to store the VM before a JNI
// request can get through. Callers get no error back: without a VM or an environment a request
// ends silently, and later failures go to the log.
std::atomic<JavaVM*> gBridgeVm{nullptr};
// Not owned: installing only swaps the pointer, so a channel must stay alive until another one, or
// nullptr, has replaced it.
std::atomic<JavaChannel*> gInstalled{nullptr};

// A thread we attached is detached when it ends; the JVM cannot exit while a native
// thread it knows of is still attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};

JNIEnv* attachedEnv(JavaVM* vm) {
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        return nullptr;
    }
    // Only a thread attached just above gets here, so a thread that Java started is never detached
    // by us. Later requests on the same thread already return at JNI_OK.
    thread_local AttachedThread attached;
    attached.vm = vm;
    return env;
}

// Java exceptions must not stay pending past our call; the game learns of a failed
// request only through a missing answer anyway.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

class JniChannel : public JavaChannel {
  public:
    void callInt(const char* method, int argument) override {
        jvalue value;
        value.i = argument;
        call(method, kIntSignature, value, nullptr);
    }

    void callText(const char* method, const std::string& argument) override {
        call(method, kTextSignature, jvalue{}, &argument);
    }

  private:
    // For an int request, value arrives filled and text is null. For a text request, value is
    // filled below, once the Java string exists.
    static void call(const char* method, const char* signature, jvalue value,
                     const std::string* text) {
        JavaVM* vm = gBridgeVm.load();
        if (vm == nullptr) return;
        JNIEnv* env = attachedEnv(vm);
        if (env == nullptr) return;

        jclass activity = env->FindClass(kActivityClass);
        if (clearException(env) || activity == nullptr) {
            fail("class", method, "activity class not found");
            return;
        }
        jmethodID id = env->GetMethodID(activity, method, signature);
        if (clearException(env) || id == nullptr) {
            env->DeleteLocalRef(activity);
            fail("method", method, std::string("no method ") + signature);
            return;
        }
        jstring string = nullptr;
        if (text != nullptr) {
            string = env->NewStringUTF(text->c_str());
            if (clearException(env) || string == nullptr) {
                env->DeleteLocalRef(activity);
                fail("string", method, "could not make the argument string");
                return;
            }
            value.l = string;
        }
        // AllocObject runs no constructor, so the method called next sees instance fields at their
        // Java defaults.
        jobject instance = env->AllocObject(activity);
        if (clearException(env) || instance == nullptr) {
            if (string != nullptr) env->DeleteLocalRef(string);
            env->DeleteLocalRef(activity);
            fail("instance", method, "could not make an activity instance");
            return;
        }
        env->CallVoidMethodA(instance, id, &value);
        if (clearException(env)) fail("threw", method, "Java threw an exception");
        // A natively attached thread may not return to Java for a long time, and its local
        // references would pile up until then. That is why each way out deletes the ones made so
        // far.
        env->DeleteLocalRef(instance);
        if (string != nullptr) env->DeleteLocalRef(string);
        env->DeleteLocalRef(activity);
    }

    static void fail(const char* stage, const char* method, const std::string& what) {
        // The key joins stage and method, as in "method:doPayment", so two kinds of failure of one
        // request count as different messages.
        bridgeLogOnce(std::string(stage) + ":" + method,
                      std::string("request ") + method + " dropped: " + what);
    }
};

}  // namespace

JavaChannel& jniJavaChannel() {
    static JniChannel channel;
    return channel;
}

JavaChannel& javaChannel() {
    JavaChannel* installed = gInstalled.load();
    return installed != nullptr ? *installed : jniJavaChannel();
}

JavaChannel* installJavaChannel(JavaChannel* channel) {
    return gInstalled.exchange(channel);
}

void setBridgeJavaVm(JavaVM* vm) {
    gBridgeVm.store(vm);
}

JavaVM* bridgeJavaVm() {
    return gBridgeVm.load();
}
