/*
 * Checks the conversion between screen pixels and world units, first with no camera in the world
 * and then through a real camera after a resize. The tests take a view from Camera::mainView(),
 * convert points both ways and compare them with expectNear. The screen size is static state that
 * outlives a test, so the fixture's destructor puts the reference size back.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

class CameraMappingTest : public ::testing::Test {
  protected:
    ~CameraMappingTest() override {
        Screen::setSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    }
    World world;
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CameraMappingTest, WithoutACameraTheReferenceFrameFillsTheScreen) {
    EXPECT_EQ(Camera::main(), nullptr);
    const CameraView view = Camera::mainView();
    // Screen pixels: origin top left, y down. World: origin bottom left, y up.
    expectNear(view.screenToWorldPoint({0, 0, 0}), {0, 7.68f, -10});
    expectNear(view.screenToWorldPoint({1024, 768, 0}), {10.24f, 0, -10});
    // Screen z is measured from the view's own z of -10, so a z of 10 lands on world z 0.
    expectNear(view.screenToWorldPoint({512, 384, 10}), {5.12f, 3.84f, 0});
    expectNear(view.worldToScreenPoint({1, 1, 0}), {100, 668, 10});
}

TEST_F(CameraMappingTest, MainCameraIsTheFirstEnabledOneOnAnActiveObject) {
    // Both unusable cameras are created before the good one, so taking simply the first camera
    // found would fail here.
    GameObject& hidden = world.createObject("hidden");
    hidden.addComponent<Camera>();
    hidden.setActive(false);
    GameObject& off = world.createObject("off");
    off.addComponent<Camera>().setEnabled(false);
    GameObject& cam = world.createObject("camera");
    cam.transform().setPosition({0, 0, -10});
    auto& camera = cam.addComponent<Camera>();
    camera.orthographicSize = 7.68f;
    EXPECT_EQ(Camera::main(), &camera);

    // 2048 x 1536 with size 7.68 keeps 100 pixels per unit, centred on the camera.
    Screen::setSize(2048, 1536);
    const CameraView view = Camera::mainView();
    expectNear(view.screenToWorldPoint({1024, 768, 0}), {0, 0, -10});
    // 1124 is 100 pixels right of the centre at 1024, and 668 is 100 pixels above 768: one unit
    // each way.
    expectNear(view.screenToWorldPoint({1124, 668, 0}), {1, 1, -10});
    for (Vec3 p : {Vec3{3.5f, -2.25f, 4}, Vec3{-7, 6, 0}}) {
        expectNear(view.screenToWorldPoint(view.worldToScreenPoint(p)), p);
    }
    Screen::setSize(0, -5);  // a minimised window
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

}  // namespace
}  // namespace engine
