/*
 * Drives the shared pointer with press, moveTo and release, steps the world so that the calls go
 * out, and reads what the objects received from one common log. Tappable objects pair a box
 * collider, which decides whether they are hit, with a Recorder, which writes down each call and
 * offers a draw order for breaking ties. Screen positions are worked out from world points through
 * the main view, so the tests can place objects and taps in the same units.
 */
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes "<object>:<call>" for each call point it receives.
class Recorder : public Component {
  public:
    // Recorders share the log by reference, which is what shows the order of calls across objects
    // and across components of one object.
    Recorder(std::vector<std::string>& log, std::optional<int> order = std::nullopt)
        : log_(log), order_(order) {}

    void start() override { write("start"); }
    // The entry is written before the handler runs, so it is there even when the handler destroys
    // this object.
    void onPointerDown() override {
        write("down");
        if (onDown) onDown();
    }
    void onPointerDrag() override { write("drag"); }
    void onPointerUp() override { write("up"); }
    // Without a value the object counts as drawing nothing, which loses to any drawn object at the
    // same depth.
    std::optional<int> drawOrder() const override { return order_; }

    std::function<void()> onDown;

  private:
    void write(const char* what) { log_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& log_;
    std::optional<int> order_;
};

class PointerInputTest : public ::testing::Test {
  protected:
    GameObject& tappable(const std::string& name, Vec3 at, std::optional<int> order = {}) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider2D>();
        o.addComponent<Recorder>(log, order);
        return o;
    }
    // No camera is created in these tests, so at the reference screen size world (2, 2) becomes
    // pixel (200, 568).
    static Vec2 screenOf(Vec3 world) {
        const Vec3 s = Camera::mainView().worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Press and release each get a step of their own, so the press is handled while the pointer is
    // still held.
    void tapAt(Vec3 at) {
        pointer.press(screenOf(at));
        world.step(kFrame);
        pointer.release(screenOf(at));
        world.step(kFrame);
    }
    std::vector<std::string> downs() const {
        std::vector<std::string> out;
        for (const auto& l : log) {
            if (l.ends_with(":down")) out.push_back(l);
        }
        return out;
    }

    World world;
    PointerInput& pointer = PointerInput::get();
    std::vector<std::string> log;
};

TEST_F(PointerInputTest, PressGoesToTheNearestThenTheTopmostHit) {
    struct Case {
        float zA;
        std::optional<int> orderA;
        float zB;
        std::optional<int> orderB;
        const char* expected;
    };
    // Lower z is nearer. In the first row B at -1 beats A at 0, although A has draw order 5 and B
    // has none. The first four rows are two mirrored pairs, so the order of creation cannot decide
    // the result.
    const Case cases[] = {
        {0, 5, -1, std::nullopt, "B:down"},  // nearer wins over drawn on top
        {-1, std::nullopt, 0, 5, "A:down"},
        {0, 2, 0, 7, "B:down"},  // same depth: drawn on top wins
        {0, 7, 0, 2, "A:down"},
        {0, 0, 0, std::nullopt, "A:down"},  // something drawn beats nothing drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        log.clear();
        GameObject& a = tappable("A", {3, 3, c.zA}, c.orderA);
        GameObject& b = tappable("B", {3.2f, 3.2f, c.zB}, c.orderB);
        tapAt({3.1f, 3.1f, 0});
        EXPECT_EQ(downs(), std::vector<std::string>{c.expected});
        // The cases share one world, so both objects must be gone before the next pair is placed
        // at the same spot.
        world.destroy(a);
        world.destroy(b);
        world.step(kFrame);
    }
}

TEST_F(PointerInputTest, StartPrecedesTheFirstPointerCall) {
    tappable("A", {2, 2, 0});
    pointer.press(screenOf({2, 2, 0}));
    world.step(kFrame);  // the object's first frame: input comes before the frame's starts
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "A:start");
    EXPECT_EQ(log[1], "A:down");
}

