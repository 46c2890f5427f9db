/*
 * Converts notification kinds to their names and back through one table indexed by the enum value.
 */
#include "services/notifications/MobileNotificationType.h"

#include <array>

namespace {
// The order must follow the enum values: FullQueue is 1 and so stands second.
constexpr std::array<std::string_view, MobileNotificationTypeCount> kNames{"NewHobo",      "FullQueue",     "ProductionFinished",
                                                 "TrashCanReady", "HoboReturned", "LearningFinished"};
}

std::string_view ToString(MobileNotificationType type) {
    // A negative value turns into a huge index, so the one comparison below covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<MobileNotificationType> ParseMobileNotificationType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<MobileNotificationType>(i);
    return std::nullopt;
}
