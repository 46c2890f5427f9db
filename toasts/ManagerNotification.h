#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/GameEventCallback.h"
#include "framework/events/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/RoutineRunner.h"
#include "toasts/ToastRow.h"
#include "toasts/ToastTarget.h"

class ContentDataTable;
class GameEvent;
class GameEventBus;
class ThisNotification;
namespace platform::ui {
class RectTransform;
}

// Raises, holds back and closes the toasts of the toast table as game events come. Toasts show
// only while the feature is open and the player's notification setting is on; nothing is saved.
class ManagerNotification : public platform::Component {
public:
    // Editor-set.
    const ContentDataTable* settings = nullptr;           // holds "notificationCD"
    const ContentDataTable* notificationsData = nullptr;  // the toast table
    platform::Ref<platform::ui::RectTransform> notificationPanel;  // the shown toasts, newest first
    std::string notificationPrefab;                        // the template of one toast

    // Reads the tables and registers one handler per row, and one for SELECT.
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Toasts held back by their start delay: row id to what the event was about.
    const std::map<std::string, ToastTarget>& Pending() const { return pending; }
    // The toasts on screen, newest first, closing ones included.
    std::vector<ThisNotification*> Shown() const;

private:
    void OnEvent(const ToastRow& row, GameEvent& e);
    void ShowNotification(const ToastRow& row, const ToastTarget& target);
    void ProcessPending();
    void OnSelect(GameEvent& e);
    bool Allowed() const;
    ThisNotification* ShownWithId(const std::string& id) const;
    void Listen(GameEventType type, GameEventCallback callback);

    std::vector<ToastRow> rows;
    std::map<std::string, ToastTarget> pending;
    std::int64_t startTime = 0;
    std::int64_t cooldown = 0;
    std::map<std::string, std::int64_t> lastTriggerTimes;
    platform::RoutineHandle pendingCheck;
    platform::Ref<GameEventBus> bus;
    std::vector<std::pair<GameEventType, GameEventCallback>> listening;
};
