// Measures the clips as the game will hear them, after decoding.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace {

using Samples = std::span<const float>;

struct Recording {
    std::vector<float> samples;  // the channels in turn
    size_t channels = 1;
    // Counts the samples of all channels together: stereo at 44100 Hz gives 88200, so a tenth of
    // this number is a tenth of a second.
    size_t samplesPerSecond = 1;
};

Recording Decode(const std::string& name) {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/Audio" / (name + ".ogg");
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // A clip that cannot be opened comes back with no samples and both counts at 1, and the first
    // ASSERT of either test stops on that.
    if (!file) return {};
    Recording recording{std::vector<float>(info.frames * info.channels), static_cast<size_t>(info.channels),
                        static_cast<size_t>(info.channels * info.samplerate)};
    sf_readf_float(file, recording.samples.data(), info.frames);
    sf_close(file);
    return recording;
}

double PeakDecibels(Samples samples) {
    // Needs at least one sample, as minmax has no answer for an empty range.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Full scale is 0 dB and half of it about -6. Pure silence gives minus infinity, which passes
    // an upper limit.
    return 20 * std::log10(std::max(-lowest, highest));
}

double MeanDecibels(Samples samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // The energy is already a square, hence 10 where a peak takes 20: a steady 0.5 has a mean
    // energy of 0.25, about -6 dB.
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

/// The level of the loudest tenth of a second.
double Loudness(const Recording& recording) {
    const size_t window = recording.samplesPerSecond / 10;
    double loudest = -HUGE_VAL;
    // The windows overlap by half, so a burst cut by one window's edge lies inside the next. The
    // step is above zero only from 20 samples a second on, and a clip shorter than one window
    // yields minus infinity.
    for (size_t first = 0; first + window <= recording.samples.size(); first += window / 2) {
        loudest = std::max(loudest, MeanDecibels(Samples(recording.samples).subspan(first, window)));
    }
    return loudest;
}

TEST(Sounds, EffectsAreEvenInLoudnessAndNeitherClipNorClick) {
    for (const char* name : {"BG_Win", "Eff_Correct", "Eff_Wrong", "Eff_Mars", "Eff_Select", "Eff_Button",
                             "Eff_Button_Rew", "Eff_Lucky_Rotate", "BG_Fail", "Eff_Coin", "Eff_Get_Rew", "Eff_Bomb",
                             "Eff_UIStar_1", "Eff_UIStar_2", "Eff_UIStar_3", "Eff_Star_Fly", "Eff_Cat"}) {
        SCOPED_TRACE(name);
        const Recording effect = Decode(name);
        const Samples samples = effect.samples;
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(PeakDecibels(samples), -2);
        EXPECT_NEAR(Loudness(effect), -17, 3.5);
        EXPECT_LT(PeakDecibels(samples.first(effect.channels)), -40);
        EXPECT_LT(PeakDecibels(samples.last(effect.samplesPerSecond / 1000)), -50);
    }
}

TEST(Sounds, TheMusicIsALongQuietLoopWithoutASeam) {
    const Recording music = Decode("BG_Music");
    const Samples samples = music.samples;
    // An undecoded file fails here too, its 0 samples being fewer than 45 times the default rate
    // of 1.
    ASSERT_GE(samples.size(), 45 * music.samplesPerSecond);
    EXPECT_LT(PeakDecibels(samples), -6);
    EXPECT_NEAR(Loudness(music), -19, 1.5);

    // Going round makes no larger a step than the wave makes just before, and no hole.
    const size_t moment = music.samplesPerSecond / 20;
    float largestStep = 0;
    // Compares with the sample of the same channel one frame earlier; the neighbour in the array
    // may belong to another channel.
    for (size_t i = samples.size() - moment; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - music.channels]));
    }
    for (size_t channel = 0; channel < music.channels; ++channel) {
        EXPECT_LE(std::abs(samples[channel] - samples.last(music.channels)[channel]), largestStep);
    }
    EXPECT_NEAR(MeanDecibels(samples.first(moment)), MeanDecibels(samples.last(moment)), 4);
}

}  // namespace
