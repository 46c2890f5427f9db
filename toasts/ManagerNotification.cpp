/*
 * Turns game events into toasts as the toast table says. Each table row gets a handler on the
 * event bus, and OnEvent then shows the row's toast, holds it back until its start delay has
 * passed, or closes the one on screen. Held-back toasts wait in a map that a routine checks once a
 * second, and both ways end in ShowNotification, which applies the cooldown. The handlers refer to
 * the stored rows by address, so the list of rows must stay unchanged while they are registered.
 */
#include "toasts/ManagerNotification.h"

#include <algorithm>
#include <exception>

#include "framework/content/ContentDataTable.h"
#include "framework/events/GameEvent.h"
#include "framework/events/GameEventBus.h"
#include "framework/registries/Static_Managers.h"
#include "framework/settings/SettingsManager.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/routines/Routine.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "toasts/ThisNotification.h"

namespace {

std::int64_t Now() { return platform::Time::UtcNowSeconds(); }

}  // namespace

void ManagerNotification::OnFirstFrame() {
    // Without the table or its row the cooldown stays 0, and a toast may then come again at once.
    cooldown = 0;
    if (settings)
        if (const ContentRow* row = settings->GetRow("notificationCD")) cooldown = (*row)["value"].ToLong();
    lastTriggerTimes.clear();
    pending.clear();
    startTime = Now();
    bus = Static_Managers::GameEventBus();
    if (!bus) {
        platform::Log::Error("The toasts have no event bus to listen to.");
        return;
    }
    rows.clear();
    if (notificationsData) {
        for (const ContentRow& row : notificationsData->data) {
            rows.push_back(ToastRow::Read(row));
            // ToastRow::Read has already fallen back to LOAD_DONE here; the name is parsed again
            // only to report it.
            if (!ParseGameEventType(row["event"].ToText()))
                platform::Log::Error("The toast \"" + rows.back().id + "\" names no event type (\"" + row["event"].ToText() +
                                     "\"); it shows when a game has loaded.");
        }
    }
    // rows is complete: the handlers keep its rows by address.
    for (const ToastRow& row : rows)
        Listen(row.event, GameEventCallback::From([this, &row](GameEvent& e) { OnEvent(row, e); }));
    Listen(GameEventType::SELECT, GameEventCallback::From([this](GameEvent& e) { OnSelect(e); }));
}

void ManagerNotification::OnDestroy() {
    // The handlers capture this object, so they must leave the bus before it goes. The bus may
    // have gone first, and then there is nothing to unregister from.
    if (GameEventBus* found = bus.Get())
        for (const auto& [type, callback] : listening) found->Unregister(type, callback);
    listening.clear();
}

void ManagerNotification::Listen(GameEventType type, GameEventCallback callback) {
    // Register comes before the move, which may leave the callback empty. The stored pair is what
    // OnDestroy needs to unregister.
    bus->Register(type, callback);
    listening.emplace_back(type, std::move(callback));
}

bool ManagerNotification::Allowed() const {
    // A missing manager counts as a no, so no toast shows until both are there.
    const ManagerFeaturesBlocker* features = Static_Managers::ManagerFeaturesBlocker();
    const SettingsManager* preferences = Static_Managers::SettingsManager();
    return features && features->GetIsFeatureIsUnlocked(Feature::Notifications) && preferences &&
           preferences->Notification();
}

std::vector<ThisNotification*> ManagerNotification::Shown() const {
    std::vector<ThisNotification*> shown;
    if (notificationPanel)
        for (platform::Transform* child : notificationPanel->transform().Children())
            if (auto* toast = child->gameObject().GetComponent<ThisNotification>()) shown.push_back(toast);
    return shown;
}

// A toast still playing its closing effect is found too, so a new one with the same id has to wait
// until it is destroyed.
ThisNotification* ManagerNotification::ShownWithId(const std::string& id) const {
    for (ThisNotification* toast : Shown())
        if (toast->id() == id) return toast;
    return nullptr;
}

