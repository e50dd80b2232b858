#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "platform/callback_thread.h"
#include "platform/consent/consent_client.h"
#include "platform/device/device_bridge.h"

namespace platform {

/// On the root canvas of the consent form.
class ConsentFormView final : public Component {
public:
    Ref<Button> accept;
    Ref<Button> refuse;
};

/// Asks for consent with a form in the window, where the setting "consent.required" or a test device's geography
/// calls for it. The other settings under "consent" make it slow, or make one of its steps fail.
class LocalConsentClient final : public ConsentClient {
public:
    /// `device` must outlast the client.
    LocalConsentClient(DeviceBridge& device, Template form) : device_(device), form_(std::move(form)) {}

    /// Without it, a form is available wherever the rules apply.
    static constexpr std::string_view kFormAvailableSetting = "consent.formAvailable";

    [[nodiscard]] ConsentStatus Status() const override;
    [[nodiscard]] bool CanRequestAds() const override;
    [[nodiscard]] bool IsConsentFormAvailable() const override;
    void Reset() override;
    void Update(const ConsentRequest& request, ConsentCallback onUpdated) override;
    void LoadForm(FormCallback onLoaded) override;

private:
    class Form;
    enum class Answer { Refused, Accepted };

    [[nodiscard]] bool RulesApplyTo(const ConsentRequest& request) const;
    void SetRulesApply(bool apply);
    void ShowForm(const ConsentCallback& onDismissed);
    void Record(Answer answer);

    DeviceBridge& device_;
    Template form_;
    Ref<SceneObject> openForm_;
    CallbackThread thread_;
    Scope scope_;
};

}  // namespace platform
