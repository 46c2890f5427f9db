#pragma once

// The saved number of scavenger slots the player has bought.
struct ScavengingData {
    int BoughtUnlockedAssignSlots = 0;
};
