#pragma once

/// The pictures, rigs and festive effects that the popups about rewards share.

#include <string>
#include <string_view>

#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "game/data/tables.h"
#include "scenes/kit/kit.h"

namespace scenes {

/// The picture of the coins or of a booster.
[[nodiscard]] Sprite RewardIcon(game::EnumRewType type);

/// A rig of Graphics/Rigs, on an object named `name`.
Skeleton& AddRig(SceneObject& parent, std::string name, std::string_view rig, Vec2 position, float scale = 1);
/// Rays that turn slowly over a glow.
SceneObject& AddRays(SceneObject& parent, Vec2 position, float size,
                     Color color = kit::ShadesOf(kit::Tone::Accent).top);
/// Sparkles that keep twinkling within `area`.
ParticleSystem& AddTwinkles(SceneObject& parent, Vec2 position, Vec2 area);
/// Throws confetti from both sides, in front of everything on the canvas, whenever it is activated.
void AddConfetti(SceneObject& parent, float y);
/// The ground of a popup that fills the screen: a spotlight in the tone's colours that stops the pointer, rays around
/// `focus`, and the title on a ribbon.
void AddStage(SceneObject& parent, std::string title, kit::Tone tone, Vec2 focus);

}  // namespace scenes
