/*
 * Throws, moves and draws short-lived sprites. Play throws a burst through Emit; OnAnimate then
 * ages and moves the living particles, removes the expired ones and emits what the rate has
 * earned. Draw works out fading and shrinking from age alone. Stop lets the living particles
 * finish, while disabling also clears them.
 */
#include "engine/animation/particle_system.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kFadingShare = 1.f / 3;

float Pick(ParticleSystem::Range range) {
    return Random::Range(range.min, range.max);
}

}  // namespace

void ParticleSystem::Play() {
    particles_.clear();
    owed_ = 0;
    emitting_ = true;
    for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

bool ParticleSystem::IsPlaying() const {
    // Emitting_ stays true after a burst, so with no rate the system is done once its particles
    // are gone.
    return (emitting_ && rate > 0) || !particles_.empty();
}

void ParticleSystem::Draw(Painter& painter) const {
    if (particles_.empty()) return;
    const Vec2 natural = sprite.NaturalSize();
    // Height relative to width, so a particle's size is its width: a 64 by 32 sprite at size 0.4
    // is drawn 0.4 by 0.2.
    const Vec2 shape{1, natural.x > 0 ? natural.y / natural.x : 1};
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        // Opaque until two thirds of the life have passed; at progress 5/6 the alpha is (1/6) /
        // (1/3) = 0.5.
        const Color fade = kWhite.WithAlpha(Clamp01((1 - progress) / kFadingShare));
        painter.DrawSprite(sprite, Rect::Around({0, 0}, shape * particle.size), color * particle.color * fade,
                           Affine::From(particle.position, particle.rotation, Vec2(Lerp(1.f, endScale, progress))));
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    particles_.clear();
}

void ParticleSystem::OnAnimate() {
    if (!IsPlaying()) return;
    const float elapsed = Time::DeltaTime();
    // An exponential, so two half steps slow a particle by the same factor as one whole step.
    const float slowing = std::exp(-drag * elapsed);
    for (Particle& particle : particles_) {
        particle.age += elapsed;
        particle.velocity = (particle.velocity + gravity * elapsed) * slowing;
        particle.position += particle.velocity * elapsed;
        particle.rotation += particle.spin * elapsed;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting_) return;
    // The fraction carries over: rate 20 for 0.08 seconds earns 1.6, which throws one and keeps
    // 0.6.
    for (owed_ += rate * elapsed; owed_ >= 1; owed_ -= 1) Emit();
}

void ParticleSystem::Emit() {
    Particle particle;
    particle.lifetime = Pick(lifetime);
    // Draw divides by the lifetime, so a particle without one is not added.
    if (particle.lifetime <= 0) return;
    particle.position = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const float heading = Pick(direction);
    particle.velocity = Rotated({Pick(speed), 0}, heading);
    particle.spin = Pick(spin);
    particle.size = Pick(size);
    if (!colors.empty()) particle.color = colors[Random::Range(0, static_cast<int>(colors.size()))];
    particles_.push_back(particle);
}

}  // namespace engine
