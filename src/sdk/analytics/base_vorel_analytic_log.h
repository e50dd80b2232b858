#pragma once

/// The SDK's typed analytics records: fill one's fields, then `Post` it. One that is posted before the analytics
/// client is ready waits in a list and is sent later.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/static.h"
#include "platform/attribution/attribution_client.h"
#include "sdk/analytics/log_parameter.h"

namespace sdk {

class BaseVorelAnalyticLog {
public:
    using Parameters = Vorel::LogParameters;

    virtual ~BaseVorelAnalyticLog() = default;

    /// Changes nothing, so a record can be printed without counting twice; see `OnSending`.
    [[nodiscard]] virtual Parameters GetParameters() const = 0;
    [[nodiscard]] virtual std::string EventName() const = 0;

    /// `logAf` also sends the record to attribution. With `debugLog` above 0 it is printed to the engine log; with 1
    /// to the SDK log as well, and with 2 forced.
    virtual void Post(bool logAf = false, int debugLog = 0);

    /// Sent after the record's own parameters.
    BaseVorelAnalyticLog& SetExtraParameter(Parameters extra);
    /// The `logAf` that a waiting record was posted with.
    [[nodiscard]] bool PostAf() const { return postAf_; }

    [[nodiscard]] static bool IsInternetConnection();

    /// A line for the on-screen console about each record posted.
    static inline Static<Signal<const std::string&>> OnConsoleLine;

protected:
    /// Runs once as the record goes to the client, before its parameters are read: the place for counters and user
    /// properties.
    virtual void OnSending() {}
    /// Hears the whole list that was sent.
    virtual void OnSent(const Parameters& /*sent*/) {}
    virtual void LogAf(const Parameters& listParameters) const;
    /// This is the copy from the waiting list, so its `Post` has run before.
    [[nodiscard]] bool IsReplay() const { return replay_; }

private:
    [[nodiscard]] virtual std::unique_ptr<BaseVorelAnalyticLog> Clone() const = 0;

    void Send(bool logAf);
    void Queue(bool logAf);
    void Print(int debugLog) const;

    bool postAf_ = false;
    bool replay_ = false;
    Parameters extra_;
};

/// Stands between a concrete record and its base, so that the waiting list can copy it.
template <class Self, class Base = BaseVorelAnalyticLog>
class Record : public Base {
public:
    using Base::Base;

private:
    [[nodiscard]] std::unique_ptr<BaseVorelAnalyticLog> Clone() const final {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

/// A record of any name. What sending appends to its parameters stays in them, so make a new one for each event.
class CustomVorelLog final : public Record<CustomVorelLog> {
public:
    explicit CustomVorelLog(AnalyticsName name, Parameters logs = {})
        : logs_(std::move(logs)), name_(std::move(name.text)) {}

    [[nodiscard]] Parameters GetParameters() const override { return logs_; }
    [[nodiscard]] std::string EventName() const override { return name_; }

private:
    void OnSent(const Parameters& sent) override { logs_ = sent; }

    Parameters logs_;
    std::string name_;
};

/// A record that goes to attribution alone, at once.
class BaseVorelAnalyticLogAppflyer {
public:
    virtual ~BaseVorelAnalyticLogAppflyer() = default;

    [[nodiscard]] virtual platform::EventValues GetParameters() const = 0;
    [[nodiscard]] virtual std::string EventName() const = 0;
    void Post() const;
};

}  // namespace sdk
