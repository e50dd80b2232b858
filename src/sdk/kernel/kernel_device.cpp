// What the kernel watches of the device: its memory, its frame rate and its connection.

#include <algorithm>

#include "engine/host/device.h"
#include "engine/time/time.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/remote_config_helper.h"

namespace sdk {
namespace {

constexpr int kMegabytesPerRamUnit = 1000;
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kFramesPerStatistic = 18000;
constexpr int kFrameRateStep = 3;
constexpr float kShortestFrame = 1e-6f;
constexpr int kDefaultInternetCheckGap = 30;

Static<int> deviceRam;

}  // namespace

// The division drops the remainder, so a device with 3900 MB counts as 3 and falls into
// mid_range_low. Call this before ram() or segment(), which read the stored result.
void Kernel::ClassifyDevice() {
    *deviceRam = Device::MemoryMegabytes() / kMegabytesPerRamUnit;
}

int Kernel::ram() {
    return *deviceRam;
}

DeviceSegment Kernel::segment() {
    if (ram() < 3) return DeviceSegment::low_end;
    if (ram() < 5) return DeviceSegment::mid_range_low;
    if (ram() < 7) return DeviceSegment::mid_range_high;
    return DeviceSegment::high_end;
}

void Kernel::OnFireBaseInitialized(bool finish) {
    // The flag is set before the properties are sent, so later calls stop here.
    if (!finish || !fireBase || logSystemState_.BoolValue()) return;
    logSystemState_.SetBoolValue(true);
    fireBase->SetUserProperty("system_memory", std::to_string(ram()));
    fireBase->SetUserProperty("device_segment", EnumName(segment()));
}

void Kernel::OnUpdate() {
    // Each frame moves the average a tenth of the way: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s.
    deltaTime_ += (Time::UnscaledDeltaTime() - deltaTime_) * kFrameTimeSmoothing;
    // A sample that falls due while the kernel is not ready is dropped, not postponed.
    if (Time::FrameCount() % kFramesPerStatistic != 0 || !IsReady() || !fireBase) return;
    // The lower bound keeps a zero frame time from dividing by zero.
    const int frameRate = static_cast<int>(1 / std::max(deltaTime_, kShortestFrame));
    // Rounds down to a multiple of 3, so 59 is sent as 57.
    fireBase->LogEvent("statistics", "fps_value", std::to_string(frameRate / kFrameRateStep * kFrameRateStep));
}

bool Kernel::IsInternetConnection() {
    return Device::Network() != Reachability::None;
}

void Kernel::StartCheckConnectInternet() {
    if (kernel()) kernel()->CheckConnectInternet();
}

void Kernel::CheckConnectInternet() {
    if (IsInternetConnection()) {
        WaitCheckInternet();
        return;
    }
    // Offline, the watch ends here. It resumes only when WaitCheckInternet() or this check is
    // called again.
    waitCheckInternet_.Stop();
    (*OnInternetDisconnected)();
}

void Kernel::WaitCheckInternet() {
    if (waitCheckInternet_.IsRunning()) return;
    const auto gap =
        RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, kDefaultInternetCheckGap);
    // A gap of 0 or less turns the repeated check off.
    if (gap > 0) waitCheckInternet_ = StartRoutine(WaitCheckConnectInternet(static_cast<double>(gap)));
}

Routine Kernel::WaitCheckConnectInternet(double gap) {
    co_await Seconds(gap);
    // Cleared first because this routine is still running: WaitCheckInternet() would otherwise see
    // a running wait and start no new one.
    waitCheckInternet_ = {};
    CheckConnectInternet();
}

}  // namespace sdk
