#pragma once

#include <string>
#include <string_view>

#include "engine/storage/journal.h"
#include "platform/analytics/analytics_client.h"

namespace platform {

/// A file in the data folder that takes the place of a backend: one JSON object a line, with the seconds since launch.
class EventJournal {
public:
    explicit EventJournal(std::string_view fileName);

    /// {"time":1.25,"event":"level_start","params":[["level","4"]]}, or with another `kind` in place of "event".
    void Write(std::string_view kind, const std::string& name, const AnalyticsParameters& parameters);
    /// {"time":1.25,"property":"level","value":"4"}
    void WriteProperty(const std::string& name, const std::string& value);
    /// {"time":1.25,"userId":"..."}
    void WriteText(std::string_view kind, const std::string& text);

    void Flush() { journal_.Flush(); }

private:
    Journal journal_;
};

}  // namespace platform
