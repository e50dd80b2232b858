/*
 * Spoils one stored key, one asset file or one remote value at a time and checks how the game
 * copes with it. Two undisturbed sessions first make a baseline, and its store, files and remote
 * values are turned into a list of cases. Each selected case then runs as a job in a process of
 * its own, reading the baseline and the list that were built before the fork. Within a job the
 * order matters: store, assets and settings are altered before the session opens, the store is
 * compared right after the start, and only then does the tour play on and change it.
 */
#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_file.h"
#include "game/progress/challenge_manager.h"
#include "sdk/remote/remote_config_controller.h"
#include "soak/checks.h"
#include "soak/session.h"
#include "soak/spoiling.h"
#include "support/win_chain.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Store = PrefsFile::Values;

/// It has bricks, a bomb card and hammers, and is late enough for the challenge and every kind of ad.
constexpr int kLevel = 30;
constexpr double kFrameTime = 0.25;
/// Seconds in which the SDK starts and fetches its values.
constexpr double kStartUp = 4;
constexpr const char* kAskConsent = R"({"consent":{"required":true}})";

/// What may change with a spoiled thing: by how the case's name starts, how the keys start.
const std::map<std::string, std::vector<std::string>> kFollowers{
    // The time played belongs to the saved board.
    {"store/PrefKeyCurrentLevelData", {"prefKeyPlayTime"}},
    // Any number but 0 switches the reset on.
    {"store/remote_value_gdpr_reset", {"consent.", "cache_consent", "device.IABTCF_"}},
    // A table that still parses is believed, and a stored id that it lacks falls back to the first of its kind.
    {"file/Graphics/Themes/themes.json.", {"prefKeyActiveThemes", "prefKeyListOwnedThemes"}},
    {"file/Levels/cfbt_Background.json.", {"prefKeyListOwnedThemes"}},
    {"file/Levels/cfbt_Challenge.json.", {"prefKeyCurrentChallengeData"}},
    {"file/Levels/cfbt_StarChest.json.", {"prefKeyCurrentChestTask"}},
    {"file/Levels/cfbt_Task.json.", {"prefKeyCurrentType"}},
};

/// One spoiled thing.
struct Case {
    // The kind, a slash, the key or path, then how it is spoiled, as in
    // "file/remote_config.json=missing". `only` and kFollowers match it from its start, and the
    // part before the first slash becomes a total.
    std::string name;
    /// The stored or remote key.
    std::string key;
    // Set for a store case alone. It is optional because an empty text is itself one of the values
    // tried.
    std::optional<PrefsFile::Value> stored;
    // A settings patch in JSON that overrides one remote key, or empty for the other kinds.
    std::string remote;
    /// Under assets/, and what it holds instead; with nothing, it is missing.
    std::string file;
    // An empty text here still writes a file, which is a different case from a missing one.
    std::optional<std::string> content;
};

// Made once before the jobs start and only read by them. The cases come from `store`, `remote` and
// `files`, while `afterStart` serves the comparison alone.
struct Baseline {
    /// Of a player who has been everywhere and has quit in the middle of a level.
    Store store;
    /// What an undisturbed start makes of that.
    Store afterStart;
    /// The remote keys that are read, each with a sound value.
    std::map<std::string, std::string> remote;
    std::vector<std::string> files;
};

PrefsFile StoreFileOf(const Session& session) {
    return PrefsFile(session.dataFolder + "/prefs.db");
}

void Plant(const Session& session, const Store& store) {
    PrefsFile::Keys keys;
    for (const auto& entry : store) keys.insert(entry.first);
    // Write returns something that tests true on failure, hence the negation.
    Require(!StoreFileOf(session).Write(store, keys), "cannot write the store");
}

