#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace platform {

class GameObject;
class World;

// A view that the camera brain may hand the main camera to. Enabled virtual
// cameras compete: the highest priority is live, and among equals the one
// enabled last. With a follow target the view keeps the target's x and y and
// sits framingDistance in front of it (toward -z); without one it stays where
// its transform is put. With a dead zone it moves only while the target lies outside that share
// of the view's half extents around its centre, catching up over `damping` seconds.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float framingDistance = 10;
    float deadZone = 0;  // 0: the target stays at the centre
    float damping = 0;   // seconds; 0: at once
    // The half height of the view it asks for; 0 leaves the camera's own.
    float orthographicSize = 0;
    // World units between the target and the point the view keeps in its middle (x and y), so that
    // the target can sit off centre, beside a panel.
    Vector2 followOffset;

    void Follow(GameObject* target) { follow = target; }
    GameObject* GetFollow() const { return follow.Get(); }

    // Moves after the follow target, when there is one still, for a view of that half height and
    // aspect over deltaTime seconds.
    void Track(float viewHalfHeight, float aspect, float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    // The enabled virtual cameras of a world.
    class Registry {
    public:
        explicit Registry(World&) {}
        VirtualCamera* Live() const;

    private:
        friend class VirtualCamera;
        std::vector<VirtualCamera*> enabled;
        std::uint64_t nextSerial = 1;
    };

private:
    Ref<GameObject> follow;
    std::uint64_t enableSerial = 0;
};

} // namespace platform
