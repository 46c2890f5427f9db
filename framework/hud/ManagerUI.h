#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace platform {
class GameObject;
}  // namespace platform

// The hub of the main screen's interface: the current selection, the one-touch swallow flag
// the camera honours, the icons that fly to the top bar and the top bar's pulses.
class ManagerUI : public platform::Component {
public:
    static constexpr float COLLECT_MOVE_TIME = 1.0f;
    static constexpr platform::Ease COLLECT_EASE = platform::Ease::OutCubic;

    // Editor-set.
    platform::Ref<platform::GameObject> canvas;  // parent of the flying icons
    platform::Ref<platform::GameObject> mainTopPanel;
    // Scene-set: the top bar's icon of a resource, or none; the bar knows its own icons.
    std::function<platform::GameObject*(const std::string&)> topBarIcons;

    platform::Ref<platform::GameObject> selectedHuman;
    platform::Ref<platform::GameObject> selectedRoom;
    platform::Ref<platform::GameObject> selectedScavengerCard;
    platform::Sequence sequenceHumans;
    platform::Sequence sequenceScrap;


    void CollectItemsUIFromGlobal(platform::Vector3 point, float moveTime);
    // Only the icon: a can flies from a point of the world to the top bar; nothing is added.
    void FlyCansFromGlobal(platform::Vector3 point, float moveTime);
    // The one road of a flying icon: the template iconTemplate flies from a canvas point to the
    // target. Whatever it stands for must be credited before: the flight is only a picture, so a
    // quit, a save or a freeze meanwhile loses nothing. onArrival, for the picture too (a counter
    // that changes as the icon lands), runs when it arrives; not at all when the icon goes first.
    void FlyIcon(const std::string& iconTemplate, platform::Vector3 from, platform::GameObject* target, float moveTime,
                 std::function<void()> onArrival = {});
    // The top bar's icon of a resource ("can", "pill", "water", "scrap", "alcohol",
    // "tabaco", "items"), or none.
    platform::GameObject* TopBarIcon(const std::string& resource) const;
    // A point of the world as the overlay canvas places it.
    platform::Vector3 CanvasPointOf(platform::Vector3 world) const;

    void AnimationShelterIsFullStart(bool playOnce);
    // Lets the running hobo-counter pulse finish its current beat, then stops it.
    void SheletrIsFullAnimationStop();
    void AnimationScrapCapIsFullStart();

private:
    platform::Sequence Pulse(const char* counter);
};
