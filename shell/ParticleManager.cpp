/*
 * Turns an effect request into instances of registered templates. The public operations pick
 * templates, positions and a lifetime and hand them to one shared routine, which spawns the
 * objects, tints them if asked and then waits. Each object is given its own timer, so the wait
 * only tells the caller when the effect is over. The templates must be registered before the first
 * effect starts, because they are looked up by path at spawn time.
 */
#include "shell/ParticleManager.h"

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Resources.h"
#include "shell/EffectTimer.h"

namespace shell {
namespace {

// Lifetimes of the effect objects in seconds. None is shorter than the particle lifetime set in
// its template (0.25 green, 2.5 confetti, 0.2 splat); a shorter one would remove the object while
// its particles are still showing.
constexpr float kBlastLifetime = 0.3f;
constexpr float kBlastFastLifetime = 0.25f;
constexpr float kConfettiLifetime = 3.0f;
constexpr float kSplatLifetime = 0.2f;
constexpr float kTwoBlastLifetime = 1.0f;

constexpr engine::Vec3 kConfettiLeft{2.5f, 5.0f, 2.5f};
constexpr engine::Vec3 kConfettiRight{6.5f, 5.0f, 2.5f};

// Above the question objects and the mascot.
constexpr int kEffectSortingOrder = 50;

// An instance of the template, named as a loaded resource is ("SplatCheapDrops(Clone)"), that
// removes itself after `lifetime`. Null (logged by the engine) for a missing template.
engine::GameObject* spawn(std::string_view templatePath, engine::Vec3 position, float lifetime) {
    engine::GameObject* effect = engine::world().instantiate(templatePath, position);
    if (!effect) return nullptr;
    // "Prefabs/SplatCheapDrops" has its last slash at index 7, so the name starts at index 8; a
    // path without a slash is used whole.
    const std::size_t slash = templatePath.rfind('/');
    const std::string_view base =
        slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1);
    effect->setName(std::string(base) + "(Clone)");
    effect->addComponent<EffectTimer>(lifetime);
    return effect;
}

// The routine the caller starts: its effect objects exist from the first step; it ends when
// their lifetime is over. The objects remove themselves, so the routine holds none of them.
engine::Routine effectRoutine(std::vector<std::string_view> templates,
                              std::vector<engine::Vec3> positions, float lifetime, bool colour,
                              engine::Color startColour) {
    // Stays false when no template could be spawned, and the routine then ends without waiting.
    // The paths are views read inside a routine, so they must point at storage that outlasts the
    // call, as the class constants do.
    bool any = false;
    for (std::size_t i = 0; i < templates.size() && i < positions.size(); ++i) {
        engine::GameObject* effect = spawn(templates[i], positions[i], lifetime);
        if (!effect) continue;
        any = true;
        // Without this test the blasts and the confetti, which pass an empty colour, would lose
        // the colour of their template.
        if (!colour) continue;
        if (auto* particles = effect->getComponent<engine::ParticleSystem>()) {
            particles->setStartColor(startColour);
        } else {
            engine::Log::write("Particle effect " + effect->name() + " has no particle system");
        }
    }
    if (any) co_await engine::WaitSeconds{lifetime};
}

// Gives an unknown effect name a routine that ends at its first step, so the caller can start the
// result without testing it.
engine::Routine noEffect() {
    co_return;
}

// Fills in the root object of a template. `lifetime` is that of the particles, not of the object,
// which is set at each spawn.
void buildBurst(engine::GameObject& root, const char* picture, engine::Color colour, int count,
                float lifetime, float speed, float size) {
    auto& particles = root.addComponent<engine::ParticleSystem>();
    particles.setSprite(engine::Resources::loadSprite(picture));
    particles.setStartColor(colour);
    particles.setBurstCount(count);
    particles.setLifetime(lifetime);
    particles.setSpeed(speed);
    particles.setSize(size);
    particles.setSortingOrder(kEffectSortingOrder);
}

}  // namespace

engine::Routine ParticleManager::playParticle(std::string_view fxName, engine::Vec3 position) {
    // Replaces the caller's z: a touch at (3, 4, -1) bursts at (3, 4, 2.5). The pop splat and the
    // double blast keep the z they are given.
    const engine::Vec3 burstAt{position.x, position.y, kBurstDepth};
    if (fxName == "blast") {
        return effectRoutine({kBlastTemplate}, {burstAt}, kBlastLifetime, false, {});
    }
    if (fxName == "blastfast") {
        return effectRoutine({kBlastTemplate}, {burstAt}, kBlastFastLifetime, false, {});
    }
    if (fxName == "confetti") {
        // The caller's position has no influence here; the two bursts stand 4 units apart at the
        // same height and depth.
        return effectRoutine({kConfettiTemplate, kConfettiTemplate},
                             {kConfettiLeft, kConfettiRight}, kConfettiLifetime, false, {});
    }
    return noEffect();
}

engine::Routine ParticleManager::popParticle(engine::Vec3 position, engine::Color colorObject) {
    return effectRoutine({kSplatTemplate}, {position}, kSplatLifetime, true, colorObject);
}

engine::Routine ParticleManager::particleTwoBlast(engine::Vec3 position1, engine::Vec3 position2) {
    return effectRoutine({kBlastTemplate, kBlastTemplate}, {position1, position2},
                         kTwoBlastLifetime, false, {});
}

void ParticleManager::registerTemplates() {
    const engine::Color green{0.2f, 0.8f, 0.3f, 1.0f};
    // The colour is captured by value because the builder is kept and runs after this function has
    // returned.
    engine::World::registerTemplate(std::string(kBlastTemplate), [green](engine::GameObject& o) {
        buildBurst(o, "particles/confetti", green, 24, 0.25f, 4.0f, 0.14f);
    });
    engine::World::registerTemplate(std::string(kConfettiTemplate), [](engine::GameObject& o) {
        buildBurst(o, "particles/confetti", {1.0f, 0.8f, 0.2f, 1.0f}, 60, 2.5f, 3.0f, 0.2f);
    });
    engine::World::registerTemplate(std::string(kSplatTemplate), [](engine::GameObject& o) {
        buildBurst(o, "particles/splat", engine::Color::white(), 12, 0.2f, 2.5f, 0.18f);
    });
}

}  // namespace shell
