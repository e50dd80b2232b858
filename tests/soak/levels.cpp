/*
 * Has the bot win levels and challenges in the real order of screens, and checks after each win
 * that it is recorded and that the game leads on. The levels are cut into sittings of up to 20,
 * each a job with one session, and each challenge is a job too. Both kinds pass through
 * WinAndGoOn, which expects an open board and leaves the popups behind. The options decide which
 * jobs are made.
 */
#include <algorithm>

#include "engine/storage/prefs.h"
#include "game/data/game_define.h"
#include "game/data/time_service.h"
#include "game/progress/challenge_manager.h"
#include "game/screens/ui_map_challenge.h"
#include "soak/checks.h"
#include "soak/session.h"
#include "support/win_chain.h"

namespace soak {
namespace {

/// As many as a player might do at one sitting. A failure is repeated from the sitting's start.
constexpr int kLevelsPerLaunch = 20;
constexpr double kFrameTime = 1.0 / 30;

void WinAndGoOn(Session& session) {
    const bool won = session.bot.ClearBoard();
    // A finished game without a win is lost; an unfinished one has left the bot with no way on.
    Require(won, "the level is {} with {} tiles left", Session::Game().IsFinishGame() ? "lost" : "stuck",
            Session::Board().ItemList().size());
    support::WalkWinChain(session);
    Require(support::LeaveWinPopup(session), "the popups after the win do not lead on");
    Session::CheckInvariants();
    session.RequireCleanLog();
}

void PlayLevels(int first, int last, const LevelsOptions& options, const Report& report) {
    // Depends on the sitting's first level, so a repeat must start from the same one to get the
    // same session.
    Session session(options.seed * game::GameDefine::LAST_LEVEL_ID + first);
    session.host.frameTime = kFrameTime;
    session.bot.pace = options.pace;
    // Level 1 has no level before it to come back from.
    if (first > 1) session.ComeBackAfterLevel(first - 1);
    for (int level = first; level <= last; ++level) {
        // If level 27 fails in the sitting that began at 21, the repeat is --from 21 --to 27,
        // which makes the same single sitting.
        report.Begin(
            fmt::format("level {}, seed {}", level, options.seed),
            fmt::format("levels --from {} --to {} --seed {} --pace {}", first, level, options.seed, options.pace));
        // Opened only after Begin, so that a failure in the start has a name and a time limit too.
        if (level == first) session.Open();
        const std::string label = Session::TextOf("TextLevel2");
        // From the second level on, this also shows that the last win led to the right level.
        Require(label == fmt::format("LEVEL {}", level), "the bar says \"{}\"", label);
        WinAndGoOn(session);
        const game::LevelStar* stars = Session::Player().GetLevelStar(level);
        Require(stars && Session::Player().BestLevelFinishID() == level, "the win is not recorded");
        report.Count("levels won");
        report.Count(fmt::format("levels won with {} stars", stars->star));
    }
    // Whole minutes for each sitting, so the total leaves out their remainders.
    report.Count("minutes of game time", static_cast<long>(session.host.RealTime() / 60));
}

void PlayChallenge(const game::ChallengeData& challenge, const LevelsOptions& options, const Report& report) {
    const auto begin = [&](int place) {
        report.Begin(
            fmt::format("level {} of challenge {}, seed {}", place + 1, challenge.id, options.seed),
            fmt::format("levels --challenge {} --seed {} --pace {}", challenge.id, options.seed, options.pace));
    };
    // Called ahead of the loop as well, so that a failure while the session is set up is reported
    // under this challenge.
    begin(0);
    Session session(options.seed * game::GameDefine::LAST_LEVEL_ID + challenge.id);
    session.host.frameTime = kFrameTime;
    session.bot.pace = options.pace;
    session.ComeBackAfterLevel(game::GameDefine::LEVEL_UNLOCK_CHALLENGE, [&] {
        // With the daily reward taken just now, its popup does not stand in the way of the map.
        Prefs::SetString("LastRewardTime", Calendar::Now().ToIso());
        // Makes this challenge the player's current one, begun today and with no level won.
        Prefs::SetString(game::PlayerData::prefKeyUserChallengeData,
                         ToJson(game::UserChallenge{.id = challenge.id,
                                                    .startTime = game::TimeService::StartOfDay(),
                                                    .isCrazyChallenge = challenge.isHellMode == 1}));
    });
    session.Open();
    session.ReturnHome();
    Require(session.Tap("PanelMainMenu/Challenge"), "the challenge map does not open");

    const std::vector<int> levels = game::ChallengeManager::GetChallengeLevelIDS(challenge);
    for (int place = 0; place < std::ssize(levels); ++place) {
        begin(place);
        // Looked up afresh in each round, as a level has been played since the last one.
        const SceneObject& button = Scene::Find<game::UIMapChallenge>()->uiLevelChallenges.at(place)->button->Object();
        Require(session.WaitUntil([&] { return Session::CanTap(button); }), "its button cannot be tapped");
        session.Tap(button);
        WinAndGoOn(session);
        Require(Session::Player().GetLevelChallenge(levels[place]) != nullptr, "the win is not recorded");
        report.Count("challenge levels won");
    }
    // The chest comes after the last level, so it shows that the challenge as a whole counts as
    // done.
    Require(session.Tap("ChestRewardPopup/Claim"), "the challenge gives no chest");
    session.RequireCleanLog();
}

}  // namespace

bool CheckLevels(const LevelsOptions& options) {
    const bool namesLevels = options.from > 0 || options.to > 0;
    std::vector<Job> jobs;
    // Without options everything is played. A challenge alone leaves out the levels, a range alone
    // leaves out the challenges, and both together give both.
    if (namesLevels || options.challenge == 0) {
        const int last = options.to > 0 ? options.to : game::GameDefine::LAST_LEVEL_ID - 1;
        // From 5 to 30 this makes the sittings 5 to 24 and 25 to 30.
        for (int first = std::max(options.from, 1); first <= last; first += kLevelsPerLaunch) {
            jobs.emplace_back(
                std::bind_front(PlayLevels, first, std::min(first + kLevelsPerLaunch - 1, last), options));
        }
    }
    for (const auto& challenge :
         ReadTable<game::ChallengeDataWrapper>("Levels/cfbt_Challenge.json").ChallengeDataList) {
        const bool isWanted = options.challenge > 0 ? challenge.id == options.challenge : !namesLevels;
        // The challenge and the options are copied into the job, which therefore does not depend
        // on the table that the loop reads.
        if (isWanted) jobs.emplace_back(std::bind_front(PlayChallenge, challenge, options));
    }
    // Also met by a range that ends before it starts, or by a challenge id that the table lacks.
    Require(!jobs.empty(), "there is no such level");
    return RunJobs("levels", jobs).failures == 0;
}

}  // namespace soak
