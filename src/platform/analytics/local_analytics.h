#pragma once

/// Analytics, crash reports and installation ids that stay on this machine. The settings under "analytics" can make
/// them slow or fail.

#include "platform/analytics/analytics_client.h"
#include "platform/analytics/event_journal.h"

namespace platform {

/// Appends to analytics.jsonl.
class LocalAnalytics final : public AnalyticsClient {
public:
    void CheckAndFixDependencies(Owner owner, std::function<void(DependencyStatus)> answer) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void RequestInstanceId(Owner owner, IdCallback answer) override;
    void Flush() override { journal_.Flush(); }

private:
    EventJournal journal_{"analytics.jsonl"};
    bool collecting_ = false;
};

/// Appends to crashes.jsonl.
class LocalCrashReporter final : public CrashReporter {
public:
    void LogMessage(const std::string& message) override { journal_.WriteText("message", message); }
    void LogException(const std::string& description) override { journal_.WriteText("exception", description); }
    void SetUserId(const std::string& id) override { journal_.WriteText("userId", id); }

private:
    EventJournal journal_{"crashes.jsonl"};
};

class LocalInstallations final : public InstallationService {
public:
    void RequestId(Owner owner, IdCallback answer) override;
};

}  // namespace platform
