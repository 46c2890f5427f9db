/*
 * Carries one room's fight from spawning to leaving. SpawnEnemiesToPosition or
 * SetEnemiesToPosition must fill the enemy list before PositionFighters, which picks the living
 * fighters, hands out slots and starts the positioning routine. AssignFightersToSlots fills one
 * walk-in queue per side; the routine drains one side, waits until it is ready, drains the other
 * and then runs the places' combat queues. When a side is missing, the attack manager decides
 * where the fight goes next.
 */
#include "combat/RoomCombatController.h"

#include <algorithm>

#include "combat/CombatGroup.h"
#include "combat/CombatPlace.h"
#include "combat/CombatSlot.h"
#include "combat/Fighter.h"
#include "combat/HoboFighter.h"
#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"

namespace {
constexpr float MAX_ENEMY_GAP = 1.5f;

ShelterAttackManager* Manager() { return Static_Managers::ShelterAttackManager(); }
bool Simulated() { return Manager() && Manager()->IsSimulated; }

// Takes the group's slots in their order. Null means that the place has no group for this side or
// that the group is full.
CombatSlot* FirstEmptySlot(const CombatPlace& place, SlotGroup side) {
    const CombatGroup* group = place.Group(side);
    if (!group) return nullptr;
    for (CombatSlot* slot : group->CombatSlots())
        if (!slot->IsOccupied()) return slot;
    return nullptr;
}
}  // namespace

void RoomCombatController::OnCreate() {
    _walkInQueues[SlotGroup::AllyGroup];
    _walkInQueues[SlotGroup::EnemyGroup];
    FindCombatPlaces();
}

// Reads the full list from the children again, which undoes the narrowing that
// AssignFightersToSlots leaves behind.
void RoomCombatController::FindCombatPlaces() { combatPlaces = gameObject().GetComponentsInChildren<CombatPlace>(); }

ThisRoom* RoomCombatController::Room() const {
    const platform::Transform* parent = transform().GetParent();
    return parent ? parent->gameObject().GetComponent<ThisRoom>() : nullptr;
}

void RoomCombatController::SpawnEnemiesToPosition(const SpawnEnemiesData& data) {
    platform::World& world = platform::World::Get();
    platform::Vector3 at{};
    if (!data.NestObject.empty() && world.HasTemplate(data.NestObject)) {
        platform::GameObject& made = world.Instantiate(data.NestObject, data.ParentObject);
        at = nestTransform ? nestTransform->transform().GetPosition() : transform().GetPosition();
        made.transform().SetPosition(at);
        nest = &made;
    } else if (data.SpawnPoint) {
        at = data.SpawnPoint->transform().GetPosition();
    }
    // The enemies of an earlier attack are forgotten here; their objects are not destroyed by
    // this.
    _enemiesToPosition.clear();
    for (const auto& [name, count, stats] : data.EnemiesToSpawn) {
        if (!world.HasTemplate(name)) {
            platform::Log::Error("No enemy template \"" + name + "\": those enemies stay away.");
            continue;
        }
        // An entry asking for 6 enemies yields 4. A zero or negative count yields none.
        for (int i = 0; i < std::min(count, MAX_PER_ENTRY); ++i) {
            platform::GameObject& enemy = world.Instantiate(name, data.ParentObject);
            // Hidden until its own PerformSpawning activates it, so the whole group can be created
            // at one point and still appear one by one.
            enemy.SetActive(false);
            Fighter* fighter = enemy.GetComponent<Fighter>();
            if (!fighter) {
                platform::Log::Error("The template \"" + name + "\" has no fighter: it is left out.");
                world.Destroy(&enemy);
                continue;
            }
            // Every enemy gets its own stats, full at the entry's hit points.
            fighter->FighterStats = std::make_shared<FighterStats>(stats ? stats->Respawned() : FighterStats());
            enemy.transform().SetPosition(at);
            _enemiesToPosition.emplace_back(&enemy);
        }
    }
}

