/*
 * Composes the background loop from a score of 28 bars. Each bar names a chord, from which the
 * accompaniment is derived, and two written lines for marimba and bell. All parts are mixed into
 * one looping track, bar by bar, and the echo and the final level are applied once at the end.
 */
#include <array>

#include "sounds/clips.h"
#include "sounds/instruments.h"

namespace sounds {
namespace {

// Ninety beats a minute: an eighth lasts a third of a second, a bar about 2.67 seconds and the
// whole score about 75.
constexpr double kBeat = 60.0 / 90;
constexpr double kEighth = kBeat / 2;
constexpr double kBar = 4 * kBeat;
constexpr double kLoudness = -19;  // under the effects, which must be heard over it

struct Chord {
    std::string_view bass;  ///< In eighths.
    // From low to high; the arpeggio picks them by index.
    std::array<std::string_view, 3> notes;
};

constexpr Chord kC{"C3 - - C3 G2 - - -", {"G3", "C4", "E4"}};
constexpr Chord kDm{"D3 - - D3 A2 - - -", {"A3", "D4", "F4"}};
constexpr Chord kEm{"E2 - - E2 B2 - - -", {"G3", "B3", "E4"}};
constexpr Chord kF{"F2 - - F2 C3 - - -", {"A3", "C4", "F4"}};
constexpr Chord kG{"G2 - - G2 D3 - B2 -", {"G3", "B3", "D4"}};
constexpr Chord kAm{"A2 - - A2 E2 - - -", {"A3", "C4", "E4"}};

// A line may have fewer than eight words, and the rest of the bar is then silent for it. More than
// eight would run into the next bar.
struct Bar {
    Chord chord;
    std::string_view marimba;  ///< In eighths, as is `bell`.
    std::string_view bell;
};

// The tune, the tune again with a bell answering, a bridge on the bell, and a quiet way back.
constexpr std::array<Bar, 28> kScore{{
    {kC, "E5 - G5 - E5 D5 C5 -", ""},
    {kEm, "B4 - - D5 E5 - - -", ""},
    {kF, "A4 - C5 - F5 E5 C5 -", ""},
    {kG, "D5 - - - - - C5 D5", ""},
    {kC, "E5 - G5 - A5 G5 E5 -", ""},
    {kAm, "C5 - - D5 E5 - - -", ""},
    {kDm, "F5 - E5 - D5 - A4 C5", ""},
    {kG, "D5 - - - - - - -", "- - - - G5 - B5 -"},

    {kC, "E5 - G5 - E5 D5 C5 -", "C6"},
    {kEm, "B4 - - D5 E5 - - -", "- - - - - - B5 G5"},
    {kF, "A4 - C5 - F5 G5 A5 -", "A5"},
    {kG, "G5 - - - - - E5 G5", "- - D6 B5"},
    {kF, "A5 - G5 - F5 - C5 -", "C6"},
    {kG, "D5 - - E5 D5 - B4 -", "B5"},
    {kC, "C5 - - - - - - -", "- - E5 G5 C6"},
    {kC, "- - - - G4 C5 D5 E5", ""},

    {kAm, "A4", "A5 - - - C6 - B5 A5"},
    {kEm, "- - - - - B4 G4 B4", "G5 - - E5"},
    {kF, "A4", "F5 - - G5 A5 - C6 -"},
    {kC, "- - - - - E5 C5 G4", "G5"},
    {kDm, "A4", "F5 - - - A5 - G5 F5"},
    {kAm, "- - - - - C5 A4 C5", "E5 - - C5"},
    {kF, "A4", "C5 - F5 - A5 - C6 -"},
    {kG, "- - - - D5 - B4 -", "B5 - - G5"},

    {kF, "C5 - - - A4 - - -", ""},
    {kEm, "B4 - - - G4 - - -", ""},
    {kDm, "A4 - - - D5 - - -", "- - - - - - F5 -"},
    {kG, "B4 - - - G4 - C5 D5", "G5"},
}};

void Accompany(Track& track, const Chord& chord, double start) {
    Play(track, Bass, chord.bass, start, kEighth, 0.42);
    // Spreads the three notes from left through centre to right, at -0.5, 0 and 0.5.
    for (double pan = -0.5; const std::string_view note : chord.notes) {
        // Held one beat longer than the bar, so each chord fades out under the start of the next.
        track.Add(start, Pad(Pitch(note), kBar + kBeat), 0.06, pan);
        pan += 0.5;
    }
    // Seven notes fill the second to the eighth eighth, as the bass alone marks the first. Over C
    // they are G3, C4, E4, C4, G3, E4, C4.
    constexpr std::array<size_t, 7> kArpeggio{0, 1, 2, 1, 0, 2, 1};
    for (double time = start + kEighth; const size_t note : kArpeggio) {
        track.Add(time, Marimba(Pitch(chord.notes[note])), 0.17, -0.4);
        time += kEighth;
    }
    for (int beat = 0; beat < 4; ++beat) {
        // A very short burst of noise halfway through each beat, like a light shaker.
        track.Add(start + beat * kBeat + kEighth, Whoosh(5500, 5000, 0.015, 0.09), 0.04, 0.5);
    }
}

}  // namespace

Clip MakeMusic() {
    // Exactly as long as the score. Since the bars start a little late and notes ring on, the last
    // sounds pass the end, and the looping track wraps them round to its beginning.
    Track track(kBar * kScore.size(), Track::Ending::Loop);
    // The file begins in the lull before the first beat, where the encoder's error at the two ends is smallest.
    double start = kEighth / 4;
    for (const Bar& bar : kScore) {
        Accompany(track, bar.chord, start);
        Play(track, Marimba, bar.marimba, start, kEighth, 0.62, 0.1);
        Play(track, Bell, bar.bell, start, kEighth, 0.4, 0.3);
        start += kBar;
    }
    // Must follow the last bar, since echo is computed only from what is already in the track.
    track.Reverberate(0.35);
    track.Master(kLoudness);
    return {"BG_Music", std::move(track)};
}

}  // namespace sounds
