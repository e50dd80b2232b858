#pragma once

/// What the SDK needs of an analytics backend: events, crash reports and installation ids. Answers come on the main
/// thread, in a later frame, unless their owner has ended.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform/prelude.h"
#include "platform/task_outcome.h"

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdating, UnavailableOther);

struct IdAnswer {
    struct Error {
        /// Only the service's own errors have one.
        std::optional<int> code;
        std::string text;
    };

    TaskOutcome outcome = TaskOutcome::Completed;
    std::string id;
    std::vector<Error> errors;
};

using IdCallback = std::function<void(const IdAnswer&)>;

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void CheckAndFixDependencies(Owner owner, std::function<void(DependencyStatus)> answer) = 0;
    /// Until collection is enabled, what is logged or set is dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void RequestInstanceId(Owner owner, IdCallback answer) = 0;
    /// Waits until everything logged so far has been delivered.
    virtual void Flush() = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// A line of context for later reports.
    virtual void LogMessage(const std::string& message) = 0;
    /// A failure that the app has survived.
    virtual void LogException(const std::string& description) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class InstallationService {
public:
    virtual ~InstallationService() = default;

    virtual void RequestId(Owner owner, IdCallback answer) = 0;
};

}  // namespace platform
