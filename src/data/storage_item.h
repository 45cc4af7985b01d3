// One entry of the storage or the present list.
#pragma once

#include "engine/base/ref.h"

class StorageItem : public engine::Ref {
  public:
    StorageItem(int itemId, int count, int source) : itemId(itemId), count(count), source(source) {}
    ~StorageItem() override = default;

    int itemId;
    int count;
    int source;  // 0 stored object, 1 gift-box prize, 2 event gift from the app
};
