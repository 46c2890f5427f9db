/*
 * Plays the fight between the two groups of one place. CalculateCombatQueue builds a timeline from
 * the fighters standing here, and RunCombatQueue starts a routine that goes through it blow by
 * blow. A kill, or the end of the timeline, leads to a new timeline while both sides still have
 * fighters; otherwise PlaceWon reports the room won or sends the winners to another place.
 * Fighters, slots and opponents point at each other, so these links have to change together.
 * Simulated fights take the same path without the pauses and walks.
 */
#include "combat/CombatPlace.h"

#include <algorithm>
#include <stdexcept>

#include "combat/CombatGroup.h"
#include "combat/CombatSlot.h"
#include "combat/Fighter.h"
#include "combat/RoomCombatController.h"
#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"

namespace {
constexpr int ALLY_TURNS = 20;
constexpr float PLACE_WON_WAIT = 1.5f;

bool Simulated() {
    const ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
    return manager && manager->IsSimulated;
}
}  // namespace

// With an ally interval of 2 and an enemy interval of 3, allies strike at 2, 4 and so on up to 40,
// and enemies at 3, 6 and so on up to 42, the first time not below 40. Time 6 belongs to both
// sides and becomes one step with two entries.
std::vector<CombatPlace::Step> CombatPlace::BuildTimeline(float allyInterval, FighterType allyId,
                                                          float enemyInterval, FighterType enemyId) {
    std::vector<GroupWithInitiative> entries;
    for (int i = 1; i <= ALLY_TURNS; ++i)
        entries.push_back({SlotGroup::AllyGroup, allyInterval * static_cast<float>(i)});
    const float last = entries.back().Initiative;
    float v = 0;
    for (int j = 1; v < last; ++j) {
        // An interval of 0 would leave v at 0 and the loop would not end. The negated test refuses
        // NaN too.
        if (!(enemyInterval > 0)) throw std::invalid_argument("attackInterval cannot be less or equal 0");
        // Multiplied rather than summed, so rounding errors don't pile up; turns share a step when
        // their times are exactly equal.
        v = enemyInterval * static_cast<float>(j);
        entries.push_back({SlotGroup::EnemyGroup, v});
    }
    const auto id = [&](SlotGroup side) { return static_cast<int>(side == SlotGroup::AllyGroup ? allyId : enemyId); };
    // With equal times and equal ids the stable sort keeps the order of insertion, so the ally
    // goes first.
    std::stable_sort(entries.begin(), entries.end(), [&](const GroupWithInitiative& a, const GroupWithInitiative& b) {
        if (a.Initiative != b.Initiative) return a.Initiative < b.Initiative;
        return id(a.Group) > id(b.Group);
    });
    std::vector<Step> steps;
    for (const GroupWithInitiative& entry : entries) {
        // Looking at the last step is enough, because sorting has put equal times next to each
        // other.
        if (steps.empty() || steps.back().front().Initiative != entry.Initiative) steps.emplace_back();
        steps.back().push_back(entry);
    }
    return steps;
}

void CombatPlace::OnCreate() {
    for (const SlotGroup side : {SlotGroup::AllyGroup, SlotGroup::EnemyGroup}) {
        const char* name = side == SlotGroup::AllyGroup ? "AllyGroup" : "EnemyGroup";
        for (platform::Transform* child : transform().Children())
            if (child->gameObject().name == name)
                if (auto* group = child->gameObject().GetComponent<CombatGroup>()) groups[side] = group;
    }
}

// A side whose child object or group component is missing gives nullptr, so callers have to test
// for it.
CombatGroup* CombatPlace::Group(SlotGroup side) const {
    const auto found = groups.find(side);
    return found == groups.end() ? nullptr : found->second;
}

bool CombatPlace::IsAssigned() const {
    return std::ranges::any_of(groups, [](const auto& entry) { return entry.second->FirstFighter() != nullptr; });
}

// The link is cut from both ends, so a fighter can't go on pointing at a slot that has been given
// to another.
void CombatPlace::ClearSlots() {
    for (const SlotGroup side : {SlotGroup::EnemyGroup, SlotGroup::AllyGroup})
        if (CombatGroup* group = Group(side))
            for (CombatSlot* slot : group->CombatSlots()) {
                Fighter* fighter = slot->FighterInSlot.Get();
                if (!fighter) continue;
                fighter->Opponent = nullptr;
                fighter->CurrentSlot = nullptr;
                slot->FighterInSlot = nullptr;
            }
}

