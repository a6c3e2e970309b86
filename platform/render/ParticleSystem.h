#pragma once
// A burst of small pictures: play() emits burstCount particles at the object's position, at the
// next update, each flying off at up to speed units per second in a random direction within the
// spread (a cone around straight up; 360 degrees is every direction), pulled down by gravity
// (units per second squared), turning, and fading out over the last part of its lifetime.
// Particles live in world space, take the start colour set when they are emitted, and are
// simulated on the game clock. Drawn as the sprite (a plain square without one) at size world
// units, by sorting order like a sprite.
//
// With playOnAwake (the default) the system plays when it is first enabled, so a template's
// effect bursts when it is made; the start colour can still be set right after instantiation.
// Directions come from the system's own generator, never from the game's random numbers.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees per second
    Color color;
};

class ParticleSystem : public Component {
  public:
    ParticleSystem();

    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    int burstCount() const { return burstCount_; }
    void setBurstCount(int count) { burstCount_ = count < 0 ? 0 : count; }
    float lifetime() const { return lifetime_; }
    void setLifetime(float seconds) { lifetime_ = seconds; }
    float speed() const { return speed_; }
    void setSpeed(float unitsPerSecond) { speed_ = unitsPerSecond; }
    float gravity() const { return gravity_; }
    void setGravity(float unitsPerSecondSquared) { gravity_ = unitsPerSecondSquared; }
    float size() const { return size_; }
    void setSize(float worldUnits) { size_ = worldUnits; }
    float spreadDegrees() const { return spread_; }
    void setSpreadDegrees(float degrees) { spread_ = degrees; }
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    std::optional<int> drawOrder() const override { return sortingOrder_; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Asks for a burst at the next update.
    void play();
    // Drops every particle and any pending burst.
    void stop();
    // A burst is pending or particles are still alive.
    bool isAlive() const { return burstPending_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // The alpha factor of a particle at its age (fades out over the last 40% of its life).
    static float fadeAt(const Particle& p);

    void onEnable() override;
    void update() override;

  private:
    void emit();
    void simulate(float dt);

    Color startColor_ = Color::white();
    int burstCount_ = 30;
    float lifetime_ = 1.0f;
    float speed_ = 3.0f;
    float gravity_ = 0.0f;
    float size_ = 0.15f;
    float spread_ = 360.0f;
    std::shared_ptr<Sprite> sprite_;
    int sortingOrder_ = 0;
    bool playOnAwake_ = true;

    bool playedOnce_ = false;
    bool burstPending_ = false;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
};

}  // namespace engine
