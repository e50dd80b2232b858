/*
 * Plays the game at random and fails on a broken invariant, an unclean log, or progress lost at a
 * relaunch. CheckMonkey cuts the steps into jobs, each with its own seed, session and player. A
 * run prepares a saved game and then takes steps: a weighted draw, led by the current mood, picks
 * an action, the session moves on, and the checks and the tally of places follow. The choices come
 * from one generator, so a change in the order of draws changes what a seed plays. The merged
 * tally can then be held against the places to be met.
 */
#include <algorithm>
#include <array>
#include <set>

#include "engine/core/random.h"
#include "engine/host/settings.h"
#include "engine/storage/prefs.h"
#include "game/board/item.h"
#include "game/data/game_define.h"
#include "game/flow/game_ads.h"
#include "game/progress/challenge_manager.h"
#include "soak/checks.h"
#include "soak/session.h"
#include "support/ads.h"

namespace soak {
namespace {

using Kind = HostEvent::Kind;

/// One run is one player on one data folder.
constexpr int kStepsPerRun = 5000;
// An average: each step has one chance in 120 of drawing a mood, and the draw may give the same
// mood again.
constexpr int kStepsPerMood = 120;
constexpr double kLongestFrame = 1.0 / 3;

// Indexed by the number of the game's state, so the order must follow that enum. The length also
// tells WasEverywhere how many screens to expect.
constexpr std::array kScreenNames{"home", "star map", "challenge map", "level"};
constexpr std::array kModeNames{"normal", "two layers", "time per move", "waves"};

class Monkey {
public:
    Monkey(std::uint64_t seed, bool trace) : chance_(seed), session_(chance_.Next()), trace_(trace) {}

    void Run(int steps, const Report& report);

private:
    /// Left to pure chance a board would never be cleared, so for stretches the monkey means to play, or to browse.
    enum Mood { kPlaying, kBrowsing, kThrashing, kMoodCount };
    struct Action {
        const char* name;
        void (Monkey::*perform)();
        std::array<int, kMoodCount> weights;
    };
    static const std::vector<Action> kActions;

    void Arrive();
    void PartlyWinChallenge();
    void TakeStep(int number);
    [[nodiscard]] const Action& ChooseAction();
    void NoteSurroundings();

    void Wait() { session_.Step(); }
    void Dawdle();
    void TapAnywhere() { session_.TapScreen(AnyPoint()); }
    void DoubleTapAnywhere();
    void Drag() { session_.Drag(AnyPoint(), AnyPoint(), chance_.Range(1, 4)); }
    void Wheel() { session_.Wheel(AnyPoint(), chance_.Range(-20.f, 20.f)); }
    void PressAndHold() { session_.host.Inject({Kind::PointerDown, AnyTarget()}); }
    void Release() { session_.host.Inject({Kind::PointerUp, Input::PointerPosition()}); }
    void TapButton() { session_.TapScreen(AnyButton()); }
    void TapTile() { session_.TapScreen(AnyTile()); }
    void TapSeveralAtOnce();
    void PlayOn();
    void Pause();
    void ChangeFocus() { session_.SetFocus(OneIn(2)); }
    void Resize();
    void JumpCalendar();
    void UpsetServices();
    void Relaunch();
    void ReturnToBoard();
    void ReturnHome();

    // Range leaves out its upper bound for whole numbers: OneIn(4) draws 0 to 3 and holds for 0.
    [[nodiscard]] bool OneIn(int count) { return chance_.Range(0, count) == 0; }
    template <class List>
    [[nodiscard]] auto Any(const List& list) {
        // The list must not be empty, as there would be no index to draw. An entry listed twice is
        // twice as likely.
        return list[chance_.Range(0, static_cast<int>(list.size()))];
    }
    [[nodiscard]] Vec2 AnyPoint();
    [[nodiscard]] Vec2 AnyButton();
    [[nodiscard]] Vec2 AnyTile();
    [[nodiscard]] Vec2 AnyTarget() { return OneIn(2) ? AnyButton() : AnyTile(); }

