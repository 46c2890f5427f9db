#include "scenes/CameraRig.h"

#include "framework/camera/ManagerCamera.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"

namespace {
constexpr float fieldOfView = 60;   // degrees: how much of the shelter one view takes in
constexpr platform::Color background{0.10f, 0.11f, 0.14f, 1};
} // namespace

ManagerCamera& CameraRig::Build(const platform::Rect& bounds, platform::Vector3 start, platform::Vector2 rooms) {
    platform::World& world = platform::World::Get();
    const platform::Vector2 centre = bounds.Center();

    auto& view = world.CreateGameObject("Main Camera");
    view.tag = "MainCamera";
    view.transform().localPosition = start;
    auto& camera = view.AddComponent<platform::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.backgroundColor = background;
    view.AddComponent<platform::CameraBrain>();

    auto makeVirtual = [&](const char* name, bool live) -> platform::GameObject& {
        auto& o = world.CreateGameObject(name);
        o.transform().localPosition = view.transform().localPosition;
        o.AddComponent<platform::VirtualCamera>().SetEnabled(live);
        return o;
    };
    auto& mainCM = makeVirtual("CM vcam main", true);
    auto& ghostCM = makeVirtual("CM vcam ghost", false);
    // A dragged hobo moves freely over the middle of the view; near an edge the view drifts after him.
    auto& ghostView = *ghostCM.GetComponent<platform::VirtualCamera>();
    ghostView.deadZone = 0.6f;
    ghostView.damping = 0.5f;
    auto& objectCM = makeVirtual("CM vcam object", false);

    auto& boundary = world.CreateGameObject("MapBoundry");
    boundary.transform().localPosition = {centre.x, centre.y, 0};
    boundary.transform().localScale = {bounds.width, bounds.height, 1};

    auto& rig = world.CreateGameObject("ManagerCamera").AddComponent<ManagerCamera>();
    rig.cameraMainCM = &mainCM;
    rig.cameraGhostCM = &ghostCM;
    rig.cameraObjectCM = &objectCM;
    rig.mapBoundry = &boundary;
    // Assigning a hobo from his card turns the view to the first floors, where the rooms are.
    auto& roomsFocus = world.CreateGameObject("RoomsFocus");
    roomsFocus.transform().localPosition = {rooms.x, rooms.y, 0};
    rig.m_roomsFocusObject = &roomsFocus;
    return rig;
}

void CameraRig::AddTarget(ManagerCamera& rig, const char* name, const platform::Rect& frame) {
    auto& target = platform::World::Get().CreateGameObject(name, &rig.transform());
    target.transform().localPosition = {frame.x + frame.width / 2, frame.y + frame.height / 2, 0};
    // Only the framing reads the box: switched off, it is no obstacle to picking.
    auto& box = target.AddComponent<platform::BoxCollider>();
    box.size = {frame.width, frame.height, 1};
    box.SetEnabled(false);
}
