/*
 * Runs the wait of one can and what a tap on it does. A timer is started by loading the saved
 * state or by the previous can handing over, OnFrame counts it down, and StopTimer marks the can
 * ready. A tap on a ready can draws its rewards, opens the panel and starts the next can, while a
 * tap on a waiting one toggles the speed-up button. The running can reports its id and time to the
 * chain manager. The cooldown variant waits for local midnight and then hands over by itself.
 */
#include "progression/trash/TrashButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/ManagerLootboxes.h"
#include "progression/trash/ManagerTrashSearch.h"
#include "progression/trash/PanelTrash.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerTokens.h"

std::string TrashButton::TimeText(float seconds) {
    const double m = std::max(0.0, static_cast<double>(seconds));
    const long long h = static_cast<long long>(std::floor(m / 3600));
    const int min = static_cast<int>(std::fmod(std::floor(m / 60), 60.0));
    const int s = static_cast<int>(std::floor(std::fmod(m, 60.0)));
    char text[48];
    // From one hour on the seconds are dropped: 3661 gives "01h 01min", while 75.9 gives "01min
    // 15s".
    if (h >= 1) std::snprintf(text, sizeof text, "%02lldh %02dmin", h, min);
    else std::snprintf(text, sizeof text, "%02dmin %02ds", min, s);
    return text;
}

const ContentRow* TrashButton::Row() const {
    const ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes();
    return lootboxes && lootboxes->trashCansData ? lootboxes->trashCansData->GetRow(trashCanId) : nullptr;
}

void TrashButton::InitTrashButton() {
    const ContentRow* row = Row();
    if (!row) {
        platform::Log::Error("The trash can \"" + trashCanId + "\" has no row in the trash-cans table.");
        return;
    }
    const ContentRow& r = *row;
    // The reward list starts empty and is filled when the can is opened. Without a table row the
    // method has already returned, so no tap handler is attached.
    trashButtonData = {trashCanId,       r["type"].ToText(),        r["trash_amount"].ToInt(), r["unlock_time"].ToFloat(),
                       r["collect_time"].ToFloat(), r["bag_limit"].ToInt(), {}};
    timeLeft = trashButtonData.UnlockTime;
    if (auto* button = gameObject().GetComponent<platform::ui::Button>())
        tap = button->onClick.Subscribe([this] {
            if (const ContentRow* can = Row()) SpeedUpTime(*can);
        });
    if (buttonAdd && buttonAdd->button)
        speedUpTap = buttonAdd->button->onClick.Subscribe([this] {
            if (ManagerTokens* tokens = Static_Managers::ManagerTokens())
                tokens->SpeedUpTrashSearchTime(&gameObject(), [this] { DecreaseTimeToSearchTrash(); });
        });
}

void TrashButton::OnDestroy() {
    tap = {};
    speedUpTap = {};
}

void TrashButton::LoadTrashSearchData(bool reset) {
    if (reset) {
        timeLeft = trashButtonData.UnlockTime;
    } else {
        const ManagerTrashSearch* chain = Static_Managers::ManagerTrashSearch();
        // In doubles: a damaged clock value must not overflow the subtraction.
        const double away = chain ? static_cast<double>(ManagerTime::Now()) - static_cast<double>(chain->LeavingGameTime) : 0;
        // Time away counts towards the wait: 600 seconds saved and 200 away leaves 400. With 900
        // away the result is -300, which OnFrame turns into a ready can.
        timeLeft = static_cast<float>((chain ? chain->CurrentTimeLeft : 0) - away);
    }
    RunTimer();
}

void TrashButton::RunDefaultTimer() {
    timeLeft = trashButtonData.UnlockTime;
    RunTimer();
}

void TrashButton::RunTimer() {
    timeIsRunning = true;
    if (timer) timer->SetActive(true);
    if (notificationCircle) notificationCircle->SetActive(false);
    // DisplayTime below overwrites the chain's saved time, so LoadTrashSearchData has to read that
    // value before it calls this.
    if (ManagerTrashSearch* chain = Static_Managers::ManagerTrashSearch()) chain->CurrentTrashCanId = trashCanId;
    DisplayTime(timeLeft);
}

void TrashButton::StopTimer() {
    timeLeft = 0;
    // Shown as 0 so that the chain also holds 0 and the can counts as ready when it is restored.
    DisplayTime(0);
    timeIsRunning = false;
    if (timer) timer->SetActive(false);
    if (notificationCircle) notificationCircle->SetActive(true);
    if (buttonAdd) buttonAdd->gameObject().SetActive(false);
}

