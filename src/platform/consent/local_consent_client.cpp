/*
 * Plays a consent service on this machine: Update settles whether the rules apply, LoadForm hands
 * out a form, and a click on that form records the answer. The status is kept in Prefs, while the
 * texts for other libraries go to the device's shared preferences, which may be null. Results
 * leave through thread_, and state is stored before the callback is queued, so a callback finds it
 * up to date.
 */
#include "platform/consent/local_consent_client.h"

#include <algorithm>

#include "engine/host/settings.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "platform/local_service.h"

namespace platform {
namespace {

// Written to Prefs directly and without the "device." prefix, so the status works without shared
// preferences and does not show up among their entries.
constexpr const char* kStatusKey = "consent.status";

/// The error that the settings ask for at a step, if any.
std::optional<FormError> ErrorAt(const std::string& step) {
    // The steps asked about are "update", "load" and "show". With the setting at "load", Update
    // succeeds and LoadForm reports "The consent service failed to load."
    if (Settings::GetString("consent.fail") != step) return std::nullopt;
    return FormError{"The consent service failed to " + step + "."};
}

void StoreStatus(ConsentStatus status) {
    Prefs::SetString(kStatusKey, EnumName(status));
}

}  // namespace

class LocalConsentClient::Form final : public ConsentForm {
public:
    explicit Form(LocalConsentClient& client) : client_(client) {}
    void Show(ConsentCallback onDismissed) override { client_.ShowForm(onDismissed); }

private:
    // A form calls back into its client, so it must not be shown after the client is gone.
    LocalConsentClient& client_;
};

ConsentStatus LocalConsentClient::Status() const {
    // Stored by name, so a text that matches no status reads as Unknown.
    return ParseEnum<ConsentStatus>(Prefs::GetString(kStatusKey)).value_or(ConsentStatus::Unknown);
}

bool LocalConsentClient::CanRequestAds() const {
    // Obtained means that the user has answered, not agreed: Record stores it for a refusal as
    // well.
    return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

bool LocalConsentClient::IsConsentFormAvailable() const {
    // Obtained counts too, so the form stays on offer after an answer. The setting, when present,
    // overrides this either way.
    const bool rulesApply = Status() == ConsentStatus::Required || Status() == ConsentStatus::Obtained;
    return Settings::GetBool(kFormAvailableSetting, rulesApply);
}

void LocalConsentClient::Reset() {
    Prefs::DeleteKey(kStatusKey);
    SharedPreferences* preferences = device_.DefaultSharedPreferences();
    if (!preferences) return;
    // Has to name each key that SetRulesApply and Record write, or part of an old answer would
    // survive.
    for (const char* key : {tcf::kGdprApplies, tcf::kPurposeConsents, tcf::kPurposeLegitimateInterests,
                            tcf::kVendorConsents, tcf::kVendorLegitimateInterests}) {
        preferences->Remove(key);
    }
}

void LocalConsentClient::Update(const ConsentRequest& request, ConsentCallback onUpdated) {
    // The request is copied because the answer comes later. Settings are read at that point too,
    // and an error leaves the status as it was.
    AnswerLater("consent", scope_, [this, request, onUpdated = std::move(onUpdated)] {
        const auto error = ErrorAt("update");
        if (!error) SetRulesApply(RulesApplyTo(request));
        thread_.Call(onUpdated, error);
    });
}

bool LocalConsentClient::RulesApplyTo(const ConsentRequest& request) const {
    const auto& listed = request.testDeviceHashedIds;
    const bool isTestDevice = std::find(listed.begin(), listed.end(), device_.HashedDeviceId()) != listed.end();
    // A listed device with EEA gets the rules and one with NotEEA does not, whatever
    // "consent.required" says. With Disabled, or on an unlisted device, the setting decides.
    if (isTestDevice && request.debugGeography != DebugGeography::Disabled) {
        return request.debugGeography == DebugGeography::EEA;
    }
    return Settings::GetBool("consent.required");
}

void LocalConsentClient::SetRulesApply(bool apply) {
    if (!apply) {
        StoreStatus(ConsentStatus::NotRequired);
    } else if (Status() != ConsentStatus::Obtained) {
        StoreStatus(ConsentStatus::Required);
    }
    if (auto* preferences = device_.DefaultSharedPreferences()) preferences->Put(tcf::kGdprApplies, apply ? 1 : 0);
}

void LocalConsentClient::LoadForm(FormCallback onLoaded) {
    AnswerLater("consent", scope_, [this, onLoaded = std::move(onLoaded)] {
        const auto error = ErrorAt("load");
        // The callback gets either a form or an error, with the other one empty.
        thread_.Call(onLoaded, error ? nullptr : std::make_shared<Form>(*this), error);
    });
}

void LocalConsentClient::ShowForm(const ConsentCallback& onDismissed) {
    // One form at a time. Nothing here resets openForm_, so the test counts on the reference
    // reading as empty once its object is destroyed.
    if (const auto error = openForm_ ? FormError{"A consent form is open already."} : ErrorAt("show")) {
        thread_.Call(onDismissed, error);
        return;
    }
    openForm_ = form_.Instantiate();
    openForm_->KeepAcrossScenes();
    // Captures a copy of the callback, since the parameter is a reference and the click comes long
    // after this method returns.
    const auto dismissWith = [this, onDismissed](Answer answer) {
        Record(answer);
        openForm_->Destroy();
        thread_.Call(onDismissed, std::nullopt);
    };
    const auto& view = *openForm_->Get<ConsentFormView>();
    view.accept->onClick.Connect(scope_, [dismissWith] { dismissWith(Answer::Accepted); });
    view.refuse->onClick.Connect(scope_, [dismissWith] { dismissWith(Answer::Refused); });
}

void LocalConsentClient::Record(Answer answer) {
    StoreStatus(ConsentStatus::Obtained);
    SharedPreferences* preferences = device_.DefaultSharedPreferences();
    if (!preferences) return;

    const char bit = answer == Answer::Accepted ? '1' : '0';
    const std::string purposes(tcf::kPurposeCount, bit);
    // The vendor's place is its number counted from 1: 754 zeros, then the bit as character 755.
    // Purposes are ten equal characters, "1111111111" when accepted. The parentheses there matter,
    // as braces would make a text of two characters.
    const std::string vendors = std::string(tcf::kAdsVendorId - 1, '0') + bit;
    preferences->Put(tcf::kPurposeConsents, purposes);
    preferences->Put(tcf::kPurposeLegitimateInterests, purposes);
    preferences->Put(tcf::kVendorConsents, vendors);
    preferences->Put(tcf::kVendorLegitimateInterests, vendors);
}

}  // namespace platform
