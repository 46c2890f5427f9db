#pragma once

#include <string>
#include <vector>

#include "framework/widgets/PanelCloser.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "progression/trash/TrashButtonData.h"

class ThisButtonAdd;
class TrashHandler;
class UIAppearEffectBase;
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

// The trash search popup: the board of an opened can with its countdown, which pulses ever
// faster near the end; at the end a time-out panel offers one more minute for a video. A
// collect-all, also for a video, fills the backpack. Closing credits the backpack at once.
class PanelTrash : public platform::Component {
public:
    platform::Ref<TrashHandler> trashHandler;
    platform::Ref<platform::ui::Text> timeText;
    std::vector<platform::Ref<platform::GameObject>> uiToHide;  // the first is the countdown
    platform::Ref<ThisButtonAdd> buttonAddGetFreeMin;
    platform::Ref<ThisButtonAdd> buttonAddCollectAll;
    platform::Ref<platform::GameObject> panelTrashTimeOut;
    platform::Color runningOutOfTimeColor{0.95f, 0.25f, 0.2f, 1};
    platform::Ref<platform::GameObject> glow;
    platform::Ref<UIAppearEffectBase> disappearAnimation;
    std::vector<platform::Ref<platform::ui::Button>> closeButtons;
    platform::Ref<platform::ui::Button> timeOutCloseButton;

    float runningOutOfTimeThreshold = 5;
    float pulseDuration = 0.6f;
    float strength = 1.1f;
    float timeScaleIncreaser = 0.25f;

    // "00:58", the colon blinking off on odd seconds ("00 59").
    static std::string CountdownText(float seconds);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void PanelOpen(const TrashButtonData& trashCanData);
    void PanelClose();
    void PanelTimeOutClose();

    float TimeLeft() const { return timeLeft; }
    bool TimeIsRunning() const { return timeIsRunning; }
    bool IsClosing() const { return isClosing; }
    float PulseSpeed() const { return tweenTimeScale; }
    bool IsShown() const { return gameObject().IsActiveSelf(); }

private:
    void StartCountdown();
    void DisplayTime(float seconds);
    void TimeOut();
    void AddExtraMinute();
    void PanelCloseAction();
    void ShowUi(bool shown);

    float timeLeft = 0;
    bool timeIsRunning = false;
    bool isClosing = false;
    float tweenTimeScale = 0;
    float pulsePhase = 0;
    float glowTurn = 0;
    // Each opening's number: a video's reward for an earlier opening finds another board.
    int opening = 0;
    PanelCloser closer;
    std::vector<platform::Subscription> taps;
    platform::Subscription leaving;
};
