// The real program is driven blind, so each check first rehearses on the headless host, which tells it where to click
// and how each place looks when it is ready.

#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/owned.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/data/boosters.h"
#include "game/popups/ui_popup_lucky_draw.h"
#include "game/popups/ui_shop_theme_item.h"
#include "game/progress/daily_gift_manager.h"
#include "game/progress/theme_manager.h"
#include "game/screens/ui_loading.h"
#include "platform/ads/local_full_screen_ad.h"
#include "soak/checks.h"
#include "soak/desktop.h"
#include "soak/session.h"
#include "support/ads.h"

namespace soak {
namespace {

constexpr int kKillsPerFolder = 10;
/// Seconds in which any popup comes to rest.
constexpr double kSettle = 1.5;

/// The first value of the answer, read beside the running program; empty when there is none yet.
std::string Query(const std::string& dataFolder, const std::string& sql) {
    // A missing file or table needs no branch of its own: the statement then stays null, its step
    // gives no row, and the result is the empty string. Opening read-only also keeps the query
    // from creating the file before the program does.
    sqlite3* opened = nullptr;
    sqlite3_open_v2((dataFolder + "/prefs.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const Owned<sqlite3, sqlite3_close> database(opened);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(opened, sql.c_str(), -1, &prepared, nullptr);
    // Declared after the database, so that it is finalised first; SQLite refuses to close a
    // connection that still has statements.
    const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
    return sqlite3_step(prepared) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)) : "";
}

std::optional<int> Stored(const Session& session, std::string_view key) {
    return ParseInt(Query(session.dataFolder, fmt::format("SELECT value FROM prefs WHERE key = '{}'", key)));
}

void RequireCleanLogFile(const Session& session) {
    for (const std::string& line : Split(ReadFile(session.dataFolder + "/twinpath.log").value_or(""), '\n')) {
        Require(line.find(" E ") == std::string::npos, "the log says: {}", line);
    }
}

/// Has the bot play the level out, and returns where it touched.
std::vector<PixelPoint> RehearseBoard(Session& session) {
    std::vector<PixelPoint> clicks;
    while (session.bot.WaitForTurn()) {
        const auto pair = support::Bot::ChoosePair();
        if (!pair) break;
        // The points are taken before the tap, two for each pair and in the order of the taps,
        // because the real program gets them blind and in that order.
        for (const rules::Cell cell : {pair->first, pair->second}) {
            clicks.push_back(WindowPointOf(Camera::Main()->WorldToScreen(Session::Board().CentreOf(cell))));
        }
        session.bot.Tap(*pair);
    }
    return clicks;
}

// The headless bot wins level 1 to learn the clicks and the look of both levels. The real program
// then gets those clicks on a data folder of its own, and a second start on that folder has to
// find level 2.
void PlayFirstLevel(const Report& report) {
    report.Begin("the real window", "window");
    Session rehearsal(1);
    rehearsal.Open();
    rehearsal.Wait(kSettle);
    const Landmark levelOne = Landmark::Of("TextLevel2");
    const std::vector<PixelPoint> clicks = RehearseBoard(rehearsal);
    // Reopened after the win, so that the same label now shows the next level: one path gives two
    // different landmarks.
    rehearsal.Open();
    rehearsal.Wait(kSettle);
    const Landmark levelTwo = Landmark::Of("TextLevel2");
    rehearsal.Quit();

    const Session player(1);
    const Desktop desktop;
    const auto closeWindow = [&](Process& game) {
        desktop.CloseWindow();
        Await("the program to end", [&] { return !game.IsRunning(); });
        Require(game.Succeeds(), "the program ends badly");
        RequireCleanLogFile(player);
    };
    Process first(Desktop::GameCommand(player.dataFolder));
    Await("level 1", [&] { return desktop.Shows(levelOne); });
    // The tutorial ignores a click that comes early or out of turn, so going round again makes up for it.
    std::size_t next = 0;
    // The clicks go round: if there are 10, the eleventh is the first again. The store, not the
    // picture, tells of the win, so one that is merely on screen does not end the wait.
    Await("the win", [&] {
        Desktop::Click(clicks[next++ % clicks.size()]);
        return Stored(player, game::PlayerData::prefKeyBestLevelFinishID) == 1;
    });
    closeWindow(first);

    Process second(Desktop::GameCommand(player.dataFolder));
    Await("level 2",
          [&] { return desktop.Shows(levelTwo) && Stored(player, game::PlayerData::prefKeyCurrentLevelID) == 2; });
    closeWindow(second);
    report.Count("clicks to win level 1", static_cast<long>(next));
}

/// The coins and the four boosters, by `EnumRewType`, as the store holds them beside the running program.
using Wallet = std::array<int, game::kRewardTypeCount>;

Wallet StoredWallet(const Session& session) {
    // The first element, the coins, is set here and the rest begin at zero; each booster then goes
    // to the place of its reward type. A key that is not stored counts as 0.
    Wallet wallet{Stored(session, game::PlayerData::prefKeyUserCoin).value_or(0)};
    for (const game::BoosterFacts& facts : game::kBoosters) {
        wallet.at(static_cast<std::size_t>(facts.reward)) = Stored(session, facts.prefKey).value_or(0);
    }
    return wallet;
}

/// Fails the job unless `after` holds one of the wheel's prizes more than `before`.
void RequireOnePrize(const Wallet& before, const Wallet& after, const std::vector<game::WheelReward>& prizes) {
    // The whole wallet is compared: from 100 coins and no boosters, a prize of 50 coins must give
    // 150 coins and still no boosters. A wallet with 200 coins would pass only if the wheel also
    // held a prize of 100.
    for (const game::WheelReward& prize : prizes) {
        Wallet paid = before;
        paid.at(static_cast<std::size_t>(prize.rewardData.rewType)) += prize.rewardData.amount;
        if (paid == after) return;
    }
    throw Failure(fmt::format("the wallet went from {} to {}, which no one prize of the wheel gives",
                              fmt::join(before, " "), fmt::join(after, " ")));
}

/// Quits the real program while the lucky wheel turns, with a signal, and on the last screen of the ad for the second
/// spin, by destroying its window: each time the spin is spent and its prize is paid once.
void KeepWhatWasEarned(const Report& report) {
    report.Begin("what was earned, at a quit", "window");
    constexpr int kBest = 25;
    // Stores the given time as that of the last daily gift, so that both games start with the gift
    // just taken. The rehearsal needs its host's clock for this and the real program the
    // computer's.
    const auto lastClaimNow = [](DateTime now) {
        return [now] { Prefs::SetString(game::DailyGiftManager::GetLastRewardTimeKey(), now.ToIso()); };
    };
    const auto tap = [](Session& session, std::string_view path) {
        Require(session.Tap(path), "{} cannot be tapped", path);
        session.Wait(kSettle);
    };
    Session rehearsal(1);
    rehearsal.ComeBackAfterLevel(kBest, lastClaimNow(rehearsal.host.localTime));
    rehearsal.Open();
    rehearsal.Wait(kSettle);
    const Landmark pause = Landmark::Of("ButtonPause");
    tap(rehearsal, "ButtonPause");
    const Landmark home = Landmark::Of("PausePopup/Home");
    tap(rehearsal, "PausePopup/Home");
    const Landmark wheel = Landmark::Of("PanelMainMenu/Spin");
    tap(rehearsal, "PanelMainMenu/Spin");
    const Landmark freeSpin = Landmark::Of("LuckyDrawPopup/FreeSpin");
    const std::vector<game::WheelReward> prizes =
        game::UIPopupController::Instance()->GetPopup<game::UIPopupLuckyDraw>(game::PopupKind::LuckyDraw)->wheelRewards;
    // The free spin is played out and claimed first, since the landmark for the ad's spin is taken
    // from the popup as it looks afterwards.
    tap(rehearsal, "LuckyDrawPopup/FreeSpin");
    Require(rehearsal.WaitUntil([] { return support::Harness::CanTap("WheelRewardPopup/Claim"); }), "no prize shows");
    tap(rehearsal, "WheelRewardPopup/Claim");
    const Landmark adSpin = Landmark::Of("LuckyDrawPopup/AdSpin");
    Require(support::AwaitRewardedAd(rehearsal), "no rewarded ad loads");
    tap(rehearsal, "LuckyDrawPopup/AdSpin");
    // One second past the reward, so that the landmark shows the ad with its reward earned, which
    // is the moment when the real window gets destroyed.
    rehearsal.Wait(platform::LocalFullScreenAd::kSecondsUntilReward + 1);
    Require(support::Harness::TextOf("FullScreenAd/Status") == "Reward earned!", "the ad earns nothing");
    const Landmark earned = Landmark::Of("FullScreenAd/Status");
    rehearsal.Quit();

    Session player(1);
    player.ComeBackAfterLevel(kBest, lastClaimNow(DateTime::FromUnixTime(std::time(nullptr), 0, 0)));
    // Opened and quit without a window, so that the prepared save is in the folder, and the
    // headless game is out of it, before the real program starts.
    player.Open();
    player.Quit();
    const Desktop desktop;
    const auto openWheel = [&](Process& game) {
        for (const Landmark* place : {&pause, &home, &wheel}) {
            Await("the way to the wheel", [&] { return desktop.Shows(*place); });
            std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
            Desktop::Click(place->point);
        }
        Require(game.IsRunning(), "the program has ended");
    };

    Wallet before = StoredWallet(player);
    {
        Process game(Desktop::GameCommand(player.dataFolder));
        openWheel(game);
        Await("the free spin", [&] { return desktop.Shows(freeSpin); });
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
        Desktop::Click(freeSpin.point);
        // Well within the turn, which takes three seconds.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        game.Stop(SIGTERM);
        Require(game.Succeeds(), "the program ends badly at the signal");
    }
    Require(Stored(player, game::PlayerData::prefKeySpinToday) == 1, "the free spin is not spent");
    Wallet after = StoredWallet(player);
    RequireOnePrize(before, after, prizes);

    // The count goes on from the wallet just checked, so a first prize paid once more at this
    // start would come on top of the ad's prize and be compared along with it.
    before = after;
    {
        Process game(Desktop::GameCommand(player.dataFolder));
        openWheel(game);
        Await("the spin for an ad", [&] { return desktop.Shows(adSpin); });
        // Time for the ad to load, as the button does nothing without one.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        Desktop::Click(adSpin.point);
        Await("the reward of the ad", [&] { return desktop.Shows(earned); });
        desktop.DestroyWindow();
        Await("the program to end", [&] { return !game.IsRunning(); });
        Require(game.Succeeds(), "the program ends badly when its window is destroyed");
    }
    Require(Stored(player, game::PlayerData::prefKeySpinToday) == 2, "the spin for the ad is not spent");
    after = StoredWallet(player);
    RequireOnePrize(before, after, prizes);

    // And nothing more at the next start.
    {
        Process game(Desktop::GameCommand(player.dataFolder));
        Await("the level", [&] { return desktop.Shows(pause); });
        game.Stop(SIGTERM);
        Require(game.Succeeds(), "the program ends badly at the signal");
    }
    Require(StoredWallet(player) == after, "the next start pays again");
    report.Count("prizes paid at a quit", 2);
}

/// Kills the program again and again on one data folder. Between the kills the headless host opens that folder.
class Killer {
public:
    Killer(std::uint64_t seed, const Report& report) : chance_(seed), session_(seed), report_(report) {}

