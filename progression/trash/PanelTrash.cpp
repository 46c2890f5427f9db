/*
 * Runs one timed search from opening to payout. PanelOpen fills the board and starts the
 * countdown, OnFrame spends it, and TimeOut swaps the board's widgets for the time-out panel, from
 * where an extra minute can start the countdown again. PanelClose credits the backpack first and
 * then plays the animation, after which PanelCloseAction clears the board and releases the camera.
 * Rewards that arrive late are matched to their opening by number.
 */
#include "progression/trash/PanelTrash.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/trash/ManagerTrashSearch.h"
#include "progression/trash/TrashHandler.h"
#include "shelter/ManagerTokens.h"

std::string PanelTrash::CountdownText(float seconds) {
    // Fractions are floored, so 58.7 gives "00:58" and 59.2 gives "00 59". Minutes wrap at an
    // hour: 3600 seconds also reads "00:00".
    const double m = std::max(0.0, static_cast<double>(seconds));
    const int s = static_cast<int>(std::floor(std::fmod(m, 60.0)));
    const int min = static_cast<int>(std::fmod(std::floor(m / 60), 60.0));
    char text[16];
    std::snprintf(text, sizeof text, "%02d%c%02d", min, s % 2 == 0 ? ':' : ' ', s);
    return text;
}

void PanelTrash::OnCreate() {
    for (const auto& button : closeButtons)
        if (button) taps.push_back(button->onClick.Subscribe([this] { PanelClose(); }));
    if (timeOutCloseButton) taps.push_back(timeOutCloseButton->onClick.Subscribe([this] { PanelTimeOutClose(); }));
    if (buttonAddGetFreeMin && buttonAddGetFreeMin->button)
        taps.push_back(buttonAddGetFreeMin->button->onClick.Subscribe([this] {
            ManagerTokens* tokens = Static_Managers::ManagerTokens();
            // An extra minute can be asked for only while the clock stands still.
            if (!tokens || isClosing || timeIsRunning) return;
            tokens->AddExtraMinuteForTrashSearch(&gameObject(), [this, asked = opening] {
                // The state is tested again because the answer may come much later. If the player
                // has closed this board and opened another, the numbers differ and the new board
                // gets no minute.
                if (asked == opening && IsShown() && !isClosing && !timeIsRunning) AddExtraMinute();
            });
        }));
    if (buttonAddCollectAll && buttonAddCollectAll->button)
        taps.push_back(buttonAddCollectAll->button->onClick.Subscribe([this] {
            ManagerTokens* tokens = Static_Managers::ManagerTokens();
            if (!tokens || isClosing) return;
            // Blocks a second request while the first is pending. ShowUi makes the button usable
            // again.
            buttonAddCollectAll->button->SetInteractable(false);
            tokens->CollectAllRewards(&gameObject(), [this, asked = opening] {
                if (asked == opening && IsShown() && !isClosing && trashHandler) trashHandler->CollectAllRewards();
            });
        }));
}

void PanelTrash::OnDestroy() {
    taps.clear();
    leaving = {};
}

void PanelTrash::ShowUi(bool shown) {
    for (const auto& o : uiToHide)
        if (o) o->SetActive(shown);
    // Done for hiding as well as showing, so a collect-all that was disabled by a tap is ready
    // again after a time-out, an extra minute or a new opening.
    if (buttonAddCollectAll && buttonAddCollectAll->button) buttonAddCollectAll->button->SetInteractable(true);
}

void PanelTrash::OnEnable() { ShowUi(true); }

void PanelTrash::PanelOpen(const TrashButtonData& data) {
    if (ManagerCamera* camera = Static_Managers::ManagerCamera())
        camera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    // Raising the number at once makes rewards asked for by the previous opening stale.
    ++opening;
    isClosing = false;
    gameObject().SetActive(true);
    ShowUi(true);
    if (panelTrashTimeOut) panelTrashTimeOut->SetActive(false);
    if (trashHandler) trashHandler->FillUpContainer(data.Type, data.TrashAmount, data.BagLimit, data.Rewards);
    // Leaving the game with the board open keeps what the backpack holds.
    if (ManagerTrashSearch* chain = Static_Managers::ManagerTrashSearch())
        leaving = chain->Leaving.Subscribe([this] {
            if (trashHandler && IsShown()) trashHandler->CreditBackpack();
        });
    // Must be set before StartCountdown, which displays it straight away.
    timeLeft = data.CollectTime;
    StartCountdown();
}

