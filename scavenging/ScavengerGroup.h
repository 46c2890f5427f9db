#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "scavenging/ScavengingSlotState.h"

class ThisHuman;

// The scavengers' group: a row of slots, each locked until bought, open for a hobo, holding one
// whose trip is being prepared, or one sent out (on his way, or back with loot to hand in). A hobo
// stands on one slot at most, and is not free for another meanwhile. The slot cards draw it and
// forward taps; the exit door, the hobo card, the save and the load change it only here.
class ScavengerGroup {
public:
    struct Slot {
        ScavengingSlotState state = ScavengingSlotState::Locked;
        platform::Ref<ThisHuman> hobo;  // with Preparing and Sent
    };

    platform::Hook<int> Changed;   // the slot at the index: its state or its hobo
    platform::Hook<int> Unlocked;  // the slot at the index was bought (it changed too)

    // `total` slots, the first `open` free from the start, none bought, every slot empty.
    void Init(int total, int open);
    int Count() const { return static_cast<int>(slots.size()); }
    // Throws on an index that is none.
    const Slot& At(int index) const;
    int Bought() const { return bought; }
    // The slot the next purchase opens; Count() when every slot is open.
    int NextToUnlock() const { return open + bought; }
    int FirstFree() const;                    // -1 when none is open
    int SlotOf(const ThisHuman& hobo) const;  // -1 when he is on none

    // Only a living hobo who neither fights nor parties nor leaves may go.
    static bool MayLeaveNow(const ThisHuman& hobo);
    // Whether he may be put on a free slot for a trip now.
    bool MayGoOut(const ThisHuman& hobo) const;

    // An open slot, or his own once he is back with everything handed in, starts preparing his
    // trip; false when the slot or he is not ready for it.
    bool Assign(int index, ThisHuman& hobo);
    // The first free slot for him: its index, or -1 when he may not go.
    int AssignFirstFree(ThisHuman& hobo);
    // Preparing -> Sent: his trip of the minutes starts on the street.
    bool Send(int index, float minutes);
    // The slot is open again, its hobo free for another.
    void Remove(int index);
    // Let go of the slots whose trip was only being prepared, is over and handed in, or whose hobo is gone.
    void FreeIdle();
    // The next locked slot opens (the caller has paid); false when none is left.
    bool Unlock();
    // A load lays the group out afresh: the bought count (clamped to the slots there are, with a
    // log line), every slot empty.
    void Restore(int boughtCount);
    // A hobo out, or back with loot, from the save: Sent on the first free slot. False, with a log
    // line, when none is free.
    bool Load(ThisHuman& hobo);
    // His base street stat, which sets the trip's length; 0 on a slot without a hobo.
    int StreetLevel(int index) const;

private:
    void Set(int index, ScavengingSlotState state, ThisHuman* hobo);
    bool IsSlot(int index) const { return index >= 0 && index < Count(); }

    std::vector<Slot> slots;
    int open = 0;    // free from the start
    int bought = 0;  // bought since, in order after them
};
