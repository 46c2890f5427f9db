#pragma once

#include <memory>
#include <vector>

#include "hobos/ThisPanelHoboStats_Slot.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

// Publishes the shared pictures of the hobo card's item slots when created.
class Static_Variables : public platform::Component {
public:
    std::shared_ptr<const platform::Sprite> spriteAddPlus;
    std::shared_ptr<const platform::Sprite> spriteAddArrow;
    std::shared_ptr<const platform::Sprite> spriteBack;
    std::vector<std::shared_ptr<const platform::Sprite>> spriteItem;  // empty slot, by item type

    void OnCreate() override {
        ThisPanelHoboStats_Slot::spriteAddPlus = spriteAddPlus;
        ThisPanelHoboStats_Slot::spriteAddArrow = spriteAddArrow;
        ThisPanelHoboStats_Slot::spriteBack = spriteBack;
        ThisPanelHoboStats_Slot::spriteItem = spriteItem;
    }
};
