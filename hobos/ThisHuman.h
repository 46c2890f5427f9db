#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hobos/DataItem.h"
#include "hobos/My_Enums.h"
#include "hobos/People.h"
#include "hobos/Whereabouts.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/math/Vector.h"
#include "platform/routines/RoutineRunner.h"
#include "scavenging/SlotOutside.h"

class ContentDataRow;
class ContentDataTable;
class ThisAngle;
class ThisFire;
class ThisPlacesFire;
class ThisHumanBody;
class ThisHumanUI;
class ThisPosition;
namespace platform {
class Animator;
class NavMeshAgent;
}  // namespace platform

// The record of one hobo, on every hobo object: identity, stats, level, HP, worn items and the
// flags that say where he is. A new hobo draws his stats, name and HP from the tables when created.
// Every frame he picks his animation and speed and settles at his place on arrival. His touch is
// the component beside it (ThisHumanTouch).
class ThisHuman final : public platform::Component {
public:
    static constexpr int ITEM_TYPES = 3;
    static constexpr float MOVE_SPEED_NORMAL = 6;
    static constexpr float MOVE_SPEED_DRUNK = 3;
    static constexpr float MOVE_SPEED_RUN = 8;
    // The place animation of a fight: the hobo runs.
    static constexpr int WORK_ID_RUN = 20;
    using StatMap = std::map<People::Stats, int>;
    // A stat of the map (the hobo's or an item's), or 0 when it has none.
    template <class Map>
    static int StatOf(const Map& map, People::Stats stat) {
        const auto found = map.find(stat);
        return found == map.end() ? 0 : found->second;
    }
    using ItemsWear = std::array<std::shared_ptr<DataItem>, ITEM_TYPES>;  // by ItemType; may be empty
    // Raised when the player picks a hobo: a tap (tapped), or a drag that starts from his open
    // card. His card shows him; a tap also closes the rooms' panels.
    static inline platform::Hook<ThisHuman&, bool> Picked;
    // Raised when the hobo can no longer be looked after (he dies, panics, quits or leaves): the
    // card closes.
    static inline platform::Hook<ThisHuman&> Unselected;
    // Raised when the player taps a queued hobo's go-away icon: the send-away question opens.
    static inline platform::Hook<ThisHuman&> GoAwayAsked;

    // The instance id the hobo had when the save was written; 0 for a hobo made in this run.
    int gameObjectID = 0;
    // Set by the creator right after instantiating; the name is drawn by the template's gender.
    People::Gender gender = People::Gender::male;
    SlotOutside slotOutside;               // his scavenging trip; empty while he has none
    std::map<People::Stats, float> learn;  // lesson progress per stat, 0 to 1
    std::string humanName;                 // also the object's name
    StatMap adsVatched;
    StatMap adsToVatch;
    bool isAlive = true;
    StatMap statsFinal;  // base stats plus worn items, within the level's cap
    platform::Hook<> LeveledUp;
    // A tap on a dead hobo, or on one who wants to quit: the revive and the keep-or-let-go popups listen.
    static inline platform::Hook<ThisHuman&> DieSelected;
    static inline platform::Hook<ThisHuman&> WannaQuitSelected;

    // Editor-set parts of the hobo object.
    platform::Ref<ThisHumanUI> ui;  // his widgets; none on a hobo made without them
    platform::Ref<platform::GameObject> cameraTV;
    platform::Ref<platform::GameObject> modelHuman;
    platform::Ref<ThisAngle> angle;  // the angel over him while dead; none: revivals end at once
    platform::Ref<platform::GameObject> animationTools;

    bool work = false;  // arrived at his place
    // How far he moved in the last frame; below MOVE_SPEED_NONE he stands.
    static constexpr float MOVE_SPEED_NONE = 0.0001f;
    float currentSpeed = 0;
    float usageAlcohol = 0;
    float usageTabaco = 0;
    platform::Ref<platform::GameObject> roomParty;  // the bedroom whose party he attends
    platform::Ref<platform::GameObject> workDestination;
    platform::Ref<ThisPosition> workDestinationThisPos;

    // Editor-set content: the hobo row ("usageAlcohol", "usageTabaco", "initStatsPool",
    // "initHPMax") and the name tables (rows "name_0" to "name_<n-1>", column "name").
    const ContentDataRow* humanData = nullptr;
    const ContentDataTable* humanMaleNames = nullptr;
    const ContentDataTable* humanFemaleNames = nullptr;

