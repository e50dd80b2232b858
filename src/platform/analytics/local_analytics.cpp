/*
 * Stands in for an analytics backend: what is logged goes to a journal while `collecting_` is set
 * and is dropped otherwise. Requests get their outcome from the settings and are answered through
 * `AnswerLater`. The two id requests share `AnswerWithId` but pass different store keys, which
 * keeps their ids apart.
 */
#include "platform/analytics/local_analytics.h"

#include "platform/local_service.h"

namespace platform {
namespace {

constexpr int kUnavailableCode = 1;

void AnswerWithId(std::string_view storeKey, Owner owner, IdCallback answer) {
    // The outcome is fixed at the request, not when the answer arrives. Only a completed one
    // carries an id and only a faulted one an error; with another outcome both stay empty.
    IdAnswer result{.outcome = EnumSetting("analytics.idOutcome", TaskOutcome::Completed)};
    if (result.outcome == TaskOutcome::Completed) result.id = StoredId(storeKey);
    if (result.outcome == TaskOutcome::Faulted) result.errors = {{kUnavailableCode, "The settings refuse the id"}};
    AnswerLater("analytics", std::move(owner), [answer = std::move(answer), result] { answer(result); });
}

}  // namespace

void LocalAnalytics::CheckAndFixDependencies(Owner owner, std::function<void(DependencyStatus)> answer) {
    const auto status = EnumSetting("analytics.dependencyStatus", DependencyStatus::Available);
    AnswerLater("analytics", std::move(owner), [answer = std::move(answer), status] { answer(status); });
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (collecting_) journal_.Write("event", name, parameters);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (collecting_) journal_.WriteProperty(name, value);
}

void LocalAnalytics::SetUserId(const std::string& id) {
    if (collecting_) journal_.WriteText("userId", id);
}

void LocalAnalytics::RequestInstanceId(Owner owner, IdCallback answer) {
    AnswerWithId("local_analytics_instance_id", std::move(owner), std::move(answer));
}

void LocalInstallations::RequestId(Owner owner, IdCallback answer) {
    AnswerWithId("local_installation_id", std::move(owner), std::move(answer));
}

}  // namespace platform
