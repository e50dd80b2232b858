/*
 * Declares an attribution client whose calls end up in a single journal, in the order they were
 * made. Two flags steer it: stopped_ silences what passes through Write, and debug_ decides
 * whether DebugLog prints. The listener and its owner wait here from Init until Start.
 */
#pragma once

#include "platform/analytics/event_journal.h"
#include "platform/attribution/attribution_client.h"

namespace platform {

/// Attribution that stays on this machine. It appends to attribution.jsonl, and once started delivers the setting
/// "attribution.conversionData".
class LocalAttribution final : public AttributionClient {
public:
    // Bypasses Write, so an id set while stopped is still recorded.
    void SetCustomerUserId(const std::string& id) override { journal_.WriteText("userId", id); }
    void SetDebug(bool debug) override { debug_ = debug; }
    void Init(const std::string& devKey, const std::string& appId, Owner owner, ConversionListener& listener) override;
    void SetConsent(const AttributionConsent& consent) override;
    void Start() override;
    void Stop() override;
    [[nodiscard]] std::string DeviceId() override;

    // The kind "event" keeps app-chosen names apart from the client's own calls: an event named
    // "start" differs from the "call" entry of that name.
    void SendEvent(const std::string& name, const EventValues& values) override { Write("event", name, {}, values); }
    void LogAdRevenue(const AdRevenue& revenue, const EventValues& extra) override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const EventValues& values,
                               Owner owner) override;
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const EventValues& values) override;
    void DebugLog(const std::string& topic, const std::string& text) override;
    void Flush() override { journal_.Flush(); }

private:
    // Takes the parameters by value because it appends `values` to them before journaling.
    void Write(std::string_view kind, const std::string& name, AnalyticsParameters parameters,
               const EventValues& values = {});

    EventJournal journal_{"attribution.jsonl"};
    std::string appId_;
    // Held because Start, not Init, is where the answer is asked for.
    Owner listenerOwner_;
    /// Null once the conversion data is on its way.
    ConversionListener* listener_ = nullptr;
    bool debug_ = false;
    // False from the outset, so calls made before the first Start are journaled too.
    bool stopped_ = false;
};

}  // namespace platform
