#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/scene.h"

namespace engine {

class DataFolder;
class Host;

struct ApplicationConfig {
    std::string dataFolder;
    /// The data folder, checked and locked; when there is none, the application opens it.
    std::shared_ptr<DataFolder> data;
    std::string assetFolder;
    /// JSON objects, each a merge patch over those before it.
    std::vector<std::string> settings;
    std::vector<SceneDefinition> scenes;
    std::string firstScene;
    /// Runs when the engine is up, before the first scene is built.
    std::function<void()> onLaunch;
};

/// One run of the program on a host, from the first scene to the quit. Only one exists at a time.
class Application {
public:
    /// Builds the first scene.
    Application(Host& host, ApplicationConfig config);
    /// Ends the run as `Run` does, unless it has.
    ~Application();

    /// One frame; while paused, only the host's events.
    void Frame();
    /// Frames at the host's pace until a quit, then gives the quit notice, destroys every object, commits the store
    /// and resets every `Static`. Returns the exit code, which is 1 when the store could not keep the session.
    int Run();
    [[nodiscard]] bool WantsToQuit() const;

    /// Ends the run after this frame.
    static void Quit();
    /// Ends the run with one error line and exit code 1, for what the game cannot do without.
    static void Fail(std::string_view reason);

    /// For a host that is lost and cannot go on: logs `reason` as an error, gives the quit notice and commits the
    /// store, as a quit would, and closes the log. The host then ends the process. Once the run has begun to end, or
    /// has ended, only the line is written, into its log and to `host`.
    static void EndAbruptly(Host& host, std::string_view reason);

    /// The settings "app.version" and "app.id".
    [[nodiscard]] static std::string Version();
    [[nodiscard]] static std::string Identifier();
    [[nodiscard]] static const std::string& DataFolder();
    /// The data folder that the run holds, which everything asks before it makes a file there; null when it could not
    /// be held.
    [[nodiscard]] static std::shared_ptr<engine::DataFolder> Data();
    [[nodiscard]] static const std::string& AssetFolder();

    [[nodiscard]] static bool IsPaused();
    /// While `owner` lasts, changes of focus are not told to components. When it ends they hear the net change.
    static void HoldFocusNotices(Owner owner);

    /// For the engine's own modules.
    [[nodiscard]] static Host& CurrentHost();

private:
    struct State;

    /// The part of a frame that a pause leaves out.
    void Advance();
    /// What follows the last frame.
    void End();
    void HandleEvents();
    void SetPaused(bool paused);
    void DeliverFocus();
    void DeliverResize();
    void Draw();

    std::unique_ptr<State> state_;
};

}  // namespace engine
