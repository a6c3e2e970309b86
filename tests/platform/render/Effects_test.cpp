// The mascot's animator and the particle bursts.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiImage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The pictures all look alike; the tests tell them apart by name.
engine::SpritePtr picture(const std::string& name) {
    return engine::Sprite::solid(name, 2, 2, engine::Color::white());
}

TEST(AnimatorTest, PlaysNamedStatesOnItsPictureOnTheGameClock) {
    engine::World world;
    auto& mascot = world.createObject("CharacterAvatarUI");
    auto& image = mascot.addComponent<engine::UiImage>();
    auto& animator = mascot.addComponent<engine::Animator>();
    // The first state added is the current one without a call to play.
    animator.addState("Idle", {picture("idle")});
    // Four pictures a second without looping: the second shows from 0.25 s and then stays. The 60
    // steps below last a full second, well past the end.
    animator.addState("Yes", {picture("yes-1"), picture("yes-2")}, 4.0f, false);
    animator.addState("No", {picture("no")});
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(image.sprite()->name(), "idle");

    animator.play("Yes");
    EXPECT_EQ(animator.currentState(), "Yes");
    EXPECT_EQ(image.sprite()->name(), "yes-1");
    for (int i = 0; i < 60; ++i) world.step(kFrame);  // 4 frames a second, held at the end
    EXPECT_EQ(image.sprite()->name(), "yes-2");

    engine::LogCapture log;
    // An unknown name is logged and leaves the current state as it was.
    animator.play("yes");  // names are exact
    EXPECT_EQ(animator.currentState(), "Yes");
    EXPECT_TRUE(log.contains("no state yes"));
    animator.play("Idle");
    EXPECT_EQ(image.sprite()->name(), "idle");
}

TEST(ParticleSystemTest, BurstTakesTheColourSetAfterCreationAndDiesAfterItsLifetime) {
    engine::World world;
    auto& fx = world.createObject("splat");
    fx.transform().setPosition({3, 4, 0});
    auto& particles = fx.addComponent<engine::ParticleSystem>();
    particles.setBurstCount(12);
    particles.setLifetime(0.2f);
    particles.setGravity(20.0f);
    // With no speed of their own the particles start exactly at the emitter, and later only
    // gravity moves them.
    particles.setSpeed(0);
    const engine::Color pink{1.0f, 0.4f, 0.7f, 1.0f};
    particles.setStartColor(pink);  // right after the effect was made, before any frame
    // The effect already counts as alive although its burst comes out only in the first step,
    // which is why the setters above still take effect.
    EXPECT_TRUE(particles.isAlive());

    // Notes the number that follows seed 99, then seeds again. Had the burst drawn from the same
    // generator, the number read after the step would differ.
    engine::Random::seed(99);
    const int expected = engine::Random::range(0, 1'000'000);
    engine::Random::seed(99);
    world.step(kFrame);
    // The burst leaves the game's random numbers alone.
    EXPECT_EQ(engine::Random::range(0, 1'000'000), expected);

    ASSERT_EQ(particles.particles().size(), 12u);
    for (const auto& p : particles.particles()) {
        EXPECT_EQ(p.color, pink);
        EXPECT_EQ(p.position, (engine::Vec3{3, 4, 0}));
    }
    world.step(kFrame);
    EXPECT_LT(particles.particles().front().position.y, 4.0f);  // gravity pulls down
    // With the two steps before, 17 frames or about 0.28 s have passed, beyond the 0.2 s lifetime.
    for (int i = 0; i < 15; ++i) world.step(kFrame);
    EXPECT_FALSE(particles.isAlive());
    // A finished effect can be played again and gives a full new burst on the next step.
    particles.play();
    world.step(kFrame);
    EXPECT_EQ(particles.particles().size(), 12u);
}

}  // namespace
