#include "app/program.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <new>
#include <system_error>
#include <thread>

#include <pthread.h>

#include "app/command_line.h"
#include "app/configuration.h"
#include "app/settings_check.h"
#include "engine/core/standard_streams.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/host/process.h"
#include "engine/host/settings.h"
#include "engine/host/window_host.h"
#include "engine/render/sprite.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"

namespace app {
namespace {

using namespace engine;

enum ExitCode { kSuccess = 0, kCannotRun = 1, kBadInput = 2 };

/// Far beyond any patch a person writes, and small enough to read whole.
constexpr std::size_t kLargestSettingsBytes = 1 << 20;

/// A refusal that cannot be written is still a refusal: its exit code says it.
int Refuse(ExitCode code, std::string_view reason) {
    // The names in it, and what the libraries say of them, stay on its one line.
    Print(StandardStream::Error, "twinpath: {}\n", Escaped(reason));
    return code;
}

/// What the help and the version end with. Like any command-line tool's, a listing waits for a reader that is slow
/// to take it, and one that cannot be written, as on a full disk or a pipe whose reader has gone, is a failure, which
/// standard error is told of where it can be.
int Answer(std::string_view listing) {
    const std::error_code failure = Write(StandardStream::Output, listing, Waiting::UntilTaken);
    if (!failure) return kSuccess;
    return Refuse(kCannotRun, fmt::format("cannot write to the standard output: {}", failure.message()));
}

/// Longer than a read of a settings file, or a look along the way to the data folder, takes on the slowest disk. One
/// that takes longer is held by what the file lies on, such as a network mount that hangs, and would hold the start
/// with it.
constexpr std::chrono::seconds kLongestLook{5};

/// Does `work` on a thread of its own, which what the files lie on may hold for as long as it likes: the start waits
/// for it a while, and meanwhile takes a quit signal, which work held in the kernel would keep from being handled.
/// None when it takes longer; the work then goes on alone, and ends with the program.
template <class Work>
std::optional<std::invoke_result_t<Work>> WithoutBeingHeld(Work work) {
    using Result = std::invoke_result_t<Work>;
    std::packaged_task<Result()> task([work] {
        // So that every signal goes to the main thread, whose handler can end the program.
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        return work();
    });
    std::future<Result> result = task.get_future();
    try {
        std::thread(std::move(task)).detach();
    } catch (const std::system_error&) {
        // Without a thread to spare, the work is done on this one.
        return work();
    }
    if (result.wait_for(kLongestLook) != std::future_status::ready) return std::nullopt;
    return result.get();
}

/// The refusal of a data folder whose way cannot be followed within the time, as a step that cannot be looked at.
std::string HeldOnTheWay(const std::string& folder) {
    return fmt::format(
        "the way to the data folder {} cannot be followed: a step of it takes over {} seconds to look "
        "at; use a folder on a disk that answers with --data-dir DIR",
        folder, kLongestLook.count());
}

std::optional<std::string> ReadWithoutBeingHeld(const std::string& file, std::string& reason) {
    struct Read {
        std::optional<std::string> text;
        std::string reason;
    };
    auto read = WithoutBeingHeld([file] {
        Read read;
        read.text = ReadFile(file, &read.reason, kLargestSettingsBytes);
        return read;
    });
    if (!read) {
        reason = fmt::format("reading it takes over {} seconds", kLongestLook.count());
        return std::nullopt;
    }
    reason = std::move(read->reason);
    return std::move(read->text);
}

std::optional<std::string> ReadSettings(const std::string& file, std::string& reason) {
    auto text = ReadWithoutBeingHeld(file, reason);
    if (text && Settings::IsValidPatch(*text, &reason)) return text;
    reason = fmt::format("cannot use the settings {}: {}", file, reason);
    return std::nullopt;
}

bool ChooseScene(const std::string& name, ApplicationConfig& config, std::string& reason) {
    std::vector<std::string> known;
    for (const SceneDefinition& scene : config.scenes) known.push_back(scene.name);
    if (std::ranges::find(known, name) == known.end()) {
        reason = fmt::format("there is no scene \"{}\"; the scenes are {}", name, Join(known, ", "));
        return false;
    }
    config.firstScene = name;
    return true;
}

/// None, with `reason`, when the command line names something that cannot be used.
std::optional<ApplicationConfig> ConfigureFor(const CommandLine& line, std::string& reason) {
    const std::string assetFolder = Resources::FindFolder();
    const auto builtIn = ReadSettings(assetFolder + "/settings.json", reason);
    if (!builtIn) return std::nullopt;
    std::vector<std::string> patches;
    if (!line.settingsFile.empty()) {
        const auto patch = ReadSettings(line.settingsFile, reason);
        if (!patch) return std::nullopt;
        const SettingsCheck check = CheckSettings(*builtIn, *patch);
        if (!check.refusal.empty()) {
            reason = fmt::format("cannot use the settings {}: {}", line.settingsFile, check.refusal);
            return std::nullopt;
        }
        for (const std::string& key : check.unknownKeys) {
            Print(StandardStream::Error, "twinpath: warning: the settings {} set {}, which the game does not have\n",
                  Escaped(line.settingsFile), Escaped(key));
        }
        patches.push_back(*patch);
    }
    const auto isPlain = WithoutBeingHeld([folder = line.dataFolder] {
        std::error_code ignored;
        const auto status = std::filesystem::status(folder, ignored);
        return exists(status) && !is_directory(status);
    });
    if (!isPlain) {
        reason = HeldOnTheWay(line.dataFolder);
        return std::nullopt;
    }
    if (*isPlain) {
        reason = fmt::format("{} is not a folder", line.dataFolder);
        return std::nullopt;
    }
    ApplicationConfig config = Configure(line.dataFolder, assetFolder, patches);
    if (!line.scene.empty() && !ChooseScene(line.scene, config, reason)) return std::nullopt;
    return config;
}

int PrintVersion(const ApplicationConfig& config) {
    for (const std::string& patch : config.settings) Settings::Patch(patch);
    const std::string listing = fmt::format("twinpath {}\n", Application::Version());
    StaticBase::ResetAll();
    return Answer(listing);
}

int Play(const CommandLine& line, ApplicationConfig config, const Process& process) {
    if (const auto& shortfall = process.Shortfall()) return Refuse(kCannotRun, *shortfall);
    // Before anything in it is opened: another user who may write there, or swap the way to it, could put links in
    // place of the game's files for it to write through, and the store's files that a run by another user leaves
    // there refuse every later write.
    struct Opened {
        std::shared_ptr<DataFolder> folder;
        DataFolder::Refusal refusal;
        std::optional<std::string> unusable;
    };
    auto opened = WithoutBeingHeld([name = line.dataFolder] {
        Opened opened;
        opened.folder = DataFolder::Open(name, opened.refusal);
        if (opened.folder) opened.unusable = opened.folder->FindUnusableFile();
        return opened;
    });
    if (!opened) {
        return Refuse(kBadInput, HeldOnTheWay(line.dataFolder));
    }
    if (!opened->folder) {
        return Refuse(opened->refusal.kind == DataFolder::Refusal::Kind::Unsafe ? kBadInput : kCannotRun,
                      opened->refusal.reason);
    }
    if (opened->unusable) return Refuse(kCannotRun, *opened->unusable);
    config.data = std::move(opened->folder);
    std::string reason;
    const auto host = WindowHost::Open(
        {.title = "Twinpath", .desktopName = "twinpath", .size = line.size, .seed = line.seed}, reason);
    if (!host) return Refuse(kCannotRun, "cannot open a window: " + reason);

    // A memory limit can leave the game without the memory or the threads that it needs; what has been built is then
    // ended as a quit would end it.
    try {
        Application application(*host, std::move(config));
        host->SetIcon(Sprite::Load("Graphics/icon"));
        return application.Run();
    } catch (const std::bad_alloc&) {
        return Refuse(kCannotRun, "there is not enough memory to run");
    } catch (const std::system_error& failure) {
        return Refuse(kCannotRun, fmt::format("cannot get a thread or memory that the game needs: {}", failure.what()));
    }
}

}  // namespace

int RunProgram(std::span<const char* const> arguments) {
    // Before anything else, so that no file is opened in place of a standard stream, and no file that holds the read
    // keeps a quit signal from ending the start.
    const Process process;
    if (const auto& refusal = process.Refusal()) return Refuse(kCannotRun, *refusal);
    std::string reason;
    const auto line = CommandLine::Parse(arguments, reason);
    if (!line) return Refuse(kBadInput, reason + " (try --help)");
    if (!line->help.empty()) return Answer(line->help);
    auto config = ConfigureFor(*line, reason);
    // Under limits that leave the game too little to run, the settings may not even be read: what the player has to
    // mend is the limit.
    if (!config && process.Shortfall()) return Refuse(kCannotRun, *process.Shortfall());
    if (!config) return Refuse(kBadInput, reason);
    return line->wantsVersion ? PrintVersion(*config) : Play(*line, std::move(*config), process);
}

}  // namespace app
