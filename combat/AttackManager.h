#pragma once

#include <vector>

#include "combat/AttackGameEvent.h"
#include "combat/IAttackSimulator.h"
#include "platform/core/Component.h"

class ContentDataTable;
class ThisRoom;
namespace platform {
class Random;
}

// The tuning of one attack scheduler.
struct EnemyAttackData {
    float AttackChance = 0;     // percent at the first roll (animals); per party-goer (police)
    float TimeInterval = 0;     // seconds of frame time between two rolls
    float ChanceIncreaser = 0;  // added after every failed roll
};

// An attack scheduler: once per interval of scaled frame time it rolls a number from 0 to 99
// against a chance that grows with every failed roll, and on a win starts an attack. Once an
// attack has started the timer and the chance start again, so the next one comes an interval
// after it. The timer is not saved: every run starts it at 0.
class AttackManager : public platform::Component, public IAttackSimulator {
public:
    // Editor-set: the settings table ("id", "value").
    const ContentDataTable* settingsData = nullptr;
    // The source of the rolls; the game's shared one when unset.
    platform::Random* random = nullptr;

    float AttackTimer = 0;
    EnemyAttackData attackData;

    // The three rows, the interval given in minutes. Fails naming a missing row or a value the
    // scheduler cannot use (a chance or increase below 0, an interval not above 0).
    static EnemyAttackData ReadAttackData(const ContentDataTable& settings, const char* chance, const char* interval,
                                          const char* increaser);

    void OnFirstFrame() override;
    void OnFrame() override;

    // Whether this roll (0 to 99) starts an attack now.
    virtual bool RollWins(int roll) const = 0;
    // The timer and the chance start again, as after an attack has started.
    virtual void Restart() = 0;

protected:
    virtual void MapEnemyAttackData() = 0;
    // Whether a roll may come now: the feature is unlocked (counted now), no attack is running,
    // and what else the scheduler waits for.
    virtual bool CanBeAttacked() const = 0;
    virtual void AfterFailedRoll() = 0;

    platform::Random& Rng() const;
    // Dispatches the attack on the room, focused on it, the police walking in together or the
    // animals one by one; true when the shelter is then under attack.
    static bool Send(AttackGameEvent::AttackGameEventData data, ThisRoom& room, bool concurrently);
    static bool ShelterAttacked();
    static int TotalHobos();
    // Of the rooms with living hobos and no fire (top floor first, then left to right) the first
    // or the last; none when there is no such room.
    static ThisRoom* RoomInAttackOrder(bool last);
    // The room this scheduler goes for, while the attack manager is there and no attack runs.
    ThisRoom* FreeTarget();

private:
    void ManageAttackConditions();
};
