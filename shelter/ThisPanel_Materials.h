#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "shelter/Rooms.h"

class ThisPanel_Material;
namespace platform::ui {
class Button;
}

// The HUD's vertical list of material counters. Rolled, every entry stands on the first one's
// height and only the first shows, with an arrow; unrolled, each stands at its own height. While
// the buy popup is open another entry (the tokens) shows in the first one's place, rolled.
class ThisPanel_Materials : public platform::Component {
public:
    static constexpr float ANIMATION_TIME = 0.8f;

    platform::Ref<platform::GameObject> panelBack;          // shown while unrolled; a tap on it rolls
    platform::Ref<platform::GameObject> panelMaterialBack;  // the list's background, scaled in height
    platform::Ref<platform::GameObject> materials;          // the entries are its children
    platform::Ref<platform::ui::Button> buttonToggle;       // on the first entry: unroll or roll
    platform::Ref<platform::ui::Button> buttonBack;         // on panelBack

    // Per entry, its unrolled height in the list: on the screen it changes with the canvas's scale.
    std::vector<float> initMaterialsPosY;
    // The entries in reverse child order: entry 0 is the last child.
    std::vector<platform::Ref<ThisPanel_Material>> panelMaterial;
    bool isPanelOpen = false;
    platform::Ref<ThisPanel_Material> currentOtherMaterial;

    void OnCreate() override;
    // Starts rolled, at once.
    void OnFirstFrame() override;

    void PanelOpen(bool instant);
    void PanelBack() { PanelClose(false); }
    void PanelClose(bool instant);
    // Shows the entry of the material in entry 0's place; the list must hold one.
    void MaterialOtherShow(Rooms::Material material);
    void MaterialOtherHide();

    void InitScrolling();
    // Follows a moved HUD: the stored heights shift by entry 0's move.
    void FixScrolling();
    void PanelRoll(float time);
    void PanelUnroll(float time);
    // Hides entry i once it stands on entry 0's height with the list rolled.
    void HideMaterial(int index);
    // Entry 0 shows its arrow once it stands at its height with the list rolled.
    void ChangeToArrowIcon();

private:
    float HeightOf(int index) const;
    bool OnEntryZero(int index) const;
    void MoveEntry(int index, float y, float time);

    platform::Subscription toggleClick, backClick;
};
