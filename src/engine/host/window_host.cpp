#include "engine/host/window_host.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/owned.h"
#include "engine/core/standard_streams.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/host/presenter.h"
#include "engine/net/address.h"
#include "engine/render/art.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kWidthOverHeight = 9.f / 16;
/// Leaves room for the title bar.
constexpr float kShareOfDisplayHeight = 0.9f;
constexpr PixelPoint kSmallestWindow{180, 320};
constexpr int kIconSize = 128;
constexpr int kMinimisedWaitMilliseconds = 100;
/// What the program exits with when its display goes away, as it did before it saved first.
constexpr int kLostDisplayExitCode = 1;

/// Read once the window is open, for the lost display's line. Not a Static, as the host outlives the application.
std::string displayName;
/// The host whose display that is, for the line's way to standard error.
Host* displayHost = nullptr;

/// Xlib calls this when the display's connection breaks, and would end the process when it returned.
int OnDisplayLost(void* /*display*/) {
    static bool isEnding = false;
    if (!std::exchange(isEnding, true) && displayHost) {
        Application::EndAbruptly(
            *displayHost, fmt::format("The display {} is lost: the game is saved and ends", Escaped(displayName)));
    }
    _exit(kLostDisplayExitCode);
}

/// What Xlib tells of a request that the display refused, laid out as its interface fixes it.
struct RefusedRequest {
    int type;
    void* display;
    unsigned long resource;
    unsigned long serial;
    unsigned char errorCode;
    unsigned char requestCode;
    unsigned char minorCode;
};

/// The display's answers to a request on a window, or on what is drawn into it, that no longer exists.
constexpr unsigned char kNoSuchWindow = 3;
constexpr unsigned char kNoSuchDrawable = 9;

/// The first request refused since the window opened: its error code, or -1, and the display's name for the error.
std::atomic<int> refusedError = -1;
std::array<char, 128> refusedErrorText{};
/// The display that refused it.
std::atomic<void*> refusingDisplay = nullptr;
int (*getErrorText)(void*, int, char*, int) = nullptr;
int (*synchronise)(void*, int) = nullptr;

/// Xlib calls this on the thread that made the request, and by default would end the process there with nothing
/// saved. It may make no request of its own, so the game hears of it at its next look at the events.
int OnRequestRefused(void* display, RefusedRequest* request) {
    if (int none = -1; refusedError.compare_exchange_strong(none, request->errorCode)) {
        refusingDisplay = display;
        refusedErrorText[0] = '\0';
        if (getErrorText) getErrorText(display, request->errorCode, refusedErrorText.data(), refusedErrorText.size());
    }
    return 0;
}

/// Looked up in the Xlib that SDL has loaded, when it has, as the game does not link it.
void CatchALostDisplay(Host& host) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    displayHost = &host;
    refusedError = -1;
    refusingDisplay = nullptr;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (void* setHandler = xlib ? dlsym(xlib, "XSetIOErrorHandler") : nullptr) {
        reinterpret_cast<void* (*)(decltype(&OnDisplayLost))>(setHandler)(OnDisplayLost);
    }
    // In place of the one that SDL put there, which hands every refusal on to Xlib's own, and so ends the game.
    getErrorText = xlib ? reinterpret_cast<decltype(getErrorText)>(dlsym(xlib, "XGetErrorText")) : nullptr;
    synchronise = xlib ? reinterpret_cast<decltype(synchronise)>(dlsym(xlib, "XSync")) : nullptr;
    if (void* setHandler = xlib ? dlsym(xlib, "XSetErrorHandler") : nullptr) {
        reinterpret_cast<void* (*)(decltype(&OnRequestRefused))>(setHandler)(OnRequestRefused);
    }
    if (xlib) dlclose(xlib);
    const char* name = SDL_getenv("DISPLAY");
    displayName = name ? name : "";
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Without any of these SDL would probe for displays, whose libraries complain on the terminal.
bool IsDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// SDL falls back on these drivers when it finds no display, and the game would then run unseen.
bool IsUnseenByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

PixelPoint SizeForDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return DisplayInfo().size;
    const float height =
        std::min(static_cast<float>(usable.h) * kShareOfDisplayHeight, static_cast<float>(usable.w) / kWidthOverHeight);
    return Vec2(height * kWidthOverHeight, height);
}

