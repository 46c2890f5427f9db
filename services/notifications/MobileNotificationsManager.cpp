#include "services/notifications/MobileNotificationsManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"

void MobileNotificationsManager::OnCreate() {
    if (instance && instance != this) {
        gameObject().GetWorld().Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().GetWorld().DontDestroyOnLoad(gameObject());
}

void MobileNotificationsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MobileNotificationsManager::OnFirstFrame() {
    if (instance != this) return;
    pending.clear();
    if (!channelRegistered) {
        platform::Log::Message(std::string("Notification channel ") + ChannelId + " registered.");
        channelRegistered = true;
    }
    _mobileNotifications.clear();
    if (!notificationsData) return;
    for (const ContentRow& row : notificationsData->data) {
        const std::string id = row["id"].ToText();
        const std::optional<MobileNotificationType> type = ParseMobileNotificationType(id);
        if (!type) throw std::runtime_error("Unknown phone notification kind \"" + id + "\".");
        if (!_mobileNotifications.emplace(*type, MobileNotificationData{row["Title"].ToText(), row["Text"].ToText()})
                 .second)
            throw std::runtime_error("The phone notification kind \"" + id + "\" is listed twice.");
    }
}

void MobileNotificationsManager::ScheduleMobileNotification(MobileNotificationType notificationType,
                                                            float timeToPushNotification, bool allowMultiple) {
    if (!(timeToPushNotification > 0)) return;
    // A delay from damaged numbers (infinite, or past any clock time) would overflow the fire time.
    constexpr float kLongestDelaySeconds = 1e12f;
    if (!(timeToPushNotification <= kLongestDelaySeconds)) {
        platform::Log::Error("The phone notification " + std::string(ToString(notificationType)) +
                             " has no usable delay (" + std::to_string(timeToPushNotification) + " s) and is left out.");
        return;
    }
    const auto texts = _mobileNotifications.find(notificationType);
    // A kind without texts would show an empty notification: leave it out, the save goes on.
    if (texts == _mobileNotifications.end()) {
        platform::Log::Error("No texts for the phone notification " + std::string(ToString(notificationType)) + ".");
        return;
    }
    const std::int64_t utc = platform::Time::UtcNowSeconds() + static_cast<std::int64_t>(std::ceil(timeToPushNotification));
    Notification notification{notificationType, std::nullopt, texts->second.Title, texts->second.Text,
                              timeToPushNotification, utc + platform::Time::LocalOffsetSeconds(utc)};
    if (!allowMultiple) {
        notification.id = static_cast<int>(notificationType);
        std::erase_if(pending, [&](const Notification& n) { return n.id == notification.id; });
    }
    platform::Log::Message("Phone notification " + std::string(ToString(notificationType)) + " in " +
                           std::to_string(static_cast<std::int64_t>(std::ceil(timeToPushNotification))) + " s.");
    pending.push_back(std::move(notification));
}

void MobileNotificationsManager::CancelAllNotifications() {
    if (instance) instance->pending.clear();
}
