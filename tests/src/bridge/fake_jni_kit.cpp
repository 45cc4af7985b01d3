// The scripted JNI environment.
#include "fake_jni_kit.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {
// Answers JNI calls from tables of captureless lambdas, which cannot carry state and so find their
// FakeJni through this pointer. The constructor fills the tables and makes the new object current;
// the destructor puts the one before it back. A call first counts itself if an exception is
// pending, then either follows a scripted failure or hands out a made-up handle and records what
// it was given. Tests set the failure flags before running bridge code and read the counters and
// the call list afterwards.
FakeJni* gCurrent = nullptr;
}

// A JNI call made with no fake alive ends in a logic_error instead of a null dereference.
FakeJni& FakeJni::self() {
    if (gCurrent == nullptr) throw std::logic_error("no FakeJni alive");
    return *gCurrent;
}

// Handles are numbers from a counter and must not be dereferenced: the first is 0x1000, the next
// 0x1010. The peak is updated after the insert, so it includes the new reference.
jobject FakeJni::newLocalRef() {
    auto ref = reinterpret_cast<jobject>(nextHandle_);
    nextHandle_ += 0x10;
    localRefs_.insert(ref);
    peakLocalRefs = std::max(peakLocalRefs, liveLocalRefs());
    return ref;
}

// Counts the misuse instead of stopping, so the test can run to its end and then expect 0.
void FakeJni::enter() {
    if (exceptionPending_) ++callsWhileExceptionPending;
}

// Draws from the same counter as the local references, so the handles cannot collide in strings_.
// It is not entered in localRefs_: it does not count as live, and passing it to DeleteLocalRef
// throws.
jstring FakeJni::javaString(const std::string& modifiedUtf8) {
    auto ref = reinterpret_cast<jstring>(nextHandle_);
    nextHandle_ += 0x10;
    strings_[ref] = modifiedUtf8;
    return ref;
}

