/*
 * Drives ManagerCamera through simulated fingers and wheel notches in a headless world, and checks
 * which objects receive the touch and where the cameras end up. SetUp builds a small scene: a room
 * with a hobo in front of it, an interface bar, and three virtual cameras of which the main one
 * starts enabled. Input takes effect only when a frame is stepped, so the Press, Move and Release
 * helpers step the world themselves. Touchable objects record what reaches them in a shared
 * journal. Further tests cover the selection frame drawn over an object and the CameraLocker that
 * holds input back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/camera/ManagerCamera.h"
#include "framework/camera/ManagerSelectedHuman.h"
#include "framework/camera/TouchReceiver.h"
#include "framework/events/GameEvent.h"
#include "framework/events/GameEventBus.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using testing::ElementsAre;

namespace {

// A world object that notes the touch the camera forwards to it.
struct Touchable : platform::Component, TouchReceiver, CameraSelectable {
    std::vector<std::string>* journal = nullptr;
    // Left null in most tests, in which case a press is only noted and panning stays available.
    ManagerCamera* holdsPanOf = nullptr;  // a press holds that camera's pan, as a room's does
    void OnMouseDownManual() override {
        journal->push_back(gameObject().name + ":down");
        if (holdsPanOf) holdsPanOf->HoldPan();
    }
    void OnMouseDragManual() override { journal->push_back(gameObject().name + ":drag"); }
    void OnMouseUpManual() override { journal->push_back(gameObject().name + ":up"); }
    void SelectedByCamera(bool select) override { journal->push_back(gameObject().name + (select ? ":select" : ":deselect")); }
};

class ManagerCameraTest : public testsupport::WorldTest {
protected:
    // A screen of 540 by 960 pixels with its origin at the top left. The fixed touch positions and
    // the limits checked in the object view rest on this size.
    platform::NullRenderer renderer{{540, 960}};
    std::vector<std::string> journal;
    // These pointers are set in SetUp and refer to objects that belong to the world; the fixture
    // does not free them.
    ManagerCamera* camera = nullptr;
    platform::Camera* view = nullptr;
    GameObject* room = nullptr;
    GameObject* hobo = nullptr;

    void SetUp() override {
        world().GetService<platform::RenderPipeline>().SetRenderer(&renderer);
        headless.Create("Bus").AddComponent<GameEventBus>();
        auto& viewObject = headless.Create("Main Camera");
        viewObject.tag = "MainCamera";
        viewObject.transform().localPosition = {0, 0, -10};
        view = &viewObject.AddComponent<platform::Camera>();
        view->fieldOfView = 60;
        // Without a blend the view takes over a newly enabled virtual camera's place directly, so
        // positions read a frame or two after a switch are final and not somewhere on the way.
        viewObject.AddComponent<platform::CameraBrain>().blendTime = 0;

        // All three start at the same place as the view, 10 units in front of the z = 0 plane.
        // Only one is enabled, so it is clear which one the view follows.
        auto makeVirtual = [&](const char* name, bool on) -> GameObject& {
            auto& o = headless.Create(name);
            o.transform().localPosition = {0, 0, -10};
            o.AddComponent<platform::VirtualCamera>().SetEnabled(on);
            return o;
        };
        auto& mainCM = makeVirtual("CM main", true);
        auto& ghostCM = makeVirtual("CM ghost", false);
        auto& objectCM = makeVirtual("CM object", false);
        auto& boundary = headless.Create("Boundary");
        boundary.transform().localScale = {20, 20, 1};

        // The room covers x 1 to 5 and y -1 to 1. The hobo covers x 2.5 to 3.5 and stands nearer
        // to the camera, so a ray at x = 3 meets both with the hobo first, while one at x = 4.5
        // meets only the room.
        room = &MakeTouchable("Room", "Room", {3, 0, 0}, {4, 2, 1});
        hobo = &MakeTouchable("Hobo", "Human", {3, 0, -0.5f}, {1, 1.5f, 0.2f});

        auto& canvasObject = headless.Create("Canvas");
        canvasObject.AddComponent<platform::ui::Canvas>();
        auto& raycaster = canvasObject.AddComponent<platform::ui::GraphicRaycaster>();
        auto& bar = headless.Create("TopBar", &canvasObject.transform());
        bar.tag = "UI";
        auto& rt = platform::ui::RectTransform::Of(bar);
        // Stretched over the full width and hung from the top edge, 200 high. A touch at (270, 50)
        // lies on it, one at y = 500 does not.
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 200});
        bar.AddComponent<platform::ui::Image>();

        auto& cameraObject = headless.Create("ManagerCamera");
        headless.Create("UI").AddComponent<ManagerUI>();
        camera = &cameraObject.AddComponent<ManagerCamera>();
        // The references are filled in before the first Step, so that the camera's first frame
        // already finds its raycaster, cameras and boundary.
        camera->raycasters = {&raycaster};
        camera->cameraMainCM = &mainCM;
        camera->cameraGhostCM = &ghostCM;
        camera->cameraObjectCM = &objectCM;
        camera->mapBoundry = &boundary;
        headless.Step();
    }

    GameObject& MakeTouchable(const char* name, const char* tag, Vector3 at, Vector3 size) {
        auto& o = headless.Create(name);
        o.tag = tag;
        o.transform().localPosition = at;
        o.AddComponent<platform::BoxCollider>().size = size;
        o.AddComponent<Touchable>().journal = &journal;
        return o;
    }

    // Uses the view as it is at the moment of the call, so a position has to be computed again
    // after the camera has moved.
    Vector2 ScreenOf(Vector3 worldPoint) const { return view->WorldToScreenPoint(worldPoint).XY(); }
    void Press(Vector2 at, int finger = 0) {
        world().input.Press(finger, at);
        headless.Step();
    }
    void Move(Vector2 at, int finger = 0) {
        world().input.MoveTo(finger, at);
        headless.Step();
    }
    void Release(int finger = 0) {
        // Two frames are needed: in the first the lifted finger still counts, and the journal gets
        // its up entry only when the touch has gone.
        world().input.Release(finger);
        headless.Step();
        headless.Step();   // the frame without touches
    }
    // Leaves out the select and deselect notes, which share the journal, so that tests can compare
    // the exact sequence of down, drag and up.
    std::vector<std::string> Touches() const {
        std::vector<std::string> out;
        for (const auto& j : journal)
            if (j.find(":select") == std::string::npos && j.find(":deselect") == std::string::npos) out.push_back(j);
        return out;
    }
};

TEST_F(ManagerCameraTest, ATapOnARoomForwardsPressAndRelease) {
    Press(ScreenOf({4.5f, 0, 0}));   // the room beside the hobo
    Release();
    // The frame of the lifted finger still counts it, as a drag, before the release.
    EXPECT_THAT(Touches(), ElementsAre("Room:down", "Room:drag", "Room:up"));
}

TEST_F(ManagerCameraTest, AFingerHeldStillKeepsForwardingDrag) {
    Press(ScreenOf({4.5f, 0, 0}));
    // Two held frames give two drags and the frame of the lifted finger gives the third, although
    // the finger never moves. Objects can thus measure a long press by counting on a drag per
    // frame.
    headless.StepFrames(2);
    Release();
    EXPECT_THAT(Touches(), ElementsAre("Room:down", "Room:drag", "Room:drag", "Room:drag", "Room:up"));
}

TEST_F(ManagerCameraTest, TheHoboInFrontWinsUnlessAssigning) {
    Press(ScreenOf({3, 0, 0}));
    Release();
    // While assigning, the same point has to reach the room behind the hobo, so that a hobo
    // standing there does not block the choice of the room.
    camera->SetAssigning(true);
    Press(ScreenOf({3, 0, 0}));
    Release();
    EXPECT_THAT(Touches(), ElementsAre("Hobo:down", "Hobo:drag", "Hobo:up", "Room:down", "Room:drag", "Room:up"));
}

TEST_F(ManagerCameraTest, ADragPansTheMainCameraWithinTheBoundary) {
    const Vector3 before = camera->cameraMainCM->transform().GetPosition();
    Press({100, 500});
    Move({60, 500});   // the finger goes left: the view goes right
    EXPECT_GT(camera->cameraMainCM->transform().GetPosition().x, before.x);
    for (int i = 0; i < 200; ++i) Move({60.0f - static_cast<float>(i % 2) * 40.0f, 500});
    EXPECT_LE(camera->cameraMainCM->transform().GetPosition().x, camera->boundryRight);
    Release();
}

// A panel that takes a touch after a press on a room (a batch finishing under the finger) swallows
// the release, which would have handed panning back: the next drag on open ground must still pan.
TEST_F(ManagerCameraTest, ATouchSwallowedAfterAPressOnARoomLeavesTheNextDragPanning) {
    room->GetComponent<Touchable>()->holdsPanOf = camera;
    Press(ScreenOf({4.5f, 0, 0}));
    // Makes sure the press really held the pan. Otherwise the final drag would move the camera
    // whether or not the swallowed touch had given panning back.
    ASSERT_FALSE(camera->Pans());
    camera->SwallowTouch();
    Release();
    EXPECT_THAT(Touches(), ElementsAre("Room:down")) << "the swallowed release is nobody's";
    const Vector3 before = camera->cameraMainCM->transform().GetPosition();
    Press({100, 500});
    Move({60, 500});
    EXPECT_GT(camera->cameraMainCM->transform().GetPosition().x, before.x);
    Release();
}

TEST_F(ManagerCameraTest, WheelZoomStaysWithinItsLimits) {
    // Twenty notches are meant to run into the limit, so the result does not depend on the size of
    // one step. Zoom scales the starting distance of 10: the nearest place is 10 / ZOOM_IN away,
    // the farthest 10 * ZOOM_OUT.
    for (int i = 0; i < 20; ++i) {
        world().input.Wheel(1);
        headless.Step();
    }
    EXPECT_FLOAT_EQ(camera->cameraMainCM->transform().GetPosition().z, -10 / ManagerCamera::ZOOM_IN);
    for (int i = 0; i < 20; ++i) {
        world().input.Wheel(-1);
        headless.Step();
    }
    EXPECT_FLOAT_EQ(camera->cameraMainCM->transform().GetPosition().z, -10 * ManagerCamera::ZOOM_OUT);
    EXPECT_FLOAT_EQ(camera->currentZoom, ManagerCamera::ZOOM_OUT);
}

TEST_F(ManagerCameraTest, WhileLockedNothingIsForwardedAndTheOldPickIsNotReused) {
    Press(ScreenOf({4.5f, 0, 0}));
    // Serves only as an owner: the lock is told apart by this variable's address, and its value
    // plays no part.
    const int popup = 0;
    camera->locker.AddLock(CameraLocker::LockType::POPUP, &popup);
    Release();   // a finger lifted while locked gives no release
    camera->locker.AddLock(CameraLocker::LockType::POPUP, &popup);
    camera->locker.RemoveLock(CameraLocker::LockType::POPUP, &popup);   // held once: one removal frees it
    ASSERT_TRUE(camera->locker.IsUnlocked());
    // A new touch on empty ground after the lock: the room of the old touch gets nothing.
    Press({30, 900});
    Move({40, 900});
    Release();
    EXPECT_THAT(Touches(), ElementsAre("Room:down"));
}

TEST_F(ManagerCameraTest, ATouchThatBeganOnTheInterfaceNeverReachesTheLastPick) {
    // A complete tap first, so that the camera has had a room as its pick. The journal is then
    // cleared, and anything found in it later must come from the touch that began on the bar.
    Press(ScreenOf({4.5f, 0, 0}));
    Release();
    journal.clear();
    Press({270, 50});                  // on the top bar, tagged "UI": ignored
    Move(ScreenOf({4.5f, 0, 0}));      // slides onto the room
    Move(ScreenOf({4.6f, 0.1f, 0}));
    Release();
    EXPECT_THAT(Touches(), testing::IsEmpty());
}

TEST_F(ManagerCameraTest, ObjectViewFramesTheTargetAndAPinchReturnsToTheMainCamera) {
    int selects = 0;
    // Adds one only when the event's focus target is the room, so a SELECT event about something
    // else would leave the count short.
    Static_Managers::GameEventBus()->Register(GameEventType::SELECT,
                                          GameEventCallback::From([&](GameEvent& e) { selects += e.GetFocusTarget() == room; }));
    camera->ChangeToObjectCM(room, true);
    EXPECT_EQ(camera->currentCamera.Get(), camera->cameraObjectCM.Get());
    EXPECT_EQ(camera->GetCurrentFollow(), room);
    EXPECT_EQ(selects, 1);
    // Only the object camera is meant to move from here on. The copy is compared after the pinch,
    // to show that visiting the room did not shift the main camera.
    const Vector3 before = camera->cameraMainCM->transform().GetPosition();
    headless.Step();
    headless.Step();
    const Vector3 viewed = view->transform().GetPosition();
    // Framed so that the room and a margin fit the part of the screen above the room panel, the room in
    // its middle: nearer than the start, not at the nearest zoom, where it did not fit.
    EXPECT_GT(viewed.z, -10);
    EXPECT_LT(viewed.z, -10 / ManagerCamera::ZOOM_IN);
    EXPECT_FLOAT_EQ(viewed.x, 3);
    // Screen y grows downwards, so the box's lower corner has the larger y; the checks below take
    // min and max instead of assuming an order. roomViewArea is given in fractions of the screen,
    // hence the factor 960.
    const platform::Bounds box = room->GetComponent<platform::BoxCollider>()->GetBounds();
    const Vector3 low = view->WorldToScreenPoint(box.Min());
    const Vector3 high = view->WorldToScreenPoint(box.Max());
    const platform::Rect free = camera->roomViewArea;
    EXPECT_GE(std::min(low.x, high.x), 0);
    EXPECT_LE(std::max(low.x, high.x), 540);
    EXPECT_GE(std::min(low.y, high.y), free.y * 960);
    EXPECT_LE(std::max(low.y, high.y), free.YMax() * 960);
    // Both fingers go down in the same frame and do not move: a second finger is already enough to
    // leave the object view, with no change in their distance.
    world().input.Press(0, {200, 500});
    world().input.Press(1, {300, 500});
    headless.Step();
    EXPECT_EQ(camera->currentCamera.Get(), camera->cameraMainCM.Get());
    // The main camera goes back to the view the player had.
    EXPECT_EQ(camera->cameraMainCM->transform().GetPosition(), before);
    EXPECT_THAT(journal, testing::Contains("Room:select"));
    EXPECT_THAT(journal, testing::Contains("Room:deselect"));
}

TEST_F(ManagerCameraTest, ATapOnEmptyGroundLeavesTheObjectView) {
    camera->ChangeToObjectCM(room, false);
    Press({30, 900});
    // Checked before the release, since the press alone has to bring the main camera back.
    EXPECT_EQ(camera->currentCamera.Get(), camera->cameraMainCM.Get());
    Release();
}

TEST_F(ManagerCameraTest, TheFollowTargetGoneReturnsToTheMainCamera) {
    camera->ChangeToObjectCM(hobo, false);
    // Nothing tells the camera that its target is gone. It has to find out during its own frames
    // and must not go on following a destroyed object.
    world().Destroy(hobo);
    headless.StepFrames(2);
    EXPECT_EQ(camera->currentCamera.Get(), camera->cameraMainCM.Get());
}

} // namespace

namespace {

// Inherits the whole scene, so the room and the view used below are those made in SetUp.
class ManagerSelectedHumanTest : public ManagerCameraTest {};

TEST_F(ManagerSelectedHumanTest, TheFrameCoversTheTargetsColliderOnScreen) {
    auto& canvasObject = headless.Create("Selection");
    canvasObject.AddComponent<platform::ui::Canvas>();
    auto& frameObject = headless.Create("Frame", &canvasObject.transform());
    platform::ui::RectTransform::Of(frameObject);
    auto& selected = headless.Create("UI").AddComponent<ManagerSelectedHuman>();
    selected.select = &frameObject;
    headless.Step();
    selected.UpdateSelectPosition(*room);
    const auto rect = frameObject.GetComponent<platform::ui::RectTransform>()->GetScreenRect();
    // The room's corners on the z = 0 plane, from its centre (3, 0) and size 4 by 2. The top left
    // one has y = 1, because up in the world means a smaller y on the screen; this keeps width and
    // height positive.
    const Vector2 min = view->WorldToScreenPoint({1, 1, 0}).XY(), max = view->WorldToScreenPoint({5, -1, 0}).XY();
    EXPECT_NEAR(rect.x, min.x, 0.5f);
    EXPECT_NEAR(rect.y, min.y, 0.5f);
    EXPECT_NEAR(rect.width, max.x - min.x, 0.5f);
    EXPECT_NEAR(rect.height, max.y - min.y, 0.5f);
}

} // namespace

TEST(CameraLockerTest, EachOwnerRemovesOnlyItsOwnLock) {
    CameraLocker locker;
    // Three owners with equal values but different addresses, which is what the locker goes by.
    const int upgrade = 0, tooltip = 0, freeze = 0;
    locker.AddLock(CameraLocker::LockType::POPUP, &upgrade);
    locker.AddLock(CameraLocker::LockType::POPUP, &tooltip);
    locker.AddLock(CameraLocker::LockType::CONNECTION, &freeze);
    locker.RemoveLock(CameraLocker::LockType::POPUP, &tooltip);
    // With a plain counter two additions and two removals would reach zero here and free the popup
    // lock while upgrade still needs it. Removing a lock that its owner no longer holds must
    // change nothing.
    locker.RemoveLock(CameraLocker::LockType::POPUP, &tooltip);  // twice: still only its own
    EXPECT_TRUE(locker.Holds(CameraLocker::LockType::POPUP));
    EXPECT_TRUE(locker.Holds(CameraLocker::LockType::POPUP, &upgrade));
    EXPECT_FALSE(locker.Holds(CameraLocker::LockType::POPUP, &tooltip));
    locker.RemoveLock(CameraLocker::LockType::POPUP, &upgrade);
    EXPECT_FALSE(locker.Holds(CameraLocker::LockType::POPUP));
    // No popup lock is left, but the connection lock alone keeps the camera locked: it is free
    // only when no type has an owner.
    EXPECT_FALSE(locker.IsUnlocked());
    EXPECT_TRUE(locker.Holds(CameraLocker::LockType::CONNECTION));
    locker.RemoveLock(CameraLocker::LockType::CONNECTION, &freeze);
    EXPECT_TRUE(locker.IsUnlocked());
}
