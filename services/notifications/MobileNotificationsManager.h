#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/notifications/MobileNotificationType.h"

class ContentDataTable;

// The phone's local notifications, scheduled when the game is saved and cancelled when the player
// comes back. A desktop has no phone notifications: the schedule is kept here, where it can be
// read, and logged. Survives scene loads; a second copy removes itself.
class MobileNotificationsManager : public platform::Component {
public:
    static constexpr const char* ChannelId = "game_channel_0";

    struct MobileNotificationData {
        std::string Title;
        std::string Text;
    };

    // One notification as it was handed to the phone.
    struct Notification {
        MobileNotificationType type = MobileNotificationType::NewHobo;
        std::optional<int> id;  // the kind's number for a single one; none for one of several
        std::string title;
        std::string text;
        float seconds = 0;             // ahead of the moment it was scheduled
        std::int64_t fireTimeLocal = 0;  // device-local wall-clock seconds
    };

    // While one is alive the phone log gathers its lines and writes them in one append at the end
    // (a save schedules several notifications).
    class LogBatch {
    public:
        LogBatch();
        ~LogBatch();
        LogBatch(const LogBatch&) = delete;
        LogBatch& operator=(const LogBatch&) = delete;
    };

    // Editor-set: rows "id" (a kind's member name), "Title", "Text".
    const ContentDataTable* notificationsData = nullptr;

    void OnCreate() override;
    // Cancels what is pending, registers the channel and reads the texts. A row whose id is no
    // kind, or a kind twice, fails.
    void OnFirstFrame() override;

    // Nothing for seconds <= 0. A single notification (allowMultiple false) replaces the pending
    // one of its kind.
    void ScheduleMobileNotification(MobileNotificationType notificationType, float timeToPushNotification,
                                    bool allowMultiple);
    static void CancelAllNotifications();

    // The start-up check of the texts table: every row names a kind once, and every kind has a row.
    static std::vector<std::string> TableProblems(const ContentDataTable& table);

    const std::vector<Notification>& Pending() const { return pending; }

private:
    std::map<MobileNotificationType, MobileNotificationData> _mobileNotifications;
    std::vector<Notification> pending;
    bool channelRegistered = false;

    friend class Static_Managers;  // the game reaches the live copy through the registry
    static inline platform::Ref<MobileNotificationsManager> live;
};
