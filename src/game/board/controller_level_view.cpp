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

}  // namespace

void ControllerLevel::OnLayout() {
    if (!itemList_.empty() && MeasureViewport() != viewport_) FitCamera();
}

void ControllerLevel::FitCamera() {
    viewport_ = MeasureViewport();
    const float margin = kViewMargin * layout_.distance2items();
    const rules::Point half{layout_.horizontalOddSize() + margin, layout_.verticalOddSize() + margin};
    const rules::CameraFit fit =
        rules::KeepInView(rules::FitCamera(layout_.horizontalSize, layout_.verticalSize, viewport_), half, viewport_);
    Camera& camera = *Camera::Main();
    KillTweens(camera.Object());
    camera.orthographicSize = fit.orthographicSize;
    camera.Object().SetPosition({0, fit.y});
}

Vec2 ControllerLevel::LinePoint(Vec2 point) const {
    const float margin = kRingLineOffset * layout_.distance2items();
    return {std::clamp(point.x, layout_.minPoint().x - margin, layout_.maxPoint().x + margin),
            std::clamp(point.y, layout_.maxPoint().y - margin, layout_.minPoint().y + margin)};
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
