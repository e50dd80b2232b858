/*
 * Mixes voices into a buffer of stereo samples, adds echo, sets the loudness and writes the result
 * as Ogg Vorbis. The samples of the two channels alternate, so indexes advance by `kChannels`
 * within one channel. Use a track in that order: `Add` for every voice, then `Reverberate`, then
 * `Master`, then `Save`, since each stage works in place on what the earlier ones left. Whether
 * the track loops or fades out decides how its end is treated at each stage before saving.
 */
#include "sounds/track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <sndfile.h>

namespace sounds {
namespace {

// Each voice is ramped to zero over its last 20 milliseconds, so one cut short does not click.
constexpr double kVoiceRelease = 0.02;
constexpr double kFadeIn = 0.003;
constexpr double kFadeOutShare = 0.2;
constexpr double kPeakLimit = 0.75;  // leaves room for the encoder's overshoot and for sounds that overlap
constexpr double kVorbisQuality = 0.5;

size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double ToSeconds(size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

/// Damped echoes from four walls, smeared by two all-pass stages.
class Room {
public:
    /// `stretch` lengthens every echo by some samples, so that the two ears hear different rooms.
    explicit Room(size_t stretch) {
        // Lengths in samples, all different so that the echoes do not fall together.
        for (const size_t length : {1201, 1433, 1607, 1867}) walls_.push_back({std::vector<double>(length + stretch)});
        for (const size_t length : {241, 563}) diffusers_.push_back({std::vector<double>(length + stretch)});
    }

    // Call once for each frame of one channel, in order. Returns the echo alone, without the
    // input, so the caller mixes it in.
    double Echo(double input) {
        constexpr double kFeedback = 0.76;
        constexpr double kBrightness = 0.5;
        constexpr double kDiffusion = 0.5;
        double output = 0;
        for (Delay& wall : walls_) {
            // Each buffer is a ring: this slot holds what was written one buffer length ago, and
            // is read before being overwritten below.
            double& stored = wall.samples[clock_ % wall.samples.size()];
            output += stored / static_cast<double>(walls_.size());
            // Smooths what goes back to the wall, so each round trip loses more treble. Feedback
            // below 1 makes the echo die out.
            wall.damped += (stored - wall.damped) * kBrightness;
            stored = input + wall.damped * kFeedback;
        }
        for (Delay& diffuser : diffusers_) {
            double& stored = diffuser.samples[clock_ % diffuser.samples.size()];
            // An all-pass stage spreads each echo in time without favouring any pitch.
            const double fed = output + stored * kDiffusion;
            output = stored - fed * kDiffusion;
            stored = fed;
        }
        ++clock_;
        return output;
    }

private:
    struct Delay {
        std::vector<double> samples;
        double damped = 0;
    };

    std::vector<Delay> walls_;
    std::vector<Delay> diffusers_;
    size_t clock_ = 0;
};

}  // namespace

Track::Track(double seconds, Ending ending) : samples_(ToFrames(seconds) * kChannels), ending_(ending) {}

void Track::Add(double start, const Voice& voice, double gain, double pan) {
    // Keeps the total power equal at any position: the centre gives 1 and 1, and -0.5 gives about
    // 1.22 left and 0.71 right. `pan` must lie between -1 and 1.
    const std::array<double, kChannels> sides{std::sqrt(1 - pan), std::sqrt(1 + pan)};
    for (size_t step = 0; step < ToFrames(voice.seconds); ++step) {
        const size_t frame = ToFrames(start) + step;
        // Past the end, a track that does not loop drops the rest of the voice, while a looping
        // one wraps it to the start.
        if (frame >= Frames() && ending_ != Ending::Loop) return;
        const double time = ToSeconds(step);
        const double value = voice.sample(time) * gain * std::min(1.0, (voice.seconds - time) / kVoiceRelease);
        for (size_t side = 0; side < kChannels; ++side)
            samples_[frame % Frames() * kChannels + side] += value * sides[side];
    }
}

void Track::Reverberate(double wet) {
    constexpr size_t kStereoStretch = 29;
    for (size_t side = 0; side < kChannels; ++side) {
        // Each side has its own room, the second with echoes 29 samples longer, which makes the
        // sound wide.
        Room room(side * kStereoStretch);
        if (ending_ == Ending::Loop) {
            // The room still rings from the previous time round.
            for (size_t i = side; i < samples_.size(); i += kChannels) room.Echo(samples_[i]);
        }
        // This pass alone writes. The warm-up pass above leaves the samples untouched, so both
        // hear the dry sound.
        for (size_t i = side; i < samples_.size(); i += kChannels) samples_[i] += wet * room.Echo(samples_[i]);
    }
}

void Track::Master(double decibels) {
    // Fades first, because fading can lower the level and the peak measured next.
    if (ending_ == Ending::FadeOut) FadeEnds();
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    // Takes the smaller of two gains: one brings the loudest moment to the target, where -16
    // decibels is about 0.158 of full scale, and the other keeps the highest peak at the limit. A
    // sound with sharp peaks may thus end up quieter than asked.
    const double gain = std::min(std::pow(10, decibels / 20) / LoudestLevel(), kPeakLimit / std::max(-lowest, highest));
    for (double& sample : samples_) sample *= gain;
}

void Track::FadeEnds() {
    const double length = ToSeconds(Frames());
    for (size_t i = 0; i < samples_.size(); ++i) {
        const double time = ToSeconds(i / kChannels);
        // Rises over the first 3 milliseconds and falls over the last fifth, which is 0.28 seconds
        // of a 1.4-second clip.
        samples_[i] *= std::min({1.0, time / kFadeIn, (length - time) / (length * kFadeOutShare)});
    }
}

// Slides a window of a tenth of a second over both channels, adding the newest square and dropping
// the oldest, and returns the root mean square of the loudest window. Silence around a short sound
// therefore does not count against it.
double Track::LoudestLevel() const {
    const size_t window = ToFrames(0.1) * kChannels;
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        if (i >= window) energy -= samples_[i - window] * samples_[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

bool Track::Save(const std::string& path) const {
    SF_INFO format{.samplerate = kSampleRate, .channels = kChannels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    bool written = file != nullptr;
    double quality = kVorbisQuality;
    // The quality has to be set before the first samples are written.
    if (written) sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder copies each write to the stack, so a long clip goes in pieces.
    constexpr size_t kPiece = 4096 * kChannels;
    for (size_t first = 0; written && first < samples_.size(); first += kPiece) {
        const auto count = static_cast<sf_count_t>(std::min(kPiece, samples_.size() - first));
        // Counts single samples, not frames; each piece holds whole frames, as the library
        // requires.
        written = sf_write_double(file.get(), &samples_[first], count) == count;
    }
    // With no open file, `sf_strerror` takes null and reports why opening failed.
    if (!written) fmt::print(stderr, "Cannot write {}: {}\n", path, sf_strerror(file.get()));
    return written;
}

}  // namespace sounds
