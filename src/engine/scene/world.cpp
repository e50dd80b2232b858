/*
 * Runs the life of components: creation after a build, start and per-frame calls in order of age,
 * and destruction at the end of the frame. Attached components wait in one list for the outermost
 * build to finish, and enabled ones in another until the next phase admits them. Destroyed objects
 * are only marked until the frame ends, so the plain pointers in these lists stay valid during
 * calls. Scene loads also take effect at the end of a frame, once their preload is done and
 * activation is allowed.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace engine {
namespace {

Static<World> world;

}  // namespace

World::World() : root_(new SceneObject({}, nullptr)) {}

World& World::Current() {
    return *world;
}

const SceneDefinition* World::FindScene(std::string_view name) const {
    for (const SceneDefinition& scene : scenes_) {
        if (scene.name == name) return &scene;
    }
    Log::Error("There is no scene named \"{}\"", name);
    return nullptr;
}

// A later call replaces a load still pending, so only the newest is activated. The scene is kept
// by address and must stay in place until then.
std::shared_ptr<SceneLoad> World::BeginLoad(const SceneDefinition& scene) {
    loadingScene_ = &scene;
    load_ = std::make_shared<SceneLoad>();
    Routines::Start(Owner::Application(), Preload(&scene, load_));
    return load_;
}

Routine World::Preload(const SceneDefinition* scene, std::shared_ptr<SceneLoad> load) {
    co_await NextFrame();
    if (scene->preload) co_await scene->preload();
    load->progress = SceneLoad::kReadyProgress;
}

void World::Activate(const SceneDefinition& scene) {
    std::vector<SceneObject*> leaving;
    for (const auto& object : root_->children_) {
        if (!object->keptAcrossScenes_) leaving.push_back(object.get());
    }
    for (SceneObject* object : leaving) object->Destroy();
    DestroyDoomed();
    // Set after the old objects are gone and before the build, so the new components' OnCreate
    // already sees the new name.
    sceneName_ = scene.name;
    Build(scene.build);
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth_;
    build();
    // A nested build leaves its components to the outermost one.
    if (--buildDepth_ > 0) return;

    // Taken out first, because an OnCreate may attach components. The depth is zero by then, so
    // those are created at once, ahead of the rest of this batch.
    const auto built = std::exchange(unbuilt_, {});
    for (Component* component : built) {
        if (component->Object().doomed_) continue;
        component->created_ = true;
        component->OnCreate();
    }
    // A second pass, so that every OnCreate of the batch comes before the first component is
    // refreshed.
    for (Component* component : built) {
        component->awaitsBuild_ = false;
        component->Refresh();
    }
}

void World::OnAttached(Component& component) {
    component.serial_ = nextSerial_++;
    Build([&] { unbuilt_.push_back(&component); });
}

void World::OnEnabled(Component& component) {
    // The flag keeps a component that is switched off and on again before the next admission from
    // being listed twice.
    if (!std::exchange(component.awaitsAdmission_, true)) incoming_.push_back(&component);
}

void World::Admit() {
    const auto older = [](const Component* a, const Component* b) { return a->serial_ < b->serial_; };
    // Repeats because an OnStart may enable more components, which then still join the phase about
    // to run.
    while (!incoming_.empty()) {
        auto batch = std::exchange(incoming_, {});
        std::sort(batch.begin(), batch.end(), older);
        for (Component* component : batch) {
            component->awaitsAdmission_ = false;
            if (!component->running_) continue;
            if (!std::exchange(component->started_, true)) component->OnStart();
            for (unsigned phase = 0; phase < Component::kPhaseCount; ++phase) {
                if (component->skipsPhase_[phase] || std::exchange(component->listedForPhase_[phase], true)) continue;
                auto& list = phases_[phase];
                // Keeps the list in order of age: serial 7 goes between 5 and 9 however late it
                // was enabled.
                list.insert(std::upper_bound(list.begin(), list.end(), component, older), component);
            }
        }
    }
}

void World::RunPhase(Component::Phase phase, void (Component::*call)()) {
    Admit();
    auto& list = phases_[phase];
    // Components enabled by these calls wait in the incoming list, so this one does not change
    // under the loop.
    for (Component* component : list) {
        if (component->running_) (component->*call)();
    }
    // Those that stopped or skip the phase leave only now, and clearing their flag lets a later
    // admission list them again.
    std::erase_if(list, [phase](Component* component) {
        component->listedForPhase_[phase] = component->running_ && !component->skipsPhase_[phase];
        return !component->listedForPhase_[phase];
    });
}

void World::EndFrame() {
    DestroyDoomed();
    if (!load_ || load_->progress < SceneLoad::kReadyProgress || !load_->allowActivation) return;
    // Let go of before activation, so that a component of the new scene can begin another load
    // without it being lost here.
    const auto load = std::exchange(load_, nullptr);
    Activate(*loadingScene_);
    load->progress = 1;
    load->isDone = true;
}

void World::DestroyDoomed() {
    if (doomed_.empty()) return;

    // Every OnDestroy runs while all the objects still exist; one may mark more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        std::vector<Component*> dying;
        doomed_[i]->VisitObjects([&dying](SceneObject& object) {
            for (const auto& component : object.components_) dying.push_back(component.get());
        });
        for (Component* component : dying) {
            // Only a component that got OnCreate gets OnDestroy, and only once, even if its object
            // is reached twice.
            if (std::exchange(component->created_, false)) component->OnDestroy();
        }
    }

    const auto isDoomed = [](const Component* component) { return component->Object().doomed_; };
    std::erase_if(incoming_, isDoomed);
    for (auto& list : phases_) std::erase_if(list, isDoomed);

    for (const Ref<SceneObject>& object : std::exchange(doomed_, {})) {
        // Already freed along with an ancestor that was marked too.
        if (!object) continue;
        const auto owned = object->TakeFromParent();
        // Existence ends for the whole tree before any of it is freed, at the close of this loop
        // step.
        owned->VisitObjects([](SceneObject& part) {
            part.EndExistence();
            for (const auto& component : part.components_) component->EndExistence();
        });
    }
}

void World::Notify(const std::function<void(Component&)>& notice) {
    auto all = root_->GetAllInChildren<Component>();
    std::sort(all.begin(), all.end(), [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    for (Component* component : all) {
        // Asked just before each call, since an earlier notice may have deactivated the object.
        if (component->Object().IsActiveInHierarchy()) notice(*component);
    }
}

void World::NotifyPause(bool paused) {
    Notify([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

void World::DestroyEverything() {
    // Takes the objects kept across scenes too, and goes round again for any that an OnDestroy
    // created.
    while (!root_->children_.empty()) {
        for (std::size_t i = 0; i < root_->children_.size(); ++i) root_->children_[i]->Destroy();
        DestroyDoomed();
    }
}

const std::string& Scene::Name() {
    return world->SceneName();
}

std::shared_ptr<SceneLoad> Scene::Load(std::string_view name) {
    const SceneDefinition* scene = world->FindScene(name);
    return scene ? world->BeginLoad(*scene) : nullptr;
}

void Scene::Build(const std::function<void()>& build) {
    world->Build(build);
}

const SceneObject& Scene::Root() {
    return world->Root();
}

}  // namespace engine
