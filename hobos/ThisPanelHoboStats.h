#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/PanelCloser.h"
#include "hobos/ThisHumanCamera.h"
#include "hobos/ThisPanelHoboStats_Slot.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"

class ManagerCamera;
class ManagerObjectRooms;
class ManagerUI;
class ThisHuman;
class ThisPanelHoboStats_Portrait;
class UIAppearEffectBase;
namespace platform::ui {
class Button;
class Slider;
class Text;
}  // namespace platform::ui

// The hobo card: one hobo's name, live portrait, level and experience, five stats against the
// level's cap, three worn items, and the buttons to assign him, cancel, or (in the all-hobos list)
// jump to him. The scene has one card of its own; the list makes one more per hobo.
class ThisPanelHoboStats : public platform::Component {
public:
    using Slot = ThisPanelHoboStats_Slot;
    static constexpr int STATS = 5;
    static constexpr int ITEM_SLOTS = 3;

    // The street-assign button: the card whose hobo goes into the scavenging slot being filled.
    static inline platform::Hook<ThisPanelHoboStats&> PanelSelected;
    ThisPanelHoboStats();
    ~ThisPanelHoboStats() override;
    ThisPanelHoboStats(const ThisPanelHoboStats&) = delete;
    ThisPanelHoboStats& operator=(const ThisPanelHoboStats&) = delete;

    bool listCard = false;  // made by the all-hobos list
    platform::Ref<platform::GameObject> human;  // the shown hobo; kept after closing
    platform::Ref<platform::ui::Text> hoboName;
    platform::Ref<ThisPanelHoboStats_Portrait> renderImage;
    platform::Ref<platform::ui::Button> closeButton;
    std::array<platform::Ref<platform::ui::Slider>, STATS> statsFinalSliders;
    std::array<platform::Ref<platform::ui::Slider>, STATS> statsSliders;
    std::array<platform::Ref<platform::ui::Text>, STATS> statsValues;  // final/cap
    std::array<platform::Ref<Slot>, ITEM_SLOTS> slots;                // by item type
    platform::Ref<platform::ui::Button> bottomButtonAssign;
    platform::Ref<platform::ui::Button> bottomButtonCancel;
    platform::Ref<platform::ui::Button> bottomButtonRoom;  // its first child's text names the room
    platform::Ref<platform::ui::Button> m_streetAssignButton;
    platform::Ref<platform::ui::Slider> m_expSlider;
    platform::Ref<platform::ui::Text> m_levelText;
    platform::Ref<platform::ui::Text> m_expText;
    platform::Ref<UIAppearEffectBase> m_dissapearEffect;
    std::string noiseSprite = "Graphics/noise";  // shown for a hobo out on a trip
    platform::Ref<ManagerUI> managerUI;
    platform::Ref<ManagerCamera> managerCamera;
    platform::Ref<ManagerObjectRooms> managerObjectRooms;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    // Reads the managers from the registry.
    void Init();
    bool IsShown() const { return gameObject().IsActiveInHierarchy(); }
    bool IsClosing() const { return closer.IsClosing(); }
    bool AvailableForScavenging() const;
    void SetAvaiableForScavenging(bool available);

    void ShowPanel(platform::GameObject& human);
    // The single card shows a picked hobo and closes when he cannot be looked after or a room is
    // tapped open. Subscribed as the scene builds it: hidden, it is not created before it first shows.
    void ListenForHobos();
    void SetUpPanel(platform::GameObject& human);
    void PanelReload();
    void UpdateStatsAll(const ThisHuman& hobo);
    void SetSlotsAll();
    void SetSlotsInteractive();
    void SetSlotsActions();
    void SetSlotsItems();

    void ButtonClosePanel();
    void PanelCloseAction();
    void ButtonHumanAssign(platform::GameObject& human);
    void ButtonHumanCancel();
    void ButtonRoom();
    void AssignHoboToStreet();
    void MoveCameraOnAssignClicked();
    void ShowButtons(platform::GameObject& human);
    void SwapButtons(bool assign);
    void ShowHeadFogGoAway(platform::GameObject* human, bool show);

    // The target the card made last; null while it shows no live portrait.
    const std::shared_ptr<ThisHumanCamera::RenderTarget>& RenderTarget() const { return m_renderTarget; }
    // Lets go of the portrait: the target goes, and the hobo's camera stops unless another shown
    // card still shows him.
    void ReleasePortrait();

private:
    ThisHuman* Human() const;
    ThisHumanCamera* PortraitCamera() const;
    // The top bar's hobo count in a colour.
    bool ShownElsewhere(const platform::GameObject& hobo) const;
    // The shown hobo's party started or ended: his pill button or HP, the card again.
    void OnPartyChanged(ThisHuman& hobo, bool joined);

    std::shared_ptr<ThisHumanCamera::RenderTarget> m_renderTarget;
    PanelCloser closer;
    platform::Subscription assignClick;
    platform::Subscription cancelClick;
    platform::Subscription closeClick;
    platform::Subscription roomClick;
    platform::Subscription streetClick;
    platform::Subscription assigned;
    platform::Subscription picked;
    platform::Subscription unselected;
    platform::Subscription roomTapped;
    platform::Subscription partyChanged;  // the shown hobo joined or left a party

    static inline std::vector<ThisPanelHoboStats*> cards;  // every card, created or not
};
