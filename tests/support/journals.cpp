/*
 * Turns the journals that the analytics and attribution clients keep in the application's data
 * folder into short lines for a test to compare. Each call flushes its client, then reads the file
 * anew from the start.
 */
#include "support/journals.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"
#include "platform/analytics/analytics_client.h"
#include "platform/attribution/attribution_client.h"
#include "platform/services.h"

namespace support {
namespace {

using namespace engine;

std::string Describe(const Json& entry) {
    if (entry.contains("userId")) return "userId " + DumpJson(entry["userId"]);
    if (entry.contains("property")) return "property " + PlainText(entry["property"]) + "=" + DumpJson(entry["value"]);
    // What is left is a call or an event, and both must have `params`, a list of pairs whose order
    // is kept: [["level","4"],["play_time",59]] adds level="4" play_time=59.
    std::string line = entry.contains("call") ? "call " + PlainText(entry["call"]) : PlainText(entry.at("event"));
    for (const Json& pair : entry.at("params")) line += " " + PlainText(pair.at(0)) + "=" + DumpJson(pair.at(1));
    return line;
}

std::vector<std::string> LinesOf(const std::string& fileName, std::string_view prefix) {
    std::vector<std::string> lines;
    // A journal that cannot be read counts as empty. The prefix is held against the described
    // line, not the JSON.
    for (const std::string& text : Split(ReadFile(Application::DataFolder() + "/" + fileName).value_or(""), '\n')) {
        if (text.empty()) continue;
        if (std::string line = Describe(Json::parse(text)); line.starts_with(prefix)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::vector<std::string> AnalyticsLines(std::string_view prefix) {
    platform::Analytics().Flush();
    return LinesOf("analytics.jsonl", prefix);
}

std::vector<std::string> AttributionLines(std::string_view prefix) {
    platform::Attribution().Flush();
    return LinesOf("attribution.jsonl", prefix);
}

}  // namespace support