void CombatPlace::CalculateCombatQueue() {
    // The first fighter's interval and id stand for the whole side: everyone in the group strikes
    // at that pace.
    const Fighter* ally = Group(SlotGroup::AllyGroup) ? Group(SlotGroup::AllyGroup)->FirstFighter() : nullptr;
    const Fighter* enemy = Group(SlotGroup::EnemyGroup) ? Group(SlotGroup::EnemyGroup)->FirstFighter() : nullptr;
    if (!ally || !enemy) {
        if (CurrentRoomCombatController) CurrentRoomCombatController->LeaveCombatInRoom();
        return;
    }
    combatQueue = BuildTimeline(ally->FighterStats->AttackInterval, ally->FighterStats->Id,
                                enemy->FighterStats->AttackInterval, enemy->FighterStats->Id);
}

void CombatPlace::RunCombatQueue() {
    if (!combatQueue) return;
    // The old sequence is stopped first, so two never play on one place. A running sequence also
    // reaches this call itself to start its successor, and does nothing more afterwards.
    StopRoutine(CombatSequence);
    CombatSequence = StartRoutine(RunCombatSequence(*combatQueue));
}

void CombatPlace::StopFightingSequence() { StopAllRoutines(); }

// May change the fighter's opponent and facing as well as returning the result. When nobody on the
// other side fights, the old opponent is left as it was.
Fighter* CombatPlace::LivingOpponent(Fighter& fighter) const {
    if (Fighter::Fights(fighter.Opponent.Get())) return fighter.Opponent.Get();
    CombatGroup* other = Group(fighter.OpponentSlotGroup());
    Fighter* next = other ? other->FirstFighting() : nullptr;
    if (next) {
        fighter.Opponent = next;
        fighter.RotateTowardsOpponent();
    }
    return next;
}

// The timeline is taken by value, because CalculateCombatQueue can replace combatQueue while this
// routine is still walking through its steps.
platform::Routine CombatPlace::RunCombatSequence(std::vector<Step> attackQueue) {
    const platform::Ref<CombatPlace> self = this;
    if (!Simulated())
        co_await platform::WaitUntil([] {
            const ShelterAttackManager* manager = Static_Managers::ShelterAttackManager();
            return !manager || !manager->IsChangingRoomInProgress;
        });
    for (const Step& step : attackQueue) {
        if (!self) co_return;
        if (!Simulated()) co_await platform::WaitSeconds(platform::Random::Shared().Range(0.5f, 1.0f));
        for (const GroupWithInitiative& entry : step) {
            CombatGroup* group = self ? Group(entry.Group) : nullptr;
            if (!group) co_return;
            for (CombatSlot* slot : group->CombatSlots()) {
                if (!self) co_return;
                // A copy of the reference, since the slot may be emptied or given to someone else
                // during the waits below.
                const platform::Ref<Fighter> fighter = slot->FighterInSlot;
                if (!Fighter::Fights(fighter.Get())) continue;
                // An opponent killed by someone else is not waited on: the next living one is.
                platform::Ref<Fighter> opponent = LivingOpponent(*fighter);
                if (!opponent) continue;
                if (!Simulated()) {
                    // Also wakes when either of the two stops fighting; waiting for readiness
                    // alone could hang on a fighter that fell on its way.
                    co_await platform::WaitUntil([&] {
                        return !Fighter::Fights(fighter.Get()) || !Fighter::Fights(opponent.Get()) ||
                               (fighter->IsReadyToFight && opponent->IsReadyToFight);
                    });
                    if (self && Fighter::Fights(fighter.Get()) && Fighter::Fights(opponent.Get()))
                        co_await platform::WaitSeconds(0.5);
                    // Things may have changed during the waits, so the pair is tested again before
                    // the blow. This fighter's turn is then dropped and the next slot follows.
                    if (!self || !Fighter::Fights(fighter.Get()) || !Fighter::Fights(opponent.Get())) continue;
                }
                co_await fighter->Attack(opponent);
                // DeathHandled lets a death be dealt with once, even if more than one fighter was
                // striking at the same opponent.
                if (!self || !fighter || !opponent || opponent->IsAlive() || opponent->DeathHandled) continue;
                co_await HandleDeadOpponent(fighter, opponent);
                // The rest of this timeline is dropped after a kill: a new one has been started,
                // or the place has been won.
                co_return;
            }
        }
    }
    if (!self) co_return;
    // A frame between two timelines: a fight where nobody could strike does not spin in place.
    co_await platform::NextFrame();
    if (!self) co_return;
    Fighter* ally = Group(SlotGroup::AllyGroup)->FirstFighting();
    Fighter* enemy = Group(SlotGroup::EnemyGroup)->FirstFighting();
    if (ally && enemy) {
        CalculateCombatQueue();
        RunCombatQueue();
    } else if (ally || enemy) {
        // The other side fell outside the blows here: this side holds the place all the same.
        co_await PlaceWon(ally ? ally : enemy);
    }
}

