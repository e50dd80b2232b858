#include "support/kernel_test.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include "engine/host/settings.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/ad_records.h"
#include "sdk/kernel/actions.h"
#include "sdk/kernel/kernel_loaded_view.h"
#include "support/child_process.h"

namespace support {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::IsEmpty;

struct SlowService : BaseService {
    SlowService() { forceInitialized = false; }
    using BaseService::SetInitialized;
    void Register() override { ++registrations; }
    int registrations = 0;
};

struct CountingView : KernelLoadedView {
    void OnKernelLoaded() override { ++calls; }
    int calls = 0;
};

class Barrier : public KernelTest {
protected:
    void LaunchWithSlowService() {
        LaunchKernel([this](Kernel& kernel) {
            slow = kernel.Object().Add<SlowService>();
            view = kernel.Object().Add<CountingView>();
        });
        Kernel::KernelLoaded->Action.Connect(Owner::Application(), [this] { ++loadedEvents; });
    }

    Ref<SlowService> slow;
    Ref<CountingView> view;
    int loadedEvents = 0;
};

TEST_F(Barrier, ANormalLaunchIsReadyAtOnceAndLogsNoError) {
    LaunchKernel();
    EXPECT_FALSE(Kernel::IsReady());
    Step();
    EXPECT_TRUE(Kernel::IsReady());
    Wait(40);
    EXPECT_THAT(Errors(), IsEmpty());
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("VOREL_APP_OPEN_COUNT"), 2);
}

TEST_F(Barrier, WaitsForEveryServiceAndAnnouncesReadinessOnce) {
    LaunchWithSlowService();
    Wait(0.9);
    EXPECT_EQ(slow->registrations, 0);
    Wait(3);
    EXPECT_EQ(slow->registrations, 1);
    EXPECT_EQ(view->calls + loadedEvents, 0);

    slow->SetInitialized(true);
    Step(2);
    Kernel::kernel()->CheckConsent();
    EXPECT_TRUE(Kernel::IsReady());

    Kernel::KernelLoaded->Action.Connect(Owner::Application(), [this] { ++loadedEvents; });
    const auto& lateView = SceneObject::Create("Late").Add<CountingView>();
    Wait(1);
    EXPECT_THAT((std::array{loadedEvents, view->calls, lateView.calls}), ElementsAre(1, 1, 1));
}

