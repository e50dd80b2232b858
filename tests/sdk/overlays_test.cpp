#include <fmt/core.h>

#include "engine/input/pointer.h"
#include "engine/time/time.h"
#include "engine/ui/widgets.h"
#include "sdk/overlays/decorations.h"
#include "sdk/overlays/loading_transition.h"
#include "support/kernel_test.h"

namespace support {
namespace {

using namespace sdk;

class Curtain : public KernelTest {
protected:
    static LoadingTransition& Instance() { return *LoadingTransition::Instance(); }
    static RoutineHandle Run(Routine routine) { return Routines::Start(Owner::Application(), std::move(routine)); }
    static bool BlocksTouches() { return Input::ObjectAt({5, 900}) != nullptr; }
};

TEST_F(Curtain, FadesInAndWaitsInRealTimeAndHidesItselfIfNobodyDoes) {
    StartKernel();
    Time::SetScale(0);
    EXPECT_FALSE(BlocksTouches());
    const RoutineHandle in = Run(Instance().LoadingIn(0));
    EXPECT_TRUE(BlocksTouches());
    Wait(0.15);
    EXPECT_NEAR(Instance().canvasGroup->Alpha(), 0.5, 0.06);
    Wait(1.1);
    EXPECT_TRUE(in.IsRunning());
    Wait(0.15);
    EXPECT_FALSE(in.IsRunning());
    Wait(1.5);
    EXPECT_TRUE(BlocksTouches());
    Wait(0.2);
    EXPECT_FALSE(BlocksTouches());

    int actions = 0;
    Run(Instance().LoadingOut([&] { ++actions; }));
    Step();
    EXPECT_EQ(actions, 1);
}

TEST_F(Curtain, WithFadeOutTheActionWaitsForTheRemoteDelay) {
    SetRemoteValues(R"({"delay_after_ads_to_action":1})");
    StartKernel();
    Instance().fadeOut = true;
    Run(Instance().LoadingIn(0));
    Wait(1.4);
    bool acted = false;
    Run(Instance().LoadingOut([&] { acted = true; }));
    Wait(0.9);
    EXPECT_FALSE(acted);
    Wait(0.2);
    EXPECT_TRUE(acted);
    EXPECT_FALSE(BlocksTouches());
    EXPECT_TRUE(Find("AdCurtain"));
    Wait(0.3);
    EXPECT_FALSE(Find("AdCurtain"));
}

TEST_F(Curtain, WaitsForAsLongAsTheRemoteDelaySaysAndANegativeOneWaitsNotAtAll) {
    const struct {
        const char* delay;
        double fadedAndWaited;
    } cases[] = {{"30", 30.3}, {"-5", 0.3}};
    for (const auto& [delay, fadedAndWaited] : cases) {
        SetRemoteValues(fmt::format(R"({{"delay_after_in_load_before_ads":{}}})", delay));
        StartKernel();
        const RoutineHandle in = Run(Instance().LoadingIn(0));
        Wait(fadedAndWaited - 0.1);
        EXPECT_TRUE(in.IsRunning()) << delay;
        Wait(0.2);
        EXPECT_FALSE(in.IsRunning()) << delay;
        Quit();
    }
}

using Decorations = AppTest;

TEST_F(Decorations, ThePulseRisesRestsAndFallsAndTheSpinnersIgnoreTheTimeScale) {
    Launch([] {
        SceneObject& pulse = SceneObject::Create("Pulse");
        pulse.Add<FadeScript>().img = pulse.Add<Image>();
        SceneObject::Create("Smooth").Add<RotateScriptSmooth>();
        SceneObject::Create("Snap").Add<RotateScriptSnap>();
    });
    Time::SetScale(0);
    Wait(0.25);
    EXPECT_NEAR(Find("Smooth")->Rotation(), 30, 2.1);
    EXPECT_EQ(Find("Snap")->Rotation(), -90);

    Time::SetScale(1);
    for (const auto& [seconds, alpha] : {std::pair{0.5, 0.55}, {0.6, 1.0}, {0.6, 0.55}, {0.6, 0.1}}) {
        Wait(seconds);
        EXPECT_NEAR(Find("Pulse")->Get<Image>()->color.a, alpha, 0.05);
    }
}

}  // namespace
}  // namespace support
