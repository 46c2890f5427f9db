#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ContentRow;
class ThisRoom;

// A bedroom: the hobos it adds to the shelter's capacity, from its row, level and size. The level
// multiplies the capacity, so an upgrade is worth more in a bigger room.
class ThisRoomBedroom : public platform::Component {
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

private:
    const ThisRoom* Room() const;
};