    platform::Ref<platform::GameObject> m_cameraFocusPoint;
    bool m_availableForScavenging = true;
    bool IsAttacked = false;  // fighting in an attacked room
    bool m_wannaQuit = false;
    bool m_shouldEarnExp = false;
    int Level = 1;
    int CurrentExp = 0;                    // points gathered on this level
    std::int64_t StartedEarningExpAt = 0;  // Unix seconds; 0: not started
    std::int64_t pillUsedTime = 0;         // Unix seconds

    platform::Vector3 lastPosition;  // where the last animation step left him
    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<platform::Animator> animator;
    platform::RoutineHandle panic;      // the panic run in a burning room
    platform::RoutineHandle fireWater;  // the walk to his fire place
    bool m_fightsFire = false;          // holds a hose on a fire place (set while he walks there too)

    // Fails naming the table and key when the hobo row cannot make a hobo.
    static void ValidateHumanData(const ContentDataRow& row);
    // Fails unless the table has rows "name_0" to "name_<n-1>", each with a "name".
    static void ValidateNameTable(const ContentDataTable& table);

    void OnCreate() override;
    void OnFrame() override;

    const ItemsWear& itemsWear() const { return _itemsWear; }
    void itemsWear(ItemsWear value);
    const StatMap& stats() const { return _stats; }
    void stats(StatMap value);
    // Where he is; only Whereabouts moves him. A move stops his panic and lets go of his hose.
    const HoboWhere& where() const { return _where; }
    void where(HoboWhere value, WhereaboutsKey);
    bool inQueue() const { return _where.inQueue; }
    bool inQueueBack() const { return _where.inQueueBack; }
    bool inStreet() const { return _where.inStreet; }
    bool goAway() const { return _where.goAway; }
    const platform::Ref<platform::GameObject>& room() const { return _where.room; }
    float hpMax() const { return _hpMax; }
    void hpMax(float value);
    float hpCurrent() const { return _hpCurrent; }
    // Kept within [0, hpMax]; reaching 0 from above kills a living hobo.
    void hpCurrent(float value);

    bool IsMoving() const { return currentSpeed >= MOVE_SPEED_NONE; }
    bool IsOnTheParty() const { return static_cast<bool>(roomParty); }
    bool AvailableForScavenging() const { return m_availableForScavenging; }
    void SetAvaiableForScavenging(bool available) { m_availableForScavenging = available; }
    bool ShouldEarnExp() const { return m_shouldEarnExp; }
    platform::GameObject* GetCameraFocusPoint() const { return m_cameraFocusPoint.Get(); }
    bool GetHoboWannaQuit() const { return m_wannaQuit; }

    // Recomputes statsFinal: each step is clamped to [0, the level's stat cap].
    void StatsFinalSetUp();
    // One base point more while below the level's cap.
    void IncreaseStat(People::Stats stat);
    // One base point less while above 1.
    void DecreaseStat(People::Stats stat);
    void ItemWear(My_Enums::ItemType itemType, std::shared_ptr<DataItem> itemData);
    void ItemWearUndo(My_Enums::ItemType itemType);
    // The body shows the model of every worn item, or the base clothes.
    void ItemWearAll();

    // Heals by a fraction of the maximum; a dead hobo gains HP but stays dead.
    void HealHP(float precentage);
    // Stores the value as it is: no clamping, no death.
    void SetCurrentHp(float value) { _hpCurrent = value; }
    // The saved HP; a saved 0 kills the hobo at once.
    void RebuildHumansLifeHP(float hpCurrent, float hpMax);

    // Death in the hobo's place (the first place he holds in his party bedroom or his room).
    void HumanDie(bool instant, bool dieWhereStanding);
    // The place he dies on, turned and lowered for the body; fails with "No place to die."
    platform::GameObject& HumanDieGetPosition();
    // The place he stands at: his party place when the party has power, else his work place.
    struct Spot {
        platform::GameObject* warpTo = nullptr;
        bool freePosition = false;
        int animationId = 0;
        bool atParty = false;  // a party place, not his work place
    };
    Spot CurrentSpot() const;
    void HumanDieCLoseHeadFogs();
    // Closes the hobo card, whichever hobo it shows.
    void HumanDieUnselect();
    // A dead hobo brought back: out of the death pose and up on his place; his angel, going down
    // into him, ends the revival (at once without one).
    void HumanRessurect();
    // The end of a revival: full HP, alive again, and back to his place.
    void HumanRessurectFinish();
    // A dead hobo given up: out of his party, room and lists, and gone.
    void HumandDieForever();
    // Kept after he wanted to quit: out of the quitting pose, where he stood.
    void HumanStopWannaQuit();
    // Let go after he wanted to quit: out of his party, room and lists, and he walks away.
    void HumanQuitForever();
    // The angel is flying: taps on him are ignored meanwhile.
    bool SkipHumanClick() const;