/// Makes the session's assets links to the real ones, all but one file.
void ReplaceFile(Session& session, const std::string& file, const std::optional<std::string>& content) {
    // For "Levels/cfbt_Task.json" the first round makes assets/ and links everything in it but
    // Levels, and the second makes assets/Levels and links everything but cfbt_Task.json. This
    // works once per session, as a link that already exists makes create_symlink throw.
    const fs::path copy = session.dataFolder + "/assets";
    fs::path folder;
    for (const fs::path& step : fs::path(file)) {
        fs::create_directory(copy / folder);
        for (const auto& entry : fs::directory_iterator(session.assetFolder / folder)) {
            const fs::path name = entry.path().filename();
            // The next step is left out because it becomes a real folder in the next round, or is
            // the file to replace. Writing through a link would change the real assets.
            if (name != step) fs::create_symlink(entry.path(), copy / folder / name);
        }
        folder /= step;
    }
    if (content) WriteFile(copy / file, *content);
    // Comes last, since the loop above still lists the real folder through this field.
    session.assetFolder = copy;
}

// The log keeps a refusal for the whole session, so the state is asked as well: once a level is in
// play, an earlier refusal no longer counts.
bool IsLevelRefused(const Session& session) {
    return session.CountLogged("cannot be played") > 0 && Session::Game().State() != game::Manager::GameState::InGame;
}

/// Uses each booster and plays the board out. True for a win.
bool Play(Session& session) {
    if (IsLevelRefused(session)) return false;
    session.ReturnToBoard();
    for (const char* booster : {"ButtonChangeImages", "ButtonShuffle", "ButtonMagic", "ButtonHint"}) {
        // A booster that cannot be tapped is passed over, and does not count against the win.
        if (session.TapAny({booster})) session.ReturnToBoard();
    }
    return session.bot.ClearBoard();
}

/// Through every screen, and so past every use of a table, a stored key or a remote value. Returns what it could not
/// do: a spoiled value may close a door.
std::vector<std::string> Tour(Session& session) {
    constexpr double kPatience = 12;
    constexpr double kUntilTheGift = 1;
    std::vector<std::string> missed;
    // Goes home twice with a second in between, because the gift may come up only after the home
    // screen has been reached. Then it taps the buttons in order, and is true if none was absent.
    const auto visit = [&](std::initializer_list<const char*> buttons) {
        session.ReturnHome();
        session.Wait(kUntilTheGift);
        session.ReturnHome();
        // Stops at the first button that cannot be tapped, as the later ones lie behind it. If
        // BoostersTab is absent, that name alone is noted and BoosterPreview/Buy is not tried.
        const auto* absent = std::ranges::find_if_not(buttons, [&](auto path) { return session.Tap(path, kPatience); });
        if (absent != buttons.end()) missed.emplace_back(*absent);
        return absent == buttons.end();
    };
    if (!Play(session)) missed.emplace_back("a win");
    visit({"PanelMainMenu/Shop", "BoostersTab", "BoosterPreview/Buy", "ThemesTab"});
    visit({"PanelMainMenu/Spin", "FreeSpin", "WheelRewardPopup/Claim", "AdSpin", "FullScreenAd/Claim"});
    visit({"PanelMainMenu/Map", "Land3", "SelectLevelPopup/Close"});
    // Play runs only if the level's button was reached. When a button is absent, both its name and
    // "a challenge" are noted; after a lost board, just the latter.
    if (visit({"PanelMainMenu/Challenge", "PanelChallenge/Level5"}) && Play(session)) {
        visit({"PanelMainMenu/Challenge", "ChestRewardPopup/Claim", "CrazyChallengePopup/Close"});
    } else {
        missed.emplace_back("a challenge");
    }
    // Opens a level again, so that the loss of focus and the pause below happen during play, and
    // so that the baseline can be saved in the middle of a level.
    visit({"PanelMainMenu/Play"});
    session.SetFocus(false);
    session.Pause();
    session.Resume();
    session.SetFocus(true);
    if (!IsLevelRefused(session)) session.ReturnToBoard();
    return missed;
}

