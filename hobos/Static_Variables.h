#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

// Publishes the shared pictures of the hobo card's item slots when created; every slot draws them
// from here.
class Static_Variables : public platform::Component {
public:
    struct SlotPictures {
        std::shared_ptr<const platform::Sprite> addPlus, addArrow, back;
        std::vector<std::shared_ptr<const platform::Sprite>> item;  // empty slot, by item type
    };

    std::shared_ptr<const platform::Sprite> spriteAddPlus;
    std::shared_ptr<const platform::Sprite> spriteAddArrow;
    std::shared_ptr<const platform::Sprite> spriteBack;
    std::vector<std::shared_ptr<const platform::Sprite>> spriteItem;  // empty slot, by item type

    void OnCreate() override { published = {spriteAddPlus, spriteAddArrow, spriteBack, spriteItem}; }
    static const SlotPictures& Published() { return published; }

private:
    static inline SlotPictures published;
};
