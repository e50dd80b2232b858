/*
 * Runs the real program on an X server of its own and handles it from outside, like a user.
 * Desktop starts the server and points the environment at it, so that processes started later open
 * their windows there. Landmark::Of takes a small picture of a widget from the harness in this
 * process, and Shows compares it with the same place on the real screen; Await repeats such a
 * check until it holds. Clicks go through xdotool, and windows are closed or destroyed through
 * Xlib.
 */
#include "soak/desktop.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/render/frame.h"
#include "soak/jobs.h"
#include "support/harness.h"

// Last, as they define macros with everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace soak {
namespace {

using namespace std::chrono_literals;

constexpr int kLandmarkSize = 24;
/// The mean difference of a colour channel that still counts as the same look.
constexpr int kTolerance = 6;

const PixelPoint kWindowSize = engine::DisplayInfo().size;

// The mean over three channels of eight bits, rounded down: differences of 6, 6 and 7 give 19 / 3
// = 6. The top byte is ignored.
int Difference(engine::Pixel a, engine::Pixel b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        sum += std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff));
    }
    return sum / 3;
}

}  // namespace

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);
    id_ = fork();
    Require(id_ >= 0, "cannot start {}", command[0]);
    if (id_ > 0) return;
    // Only the child gets here. It asks to be terminated when its parent dies, so a crashed check
    // leaves no game or server behind; the request outlasts the exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // Reached only if execvp fails. A plain exit would run the parent's exit handlers and flush
    // its copied buffers a second time.
    _exit(EXIT_FAILURE);
}

Process::~Process() {
    Stop(SIGKILL);
}

void Process::Stop(int signal) {
    // A process that has been waited for has given up its id, which may by now belong to another,
    // so no signal is sent.
    if (status_) return;
    kill(id_, signal);
    std::ignore = Succeeds();
}

bool Process::IsRunning() {
    // A finished process can be waited for only once, so the status is kept for later calls.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return !status_;
}

// Blocks until the process ends. A status of 0 means exit code 0; a death by signal counts as
// failure.
bool Process::Succeeds() {
    if (!status_) waitpid(id_, &status_.emplace(), 0);
    return *status_ == 0;
}

PixelPoint WindowPointOf(engine::Vec2 screen) {
    // Screen points count y from the bottom, window points from the top.
    return {screen.x, static_cast<float>(kWindowSize.y) - screen.y};
}

Landmark Landmark::Of(std::string_view path) {
    const engine::SceneObject* widget = support::Harness::Find(path);
    Require(widget != nullptr, "{} is not on screen", path);
    Landmark landmark{WindowPointOf(support::Harness::ScreenPointOf(*widget))};
    const engine::Raster frame = engine::CaptureFrame();
    // Nothing is clipped, so the widget must lie at least 12 pixels inside the frame.
    const PixelPoint corner = landmark.point - kLandmarkSize / 2;
    for (int y = 0; y < kLandmarkSize; ++y) {
        const engine::Pixel* row = frame.Row(corner.y + y) + corner.x;
        landmark.look.insert(landmark.look.end(), row, row + kLandmarkSize);
    }
    return landmark;
}

void Await(std::string_view what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!done()) {
        Require(std::chrono::steady_clock::now() < deadline, "waited in vain for {}", what);
        std::this_thread::sleep_for(20ms);
    }
}

Desktop::Desktop() {
    // The server picks a free display, and writes its number here once it takes clients. It would complain
    // of each one that is taken.
    std::array<int, 2> ends{};
    Require(pipe(ends.data()) == 0, "cannot make a pipe");
    server_.emplace(
        std::vector<std::string>{"sh", "-c",
                                 fmt::format("exec Xvfb -displayfd {} -nolisten tcp -screen 0 {}x{}x24 2>/dev/null",
                                             ends[1], kWindowSize.x, kWindowSize.y)});
    // With this end left open here, the read below would never see the end of the pipe if the
    // server died without writing a number.
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    Require(name != ":", "Xvfb does not start");

    display_ = XOpenDisplay(name.c_str());
    Require(display_ != nullptr, "cannot open the display {}", name);
    // Set in this process, to be inherited by the game and by xdotool.
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

Desktop::~Desktop() {
    // Goes before the server, since Xlib ends the whole process when it finds its connection lost.
    XCloseDisplay(display_);
    server_->Stop(SIGTERM);
}

std::vector<std::string> Desktop::GameCommand(const std::string& dataFolder) {
    // The game is expected beside this executable, and gets the window size by which landmarks are
    // measured.
    return {std::filesystem::read_symlink("/proc/self/exe").replace_filename("twinpath"), "--data-dir", dataFolder,
            "--size", fmt::format("{}x{}", kWindowSize.x, kWindowSize.y)};
}

std::vector<std::string> Desktop::ClickCommand(PixelPoint point, int times) {
    return engine::Split(fmt::format("xdotool mousemove {} {} click --repeat {} --delay 10 1", point.x, point.y, times),
                         ' ');
}

void Desktop::Click(PixelPoint point) {
    Require(Process(ClickCommand(point, 1)).Succeeds(), "xdotool fails");
}

bool Desktop::Shows(const Landmark& landmark) const {
    const PixelPoint corner = landmark.point - kLandmarkSize / 2;
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), corner.x, corner.y, kLandmarkSize, kLandmarkSize,
                              AllPlanes, ZPixmap);
    int difference = 0;
    for (int i = 0; i < kLandmarkSize * kLandmarkSize; ++i) {
        difference += Difference(landmark.look[i], XGetPixel(image, i % kLandmarkSize, i / kLandmarkSize));
    }
    XDestroyImage(image);
    // The limit is on the sum, 6 * 576 = 3456, so a few pixels may differ widely if the others
    // match.
    return difference <= kTolerance * kLandmarkSize * kLandmarkSize;
}

std::vector<Window> Desktop::TopWindows() const {
    Window root = 0;
    Window parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &windows, &count);
    std::vector<Window> top(windows, windows + count);
    XFree(windows);
    return top;
}

// Asks each window to close, as a window manager would on the user's behalf; the program decides
// how to respond.
void Desktop::CloseWindow() const {
    for (const Window window : TopWindows()) {
        XEvent request{.xclient = {.type = ClientMessage,
                                   .window = window,
                                   .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                                   .format = 32}};
        request.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        XSendEvent(display_, window, False, NoEventMask, &request);
    }
    // Xlib holds requests back in a buffer, so without this they might not be sent yet.
    XFlush(display_);
}

// Takes the windows away without asking the program.
void Desktop::DestroyWindow() const {
    for (const Window window : TopWindows()) XDestroyWindow(display_, window);
    XFlush(display_);
}

}  // namespace soak
