/*
 * Turns events, properties and plain texts into JSON entries and appends each to a journal.
 * `Entry` supplies the time and the named text that they share, and the writers add the rest.
 */
#include "platform/analytics/event_journal.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/host/application.h"
#include "engine/storage/json.h"
#include "engine/time/time.h"

namespace platform {
namespace {

Json Entry(std::string_view kind, const std::string& text) {
    constexpr double kMillisecondsPerSecond = 1000;
    Json entry;
    // Rounds to whole milliseconds: 12.34567 becomes 12346 and then 12.346.
    entry["time"] = std::round(Time::RealTime() * kMillisecondsPerSecond) / kMillisecondsPerSecond;
    entry[std::string(kind)] = text;
    return entry;
}

}  // namespace

EventJournal::EventJournal(std::string_view fileName)
    : journal_(fmt::format("{}/{}", Application::DataFolder(), fileName), Journal::kDefaultMaxBytes,
               Application::Data()) {}

void EventJournal::Write(std::string_view kind, const std::string& name, const AnalyticsParameters& parameters) {
    Json entry = Entry(kind, name);
    // Pairs in an array keep the order of the parameters and allow a name to occur twice, which an
    // object would not.
    Json& pairs = entry["params"] = Json::array();
    for (const auto& parameter : parameters) {
        // Visiting the variant keeps the type: a number is written as a JSON number, not as a
        // string.
        std::visit([&](const auto& value) { pairs.push_back(Json::array({parameter.name, value})); }, parameter.value);
    }
    journal_.Append(DumpJson(entry));
}

void EventJournal::WriteProperty(const std::string& name, const std::string& value) {
    Json entry = Entry("property", name);
    entry["value"] = value;
    journal_.Append(DumpJson(entry));
}

void EventJournal::WriteText(std::string_view kind, const std::string& text) {
    journal_.Append(DumpJson(Entry(kind, text)));
}

}  // namespace platform