void TrashButton::OnFrame() {
    if (!timeIsRunning) return;
    if (timeLeft > 0) {
        timeLeft -= platform::Time::DeltaTime();
        DisplayTime(timeLeft);
    } else {
        // Reached one frame after the time runs out, or on the first frame for a can restored with
        // none left.
        StopTimer();
    }
}

void TrashButton::DisplayTime(float seconds) {
    // The stored time is clamped here because the last step of a countdown can go below zero;
    // TimeText clamps its own copy.
    if (ManagerTrashSearch* chain = Static_Managers::ManagerTrashSearch()) chain->CurrentTimeLeft = std::max(0.0f, seconds);
    if (timeText) timeText->SetText(TimeText(seconds));
}

void TrashButton::HandOver() {
    gameObject().SetActive(false);
    if (TrashButton* next = nextTrashButtonReward.Get()) {
        next->gameObject().SetActive(true);
        // The next can starts with its full time, and its timer start moves the chain's current id
        // on to it. With no next can this one is simply hidden.
        next->RunDefaultTimer();
    }
}

void TrashButton::SpeedUpTime(const ContentRow& trashCanData) {
    if (!timeIsRunning) {
        ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes();
        // Rewards are drawn at the moment of opening and must be in the data before PanelOpen
        // reads them. Without a lootbox manager the can opens with an empty list.
        trashButtonData.Rewards = lootboxes ? lootboxes->DrawTrashCanRewards(trashCanData) : ManagerLootboxes::RewardList{};
        if (PanelTrash* panel = panelTrash.Get()) panel->PanelOpen(trashButtonData);
        HandOver();
        return;
    }
    ToggleSpeedUp();
}

void TrashButton::ToggleSpeedUp() {
    ThisButtonAdd* add = buttonAdd.Get();
    if (!add) return;
    // A second tap on a waiting can hides the offer again.
    const bool show = !add->gameObject().IsActiveSelf();
    add->gameObject().SetActive(show);
    if (!show) return;
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    const bool tokens = income && income->currentTokens() > 0;
    std::string text = std::string("SPEED UP  <sprite=") + (tokens ? "1" : "0") + ">";
    const ManagerTokens* payer = Static_Managers::ManagerTokens();
    // The "+ 50%" appears under the same condition by which DecreaseTimeToSearchTrash halves the
    // wait; at or below the interval the speed-up finishes it.
    if (payer && timeLeft > static_cast<float>(payer->finalSpeedUpInterval)) text += " + 50%";
    add->SetButtonText(text);
    if (!tokens) add->CheckAvailabilityAdd("");
}

void TrashButton::DecreaseTimeToSearchTrash() {
    const ManagerTokens* payer = Static_Managers::ManagerTokens();
    const float interval = payer ? static_cast<float>(payer->finalSpeedUpInterval) : 0;
    // The reward may arrive after the wait has ended, and then only the button is hidden. With an
    // interval of 300, 1000 seconds become 500, while 300 or less finish at once.
    if (timeIsRunning) {
        if (timeLeft > interval) {
            timeLeft /= 2;
            DisplayTime(timeLeft);
        } else {
            timeLeft = 0;
            DisplayTime(0);
            StopTimer();
        }
    }
    if (buttonAdd) buttonAdd->gameObject().SetActive(false);
}

float TrashButtonCooldown::CalculateSecondsToMidnight() {
    const std::int64_t utc = platform::Time::UtcNowSeconds();
    const std::int64_t local = utc + platform::Time::LocalOffsetSeconds(utc);
    // The second modulo keeps the result positive for local times before 1970: -1 becomes 86399.
    // The method thus returns 1 to 86400, a full day at midnight itself.
    const std::int64_t intoDay = ((local % 86400) + 86400) % 86400;
    return static_cast<float>(86400 - intoDay);
}

void TrashButtonCooldown::RunTimer() {
    // Whatever time was loaded or set before is replaced, since this wait depends on the device's
    // local clock alone.
    timeLeft = CalculateSecondsToMidnight();
    timeIsRunning = true;
    if (timer) timer->SetActive(true);
    if (ManagerTrashSearch* chain = Static_Managers::ManagerTrashSearch()) chain->CurrentTrashCanId = trashCanId;
    DisplayTime(timeLeft);
}

void TrashButtonCooldown::StopTimer() {
    timeLeft = 0;
    timeIsRunning = false;
    // Nothing has to be tapped here: the end of the wait itself brings on the next can.
    HandOver();
}
