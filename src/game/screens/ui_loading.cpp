#include "game/screens/ui_loading.h"

#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace game {
namespace {

constexpr float minTimeLoading = 2;
constexpr float kTimePerMark = 0.5f;

}  // namespace

Routine UILoading::StartLoadScene() {
    const auto load = Scene::Load(kGameScene);
    if (!load) co_return;
    load->allowActivation = false;
    float loadTime = 0;
    while (!load->isDone) {
        loadTime += Time::DeltaTime();
        const auto marks = std::min(static_cast<std::size_t>(loadTime / kTimePerMark), activeApples.size());
        if (marks > 0) activeApples[marks - 1]->SetActive(true);
        if (load->progress >= SceneLoad::kReadyProgress && loadTime >= minTimeLoading) load->allowActivation = true;
        co_await NextFrame();
    }
}

}  // namespace game
