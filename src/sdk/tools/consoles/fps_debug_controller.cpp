#include "sdk/tools/consoles/fps_debug_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace sdk {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kCycleLength = 4;
constexpr int kFrameRateStep = 30;
constexpr int kDisplayRate = -1;
constexpr Vec2 kLabelCorner{20, 100};
constexpr Color kLabelColor{0, 1, 0.5f, 1};
// In hundredths of the screen's height.
constexpr float kLabelHeight = 2;
constexpr float kFontSize = 1.5f;
/// Height to width. On a narrower screen the letters grow no further, or the line would run off its edge.
constexpr float kNarrowestScreen = 16.f / 9;

void SetCaption(const Ref<Button>& button, std::string caption) {
    if (Text* label = button ? button->Object().GetInChildren<Text>() : nullptr) label->text = std::move(caption);
}

}  // namespace

void FpsDebugController::OnEnable() {
    if (setOnRootWhenEnable) Object().SetParent(nullptr);
}

void FpsDebugController::OnStart() {
    if (changeFpsButton) changeFpsButton->onClick.Connect(this, [this] { ChangeFps(); });
    if (changeVSyncButton) changeVSyncButton->onClick.Connect(this, [this] { ChangeVsync(); });
    ShowTargetFrameRate();
    ShowVSyncCount();
    labelSize_ = {Screen::Width(), Screen::Height() * kLabelHeight / 100};
    const float height = std::min(Screen::Height(), Screen::Width() * kNarrowestScreen);
    style_ = {.fontSize = static_cast<int>(height * kFontSize / 100), .textColor = kLabelColor};
}

void FpsDebugController::OnUpdate() {
    deltaTime_ += (Time::UnscaledDeltaTime() - deltaTime_) * kSmoothing;
}

void FpsDebugController::OnGui() {
    const std::string text = fmt::format("{:.1f} ms ({:.0f} fps)/targetFR={}/vSyncCount={}/refresh-rate={}",
                                         deltaTime_ * 1000, deltaTime_ > 0 ? 1 / deltaTime_ : 0,
                                         Time::TargetFrameRate(), Time::VSyncCount(), Screen::RefreshRate());
    Gui::Label(kLabelCorner, labelSize_, text, style_);
}

void FpsDebugController::ChangeFps() {
    if (fps == kCycleLength) {
        fps = -1;
        Time::SetTargetFrameRate(kDisplayRate);
        return;
    }
    ++fps;
    Time::SetTargetFrameRate((fps % kCycleLength + 1) * kFrameRateStep);
    ShowTargetFrameRate();
}

void FpsDebugController::ChangeVsync() {
    ++vSync;
    Time::SetVSyncCount(vSync % kCycleLength);
    ShowVSyncCount();
}

void FpsDebugController::ShowTargetFrameRate() const {
    SetCaption(changeFpsButton, fmt::format("fps ({})", Time::TargetFrameRate()));
}

void FpsDebugController::ShowVSyncCount() const {
    SetCaption(changeVSyncButton, fmt::format("vsync ({})", Time::VSyncCount()));
}

}  // namespace sdk
