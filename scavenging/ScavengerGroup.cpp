/*
 * Moves each slot between Locked, Open, Preparing and Sent, and keeps the hobo's availability flag
 * in step with the slot he stands on. The usual path is Assign, Send, then Remove or FreeIdle,
 * with Assign again as the short way for a hobo who is back and has handed everything in. Every
 * change of a slot after the layout goes through Set, which raises Changed, so listeners need no
 * other signal to redraw. Init must come first; when loading, Restore must precede Load, because
 * it empties every slot.
 */
#include "scavenging/ScavengerGroup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/registries/Static_Objects.h"
#include "hobos/ThisHuman.h"
#include "platform/core/Log.h"
#include "scavenging/ThisStreet.h"

void ScavengerGroup::Init(int total, int openSlots) {
    if (total < 0 || openSlots < 0) throw std::runtime_error("The scavenger slots are counted below 0.");
    // The open count is capped by the total: 3 open of 2 slots gives 2. NextToUnlock relies on
    // this to stay within Count().
    open = std::min(openSlots, total);
    bought = 0;
    slots.assign(static_cast<std::size_t>(total), Slot{});
    for (int i = 0; i < total; ++i) Set(i, i < open ? ScavengingSlotState::Open : ScavengingSlotState::Locked, nullptr);
}

const ScavengerGroup::Slot& ScavengerGroup::At(int index) const {
    if (!IsSlot(index)) throw std::out_of_range("There is no scavenger slot " + std::to_string(index) + ".");
    return slots[static_cast<std::size_t>(index)];
}

int ScavengerGroup::FirstFree() const {
    for (int i = 0; i < Count(); ++i)
        if (At(i).state == ScavengingSlotState::Open) return i;
    return -1;
}

int ScavengerGroup::SlotOf(const ThisHuman& hobo) const {
    for (int i = 0; i < Count(); ++i)
        if (At(i).hobo == &hobo) return i;
    return -1;
}

bool ScavengerGroup::MayLeaveNow(const ThisHuman& hobo) {
    return hobo.isAlive && !hobo.IsAttacked && !hobo.IsOnTheParty() && !hobo.goAway();
}

bool ScavengerGroup::MayGoOut(const ThisHuman& hobo) const {
    // A hobo waiting at the door counts as ready only once his loot is handed in. One who already
    // stands on a slot is refused here, so going again from his own card needs the separate case
    // in Assign.
    return MayLeaveNow(hobo) && !hobo.inQueue() && !hobo.inStreet() &&
           (!hobo.inQueueBack() || hobo.slotOutside.CollectedAllItems()) && hobo.AvailableForScavenging() &&
           FirstFree() >= 0 && SlotOf(hobo) < 0;
}

bool ScavengerGroup::Assign(int index, ThisHuman& hobo) {
    if (!IsSlot(index)) return false;
    const Slot& slot = At(index);
    const bool fresh = slot.state == ScavengingSlotState::Open && MayGoOut(hobo);
    // Back at the door with everything handed in, he may go again from his own card.
    const bool again = slot.state == ScavengingSlotState::Sent && slot.hobo == &hobo && hobo.inQueueBack() &&
                       hobo.slotOutside.CollectedAllItems() && MayLeaveNow(hobo);
    if (!fresh && !again) return false;
    // The flag is cleared before Set, so a listener to Changed already finds him unavailable.
    hobo.SetAvaiableForScavenging(false);
    Set(index, ScavengingSlotState::Preparing, &hobo);
    return true;
}

int ScavengerGroup::AssignFirstFree(ThisHuman& hobo) {
    const int index = FirstFree();
    // With no free slot the index is -1, which Assign refuses, so no separate check is needed.
    return Assign(index, hobo) ? index : -1;
}