std::vector<platform::Ref<platform::GameObject>> RoomCombatController::GetAliveEnemiesFromCurrentRoom() const {
    std::vector<platform::Ref<platform::GameObject>> alive;
    for (const auto& enemy : _enemiesToPosition)
        if (enemy && Fighter::Fights(enemy->GetComponent<Fighter>())) alive.push_back(enemy);
    return alive;
}

// Takes over enemies that already exist, such as those moving on from another room.
// PositionFighters reads this list, so call it first.
void RoomCombatController::SetEnemiesToPosition(std::vector<platform::Ref<platform::GameObject>> enemies) {
    _enemiesToPosition = std::move(enemies);
}

void RoomCombatController::PositionFighters(const std::vector<platform::GameObject*>& allies, bool hobosFirst) {
    const ThisRoom* room = Room();
    const bool bedroom = room && room->gameObject().GetComponent<ThisRoomBedroom>();
    std::vector<Fighter*> defenders;
    for (platform::GameObject* ally : allies) {
        const ThisHuman* human = ally ? ally->GetComponent<ThisHuman>() : nullptr;
        auto* fighter = ally ? ally->GetComponent<HoboFighter>() : nullptr;
        // A guest of the party defends only when this room is a bedroom. Elsewhere he is skipped
        // like a dead hobo or an object without a HoboFighter.
        if (human && fighter && human->isAlive && (!human->IsOnTheParty() || bedroom)) defenders.push_back(fighter);
    }
    std::vector<Fighter*> enemies;
    for (const auto& enemy : GetAliveEnemiesFromCurrentRoom()) enemies.push_back(enemy->GetComponent<Fighter>());
    FindCombatPlaces();
    // Checked before anything changes: a room that cannot fight hands the attack on.
    if (defenders.empty() || enemies.empty() || combatPlaces.empty()) {
        if (combatPlaces.empty()) platform::Log::Error("No combat places in room " + gameObject().name + ".");
        StopCombatSequenceInCombatPlaces();
        if (ShelterAttackManager* manager = Manager())
            manager->PositioningFailed(*this, enemies.empty(), hobosFirst);
        else
            LeaveCombatInRoom();
        return;
    }
    // Walk-ins left from an earlier placement would otherwise run ahead of the new ones.
    for (auto& [side, queue] : _walkInQueues) queue.clear();
    for (CombatPlace* place : combatPlaces) {
        place->CurrentRoomCombatController = this;
        // Slots must be empty before the assignment, since FirstEmptySlot offers only unoccupied
        // ones.
        place->ClearSlots();
    }
    // Filled before the slots are handed out, because AssignFightersToSlots strikes out a fighter
    // that finds no slot.
    _enemyFighters.assign(enemies.begin(), enemies.end());
    _allyFighters.assign(defenders.begin(), defenders.end());
    _alliesToPosition.clear();
    for (Fighter* defender : defenders) {
        defender->gameObject().GetComponent<ThisHuman>()->IsAttacked = true;
        _alliesToPosition.emplace_back(&defender->gameObject());
    }
    // The smaller side is placed first, the defenders on a tie.
    const bool defendersFirst = defenders.size() <= enemies.size();
    // With 2 defenders, 5 enemies and 3 empty places, the defenders take places 0 and 1. If those
    // two then report themselves assigned, the enemies are spread over them as 0, 1, 0, 1, 0, so
    // nobody stands at a place without an opponent.
    AssignFightersToSlots(defendersFirst ? defenders : enemies, false);
    AssignFightersToSlots(defendersFirst ? enemies : defenders, true);
    if (ShelterAttackManager* manager = Manager()) {
        // Rebuilt at each placement, so the list holds just the living enemies brought to this
        // room.
        manager->FighterStatsList.clear();
        for (Fighter* enemy : enemies) manager->FighterStatsList.push_back(enemy->FighterStats);
    }
    positioningSequence = StartRoutine(RunPositioningSequence(hobosFirst));
}

