// Hand-over timing of delays and calls.
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "engine/scene_fixture.h"

namespace {

using enginetest::SceneFixture;
using ActionTest = SceneFixture;

TEST_F(ActionTest, ShortDelayThenCallFiresOnTheNextFrame) {
    auto node = engine::Node::create();
    scene->addChild(node.get());
    uint64_t firedAt = 0;
    node->runAction(
        engine::Sequence::create(engine::Delay::create(0.01f),
                                 engine::Call::create([&] { firedAt = director().frameCount(); })));
    uint64_t startedAt = director().frameCount();
    frames(3);
    EXPECT_EQ(firedAt, startedAt + 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