bool ScavengerGroup::Send(int index, float minutes) {
    ThisStreet* street = Static_Objects::s_street.Get();
    if (!IsSlot(index) || !street) return false;
    const Slot& slot = At(index);
    ThisHuman* hobo = slot.hobo.Get();
    if (slot.state != ScavengingSlotState::Preparing || !hobo || !MayLeaveNow(*hobo)) return false;
    // The trip starts before the slot turns Sent, so listeners to Changed find him already sent to
    // the street. Every refusal comes earlier and leaves the slot in Preparing.
    street->StartScavenging(hobo->gameObject(), minutes, false);
    Set(index, ScavengingSlotState::Sent, hobo);
    return true;
}

void ScavengerGroup::Remove(int index) {
    // A locked slot must be left alone, as the Set below would open it without a purchase.
    if (!IsSlot(index) || At(index).state == ScavengingSlotState::Locked) return;
    if (ThisHuman* hobo = At(index).hobo.Get()) hobo->SetAvaiableForScavenging(true);
    Set(index, ScavengingSlotState::Open, nullptr);
}

void ScavengerGroup::FreeIdle() {
    for (int i = 0; i < Count(); ++i) {
        const Slot& slot = At(i);
        const ThisHuman* hobo = slot.hobo.Get();
        // A hobo still on his way, or back with loot to hand in, does not count as over and keeps
        // his slot.
        const bool over = hobo && hobo->inQueueBack() && hobo->slotOutside.CollectedAllItems();
        if (slot.state == ScavengingSlotState::Preparing || (slot.state == ScavengingSlotState::Sent && (!hobo || over)))
            Remove(i);
    }
}

bool ScavengerGroup::Unlock() {
    // Slots open strictly in order: with 2 open and 1 bought, index 3 is next. The index is taken
    // before the count rises, and once all are open it equals Count(), which is no slot.
    const int index = NextToUnlock();
    if (!IsSlot(index)) return false;
    bought += 1;
    Set(index, ScavengingSlotState::Open, nullptr);
    Unlocked.Invoke(index);
    return true;
}

void ScavengerGroup::Restore(int boughtCount) {
    // Only slots beyond the initially open ones can be bought: of 5 with 2 open, a saved count of
    // 4 is cut to 3.
    const int most = Count() - open;
    const int kept = std::clamp(boughtCount, 0, most);
    if (kept != boughtCount)
        platform::Log::Error("The save holds " + std::to_string(boughtCount) + " bought scavenger slots of " +
                             std::to_string(most) + ": " + std::to_string(kept) + " are kept.");
    // The count must be set before the loop, which asks NextToUnlock where the locked slots begin.
    bought = kept;
    for (int i = 0; i < Count(); ++i) {
        // Hobos on the old layout are released first, or they would stay unavailable with no slot
        // to free them.
        if (ThisHuman* hobo = At(i).hobo.Get()) hobo->SetAvaiableForScavenging(true);
        Set(i, i < NextToUnlock() ? ScavengingSlotState::Open : ScavengingSlotState::Locked, nullptr);
    }
}

bool ScavengerGroup::Load(ThisHuman& hobo) {
    // Loading the same hobo twice keeps his first slot and takes no second one.
    if (SlotOf(hobo) >= 0) return true;
    const int index = FirstFree();
    if (index < 0) {
        platform::Log::Error("No free scavenger slot for the scavenger '" + hobo.humanName + "': he is on none.");
        return false;
    }
    hobo.SetAvaiableForScavenging(false);
    // The slot goes straight to Sent without MayGoOut, since a hobo already out or in the back
    // queue with loot would fail that test.
    Set(index, ScavengingSlotState::Sent, &hobo);
    return true;
}

int ScavengerGroup::StreetLevel(int index) const {
    const ThisHuman* hobo = IsSlot(index) ? At(index).hobo.Get() : nullptr;
    return hobo ? ThisHuman::StatOf(hobo->stats(), People::Stats::street) : 0;
}

// The index is not checked here, so callers must pass a valid one. State and hobo are both written
// before Changed is raised, so a listener never sees one without the other.
void ScavengerGroup::Set(int index, ScavengingSlotState state, ThisHuman* hobo) {
    Slot& slot = slots[static_cast<std::size_t>(index)];
    slot.state = state;
    slot.hobo = hobo;
    Changed.Invoke(index);
}