void Start(Session& session) {
    session.host.frameTime = kFrameTime;
    // Must precede Open. It is appended, so a remote patch that the caller has already added stays
    // in the list.
    session.settings.emplace_back(kAskConsent);
    session.Open();
    // A session that has already given up is not run any further, and the caller judges its log.
    if (!session.WantsToQuit()) session.Wait(kStartUp);
}

// Needs an open session, as it reads the current controller. A key that several lists hold appears
// once in the map, and so is spoiled once.
std::map<std::string, std::string> RemoteValues() {
    const sdk::RemoteConfigController& controller = *sdk::RemoteConfigController::Current();
    const sdk::DefaultRemoteDatabase& shared = controller.defaultRemoteDatabase;
    std::map<std::string, std::string> values{{"delay_after_in_load_before_ads", ""},
                                              {"delay_after_ads_to_action", ""}};
    const auto add = [&values](const auto& entries) {
        for (const auto& entry : entries) {
            const std::string key = entry.GetKey();
            values[key] = sdk::RemoteConfigController::GetValue(key).StringValue();
        }
    };
    add(controller.defaultConfigs);
    add(controller.defaultConfigs2);
    add(shared.defaultConfigs);
    // Small tables are written in for the collection keys instead of the values in force, so that
    // there is something inside to spoil.
    for (const auto key : shared.listIntCollectionKeys) values[EnumName(key)] = R"({"data":[{"key":1,"value":5}]})";
    for (const auto key : shared.listStringCollectionKeys)
        values[EnumName(key)] = R"({"data":[{"key":1,"value":"a/1"}]})";
    // Set after the lists have been read, so that these two replace whatever was found there.
    values["remote_level_data"] = R"({"url":"file:///absent/levels_20_80","order":1})";
    values["force_update"] = R"({"set":true,"interval":1,"version":"1.0.0","canClose":true})";
    return values;
}

std::vector<std::string> FilesInUse() {
    const game::GameTables& tables = Session::Game().Tables();
    // The list counts from 0, so level 30 is at 29. It is the level that the baseline's store
    // stands in, so its shape and items are loaded by each case.
    const game::LevelDataNew& level = tables.levelDataWrapper.LevelDataList.at(kLevel - 1);
    std::vector<std::string> files{
        "remote_config.json",
        "campaign_segment.json",
        "Graphics/Themes/themes.json",
        "Graphics/ChallengeMap/pages.json",
        fmt::format("Shapes/Shape{}.json", level.shapeid),
        fmt::format("Items/image{}.json", tables.atlasDataWrapper.AtlasDataList.at(level.atlasid).packid.at(0))};
    for (const auto& entry : fs::directory_iterator(Application::AssetFolder() + "/Levels")) {
        files.push_back("Levels" / entry.path().filename());
    }
    // A folder is listed in no particular order, and sorting keeps the order of the cases the same
    // from run to run.
    std::ranges::sort(files);
    return files;
}

/// Leaves a gift, a task, a chest and the challenge each one step from its reward.
void BringRewardsNear() {
    game::PlayerData& player = Session::Player();
    player.SetUserCoin(5000);
    player.SetCurrentChestTaskProgress(9);
    player.SetCurrentType2TaskProgress(1);
    player.SetSpinToday(0);
    const auto& challenge = *game::ChallengeManager::Instance()->GetChallengeData(player.GetCurrentChallengeID());
    const std::vector<int> levels = game::ChallengeManager::GetChallengeLevelIDS(challenge);
    // Records a win for all but the last level: of five, the indices 0 to 3. Adding 1 on the left
    // avoids the wrap that size() - 1 would have for an empty list.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) player.UpdateUserChallenge(levels[i], 1, challenge.lvNum);
    DateTime yesterday = Calendar::Now();
    // One day back, so that the daily reward is due again when the store is next opened.
    yesterday.ticks -= DateTime::kTicksPerDay;
    Prefs::SetString("LastRewardTime", yesterday.ToIso());
    Prefs::SetInt("OwedReward", 1);
    game::PlayerData::SetValueRate();
}