TEST_F(PointerInputTest, DragEveryHeldFrameAndReleaseToThePressedObject) {
    tappable("A", {2, 2, 0});
    tappable("B", {6, 2, 0});
    // Lets both objects start first, so that after the clear the log holds pointer calls alone.
    world.step(kFrame);
    log.clear();

    pointer.press(screenOf({2, 2, 0}));
    world.step(kFrame);
    EXPECT_TRUE(pointer.isDown());
    for (int i = 1; i <= 3; ++i) {
        pointer.moveTo(screenOf({2.0f + i, 2, 0}));
        world.step(kFrame);
    }
    world.step(kFrame);  // held without moving still drags
    pointer.moveTo(screenOf({6, 2, 0}));
    pointer.release(screenOf({6, 2, 0}));  // over B
    world.step(kFrame);

    // Three moves and one still frame account for four drags. The fifth comes from the step that
    // handles the press or the one that handles the release. B gets nothing, although the release
    // happens over it.
    const std::vector<std::string> expected{"A:down", "A:drag", "A:drag", "A:drag",
                                            "A:drag", "A:drag", "A:up"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(pointer.isDown());
    EXPECT_EQ(pointer.pressedObject(), nullptr);
    EXPECT_EQ(pointer.screenPosition(), screenOf({6, 2, 0}));
    world.step(kFrame);
    EXPECT_EQ(log.size(), expected.size());
}

TEST_F(PointerInputTest, HandlersMayDestroyTheirObjectOrOthersMidCall) {
    GameObject& a = tappable("A", {2, 2, 0});
    auto& second = a.addComponent<Recorder>(log);
    GameObject& other = tappable("other", {8, 2, 0});
    // getComponent returns the Recorder added first. Its handler destroys the object while the
    // second Recorder on it is still waiting for the same press.
    a.getComponent<Recorder>()->onDown = [&] {
        world.destroy(a);
        world.destroy(other);
    };
    second.onDown = [] { FAIL() << "a destroyed object got a further call"; };

    pointer.press(screenOf({2, 2, 0}));
    world.step(kFrame);
    // Moving and releasing after the object is gone shows that the pointer no longer calls what it
    // had pressed.
    pointer.moveTo(screenOf({3, 2, 0}));
    world.step(kFrame);
    pointer.release(screenOf({3, 2, 0}));
    world.step(kFrame);

    EXPECT_EQ(downs(), std::vector<std::string>{"A:down"});
    for (const auto& l : log) EXPECT_FALSE(l.ends_with(":drag") || l.ends_with(":up")) << l;
    EXPECT_EQ(world.find("A"), nullptr);
    EXPECT_EQ(world.find("other"), nullptr);
}

TEST_F(PointerInputTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    // The two nearer objects are ruled out for different reasons, hidden by being inactive and
    // front by its disabled collider, which leaves the farthest one to take the tap.
    GameObject& front = tappable("front", {2, 2, -1});
    tappable("back", {2, 2, 0});
    GameObject& hidden = tappable("hidden", {2, 2, -2});
    hidden.setActive(false);
    front.getComponent<BoxCollider2D>()->setEnabled(false);
    tapAt({2, 2, 0});
    EXPECT_EQ(downs(), std::vector<std::string>{"back:down"});
    EXPECT_EQ(pointer.hitTest({5, 5}), nullptr);
}

TEST_F(PointerInputTest, ChildColliderFollowsItsParent) {
    GameObject& group = world.createObject("group");
    GameObject& child = world.createObject("child", &group);
    child.transform().setLocalPosition({1, 0, 0});
    child.addComponent<CircleCollider2D>();
    child.addComponent<Recorder>(log);
    group.transform().setPosition({4, 5, 0});
    // (1, 0) is the child's local position, where nothing must be hit. With the group at (4, 5)
    // the child stands at (5, 5).
    tapAt({1, 0, 0});
    EXPECT_TRUE(downs().empty());
    tapAt({5, 5, 0});
    EXPECT_EQ(downs(), std::vector<std::string>{"child:down"});
}

}  // namespace
}  // namespace engine
