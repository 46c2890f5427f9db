// What takes a tap where the HUD's layers overlap, in the game's own main scene: the connection
// panel over everything, the fire popup over the HUD, the popups and panels over the HUD's buttons.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/connection/ThisPanel_Connection.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanel_ChokeFire.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scavenging/ThisPanelScavengers.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ThisTooltip.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/MainSceneFixture.h"

namespace {

using platform::GameObject;
using platform::Vector2;

class HudDrawOrderScene : public testsupport::MainSceneFixture<testsupport::WorldTest> {
protected:
    void SetUp() override {
        EnterTheMainScene();
        headless.StepFrames(5);
        headless.RunFor(1.0);  // the bottom bar slides in
        connection = world().FindObjectOfType<ThisPanel_Connection>(true);
        choke = world().FindObjectOfType<ThisPanel_ChokeFire>(true);
        ASSERT_TRUE(connection && choke && choke->backlight);
        connection->gameObject().SetActive(false);
        // A raycast fits the canvases to the screen, which a headless world never draws.
        TopAt({0, 0});
    }
    static Vector2 Middle(GameObject& element) {
        const platform::Rect r = platform::ui::RectTransform::Of(element).GetScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The object that takes a tap at the point: the nearest hit.
    GameObject* TopAt(Vector2 at) {
        auto hits = world().GetService<platform::ui::EventSystem>().RaycastAll(at);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    static bool Within(const GameObject* hit, const GameObject& holder) {
        return hit && hit->transform().IsChildOf(holder.transform());
    }
    GameObject& Named(const char* name) {
        GameObject* found = world().Find(name);
        if (!found) throw std::runtime_error(std::string("no ") + name);
        return *found;
    }

    ThisPanel_Connection* connection = nullptr;
    ThisPanel_ChokeFire* choke = nullptr;
};

TEST_F(HudDrawOrderScene, TheFirePopupCoversTheHudAndTheConnectionPanelCoversBoth) {
    choke->backlight->SetActive(true);
    for (const char* button : {"ButtonSettings", "ButtonItems", "ButtonBuild", "PanelTopMain"})
        EXPECT_EQ(TopAt(Middle(Named(button))), choke->backlight.Get()) << button;

    // A tooltip opened meanwhile goes in front of the HUD; the connection panel stays over it.
    auto* alcohol = Named("Alcohol Panel").GetComponent<ThisTooltip>();
    ASSERT_TRUE(alcohol);
    alcohol->TipShow();
    headless.StepFrames(3);
    ASSERT_TRUE(alcohol->panel);
    connection->gameObject().SetActive(true);
    for (GameObject* under : {alcohol->panel.Get(), &Named("ButtonSettings"), choke->backlight.Get()})
        EXPECT_TRUE(Within(TopAt(Middle(*under)), connection->gameObject())) << under->name;
}

TEST_F(HudDrawOrderScene, TheScavengersPopupCoversTheHudsButtons) {
    auto* scavengers = world().FindObjectOfType<ThisPanelScavengers>(true);
    ASSERT_TRUE(scavengers);
    const char* buttons[] = {"ButtonSettings", "Boost Panel"};
    for (const char* name : buttons)
        EXPECT_TRUE(Within(TopAt(Middle(Named(name))), Named(name))) << name << " free to tap on the HUD";
    scavengers->PanelOpen();
    headless.StepFrames(3);
    for (const char* name : buttons) {
        const GameObject* hit = TopAt(Middle(Named(name)));
        ASSERT_TRUE(hit) << name;
        EXPECT_FALSE(Within(hit, Named(name))) << name << " over the popup";
    }
}

TEST_F(HudDrawOrderScene, TheHoboListCoversTheTrashCans) {
    auto* list = world().FindObjectOfType<ThisPanelAllHobos>(true);
    ASSERT_TRUE(list);
    GameObject& cans = Named("TrashCans");
    GameObject* shown = nullptr;
    for (platform::Transform* can : cans.transform().Children())
        if (can->gameObject().IsActiveSelf()) shown = &can->gameObject();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Within(TopAt(Middle(*shown)), cans)) << "free to tap on the HUD";
    list->ShowPanel();
    headless.RunFor(1.0);
    ASSERT_TRUE(list->IsShown());
    const GameObject* hit = TopAt(Middle(*shown));
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Within(hit, list->gameObject())) << hit->name << " over the hobo list";
}

TEST_F(HudDrawOrderScene, TheBottomBarsButtonsTakeTheirOwnTaps) {
    // The lift's destroy button shows beside the bar's own buttons while a lift is selected.
    auto* buildMode = world().FindObjectOfType<ManagerBuildMode>(true);
    ASSERT_TRUE(buildMode && buildMode->buttonDestroyLift);
    buildMode->buttonDestroyLift->SetActive(true);
    headless.StepFrames(2);
    for (const char* name : {"ButtonDestroyLift", "ButtonQuests", "ButtonHobos", "ButtonBuild"})
        EXPECT_TRUE(Within(TopAt(Middle(Named(name))), Named(name))) << name;
}

}  // namespace
