/*
 * Renders the one-shot sounds from a table of recipes. Each recipe gives a length, a loudness and
 * some phrases of notes, and may name a function that mixes in what notes cannot express.
 * `MakeEffects` turns each into its own track by mixing all parts, then adding the echo, then
 * setting the level.
 */
#include <cmath>

#include "sounds/clips.h"
#include "sounds/instruments.h"

namespace sounds {
namespace {

// In decibels against full scale, as `Track::Master` takes it; recipes add to it or subtract from
// it.
constexpr double kLoudness = -16;
constexpr double kTapLoudness = -19;  // for what is heard many times a minute
// The share of echo mixed into each effect.
constexpr double kRoom = 0.22;

/// A run of notes on one instrument.
struct Phrase {
    Instrument instrument;
    std::string_view notes;
    double start = 0;
    double step = 0;  ///< 0 makes a chord.
    // Balances the phrases of one effect against each other; mastering sets the overall level
    // afterwards.
    double gain = 1;
};

// Recipes fill the members by position, so their order matters here and in `Phrase`.
struct Effect {
    std::string_view name;
    double seconds;
    double loudness;
    std::vector<Phrase> phrases;
    // Stays null when the phrases are the whole sound.
    void (*addMore)(Track&) = nullptr;
};

/// The pointer ticks over the pegs of a wheel that slows to a stop in three seconds.
void AddWheelTicks(Track& track) {
    constexpr double kSpinSeconds = 3;
    constexpr int kPegs = 36;
    for (int peg = 0; peg < kPegs; ++peg) {
        // A wheel that brakes evenly has turned 1 - (1 - t/3)² of its way after t seconds, and the
        // next line solves this for t. The first gap is about 0.04 seconds and the last about
        // 0.33. Dividing by 35.2 puts the last peg, 35, at about 2.77 seconds, just before the
        // stop.
        const double turned = static_cast<double>(peg) / (kPegs - 0.8);
        track.Add(kSpinSeconds * (1 - std::sqrt(1 - turned)), WoodBlock(Pitch(peg % 2 == 0 ? "C6" : "G5")));
    }
}

// Noise sweeping downward, laid over the low thump of the same recipe.
void AddBlast(Track& track) {
    track.Add(0, Whoosh(1400, 90, 0.005, 0.8), 4.5);
}

// The opposite sweep, upward, heard under the bells of the recipes that name it.
void AddSwish(Track& track) {
    track.Add(0, Whoosh(600, 3500, 0.12, 0.35), 0.9);
}

void AddMeow(Track& track) {
    track.Add(0, Meow());
}

std::vector<Effect> Effects() {
    // clang-format off
    return {
        {"BG_Win", 3.2, kLoudness + 2, {
            {Marimba, "G4 C5 E5 G5 - E5 F5 A5 C6 - A5 B5 - D6", 0, 0.11},
            {Bass, "C3 F3 G3", 0, 0.6, 0.5},
            {Marimba, "C5 E5 G5", 1.65, 0.02, 0.45},
            {Bass, "C3", 1.65, 0, 0.6},
            {Bell, "C6 E6 G6 C7", 1.65, 0.1, 0.55}}},
        {"BG_Fail", 2.2, kLoudness, {
            {Marimba, "E5 D5 C5 B4", 0, 0.22},
            {Marimba, "A4 E4 C4", 0.95, 0.03, 0.6},
            {Bass, "A2", 0.95, 0, 0.5}}},
        {"Eff_Correct", 0.6, kLoudness - 1, {
            {Pop, "C5", 0, 0, 0.6}, {Marimba, "G5 C6", 0.01, 0.07}, {Bell, "E6", 0.14, 0, 0.4}}},
        {"Eff_Wrong", 0.45, kLoudness - 1, {{Marimba, "F4 B3", 0, 0.11}, {WoodBlock, "F4 B3", 0, 0.11, 0.5}}},
        {"Eff_Mars", 0.8, kLoudness, {{Bell, "C5 D5 E5 G5 A5 C6", 0.04, 0.04, 0.4}}, AddSwish},
        {"Eff_Select", 0.18, kTapLoudness, {{Pop, "G5"}, {WoodBlock, "G5", 0, 0, 0.25}}},
        {"Eff_Button", 0.18, kTapLoudness, {{Pop, "C5"}, {WoodBlock, "C6", 0, 0, 0.3}}},
        {"Eff_Button_Rew", 0.8, kLoudness, {{Pop, "C5"}, {Bell, "E5 G5 D6", 0.03, 0.06, 0.7}}},
        {"Eff_Lucky_Rotate", 3.4, kTapLoudness, {}, AddWheelTicks},
        {"Eff_Coin", 0.7, kLoudness - 2, {{Bell, "B5 E6", 0, 0.075}, {WoodBlock, "E7 B6 E7", 0, 0.05, 0.25}}},
        {"Eff_Get_Rew", 1.4, kLoudness, {
            {Marimba, "C5 E5 G5 C6", 0, 0.075}, {Bell, "G5 C6 E6 G6 C7", 0.22, 0.07, 0.5}}},
        {"Eff_Bomb", 0.9, kLoudness + 2, {{Thump, "C2"}}, AddBlast},
        {"Eff_UIStar_1", 0.9, kLoudness, {{Thump, "C3", 0, 0, 0.35}, {Marimba, "C5", 0, 0, 0.6}, {Bell, "C6"}}},
        {"Eff_UIStar_2", 0.9, kLoudness, {{Thump, "E3", 0, 0, 0.35}, {Marimba, "E5", 0, 0, 0.6}, {Bell, "E6"}}},
        {"Eff_UIStar_3", 1.2, kLoudness, {
            {Thump, "G3", 0, 0, 0.35}, {Marimba, "G5", 0, 0, 0.6}, {Bell, "G6 C7", 0, 0.1, 0.8}}},
        {"Eff_Star_Fly", 0.45, kTapLoudness - 1, {{Bell, "G5 C6 G6", 0.02, 0.045, 0.5}}, AddSwish},
        {"Eff_Cat", 0.85, kLoudness - 2, {}, AddMeow},
    };
    // clang-format on
}

}  // namespace

std::vector<Clip> MakeEffects() {
    std::vector<Clip> clips;
    for (const Effect& effect : Effects()) {
        Track track(effect.seconds);
        for (const Phrase& phrase : effect.phrases) {
            Play(track, phrase.instrument, phrase.notes, phrase.start, phrase.step, phrase.gain);
        }
        if (effect.addMore) effect.addMore(track);
        // Comes after all parts are mixed, so that they share one room, and before mastering,
        // which measures the echo too.
        track.Reverberate(kRoom);
        track.Master(effect.loudness);
        // The name views a string literal, so it outlives the recipe it came from.
        clips.push_back({effect.name, std::move(track)});
    }
    return clips;
}

}  // namespace sounds
