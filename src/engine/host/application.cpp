#include "engine/host/application.h"

#include <cassert>
#include <new>
#include <system_error>

#include "engine/core/static.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"

namespace engine {

struct Application::State {
    Host& host;
    ApplicationConfig config;
    double lastFrameTime = 0;
    DisplayInfo display;
    std::vector<HostEvent> events;
    DrawList drawList;
    /// Since the last event or change in the picture.
    std::int64_t stillFrames = 0;

    bool paused = false;
    bool focused = true;
    bool focusAsTold = true;
    std::vector<Owner> focusHolders;
    bool wantsToQuit = false;
    int exitCode = 0;
    bool hasEnded = false;
};

namespace {

Application* running = nullptr;

bool IsPointerEvent(const HostEvent& event) {
    using enum HostEvent::Kind;
    return event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp || event.kind == Wheel;
}

}  // namespace

Application::Application(Host& host, ApplicationConfig config)
    : state_(std::make_unique<State>(State{host, std::move(config)})) {
    assert(!running);
    running = this;
    state_->display = host.Display();
    state_->lastFrameTime = Time::RealTime();

    if (!state_->config.data) {
        // The program opens it before the window; a test's run opens its own, and goes on by the name without it, as
        // the log and the store each say when the folder cannot be written.
        engine::DataFolder::Refusal ignored;
        state_->config.data = engine::DataFolder::Open(DataFolder(), ignored);
        std::error_code unmade;
        if (!state_->config.data) MakePrivateFolder(DataFolder(), unmade);
    }
    Log::Open(fmt::format("{}/{}", DataFolder(), kLogFileName), host, state_->config.data);
    for (const std::string& patch : state_->config.settings) {
        if (std::string reason; !Settings::Patch(patch, &reason)) Log::Error("Settings ignored: {}", reason);
    }
    Prefs::Open(fmt::format("{}/{}", DataFolder(), kStoreFileName), state_->config.data);

    World& world = World::Current();
    world.SetScenes(std::move(state_->config.scenes));
    if (state_->config.onLaunch) state_->config.onLaunch();
    if (const SceneDefinition* scene = world.FindScene(state_->config.firstScene)) world.Activate(*scene);
}

Application::~Application() {
    End();
}

void Application::End() {
    if (std::exchange(state_->hasEnded, true)) return;
    // A run that ran out of memory may find none for its quit either. What the quit could not do is then lost, as
    // after a kill, and the exception that ended the run says why.
    try {
        World::Current().NotifyQuit();
        World::Current().DestroyEverything();
        Routines::StopAll();
        if (Prefs::CommitLast() > 0) state_->exitCode = 1;
        // Whatever the store had left to save: the log's and the journals' lines since are lost as well.
        if (const auto& folder = state_->config.data; folder && !folder->Loss().empty()) {
            Log::Error(
                "The data folder was lost while the game ran, and the log, the journals and the store wrote "
                "nothing more into it: {}",
                folder->Loss());
            state_->exitCode = 1;
        }
    } catch (const std::bad_alloc&) {
        state_->exitCode = 1;
    } catch (const std::system_error&) {
        state_->exitCode = 1;
    }
    StaticBase::ResetAll();
    Log::Close();
    running = nullptr;
}

void Application::EndAbruptly(Host& host, std::string_view reason) {
    // After the quit's save has begun, or once it is done, the line is all that is left to do.
    if (!running || running->state_->hasEnded) {
        Log::WriteLast(LogLevel::Error, reason, host);
        return;
    }
    Log::Write(LogLevel::Error, reason);
    World::Current().NotifyQuit();
    std::ignore = Prefs::CommitLast();
    Log::Close();
}

void Application::Frame() {
    const double now = Time::RealTime();
    const double elapsed = now - std::exchange(state_->lastFrameTime, now);
    // Polled first, as that is when a window learns its new size.
    state_->events.clear();
    state_->host.PollEvents(state_->events);
    if (state_->paused) {
        HandleEvents();
    } else {
        Time::BeginFrame(elapsed);
        DeliverResize();
        HandleEvents();
        if (!state_->paused) Advance();
    }
    Prefs::Commit();
    Log::Flush();
}

void Application::Advance() {
    World& world = World::Current();
    MainThread::RunPosted();
    world.Update();
    Routines::ResumeDue();
    StepTweens(Time::DeltaTime(), Time::UnscaledDeltaTime());
    world.Animate();
    world.Layout();
    Gui::Frame(world.HasGui(), [&world] { world.LayOutGui(); });
    Draw();
    Routines::ResumeAtEndOfFrame();
    world.EndFrame();
}

int Application::Run() {
    while (!state_->wantsToQuit) {
        Frame();
        state_->host.WaitForNextFrame();
    }
    End();
    return state_->exitCode;
}

void Application::HandleEvents() {
    Input::BeginFrame();
    DeliverFocus();
    for (const HostEvent& event : state_->events) {
        using enum HostEvent::Kind;
        if (event.kind == Quit) {
            state_->wantsToQuit = true;
        } else if (event.kind == Paused || event.kind == Resumed) {
            SetPaused(event.kind == Paused);
        } else if (event.kind == FocusLost || event.kind == FocusGained) {
            state_->focused = event.kind == FocusGained;
            // The release of a press that is under way will go to another window.
            if (!state_->focused) Input::Cancel();
            DeliverFocus();
        } else if (!state_->paused && !(IsPointerEvent(event) && Gui::Handle(event))) {
            Input::Handle(event);
        }
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(state_->paused, paused) == paused) return;
    Input::Cancel();
    World::Current().NotifyPause(paused);
    if (paused) Prefs::Flush();
}

void Application::DeliverFocus() {
    std::erase_if(state_->focusHolders, [](const Owner& holder) { return !holder.IsAlive(); });
    if (!state_->focusHolders.empty() || state_->focused == state_->focusAsTold) return;
    state_->focusAsTold = state_->focused;
    World::Current().NotifyFocus(state_->focused);
}

void Application::DeliverResize() {
    if (std::exchange(state_->display, state_->host.Display()) == state_->host.Display()) return;
    for (Canvas* canvas : Scene::FindAll<Canvas>(Inactive::Include)) canvas->Fit();
    Screen::OnResized()();
}

void Application::Draw() {
    if (!state_->host.WantsDrawing()) return;
    // Finding that nothing has changed is most of what a still screen costs, so it is then done less often. Only a
    // movement that starts by itself can be late for it, and by two frames at most.
    constexpr int kFramesUntilStill = 6;
    constexpr int kFramesPerLook = 3;
    state_->stillFrames = state_->events.empty() ? state_->stillFrames + 1 : 0;
    if (state_->stillFrames > kFramesUntilStill && state_->stillFrames % kFramesPerLook != 0) return;
    DrawFrame(state_->drawList);
    if (state_->host.Present(state_->drawList)) state_->stillFrames = 0;
}

bool Application::WantsToQuit() const {
    return state_->wantsToQuit;
}

void Application::Quit() {
    running->state_->wantsToQuit = true;
}

void Application::Fail(std::string_view reason) {
    if (std::exchange(running->state_->exitCode, 1) == 0) Log::Write(LogLevel::Error, reason);
    Quit();
}

std::string Application::Version() {
    return Settings::GetString("app.version");
}

std::string Application::Identifier() {
    return Settings::GetString("app.id");
}

const std::string& Application::DataFolder() {
    return running->state_->config.dataFolder;
}

std::shared_ptr<engine::DataFolder> Application::Data() {
    return running ? running->state_->config.data : nullptr;
}

const std::string& Application::AssetFolder() {
    return running->state_->config.assetFolder;
}

bool Application::IsPaused() {
    return running->state_->paused;
}

void Application::HoldFocusNotices(Owner owner) {
    running->state_->focusHolders.push_back(std::move(owner));
}

Host& Application::CurrentHost() {
    assert(running && "the engine is used outside an Application");
    return running->state_->host;
}

}  // namespace engine