Baseline MakeBaseline(std::uint64_t seed) {
    Baseline baseline;
    {
        // The inner block ends this session before the next begins, since a process holds one
        // application.
        Session session(seed);
        // The player has finished 28, wins 29 at the start of the tour, and so stands in level 30
        // at its end. The check below relies on this.
        session.ComeBackAfterLevel(kLevel - 2);
        Start(session);
        // What this tour misses is ignored, because the rewards are not yet near. The second tour
        // is the one that must reach everything.
        Tour(session);
        Require(Session::Player().CurrentLevelID() == kLevel && session.bot.MatchPair(), "the tour has gone astray");
        session.RequireCleanLog();
        BringRewardsNear();
        baseline.remote = RemoteValues();
        baseline.files = FilesInUse();
        session.Quit();
        // Loaded after Quit, so that it includes what quitting saves.
        baseline.store = StoreFileOf(session).Load();
    }
    Session session(seed);
    Plant(session, baseline.store);
    Start(session);
    // Must be read before the tour, which changes the store by playing.
    baseline.afterStart = StoreFileOf(session).Load();
    const std::vector<std::string> missed = Tour(session);
    // Proves that the tour can reach everything, so that what a case misses can be put down to the
    // spoiled thing.
    Require(missed.empty(), "even with nothing spoiled, the tour misses {}", Join(missed, ", "));
    session.RequireCleanLog();
    return baseline;
}

std::vector<Case> ListCases(const Baseline& baseline) {
    std::vector<Case> cases;
    for (const auto& [key, value] : baseline.store) {
        const auto add = [&cases, &key = key](const std::string& how, PrefsFile::Value wrong) {
            cases.push_back({.name = fmt::format("store/{}{}", key, how), .key = key, .stored = std::move(wrong)});
        };
        // A text is spoiled in its content and then replaced by a number. The numbers further down
        // are replaced by texts and by the ends of their range, so both kinds also meet a wrong
        // type.
        if (const auto* text = std::get_if<std::string>(&value)) {
            for (const Spoiled& spoiled : Spoil(*text)) add(spoiled.how, spoiled.text);
            add("=number", INT64_MAX);
            continue;
        }
        const bool isReal = std::holds_alternative<double>(value);
        add("=garbage", "many");
        add("=empty", "");
        add("=huge", isReal ? PrefsFile::Value(DBL_MAX) : INT64_MAX);
        // The lowest real number is -DBL_MAX, as DBL_MIN is the smallest positive one.
        add("=lowest", isReal ? PrefsFile::Value(-DBL_MAX) : INT64_MIN);
    }
    for (const std::string& file : baseline.files) {
        cases.push_back({.name = fmt::format("file/{}=missing", file), .file = file});
        for (Spoiled& spoiled : Spoil(ReadFile(Resources::FindFolder() + "/" + file).value_or(""))) {
            cases.push_back({.name = "file/" + file + spoiled.how, .file = file, .content = std::move(spoiled.text)});
        }
    }
    for (const auto& [key, value] : baseline.remote) {
        for (const Spoiled& spoiled : Spoil(value)) {
            // For the key force_update this gives
            // {"remoteConfig":{"overrides":{"force_update":"..."}}}, with the spoiled value as a
            // text.
            const Json patch{{"remoteConfig", {{"overrides", {{key, spoiled.text}}}}}};
            cases.push_back({.name = "remote/" + key + spoiled.how, .key = key, .remote = DumpJson(patch)});
        }
    }
    return cases;
}

