/*
 * Starts tweens from name and value lists, steps a world by hand and compares positions, angles
 * and scales with values worked out from the easing curve. A Receiver component stands at the
 * other end: a finished tween calls a method on it by name, and the recorded calls show who was
 * called, how often and with what. Other tests cover delays, loops, early ends, and logged
 * mistakes in the parameters. Clock time adds up within a test, so later steps in the same test
 * count from where earlier ones stopped.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Ease.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records the calls of the methods it registers: (method, argument).
class Receiver : public Component {
  public:
    void listen(const std::string& method) {
        // `method` is captured by value because the handler outlives this call. The call is
        // recorded before the hook runs, so a hook can read its own call from calls.back().
        registerMethod(method, [this, method](const Value& v) {
            calls.push_back({method, v});
            if (onCall) onCall(v);
        });
    }
    struct Call {
        std::string method;
        Value argument;
    };
    std::vector<Call> calls;
    // Optional hook for tests that act inside a completion; left empty, calls are only recorded.
    std::function<void(const Value&)> onCall;
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
  protected:
    // Steps whole frames until `seconds` of game time have passed since the world began.
    void runUntil(double seconds) {
        while (world.clock().time() + 1e-9 < seconds) world.step(kFrame);
    }

    World world;
    // Created through `world`, so it must stay declared after it. The reference dangles once a
    // test has destroyed the object.
    GameObject& obj = world.createObject("obj");
};

// The same request with each parameter name in other cases works the same.
struct Spelling {
    const char* time;
    const char* ease;
    const char* loop;
    const char* complete;
    const char* target;
    const char* params;
};

// Builds on TweenTest, so each spelling runs in a fresh world with its own clock.
class TweenSpellingTest : public TweenTest, public ::testing::WithParamInterface<Spelling> {};

TEST_P(TweenSpellingTest, ParameterNamesMatchInAnyCase) {
    const Spelling& s = GetParam();
    GameObject& manager = world.createObject("GameManager");
    auto& receiver = manager.addComponent<Receiver>();
    receiver.listen("arrived");
    // Only the option names vary with the spelling. If one were not recognised, a check below
    // would miss its effect: the duration, the linear path, or the call on the manager.
    Tween::moveTo(obj, {{"x", 10},
                        {s.time, 2},
                        {s.ease, "linear"},
                        {s.complete, "arrived"},
                        {s.target, manager},
                        {s.params, 7}});
    GameObject& spinner = world.createObject("spinner");
    // Half a turn is 180 degrees. With no time given, each leg takes the default second.
    Tween::rotateBy(spinner, {{"z", 0.5f}, {s.ease, "linear"}, {s.loop, "pingPong"}});

    runUntil(1.0);
    EXPECT_NEAR(obj.transform().position().x, 5.0f, 0.1f);  // linear, over 2 s
    runUntil(1.5);
    // Half a second into the way back from 180, so 90; without the loop the spinner would rest at
    // 180.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 90.0f, 2.0f);  // on its way back
    runUntil(2.1);
    ASSERT_EQ(receiver.calls.size(), 1u);
    EXPECT_EQ(receiver.calls[0].method, "arrived");
    EXPECT_EQ(receiver.calls[0].argument, Value(7));
}

INSTANTIATE_TEST_SUITE_P(Spellings, TweenSpellingTest,
                         ::testing::Values(Spelling{"time", "easeType", "loopType", "onComplete",
                                                    "onCompleteTarget", "oncompleteparams"},
                                           Spelling{"time", "easetype", "looptype", "oncomplete",
                                                    "oncompletetarget", "onCompleteParams"},
                                           Spelling{"TIME", "EASETYPE", "LoopType", "ONCOMPLETE",
                                                    "OnCompleteTarget", "ONCOMPLETEPARAMS"}),
                         [](const auto& tp) {
                             // Test names allow only letters, digits and underscores and must be
                             // unique; these two fields together differ in case for each spelling.
                             return std::string(tp.param.ease) + "_" + tp.param.loop;
                         });

TEST_F(TweenTest, DefaultsAreOneSecondExpoOutAlongOwnAxesWithoutLoop) {
    obj.transform().setPosition({1, 2, 0});
    obj.transform().setLocalEulerAngles({0, 0, 90});  // own y axis points to world -x
    // -6 along an axis that points to world -x is +6 in world x, so the object goes from 1 to 7.
    Tween::moveBy(obj, {{"y", -6}, {"time", 1}});
    EXPECT_EQ(Tween::count(obj), 1);

    runUntil(0.5);
    const float eased = Ease::standard()(0.5f);
    // The standard curve gives 0.96875 at half time, which puts x at about 6.81; a linear run
    // would be at 4.
    expectNear(obj.transform().position(), {1 + 6 * eased, 2, 0}, 0.05f);
    runUntil(1.2);
    expectNear(obj.transform().position(), {7, 2, 0});
    EXPECT_EQ(Tween::count(obj), 0);  // no loop: it has ended
    // Runs on for more than another second, so an unwanted loop would show as movement.
    runUntil(2.5);
    expectNear(obj.transform().position(), {7, 2, 0});
}

TEST_F(TweenTest, EachKindEndsAtItsTarget) {
    struct Case {
        const char* name;
        // Takes the object as an argument, since each case gets a new one.
        std::function<void(GameObject&)> start;
        Vec3 position;
        Vec3 euler;
        Vec3 scale;
    };
    const Vec3 p0{1, 2, 0};
    const Case cases[] = {
        {"moveTo x keeps other axes",
         [](GameObject& o) {
             Tween::moveTo(o, {{"x", 3}, {"time", 0.5}});
         },
         {3, 2, 0},
         {},
         {1, 1, 1}},
        {"moveTo position with y over it",
         [](GameObject& o) {
             Tween::moveTo(o, {{"position", Vec3{4, 5, 6}}, {"y", 1}});
         },
         {4, 1, 6},
         {},
         {1, 1, 1}},
        {"moveBy amount",
         [](GameObject& o) {
             Tween::moveBy(o, {{"amount", Vec3{1, 1, 0}}});
         },
         {2, 3, 0},
         {},
         {1, 1, 1}},
        {"moveFrom returns to its place",
         [](GameObject& o) {
             // The given y is the start of the run; the end is the y of 2 the object had before.
             Tween::moveFrom(o, {{"y", 14}, {"easetype", "spring"}});
         },
         {1, 2, 0},
         {},
         {1, 1, 1}},
        {"rotateBy counts turns",
         [](GameObject& o) {
             // A quarter of a turn, 0.25 * 360 = 90 degrees.
             Tween::rotateBy(o, {{"z", 0.25f}});
         },
         {1, 2, 0},
         {0, 0, 90},
         {1, 1, 1}},
        {"scaleTo x and y",
         [](GameObject& o) {
             // The axis left out, z, keeps its scale of 1.
             Tween::scaleTo(o, {{"x", 0.75}, {"y", 0.75}});
         },
         {1, 2, 0},
         {},
         {0.75f, 0.75f, 1}},
        {"scaleTo target and time",
         [](GameObject& o) {
             Tween::scaleTo(o, Vec3{2, 2, 2}, 0.5f);
         },
         {1, 2, 0},
         {},
         {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = world.createObject(c.name);
        // Has to come before start(): moveBy and moveFrom take their end from the place the object
        // has at that point.
        o.transform().setPosition(p0);
        c.start(o);
        // Counted from the current time, as the clock runs on from case to case. 1.1 s outlasts
        // the longest run here, the default of one second.
        const double end = world.clock().time() + 1.1;
        runUntil(end);
        EXPECT_EQ(Tween::count(o), 0);
        expectNear(o.transform().position(), c.position);
        expectNear(o.transform().localEulerAngles(), c.euler);
        expectNear(o.transform().localScale(), c.scale);
    }
}

TEST_F(TweenTest, MoveFromJumpsAtOnceAndMoveToTargetsWorldSpace) {
    obj.transform().setPosition({1, 2, 0});
    Tween::moveFrom(obj, {{"y", 14}});
    // No step has run yet, so the jump must happen inside moveFrom itself.
    expectNear(obj.transform().position(), {1, 14, 0});

    GameObject& parent = world.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    // The offset and scale make world and local values differ: for a world target of (3, 4), local
    // x is (3 - 10) / 2 = -3.5 and local y is 4 / 2 = 2.
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& child = world.createObject("child", &parent);
    Tween::moveTo(child, {{"x", 3}, {"y", 4}, {"time", 0.5}});
    runUntil(0.6);
    expectNear(child.transform().position(), {3, 4, 0});
    expectNear(child.transform().localPosition(), {-3.5f, 2, 0});
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    // A bounce: up 0.3 in half a second, then back down from wherever the first one left it.
    Tween::moveTo(obj, {{"y", 0.3}, {"delay", 0}, {"time", 0.5}, {"easetype", "linear"}});
    // Had this one read its start at the call, it would run from 0 to 0 and the check at 0.75 s
    // would find 0 instead of 0.15.
    Tween::moveTo(obj, {{"y", 0}, {"delay", 0.5}, {"time", 0.5}, {"easetype", "linear"}});
    runUntil(0.25);
    EXPECT_NEAR(obj.transform().position().y, 0.15f, 0.01f);
    runUntil(0.75);
    EXPECT_NEAR(obj.transform().position().y, 0.15f, 0.01f);
    runUntil(1.1);
    EXPECT_NEAR(obj.transform().position().y, 0.0f, 1e-4f);

    // Placed elsewhere during the delay: the run starts from there.
    GameObject& card = world.createObject("card");
    // The clock already stands past 1.1 s here, so the times below are relative.
    const double t0 = world.clock().time();
    Tween::moveTo(card, {{"x", 5}, {"delay", 1}, {"time", 1}, {"easetype", "linear"}});
    runUntil(t0 + 0.5);
    EXPECT_NEAR(card.transform().position().x, 0.0f, 1e-6f);
    card.transform().setPosition({3, 0, 0});
    runUntil(t0 + 1.5);
    // Halfway from 3 to 5 is 4; a start of 0 read at the call would give 2.5.
    EXPECT_NEAR(card.transform().position().x, 4.0f, 0.05f);
}

TEST_F(TweenTest, PingPongRotateSwingsUntilItsObjectIsDestroyed) {
    int completions = 0;  // counted outside: the receiver goes with its object
    obj.addComponent<Receiver>().registerMethod("done", [&](const Value&) { ++completions; });
    Tween::rotateBy(obj, {{"z", 2},
                          {"easeType", "easeInOutBack"},
                          {"loopType", "pingPong"},
                          {"delay", 0},
                          {"oncomplete", "done"}});
    // Two turns are 720 degrees, and the one-second legs end at 720 and 0 in turn. The angle is
    // expected unwrapped, since 720 folded into one turn would look like 0. The curve swings past
    // both ends within a leg, so only whole seconds are sampled.
    const float expected[] = {720, 0, 720, 0, 720};
    for (int s = 1; s <= 5; ++s) {
        runUntil(s);
        EXPECT_NEAR(obj.transform().localEulerAngles().z, expected[s - 1], 0.5f) << s << " s";
    }
    // Five legs on it is still the same single tween.
    EXPECT_EQ(Tween::count(obj), 1);
    world.destroy(obj);
    runUntil(7);
    // Neither a turning point of the loop nor the destruction counts as completion.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(TweenTest, CompletionGoesOnceToTheComponentsOfTheTargetWithTheMethod) {
    auto& own = obj.addComponent<Receiver>();
    // Has the method as well, so a call that went to the tweened object in spite of the target
    // would be noticed.
    own.listen("arrived");
    GameObject& manager = world.createObject("GameManager");
    auto& first = manager.addComponent<Receiver>();
    auto& other = manager.addComponent<Receiver>();
    auto& second = manager.addComponent<Receiver>();
    first.listen("arrived");
    // Sits between the two listeners, so the search has to pass over a component without the
    // method and go on.
    other.listen("elsewhere");
    second.listen("arrived");

    Tween::moveTo(obj, {{"x", 1},
                        {"time", 0.2},
                        {"oncomplete", "arrived"},
                        {"onCompleteTarget", manager},
                        {"oncompleteparams", 3}});
    runUntil(1);
    ASSERT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(first.calls[0].argument, Value(3));
    EXPECT_EQ(second.calls.size(), 1u);
    EXPECT_TRUE(other.calls.empty());
    EXPECT_TRUE(own.calls.empty());

    // Without a target the tweened object itself is called; a name nobody has is logged.
    LogCapture log;
    Tween::moveTo(obj, {{"x", 2}, {"time", 0.2}, {"oncomplete", "arrived"}});
    Tween::moveTo(manager, {{"x", 2}, {"time", 0.2}, {"oncomplete", "nobodyHasThis"}});
    runUntil(2);
    EXPECT_EQ(own.calls.size(), 1u);
    // Still one: this time the call went to the tweened object, not to the earlier target.
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(log.count("nobodyHasThis"), 1);
}

TEST_F(TweenTest, CompletionCanChainTheNextLegAndRemoveTheObject) {
    // A bubble's flight: the first leg's completion starts the drift, whose completion removes it.
    GameObject& manager = world.createObject("GameManager");
    auto& game = manager.addComponent<Receiver>();
    game.listen("firstLegDone");
    game.listen("driftDone");
    // Filled in during the completion, because by the end of the run the object has moved on and
    // is gone.
    Vec3 atFirstLegEnd;
    game.onCall = [&](const Value&) {
        // One hook serves both legs; the Receiver has already recorded the current call, so the
        // last entry names it.
        if (game.calls.back().method == "firstLegDone") {
            atFirstLegEnd = obj.transform().position();
            // Adds a tween to the same object while the finished one is still in its completion
            // call.
            Tween::moveTo(obj, {{"x", -5.0},
                                {"time", 1.0},
                                {"oncomplete", "driftDone"},
                                {"onCompleteTarget", manager},
                                {"oncompleteparams", 4}});
        } else {
            // Destroys the tweened object from inside its own tween's completion, which the tween
            // code has to survive.
            world.destroy(obj);
        }
    };
    Tween::moveTo(obj, {{"x", 5},
                        {"y", 3},
                        {"time", 0.5},
                        {"oncomplete", "firstLegDone"},
                        {"onCompleteTarget", manager},
                        {"oncompleteparams", 4}});
    // The legs take 0.5 s and 1 s, so both are over by about 1.5 s.
    runUntil(2);
    // The end position must be in place before the completion is called, not one tick later.
    expectNear(atFirstLegEnd, {5, 3, 0});
    ASSERT_EQ(game.calls.size(), 2u);
    EXPECT_EQ(game.calls[1].method, "driftDone");
    EXPECT_EQ(game.calls[1].argument, Value(4));
    // Looked up by name, as `obj` no longer refers to a living object.
    EXPECT_EQ(world.find("obj"), nullptr);
}

TEST_F(TweenTest, TimeZeroCompletesAtTheFirstTick) {
    auto& receiver = obj.addComponent<Receiver>();
    receiver.listen("done");
    Tween::moveTo(obj, {{"x", 4}, {"time", 0}, {"oncomplete", "done"}});
    Tween::scaleTo(obj, {{"x", 3}, {"time", 0.0}, {"delay", 0}});
    // One frame has to finish both tweens: a time of zero, with or without an explicit delay of
    // zero, puts the object at its target and calls the completion in the same tick.
    world.step(kFrame);
    expectNear(obj.transform().position(), {4, 0, 0});
    expectNear(obj.transform().localScale(), {3, 1, 1});
    EXPECT_EQ(receiver.calls.size(), 1u);
    EXPECT_EQ(Tween::count(obj), 0);
}

TEST_F(TweenTest, EndsSilentlyWhenItsObjectIsDestroyedOrDeactivated) {
    int completions = 0;
    obj.addComponent<Receiver>().registerMethod("done", [&](const Value&) { ++completions; });
    GameObject& hidden = world.createObject("hidden");
    auto& hiddenReceiver = hidden.addComponent<Receiver>();
    hiddenReceiver.listen("done");

    Tween::moveTo(obj, {{"x", 4}, {"oncomplete", "done"}});
    Tween::moveTo(hidden, {{"x", 4}, {"oncomplete", "done"}});
    runUntil(0.3);
    world.destroy(obj);
    hidden.setActive(false);
    // Read after the object is hidden, as the place it must keep from then on.
    const float xWhenHidden = hidden.transform().position().x;
    runUntil(0.5);
    // Shows that hiding ended the tween instead of pausing it: a paused one would now go on to 4
    // and call "done".
    hidden.setActive(true);
    runUntil(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(hiddenReceiver.calls.empty());
    EXPECT_EQ(Tween::count(hidden), 0);
    EXPECT_FLOAT_EQ(hidden.transform().position().x, xWhenHidden);
}

TEST_F(TweenTest, StopEndsTheObjectsTweensWithoutCompletion) {
    auto& receiver = obj.addComponent<Receiver>();
    receiver.listen("done");
    Tween::moveTo(obj, {{"x", 4}, {"oncomplete", "done"}});
    // A second kind of tween on the same object, so stop() has to end both.
    Tween::shakePosition(obj, {{"x", 1}, {"time", 1}});
    runUntil(0.3);
    Tween::stop(obj);
    EXPECT_EQ(Tween::count(obj), 0);
    // Taken after the stop, wherever the move had got to; the object must then stay there and not
    // jump to either end.
    const Vec3 stoppedAt = obj.transform().position();
    runUntil(2);
    EXPECT_TRUE(receiver.calls.empty());
    expectNear(obj.transform().position(), stoppedAt, 1e-6f);
    EXPECT_EQ(stoppedAt.y, 0.0f);
}

TEST_F(TweenTest, UnknownEaseIsLoggedOnceAndTheDefaultUsed) {
    LogCapture log;
    GameObject& other = world.createObject("other");
    Tween::moveTo(obj, {{"x", 10}, {"easeType", "bogus"}});
    Tween::moveTo(other, {{"x", 10}, {"easetype", "BOGUS"}});
    runUntil(0.5);
    EXPECT_EQ(log.count("bogus"), 1);
    // The default curve puts x at 10 * 0.96875, about 9.69, at half time.
    EXPECT_NEAR(obj.transform().position().x, 10 * Ease::standard()(0.5f), 0.1f);
}

TEST_F(TweenTest, UnknownParameterNamesAreLoggedOnceAndTheKnownOnesStillWork) {
    LogCapture log;
    GameObject& other = world.createObject("other");
    // "tiem" is lost; the "position" of a scale, or the "scale" of a move, is not theirs.
    Tween::moveTo(obj, {{"x", 10}, {"tiem", 2}, {"scale", 3}});
    Tween::moveTo(other, {{"X", 10}, {"TIEM", 2}, {"onCompleteParams", 1}, {"position", 1}});
    Tween::scaleTo(other, {{"x", 2}, {"Scale", 2}, {"position", 1}});
    runUntil(1.5);
    // One message per unknown name, ignoring case: "TIEM" adds nothing to "tiem". "scale" counts
    // only for the move and "position" only for the scale, since each is valid for the other kind.
    EXPECT_EQ(log.count("unknown parameter"), 3);
    EXPECT_EQ(log.count("unknown parameter 'tiem'"), 1);
    EXPECT_EQ(log.count("unknown parameter 'scale'"), 1);
    EXPECT_EQ(log.count("unknown parameter 'position'"), 1);
    // The default time of 1 s applied: the move is done.
    EXPECT_NEAR(obj.transform().position().x, 10, 1e-4f);
}

TEST_F(TweenTest, ShakeFadesOnTopOfAMoveAndLeavesTheMoveWhereItEnds) {
    // Gets the same move without the shake, so the difference between the two objects is the shake
    // alone.
    GameObject& plain = world.createObject("plain");
    obj.transform().setPosition({0, 4, 0});
    plain.transform().setPosition({0, 4, 0});
    for (GameObject* o : {&obj, &plain}) {
        Tween::moveTo(*o, {{"x", -5.0}, {"y", 1.0}, {"time", 2}, {"easeType", "easeOutCubic"}});
    }
    Tween::shakePosition(obj, {{"x", 3.9f}, {"time", 0.5}, {"easeType", "easeInOutBounce"}});

    float largest = 0;
    while (world.clock().time() < 0.5) {
        world.step(kFrame);
        const Vec3 d = obj.transform().position() - plain.transform().position();
        // The shake's offset from the move may never exceed the strength it was given.
        EXPECT_LE(std::fabs(d.x), 3.9f + 1e-3f);
        EXPECT_NEAR(d.y, 0.0f, 1e-4f);
        largest = std::max(largest, std::fabs(d.x));
    }
    // The bounds above would also accept a shake that does nothing; this one does not.
    EXPECT_GT(largest, 0.5f);
    runUntil(2.2);
    // The shake ended at 0.5 s, long before the move. Both objects finishing at the same place
    // shows that it left no offset behind.
    expectNear(obj.transform().position(), {-5, 1, 0});
    expectNear(plain.transform().position(), {-5, 1, 0});
}

TEST_F(TweenTest, WrongValueTypesAreLoggedAndDefaulted) {
    LogCapture log;
    Tween::moveTo(obj, {{"x", "far"}, {"y", 2}, {"time", "long"}});
    runUntil(1.1);
    EXPECT_TRUE(log.contains("'x'"));
    EXPECT_TRUE(log.contains("'time'"));
    // x was unusable and stays at 0, while y still runs to 2 within the default second that
    // replaces the unusable time.
    expectNear(obj.transform().position(), {0, 2, 0});
}

}  // namespace
}  // namespace engine