void ManagerNotification::OnEvent(const ToastRow& row, GameEvent& e) {
    // A toast is news about the game, never part of it: whatever fails here stays here.
    try {
        if (!Allowed()) return;
        platform::GameObject* about = e.GetFocusTarget();
        // Every new event about the same target settles a held-back toast anew.
        if (const auto held = pending.find(row.id); held != pending.end() && held->second.Is(about)) pending.erase(held);
        ThisNotification* shown = ShownWithId(row.id);
        if (ToastRow::Matches(row.params, e)) {
            if (shown) return;
            // With a start time of 1000 and a delay of 60, an event at 1059 is held back and one
            // at 1060 shows its toast.
            if (Now() < startTime + row.startDelay) {
                // There is one entry per row, so a later event about another target replaces the
                // earlier one.
                pending[row.id] = ToastTarget::Of(about);
                // The loop ends once nothing is pending, so holding a toast back starts it anew;
                // stopping the old one first keeps two from running side by side.
                StopRoutine(pendingCheck);
                // The manager is passed as a parameter, which the coroutine keeps in its frame. A
                // lambda capture would die with the temporary lambda while the routine is still
                // waiting.
                pendingCheck = StartRoutine([](ManagerNotification& self) -> platform::Routine {
                    while (!self.pending.empty()) {
                        self.ProcessPending();
                        co_await platform::WaitSeconds(1);
                    }
                }(*this));
                return;
            }
            ShowNotification(row, ToastTarget::Of(about));
        } else if (shown && ToastRow::Matches(row.cancelParams, e)) {
            shown->Close();
        }
    } catch (const std::exception& failure) {
        platform::Log::Error("The toast \"" + row.id + "\" failed: " + failure.what());
    }
}

void ManagerNotification::ProcessPending() {
    // The ids are collected first, because erasing an entry inside the loop would invalidate the
    // iterator standing on it.
    std::vector<std::string> due;
    for (const auto& [id, target] : pending) {
        const auto row = std::ranges::find(rows, id, &ToastRow::id);
        if (row == rows.end()) {
            due.push_back(id);
            continue;
        }
        if (Now() < startTime + row->startDelay) continue;
        // The entry goes whether or not the toast can show now, so a toast that is not allowed at
        // this moment is dropped, not tried again.
        due.push_back(id);
        // The wait may have changed what holds: the feature, the setting, a toast of the id shown
        // meanwhile, or what it was about gone.
        if (Allowed() && !ShownWithId(id) && !target.Gone()) ShowNotification(*row, target);
    }
    for (const std::string& id : due) pending.erase(id);
}

void ManagerNotification::ShowNotification(const ToastRow& row, const ToastTarget& target) {
    if (!row.ignoreCd) {
        const std::int64_t now = Now();
        // With a cooldown of 300 and a last showing at 1000, events up to 1299 are refused and one
        // at 1300 passes. A refusal leaves the stored time alone, so repeated events do not
        // prolong the cooldown.
        if (const auto last = lastTriggerTimes.find(row.id); last != lastTriggerTimes.end() && now < last->second + cooldown)
            return;
        lastTriggerTimes[row.id] = now;
    }
    if (!notificationPanel) return;
    platform::GameObject& object = gameObject().GetWorld().Instantiate(notificationPrefab, &notificationPanel->transform());
    // Puts the newest toast first, the order that Shown returns and OnSelect relies on.
    object.transform().SetAsFirstSibling();
    auto* toast = object.GetComponent<ThisNotification>();
    if (!toast) {
        platform::Log::Error("The toast template \"" + notificationPrefab + "\" makes no toast.");
        gameObject().GetWorld().Destroy(&object);
        return;
    }
    toast->FillUp(row);
    toast->target = target;
}

void ManagerNotification::OnSelect(GameEvent& e) {
    platform::GameObject* about = e.GetFocusTarget();
    // One selection closes one toast, the newest about that target. Toasts already closing are
    // passed over, so a second selection reaches the next one. A selection without a target closes
    // a toast about nothing, as two absent targets count as equal.
    for (ThisNotification* toast : Shown())
        if (!toast->Closing() && toast->target.Is(about)) {
            toast->Close();
            return;
        }
}