    // Declared before session_, as the constructor draws the session's seed from it and members
    // are initialised in the order of declaration.
    RandomGenerator chance_;
    Session session_;
    bool trace_;
    Mood mood_ = kPlaying;
    std::set<std::string> surroundings_;
    Totals met_;
};

// The weights stand in the order of Mood and count relative to their column's sum. While playing,
// play on has 820 of 972; while browsing, button has 450 of 992. A zero bars the action from that
// mood.
const std::vector<Monkey::Action> Monkey::kActions{
    {"wait", &Monkey::Wait, {40, 150, 60}},
    {"dawdle", &Monkey::Dawdle, {2, 2, 3}},
    {"tap", &Monkey::TapAnywhere, {10, 50, 150}},
    {"double tap", &Monkey::DoubleTapAnywhere, {5, 30, 100}},
    {"drag", &Monkey::Drag, {5, 50, 50}},
    {"wheel", &Monkey::Wheel, {2, 20, 20}},
    {"press", &Monkey::PressAndHold, {5, 20, 40}},
    {"release", &Monkey::Release, {5, 20, 40}},
    {"button", &Monkey::TapButton, {10, 450, 100}},
    {"tile", &Monkey::TapTile, {40, 10, 80}},
    {"several at once", &Monkey::TapSeveralAtOnce, {8, 120, 150}},
    {"play on", &Monkey::PlayOn, {820, 20, 120}},
    {"pause", &Monkey::Pause, {5, 10, 25}},
    {"focus", &Monkey::ChangeFocus, {5, 10, 25}},
    {"resize", &Monkey::Resize, {3, 5, 15}},
    {"calendar", &Monkey::JumpCalendar, {1, 4, 4}},
    {"services", &Monkey::UpsetServices, {2, 6, 8}},
    {"relaunch", &Monkey::Relaunch, {0, 1, 2}},
    {"return to the board", &Monkey::ReturnToBoard, {4, 6, 12}},
    {"return home", &Monkey::ReturnHome, {0, 8, 1}},
};

void Monkey::Run(int steps, const Report& report) {
    session_.showsFailure = trace_;
    Arrive();
    for (int step = 0; step < steps; ++step) TakeStep(step);
    // After all the misuse the game must still come back to a board. This precedes the counts, so
    // that its own entry in met_ is reported.
    ReturnToBoard();
    report.Count("steps", steps);
    for (const auto& [what, times] : met_) report.Count(what, times);
}

void Monkey::Arrive() {
    constexpr int kChallenge = game::GameDefine::LEVEL_UNLOCK_CHALLENGE;
    constexpr int kFirstThemeLevel = 6;
    constexpr int kLast = game::GameDefine::LAST_LEVEL_ID - 1;
    // The candidates crowd around the thresholds: a new player, the levels before and after
    // challenges unlock, the one before the first theme level, and the end of the game. The three
    // ranges are drawn whichever candidate is picked, so the number of draws does not depend on
    // the choice.
    const int best = Any(std::array{0, chance_.Range(1, kChallenge), kChallenge - 1, chance_.Range(kChallenge, 45),
                                    kFirstThemeLevel - 1, chance_.Range(45, kLast), kLast - 1});
    if (best > 0) {
        session_.ComeBackAfterLevel(best, [this] {
            Prefs::SetInt(game::PlayerData::prefKeyUserCoin, Any(std::array{0, 250, 1000, 20'000}));
            for (const char* booster : {"Hint", "Shuffle", "Magic", "ChangeImg"}) {
                Prefs::SetInt(fmt::format("PrefKeyUser{}Count", booster), Any(std::array{0, 1, 30}));
            }
            Prefs::SetInt(game::PlayerData::prefKeyCurrentChestTaskProgress, chance_.Range(0, 10));
            Prefs::SetInt(game::PlayerData::prefKeyCountLevelRate, chance_.Range(0, 12));
        });
    }
    if (OneIn(4)) session_.settings.emplace_back(R"({"consent":{"required":true}})");
    if (OneIn(3)) {
        session_.settings.emplace_back(R"({"remoteConfig":{"overrides":{"interstitial_time_gap":1,
            "turn_off_focus_ads":false,"ads_on_focus_time_gap":1,"min_seconds_out_focus":1,
            "load_collapsible_ads":true}}})");
    }
    session_.host.frameTime = kLongestFrame;
    session_.Open();
    // Challenge progress goes through the live player and manager, so it has to wait until the
    // game is open.
    if (best >= kChallenge) PartlyWinChallenge();
}

void Monkey::PartlyWinChallenge() {
    game::PlayerData& player = Session::Player();
    const game::ChallengeData& challenge =
        *game::ChallengeManager::Instance()->GetChallengeData(player.GetCurrentChallengeID());
    std::vector<int> levels = game::ChallengeManager::GetChallengeLevelIDS(challenge);
    // With lvNum at 5 this keeps 0, 4 or 5 levels, so a run can begin untouched, one win short of
    // the end, or with the challenge won.
    levels.resize(Any(std::array{0, challenge.lvNum - 1, challenge.lvNum}));
    for (const int level : levels) player.UpdateUserChallenge(level, 1, challenge.lvNum);
}

void Monkey::TakeStep(int number) {
    if (OneIn(kStepsPerMood)) mood_ = static_cast<Mood>(chance_.Range(0, kMoodCount));
    session_.host.frameTime = Any(std::array{1.0 / 60, 1.0 / 60, 0.05, 0.15, kLongestFrame, kLongestFrame});
    const Action& action = ChooseAction();
    if (trace_) fmt::print(stderr, "{} at {:.2f} s: {}\n", number, session_.host.RealTime(), action.name);
    (this->*action.perform)();
    session_.Step();
    if (session_.WantsToQuit()) Relaunch();

    Session::CheckInvariants();
    session_.RequireCleanLog();
    // Cleared once it has been checked, so that the next check judges the next step's lines alone.
    session_.host.log.clear();
    NoteSurroundings();
}

// Walks the table, taking weights off the lot until it falls below zero. While playing, a lot of
// 41 becomes 1 after wait and -1 after dawdle, which is chosen. The lot is less than the total, so
// an action is found, and a weight of 0 cannot turn the lot negative.
const Monkey::Action& Monkey::ChooseAction() {
    int total = 0;
    for (const Action& action : kActions) total += action.weights[mood_];
    int lot = chance_.Range(0, total);
    return *std::ranges::find_if(kActions, [&](const Action& action) { return (lot -= action.weights[mood_]) < 0; });
}

void Monkey::NoteSurroundings() {
    const game::Manager& manager = Session::Game();
    std::set<std::string> now{fmt::format("screen: {}", kScreenNames.at(static_cast<int>(manager.State())))};
    for (const game::PopupKind kind : Session::OpenPopups()) now.insert("popup: " + Session::NameOf(kind));
    if (manager.State() == game::Manager::GameState::InGame) {
        now.insert(fmt::format("mode: {}", kModeNames.at(static_cast<int>(manager.GMode()))));
        if (manager.CMode() == game::Manager::ChallengeMode::Crazy) now.insert("crazy challenge");
        if (Session::Board().OnActiveHammerEffect()) now.insert("hammers");
        if (Session::Board().OnShuffleItem()) now.insert("shuffle");
    }
    if (game::ads::IsRewardedOpen()) now.insert("ad: rewarded");
    if (support::IsCurtainUp()) now.insert("ad: interstitial");

    // Arrivals are counted, not steps: a popup noted at three steps running adds one, and one that
    // is noted again after an absence adds another.
    for (const std::string& place : now) {
        if (surroundings_.contains(place)) continue;
        ++met_[place];
        if (trace_) fmt::print(stderr, "    now in {}\n", place);
    }
    surroundings_ = std::move(now);
}

/// Long enough, now and then, for the time to run out or a bomb to go off.
void Monkey::Dawdle() {
    session_.host.frameTime = kLongestFrame;
    const bool isInPlay = Session::Game().IsInPlay() && !Session::Game().PauseAtStart();
    session_.WaitUntil([] { return Session::Game().IsFinishGame(); }, isInPlay && OneIn(2) ? 400 : 10);
}

void Monkey::DoubleTapAnywhere() {
    const Vec2 point = OneIn(2) ? AnyPoint() : AnyButton();
    session_.TapScreen(point);
    session_.TapScreen(point);
}

/// All within one frame, and all aimed at what was there before the first.
void Monkey::TapSeveralAtOnce() {
    for (int taps = chance_.Range(2, 5); taps > 0; --taps) {
        const Vec2 point = AnyTarget();
        session_.host.Inject({Kind::PointerDown, point});
        session_.host.Inject({Kind::PointerUp, point});
    }
}

void Monkey::PlayOn() {
    const game::ControllerLevel& board = Session::Board();
    if (game::ads::IsRewardedOpen()) {
        // Sits through it, where a random button would nearly always close it early.
        session_.TapAny({"Claim"});
    } else if (board.ItemList().empty() || !Session::Game().IsGaming()) {
        // With no tiles, or no level running, there is nothing to match. Handling the empty list
        // here also makes front() valid further down.
        TapButton();
    } else if (!Session::CanTap(board.ItemList().front()->Object())) {
        // The first tile stands for the board: if it cannot be tapped, a popup's button is tried,
        // and then the tutorial.
        if (!session_.TapAny({"Close", "Accept", "Continue"})) session_.bot.FollowTutorial();
    } else if (const game::Item* picked = board.StartItem()) {
        // A random tap can leave one tile picked. That is dealt with first, and a new pair waits
        // for a later step.
        session_.bot.Tap(picked->Cell());
    } else if (const auto pair = board.AcceptsInput() ? support::Bot::ChoosePair() : std::nullopt) {
        session_.bot.Tap(*pair);
    }
}

void Monkey::Pause() {
    session_.Pause();
    if (OneIn(2)) TapButton();
    session_.host.Advance(Any(std::array{0.0, 20.0, 4000.0}));
    session_.Resume();
}

void Monkey::Resize() {
    const auto size =
        Any(std::array<glm::ivec2, 6>{{{540, 960}, {540, 1170}, {768, 1024}, {180, 320}, {1440, 2560}, {1280, 720}}});
    session_.Resize(size.x, size.y);
}

void Monkey::JumpCalendar() {
    // In hours, as 24 * 400.0 shows. Adding 25 changes the date from any time of day, and being
    // listed twice it has two chances in nine.
    session_.MoveCalendar(Any(std::array{1.0, 13.0, 25.0, 25.0, 49.0, 24 * 400.0, -1.0, -25.0, -24 * 400.0}));
}

void Monkey::UpsetServices() {
    // The patch writes the same fields each time, so a later one can also mend what an earlier one
    // broke.
    const auto fails = [this] { return OneIn(5); };
    const std::string patch = fmt::format(
        R"({{"ads":{{"fill":{},"delay":{},"failToShow":{{"rewarded":{},"interstitial":{}}}}},"device":{{"network":"{}"}}}})",
        !fails(), Any(std::array{0.0, 0.2, 5.0}), fails(), fails(), fails() ? "none" : "wifi");
    Settings::Patch(patch);
}

void Monkey::Relaunch() {
    const int best = Session::Player().BestLevelFinishID();
    const int coins = Session::Player().UserCoin();
    session_.host.frameTime = kLongestFrame;
    // One time in four a launch is cut short after at most eight steps by the Open below, so an
    // unfinished start must not cost progress either.
    if (OneIn(4)) {
        session_.Launch();
        session_.Step(chance_.Range(0, 9));
    }
    session_.Open();
    // More, when a gift was on screen.
    Require(Session::Player().BestLevelFinishID() == best && Session::Player().UserCoin() >= coins,
            "a relaunch has lost progress or coins");
    ++met_["relaunches"];
}

void Monkey::ReturnToBoard() {
    session_.host.frameTime = kLongestFrame / 2;
    session_.ReturnToBoard();
    ++met_["returns to a playable board"];
}

void Monkey::ReturnHome() {
    session_.host.frameTime = kLongestFrame / 2;
    session_.ReturnHome();
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = session_.host.display.size;
    return {chance_.Range(0.f, size.x), chance_.Range(0.f, size.y)};
}

Vec2 Monkey::AnyButton() {
    // A button that cannot be tapped is struck off this list and another is drawn, so the loop
    // ends, at worst with a random point.
    for (std::vector<SceneObject*> buttons = Session::LiveButtons(); !buttons.empty();) {
        SceneObject* button = Any(buttons);
        std::erase(buttons, button);
        if (!Session::CanTap(*button)) continue;
        if (trace_) fmt::print(stderr, "    aims at {}/{}\n", button->Parent()->Name(), button->Name());
        return Session::ScreenPointOf(*button);
    }
    return AnyPoint();
}

Vec2 Monkey::AnyTile() {
    const auto& tiles = Session::Board().ItemList();
    // AnyButton does not call back here, so an empty board cannot lead to endless calls.
    return tiles.empty() ? AnyButton() : Session::ScreenPointOf(Any(tiles)->Object());
}

// The tally has one entry per place, so counting by prefix counts distinct places, whichever job
// met them. The prefixes must match those in NoteSurroundings. Entries without one, such as
// hammers, are not asked for.
bool WasEverywhere(const Totals& met) {
    const auto count = [&met](std::string_view kind) {
        return std::ranges::count_if(met, [kind](const auto& entry) { return entry.first.starts_with(kind); });
    };
    const bool everywhere = count("popup: ") == game::UIPopupController::kPopupCount &&
                            count("screen: ") == std::ssize(kScreenNames) &&
                            count("mode: ") == std::ssize(kModeNames) && count("ad: ") == 2;
    if (!everywhere) fmt::print(stderr, "FAILED: the monkey has missed a popup, a screen, a mode or a kind of ad\n");
    return everywhere;
}

}  // namespace

bool CheckMonkey(const MonkeyOptions& options) {
    std::vector<Job> jobs;
    // With 12000 steps and seed 7 the jobs take 5000, 5000 and 2000 steps with seeds 7, 8 and 9,
    // as the seed is worked out before its job is added.
    for (int taken = 0; taken < options.steps; taken += kStepsPerRun) {
        const int steps = std::min(kStepsPerRun, options.steps - taken);
        jobs.emplace_back([steps, seed = options.seed + jobs.size(), trace = options.trace](const Report& report) {
            // The command given here asks for at most 5000 steps, which make a single job, so it
            // repeats this run alone.
            report.Begin(fmt::format("the monkey of seed {}", seed),
                         fmt::format("monkey --seed {} --steps {} --trace", seed, steps));
            Monkey(seed, trace).Run(steps, report);
        });
    }
    const Outcome outcome = RunJobs("monkey", jobs);
    return outcome.failures == 0 && (!options.everywhere || WasEverywhere(outcome.totals));
}

}  // namespace soak
