// Object lifecycle: creation calls, start order, deferred destroy, activation, single instances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// Shared by the components below as one list, so the order of calls across several objects can be
// compared. SetUp() empties it, since it outlives each test's world.
std::vector<std::string> g_calls;

// Logs each lifecycle call as "tag.call"; distinct tags tell several recorders apart.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    void awake() override { g_calls.push_back(tag_ + ".awake"); }
    void onEnable() override { g_calls.push_back(tag_ + ".enable"); }
    void onDisable() override { g_calls.push_back(tag_ + ".disable"); }
    void start() override { g_calls.push_back(tag_ + ".start"); }
    void update() override { g_calls.push_back(tag_ + ".update"); }
    void onDestroy() override { g_calls.push_back(tag_ + ".destroy"); }
    std::string tag_;
};

class Service : public Component {
public:
    // A function-local static, so the slot outlasts scenes and worlds and later copies meet the
    // same reference.
    static Ref<Service>& slot() {
        static Ref<Service> s;
        return s;
    }
    void awake() override {
        // A copy that fails to claim the slot returns before it logs or sets anything up.
        if (!claimSingleInstance(*this, slot())) return;
        g_calls.push_back("service.claimed");
    }
    void onEnable() override { g_calls.push_back(gameObject().name() + ".enable"); }
    void start() override { g_calls.push_back(gameObject().name() + ".start"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    World world;
};

// On an active object addComponent() runs awake and enable before it returns. Start waits for the
// first step and comes just before the first update; the second step adds only an update.
TEST_F(LifecycleTest, CreationEnableThenStartBeforeFirstUpdate) {
    world.createObject("a").addComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.enable"}));
    world.step(0.1f);
    world.step(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update",
                                                 "r.update"}));
}

TEST_F(LifecycleTest, BuildBatchHoldsCreationCallsUntilFieldsAreSet) {
    std::string seen;
    struct Reader : Component {
        std::string* out;
        std::string value = "default";
        explicit Reader(std::string* o) : out(o) {}
        // Copies the field as it stands at wake time, which shows whether the builder's value
        // arrived first.
        void awake() override { *out = value; }
    };
    {
        // While the batch is in scope, awake is held back; it runs when the inner block closes.
        // Without the batch it would run inside addComponent() and `seen` would be "default".
        World::BuildBatch batch(world);
        auto& r = world.createObject("a").addComponent<Reader>(&seen);
        r.value = "set by builder";
    }
    EXPECT_EQ(seen, "set by builder");
}

// Being added to an inactive object triggers no call at all, not even awake, and stepping changes
// nothing. Activation then runs the whole sequence from the beginning.
TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto& o = world.createObject("a");
    o.setActive(false);
    o.addComponent<Recorder>();
    world.step(0.1f);
    EXPECT_TRUE(g_calls.empty());
    o.setActive(true);
    world.step(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndSafeInsideAHandler) {
    struct SelfDestroyer : Component {
        int updates = 0;
        void update() override {
            ++updates;
            World::current().destroy(gameObject());
            // Still usable for the rest of this call.
            gameObject().setName("still here");
        }
    };
    auto& o = world.createObject("a");
    auto& d = o.addComponent<SelfDestroyer>();
    o.addComponent<Recorder>();
    // Both references turn false once their target is gone. After the steps `o` and `d` refer to
    // destroyed objects, so only these may be tested.
    auto ref = o.ref();
    auto cref = refTo(&d);
    world.step(0.1f);  // start
    world.step(0.1f);  // update destroys
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(g_calls.back(), "r.destroy");
    // Disable must come directly before destroy, as the last two calls recorded.
    EXPECT_EQ(g_calls[g_calls.size() - 2], "r.disable");
}

TEST_F(LifecycleTest, DestroyWithChildrenAndOnlyChildren) {
    auto& parent = world.createObject("parent");
    auto& child = world.createObject("child", &parent);
    world.createObject("grandchild", &child);
    // Objects marked for destruction disappear from find() at once but are removed during the next
    // step. The grandchild goes with its parent, which leaves a count of 1.
    world.destroyChildren(parent);
    EXPECT_EQ(world.find("child"), nullptr) << "waiting objects are not found";
    world.step(0.1f);
    EXPECT_EQ(world.objectCount(), 1u);
    world.destroy(parent);
    world.step(0.1f);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyAndPathsBelowAnObject) {
    auto& a = world.createObject("a");
    auto& b = world.createObject("b", &a);
    world.createObject("c", &b);
    // A bare name matches at any depth, while Transform::find() follows a path from its own
    // object. The conditional avoids reading through a null transform if the path fails.
    EXPECT_EQ(world.find("c"), a.transform().find("b/c") ? &a.transform().find("b/c")->gameObject()
                                                         : nullptr);
    EXPECT_EQ(world.find("a/b/c")->name(), "c");
    // Only b is switched off, yet c below it is hidden from the world search too.
    b.setActive(false);
    EXPECT_EQ(world.find("c"), nullptr);
    EXPECT_NE(a.transform().find("b/c"), nullptr) << "a path below an object sees inactive ones";
}