// Fakes may nest, as when a test builds one while its fixture holds another. They must be
// destroyed in reverse order, or previous_ would bring back the wrong one.
FakeJni::FakeJni() : previous_(gCurrent) {
    gCurrent = this;
    attachedThreads_.insert(std::this_thread::get_id());

    functions_.FindClass = [](JNIEnv*, const char* name) -> jclass {
        FakeJni& f = self();
        f.enter();
        if (f.classMissing) {
            f.raise();
            return nullptr;
        }
        jobject ref = f.newLocalRef();
        // Kept under the class handle so that RegisterNatives can report which class the table
        // went to.
        f.strings_[ref] = name;
        return static_cast<jclass>(ref);
    };
    functions_.GetMethodID = [](JNIEnv*, jclass, const char* name,
                                const char* signature) -> jmethodID {
        FakeJni& f = self();
        f.enter();
        if (name == f.missingMethod) {
            f.raise();
            return nullptr;
        }
        f.methodNames_.push_back(name);
        // The size after the push, so the first id is 1 and no valid id equals the nullptr that
        // means failure.
        auto id = reinterpret_cast<jmethodID>(f.methodNames_.size());
        f.methods_[id] = Call{name, signature, ""};
        return id;
    };
    functions_.NewStringUTF = [](JNIEnv*, const char* utf) -> jstring {
        FakeJni& f = self();
        f.enter();
        if (f.stringFails) {
            f.raise();
            return nullptr;
        }
        jobject ref = f.newLocalRef();
        f.strings_[ref] = utf;
        return static_cast<jstring>(ref);
    };
    functions_.AllocObject = [](JNIEnv*, jclass) -> jobject {
        FakeJni& f = self();
        f.enter();
        if (f.allocFails) {
            f.raise();
            return nullptr;
        }
        return f.newLocalRef();
    };
    functions_.CallVoidMethodA = [](JNIEnv*, jobject, jmethodID id, const jvalue* args) {
        FakeJni& f = self();
        f.enter();
        // A copy, so the argument filled in below stays out of the method table and the next call
        // starts blank. An id that was not handed out makes at() throw.
        Call call = f.methods_.at(id);
        if (call.signature == "(I)V") {
            call.argument = std::to_string(args[0].i);
        } else {
            // Every signature other than "(I)V" is treated as taking one String.
            call.argument = f.strings_.at(args[0].l);
        }
        // Recorded before the exception is raised, so a method that throws still counts as called.
        f.calls.push_back(call);
        if (f.methodThrows) f.raise();
    };
    functions_.DeleteLocalRef = [](JNIEnv*, jobject ref) {
        FakeJni& f = self();
        // JNI allows this call with an exception pending, so there is no enter(). Erasing nothing
        // means the reference was already deleted or was not a local one.
        if (f.localRefs_.erase(ref) == 0) throw std::logic_error("deleted a ref twice");
    };
    functions_.ExceptionCheck = [](JNIEnv*) -> jboolean {
        return self().exceptionPending_ ? JNI_TRUE : JNI_FALSE;
    };
    functions_.ExceptionClear = [](JNIEnv*) {
        FakeJni& f = self();
        if (f.exceptionPending_) ++f.exceptionsCleared;
        f.exceptionPending_ = false;
    };
    functions_.RegisterNatives = [](JNIEnv*, jclass cls, const JNINativeMethod* methods,
                                    jint count) -> jint {
        FakeJni& f = self();
        f.enter();
        if (f.registerResult < 0) {
            f.raise();
            return f.registerResult;
        }
        f.registeredOn = f.strings_.at(cls);
        // Copies the entries, but the name and signature pointers inside them still belong to the
        // caller.
        f.registered.assign(methods, methods + count);
        return f.registerResult;
    };
    functions_.GetJavaVM = [](JNIEnv*, JavaVM** vm) -> jint {
        FakeJni& f = self();
        f.enter();
        if (f.getJavaVmFails) return JNI_ERR;
        *vm = f.vm();
        return JNI_OK;
    };
    functions_.GetStringUTFChars = [](JNIEnv*, jstring s, jboolean* isCopy) -> const char* {
        FakeJni& f = self();
        f.enter();
        if (isCopy != nullptr) *isCopy = JNI_TRUE;
        const std::string& text = f.strings_.at(s);
        // One byte more than the text for the terminator; ReleaseStringUTFChars frees the array
        // with the matching delete[].
        char* chars = new char[text.size() + 1];
        std::memcpy(chars, text.c_str(), text.size() + 1);
        return chars;
    };
    functions_.GetStringUTFLength = [](JNIEnv*, jstring s) -> jsize {
        FakeJni& f = self();
        f.enter();
        return static_cast<jsize>(f.strings_.at(s).size());
    };
    functions_.ReleaseStringUTFChars = [](JNIEnv*, jstring, const char* chars) { delete[] chars; };
    env_.functions = &functions_;

    invoke_.GetEnv = [](JavaVM*, void** env, jint version) -> jint {
        FakeJni& f = self();
        // Checked before the attachment, so a wrong version gives JNI_EVERSION even on a detached
        // thread.
        if (f.getEnvFails || version != JNI_VERSION_1_4) return JNI_EVERSION;
        if (f.attachedThreads_.count(std::this_thread::get_id()) == 0) return JNI_EDETACHED;
        *env = f.env();
        return JNI_OK;
    };
    invoke_.AttachCurrentThread = [](JavaVM*, void** env, void*) -> jint {
        FakeJni& f = self();
        if (f.attachFails) return JNI_ERR;
        f.attachedThreads_.insert(std::this_thread::get_id());
        ++f.attaches;
        *env = f.env();
        return JNI_OK;
    };
    invoke_.DetachCurrentThread = [](JavaVM*) -> jint {
        FakeJni& f = self();
        f.attachedThreads_.erase(std::this_thread::get_id());
        ++f.detaches;
        return JNI_OK;
    };
    vm_.functions = &invoke_;
}

FakeJni::~FakeJni() {
    gCurrent = previous_;
}
