#pragma once

/// The game's colours, and the pictures that the kit draws from them.

#include "engine/render/sprite.h"
#include "scenes/prelude.h"

namespace scenes::kit {

/// The role of a surface, which decides its colours.
enum class Tone {
    /// Green: the main action.
    Main,
    /// Blue: bars and second actions.
    Second,
    /// Yellow: accents, coins, the picked tile.
    Accent,
    /// Red: titles, badges, danger.
    Danger,
    /// Cream: tiles and cards.
    Card,
    /// Purple, in place of blue in the crazy challenge.
    Crazy,
    Disabled,
};

struct Shades {
    Color top;
    Color bottom;
    Color lip;
};
[[nodiscard]] Shades ShadesOf(Tone tone);

/// Text on cards.
inline constexpr Color kInk = Color::Hex(0x7a4a20);
/// Wells sunk into bars, and the outline of white text.
inline constexpr Color kWell = Color::Hex(0x153b73);
/// Wells sunk into cards.
inline constexpr Color kCardWell = Color::Hex(0xe6c9a0);
/// What dims the screen behind a popup.
inline constexpr Color kShade = Color::Hex(0x0b1530);

/// A button's body, with a lip and a gloss. Sliced.
[[nodiscard]] Sprite Slab(Tone tone, float radius = 44);
/// A white rounded rectangle, to be coloured. Sliced; a radius of half the height or more makes a pill.
[[nodiscard]] Sprite Rounded(float radius);
/// A rounded rectangle with the tone's gradient and no lip. Sliced.
[[nodiscard]] Sprite Plate(Tone tone, float radius);
/// The same for a rectangle twice the radius high, where a plate's gradient would show a step.
[[nodiscard]] Sprite Pill(Tone tone, float radius);
/// A bar across the screen, with its lip at the bottom. Sliced.
[[nodiscard]] Sprite Bar(Tone tone);
/// A tile's face: a square with a lip, not sliced, for any size.
[[nodiscard]] Sprite TileFace(Tone tone);

/// White symbols for buttons.
enum class Glyph { Pause, Play, Close, Back, Home, Restart, Gear, Check, Plus, Lock, Video, Shuffle };
[[nodiscard]] Sprite Symbol(Glyph glyph);

}  // namespace scenes::kit
