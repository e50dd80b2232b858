/*
 * Assembles the kernel, the object that carries the services behind the game: analytics with
 * remote config, attribution, social, ads and level packs. Each service gets a child object of its
 * own, and ids and keys are read from the settings while building. BuildKernel calls the helpers
 * in starting order and adds the overlays at the end.
 */
#include "scenes/kernel_scene.h"

#include "engine/host/settings.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/network/ads_instance_admob.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/attribution/app_flyer_controller.h"
#include "sdk/kernel/kernel.h"
#include "sdk/remote/download_level_manager.h"
#include "sdk/remote/remote_config_controller.h"
#include "sdk/social/facebook_controller.h"

namespace scenes {
namespace {

sdk::FireBaseController& AddAnalytics(SceneObject& root) {
    SceneObject& object = root.AddChild("Analytics");
    auto& analytics = object.Add<sdk::FireBaseController>();
    // Both components share one object, and analytics holds the reference. The defaults go in
    // straight away, before any later service is added.
    analytics.remoteConfigController = object.Add<sdk::RemoteConfigController>();
    SetRemoteDefaults(*analytics.remoteConfigController);
    return analytics;
}

void AddAttribution(SceneObject& root) {
    auto& attribution = root.AddChild("Attribution").Add<sdk::AppFlyerController>();
    attribution.devKey = Settings::GetString("attribution.devKey");
    attribution.appID_GP = Settings::GetString("attribution.appId");
    attribution.isDebug = Settings::GetBool("attribution.debug");
    // Two sample replies, one for a player who came unprompted and one for a player from a
    // campaign. Raw strings keep the quotes of the JSON readable.
    attribution.str1 = R"({"af_status":"Organic"})";
    attribution.str2 = R"({"af_status":"Non-organic","media_source":"house","campaign":"house_rewarded_spring_01"})";
}

void AddAds(SceneObject& root) {
    SceneObject& object = root.AddChild("Ads");
    // The manager goes in before the network, on the same object.
    object.Add<sdk::AdsManager>();
    auto& network = object.Add<sdk::AdsInstanceAdmob>();
    network.bannerId = Settings::GetString("ads.units.banner");
    // Some settings have other names than the fields they fill: "rectangle" goes to the native
    // banner, and "rewarded" below to the video.
    network.nativeBannerId = Settings::GetString("ads.units.rectangle");
    network.collapsibleBannerId = Settings::GetString("ads.units.collapsible");
    network.interstitialId = Settings::GetString("ads.units.interstitial");
    network.videoId = Settings::GetString("ads.units.rewarded");
    network.openId = Settings::GetString("ads.units.appOpen");
}

}  // namespace

sdk::Kernel& BuildKernel() {
    SceneObject& root = SceneObject::Create("Kernel");
    auto& kernel = root.Add<sdk::Kernel>();
    kernel.autoCheckInternet = true;

    // The services start in this order.
    kernel.fireBase = AddAnalytics(root);
    AddAttribution(root);
    root.AddChild("Social").Add<sdk::FacebookController>();
    AddAds(root);
    root.AddChild("LevelPacks").Add<sdk::DownloadLevelManager>();

    BuildKernelOverlays(root);
    return kernel;
}

}  // namespace scenes