void PanelTrash::StartCountdown() {
    // A speed of 0 holds the pulse still until DisplayTime finds the time short. The white colour
    // below likewise undoes the warning colour of an earlier run.
    tweenTimeScale = 0;
    pulsePhase = 0;
    timeIsRunning = true;
    if (timeText) timeText->color = platform::Color::White();
    DisplayTime(timeLeft);
}

void PanelTrash::OnFrame() {
    // One unit of phase is one way of the swing. At speed 1 and a duration of 0.6 s, the phase
    // reaches 1 after 0.6 s and the scale its peak of 1.1, then 1.2 s brings it back to 1.
    const float dt = platform::Time::DeltaTime();
    // The pulse: the timer swells to `strength` and back, each way in `pulseDuration`.
    pulsePhase += dt * tweenTimeScale / pulseDuration;
    if (!uiToHide.empty() && uiToHide.front()) {
        const float t = std::fmod(pulsePhase, 2.0f);
        // The second half of the cycle is mirrored, so a phase of 1.5 gives the same size as 0.5,
        // and the cosine eases both ends.
        const float swell = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * (t <= 1 ? t : 2 - t));
        const float scale = 1 + (strength - 1) * swell;
        uiToHide.front()->transform().localScale = {scale, scale, 1};
    }
    if (glow) {
        glowTurn += dt * 18;  // 180 degrees every 10 s
        glow->transform().localRotation = std::fmod(glowTurn, 360.0f);
    }
    // The pulse and glow above keep moving after the clock has stopped.
    if (!timeIsRunning) return;
    // The frame that crosses zero still shows 00:00; the time-out follows one frame later.
    if (timeLeft > 0) {
        timeLeft -= dt;
        DisplayTime(timeLeft);
    } else {
        TimeOut();
    }
}

void PanelTrash::DisplayTime(float seconds) {
    const float m = std::max(0.0f, seconds);
    // With a threshold of 5 the pulse starts at 11 seconds left and the colour changes at 6. The
    // speed jumps from 0 to 1 and then grows by 0.25 a second, reaching 2 after four seconds.
    if (m <= 2 * runningOutOfTimeThreshold + 1)
        tweenTimeScale = std::max(1.0f, tweenTimeScale + timeScaleIncreaser * platform::Time::DeltaTime());
    if (timeText) {
        if (m <= runningOutOfTimeThreshold + 1) timeText->color = runningOutOfTimeColor;
        timeText->SetText(CountdownText(m));
    }
}

void PanelTrash::TimeOut() {
    timeLeft = 0;
    DisplayTime(0);
    // Besides stopping OnFrame, this is what lets the extra-minute button accept a tap.
    timeIsRunning = false;
    if (panelTrashTimeOut) panelTrashTimeOut->SetActive(true);
    ShowUi(false);
}

void PanelTrash::AddExtraMinute() {
    // TimeOut left the time at 0, so the new countdown starts from 60 seconds, and StartCountdown
    // clears the warning colour and the pulse.
    timeLeft += 60;
    if (panelTrashTimeOut) panelTrashTimeOut->SetActive(false);
    ShowUi(true);
    StartCountdown();
}

void PanelTrash::PanelTimeOutClose() {
    if (isClosing) return;
    if (panelTrashTimeOut) panelTrashTimeOut->SetActive(false);
    PanelClose();
}

void PanelTrash::PanelClose() {
    if (isClosing || !IsShown()) return;
    // Set before anything else so that repeated taps and late video rewards are turned away while
    // the animation plays.
    isClosing = true;
    timeIsRunning = false;
    // The player's finds are theirs from the moment the board begins to close.
    if (trashHandler) trashHandler->CreditBackpack();
    if (!disappearAnimation) {
        PanelCloseAction();
        return;
    }
    // The reference is tested when the animation ends, so nothing is done for a panel that no
    // longer exists by then.
    closer.Close(*disappearAnimation, [self = platform::Ref<PanelTrash>(this)] {
        if (self) self->PanelCloseAction();
    });
}

void PanelTrash::PanelCloseAction() {
    if (trashHandler) trashHandler->CollectTrash();
    // Ends the hold on the Leaving hook, which the next PanelOpen takes anew.
    leaving = {};
    gameObject().SetActive(false);
    if (panelTrashTimeOut) panelTrashTimeOut->SetActive(false);
    isClosing = false;
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        // The lock is removed with the same type and owner that PanelOpen added it with; a
        // mismatch would leave the camera locked.
        camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        camera->SwallowTouch();
    }
}
