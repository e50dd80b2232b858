/*
 * Declares plain data that describes a notification, the enums that select its timing, and an
 * empty component.
 */
#pragma once

/// Descriptions of local notifications. This app schedules none.

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

NAMED_ENUM(NotificationType, Once, Repeat);
NAMED_ENUM(NotificationTimeType, DelayTime, DelayDate, DelayDateInWeek, SpecificDate);
// Counts from Sunday as 0 to Saturday as 6; a calendar that starts on Monday or at 1 needs a
// shift.
NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// Has fields for every kind of timing side by side, with `notificationTimeType` naming the kind.
// Items left at their defaults all share the id 0.
struct NotificationItem {
    int id = 0;
    std::string title;
    std::vector<std::string> content;
    std::string small_icon;
    std::string big_icon;
    bool hasSound = false;
    bool hasVibrate = false;
    NotificationType notificationType = NotificationType::Once;
    NotificationTimeType notificationTimeType = NotificationTimeType::DelayTime;
    int delayTime = 0;
    int delayDate = 0;
    DayOfWeek dateInWeek = DayOfWeek::Sunday;
    int exactHour = 0;
    int exactMinute = 0;
    int exactSecond = 0;
    std::string exactDate;
    int repeatTimes = 0;
};

// Carries a single text, where NotificationItem has a list of them.
struct NotifyItemInfo {
    std::string title;
    std::string content;
};

class NotificationSystem final : public Component {};

}  // namespace sdk
