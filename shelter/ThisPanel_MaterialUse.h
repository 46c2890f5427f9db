#pragma once

#include <memory>

#include "framework/widgets/ModalPopup.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/render/Sprite.h"
#include "shelter/Rooms.h"

class ContentDataTable;
class ThisHuman;
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

// Uses one pill (a partier goes back to work, sober) or one bottle of water (a hobo heals) on the
// hobo whose overhead button was tapped; without stock the buy popup opens instead.
class ThisPanel_MaterialUse : public ModalPopup {
public:
    platform::Ref<platform::ui::Text> textName;
    platform::Ref<platform::ui::Text> textInfo;
    platform::Ref<platform::ui::Text> textMaterialCount;
    platform::Ref<platform::ui::Image> imageMaterial;
    platform::Ref<platform::ui::Button> buttonUse;
    std::shared_ptr<const platform::Sprite> spriteWater;
    std::shared_ptr<const platform::Sprite> spritePill;
    const ContentDataTable* settingsData = nullptr;  // "waterHeal"

    platform::Ref<ThisHuman> human;  // weak: he may die or leave while the popup is open
    Rooms::Material materialType = Rooms::Material::none;
    float waterHealValue = 0;  // the share of his maximum HP one bottle heals

    ThisPanel_MaterialUse();
    ~ThisPanel_MaterialUse() override;
    ThisPanel_MaterialUse(const ThisPanel_MaterialUse&) = delete;
    ThisPanel_MaterialUse& operator=(const ThisPanel_MaterialUse&) = delete;

    // Fails naming the key when the heal share is not within (0, 1].
    static void ValidateSettings(const ContentDataTable& settings);
    void Init();
    void OnCreate() override;
    void OnFrame() override;

    // Water or pills only; any other material is ignored.
    void PanelOpen(Rooms::Material material, ThisHuman& target);
    // Checks again that the stock holds and that the hobo still needs it (alive and hurt for
    // water, alive at a party for a pill); spends nothing otherwise. Closes in any case.
    void ButtonUse();

private:
    void OnMaterialAsked(ThisHuman& asking, Rooms::Material material);
    void OnClosed() override { human.Reset(); }

    platform::Subscription useClick;
    // Held from the start, while the popup is still hidden and so not yet created.
    platform::Subscription asked;
};
