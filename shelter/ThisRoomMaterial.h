#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/math/Vector.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "shelter/Rooms.h"

class ThisButtonAdd;
class ThisRoomProduction;
namespace platform {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

// The collect panel over a production room with a finished batch: x1 collects it, x2 collects it
// twice for a token or a rewarded video. A collection is credited at once; the icons that fly to
// the top bar and the counting down of the panel only show it.
class ThisRoomMaterial : public platform::Component {
public:
    // Raised once a batch is collected and credited: what open panels show of the room changed.
    static inline platform::Hook<ThisRoomMaterial&> Collected;

    // Editor-set parts of the panel.
    platform::Ref<platform::ui::Text> value;           // the batch size
    platform::Ref<platform::ui::Image> background;     // pulses while the panel waits
    platform::Ref<platform::ui::Image> imageResource;  // the resource's picture
    platform::Ref<ThisButtonAdd> buttonAdd;            // x2
    platform::Ref<platform::GameObject> m_screenBlocker;
    platform::Ref<platform::ui::Text> m_cansCountText;
    platform::Ref<platform::ui::Text> m_redScrapText;  // instead of the amount while scrap is over capacity
    platform::Ref<platform::GameObject> m_cansPanel, m_resourcePanel, m_button1, m_button2;
    platform::Ref<platform::ui::Image> m_screenFader;

    std::string materialUI;  // the template of the flying resource icon, set by kind
    platform::Ref<platform::GameObject> canvas;       // the HUD canvas
    platform::Ref<platform::GameObject> destination;  // the HUD icon of the resource
    Rooms::Material material = Rooms::Material::none;
    platform::Ref<ThisRoomProduction> thisRoomProduction;
    platform::Sequence sequence;  // the waiting pulse

    float m_redTextPulseTime = 0.6f;
    float m_redTextPulseScale = 1.3f;
    platform::Ease m_redTextPulseEase = platform::Ease::InOutFlash;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    // An open panel slides along its room to stay whole on the screen.
    void OnLateFrame() override;

    bool isOpen() const { return _isOpen; }
    void PanelOpen(int productionValue);
    void PanelClose();
    void PanelSetUp();
    void SetUpButtonCollect2x();
    // The amount a waiting batch pays, and the cans bonus of collecting it once.
    void ShowAmount(int productionValue);

    void CollectMaterial_1x();
    void CollectMaterial_2x();
    // A paid doubling: applies only to the batch it was paid for, while that batch still waits.
    void CollectDoubleResources(std::uint32_t batch);
    // Collects the amount now and plays the collection.
    void CollectMaterialAllUI(int collect);

    bool IsCapScrapFull(bool animate) const;
    static int GetCountCollectAnimations(int collectAmmount);
    void TweenOn();
    void TweenOff();
    void DropSequence(platform::GameObject& target, platform::GameObject& goal, float time);
    platform::GameObject* GetPanelMaterialOnOff() const;
    // Credits the stock, the cans bonus, and reports both.
    void CollectMaterial(int collectAmmount);

private:
    void KeepOnScreen();
    platform::Routine CollectAnimation(int collect);
    platform::GameObject* RoomObject() const;
    platform::Vector3 RoomOnCanvas() const;

    bool _isOpen = false;
    platform::Subscription click1, click2;
    platform::Tween redPulse;
};
