#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"

class ContentDataTable;
class ManagerIncome;
class ManagerObjectRooms;
class ThisBar;
class ThisRoom;

// A surplus of tobacco makes fires: while the tobacco bar is past its full mark, a room is tried at
// a fixed interval, with a chance that falls with every room already burning. A fire smoulders,
// then burns; its room's hobos panic and lose HP at an interval. Steps by the whole clock seconds
// since the last step, so a closed game is caught up in one step (one damage hit and one fire try
// at most).
class ManagerEventsTabaco : public platform::Component {
public:
    std::vector<platform::Ref<ThisRoom>> roomsInFire;  // pending or burning, in the order set on fire
    platform::Hook<> FireStarted;
    // A room's fire went out after hobos fought it or water was poured on it.
    platform::Hook<> FirePutOut;
    // A room was set on fire: the destroy popup showing it closes.
    static inline platform::Hook<ThisRoom&> RoomSetOnFire;

    // Editor-set; the published managers when left unset.
    platform::Ref<ManagerIncome> managerIncome;
    platform::Ref<ManagerObjectRooms> managerObjectRooms;
    const ContentDataTable* settingsData = nullptr;

    std::int64_t lastUpdateTime = 0;  // Unix seconds of the last step; 0 = none yet (saved)
    float _lastFireDmgTime = 0;       // seconds toward the next damage hit
    float _lastFireTry = 0;           // seconds toward the next fire try
    platform::Ref<ThisBar> _barTabaco;
    float _fireChance = 0;               // percent
    float _fireFrequencyTimeSec = 0;
    float _fireChanceDivisor = 1;        // once per room already burning
    float _fireDeltaTimeMultiplier = 1;  // burn-down of a fought place
    float _fireLifeTimeSec = 0;
    float _decreaseHpByFire = 0;
    float _decreaseHpByFireTimeSec = 0;
    float _waitForFireTimeSec = 0;

    // Fails naming the key when a row is missing or makes no fire: a divisor of 0 or below, a
    // negative interval or life.
    static void ValidateSettings(const ContentDataTable& settings);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // The room smoulders (or, instant, catches at once) and joins the list.
    void MakeFireInRoom(ThisRoom& room, bool instant);
    void TickTime(float deltaTime);
    std::vector<platform::GameObject*> GetRoomsInFire() const;
    bool IsInFire(const ThisRoom& room) const;
    float GetFireDeltaTimeMultiplier() const { return _fireDeltaTimeMultiplier; }

private:
    void TickFireTime(float dt);
    void HumansTakeDamage(float dt);
    void EventTabacoDecision(float dt);
    ThisRoom* GetRoomForFire() const;
    // A room replaced by an upgrade or merge leaves the list; a burning one sets its successor on fire.
    void OnRoomTakenOver(ThisRoom& old, ThisRoom& now);

    platform::Subscription takenOver;
};
