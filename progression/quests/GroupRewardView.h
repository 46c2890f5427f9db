#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Quest;
namespace platform {
class GameObject;
}

// The reward row of a quest card: a tile per reward row, then one per lootbox.
class GroupRewardView : public platform::Component {
public:
    platform::Ref<platform::GameObject> m_parent;  // holds the tiles
    std::string m_singleRewardViewPrefab;  // the tile template

    // Fresh previews each time: an item preview is a new random item of the row's kind.
    void SetView(const Quest& quest);
};
