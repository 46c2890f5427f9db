#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/nrbf/DateTime.h"

class TrashButton;

// The trash-can chain: one can of it shown at a time, its countdown resumed from the save, and the
// chain back at the small can on a new local day.
class ManagerTrashSearch : public platform::Component {
public:
    enum class TrashCanId { CooldownCan = 0, SmallCan = 1, MediumCan = 2, LargeCan = 3 };
    static const char* CanId(TrashCanId id);

    std::vector<platform::Ref<TrashButton>> trashButtons;

    std::string CurrentTrashCanId;
    float CurrentTimeLeft = 0;
    std::int64_t LeavingGameTime = 0;  // the game clock at the last save
    platform::nrbf::DateTime LeavingGameDate{0, platform::nrbf::DateTimeKind::Local};

    // Raised when the game is left (focus lost or quit), before it is saved: an open search credits
    // its backpack, so the save holds the finds whether or not the player comes back.
    platform::Hook<> Leaving;

    void OnCreate() override;
    void OnFirstFrame() override;

    // Shows the can of that id (the small can on a new day or a reset) and resumes its timer. An id
    // that no can carries falls back to the small can with its full time, with a log line.
    void EnableLastTrashCan(std::string trashCanId, bool reset);
    void ResetTrashCanTimer();
    // The saved record: a missing id counts as the small can's.
    void Restore(const std::optional<std::string>& trashCanId, float timeLeft, std::int64_t leavingGameTime,
                 platform::nrbf::DateTime leavingGameDate);
    // The device's local wall clock now, as a local date of the save.
    static platform::nrbf::DateTime LocalNow();

private:
    bool IsNewDay() const;
    void InitButtons();

    bool buttonsReady = false;
};
