/*
 * Shakes objects in a world stepped by hand and checks both the offset from the resting place and
 * the way each shake ends. A shake that runs out calls its callback once; one that is killed,
 * replaced, or loses its object never does, and the counters tell these apart. Time passes only in
 * world.step(), so an effect seen without a step came from the call itself.
 */
#include "platform/tween/ShakeTween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void expectAt(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ShakeTweenTest : public ::testing::Test {
  protected:
    // `seconds` is absolute world time, not a duration. The small slack keeps rounding in the
    // summed frame times from adding one more frame.
    void runUntil(double seconds) {
        while (world.clock().time() + 1e-9 < seconds) world.step(kFrame);
    }

    World world;
    // Initialised from `world`, so it has to stay declared after it.
    GameObject& panel = world.createObject("panel");
    const Vec3 rest{331, 170, 0};
    int completions = 0;
};

TEST_F(ShakeTweenTest, SwingsAlongTheStrengthShrinkingAndEndsAtItsPlace) {
    panel.transform().setPosition(rest);
    ShakeHandle h = ShakeTween::shakePosition(panel, 0.5f, {1, 0, 0}, 100, [&] { ++completions; });
    EXPECT_TRUE(h.isActive());

    // Sampled finely enough to see every swing (50 swings of 0.01 s).
    int signChanges = 0;
    // Holds the last offset that was not zero, so a sample that falls exactly on zero does not
    // hide a change of sign.
    float previous = 0;
    float firstHalfPeak = 0;
    float secondHalfPeak = 0;
    while (h.isActive()) {
        // Four samples per 0.01 s swing; a step of kFrame would jump over whole swings.
        world.step(0.0025f);
        const Vec3 d = panel.transform().position() - rest;
        EXPECT_LE(std::fabs(d.x), 1.0f + 1e-4f);
        EXPECT_EQ(d.y, 0.0f);
        EXPECT_EQ(d.z, 0.0f);
        if (d.x * previous < 0) ++signChanges;
        if (d.x != 0) previous = d.x;
        float& peak = world.clock().time() < 0.25 ? firstHalfPeak : secondHalfPeak;
        peak = std::max(peak, std::fabs(d.x));
        // Ends the loop with a failure if the shake never finishes.
        ASSERT_LT(world.clock().time(), 1.0);
    }
    EXPECT_GE(signChanges, 40);
    EXPECT_GT(firstHalfPeak, 0.9f);
    // Halfway through, about half of the strength of 1 may be left; a shake that does not fade
    // fails here.
    EXPECT_LT(secondHalfPeak, 0.55f);
    EXPECT_EQ(completions, 1);
    expectAt(panel.transform().position(), rest);
    // Another second of ticks would reveal a repeated completion.
    runUntil(world.clock().time() + 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ShakeTweenTest, KillEndsWithoutCompletionAndPutsTheObjectBack) {
    panel.transform().setPosition(rest);
    ShakeHandle h = ShakeTween::shakePosition(panel, 0.5f, {1, 0, 0}, 100, [&] { ++completions; });
    runUntil(0.1);
    EXPECT_NE(panel.transform().position(), rest);
    h.kill();
    EXPECT_FALSE(h.isActive());
    expectAt(panel.transform().position(), rest);
    // Runs past the planned end, so a shake that was still alive would move the panel or call
    // back.
    runUntil(1);
    EXPECT_EQ(completions, 0);
    expectAt(panel.transform().position(), rest);
    ShakeHandle().kill();  // an empty handle is harmless
}

TEST_F(ShakeTweenTest, ANewShakeReplacesTheRunningOne) {
    panel.transform().setPosition(rest);
    int second = 0;
    ShakeHandle first =
        ShakeTween::shakePosition(panel, 0.5f, {1, 0, 0}, 100, [&] { ++completions; });
    runUntil(0.2);
    // Starts while the first shake is still under way. The final check against `rest` shows that
    // the panel returns to its original place, not to an offset the first shake had left.
    ShakeHandle next = ShakeTween::shakePosition(panel, 0.5f, {1, 0, 0}, 100, [&] { ++second; });
    EXPECT_FALSE(first.isActive());
    runUntil(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(second, 1);
    expectAt(panel.transform().position(), rest);
}

TEST_F(ShakeTweenTest, EndsSilentlyWithItsObject) {
    GameObject& other = world.createObject("other");
    ShakeHandle hidden =
        ShakeTween::shakePosition(panel, 0.5f, {1, 0, 0}, 100, [&] { ++completions; });
    ShakeHandle gone =
        ShakeTween::shakePosition(other, 0.5f, {1, 0, 0}, 100, [&] { ++completions; });
    runUntil(0.1);
    panel.setActive(false);
    world.destroy(other);
    runUntil(1);
    EXPECT_FALSE(hidden.isActive());
    EXPECT_FALSE(gone.isActive());
    EXPECT_EQ(completions, 0);
    // This test never places the panel, so its resting place is the origin.
    expectAt(panel.transform().position(), Vec3{});
}

TEST_F(ShakeTweenTest, ZeroDurationCompletesAtTheNextTick) {
    ShakeHandle h = ShakeTween::shakePosition(panel, 0.0f, {1, 0, 0}, 100, [&] { ++completions; });
    world.step(kFrame);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(completions, 1);
    expectAt(panel.transform().position(), Vec3{});
}

}  // namespace
}  // namespace engine