void RoomCombatController::AssignFightersToSlots(const std::vector<Fighter*>& fighterList, bool toAlreadyAssigned) {
    FindCombatPlaces();
    if (toAlreadyAssigned) {
        // The list stays narrowed after this call, so the later loops over combatPlaces, from the
        // combat queues to AreAllOpponentsDefeated, see just the places in use. If no place is
        // assigned, the full list is used.
        std::erase_if(combatPlaces, [](const CombatPlace* place) { return !place->IsAssigned(); });
        if (combatPlaces.empty()) FindCombatPlaces();
    }
    for (std::size_t i = 0; i < fighterList.size(); ++i) {
        Fighter& fighter = *fighterList[i];
        // A full place passes the fighter on to the next one with room; none at all leaves it out.
        CombatPlace* place = nullptr;
        CombatSlot* slot = nullptr;
        // The start moves on by one place per fighter. With 3 places, the fighter at index 4 tries
        // place 1, then 2, then 0.
        for (std::size_t k = 0; k < combatPlaces.size() && !slot; ++k) {
            place = combatPlaces[(i + k) % combatPlaces.size()];
            slot = FirstEmptySlot(*place, fighter.OwnSlotGroup());
        }
        if (!slot) {
            platform::Log::Error("Room " + gameObject().name + " has too few combat slots: a fighter stays out.");
            if (auto* human = fighter.gameObject().GetComponent<ThisHuman>()) human->IsAttacked = false;
            std::erase(_allyFighters, platform::Ref<Fighter>(&fighter));
            std::erase(_enemyFighters, platform::Ref<Fighter>(&fighter));
            continue;
        }
        // Only the second side looks for opponents, since the first had nobody to face yet. When
        // several fighters join one opponent, each of them targets him, and he ends up targeting
        // the last one assigned.
        if (toAlreadyAssigned)
            if (Fighter* opponent = place->Group(fighter.OpponentSlotGroup())->FirstFighter()) {
                fighter.Opponent = opponent;
                opponent->Opponent = &fighter;
            }
        // Set before the walk-in can run: Ready() does not wait for a fighter without a slot, and
        // a rat reads it to choose the side of its jump.
        fighter.CurrentSlot = slot;
        fighter.PrepareToFight();
        if (!Simulated()) _walkInQueues[fighter.OwnSlotGroup()].push_back(WalkIn(&fighter));
        slot->FighterInSlot = &fighter;
    }
}

platform::Routine RoomCombatController::WalkIn(platform::Ref<Fighter> fighter) {
    // A queued walk-in whose fighter is gone by its turn just ends.
    if (fighter) co_await fighter->TakePosition();
}

// A fighter who no longer fights or never got a slot does not hold up the other side. An empty
// list is ready at once.
bool RoomCombatController::Ready(const std::vector<platform::Ref<Fighter>>& fighters) {
    return std::ranges::all_of(fighters, [](const platform::Ref<Fighter>& f) {
        return !Fighter::Fights(f.Get()) || !f->CurrentSlot || f->IsReadyToFight;
    });
}

platform::Routine RoomCombatController::RunPositioningSequence(bool hobosFirst) {
    const platform::Ref<RoomCombatController> self = this;
    // While this flag is up, HandleWinningFighters ignores reports and PositionEnemies staggers
    // the walk-ins instead of awaiting each one.
    if (ShelterAttackManager* manager = Manager()) manager->IsChangingRoomInProgress = true;
    for (CombatPlace* place : std::vector<CombatPlace*>(combatPlaces)) place->CalculateCombatQueue();
    if (!Simulated()) {
        if (hobosFirst) {
            co_await PositionAllies();
            StartRoutine(AnimateHidingNest());
            co_await platform::WaitUntil([&] { return !self || Ready(self->_allyFighters); });
            if (self) co_await PositionEnemies();
        } else {
            co_await PositionEnemies();
            StartRoutine(AnimateHidingNest());
            // The wait is needed because PositionEnemies may return as soon as the last walk-in
            // has started, while enemies are still on their way.
            co_await platform::WaitUntil([&] { return !self || Ready(self->_enemyFighters); });
            if (self) co_await PositionAllies();
        }
    }
    if (!self) co_return;
    // Loops over a copy, because refilling combatPlaces while a place runs would invalidate the
    // iterators.
    for (CombatPlace* place : std::vector<CombatPlace*>(combatPlaces)) place->RunCombatQueue();
    if (ShelterAttackManager* manager = Manager()) manager->IsChangingRoomInProgress = false;
}

