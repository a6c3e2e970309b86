/*
 * Runs bursts of particles in two stages: play only sets a flag, the next update emits the burst,
 * and later updates move, age and drop the particles. Speed, colour and the like are read at
 * emission, while gravity is read at every step. A new burst adds to particles still alive.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {
namespace {

std::uint32_t nextSeed() {
    static std::uint32_t counter = 0x9e3779b9u;
    counter = counter * 1664525u + 1013904223u;
    // The counter advances for each system, and the set low bit keeps a seed from being zero.
    return counter | 1u;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(nextSeed()) {}

void ParticleSystem::play() {
    burstPending_ = true;
    playedOnce_ = true;
}

void ParticleSystem::stop() {
    burstPending_ = false;
    particles_.clear();
}

float ParticleSystem::fadeAt(const Particle& p) {
    if (p.lifetime <= 0) return 0;
    const float t = p.age / p.lifetime;
    // Full for the first 60% of the life, then linear: at t = 0.8 the factor is 0.2 / 0.4 = 0.5.
    return t < 0.6f ? 1.0f : std::clamp((1.0f - t) / 0.4f, 0.0f, 1.0f);
}

void ParticleSystem::onEnable() {
    // Enabling again after any play gives no second burst; stop leaves playedOnce_ set.
    if (playOnAwake_ && !playedOnce_) play();
}

void ParticleSystem::update() {
    if (burstPending_) {
        emit();
        burstPending_ = false;
        // New particles stay at age 0 until the next update; older ones also stand still for this
        // one.
        return;
    }
    simulate(World::current().clock().deltaTime());
}

void ParticleSystem::emit() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Vec3 origin = transform().position();
    const float spread = std::clamp(spread_, 0.0f, 360.0f);
    for (int i = 0; i < burstCount_; ++i) {
        Particle p;
        p.position = origin;
        // A spread of 60 gives angles from 60 to 120 degrees, 90 being straight up.
        const float angle = (90.0f + (unit(random_) - 0.5f) * spread) * kDegToRad;
        const float s = speed_ * (0.4f + 0.6f * unit(random_));
        p.velocity = {std::cos(angle) * s, std::sin(angle) * s, 0};
        p.lifetime = lifetime_ * (0.7f + 0.3f * unit(random_));
        p.size = size_ * (0.6f + 0.4f * unit(random_));
        p.rotation = unit(random_) * 360.0f;
        p.spin = (unit(random_) - 0.5f) * 720.0f;
        p.color = startColor_;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity_ * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

}  // namespace engine
