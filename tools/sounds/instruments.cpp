/*
 * Builds voices, each a length in seconds paired with a function from time to sample value, and
 * plays written notes on them. Struck instruments sum decaying sines, the gliding ones bend a
 * single sine, and the rest shape a held tone, filtered noise or a stack of harmonics. Nothing
 * sounds until a track samples the voice. `Whoosh` and `Meow` carry state from sample to sample,
 * so they must be sampled in order, one call a frame, and only once through.
 */
#include "sounds/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

namespace sounds {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
// After seven time constants a sound is down to e^-7, less than a thousandth, so cutting it there
// is not heard.
constexpr double kDecaysUntilSilent = 7;

/// One overtone of a struck body.
struct Partial {
    double ratio;
    double level;
    double decay;  ///< The seconds in which it falls to 1/e.
};

// Starts at exactly 0, so a note begins without a click, then rises within `attack` and dies away
// with `decay`.
double Envelope(double time, double attack, double decay) {
    return (1 - std::exp(-time / attack)) * std::exp(-time / decay);
}

/// The first partial must be the one that rings longest.
Voice Strike(double hertz, double attack, const std::vector<Partial>& partials) {
    // The first partial's decay alone sets the length. The lambda copies the partials, since the
    // caller's list is gone by the time it is sampled.
    return {partials.front().decay * kDecaysUntilSilent, [=](double time) {
                double sum = 0;
                for (const auto& [ratio, level, decay] : partials) {
                    sum += level * std::sin(kTurn * hertz * ratio * time) * Envelope(time, attack, decay);
                }
                return sum;
            }};
}

/// A sine that starts at `fromHertz` and settles on `hertz` with the time constant `glide`.
Voice Glide(double fromHertz, double hertz, double glide, double decay) {
    return {decay * kDecaysUntilSilent, [=](double time) {
                // The integral of the moving frequency; multiplying that frequency by the time
                // would bend the pitch wrongly.
                const double cycles = hertz * time + (fromHertz - hertz) * glide * (1 - std::exp(-time / glide));
                return std::sin(kTurn * cycles) * Envelope(time, 0.003, decay);
            }};
}

// A peak that is 1 at `centre`, a half at one `width` away and a fifth at two.
double Resonance(double hertz, double centre, double width) {
    return 1 / (1 + std::pow((hertz - centre) / width, 2));
}

}  // namespace

double Pitch(std::string_view note) {
    constexpr std::string_view kKeys = "C.D.EF.G.A.B";
    // The place in `kKeys` is the number of semitones above C, with dots for the black keys, and A
    // is at 9. "C5" gives 0 - 9 + 12 = 3, so about 523 hertz. The note must be one capital from A
    // to G and one digit.
    const int semitonesFromA4 = static_cast<int>(kKeys.find(note[0])) - 9 + (note[1] - '4') * 12;
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

Voice Marimba(double hertz) {
    // Low bars ring longer: 0.2 seconds at C5, about 0.14 an octave higher.
    const double ring = 0.2 * std::sqrt(Pitch("C5") / hertz);
    return Strike(hertz, 0.002, {{1, 1, ring}, {4, 0.22, ring / 5}, {9.2, 0.04, ring / 14}});
}

Voice Bell(double hertz) {
    return Strike(hertz, 0.002, {{1, 0.8, 0.36}, {2, 0.2, 0.22}, {3, 0.07, 0.12}, {5.4, 0.03, 0.04}});
}

Voice Bass(double hertz) {
    // The overtones carry the line on speakers too small for the fundamental.
    return Strike(hertz, 0.008, {{1, 1, 0.45}, {2, 0.45, 0.3}, {3, 0.16, 0.16}, {4, 0.06, 0.1}});
}

Voice WoodBlock(double hertz) {
    return Strike(hertz, 0.0007, {{1, 1, 0.018}, {2.4, 0.3, 0.007}});
}

Voice Pop(double hertz) {
    return Glide(hertz / 2, hertz, 0.012, 0.035);
}

Voice Thump(double hertz) {
    return Glide(hertz * 3.5, hertz, 0.04, 0.16);
}

Voice Pad(double hertz, double seconds) {
    return {seconds, [=](double time) {
                const double phase = kTurn * hertz * time;
                // The slightly mistuned overtones drift against the fundamental, which keeps the
                // held tone from sounding rigid.
                const double tone = std::sin(phase) + 0.4 * std::sin(phase * 1.003) + 0.18 * std::sin(phase * 1.998);
                // Zero at both ends, with the peak at about 37% of the length.
                return tone * std::sin(kPi * std::pow(time / seconds, 0.7));
            }};
}

Voice Whoosh(double fromHertz, double toHertz, double attack, double seconds) {
    // A state-variable filter over white noise.
    return {seconds, [=, noise = std::minstd_rand(), low = 0.0, band = 0.0](double time) mutable {
                // Sweeps by equal ratios: from 600 to 3500 hertz, it passes about 1450 halfway.
                const double centre = fromHertz * std::pow(toHertz / fromHertz, time / seconds);
                const double tuning = 2 * std::sin(kPi * centre / kSampleRate);
                const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
                low += tuning * band;
                // Uses the `low` just updated, so these two lines must keep their order. The
                // factor 0.7 damps the resonance.
                band += tuning * (white - low - 0.7 * band);
                return band * std::min(1.0, time / attack) * std::pow(1 - time / seconds, 2);
            }};
}

Voice Meow() {
    constexpr double kSeconds = 0.62;
    constexpr int kHarmonics = 9;
    // The pitch arches while the mouth opens from "ee" to "ah" and closes to "oo".
    return {
        kSeconds, [phase = 0.0](double time) mutable {
            const double progress = time / kSeconds;
            // Lifts the pitch from C5 to G5 and back, and also scales the volume, so the cry
            // starts and ends in silence.
            const double arch = std::sin(kPi * std::pow(progress, 0.6));
            const double hertz = std::lerp(Pitch("C5"), Pitch("G5"), arch) * (1 + 0.008 * std::sin(kTurn * 7 * time));
            const double throat = 550 + 700 * std::sin(kPi * progress);
            const double mouth = std::lerp(3100, 1100, progress);
            // Adds up the phase frame by frame, because the pitch changes all the time.
            phase += kTurn * hertz / kSampleRate;
            double sum = 0;
            for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
                const double overtone = hertz * harmonic;
                // Harmonics near either of two moving resonances come through, which makes the
                // vowel.
                const double level = Resonance(overtone, throat, 380) + 1.2 * arch * Resonance(overtone, mouth, 420);
                sum += level * std::sin(phase * harmonic) / harmonic;
            }
            return sum * arch;
        }};
}

void Play(Track& track, Instrument instrument, std::string_view notes, double start, double step, double gain,
          double pan) {
    std::istringstream words{std::string(notes)};
    // A dash moves `start` on like a note does: "C5 E5 - G5" with a step of 0.5 sounds at 0, 0.5
    // and 1.5. An empty string plays nothing.
    for (std::string note; words >> note; start += step) {
        if (note != "-") track.Add(start, instrument(Pitch(note)), gain, pan);
    }
}

}  // namespace sounds