std::optional<HostEvent> KeyEvent(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) return HostEvent{HostEvent::Kind::Backspace};
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return HostEvent{HostEvent::Kind::Enter};
    return std::nullopt;
}

Pixel WithStraightAlpha(Pixel pixel) {
    const Pixel alpha = pixel >> 24;
    const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) * 255 / alpha << shift; };
    return alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::Open(const WindowOptions& options, std::string& reason) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        SDL_setenv(variable, options.desktopName.c_str(), 0);
    }

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    std::unique_ptr<WindowHost> host(new WindowHost);
    host->startTime_ = SteadySeconds();
    host->nextSeed_ = options.seed ? *options.seed : std::random_device()();
    if (!IsDisplayNamed() || SDL_Init(SDL_INIT_VIDEO) != 0 || IsUnseenByAccident()) {
        reason = "there is no display (with SDL_VIDEODRIVER=dummy the game runs without one)";
        return nullptr;
    }
    if (!host->CreateWindow(options)) {
        reason = SDL_GetError();
        return nullptr;
    }
    CatchALostDisplay(*host);
    QuitSignals::SaveFirst();
    return host;
}

WindowHost::~WindowHost() {
    presenter_.reset();
    window_.reset();
    // Destroying a window that is gone is refused too. The refusal is taken here, while the handler is the game's:
    // SDL_Quit gives Xlib back its own before the connection is closed, which would end the process on it.
    if (void* display = refusingDisplay.exchange(nullptr); display && synchronise) synchronise(display, 0);
    // The display may turn out to be lost only now, as its connection is closed.
    SDL_Quit();
    displayHost = nullptr;
}

void WindowHost::WindowCloser::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

bool WindowHost::CreateWindow(const WindowOptions& options) {
    const PixelPoint size = options.size ? *options.size : SizeForDisplay();
    const auto create = [&](Uint32 flags) {
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | flags));
        return window_ != nullptr;
    };
    if (Presenter::MayHaveGpu() && create(SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI)) {
        presenter_ = Presenter::OnGpu(*window_);
    }
    if (!presenter_ && create(0)) presenter_ = Presenter::OnProcessor(*window_);
    if (!presenter_) return false;

    SDL_SetWindowMinimumSize(window_.get(), std::min(size.x, kSmallestWindow.x), std::min(size.y, kSmallestWindow.y));
    SDL_ShowWindow(window_.get());
    MeasureDisplay();
    return true;
}

void WindowHost::MeasureDisplay() {
    int heightInPoints = 0;
    SDL_GetWindowSize(window_.get(), nullptr, &heightInPoints);
    display_.size = presenter_->Size();
    pixelsPerPoint_ = display_.size.y / static_cast<float>(std::max(heightInPoints, 1));

    const int index = SDL_GetWindowDisplayIndex(window_.get());
    if (float density = 0; SDL_GetDisplayDPI(index, nullptr, nullptr, &density) == 0 && density > 0) {
        display_.dotsPerInch = density;
    }
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
        display_.refreshRate = mode.refresh_rate;
    }
}

void WindowHost::SetIcon(const Sprite& icon) {
    const auto& art = Art::Of(icon);
    if (!art) return;
    Raster raster = art->Rasterize({kIconSize, kIconSize});
    for (int y = 0; y < kIconSize; ++y) {
        std::transform(raster.Row(y), raster.Row(y) + kIconSize, raster.Row(y), WithStraightAlpha);
    }
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        raster.Row(0), kIconSize, kIconSize, 32, raster.StrideInBytes(), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

double WindowHost::RealTime() const {
    return SteadySeconds() - startTime_;
}

DateTime WindowHost::LocalTime() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    // Read anew each time, as the player may change the time zone while the game runs.
    tzset();
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return DateTime::FromUnixTime(now.tv_sec, now.tv_nsec, static_cast<int>(local.tm_gmtoff));
}

int WindowHost::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

void WindowHost::PollEvents(std::vector<HostEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    }
    if (QuitSignals::HaveCome()) events.push_back(HostEvent{HostEvent::Kind::Quit});
    NoticeARefusedRequest(events);
}

