#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"

namespace engine {
namespace {

TEST(ColliderTest, BoxFollowsTheParentsPositionScaleAndTurn) {
    World w;
    GameObject& parent = w.createObject("parent");
    parent.transform().setPosition({5, 3, 0});
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& child = w.createObject("child", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    child.transform().setLocalEulerAngles({0, 0, 90});
    auto& box = child.addComponent<BoxCollider2D>();
    box.size = {2, 0.5f};
    box.offset = {0, 1};

    // The child stands at world (7, 3), scaled 2 and turned a quarter: its own x axis runs along
    // world y and its own y axis along world -x. So the box is centred at (5, 3), 1 wide and 4
    // high in world units.
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{5, 3}, true},     {{5.6f, 3}, false}, {{5.45f, 4.9f}, true},
        {{5, 5.1f}, false}, {{7, 3}, false},    {{4.45f, 1.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(box.overlapPoint(c.point), c.inside);
    }
    const Bounds2D b = box.worldBounds();
    EXPECT_NEAR(b.min.x, 4.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, 5.5f, 1e-4f);
    EXPECT_NEAR(b.min.y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 5.0f, 1e-4f);

    parent.transform().setPosition({0, 0, 0});
    EXPECT_FALSE(box.overlapPoint({5, 3}));
    EXPECT_TRUE(box.overlapPoint({0, 0}));
}

TEST(ColliderTest, CircleScalesWithTheLargerAxisAndFlattenedShapesHitNothing) {
    World w;
    GameObject& bubble = w.createObject("bubble");
    bubble.transform().setPosition({2, 2, 0});
    bubble.transform().setLocalScale({0.5f, 2, 1});
    auto& circle = bubble.addComponent<CircleCollider2D>();
    circle.radius = 0.5f;
    EXPECT_FLOAT_EQ(circle.worldRadius(), 1.0f);
    EXPECT_TRUE(circle.overlapPoint({2.99f, 2}));
    EXPECT_FALSE(circle.overlapPoint({2.8f, 2.8f}));
    EXPECT_EQ(circle.worldBounds().min.x, 1.0f);

    bubble.transform().setLocalScale({0, 0, 1});  // a bubble that has not grown yet
    EXPECT_FALSE(circle.overlapPoint({2, 2}));
    auto& box = bubble.addComponent<BoxCollider2D>();
    EXPECT_FALSE(box.overlapPoint({2, 2}));
}

}  // namespace
}  // namespace engine
