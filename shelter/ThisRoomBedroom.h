#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ContentRow;
class ThisHuman;
class ThisRoom;

// A bedroom: the hobos it adds to the shelter's capacity, from its row, level and size. The level
// multiplies the capacity, so an upgrade is worth more in a bigger room. Its places are the party
// places: a partier leaves a be-right-back sign at his work place, takes the first free one here
// and goes back to the same work place when his party ends.
class ThisRoomBedroom final : public platform::Component {
public:
    // Editor-set: "baseCap", "lvlMultipler", "sizeMultipler".
    const ContentRow* roomData = nullptr;

    int cap = 0;         // hobos this bedroom adds
    int nextLvlCap = 0;  // the same one level higher
    float baseCap = 0, lvlMultipler = 0, sizeMultipler = 0;
    std::vector<platform::Ref<platform::GameObject>> peopleOnParty;  // in arrival order

    // Fails naming the key when the row lacks what a bedroom reads or holds a value that makes
    // no capacity.
    static void ValidateRoomData(const ContentRow& row);

    // The row is read when the room is made, so that the grid's first size and level writes
    // already count.
    void OnCreate() override;
    void OnFirstFrame() override;

    void CalculateCap();
    // Fewer hobos party here than the room holds.
    bool IsFreeSpaceOnPart() const;

    // His party here starts: walking to the first free party place, or placed there (instant).
    void PartyHumanAdd(ThisHuman& human, bool instant);
    // His party ends: he goes back to his work place (walking, or placed there when instant).
    void PartyHumanRemove(ThisHuman& human, bool instant);
    // The partiers of the room this one replaced, each on the place of his index.
    void RebuildParty(const std::vector<platform::Ref<platform::GameObject>>& hobos);
    // The power changed: every partier goes straight to his destination.
    void PartyElectricityChanged();

private:
    const ThisRoom* Room() const;
    void HumanWorkPlaceAdd(ThisHuman& human, bool instant);
    void HumanWorkPlaceRemove(ThisHuman& human);
    void HumanGoBackToWork(ThisHuman& human, bool instant);
    // The place's work-place sign, shown while its hobo parties.
    static void ShowSignOfWorkPlace(ThisHuman& human, bool show);
};
