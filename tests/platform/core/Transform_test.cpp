// Transforms: world and local forms, reparenting, zero scale.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// Compares each axis with a small tolerance, since rotation leaves rounding errors.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Both objects start as roots, so each test decides how and when they are joined.
class TransformTest : public ::testing::Test {
protected:
    World world;
    GameObject& parent = world.createObject("parent");
    GameObject& child = world.createObject("child");
};

TEST_F(TransformTest, WorldPlacementFollowsTheParentChain) {
    parent.transform().setPosition({2, 1, 0});
    parent.transform().setLocalEulerAngles({0, 0, 90});
    parent.transform().setLocalScale({2, 2, 1});
    child.transform().setParent(&parent.transform(), false);
    child.transform().setLocalPosition({1, 0, 0});
    // Scale is applied first, then rotation, then translation: {1, 0, 0} doubles to {2, 0, 0},
    // turns by 90 degrees to {0, 2, 0} and moves by {2, 1, 0} to {2, 3, 0}.
    expectNear(child.transform().position(), {2, 3, 0});
    EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);
    expectNear(child.transform().lossyScale(), {2, 2, 1});
    child.transform().setPosition({0, 0, 0});
    // The same steps undone in reverse: the offset {-2, -1, 0} turns back to {-1, 2, 0} and is
    // halved.
    expectNear(child.transform().localPosition(), {-0.5f, 1, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    parent.transform().setPosition({5, 5, 0});
    parent.transform().setLocalEulerAngles({0, 0, 30});
    child.transform().setPosition({1, 2, 0});

    // With true the world placement stays, so the child's world angle is still 0 under a parent
    // turned by 30 degrees. With false, further down, the local values stay and the parent's 30
    // degrees show up in the world angle.
    child.transform().setParent(&parent.transform(), true);
    expectNear(child.transform().position(), {1, 2, 0});
    EXPECT_NEAR(child.transform().eulerAngles().z, 0, 1e-3);

    child.transform().setParent(nullptr, true);
    child.transform().setLocalPosition({1, 2, 0});
    child.transform().setParent(&parent.transform(), false);
    expectNear(child.transform().localPosition(), {1, 2, 0});
    EXPECT_NEAR(child.transform().eulerAngles().z, 30, 1e-3);
}

TEST_F(TransformTest, ZeroScaleIsNeverInverted) {
    // Keeping the world position would mean dividing x = 3 by a scale of 0. The flattened axis
    // gives 0 instead, and y is still converted as usual.
    parent.transform().setLocalScale({0, 1, 1});
    child.transform().setPosition({3, 4, 0});
    child.transform().setParent(&parent.transform(), true);
    Vec3 local = child.transform().localPosition();
    EXPECT_TRUE(std::isfinite(local.x));
    EXPECT_EQ(local.x, 0.0f);
    EXPECT_NEAR(local.y, 4, 1e-5);
    EXPECT_TRUE(std::isfinite(child.transform().localScale().x));
}

TEST_F(TransformTest, ParentingUnderItsOwnChildIsRefused) {
    child.transform().setParent(&parent.transform());
    // Accepting this would close a loop in which walking up the parents never ends. The call
    // leaves both links as they were.
    parent.transform().setParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
    struct Flag : Component {
        bool on = false;
        void onEnable() override { on = true; }
        void onDisable() override { on = false; }
    };
    // The child is still active here, so onEnable has already set the flag. The move under the
    // inactive parent must call onDisable.
    auto& f = child.addComponent<Flag>();
    parent.setActive(false);
    child.transform().setParent(&parent.transform());
    EXPECT_FALSE(f.on);
    EXPECT_FALSE(child.activeInHierarchy());
}

// Different angle triples can describe the same rotation, so the matrices are compared, not the
// angles.
TEST(EulerTest, RoundTripsThroughRotationMatrices) {
    for (Vec3 e : {Vec3{0, 0, 0}, Vec3{0, 0, 270}, Vec3{10, 20, 30}, Vec3{350, 45, 120}}) {
        Vec3 back = Rotation::fromEuler(e).toEuler();
        Rotation a = Rotation::fromEuler(e);
        Rotation b = Rotation::fromEuler(back);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], 1e-4);
        }
    }
    // Angles come back without a negative sign: -90 is reported as 270.
    EXPECT_NEAR(Rotation::fromEuler({0, 0, -90}).toEuler().z, 270, 1e-3);
}

}  // namespace
