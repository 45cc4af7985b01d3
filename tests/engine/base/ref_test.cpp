/*
 * Checks reference counting through the autorelease pool and the retaining array. Counted objects
 * raise a counter when made and lower it when destroyed, so the tests see exactly when the last
 * reference goes. Each test builds up owners, then drops handles, pool or list entries one by one
 * and reads the counter after each step.
 */
#include "engine/base/ref.h"

#include <gtest/gtest.h>

#include "engine/base/array.h"
#include "engine/base/autorelease_pool.h"

namespace {

// The counter belongs to the test and must outlive the objects, since the destructor writes to it.
struct Counted : engine::Ref {
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }
    int* alive_;
};

TEST(Ref, PoolDrainReleasesAutoreleasedObjects) {
    int alive = 0;
    // A plain pointer adds no reference: the count of 1 is the pool's. After the drain it points
    // to a destroyed object and must not be used.
    auto* a = engine::makeAutoreleased<Counted>(&alive);
    engine::RefPtr<Counted> kept(engine::makeAutoreleased<Counted>(&alive));
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(a->refCount(), 1u);
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(alive, 1);
    kept.reset();
    EXPECT_EQ(alive, 0);
}

TEST(Array, RetainsElementsUntilRemoved) {
    int alive = 0;
    auto list = engine::makeRef<engine::Array<Counted>>();
    auto first = engine::makeRef<Counted>(&alive);
    auto second = engine::makeRef<Counted>(&alive);
    list->append(first.get());
    list->append(second.get());
    list->append(first.get());
    // Dropping the handles leaves the list as the only owner.
    first.reset();
    second.reset();
    EXPECT_EQ(alive, 2);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(list->at(0), list->at(2));
    EXPECT_EQ(list->at(3), nullptr);

    list->remove(list->at(0));  // the first occurrence only
    ASSERT_EQ(list->count(), 2u);
    // The first object is still alive through its second entry. The list is now second, first, so
    // removing index 0 destroys the second object.
    EXPECT_EQ(alive, 2);
    list->removeAt(0);
    EXPECT_EQ(alive, 1);
    list->removeAll();
    EXPECT_EQ(alive, 0);
}

TEST(Array, InsertsBeforeAnIndexAndAppendsPastTheEnd) {
    int alive = 0;
    auto list = engine::makeRef<engine::Array<Counted>>();
    auto a = engine::makeRef<Counted>(&alive);
    auto b = engine::makeRef<Counted>(&alive);
    auto c = engine::makeRef<Counted>(&alive);
    list->append(b.get());
    list->insertAt(0, a.get());
    // An index past the end appends, so c lands at 2 and not at 9.
    list->insertAt(9, c.get());
    // A null element is ignored, and the count stays at 3.
    list->insertAt(1, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(list->at(0), a.get());
    EXPECT_EQ(list->at(1), b.get());
    EXPECT_EQ(list->at(2), c.get());
    a.reset();
    EXPECT_EQ(alive, 3);
    list->removeAll();
    // Only a dies with the list's reference, as its handle was reset; b and c still have theirs.
    EXPECT_EQ(alive, 2);
}

}  // namespace
