#pragma once

#include <vector>

#include "combat/AttackGameEvent.h"
#include "combat/AttackManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Police raids, only while a party goes on: once per interval of frame time it rolls against the
// base chance times the party's size times a draw multiplier that grows with every failed roll,
// and on a win sends a squad sized by the hobo count at the highest room with defenders.
class PoliceAttackManager : public AttackManager {
public:
    // Editor-set: where the police come in and leave.
    platform::Ref<platform::GameObject> policeSpawnPoint;

    // The squad for this many hobos from the police templates (in table order): the largest
    // policemen first, each entry as many as fit in what is left (at least one), until the hobos
    // are matched or a policeman was too large for the rest. Empty when no template fits.
    static std::vector<AttackGameEvent::SpawnEntry> CalculateCombatUnits(const std::vector<FighterStatsTemplate>& table,
                                                                         int hobos);

    float DrawNo() const { return _drawNo; }

    bool FireAttackEvent() override;
    void SimulateAttack(const std::vector<std::shared_ptr<FighterStats>>& fighters) override;
    ThisRoom* GetRoomToAttack() override;
    bool RollWins(int roll) const override;
    void Restart() override;

protected:
    void MapEnemyAttackData() override;
    bool CanBeAttacked() const override;
    void AfterFailedRoll() override { _drawNo += attackData.ChanceIncreaser; }

private:
    // Party-goers plus hobos on a pill, read at every roll.
    static int PartySize();
    static bool IsPartyStarted();
    // The police come in and leave at their spawn point, together.
    bool Raid(AttackGameEvent::AttackGameEventData data, ThisRoom& room);

    float _drawNo = 1;
};
