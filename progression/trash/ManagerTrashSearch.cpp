/*
 * Decides which can of the chain is shown and with how much time. Restore stores the saved fields
 * and passes the id to EnableLastTrashCan, which prepares the buttons, activates one can and lets
 * it load its timer. The running button writes its id and remaining time back into the same
 * fields, so they hold the current state as well as the restored one.
 */
#include "progression/trash/ManagerTrashSearch.h"

#include <cmath>

#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "progression/trash/TrashButton.h"

namespace {
constexpr std::int64_t kTicksPerDay = 86400 * platform::nrbf::DateTime::kTicksPerSecond;
}

const char* ManagerTrashSearch::CanId(TrashCanId id) {
    switch (id) {
    case TrashCanId::CooldownCan: return "cooldown_can";
    case TrashCanId::SmallCan: return "small_can";
    case TrashCanId::MediumCan: return "medium_can";
    case TrashCanId::LargeCan: break;
    }
    return "";
}

void ManagerTrashSearch::OnCreate() { Static_Managers::Publish(*this); }

void ManagerTrashSearch::OnFirstFrame() { InitButtons(); }

void ManagerTrashSearch::InitButtons() {
    // Runs once, from the first frame or from EnableLastTrashCan, whichever comes first. A second
    // pass would set the buttons back to their full unlock time and lose a resumed countdown.
    if (buttonsReady) return;
    buttonsReady = true;
    for (const auto& button : trashButtons)
        if (button) button->InitTrashButton();
}

platform::nrbf::DateTime ManagerTrashSearch::LocalNow() {
    const std::int64_t utc = platform::Time::UtcNowSeconds();
    const std::int64_t local = utc + platform::Time::LocalOffsetSeconds(utc);
    return {platform::nrbf::DateTime::kUnixEpochTicks + local * platform::nrbf::DateTime::kTicksPerSecond,
            platform::nrbf::DateTimeKind::Local};
}

bool ManagerTrashSearch::IsNewDay() const {
    // Whole day numbers are compared, not elapsed time: 23:59 to 00:01 is a new day after two
    // minutes. A clock set back gives a negative difference and no new day, and the default date
    // of 0 ticks counts as long past.
    return LocalNow().ticks / kTicksPerDay - LeavingGameDate.ticks / kTicksPerDay >= 1;
}

void ManagerTrashSearch::EnableLastTrashCan(std::string trashCanId, bool reset) {
    // The buttons need their table data here, since a reset below copies the unlock time from it.
    InitButtons();
    const bool newDay = IsNewDay();
    if (newDay || reset) trashCanId = CanId(TrashCanId::SmallCan);
    TrashButton* shown = nullptr;
    for (const auto& button : trashButtons)
        if (button && button->trashCanId == trashCanId && !shown) shown = button.Get();
    if (!shown && trashCanId != CanId(TrashCanId::SmallCan)) {
        // A can this scene no longer holds: the chain starts again rather than showing nothing.
        platform::Log::Error("The saved trash can \"" + trashCanId + "\" is unknown; the small can is shown.");
        // The repeated call asks for the small can, which fails the test above, so this recurses
        // once at most.
        EnableLastTrashCan(CanId(TrashCanId::SmallCan), true);
        return;
    }
    for (const auto& button : trashButtons)
        if (button) button->gameObject().SetActive(button.Get() == shown);
    if (shown) shown->LoadTrashSearchData(reset || newDay);
    else platform::Log::Error("No trash can is the small can: the chain shows no can.");
}

void ManagerTrashSearch::ResetTrashCanTimer() { EnableLastTrashCan("", true); }

void ManagerTrashSearch::Restore(const std::optional<std::string>& trashCanId, float timeLeft,
                                 std::int64_t leavingGameTime, platform::nrbf::DateTime leavingGameDate) {
    // An infinite time would never count down. With 0 in its place the can is ready on its first
    // frames.
    if (!std::isfinite(timeLeft)) {
        platform::Log::Error("The saved trash can's time left is no number; the can is ready.");
        timeLeft = 0;
    }
    // The fields must be set before the last call: the new-day test and the button's timer both
    // read them.
    CurrentTrashCanId = trashCanId.value_or(CanId(TrashCanId::SmallCan));
    CurrentTimeLeft = timeLeft;
    LeavingGameTime = leavingGameTime;
    LeavingGameDate = leavingGameDate;
    EnableLastTrashCan(CurrentTrashCanId, false);
}
