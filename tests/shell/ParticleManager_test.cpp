// Particle effects on the simulated clock: placement, colour and removal at their lifetime.
#include "shell/ParticleManager.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "tests/shell/ShellFixture.h"

using shell::ParticleManager;

namespace {

// Starts effect routines on a host component, advances the world in frames of 0.05 s and counts
// root objects by name to see when an effect appears and leaves. The effects are recognised only
// by the names of their cloned objects, so these strings must match the templates exactly. Each
// test gets its own host from the fixture and moves time through one helper, which keeps lifetimes
// in whole frames. Further tests cover placement, overlap, the loss of the host and requests that
// show nothing.
constexpr const char* kBurst = "Confetti2DBlastGreen(Mobile)(Clone)";
constexpr const char* kSplat = "SplatCheapDrops(Clone)";
constexpr const char* kConfetti = "Confetti3DBlast(Mobile)(Clone)";

class ParticleTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Only borrowed: the component belongs to its object, so the pointer must not be used once
        // that object is destroyed.
        host_ = &tw.create("Host").addComponent<engine::Component>();
        tw.step();
    }

    int count(std::string_view name) {
        int n = 0;
        for (engine::GameObject* r : tw.world().roots()) n += r->name() == name;
        return n;
    }

    // Steps in 0.05 s frames (exact on the clock's slack) until `seconds` after now.
    void advance(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count. 0.3 / 0.05 can come out
        // just below 6 in floating point, and a plain cast would then run 5 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) tw.world().step(0.05f);
    }

    engine::Component* host_ = nullptr;
};

TEST_F(ParticleTest, EachEffectLastsExactlyItsLifetime) {
    struct Case {
        const char* fx;  // nullptr: the pop splat
        const char* object;
        int objects;
        double lifetime;
    };
    // The two blast speeds share one object name, so a case must end with its object gone before
    // the next one counts. Confetti shows two objects for one call.
    const Case cases[] = {
        {"blast", kBurst, 1, 0.3},
        {"blastfast", kBurst, 1, 0.25},
        {"confetti", kConfetti, 2, 3.0},
        {nullptr, kSplat, 1, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fx ? c.fx : "splat");
        host_->startRoutine(c.fx ? ParticleManager::playParticle(c.fx, {4, 5, -3})
                                 : ParticleManager::popParticle({4, 5, -3}, engine::Color::red()));
        EXPECT_EQ(count(c.object), c.objects) << "shown in the same step";
        // Stops one frame short of the lifetime. For "blast" that is 5 frames, to 0.25 s, and the
        // single frame after it reaches 0.3 s.
        advance(c.lifetime - 0.05);
        EXPECT_EQ(count(c.object), c.objects) << "still there just before its time";
        advance(0.05);
        EXPECT_EQ(count(c.object), 0) << "gone at its time";
    }
}

TEST_F(ParticleTest, PlacementDepthAndSplatColour) {
    host_->startRoutine(ParticleManager::playParticle("blast", {1.5f, 2.5f, -8.0f}));
    host_->startRoutine(ParticleManager::popParticle({3, 4, 1}, {0.1f, 0.2f, 0.3f, 1}));
    host_->startRoutine(ParticleManager::playParticle("confetti", {9, 9, 9}));
    engine::GameObject* burst = tw.find(kBurst);
    engine::GameObject* splat = tw.find(kSplat);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(splat, nullptr);
    // A burst keeps the given x and y, but its depth is replaced: -8 becomes 2.5. The splat below
    // keeps the depth it was given.
    EXPECT_EQ(burst->transform().position(), (engine::Vec3{1.5f, 2.5f, 2.5f}));
    EXPECT_EQ(splat->transform().position(), (engine::Vec3{3, 4, 1}));
    EXPECT_EQ(splat->getComponent<engine::ParticleSystem>()->startColor(),
              (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    std::vector<engine::Vec3> confetti;
    for (engine::GameObject* r : tw.world().roots()) {
        if (r->name() == kConfetti) confetti.push_back(r->transform().position());
    }
    // Confetti ignores the requested {9, 9, 9} and appears at two fixed places. The comparison
    // also depends on the order of the root objects.
    EXPECT_EQ(confetti, (std::vector<engine::Vec3>{{2.5f, 5, 2.5f}, {6.5f, 5, 2.5f}}));
}

TEST_F(ParticleTest, OverlappingEffectsEachLeaveAtTheirOwnTime) {
    host_->startRoutine(ParticleManager::playParticle("blast", {1, 1}));
    advance(0.1);
    host_->startRoutine(ParticleManager::playParticle("blast", {2, 2}));
    host_->startRoutine(ParticleManager::popParticle({2, 2}, engine::Color::red()));
    advance(0.2);
    // At 0.3 s the first blast has had its full time, while the second, started at 0.1 s, is only
    // 0.2 s old. The splat, started with the second, has just used up its 0.2 s.
    EXPECT_EQ(count(kBurst), 1) << "the first went at 0.3 s";
    EXPECT_EQ(count(kSplat), 0) << "the splat went after 0.2 s";
    advance(0.1);
    EXPECT_EQ(count(kBurst), 0) << "the second went at 0.4 s";
}

TEST_F(ParticleTest, AnEffectOutlivesTheComponentThatStartedIt) {
    host_->startRoutine(ParticleManager::playParticle("blast", {1, 1}));
    // Destroys the host before any time passes, so the removal of the effect can't depend on the
    // component that started it.
    tw.world().destroy(host_->gameObject());
    advance(0.1);
    EXPECT_EQ(count(kBurst), 1);
    advance(0.2);
    EXPECT_EQ(count(kBurst), 0) << "removed at its time all the same";
}

TEST_F(ParticleTest, UnknownNamesAndMissingTemplatesShowNothing) {
    const std::size_t before = tw.world().objectCount();
    // Effect names are compared with their case, so "Blast" is not "blast".
    host_->startRoutine(ParticleManager::playParticle("Blast", {1, 1}));
    host_->startRoutine(ParticleManager::playParticle("", {1, 1}));
    EXPECT_EQ(tw.world().objectCount(), before);
    // An unknown name also leaves no routine waiting on the host.
    EXPECT_EQ(host_->runningRoutineCount(), 0);

    // Registers the splat's template with a builder that adds nothing, so the clone lacks the
    // component that would take the colour. The object must still be removed after 0.2 s.
    engine::World::registerTemplate(std::string(ParticleManager::kSplatTemplate),
                                    [](engine::GameObject&) {});  // no particle system
    host_->startRoutine(ParticleManager::popParticle({1, 1}, engine::Color::red()));
    EXPECT_TRUE(tw.log().contains("has no particle system"));
    advance(0.2);
    EXPECT_EQ(tw.world().objectCount(), before);
}

}  // namespace
