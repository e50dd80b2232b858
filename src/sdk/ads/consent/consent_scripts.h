#pragma once

/// Components that ask for consent apart from any ad network.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/ads/consent/consent_flow.h"

namespace sdk {

/// A question that a host asks, and waits for.
class AskScriptBase : public Component {
public:
    /// `onUpdateStatus` hears whether ads may be requested.
    virtual void Ask(std::function<void()> onComplete, std::function<void(bool)> onUpdateStatus);
    [[nodiscard]] virtual bool Ready() const = 0;

protected:
    virtual Routine IeAsk() = 0;

    std::function<void()> OnConsent;
    std::function<void(bool)> OnUpdateStatus;
};

/// The whole consent flow, with its records. The ad network holds its first requests while it runs.
class AskGDPRScript final : public AskScriptBase {
public:
    AskGDPRScript();

    [[nodiscard]] bool Ready() const override { return ConsentReady(); }
    [[nodiscard]] bool ConsentReady() const { return consentReady_; }
    void CallForm() { LoadGdpr(); }

    /// Also reports the request for tracking permission once consent is settled.
    bool showAttAfter = false;
    /// A form that fails to load settles consent.
    bool canStartIfGDPRLoadFail = false;
    std::vector<std::string> testDeviceIds{ConsentFlow::kBuiltInTestDevice};

private:
    Routine IeAsk() override;
    /// True when consent was settled from the cache.
    bool LoadGdpr();
    void OnConsentInfoUpdated(const ConsentFlow::Error& error);
    void Settle();
    void ReportStatus() const;

    ConsentFlow flow_{ConsentFlow::Reporting::On};
    bool consentReady_ = false;
};

/// Shows the consent form at its first frame, if it is required. It keeps no state and sends no events.
class GDPRScript final : public Component {
private:
    void OnStart() override;

    ConsentFlow flow_{ConsentFlow::Reporting::Off};
};

}  // namespace sdk
