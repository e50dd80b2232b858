// The window host and the sound device, on drivers that need neither a display nor a speaker.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <AL/al.h>
#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/host/device.h"
#include "engine/host/window_host.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "support/app_test.h"
#include "support/child_process.h"

namespace engine {
namespace {

// Runs a real window host and application against SDL and OpenAL. The application is built on the
// window and declared after it, so it is destroyed first.
class WindowTest : public support::AppTest {
protected:
    /// The device numbers its voices from 1.
    static constexpr ALuint kFirstVoice = 1;

    void SetUp() override {
        // Both libraries read their variable when they start up, so these must be set before the
        // window is opened.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::string reason;
        window = WindowHost::Open({.size = PixelPoint(270, 480)}, reason);
        ASSERT_TRUE(window) << reason;
        ApplicationConfig config{.dataFolder = dataFolder, .assetFolder = assetFolder, .scenes = {{"Empty", [] {}}}};
        config.firstScene = "Empty";
        application.emplace(*window, std::move(config));
    }

    // Pushing only queues the event; the frame that follows is what lets the application act on it
    // before the caller checks.
    void Send(SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        SDL_PushEvent(&event);
        application->Frame();
    }

    // Asks OpenAL directly, so the answer does not depend on what the engine believes. If the
    // voice does not exist yet, the query leaves the preset AL_INITIAL in place.
    static ALint VoiceState() {
        ALint state = AL_INITIAL;
        alGetSourcei(kFirstVoice, AL_SOURCE_STATE, &state);
        return state;
    }

    std::unique_ptr<WindowHost> window;
    std::optional<Application> application;
};

TEST_F(WindowTest, AQuitSignalIsHeardHoweverFullTheEventQueueIs) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // Each signal gets its own child process, so neither the filled queue nor the signal
        // reaches the test runner. The child exits with 0 only if exactly one Quit was polled.
        EXPECT_EQ(support::InChild([this, signal] {
                      // As a flood of taps leaves it, where SDL would drop a quit of its own.
                      SDL_Event tap{.type = SDL_USEREVENT};
                      while (SDL_PushEvent(&tap) > 0) {
                      }
                      std::raise(signal);
                      std::vector<HostEvent> events;
                      window->PollEvents(events);
                      return std::ranges::count(events, HostEvent::Kind::Quit, &HostEvent::kind) == 1 ? 0 : 1;
                  }),
                  0)
            << strsignal(signal);
    }
}

TEST_F(WindowTest, TheBrowserIsGivenTheAddressAndItsLauncherWritesNoneOfItToStandardError) {
    // As the launcher does that finds no browser, which would otherwise write to the game's own standard error.
    const std::string launcher = dataFolder + "/bin/xdg-open";
    const std::string handed = dataFolder + "/handed";
    const std::string standardError = dataFolder + "/standard_error";
    // The script writes to both output streams before the address appears under its final name, so
    // any leaked text is already there when the wait ends. The rename makes the file appear whole,
    // never half written.
    ASSERT_TRUE(WriteFile(launcher, fmt::format("#!/bin/sh\necho \"no method available for opening '$1'\" >&2\n"
                                                "echo \"$1\"\nprintf %s \"$1\" > {0}.new && mv {0}.new {0}\n",
                                                handed)));
    ASSERT_EQ(chmod(launcher.c_str(), 0700), 0);
    const std::string address = "https://store.example/store/apps/details?id=org.twinpath.game";
    EXPECT_EQ(support::InChild([&] {
                  setenv("PATH", (dataFolder + "/bin:" + std::getenv("PATH")).c_str(), 1);
                  // Close-on-exec covers only this descriptor. The copies made by dup2 do not
                  // inherit it, so a launched program would write into this file unless its output
                  // is redirected elsewhere.
                  const int stream = open(standardError.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                  dup2(stream, STDOUT_FILENO);
                  dup2(stream, STDERR_FILENO);
                  window->OpenUrl(address);
                  constexpr double kLauncherSeconds = 30;
                  return support::AwaitTrue([&] { return ReadFile(handed).has_value(); }, kLauncherSeconds) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(ReadFile(handed), address);
    EXPECT_EQ(ReadFile(standardError), "");
}

TEST_F(WindowTest, TheFrameThatBringsAResizeIsLaidOutForIt) {
    const SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Object();
    // Lays the canvas out at the opening size first, so the next frame has to replace an existing
    // layout; the centre of 600 by 400 is (300, 200).
    application->Frame();
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 600, 400);
    application->Frame();
    EXPECT_EQ(Screen::Size(), Vec2(600, 400));
    EXPECT_EQ(canvas.Position(), Vec2(300, 200));
}

TEST_F(WindowTest, AScreenLongStillShowsAChangeWithinThreeFramesAndThenEveryFrame) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    const auto shows = [&](Color color, int frames) {
        camera.backgroundColor = color;
        while (frames-- > 0) application->Frame();
        const auto* corner = static_cast<const Pixel*>(SDL_GetWindowSurface(SDL_GetWindowFromID(1))->pixels);
        // Combining with opaque black fills in the alpha bits and leaves the colour alone, so the
        // surface's own alpha cannot spoil the comparison.
        return (*corner | ToPixel(kBlack)) == ToPixel(color);
    };
    // These counts leave remainders 0, 1 and 2 when divided by three, so the change arrives at
    // each point of a three-frame cycle. Once the screen is changing again, one frame must be
    // enough.
    for (const int stillFrames : {30, 31, 32}) {
        ASSERT_TRUE(shows(kBlack, stillFrames));
        EXPECT_TRUE(shows(kWhite, 3));
        EXPECT_TRUE(shows(kBlack, 1));
        EXPECT_TRUE(shows(kWhite, 1));
    }
}

TEST_F(WindowTest, NothingSoundsWhileMinimisedAndNothingEndedComesBack) {
    auto& source = SceneObject::Create("Sound").Add<AudioSource>();
    source.clip = AudioClip::Load("Audio/BG_Win");
    source.loop = true;
    source.Play();
    // The clip may not sound on the first frame, so frames are run until the device reports it
    // playing, with 30 seconds as the limit.
    while (VoiceState() != AL_PLAYING) {
        ASSERT_LT(window->RealTime(), 30);
        window->WaitForNextFrame();
        application->Frame();
    }
    Send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(VoiceState(), AL_PAUSED);
    // Playing while minimised must stay silent, but the request is kept: the voice sounds once the
    // window is restored.
    source.Play();
    EXPECT_NE(VoiceState(), AL_PLAYING);
    Send(SDL_WINDOWEVENT_RESTORED);
    application->Frame();
    EXPECT_EQ(VoiceState(), AL_PLAYING);

    // After a long frame the device is ahead of the source's own count.
    alSourceStop(kFirstVoice);
    // Playing a stopped OpenAL voice would start it again from the beginning, so restoring may
    // resume only voices that the minimising paused.
    Send(SDL_WINDOWEVENT_MINIMIZED);
    Send(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(VoiceState(), AL_STOPPED);
}

}  // namespace
}  // namespace engine
