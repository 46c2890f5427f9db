#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The kinds of phone notification; the value is also the id of a kind's single notification.
enum class MobileNotificationType : std::int32_t {
    NewHobo = 0,
    FullQueue = 1,
    ProductionFinished = 2,
    TrashCanReady = 3,
    HoboReturned = 4,
    LearningFinished = 5,
};

inline constexpr int MobileNotificationTypeCount = 6;

std::string_view ToString(MobileNotificationType type);
// The kind of that exact member name; nullopt for any other text.
std::optional<MobileNotificationType> ParseMobileNotificationType(std::string_view name);