TEST_F(LifecycleTest, DeactivationCallsDisableAndReactivationEnable) {
    auto& o = world.createObject("a");
    world.createObject("kid", &o).addComponent<Recorder>("kid");
    // Drops the awake and enable from creation. Reactivation must then bring enable alone, because
    // awake runs once in a component's life.
    g_calls.clear();
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"kid.disable", "kid.enable"}));
}

TEST_F(LifecycleTest, ReversedStartOrderForOneObject) {
    auto& o = world.createObject("a");
    o.addComponent<Recorder>("first");
    o.addComponent<Recorder>("second");
    // Has to come before the first step, when starts are made. Awake and enable already ran as the
    // components were added, so the list is cleared next and begins with the starts.
    world.reverseStartOrder(o);
    g_calls.clear();
    world.step(0.1f);
    EXPECT_EQ(g_calls[0], "second.start");
    EXPECT_EQ(g_calls[1], "first.start");
}

TEST_F(LifecycleTest, TemplatesAreNamedCloneAndPlacedInTheWorld) {
    // The builder fills in a root it is given; children are created through World::current() and
    // attached to that root.
    World::registerTemplate("Bubble", [](GameObject& root) {
        root.addComponent<Recorder>("bubble");
        World::current().createObject("Label", &root);
    });
    auto& parent = world.createObject("holder");
    parent.transform().setPosition({1, 1, 0});
    // The position is in world space even with a parent: {3, 2, 0} under a holder at {1, 1, 0}
    // gives the local position {2, 1, 0}.
    GameObject* b = world.instantiate("Bubble", {3, 2, 0}, {}, &parent);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name(), "Bubble(Clone)");
    EXPECT_EQ(b->transform().position(), (Vec3{3, 2, 0}));
    EXPECT_EQ(b->transform().localPosition(), (Vec3{2, 1, 0}));
    EXPECT_NE(b->transform().find("Label"), nullptr);
    LogCapture log;
    // An unknown template gives null and a log line with its name, so callers need to check the
    // result.
    EXPECT_EQ(world.instantiate("Nope", {}), nullptr);
    EXPECT_TRUE(log.contains("Nope"));
}

// The first service keeps the slot while "Other" replaces its scene. Loading "WithService" again
// makes a second copy, which loses the claim in awake and is gone after the step, so one service
// remains.
TEST_F(LifecycleTest, SingleInstanceSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    World::registerScene("WithService", [](World& w) { w.createObject("svc").addComponent<Service>(); });
    World::registerScene("Other", [](World& w) { w.createObject("plain"); });
    ASSERT_TRUE(world.loadSceneNow("WithService"));
    Service* first = Service::slot().get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(world.loadSceneNow("Other"));
    ASSERT_TRUE(world.loadSceneNow("WithService"));
    world.step(0.1f);
    EXPECT_EQ(Service::slot().get(), first);
    EXPECT_EQ(world.findObjectsOfType<Service>().size(), 1u);
    // The second copy never got its enable or start.
    int enables = 0;
    int starts = 0;
    for (auto& c : g_calls) {
        // The comparison adds 1 on a match and 0 otherwise. Both services sit on objects named
        // "svc", so a call from the second copy would raise the count to 2.
        enables += c == "svc.enable";
        starts += c == "svc.start";
    }
    EXPECT_EQ(enables, 1);
    EXPECT_EQ(starts, 1);
}

TEST_F(LifecycleTest, SceneLoadIsDeferredAndUnknownNamesAreRefused) {
    World::registerScene("One", [](World& w) { w.createObject("one"); });
    World::registerScene("Two", [](World& w) { w.createObject("two"); });
    ASSERT_TRUE(world.loadSceneNow("One"));
    // Only queues the switch, so "one" can still be found until the step. loadSceneNow() above
    // replaces the scene before it returns.
    EXPECT_TRUE(world.loadScene("Two"));
    EXPECT_NE(world.find("one"), nullptr) << "loads at the end of the frame";
    world.step(0.1f);
    EXPECT_EQ(world.find("one"), nullptr);
    EXPECT_NE(world.find("two"), nullptr);
    LogCapture log;
    // A refused name must queue nothing: after another step the scene is still "Two".
    EXPECT_FALSE(world.loadScene("Missing"));
    world.step(0.1f);
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_TRUE(log.contains("Missing"));
}

TEST_F(LifecycleTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    // The throwing object is created ahead of the recorder, so an exception that cut the frame
    // short would keep "r.update" out of the list.
    world.createObject("t").addComponent<Thrower>();
    world.createObject("r").addComponent<Recorder>();
    LogCapture log;
    world.step(0.1f);
    world.step(0.1f);
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_EQ(g_calls.back(), "r.update");
}

}  // namespace
