#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "progression/trash/TrashButtonData.h"

class ContentRow;
class PanelTrash;
class ThisButtonAdd;
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

// One can of the trash-can chain: counts down its unlock time while it is the shown can, then
// waits, ready, for a tap that draws its finds, opens the search and starts the next can.
// A tap while it counts shows or hides its speed-up button.
class TrashButton : public platform::Component {
public:
    std::string trashCanId;
    platform::Ref<TrashButton> nextTrashButtonReward;
    platform::Ref<platform::GameObject> timer;
    platform::Ref<platform::GameObject> notificationCircle;
    platform::Ref<PanelTrash> panelTrash;
    platform::Ref<platform::ui::Text> timeText;
    platform::Ref<ThisButtonAdd> buttonAdd;

    // "05min 09s", or "02h 05min" from an hour on.
    static std::string TimeText(float seconds);

    void OnFrame() override;
    void OnDestroy() override;

    virtual void InitTrashButton();
    virtual void RunTimer();
    virtual void StopTimer();
    // The saved time left less the time the game was closed, or the full unlock time.
    void LoadTrashSearchData(bool reset);
    void RunDefaultTimer();
    void SpeedUpTime(const ContentRow& trashCanData);
    void DecreaseTimeToSearchTrash();
    const std::string& GetTrashCanId() const { return trashCanId; }

    float TimeLeft() const { return timeLeft; }
    bool TimeIsRunning() const { return timeIsRunning; }
    const TrashButtonData& Data() const { return trashButtonData; }

protected:
    void DisplayTime(float seconds);
    // Hides this can and starts the next one with its full unlock time.
    void HandOver();

    float timeLeft = 0;
    bool timeIsRunning = false;
    TrashButtonData trashButtonData;

private:
    const ContentRow* Row() const;
    void ToggleSpeedUp();

    platform::Subscription tap, speedUpTap;
};

// The waiting can: counts down to the next local midnight, then hands over to the next can.
class TrashButtonCooldown : public TrashButton {
public:
    void InitTrashButton() override {}
    void RunTimer() override;
    void StopTimer() override;
    static float CalculateSecondsToMidnight();
};
