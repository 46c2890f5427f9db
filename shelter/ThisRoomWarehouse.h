#pragma once

#include "platform/core/Component.h"

class ContentRow;

// A warehouse: the scrap it adds to the shelter's capacity, from its row, level and size and the
// storage skill of the hobos working there. Unlike a bedroom's, the level adds linearly.
class ThisRoomWarehouse final : public platform::Component {
public:
    // Editor-set: "baseCap", "sizeMultipler2", "sizeMultipler3", "lvlMultipler", "skillCapMultipler".
    const ContentRow* roomData = nullptr;

    float baseCap = 0, sizeMultipler2 = 0, sizeMultipler3 = 0, lvlMultipler = 0, skillCapMultipler = 0;
    int nextLvlCap = 0;  // the capacity one level higher

    // Fails naming the key when the row lacks what a warehouse reads or holds a negative value,
    // which would shrink the shelter's capacity.
    static void ValidateRoomData(const ContentRow& row);

    // The row is read when the room is made, so that the grid's first size and level writes
    // already count.
    void OnCreate() override;
    void OnFirstFrame() override;

    int cap() const { return _cap; }
    // Writing it makes the shelter recount its scrap capacity.
    void cap(int value);
    void CalculateCap();

private:
    int _cap = 0;
};