    void KillOnce();

private:
    /// What a round's clicks cannot change, as it takes no reward and uses no booster.
    [[nodiscard]] static long Wealth();
    void OpenGame();
    void Prepare();
    void RehearseShop();
    void Play();
    void Shop();
    /// Clicks on one landmark whenever it shows, until the next one does.
    void GoOn(const Landmark& from, const Landmark& to) const;
    void Linger(int mostMilliseconds);

    RandomGenerator chance_;
    Session session_;
    const Report& report_;
    Desktop desktop_;

    std::vector<PixelPoint> solution_;
    Landmark pause_;
    Landmark themes_;
    Landmark boostersTab_;
    PixelPoint nextTheme_{};
    PixelPoint buyTheme_{};
    std::vector<PixelPoint> buyBoosters_;
    /// Goes on clicking while the program is killed.
    std::optional<Process> clicker_;
    /// The least that the store has been seen to hold.
    int coins_ = 0;
};

// A purchase turns coins into goods of the same price, so the sum stands still: 1000 coins less a
// booster at 100 leave 900 and 100. Coins taken without the goods lower it and goods without
// payment raise it, so a purchase cut in half by a kill shows either way.
long Killer::Wealth() {
    const game::PlayerData& player = Session::Player();
    long wealth = player.UserCoin();
    for (const game::BoosterFacts& facts : game::kBoosters) wealth += long{facts.price} * player.Amount(facts.reward);
    for (const int theme : player.ListOwnedThemes()) {
        wealth += game::ThemeManager::Instance()->GetBackgroundData(theme)->buyUnlock;
    }
    return wealth;
}

// Serves before and after a kill. Afterwards it is a check in itself: the game must start from
// whatever the kill left, with a clean log.
void Killer::OpenGame() {
    session_.Launch(game::UILoading::kGameScene);
    session_.Wait(kSettle);
    session_.RequireCleanLog();
}

/// Leaves a saved board whose solution is known, and a full purse.
void Killer::Prepare() {
    constexpr int kPastEveryThemeReward = 1000;
    constexpr int kPurse = 1'000'000;
    session_.ComeBackAfterLevel(kPastEveryThemeReward,
                                [] { Prefs::SetInt(game::PlayerData::prefKeyUserCoin, kPurse); });
    OpenGame();
    // With no movement and no props the tiles stay in place as pairs go, so the points worked out
    // beforehand hold to the end of the level.
    const auto isPlain = [](const game::LevelDataNew& level) {
        return level.id > Session::Player().BestLevelFinishID() && level.movement == game::EnumMovement::None &&
               level.props.empty();
    };
    Session::Game().StartLevel(
        std::ranges::find_if(Session::Game().Tables().levelDataWrapper.LevelDataList, isPlain)->id);
    constexpr std::size_t kTilesLeft = 16;
    while (Session::Board().ItemList().size() > kTilesLeft && session_.bot.MatchPair()) {
    }
    session_.ReturnToBoard();
    session_.Wait(kSettle);
    pause_ = Landmark::Of("ButtonPause");

    solution_.clear();
    // Solves a copy of the grid, emptying each pair before looking for the next, since a pair may
    // be open only because earlier ones have gone. The clicks must therefore be given in this
    // order. If 16 tiles are cleared, that makes 8 pairs and 16 points.
    for (rules::Grid grid = support::Bot::Look(); !support::Bot::Pairs(grid).empty();) {
        const auto [first, second] = support::Bot::Pairs(grid).front();
        for (const rules::Cell cell : {first, second}) {
            solution_.push_back(WindowPointOf(Camera::Main()->WorldToScreen(Session::Board().CentreOf(cell))));
            grid.Set(cell, rules::Grid::kEmpty);
        }
    }
    RehearseShop();
}

void Killer::RehearseShop() {
    const auto tap = [this](std::string_view path) {
        Require(session_.Tap(path), "{} cannot be tapped", path);
        session_.Wait(kSettle);
    };
    const auto pointOf = [](std::string_view path) { return Landmark::Of(path).point; };
    tap("ButtonPause");
    themes_ = Landmark::Of("PausePopup/Themes");
    tap("PausePopup/Themes");
    boostersTab_ = Landmark::Of("BoostersTab");
    // The two landmarks above are taken afresh each round, the bare points below once for each
    // killer. On a later round the theme may have been bought already, and its Buy button could
    // not be counted on.
    if (!buyBoosters_.empty()) return;
    const SceneObject& nextTheme = Scene::FindAll<game::UIShopThemeItem>().at(1)->Object();
    nextTheme_ = WindowPointOf(Session::ScreenPointOf(nextTheme));
    session_.Tap(nextTheme);
    session_.Wait(kSettle);
    buyTheme_ = pointOf("ThemePreview/Buy");
    tap("BoostersTab");
    for (const char* row : {"Hint", "Shuffle", "Magic"})
        buyBoosters_.push_back(pointOf(fmt::format("BoostersPage/{}/Buy", row)));
}

// A round prepares a save, lets the real program loose on it, kills it, and reopens the folder
// headless to compare it with the figures taken before. The session quits before the real program
// starts, so the two do not play on one folder at once.
void Killer::KillOnce() {
    Prepare();
    const long wealth = Wealth();
    const int best = Session::Player().BestLevelFinishID();
    const int coinsBefore = coins_ = Session::Player().UserCoin();
    const std::size_t themesBefore = Session::Player().ListOwnedThemes().size();
    session_.Quit();

    // A banner would move the board.
    const std::string settings = session_.dataFolder + "/no_ads.json";
    WriteFile(settings, support::kNoAds);
    std::vector<std::string> command = Desktop::GameCommand(session_.dataFolder);
    command.insert(command.end(), {"--settings", settings});
    // A window left from the round before could pass for the new board, so it must be gone before
    // the program starts.
    Await("the last window to go", [this] { return !desktop_.Shows(pause_); });
    Process game(command);
    // Of eight equal lots, 0 kills during the start, 1 to 3 during play and 4 to 7 during
    // shopping.
    if (const int lot = chance_.Range(0, 8); lot == 0) {
        Linger(2500);
        report_.Count("kills during the start");
    } else {
        Await("the board", [this] { return desktop_.Shows(pause_); });
        lot < 4 ? Play() : Shop();
    }
    // Without this, a crash before the kill would pass for the kill.
    Require(game.IsRunning(), "the program has ended by itself");
    game.Stop(SIGKILL);
    // Left to finish, or the mouse button might stay down.
    if (clicker_) std::ignore = clicker_->Succeeds();
    clicker_.reset();

    RequireCleanLogFile(session_);
    OpenGame();
    const game::PlayerData& player = Session::Player();
    Require(Query(session_.dataFolder, "PRAGMA integrity_check") == "ok", "the store is damaged");
    Require(Wealth() == wealth, "the coins and what they bought are worth {}, not {}", Wealth(), wealth);
    // Equal wealth does not show a purchase undone as a whole, since coins and goods go back
    // together. So the coins may not exceed the least seen in the store: if 999000 had been read
    // there, 1000000 now would mean a lost purchase.
    Require(player.UserCoin() <= coins_ && player.BestLevelFinishID() >= best, "something that was stored is lost");
    Session::CheckInvariants();
    report_.Count("kills");
    report_.Count("coins spent", coinsBefore - player.UserCoin());
    report_.Count("themes bought", static_cast<long>(player.ListOwnedThemes().size() - themesBefore));
    report_.Count("levels won", player.BestLevelFinishID() > best ? 1 : 0);
}

void Killer::Play() {
    const auto all = static_cast<int>(solution_.size());
    // With 16 points the draw runs from 0 to 47 and is cut to 16, so two rounds in three click out
    // the whole solution and the others stop partway.
    const int clicks = std::min(chance_.Range(0, 3 * all), all);
    for (int i = 0; i < clicks; ++i) Desktop::Click(solution_[i]);
    // The win is stored in steps, over several seconds.
    Linger(clicks == all ? 4000 : 50);
    report_.Count("kills during play");
}

void Killer::Shop() {
    GoOn(pause_, themes_);
    GoOn(themes_, boostersTab_);
    const auto awaitPurchase = [this](PixelPoint button) {
        Await("a purchase", [&] {
            Desktop::Click(button);
            // A read that fails counts as no change, and the clicking goes on. Any fall below
            // coins_ ends the wait, so the price of the theme will do as well as that of a
            // booster.
            return Stored(session_, game::PlayerData::prefKeyUserCoin).value_or(coins_) < coins_;
        });
        coins_ = Stored(session_, game::PlayerData::prefKeyUserCoin).value_or(coins_);
    };
    Desktop::Click(nextTheme_);
    Linger(800);
    Desktop::Click(buyTheme_);
    // One round in four skips the boosters and is killed right after the click that buys the
    // theme.
    if (chance_.Range(0, 4) > 0) {
        Desktop::Click(boostersTab_.point);
        const PixelPoint button = buyBoosters_[chance_.Range(0, static_cast<int>(buyBoosters_.size()))];
        awaitPurchase(button);
        constexpr int kClicks = 40;
        // A process of its own goes on buying while this one waits and then kills, so that the
        // kill can fall in the middle of a purchase.
        clicker_.emplace(Desktop::ClickCommand(button, kClicks));
        Linger(400);
    }
    report_.Count("kills during shopping");
}

void Killer::GoOn(const Landmark& from, const Landmark& to) const {
    // A sliding button passes its place once on its way there, so it must be seen there several times running.
    constexpr int kSightings = 5;
    int sightings = 0;
    Await("the next screen", [&] {
        sightings = desktop_.Shows(from) ? sightings + 1 : 0;
        // Equality gives one click for each appearance: the landmark must vanish and be seen five
        // times running again before another click.
        if (sightings == kSightings) Desktop::Click(from.point);
        return desktop_.Shows(to);
    });
}

void Killer::Linger(int mostMilliseconds) {
    // Drawn in microseconds for a fine spread of moments: 2500 gives anything from 0 to just under
    // 2.5 seconds. The product has to fit an int.
    std::this_thread::sleep_for(std::chrono::microseconds(chance_.Range(0, mostMilliseconds * 1000)));
}

}  // namespace

bool CheckWindow() {
    return RunJobs("window", {PlayFirstLevel, KeepWhatWasEarned}).failures == 0;
}

bool CheckKills(const KillsOptions& options) {
    std::vector<Job> jobs;
    // With 25 kills and seed 3 the jobs make 10, 10 and 5 kills with seeds 3, 4 and 5, each on a
    // folder of its own.
    for (int done = 0; done < options.count; done += kKillsPerFolder) {
        const int count = std::min(kKillsPerFolder, options.count - done);
        jobs.emplace_back([count, seed = options.seed + jobs.size()](const Report& report) {
            Killer killer(seed, report);
            for (int kill = 1; kill <= count; ++kill) {
                // The command repeats the kills from the first up to this one, as the folder and
                // the random draws carry on from kill to kill.
                report.Begin(fmt::format("kill {} of seed {}", kill, seed),
                             fmt::format("kills --seed {} --count {}", seed, kill));
                killer.KillOnce();
            }
        });
    }
    return RunJobs("kills", jobs).failures == 0;
}

}  // namespace soak
