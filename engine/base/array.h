// A typed array of ref-counted objects that holds one reference per element.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

template <typename T>
class Array : public Ref {
  public:
    Array() = default;
    explicit Array(size_t capacity) { items_.reserve(capacity); }
    ~Array() override { removeAll(); }

    void append(T* object) {
        if (!object) return;
        object->retain();
        items_.push_back(object);
    }
    // Before the element at index; an index past the end appends.
    void insertAt(size_t index, T* object) {
        if (!object) return;
        object->retain();
        index = std::min(index, items_.size());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // Null for an index out of range, so a stale position never reads past the end.
    T* at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    T* last() const { return items_.empty() ? nullptr : items_.back(); }
    bool contains(const T* object) const {
        return std::find(items_.begin(), items_.end(), object) != items_.end();
    }
    long indexOf(const T* object) const {
        auto it = std::find(items_.begin(), items_.end(), object);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    void removeAt(size_t index) {
        if (index >= items_.size()) return;
        T* object = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    // Removes the first occurrence.
    void remove(T* object) {
        long i = indexOf(object);
        if (i >= 0) removeAt(static_cast<size_t>(i));
    }
    void removeAll() {
        std::vector<T*> items;
        items.swap(items_);
        for (T* object : items) object->release();
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<T*> items_;
};

}  // namespace engine
