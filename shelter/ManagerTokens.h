#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"

class ContentDataTable;
class ManagerIncome;
class ThisRoomProduction;
class ThisHuman;

namespace platform {
class GameObject;
}

// Pays the game's paid actions with one token or, without tokens, with a rewarded video. Each
// placement remembers its target and effect; the effect applies when the token is spent, or when
// the reward of the video shown for it arrives.
class ManagerTokens : public platform::Component {
public:
    static constexpr int SECS_IN_MIN = 60;
    using Effect = std::function<void()>;

    platform::Ref<ManagerIncome> managerIncome;
    const ContentDataTable* settings = nullptr;  // "finalSpeedUpInterval"
    std::int64_t finalSpeedUpInterval = 0;       // seconds
    platform::Ref<ThisRoomProduction> selectedRoomProduction;
    // Raised after a batch was sped up: an open room panel sets itself up again.
    platform::Hook<> roomProductionSpedUp;

    void OnCreate() override;
    void OnFirstFrame() override;

    // The entry of a placement paid with a token or a video ("SpeedUpLearn", "SpeedUpRoom",
    // "SpeedUpScavenger", "DoubleCollectResources", "DestroyBuilding", "BuySlot", "BuyShop",
    // "SpeedUpTrash"). With a target the effect applies only while the target exists.
    void PayFor(const std::string& placement, platform::GameObject* target, Effect effect, bool forceAd = false);
    // The entry of a placement paid with a video only ("AddTimeTrash", "CollectAllTrashes").
    void WatchFor(const std::string& placement, platform::GameObject* target, Effect effect);

    // "SpeedUpRoom": the batch of the room is sped up when the token is spent or the video pays.
    void SpeedUpRoomProductionTime(ThisRoomProduction& room);
    void SpeedUpRoomProductionTimeApply();
    // "SpeedUpScavenger": the trip of this hobo, the one it was bought for, is sped up.
    void SpeedUpScavengersTime(ThisHuman& human);
    void DestroyBuilding(Effect action) { PayFor("DestroyBuilding", nullptr, std::move(action)); }
    // The trash search's three placements, each bound to the object it is paid for when it is asked.
    void SpeedUpTrashSearchTime(platform::GameObject* can, Effect callback) {
        PayFor("SpeedUpTrash", can, std::move(callback));
    }
    void AddExtraMinuteForTrashSearch(platform::GameObject* popup, Effect callback) {
        WatchFor("AddTimeTrash", popup, std::move(callback));
    }
    void CollectAllRewards(platform::GameObject* popup, Effect callback) {
        WatchFor("CollectAllTrashes", popup, std::move(callback));
    }

    void TokenOrWatchAd(const std::string& placementName);
    void WatchAdd(const std::string& placementName);
    // A granted reward: applies the effect remembered when its video was shown, once.
    void ApplyRevard(const std::string& placementName);

    // Speed-up of a job that is progress done (0..1) of secondsTotal: it finishes when what
    // remains is within finalSpeedUpInterval, otherwise half of what remains is done.
    float SpeedUpProgress(float progress, float secondsTotal) const;

private:
    struct Remembered {
        Effect effect;
        platform::Ref<platform::GameObject> target;
        bool targeted = false;
    };

    void Remember(const std::string& placement, platform::GameObject* target, Effect effect);
    static void Apply(const Remembered& remembered);
    ManagerIncome& Income() const;

    std::map<std::string, Remembered> remembered;
    // Per placement, the actions whose videos are showing, oldest first.
    std::map<std::string, std::deque<Remembered>> awaitingReward;
    platform::Subscription rewards;
};
