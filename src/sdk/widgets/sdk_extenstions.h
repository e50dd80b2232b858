#pragma once

#include <string>
#include <vector>

#include "engine/time/calendar.h"
#include "sdk/prelude.h"

namespace sdk {

/// Small utilities for dates, texts and lists.
class SdkExtenstions {
public:
    /// Whole days from the start of 1970, truncated toward zero.
    [[nodiscard]] static int GetEpochDate(const DateTime& date);
    [[nodiscard]] static int GetEpochDate(int day, int month, int year);
    /// Of today's local date.
    [[nodiscard]] static int GetEpochDate();

    [[nodiscard]] static std::string LowercaseFirstLetter(std::string_view str);
    [[nodiscard]] static bool HasDuplicate(const std::vector<int>& values);

    /// Marks an object as changed for an editor; at run time there is none.
    static void SetDirty(const Component& /*obj*/) {}
};

}  // namespace sdk
