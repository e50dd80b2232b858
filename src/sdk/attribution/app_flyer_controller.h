#pragma once

#include <string>

#include "platform/attribution/attribution_client.h"
#include "sdk/attribution/conversion_data.h"
#include "sdk/attribution/user_id.h"
#include "sdk/kernel/base_service.h"

namespace sdk {

/// The attribution service. It names the install, sends in-app events, and turns the conversion data, which tells
/// where the install came from, into an analytics event and user properties.
class AppFlyerController : public BaseService, public platform::ConversionListener {
public:
    using Util = VorelRMX::Util;
    using Parameter = ConversionData::Parameter;

    /// Made at first use, and then kept for the install.
    [[nodiscard]] static std::string CustomerUserId();
    static void SetCustomerUserId(const std::string& id);
    /// Whether this install has sent "af_conversion_data".
    [[nodiscard]] static bool ConversionLogged();
    static void SetConversionLogged(bool logged);
    [[nodiscard]] static bool Firebase() { return ConversionLogged(); }
    static void SetFirebase(bool logged) { SetConversionLogged(logged); }
    /// The attribution client's own id of the device.
    [[nodiscard]] static std::string GetUserId();
    [[nodiscard]] bool getConversionData() const { return true; }

    void SendEvent(const std::string& eventName, const platform::EventValues& eventValues = {});
    /// Restarts the client with the player's current answer. Before registration there is nothing to restart.
    void ReloadGdprConsent();

    void Test1() { onConversionDataSuccess(str1); }
    void Test2() { onConversionDataSuccess(str2); }

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    /// A secret: never log it.
    std::string devKey;
    std::string appID_GP;
    std::string appID_IOS;
    std::string UWPAppID;
    bool isDebug = false;
    /// Canned conversion data for `Test1` and `Test2`.
    std::string str1;
    std::string str2;

protected:
    void Register() override;

private:
    void Initialize() { SetInitialized(true); }
    Routine ReportConversion(std::string conversionData);
};

}  // namespace sdk
