#include "game/screens/ui_loading.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace game {
namespace {

constexpr float minTimeLoading = 2;
/// The first mark lights once the load has taken longer than this, the others once it has taken at least this.
constexpr std::array kMarkTimes{0.5f, 1.f, 1.5f};

}  // namespace

Routine UILoading::StartLoadScene() {
    const auto load = Scene::Load(kGameScene);
    if (!load) co_return;
    load->allowActivation = false;
    float loadTime = 0;
    while (!load->isDone) {
        loadTime += Time::DeltaTime();
        std::size_t marks = loadTime > kMarkTimes[0] ? 1 : 0;
        while (marks > 0 && marks < kMarkTimes.size() && loadTime >= kMarkTimes[marks]) ++marks;
        marks = std::min(marks, activeApples.size());
        if (marks > 0) activeApples[marks - 1]->SetActive(true);
        if (load->progress >= SceneLoad::kReadyProgress && loadTime >= minTimeLoading) load->allowActivation = true;
        co_await NextFrame();
    }
}

}  // namespace game