platform::Routine RoomCombatController::PositionAllies() {
    auto& queue = _walkInQueues[SlotGroup::AllyGroup];
    while (!queue.empty()) {
        // Taken out of the queue before it is awaited, because the queue may be cleared or
        // refilled during the walk. Allies go strictly one after the other.
        platform::Routine next = std::move(queue.front());
        queue.pop_front();
        co_await std::move(next);
    }
}

platform::Routine RoomCombatController::PositionEnemies() {
    const platform::Ref<RoomCombatController> self = this;
    auto& queue = _walkInQueues[SlotGroup::EnemyGroup];
    while (self && !queue.empty()) {
        const ShelterAttackManager* manager = Manager();
        if (manager && (manager->IsChangingRoomInProgress || manager->PositionConcurrently)) {
            // They come out one by one and walk side by side.
            co_await platform::WaitSeconds(platform::Random::Shared().Range(0.0f, MAX_ENEMY_GAP));
            // Both are checked again after the pause: the controller may be gone, or the queue
            // cleared by a room change.
            if (!self || queue.empty()) co_return;
            platform::Routine next = std::move(queue.front());
            queue.pop_front();
            StartedWalkIns.push_back(StartRoutine(std::move(next)));
        } else {
            platform::Routine next = std::move(queue.front());
            queue.pop_front();
            co_await std::move(next);
        }
    }
}

platform::Routine RoomCombatController::AnimateHidingNest() {
    const platform::Ref<RoomCombatController> self = this;
    platform::Ref<platform::GameObject> hiding = nest;
    if (!hiding) co_return;
    platform::Animator* animator = hiding->GetComponent<platform::Animator>();
    if (animator) animator->SetTrigger("Despawn");
    float elapsed = 0;
    while (hiding) {
        elapsed += platform::World::Get().time.deltaTime;
        // Read anew on each pass, since the current clip can change while the nest despawns.
        // Without an animator the length is 0 and the nest is hidden on the first pass.
        const float length = animator ? hiding->GetComponent<platform::Animator>()->GetCurrentClip().length : 0;
        if (elapsed >= length) {
            hiding->SetActive(false);
            co_return;
        }
        co_await platform::NextFrame();
    }
}

void RoomCombatController::LeaveCombatInRoom() {
    // Walk-ins still to come are for a fight that is over here.
    StopAllRoutines();
    for (auto& [side, queue] : _walkInQueues) queue.clear();
    StartedWalkIns.clear();
    for (CombatPlace* place : combatPlaces) {
        place->ClearSlots();
        place->StopFightingSequence();
    }
    if (ThisRoom* room = Room()) room->IsRoomAttacked = false;
}

// A place without a group for that side counts as defeated, and so does a room without any places,
// since all_of holds for an empty list.
bool RoomCombatController::AreAllOpponentsDefeated(SlotGroup opponentSlotGroup) const {
    return std::ranges::all_of(combatPlaces, [&](const CombatPlace* place) {
        const CombatGroup* group = place->Group(opponentSlotGroup);
        return !group || std::ranges::none_of(group->CombatSlots(), [](const CombatSlot* slot) {
            return Fighter::Fights(slot->FighterInSlot.Get());
        });
    });
}

// Unlike LeaveCombatInRoom, this leaves the walk-in queues and the room's attacked flag alone;
// PositionFighters clears the queues when it places anew.
void RoomCombatController::StopCombatSequenceInCombatPlaces() {
    StopAllRoutines();
    for (CombatPlace* place : combatPlaces) place->StopFightingSequence();
    StartedWalkIns.clear();
    for (auto* list : {&_allyFighters, &_enemyFighters}) {
        // Fighters that are gone are dropped first, because the loop below dereferences every
        // entry.
        std::erase_if(*list, [](const platform::Ref<Fighter>& f) { return !f; });
        for (const platform::Ref<Fighter>& fighter : *list) {
            // Lowered so that the next positioning waits for this fighter again instead of taking
            // his old readiness for the new place.
            fighter->IsReadyToFight = false;
            fighter->StopAllRoutines();
        }
    }
}