    // The mood offended him: his widgets and card close; he keeps his room, place and party.
    void HumanTakeOfefenseFromMood();
    // He wants to quit: the quitting pose, and a tap asks the player to keep him or let him go.
    void PerformQuitting();
    // Checks now and once per frame until he is at his place or in the queue, then quits there.
    platform::Routine DeferQuitting();
    // The saved wish: one who wanted to quit is offended and takes the pose at once.
    void RebuildHumansWannaQuit(bool wannaQuit);

    // Panic in a burning room: the card closes and he runs from side to side of the room.
    void PanicStart();
    void PanicStop();
    bool IsPanicking() const { return panic.IsRunning(); }
    // A tap on his extinguisher icon: he takes the hose to a burning place nobody fights; false
    // when there is none.
    bool HumanFireWaterStart();
    // He lets go of his hose, and his place is free for another.
    void HumanFireWaterStop();
    // A saved fighter: straight back at his place with the hose.
    bool HumanFireWaterBack(ThisFire& fire);
    // The extinguisher icon shows while he panics and a burning place of his room has no fighter.
    void HeadFogExtinguisherSet();
    // Where he stands to fight the place: beside it, on either side.
    platform::Vector3 FirePositionGet(const ThisFire& fire) const;
    // The fire holder of his party bedroom, else of his room.
    ThisPlacesFire* FireHolder() const;

    // The per-frame steps, in the order the frame runs them.
    void TryDisplayLevelUpButton();
    bool IsLevelUpButtonShown() const;
    void SetAnimation();
    void SetMoveSpeed();
    // Arrival: he stops walking and takes his place's spot and facing.
    void DoTeleportStuffIn();
    // Leaving the place he works at, so that he can walk again.
    void DoTeleportStuffOut();
    void SetRunSpeed();
    void SetWalkSpeed();
    // Plays the current clip again from a random point.
    void SetRandomAnimationProgress();

    // Walking out of the shelter for good, to the street's right end.
    void GoAway();
    // His go-away icon: asks the player whether to send him away.
    void SetUpGoAwayPanel();

    // The cans of his trip, credited now, with a log line; the icons only fly.
    void CollectCans();
    // The items of his trip go to the loot list; false, keeping them, while there is none.
    bool CollectItems();
    // The loot list the found items go to, true once it took them; the scene hands it in.
    static inline std::function<bool(const std::vector<std::shared_ptr<DataItem>>&)> addLoot;
    // His head icons show the cans and items he brought back.
    void SetUpHeadFogCansAndItems();

    void HumanSelect();
    void HumanUnselect();
    void SelectHuman(bool select);
    void ShowWaterOrPill(bool show);
    void ShowBarHP(bool showSlider, bool showHeal, bool showLevel);
    // The HP bar shows hpCurrent / hpMax (empty when hpMax is 0).
    void SetUpBarValueHP();
    // A room took him: a finished lesson is applied, else the sleeping icon goes.
    void DoHumanAssignedHeadFogActions();
    // A finished lesson collected from his head icon.
    void LearnStatClick();
    // A finished lesson applied when he moves to another room.
    void LearnStatMove();

    // Whether he gathers points now: at work in a production room or a warehouse, below his
    // level's requirement. Starts his experience clock the first time.
    void CalculateIfShoulEarnExp();
    // One level more with a higher stat cap; his points start again from now.
    void LevelUp();
    // The body faces the screen for the seconds, then turns back.
    platform::Routine TurnBodyToScreen(float time);

    // What a tap on him opens: his card (with his greeting), or the revive or the keep-or-let-go
    // question over it.
    void HumanClickAction();
    void HumanDieSelect();
    void HumanWannaQuitSelect();

private:
    // The death place; a hobo still standing is lowered onto it, a body already lying keeps its height.
    platform::GameObject& DeathPlace(bool standing);
    // The place he holds in his party bedroom or his room, if any.
    platform::GameObject* HeldPlace() const;
    // Leaves his party, his room and the shelter's lists, and the hobo count follows.
    void LeaveTheShelter();
    void SetQuitting(bool wannaQuit);
    platform::Routine PanicHuman();
    platform::Routine HumanChockFire(platform::Ref<ThisFire> fire);
    void InitStats();
    void InitName();
    int StatsCap() const;
    ThisHumanBody* Body() const;
    void ShowWorn(My_Enums::ItemType itemType);
    // His card opened on him, the room panels closed, his mark on: what a tap on the dead or
    // the quitting starts with.
    void ShowCardSelected();

    ItemsWear _itemsWear;
    StatMap _stats;
    float _hpMax = 0;
    float _hpCurrent = 0;
    HoboWhere _where;
};
