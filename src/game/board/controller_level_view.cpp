#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "game/board/controller_level.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

/// In cells, from the centres of the outermost tiles: where the line runs through the ring, and how much must be in
/// view to show it with its stars.
constexpr float kRingLineOffset = 0.7f;
constexpr float kViewMargin = 0.92f;

constexpr float kShakeTime = 0.4f;
constexpr ShakeOptions kShake{.strength = 0.5f, .vibrato = 10, .randomness = 90};

rules::Viewport MeasureViewport() {
    const ControllerUIGamePlay& bar = *ControllerUIGamePlay::Instance();
    const float scale = bar.uiInGameCanvas->ScaleFactor();
    // Measured from the screen's edges, so that the banner under the bottom bar counts.
    return {.width = Screen::Width(),
            .height = Screen::Height(),
            .topPanel = (Screen::Height() - bar.panelTop->WorldRect().min.y) / scale,
            .bottomPanel = bar.panelBottom->WorldRect().max.y / scale,
            .canvasScale = scale};
}

Vec2 HalfSize(const rules::BoardLayout& layout, float marginCells) {
    const rules::Point half = layout.HalfExtent();
    return Vec2(half.x, half.y) + marginCells * layout.Pitch();
}

}  // namespace

void ControllerLevel::OnLayout() {
    if (!itemList_.empty() && MeasureViewport() != viewport_) FitCamera();
}

void ControllerLevel::FitCamera() {
    viewport_ = MeasureViewport();
    const Vec2 half = HalfSize(layout_, kViewMargin);
    const rules::CameraFit fit =
        rules::KeepInView(rules::FitCamera(layout_.columns, layout_.rows, viewport_), {half.x, half.y}, viewport_);
    Camera& camera = *Camera::Main();
    KillTweens(camera.Object());
    camera.orthographicSize = fit.orthographicSize;
    camera.Object().SetPosition({0, fit.y});
}

Vec2 ControllerLevel::LinePoint(Vec2 point) const {
    const Vec2 half = HalfSize(layout_, kRingLineOffset);
    return {std::clamp(point.x, -half.x, half.x), std::clamp(point.y, -half.y, half.y)};
}

void ControllerLevel::CorrectSFX() {
    PlaySound(TypeAudio::Eff_Correct);
}

void ControllerLevel::WrongSFX() {
    TweenShake(level_, Camera::Main()->Object(), kShakeTime, kShake);
    PlaySound(TypeAudio::Eff_Wrong);
}

void ControllerLevel::IstiklalMarsi() {
    PlaySound(TypeAudio::Eff_Mars);
}

}  // namespace game
