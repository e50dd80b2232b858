#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform/attribution/attribution_client.h"
#include "platform/consent/consent_client.h"
#include "sdk/prelude.h"

namespace sdk {

/// The steps that every way of asking for consent is made of. What it calls back runs on the main thread.
class ConsentFlow final : public Lifetime {
public:
    using Error = std::optional<platform::FormError>;
    /// Whether a form's impression and answer are sent to analytics, and the answer cached.
    enum class Reporting { Off, On };

    /// The test device that is listed from the start: the hash of the id "test-device".
    static constexpr const char* kBuiltInTestDevice = "5F2E19AFA77A6A91CB71FD136D220344";

    explicit ConsentFlow(Reporting reporting) : reporting_(reporting) {}

    /// The user has answered a form, so later launches need not ask the consent service.
    [[nodiscard]] static bool IsCached();
    /// Forgets the cache and the consent service's status.
    static void Reset();
    /// The hashed ids that count as test devices: the simulator, `listed`, and the one that QA has stored.
    [[nodiscard]] static std::vector<std::string> TestDevices(const std::vector<std::string>& listed);
    /// What attribution may be told. Until it is known that the European rules do not apply, they are taken to.
    [[nodiscard]] static platform::AttributionConsent AnswerForAttribution();

    /// Updates the consent information, with the test devices counting as being in Europe.
    void Update(std::vector<std::string> testDevices, std::function<void(const Error&)> onUpdated);
    /// Loads the form and shows it while consent is required. After each dismissal it is loaded again, which is when
    /// the answer is recorded.
    void LoadForm();

    /// After a load of the form, whenever the status is anything but required.
    std::function<void()> onSettled;
    std::function<void()> onLoadFailed;
    std::function<void()> onDismissed;

private:
    void OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> form, const Error& error);
    void OnShowForm(const Error& error);

    Reporting reporting_;
    std::shared_ptr<platform::ConsentForm> consentForm_;
    /// This flow has shown the form.
    bool consentFlag_ = false;
};

}  // namespace sdk
