// The whole game in a real window, with the SDK running and the banner up.

#include <algorithm>
#include <ctime>

#include <fmt/core.h>

#include "bare_sdl_loop.h"
#include "cases.h"
#include "engine/host/device.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/main_thread.h"
#include "engine/storage/prefs.h"
#include "figures.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/popups/reward_popups.h"
#include "game/popups/ui_select_level_popup.h"
#include "game/screens/ui_loading.h"
#include "heaviest.h"
#include "support/ads.h"
#include "support/bot.h"
#include "support/win_chain.h"
#include "window_harness.h"

namespace bench {
namespace {

using namespace game;
using FrameTimes = WindowHarness::FrameTimes;

// In milliseconds, and as long as three frames at 60 a second.
constexpr double kLongestFrame = 50;
constexpr double kMostMegabytes = 250;
/// 60, to the nearest whole frame.
constexpr double kFewestFramesASecond = 59.5;

// `time` points to a member of `FrameTimes`, so the same function serves lengths, listing times
// and the times before drawing.
std::vector<double> Column(const std::vector<FrameTimes>& frames, double FrameTimes::*time) {
    std::vector<double> column(frames.size());
    std::ranges::transform(frames, column.begin(), [time](const FrameTimes& frame) { return frame.*time; });
    return column;
}

// Needs at least one frame.
double LongestOf(const std::vector<FrameTimes>& frames) {
    return std::ranges::max(Column(frames, &FrameTimes::length));
}

// Counts the gaps between the starts, one fewer than the frames: 61 frames whose starts span 1000
// ms make 60 a second. Needs two frames or more.
double RateOf(const std::vector<FrameTimes>& frames) {
    return 1000 * static_cast<double>(frames.size() - 1) / (frames.back().start - frames.front().start);
}

// The scene's name is tested first, so that the controller is asked for its items only in the
// game's scene.
bool ShowsBoard() {
    return Scene::Name() == UILoading::kGameScene && !ControllerLevel::Instance()->ItemList().empty();
}

/// Launches afresh, with nothing cached but the first board, and waits until that has settled.
void ArriveAsVeteran(WindowHarness& game) {
    // Set ahead of the launch, as the records have to be stored before the game's scene reads
    // them.
    game.beforeScene = StoreVeteran;
    game.settings = {support::kNoInterstitials};
    game.LaunchWithIcon();
    Require(game.Hurry([] { return ShowsBoard() && support::Harness::Find("BannerAd"); }), "a board and a banner");
    Require(game.Hurry([] { return ControllerLevel::Instance()->AcceptsInput(); }), "the board takes touches");
    game.Wait(0.3);
    // Drops the frames of the launch, so that the next figures cover only what follows.
    game.frames.clear();
}

/// As a button's handler would run: within a frame, and so within its time.
void InNextFrame(std::function<void()> act) {
    // Returns before `act` has run, so whatever it captures by reference has to live until then.
    MainThread().Post(std::move(act));
}

void ReportLaunch(WindowHarness& game, double launchTime) {
    constexpr double kLoadingScreen = 2000;
    const double loadingStart = WallMilliseconds();
    game.LaunchWithIcon();
    game.Step();
    const double firstFrame = WallMilliseconds();
    Require(game.WaitUntil(ShowsBoard), "a board");
    const double firstBoard = WallMilliseconds();
    game.Wait(2);
    // The first frame has a figure of its own below, and could otherwise pass for the longest of
    // the rest.
    game.frames.erase(game.frames.begin());
    // `launchTime` was read in the parent process, so the figure takes in the start of this one.
    // That works only because both read the same monotonic clock.
    ReportAtMost(500, "first frame after the start of the process", firstFrame - launchTime, "ms");
    // The loading screen's fixed time is taken off: a board that shows after 2250 ms is reported
    // as 250.
    ReportAtMost(300, "first board after the loading screen's 2 s", firstBoard - loadingStart - kLoadingScreen, "ms");
    ReportAtMost(kLongestFrame, "longest frame from then until the board has settled", LongestOf(game.frames), "ms");
}

/// A quick player's first pairs, and the boosters.
void PlayFullBoard(WindowHarness& game, int level) {
    support::Bot bot(game);
    bot.pace = 0.25;
    InNextFrame([level] { Manager::Instance()->StartLevel(level); });
    // Five pairs come before each booster, so a round matches 15 pairs by hand.
    for (const char* booster : {"ButtonHint", "ButtonShuffle", "ButtonChangeImages"}) {
        for (int pair = 0; pair < 5; ++pair) Require(bot.MatchPair(), "the bot finds a pair");
        // The booster is tapped only when the bot's turn has come again after the last pair.
        Require(bot.WaitForTurn() && game.Tap(booster), booster);
    }
    game.Wait(1);
}

/// The engine paints each frame whole here, though in a window it paints only what has changed.
void ReportDrawing(const std::vector<DrawList>& lists, double listing) {
    // One raster serves all the lists, which therefore have to be of the same size, as those from
    // a single window are.
    Raster pixels(lists.front().size);
    double ours = 0;
    double bare = 0;
    for (const DrawList& list : lists) {
        const BareSdlLoop bareLoop(list);
        // A first pass outside the clock, so that what SDL does only once does not count against
        // the bare loop.
        bareLoop.Draw();
        bare += MillisecondsOf([&] { bareLoop.Draw(); });
        // The lists are ready-made here, so the time of making one is added to each: 0.4 ms of
        // listing and 3.6 ms of painting count as 4 ms.
        ours += listing + MillisecondsOf([&] { Render(list, pixels.Bounds(), pixels); });
    }
    Report("drawing a whole frame", ours / static_cast<double>(lists.size()), "ms");
    ReportAtMost(1.5, "the same against a bare SDL loop", ours / bare, "times");
}

/// Gives the popups that show something handed to them the most that they can show.
void FillPopups() {
    using enum EnumRewType;
    const UIPopupController& popups = *UIPopupController::Instance();
    const std::vector<RewardData> rewards{{Coin, 100}, {Hint, 1}, {Shuffle, 1}, {Magic, 1}, {ChangeImg, 1}};
    popups.GetPopup<UISelectLevelPopup>(PopupKind::SelectLevel)
        ->InitPopupLevelData(*Manager::Instance()->GetStarMapData(1));
    popups.GetPopup<UIPopupReceiveLuckyWheelRew>(PopupKind::ReceiveLuckyWheelRew)->InitRewardUI(rewards);
    popups.GetPopup<UIPopupReceiveDailyGiftRew>(PopupKind::ReceiveDailyGiftRew)->InitRewardUI(1, rewards);
}

void ReportFrames(WindowHarness& game, std::string_view what) {
    // Takes the frames and leaves the record empty, so each report covers what happened since the
    // one before.
    const auto frames = std::exchange(game.frames, {});
    ReportAtMost(kLongestFrame, fmt::format("{} ({:.0f} frames a second), longest", what, RateOf(frames)),
                 LongestOf(frames), "ms");
}

// `open` runs within a recorded frame, so a slow opening shows as the longest one. The wait takes
// in the animation that follows.
void ReportOpening(WindowHarness& game, std::string_view what, std::function<void()> open) {
    InNextFrame(std::move(open));
    game.Wait(2.5);
    ReportFrames(game, what);
}

// Shows a popup as the game comes to it. The tutorial and the daily gift are reached through the
// game's own flow, and the others are filled and then shown by kind.
void OpenPopup(PopupKind kind) {
    constexpr int kLevelWithDialog = 7;
    if (kind == PopupKind::Tutorial) {
        Manager::Instance()->StartLevel(kLevelWithDialog);
    } else if (kind == PopupKind::DailyGift) {
        // `StoreVeteran` has stored the present time here, which marks the gift as taken. Without
        // the key it is due again when the level is left.
        Prefs::DeleteKey("LastRewardTime");
        Manager::Instance()->LeaveLevel();
    } else {
        FillPopups();
        UIPopupController::Instance()->DoShowPopup(kind);
    }
}

// `std::clock` counts the processor time of all the threads, those in the background too, so the
// result can exceed 100. Over the 4 seconds, 0.2 s of it make 5 percent.
double PercentOfACore(WindowHarness& game) {
    constexpr double kSeconds = 4;
    // Lets whatever was just opened settle before the clock starts.
    game.Wait(2);
    const std::clock_t start = std::clock();
    game.Wait(kSeconds);
    return 100 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kSeconds;
}

}  // namespace

void FirstLaunch(const Setup& setup) {
    WindowHarness game(setup.windowSize);
    ReportLaunch(game, setup.launchTime);
}

// Differs from `FirstLaunch` only in the stored records, which are those of a player far into the
// game.
void LaterLaunch(const Setup& setup) {
    WindowHarness game(setup.windowSize);
    game.beforeScene = StoreVeteran;
    ReportLaunch(game, setup.launchTime);
}

void Play(const Setup& setup) {
    constexpr int kRounds = 3;
    constexpr std::size_t kFramesPerSample = 10;
    WindowHarness game(setup.windowSize);
    ArriveAsVeteran(game);
    Manager::Instance()->IsAdmin = true;
    const int level = FullestLevel();
    std::vector<DrawList> samples;
    // Copies every tenth list, for `ReportDrawing` to paint again once the play is over.
    game.afterFrame = [&](const DrawList& list) {
        if (game.frames.size() % kFramesPerSample == 0) samples.push_back(list);
    };
    for (int round = 0; round < kRounds; ++round) PlayFullBoard(game, level);

    const std::vector<FrameTimes>& frames = game.frames;
    // The 99th percentile leaves out the slowest hundredth of the frames, which a single
    // interruption could otherwise decide.
    ReportAtMost(1, fmt::format("before drawing, 99% of {} frames of level {}", frames.size(), level),
                 Percentile(Column(frames, &FrameTimes::beforeDrawing), 99), "ms");
    Report("whole frame, 99%", Percentile(Column(frames, &FrameTimes::length), 99), "ms");
    ReportAtLeast(kFewestFramesASecond, "frames a second", RateOf(frames), "");
    // Read before `ReportDrawing`, whose surfaces and textures could raise the peak, and a peak
    // does not come down again.
    ReportAtMost(kMostMegabytes, "most memory resident", PeakResidentMegabytes(), "MB");
    ReportDrawing(samples, Percentile(Column(frames, &FrameTimes::listing), 50));
}

void Popups(const Setup& setup) {
    WindowHarness game(setup.windowSize);
    for (int index = 0; index < UIPopupController::kPopupCount; ++index) {
        const auto kind = static_cast<PopupKind>(index);
        // Launches again for every popup, so that none profits from pictures that an earlier one
        // has cached.
        ArriveAsVeteran(game);
        const std::string name = UIPopupController::Instance()->GetPopup(kind)->Object().Name();
        ReportOpening(game, name, [kind] { OpenPopup(kind); });
        // A popup that did not open would leave quick frames and a good figure, so the case fails
        // instead.
        Require(support::IsOpen(kind), name);
    }
}

// Everything happens in one session, each screen opened from the one before it, so the order is
// part of what is measured.
void Screens(const Setup& setup) {
    WindowHarness game(setup.windowSize);
    ArriveAsVeteran(game);
    Manager& manager = *Manager::Instance();
    // The level is looked up while the lambda is made, which keeps that search out of the measured
    // frame.
    ReportOpening(game, "fullest level", [&manager, level = FullestLevel()] { manager.StartLevel(level); });
    ReportOpening(game, "challenge level", [&] { manager.StartLevelChallenge(1); });
    ReportOpening(game, "home screen", [&] { manager.LeaveLevel(); });
    ReportOpening(game, "challenge map", [&] { manager.OpenChallengeMap(); });
    ReportOpening(game, "star map", [&] { manager.OpenMapSelect(); });
    constexpr float kFourLandsASecond = -0.2f;
    for (int frame = 0; frame < 300; ++frame) game.Wheel(Screen::Size() / 2.f, kFourLandsASecond);
    ReportFrames(game, "scrolling it");

    manager.StartLevel(20);
    support::Bot bot(game);
    Require(bot.ClearBoard(), "a win");
    support::WalkWinChain(game);
    Require(support::LeaveWinPopup(game) && bot.WaitForTurn(), "the next level");
    // Covers all since the scrolling: the start of level 20, the bot's play, the popups after the
    // win and the next level.
    ReportFrames(game, "a win, up to the next level");

    // No frame times are reported for these. They are opened for the memory they take, which the
    // peak below includes.
    for (int index = 0; index < UIPopupController::kPopupCount; ++index) {
        const auto kind = static_cast<PopupKind>(index);
        OpenPopup(kind);
        game.Wait(1);
        UIPopupController::Instance()->DoHidePopup(kind);
    }
    ReportAtMost(kMostMegabytes, "most memory resident, after every popup as well", PeakResidentMegabytes(), "MB");
}

void Rest(const Setup& setup) {
    constexpr double kMostPercent = 5;
    WindowHarness game(setup.windowSize);
    ArriveAsVeteran(game);
    Manager::Instance()->StartLevel(FullestLevel());
    Require(support::Bot(game).MatchPair(), "the bot finds a pair");
    // Nothing is touched while this is measured, so the figure is what the game spends on a board
    // that waits.
    ReportAtMost(kMostPercent, "the fullest board while the player thinks", PercentOfACore(game), "% core");
    Require(game.Tap("ButtonPause"), "the pause popup");
    ReportAtMost(kMostPercent, "the same, paused", PercentOfACore(game), "% core");
    Require(game.Tap("PausePopup/Home"), "the home screen");
    Report("the home screen, which is never still", PercentOfACore(game), "% core");
}

}  // namespace bench
