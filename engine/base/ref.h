// Reference counting shared by every engine object and every game record.
// A Ref starts with one reference owned by its creator; autorelease() hands that
// reference to the pool drained at the end of the frame.
#pragma once

#include <cstdint>
#include <utility>

namespace engine {

class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refCount_; }
    // Deletes the object when the last reference goes.
    void release();
    // Gives one reference to the current autorelease pool; returns this.
    Ref* autorelease();

    uint32_t refCount() const { return refCount_; }

  private:
    uint32_t refCount_ = 1;
};

// Creates a T that the autorelease pool owns, the usual way engine objects are made.
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// An owning handle: holds one reference for as long as it lives.
template <typename T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Retains: the pointer may be borrowed or autoreleased.
    RefPtr(T* object) : ptr_(object) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (ptr_) ptr_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }

    // Takes over a reference the caller already owns (a fresh `new`), without retaining.
    static RefPtr adopt(T* object) {
        RefPtr p;
        p.ptr_ = object;
        return p;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() { *this = RefPtr(); }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.ptr_ == b; }

  private:
    T* ptr_ = nullptr;
};

// Hands the handle's reference to the frame's pool instead of dropping it now, so
// a raw pointer taken from it just before stays good until the frame ends.
template <typename T>
void releaseAtFrameEnd(RefPtr<T>& held) {
    if (!held) return;
    held->retain();
    held->autorelease();
    held.reset();
}

// Makes a T held by a RefPtr (no pool involved).
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace engine
