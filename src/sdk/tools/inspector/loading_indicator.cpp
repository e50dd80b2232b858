#include "sdk/tools/inspector/loading_indicator.h"

#include "engine/core/static.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "sdk/tools/inspector/result_overlay.h"

namespace sdk {
namespace {

constexpr Vec2 kSquareSize{100, 100};
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"><rect width="96" height="96" fill="#ff6c25"/></svg>)";

Static<Ref<RoutineRunner>> runner;

Routine Rotate(Ref<SceneObject> square, float speed) {
    while (square) {
        square->SetRotation(square->Rotation() + speed * Time::DeltaTime());
        co_await NextFrame();
    }
}

}  // namespace

RoutineRunner& RoutineRunner::Instance() {
    if (!*runner) {
        *runner = SceneObject::Create("RoutineRunner").Add<RoutineRunner>();
        (*runner)->Object().KeepAcrossScenes();
    }
    return **runner;
}

LoadingIndicatorWithoutComponent::LoadingIndicatorWithoutComponent()
    : canvasObject_(CreateInspectorCanvas("LoadingCanvas")), imageObject_(canvasObject_->AddChild("LoadingImage")) {
    imageObject_->SetSizeDelta(kSquareSize);
    auto& image = imageObject_->Add<Image>();
    image.sprite = Sprite::FromSvg(kSquare);
    image.takesPointer = true;
}

void LoadingIndicatorWithoutComponent::StartLoading() {
    if (!isLoading()) rotation_ = RoutineRunner::Instance().StartRoutine(Rotate(imageObject_, rotationSpeed));
}

void LoadingIndicatorWithoutComponent::StopLoading() {
    rotation_.Stop();
    if (canvasObject_) canvasObject_->Destroy();
}

}  // namespace sdk
