#include "levels/calibration.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "levels/simulation.h"
#include "rules/stars.h"

namespace levels {
namespace {

constexpr int kCalibrationGames = 16;
constexpr int kMeasuredGames = 4;

// Seconds a pair.
/// Earns three stars more often than not.
constexpr double kQuickPace = 2.5;
/// Always wins, even with no thought for the bombs.
constexpr double kSteadyPace = 3;
/// The countdown is never so long that this earns three stars more often than not.
constexpr double kLeisurelyPace = 3.5;

constexpr int kSpareSeconds = 15;
constexpr int kTimeStep = 5;
/// A win with this much time left, or less, gets no time bonus.
constexpr int kNoBonusSeconds = 10;
/// A challenge record with a longer time is not played with a time per move.
constexpr int kLongestTimePerMove = 50;
/// Every 8 of `difficulty` give a bomb 90 s.
constexpr int kDifficultyStep = 8;
constexpr int kFuseStep = 90;
constexpr int kSpareFuseSeconds = 5;

struct Sample {
    Playthrough typical;
    int lowestScore = 0;
    double longestSteadyGame = 0;
};

Sample PlayMany(const Level& level, Random& random) {
    std::array<Playthrough, kCalibrationGames> games;
    for (Playthrough& game : games) game = Play(level, random);
    std::ranges::stable_sort(games, {}, &Playthrough::pathScore);

    Sample sample{.typical = {.pathScore = games[games.size() / 2].pathScore}, .lowestScore = games[0].pathScore};
    for (const Playthrough& game : games) {
        sample.typical.pairs = std::max(sample.typical.pairs, game.pairs);
        sample.typical.waiting += game.waiting / kCalibrationGames;
        sample.longestSteadyGame = std::max(sample.longestSteadyGame, game.Seconds(kSteadyPace));
    }
    return sample;
}

int RoundUp(double value, int step) {
    return static_cast<int>(std::ceil(value / step)) * step;
}

int TimeBonus(double secondsLeft) {
    return secondsLeft > kNoBonusSeconds ? static_cast<int>(std::ceil(secondsLeft)) : 0;
}

int Countdown(const Level& level, const Sample& sample) {
    const Playthrough& typical = sample.typical;
    double seconds = typical.Seconds(level.pace / 10.0);
    if (level.mode == Mode::TimePerMove) return level.pace / 10;
    if (!level.tutorial) {
        // The third star lies at twice the first, and the first must be within reach of the paths alone.
        seconds = std::min(seconds, typical.Seconds(kLeisurelyPace) + 2 * sample.lowestScore - typical.pathScore);
    }
    const int time = RoundUp(std::max(seconds, sample.longestSteadyGame + kSpareSeconds), kTimeStep);
    return level.mode == Mode::Normal ? time : std::max(time, kLongestTimePerMove + kTimeStep);
}

int FirstStarScore(const Level& level, const Sample& sample) {
    if (level.tutorial) return sample.lowestScore / 2;
    const double secondsLeft = level.time - (level.mode == Mode::TimePerMove ? 0 : sample.typical.Seconds(kQuickPace));
    return std::min(sample.lowestScore, (sample.typical.pathScore + TimeBonus(secondsLeft)) / 2);
}

void SetFuse(Level& level, const Sample& sample) {
    const int fuse = RoundUp(sample.longestSteadyGame + kSpareFuseSeconds, kFuseStep);
    if (fuse >= level.time) level.bombs = 0;
    level.difficulty = kDifficultyStep * (level.bombs > 0 ? fuse / kFuseStep : 1);
}

}  // namespace

void Calibrate(std::vector<Level>& levels) {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        Level& level = levels[index];
        Random random(index);
        const Sample sample = PlayMany(level, random);
        level.time = Countdown(level, sample);
        level.score = FirstStarScore(level, sample);
        SetFuse(level, sample);
    }
    // Two layers share one countdown. Giving the first most of it leaves the second a record that plays on its own too.
    for (Level& level : levels) {
        if (level.mode != Mode::FirstLayer) continue;
        level.time += levels[level.secondLayer].time - kLongestTimePerMove;
        levels[level.secondLayer].time = kLongestTimePerMove;
    }
}

std::string MeasurePlay(const std::vector<Level>& levels) {
    std::vector<std::pair<const Level*, Playthrough>> games;
    Random random(levels.size());
    for (const Level& level : levels) {
        for (int game = 0; game < kMeasuredGames; ++game) games.emplace_back(&level, Play(level, random));
    }

    std::string table = "| seconds a pair | out of time | no star | 1 star | 2 stars | 3 stars |\n";
    table += "|---|---|---|---|---|---|\n";
    for (const double pace : {2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0}) {
        std::array<int, 5> outcomes{};
        for (const auto& [level, game] : games) {
            const double secondsLeft = level->time - game.Seconds(pace);
            const int stars =
                rules::StarsFor(game.pathScore + TimeBonus(secondsLeft), rules::ThresholdsFor(level->score));
            ++outcomes[secondsLeft > 0 ? stars + 1 : 0];
        }
        table += fmt::format("| {:.1f} |", pace);
        for (const int count : outcomes) table += fmt::format(" {:.1f}% |", 100.0 * count / std::ssize(games));
        table += '\n';
    }
    return table;
}

}  // namespace levels
