#pragma once

#include <map>
#include <optional>
#include <vector>

#include "combat/FighterStats.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"

class CombatGroup;
class Fighter;
class RoomCombatController;

// One fighting spot of a room: hobos in its ally group face enemies in its enemy group. It plays a
// turn timeline built from the first fighters' attack intervals, blow by blow; a kill retargets
// the killer or, once its side holds the place, reports the room won or moves the winners on.
class CombatPlace final : public platform::Component {
public:
    // One entry of the timeline: the side whose fighters strike, and when (in turn-time units).
    struct GroupWithInitiative {
        SlotGroup Group = SlotGroup::AllyGroup;
        float Initiative = 0;
    };
    using Step = std::vector<GroupWithInitiative>;

    // Twenty ally turns against the enemy turns up to the first at or after the last ally turn,
    // in time order; at equal times the higher fighter id goes first. Fails with an
    // invalid_argument when the enemy interval is not above 0.
    static std::vector<Step> BuildTimeline(float allyInterval, FighterType allyId, float enemyInterval,
                                           FighterType enemyId);

    platform::Ref<RoomCombatController> CurrentRoomCombatController;

    void OnCreate() override;

    const std::map<SlotGroup, CombatGroup*>& CombatGroupsDictionary() const { return groups; }
    CombatGroup* Group(SlotGroup side) const;
    // Some slot of either group is occupied.
    bool IsAssigned() const;
    // Every fighter standing here loses its slot and opponent.
    void ClearSlots();
    // The timeline from the fighters standing here now; with a side empty the room's fight is left.
    void CalculateCombatQueue();
    // (Re)starts the fight on the timeline, once one was built.
    void RunCombatQueue();
    void StopFightingSequence();
    const std::optional<std::vector<Step>>& CombatQueue() const { return combatQueue; }

private:
    platform::Routine RunCombatSequence(std::vector<Step> attackQueue);
    // The killer's opponent is gone: the next one here, else the place is won.
    platform::Routine HandleDeadOpponent(platform::Ref<Fighter> killer, platform::Ref<Fighter> dead);
    // The fighter's side holds this place: the room is won, or the winners go to the next place.
    platform::Routine PlaceWon(platform::Ref<Fighter> winner);
    platform::Routine MoveWinnersTo(platform::Ref<CombatPlace> next, SlotGroup side);
    // The fighter's opponent if it still fights, else the first fighting one of the other side here.
    Fighter* LivingOpponent(Fighter& fighter) const;

    std::map<SlotGroup, CombatGroup*> groups;
    platform::RoutineHandle CombatSequence;
    std::optional<std::vector<Step>> combatQueue;
};