TEST_F(Barrier, IsForcedAfterSixWindowsAndCheckedAgainOnConsent) {
    LaunchWithSlowService();
    Wait(14.9);
    EXPECT_EQ(CountLogged("is not ready SlowService"), 0);
    Wait(15);
    EXPECT_EQ(CountLogged("is not ready SlowService"), 3);
    EXPECT_FALSE(Kernel::IsReady());
    Wait(0.4);
    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_EQ(CountLogged("is not ready SlowService"), 5);
    EXPECT_THAT(Errors(), ElementsAre("time out CheckService ready"));
    EXPECT_THAT(AnalyticsLines("service_not_ready"), ElementsAre(R"(service_not_ready name="SlowService")"));

    Kernel::kernel()->CheckConsent();
    Wait(60);
    EXPECT_FALSE(Kernel::IsReady());
    slow->SetInitialized(true);
    Wait(0.15);
    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(Barrier, ItsTimeOutStandsStillWithGameTime) {
    LaunchWithSlowService();
    Time::SetScale(0);
    Wait(40);
    EXPECT_FALSE(Kernel::IsReady());
}

TEST_F(Barrier, TheFirstLaunchHoldEndsAtRegistrationAndIsNotRepeated) {
    LaunchKernel([](Kernel& kernel) { kernel.fireBase->waitFirstTime = true; });
    Wait(0.9);
    EXPECT_FALSE(Kernel::IsReady());
    Wait(0.3);
    EXPECT_TRUE(Kernel::IsReady());
    Relaunch();
    Step();
    EXPECT_TRUE(Kernel::IsReady());
}

struct Store : BaseService {};
struct GiftStore : Store {
    const std::type_info& GetThisType() const override { return typeid(Store); }
};
struct CoinStore : Store, ILogParameterValueRetriever {
    int LevelDisplay() const override { return 77; }
    std::string Mode() const override { return "zen"; }
};
struct RareCoinStore : CoinStore {
    const std::type_info& GetThisType() const override { return typeid(CoinStore); }
};

TEST_F(KernelTest, TheFirstServiceUnderABaseTypeDecidesWhatIsResolved) {
    Launch([] {});
    EXPECT_EQ(Kernel::Resolve<Store>(), nullptr);

    LaunchKernel([](Kernel& kernel) {
        kernel.Object().Add<GiftStore>();
        kernel.Object().Add<RareCoinStore>();
        SceneObject& switchedOff = kernel.Object().AddChild("Off");
        switchedOff.Add<SlowService>();
        switchedOff.SetActive(false);
    });
    const SceneObject& object = Kernel::kernel()->Object();
    EXPECT_EQ(Kernel::Resolve<GiftStore>(), object.Get<GiftStore>());
    EXPECT_EQ(Kernel::Resolve<CoinStore>(), object.Get<RareCoinStore>());
    EXPECT_EQ(Kernel::Resolve<RareCoinStore>(), nullptr);
    EXPECT_EQ(Kernel::Resolve<SlowService>(), nullptr);
}

TEST_F(KernelTest, ASecondKernelObjectDestroysItselfAndChangesNothing) {
    StartKernel();
    const Kernel* first = Kernel::kernel();
    const auto* analytics = Kernel::Resolve<FireBaseController>();
    Scene::Build([] { scenes::BuildKernel(); });
    Wait(3);

    EXPECT_THAT(Scene::FindAll<Kernel>(Inactive::Include), ElementsAre(first));
    EXPECT_EQ(Kernel::Resolve<FireBaseController>(), analytics);
    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_EQ(Prefs::GetInt("VOREL_APP_OPEN_COUNT"), 1);
}

TEST_F(KernelTest, RecordsTakeTheLevelFromTheScenesOwnSource) {
    LaunchKernel([](Kernel& kernel) {
        kernel.parameterValueRetriever = SceneObject::Create("Source").Add<CoinStore>().Object();
    });
    const auto record = VorelLogCreator::CreateDefaultLogInterstitial(ParameterValue::ad_break);
    EXPECT_EQ(std::tie(record.level, record.mode, record.placement), std::tuple(77, "zen", "ad_break"));

    Find("Source")->Destroy();
    Step();
    EXPECT_EQ(Kernel::ParameterValueRetriever().Mode(), "classic");
}

TEST_F(KernelTest, TheDeviceIsClassedAtEachLaunchAndReportedOnce) {
    using enum DeviceSegment;
    for (const auto& [megabytes, segment] :
         {std::pair{2900, low_end}, {3000, mid_range_low}, {6999, mid_range_high}, {7000, high_end}}) {
        host.memoryMegabytes = megabytes;
        StartKernel();
        EXPECT_EQ(Kernel::segment(), segment) << megabytes;
    }
    EXPECT_THAT(AnalyticsLines("property system_memory"), ElementsAre(R"(property system_memory="2")"));
    EXPECT_THAT(AnalyticsLines("property device_segment"), ElementsAre(R"(property device_segment="low_end")"));
}

TEST_F(KernelTest, TheFrameRateIsReportedEvery18000Frames) {
    host.frameTime = 1.0 / 59;
    LaunchKernel();
    Step(17999);
    EXPECT_THAT(AnalyticsLines("statistics"), IsEmpty());
    Step();
    EXPECT_THAT(AnalyticsLines("statistics"), ElementsAre(R"(statistics fps_value="57")"));
}

TEST_F(KernelTest, TheOfflinePanelReturnsAfterEachGapUntilTheNetworkIsBack) {
    StartKernel();
    Settings::Patch(R"({"device":{"network":"none"}})");
    Wait(28);
    EXPECT_FALSE(Find("NoInternet/Popup"));
    Wait(1);
    ASSERT_TRUE(Tap("NoInternet/Continue", 1));
    Wait(29);
    EXPECT_FALSE(Find("NoInternet/Popup"));
    Wait(2);
    Pause();
    Resume();
    EXPECT_TRUE(Find("NoInternet/Popup"));

    Settings::Patch(R"({"device":{"network":"mobile"}})");
    SetFocus(false);
    SetFocus(true);
    EXPECT_FALSE(Find("NoInternet/Popup"));
}

TEST_F(KernelTest, AnInterstitialRequestReachesAttributionWithItsNumbersEmpty) {
    StartKernel();
    Kernel::Resolve<FireBaseController>()->SetUserLevel(12);
    Kernel::LogInterstitial("GameWin", {{"streak", true}, {"ratio", 1.5f}});

    EXPECT_EQ(AnalyticsLines().back(),
              R"(show_interstitial streak="True" ratio=1.5 placement="GameWin" level=12 mode="classic")");
    EXPECT_THAT(AttributionLines("af_ad_view"),
                ElementsAre(R"(af_ad_view streak="" ratio="" placement="GameWin" level="" mode="classic" )"
                            R"(af_adrev_ad_type="show_interstitial")"));
    EXPECT_EQ(AttributionLines().back(), "show_interstitial");
}

// The game fires these at every start, and each prints its line to standard output, which whoever started the game may
// have put on a full disk or a pipe that nobody reads: the line is dropped, and neither ends nor holds the game.
TEST(Actions, ALineThatStandardOutputCannotTakeAtOnceIsDropped) {
    using Opening = int (*)();
    const std::pair<const char*, Opening> streams[] = {
        {"a full disk", [] { return open("/dev/full", O_WRONLY); }},
        {"a pipe without reader",
         [] {
             int ends[2] = {};
             if (pipe(ends) != 0) return -1;
             close(ends[0]);
             return ends[1];
         }},
        // Its reader is there, and has stopped reading.
        {"a pipe that nobody reads",
         [] {
             int ends[2] = {};
             return pipe(ends) == 0 ? ends[1] : -1;
         }},
    };
    for (const auto& [name, opening] : streams) {
        EXPECT_EQ(InChild([stream = opening] {
                      // As the game does; a failed write then fails, and does not kill.
                      std::signal(SIGPIPE, SIG_IGN);
                      if (dup2(stream(), STDOUT_FILENO) != STDOUT_FILENO) return 2;
                      // A write that holds the child ends it, long after these have all been written.
                      constexpr unsigned kHeldSeconds = 60;
                      alarm(kHeldSeconds);
                      const IntAction counted;
                      const BooleanAction ready;
                      // Past any buffer that would hold the lines back until the exit, and past what a pipe holds.
                      constexpr int kLines = 3000;
                      for (int line = 0; line < kLines; ++line) {
                          counted.Action(line);
                          ready.Action(true);
                      }
                      return 0;
                  }),
                  0)
            << name;
    }
}

}  // namespace
}  // namespace support
