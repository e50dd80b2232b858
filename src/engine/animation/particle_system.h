#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// Throws small pictures from its object, in the object's local units and in game time.
class ParticleSystem final : public Visual {
public:
    /// A value drawn anew for each particle.
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// Clears the particles, throws the burst and starts emitting.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    void Draw(Painter& painter) const override;

    Sprite sprite;
    /// Each particle takes one at random; white when there are none.
    std::vector<Color> colors;
    bool playOnEnable = true;
    int burst = 12;
    /// Particles a second after the burst.
    float rate = 0;
    /// Particles start anywhere in a box of this size.
    Vec2 area;
    Range direction{0, 360};
    Range speed{1, 2};
    Range lifetime{0.4f, 0.6f};
    Range size{0.3f, 0.5f};
    /// Degrees a second.
    Range spin;
    Vec2 gravity;
    /// The share of its speed that a particle loses in a second, as a rate.
    float drag = 0;
    /// Size at the end of life as a share of the size at birth. Particles also fade over their last third.
    float endScale = 0;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void Emit();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    /// The part of a particle that `rate` has earned but not yet thrown.
    float owed_ = 0;
};

}  // namespace engine
