#pragma once

#include <string_view>

#include "sounds/track.h"

namespace sounds {

/// The frequency in hertz of a white key such as "C5". Everything is in C major, so there are no others.
[[nodiscard]] double Pitch(std::string_view note);

/// Makes a voice that sounds at `hertz`.
using Instrument = Voice (*)(double hertz);

Voice Marimba(double hertz);
Voice Bell(double hertz);
Voice Bass(double hertz);
Voice WoodBlock(double hertz);
/// A bubble that glides up to `hertz`.
Voice Pop(double hertz);
/// A drum that drops to `hertz`.
Voice Thump(double hertz);

/// A soft held tone that swells and dies away.
Voice Pad(double hertz, double seconds);
/// Noise that swells in `attack` seconds and then fades, while its band sweeps between two frequencies.
Voice Whoosh(double fromHertz, double toHertz, double attack, double seconds);
Voice Meow();

/// Plays notes written as "C5 E5 - G5", one every `step` seconds; a dash lets a step pass.
void Play(Track& track, Instrument instrument, std::string_view notes, double start, double step, double gain = 1,
          double pan = 0);

}  // namespace sounds
