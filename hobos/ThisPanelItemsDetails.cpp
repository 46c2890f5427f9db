/*
 * Switches the item detail area between its two button pairs and drops the actions bound to them.
 * A button reference that is empty is skipped.
 */
#include "hobos/ThisPanelItemsDetails.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void ThisPanelSlot_Selected::ButtonsSwap(bool itemEquiped) {
    for (const auto& [button, shown] : {std::pair{buttonEquip.Get(), !itemEquiped}, std::pair{buttonSell.Get(), !itemEquiped},
                                        std::pair{buttonUnequip.Get(), itemEquiped},
                                        std::pair{buttonSellEquiped.Get(), itemEquiped}})
        if (button) button->gameObject().SetActive(shown);
}

void ThisPanelSlot_Selected::ButtonsRemoveAllListenersl() {
    equip = {};
    sell = {};
    unequip = {};
    sellEquiped = {};
}
