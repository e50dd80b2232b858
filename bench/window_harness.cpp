/*
 * Times each frame of the program by standing between it and a real window. RunFrame waits first,
 * then runs the application's frame, in which WantsDrawing and Present leave the stamps that
 * become one entry of `frames`. Hurry drops the waiting and moves the program's clock on instead.
 */
#include "window_harness.h"

#include "engine/render/sprite.h"
#include "figures.h"

namespace bench {

WindowHarness::WindowHarness(PixelPoint size) : Harness("/var/tmp") {
    std::string reason;
    window_ = WindowHost::Open({.title = "Benchmark", .size = size}, reason);
    Require(window_ != nullptr, "a window, but " + reason);
}

void WindowHarness::LaunchWithIcon() {
    Launch();
    window_->SetIcon(Sprite::Load("Graphics/icon"));
}

bool WindowHarness::Hurry(const std::function<bool()>& done) {
    isHurried_ = true;
    const bool isDone = WaitUntil(done);
    isHurried_ = false;
    return isDone;
}

void WindowHarness::RunFrame(Application& application) {
    WaitForNextFrame();
    const double start = WallMilliseconds();
    const double cost = MillisecondsOf([&] { application.Frame(); });
    // With a cost of 9 and stamps of 100, 102 and 105, the drawing took 5, so beforeDrawing is 4
    // and listing is 2.
    frames.push_back({.start = start,
                      .length = WallMilliseconds() - start,
                      .beforeDrawing = cost - (drawingEnd_ - drawingStart_),
                      .listing = listingEnd_ - drawingStart_});
    if (afterFrame) afterFrame(*shown_);
}

void WindowHarness::PollEvents(std::vector<HostEvent>& events) {
    window_->PollEvents(events);
    host.PollEvents(events);
}

// A frame asks this right before it draws.
bool WindowHarness::WantsDrawing() const {
    // All three start equal, so a frame that then presents nothing counts no drawing time.
    drawingStart_ = listingEnd_ = drawingEnd_ = ThreadMilliseconds();
    return true;
}

bool WindowHarness::Present(const DrawList& list) {
    listingEnd_ = ThreadMilliseconds();
    const bool hasChanged = window_->Present(list);
    drawingEnd_ = ThreadMilliseconds();
    // Only the address is kept, so the list has to live until afterFrame has read it.
    shown_ = &list;
    return hasChanged;
}

void WindowHarness::WaitForNextFrame() {
    if (isHurried_) {
        // RealTime adds this sum, so the program still sees a frame's time pass.
        secondsSkipped_ += host.frameTime;
    } else if (shown_) {
        window_->WaitForNextFrame();
    }
}

}  // namespace bench