// A file case has no key, and the test for an empty one matters: an empty text is found in every
// key, which would excuse all changes.
bool MayChange(const std::string& key, const Case& spoiled) {
    // The SDK keeps a remote value under a key that holds its name, and again among all that it has fetched.
    if (!spoiled.key.empty() && key.find(spoiled.key) != std::string::npos) return true;
    if (!spoiled.remote.empty() && key == "local_remote_config") return true;
    // The file entries end in a dot, so they cover a change inside the table but not the case
    // "=missing", for which no follower is excused.
    return std::ranges::any_of(kFollowers, [&](const auto& entry) {
        return spoiled.name.starts_with(entry.first) &&
               std::ranges::any_of(entry.second, [&key](const std::string& start) { return key.starts_with(start); });
    });
}

/// Each is as it was planted, or as an undisturbed start leaves it.
void RequireOtherKeysUntouched(const Session& session, const Case& spoiled, const Baseline& baseline) {
    const Store now = StoreFileOf(session).Load();
    std::vector<std::string> touched;
    // Goes through the planted keys only, so a key that the start has added is not reported, while
    // one that has vanished is.
    for (const auto& [key, planted] : baseline.store) {
        const auto read = [&key = key](const Store& store) {
            return store.contains(key) ? std::optional(store.at(key)) : std::nullopt;
        };
        // If 5 was planted and an undisturbed start makes it 6, both 5 and 6 pass, but 7 or a
        // missing key is reported.
        if (read(now) != planted && read(now) != read(baseline.afterStart) && !MayChange(key, spoiled)) {
            touched.push_back(key);
        }
    }
    Require(touched.empty(), "other keys have changed: {}", Join(touched, ", "));
}

void Try(Session& session, const Case& spoiled, const Baseline& baseline, const Report& report) {
    Store store = baseline.store;
    if (spoiled.stored) store[spoiled.key] = *spoiled.stored;
    Plant(session, store);
    if (!spoiled.file.empty()) ReplaceFile(session, spoiled.file, spoiled.content);
    if (!spoiled.remote.empty()) session.settings.push_back(spoiled.remote);

    Start(session);
    RequireOtherKeysUntouched(session, spoiled, baseline);
    if (session.WantsToQuit()) {
        const std::vector<std::string> errors = session.Errors();
        // Only a spoiled file may stop the game. A stored or remote value that does so fails the
        // case, whatever the log says.
        Require(!spoiled.file.empty() && errors.size() == 1 && errors[0].find(spoiled.file) != std::string::npos,
                "it stops without one line that names the file: {}", Join(errors, " | "));
        return report.Count("stopped with one line");
    }
    if (Tour(session).empty()) return report.Count("ran on, with everything in reach");
    // A shut door is counted and not failed. What fails here is a crash, a hang or a broken
    // requirement.
    report.Count(IsLevelRefused(session) ? "ran on, and refused a level in the log" : "ran on, with something shut");
}

}  // namespace

bool CheckGarbage(const GarbageOptions& options) {
    const Baseline baseline = MakeBaseline(options.seed);
    const std::vector<Case> cases = ListCases(baseline);
    std::vector<Job> jobs;
    for (const Case& spoiled : cases) {
        if (!spoiled.name.starts_with(options.only)) continue;
        // Captures by reference, so the list of cases must be complete by now and outlive RunJobs.
        // `spoiled` refers to the element in that list, not to something that ends with the loop's
        // round.
        jobs.emplace_back([&](const Report& report) {
            report.Begin(spoiled.name,
                         fmt::format("garbage --only '{}' --seed {} --trace", spoiled.name, options.seed));
            // Gives one total for each kind: store, file and remote.
            report.Count("cases: " + Split(spoiled.name, '/').front());
            Session session(options.seed);
            session.showsFailure = options.trace;
            Try(session, spoiled, baseline, report);
        });
    }
    // An empty `only` is the start of every name and selects all cases.
    Require(!jobs.empty(), "no case's name starts with {}", options.only);
    return RunJobs("garbage", jobs).failures == 0;
}

}  // namespace soak