platform::Routine CombatPlace::HandleDeadOpponent(platform::Ref<Fighter> killer, platform::Ref<Fighter> dead) {
    const platform::Ref<CombatPlace> self = this;
    dead->DeathHandled = true;
    // Emptied before the search below and before the new timeline, which takes its interval from
    // the first occupied slot.
    if (dead->CurrentSlot) dead->CurrentSlot->FighterInSlot = nullptr;
    if (Fighter* next = Group(dead->OwnSlotGroup()) ? Group(dead->OwnSlotGroup())->FirstFighting() : nullptr) {
        killer->Opponent = next;
        killer->RotateTowardsOpponent();
        CalculateCombatQueue();
        RunCombatQueue();
        co_return;
    }
    co_await PlaceWon(killer);
}

platform::Routine CombatPlace::PlaceWon(platform::Ref<Fighter> winner) {
    const platform::Ref<CombatPlace> self = this;
    // The side and type are read before the first wait, because the winner may no longer exist
    // after it.
    const SlotGroup side = winner->OwnSlotGroup();
    const SlotGroup other = winner->OpponentSlotGroup();
    const EnemyType winnerType = winner->FighterStats->Type;
    if (!Simulated()) co_await platform::WaitSeconds(PLACE_WON_WAIT);
    RoomCombatController* controller = self ? CurrentRoomCombatController.Get() : nullptr;
    if (!controller) co_return;
    if (controller->AreAllOpponentsDefeated(other)) {
        if (ShelterAttackManager* manager = Static_Managers::ShelterAttackManager()) manager->HandleWinningFighters(winnerType);
        co_return;
    }
    if (!Simulated()) co_await platform::WaitSeconds(PLACE_WON_WAIT);
    // Fetched again, as the place or its controller may have gone during the second wait.
    controller = self ? CurrentRoomCombatController.Get() : nullptr;
    if (!controller) co_return;
    for (CombatPlace* place : controller->CombatPlaces()) {
        if (place == this || !place->IsAssigned()) continue;
        if (place->Group(other) && place->Group(other)->FirstFighting()) co_await MoveWinnersTo(place, side);
        co_return;
    }
}

platform::Routine CombatPlace::MoveWinnersTo(platform::Ref<CombatPlace> next, SlotGroup side) {
    const platform::Ref<CombatPlace> self = this;
    const SlotGroup other = side == SlotGroup::AllyGroup ? SlotGroup::EnemyGroup : SlotGroup::AllyGroup;
    // Both lists are filled before the slots are cleared, since the slots are where the fighters
    // are found. Winners already standing at the next place come first and so get its first slots.
    std::vector<platform::Ref<Fighter>> winners, opponents;
    // The dead stay where they fell.
    for (CombatPlace* place : {next.Get(), this})
        for (Fighter* f : place->Group(side)->Fighters())
            if (Fighter::Fights(f)) winners.emplace_back(f);
    for (Fighter* f : next->Group(other)->Fighters())
        if (Fighter::Fights(f)) opponents.emplace_back(f);
    ClearSlots();
    next->ClearSlots();
    // The smaller side (the winners on a tie) pairs one to one; the larger faces it in turn.
    const bool opponentsSmaller = opponents.size() < winners.size();
    // Three winners against two opponents: the winners are the larger side and face opponents 0, 1
    // and 0, while opponents 0 and 1 face winners 0 and 1. With two against two, the winners count
    // as the small side.
    const auto& small = opponentsSmaller ? opponents : winners;
    const auto& large = opponentsSmaller ? winners : opponents;
    const std::vector<CombatSlot*>& smallSlots = next->Group(opponentsSmaller ? other : side)->CombatSlots();
    const std::vector<CombatSlot*>& largeSlots = next->Group(opponentsSmaller ? side : other)->CombatSlots();
    auto put = [](Fighter& f, CombatSlot* slot, Fighter& opponent) {
        f.CurrentSlot = slot;
        slot->FighterInSlot = &f;
        f.Opponent = &opponent;
    };
    std::vector<platform::Ref<Fighter>> walkers;
    for (std::size_t i = 0; i < large.size(); ++i) {
        if (!large[i] || !small[i % small.size()]) continue;
        if (i >= largeSlots.size()) {
            platform::Log::Error("A combat place has too few slots: a fighter stays where it is.");
            continue;
        }
        put(*large[i], largeSlots[i], *small[i % small.size()]);
        walkers.push_back(large[i]);
    }
    for (std::size_t i = 0; i < small.size() && i < smallSlots.size() && i < large.size(); ++i) {
        if (!small[i] || !large[i]) continue;
        put(*small[i], smallSlots[i], *large[i]);
        walkers.push_back(small[i]);
    }
    // Walks are awaited one after another. Slots and opponents are set by now, as TakeCombatPlace
    // needs a slot to walk to and an opponent to turn to.
    if (!Simulated())
        for (const platform::Ref<Fighter>& walker : walkers)
            if (walker) co_await walker->TakeCombatPlace();
    if (!next) co_return;
    // The fight goes on in the next place's own routine, with a timeline built from everyone now
    // standing there.
    next->CalculateCombatQueue();
    next->RunCombatQueue();
}
