#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

/// One sound of an instrument: its sample at each moment from its start. It is asked for its samples in order.
struct Voice {
    double seconds = 0;
    std::function<double(double time)> sample;
};

/// A stereo clip that voices are mixed into.
class Track {
public:
    /// In a loop, whatever rings past the end comes back in at the start, which leaves no seam.
    enum class Ending { FadeOut, Loop };

    explicit Track(double seconds, Ending ending = Ending::FadeOut);

    /// `pan` runs from -1 (left) to 1 (right).
    void Add(double start, const Voice& voice, double gain = 1, double pan = 0);

    /// Adds the echoes of a small room, `wet` times as strong as the sound itself.
    void Reverberate(double wet);

    /// Smooths the ends, and scales the clip so that its loudest tenth of a second is at `decibels` below full scale.
    void Master(double decibels);

    /// Writes Ogg Vorbis; reports a failure on the standard error.
    [[nodiscard]] bool Save(const std::string& path) const;

private:
    static constexpr size_t kChannels = 2;

    [[nodiscard]] size_t Frames() const { return samples_.size() / kChannels; }
    [[nodiscard]] double LoudestLevel() const;
    void FadeEnds();

    std::vector<double> samples_;  // left and right in turn
    Ending ending_;
};

}  // namespace sounds
