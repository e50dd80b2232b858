/*
 * Drives the scene layer frame by frame: a witness component appends "name event" strings to a
 * list in the fixture, and a test compares that list with the calls it expects. The fixture
 * launches an empty scene, the test builds its objects, and stepping or waiting lets frames pass.
 * Taking the calls empties the list, so that the next comparison sees only what came later.
 * Routines, delayed calls, tweens and signals report through the same list, which shows what work
 * survived a destruction, a deactivation or the pool.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/signal.h"
#include "engine/core/static.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the calls it gets.
class Witness final : public Component {
public:
    // Holds the list by reference, so that witnesses of one test share it and the order between
    // objects shows too.
    explicit Witness(std::vector<std::string>& calls) : calls_(calls) {}

    Routine NoteLater() {
        co_await Seconds(0.5);
        Note("routine");
    }
    void Note(const std::string& call) { calls_.push_back(Object().Name() + " " + call); }

    std::function<void()> duringUpdate;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (duringUpdate) duringUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::vector<std::string>& calls_;
};

class SceneTest : public support::AppTest {
protected:
    void SetUp() override {
        Launch([] {});
    }
    Witness& Make(const std::string& name) { return SceneObject::Create(name).Add<Witness>(calls); }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    /// Gives the witness one of each kind of work, due within a second.
    void StartWork(Witness& witness) {
        // The work is due after 0.5, 0.6 and 0.7 seconds, which fixes the order of the notes:
        // routine, call, tween.
        witness.StartRoutine(witness.NoteLater());
        DelayedCall(witness, 0.6f, [&witness] { witness.Note("call"); });
        // The owner is the application, not the witness, so if this tween ends early it is because
        // of the object that it scales.
        TweenScale(Owner::Application(), witness.Object(), 2, 0.7f).OnComplete([&] { witness.Note("tween"); });
        signal.Connect(witness, [&witness] { witness.Note("signal"); });
    }
    std::vector<std::string> WorkDone() {
        calls.clear();
        // Passes all three due times before the signal is emitted, so the signal's note comes
        // last.
        Wait(1);
        signal();
        std::erase_if(calls, [](const auto& call) { return call.ends_with("start") || call.ends_with("destroy"); });
        return TakeCalls();
    }

    std::vector<std::string> calls;
    Signal<> signal;
};

TEST_F(SceneTest, ASceneIsBuiltWholeBeforeAnyComponentHearsOfIt) {
    Launch([this] {
        Make("a");
        Make("hidden").Object().SetActive(false);
        Make("b");
        calls.push_back("built");
    });
    // "built" stands first because creation waits for the launch function to return; the inactive
    // object is created too, but not enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("built", "a create", "hidden create", "b create", "a enable", "b enable"));
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start"));
    EXPECT_EQ(Scene::FindAll<Witness>().size(), 2);
    EXPECT_EQ(Scene::FindAll<Witness>(Inactive::Include).size(), 3);

    Scene::Root().FindDescendant("hidden")->SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden enable", "hidden start"));
}

TEST_F(SceneTest, DestructionStopsTheWorkAtOnceAndNullsReferencesAtTheFramesEnd) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<Witness> child = parent.AddChild("child").Add<Witness>(calls);
    StartWork(*child);
    child->Object().Destroy();
    // The child is already destroyed by now; the list below shows that it is disabled and
    // destroyed only once.
    parent.Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
    EXPECT_THAT(calls, ElementsAre("child create", "child enable", "child disable", "child destroy"));
    EXPECT_THAT(WorkDone(), IsEmpty());
}

TEST_F(SceneTest, DeactivationEndsOnlyRoutines) {
    Witness& witness = Make("a");
    StartWork(witness);
    witness.Object().SetActive(false);
    witness.Object().SetActive(true);
    EXPECT_THAT(WorkDone(), ElementsAre("a call", "a tween", "a signal"));
}

TEST_F(SceneTest, APooledObjectComesBackWithoutItsOldWorkButWithItsWiring) {
    const Template recipe(
        "a",
        [this](SceneObject& root) {
            root.SetScale(3);
            signal.Wire(root.Add<Witness>(calls), &Witness::Note, "wired");
        },
        "effects");
    SceneObject& first = Pool::Spawn(recipe, {1, 2});
    StartWork(*first.Get<Witness>());
    Step(5);
    Pool::DespawnCategory("effects");
    // The category call has taken this copy back already. Were it pooled twice, the third spawn
    // below could hand out the same object again.
    Pool::Despawn(first);

    SceneObject& second = Pool::Spawn(recipe, {4, 5});
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.Position(), Vec2(4, 5));
    // The recipe's scale is back, although the old tween was on its way to 2.
    EXPECT_EQ(second.Scale(), Vec2(3));
    EXPECT_THAT(WorkDone(), ElementsAre("a wired"));
    EXPECT_NE(&Pool::Spawn(recipe, {}), &first);
}

TEST_F(SceneTest, AnUpdateMayDestroyAndCreateItsNeighbours) {
    Witness& first = Make("first");
    const Ref<Witness> second = Make("second");
    int secondUpdates = 0;
    int newcomerUpdates = 0;
    second->duringUpdate = [&] { ++secondUpdates; };
    first.duringUpdate = [&] {
        second->Object().Destroy();
        first.Object().Destroy();
        for (int i = 0; i < 100; ++i) Make("new").duringUpdate = [&] { ++newcomerUpdates; };
    };
    // The first frame destroys second before its turn and makes the newcomers, which update only
    // in the second frame: 100 objects once each, not 200.
    Step(2);
    EXPECT_EQ(secondUpdates, 0);
    EXPECT_EQ(newcomerUpdates, 100);
}

TEST_F(SceneTest, AListenerMayChangeTheSignalItHears) {
    Scope first, second;
    signal.Connect(first, [&] {
        calls.push_back("first");
        signal.Disconnect(first);
        // Ends the next listener's scope during the emission, then connects a new one to it, which
        // must wait for the next emission.
        second.End();
        signal.Connect(second, [&] { calls.push_back("late"); });
    });
    signal.Connect(second, [&] { calls.push_back("second"); });
    signal();
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
    signal();
    EXPECT_THAT(TakeCalls(), ElementsAre("late"));
}

TEST_F(SceneTest, ALoadWaitsForItsActivationAndSparesKeptObjects) {
    const Ref<SceneObject> kept = Make("kept").Object();
    const Ref<SceneObject> dropped = Make("dropped").Object();
    kept->KeepAcrossScenes();

    const auto load = Scene::Load("Test");
    load->allowActivation = false;
    Wait(1);
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    EXPECT_TRUE(dropped);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, NoticesReachActiveObjectsAndFocusCanBeHeldBack) {
    Make("a");
    Make("hidden").Object().SetActive(false);
    Step();
    calls.clear();
    Pause();
    Resume();
    EXPECT_THAT(TakeCalls(), ElementsAre("a pause", "a resume"));

    Scope ad;
    Application::HoldFocusNotices(ad);
    // Only the state at the end is delivered when the hold ends: blur, focus, blur arrives as one
    // blur.
    for (const bool focused : {false, true, false}) SetFocus(focused);
    EXPECT_THAT(calls, IsEmpty());
    ad.End();
    Step();
    Quit();
    // The hidden object was never enabled, so it gets neither quit nor disable, but it is still
    // destroyed.
    EXPECT_THAT(calls, ElementsAre("a blur", "a quit", "a disable", "a destroy", "hidden destroy"));
}

TEST_F(SceneTest, WorkFromOtherThreadsRunsInTheNextFrameAndNeverInALaterRun) {
    static Static<int> runs;
    const MainThread mainThread;
    const auto post = [mainThread] { mainThread.Post([] { ++*runs; }); };
    std::thread(post).join();
    EXPECT_EQ(*runs, 0);
    Step();
    EXPECT_EQ(*runs, 1);

    // The captured handle belongs to the run before, so its work is dropped; the count itself is
    // back at 0 from 1.
    Relaunch();
    std::thread(post).join();
    Step();
    EXPECT_EQ(*runs, 0);
}

TEST_F(SceneTest, PlacementFollowsAnchorsAndSurvivesAChangeOfParent) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetSizeDelta({200, 100});
    parent.SetScale(2);
    SceneObject& bar = parent.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -20}, {-10, 0});
    // The parent spans -100 to 100 by -50 to 50. Stretched along the top edge with its offsets,
    // the bar is -90 to 90 by 30 to 50, and the scale of 2 doubles that.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-180, 60}, {180, 100}}));

    bar.SetParent(nullptr);
    // The centre of the world rectangle, (60 + 100) / 2 = 80, stays where it was.
    EXPECT_EQ(bar.Position(), Vec2(0, 80));
}

TEST_F(SceneTest, ACopyOnItsWayToThePoolIsNotSpawnedAgain) {
    struct Relay final : Component {
        void OnDisable() override {
            // Emptied before the call, so that a disable during it cannot run it again.
            if (handOver) std::exchange(handOver, nullptr)();
        }
        std::function<void()> handOver;
    };
    const Template recipe("relay", [](SceneObject& root) { root.Add<Relay>(); });
    SceneObject& first = Pool::Spawn(recipe, {});
    Tween successorsWork;
    // Spawns from the same recipe while the first copy is still being despawned. Were that copy
    // handed out, the rest of its despawn would end the work just given to it.
    first.Get<Relay>()->handOver = [&] { successorsWork = DelayedCall(Pool::Spawn(recipe, {}), 1, [] {}); };
    Pool::Despawn(first);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(successorsWork.IsActive());
}

}  // namespace
