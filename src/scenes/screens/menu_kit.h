#pragma once

/// What the home screen, the maps and the shop have in common.

#include <string>

#include "engine/animation/animator.h"
#include "game/screens/star_marks.h"
#include "scenes/kit/kit.h"

namespace scenes {

inline constexpr float kPageBarHeight = 190;

/// The bar across the top of a page, which stops the pointer.
SceneObject& AddPageBar(SceneObject& page, kit::Tone tone);
/// At the left end of that bar, named "Back".
Button& AddBackButton(SceneObject& page);
/// Named "Coins". Returns the text.
Text& AddCoinCounter(SceneObject& parent, Vec2 position, Vec2 anchor);
/// Three empty stars of `size` in a shallow arc, each with the full one that it returns over it.
game::StarMarks AddStarMarks(SceneObject& parent, Vec2 position, float size);
/// Swings a property of the object between two values for ever.
Animator& AddSwing(SceneObject& object, AnimationClip::Property property, float from, float to, float period);
/// A sky that fills the parent and stops the pointer.
void AddSky(SceneObject& parent);

}  // namespace scenes