void WindowHost::NoticeARefusedRequest(std::vector<HostEvent>& events) {
    const int error = refusedError;
    if (error < 0 || std::exchange(isRefusalNoticed_, true)) return;
    const std::string_view text = refusedErrorText.data();
    // Another program has destroyed the window, as `xdotool windowclose` does: the window is closed, if not by the
    // player. Any other refusal leaves the game unable to go on in the window as it should.
    if (error == kNoSuchWindow || error == kNoSuchDrawable) {
        Log::Warning("The window was destroyed by another program ({}): the game is saved and ends", text);
        events.push_back(HostEvent{HostEvent::Kind::Quit});
    } else {
        Application::Fail(fmt::format("The display {} refused a request of the game ({}): the game is saved and ends",
                                      displayName, text.empty() ? std::to_string(error) : std::string(text)));
    }
}

std::optional<HostEvent> WindowHost::Translate(const SDL_Event& event) {
    using enum HostEvent::Kind;
    switch (event.type) {
        case SDL_QUIT:
            return HostEvent{Quit};
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION:
            return PointerEventAt(PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEventAt(event.type == SDL_MOUSEBUTTONUP ? PointerUp : PointerDown, event.button.x,
                                  event.button.y);
        case SDL_MOUSEWHEEL: {
            HostEvent wheel = PointerEventAt(Wheel, event.wheel.mouseX, event.wheel.mouseY);
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        case SDL_TEXTINPUT:
            return HostEvent{.kind = Text, .text = event.text.text};
        case SDL_KEYDOWN:
            return KeyEvent(event.key.keysym.sym);
        default:
            return std::nullopt;
    }
}

std::optional<HostEvent> WindowHost::HandleWindowEvent(int what) {
    using enum HostEvent::Kind;
    switch (what) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            MeasureDisplay();
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            shown_ = {};
            return std::nullopt;
        case SDL_WINDOWEVENT_MINIMIZED:
            isMinimised_ = true;
            return HostEvent{Paused};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!std::exchange(isMinimised_, false)) return std::nullopt;
            return HostEvent{Resumed};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return HostEvent{FocusLost};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return HostEvent{FocusGained};
        default:
            return std::nullopt;
    }
}

HostEvent WindowHost::PointerEventAt(HostEvent::Kind kind, int x, int y) const {
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint_;
    return {kind, {fromTop.x, display_.size.y - fromTop.y}};
}

bool WindowHost::Present(const DrawList& list) {
    const PixelRect change = list.ChangeFrom(shown_);
    if (change.IsEmpty()) return false;
    presenter_->SetVerticalSync(FramePeriod() >= 1.0 / (display_.refreshRate + 1));
    presenter_->Present(list, change);
    shown_ = list;
    return true;
}

double WindowHost::FramePeriod() const {
    if (Time::VSyncCount() > 0) return static_cast<double>(Time::VSyncCount()) / display_.refreshRate;
    return 1.0 / (Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : display_.refreshRate);
}

void WindowHost::WaitForNextFrame() {
    if (isMinimised_) {
        SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
        return;
    }
    // A late frame moves the schedule instead of being made up for with a burst.
    const double now = RealTime();
    nextFrameTime_ = std::max(nextFrameTime_ + FramePeriod(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameTime_ - now));
}

void WindowHost::OpenUrl(const std::string& url) {
    // The launcher that SDL starts writes the address, with whatever its query holds, to the output and error that it
    // inherits when it finds no browser, so it inherits the null device for both instead. SDL has started it by the
    // time SDL_OpenURL returns; a line that another thread writes meanwhile is kept by the log alone.
    const int output = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    const int error = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool isQuiet = output >= 0 && error >= 0 && nothing >= 0 && dup2(nothing, STDOUT_FILENO) >= 0 &&
                         dup2(nothing, STDERR_FILENO) >= 0;
    // SDL hands the address to xdg-open as one argument; no shell sees it.
    const int opened = isQuiet ? SDL_OpenURL(url.c_str()) : -1;
    for (const auto& [saved, stream] : {std::pair{output, STDOUT_FILENO}, std::pair{error, STDERR_FILENO}}) {
        if (saved < 0) continue;
        dup2(saved, stream);
        close(saved);
    }
    if (nothing >= 0) close(nothing);
    if (!isQuiet) {
        Log::Warning("Cannot open {}: the launcher could not be kept from the standard error", Address(url).Shown());
    } else if (opened != 0) {
        Log::Warning("Cannot open {}: {}", Address(url).Shown(), SDL_GetError());
    }
}

void WindowHost::OnLogLine(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info) return;
    Print(StandardStream::Error, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
}

}  // namespace engine
