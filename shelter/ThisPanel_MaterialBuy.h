#pragma once

#include <memory>

#include "framework/widgets/ModalPopup.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/events/Subscription.h"
#include "shelter/Rooms.h"

class ContentDataTable;
class ThisPanel_Materials;
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

// Buys water or pills for tokens, 1 to 99 at a time; what is bought is in stock at once and only
// its picture flies to the top bar.
class ThisPanel_MaterialBuy : public ModalPopup {
public:
    static constexpr int MIN_BUY = 1;
    static constexpr int MAX_BUY = 99;

    platform::Ref<platform::ui::Text> textMaterialCount;
    platform::Ref<platform::ui::Image> imageMaterial;
    platform::Ref<platform::ui::Text> textButtonBuy;
    platform::Ref<platform::ui::Button> buttonBuy;
    platform::Ref<platform::ui::Button> buttonUp;
    platform::Ref<platform::ui::Button> buttonDown;
    std::shared_ptr<const platform::Sprite> spriteWater;
    std::shared_ptr<const platform::Sprite> spritePill;
    const ContentDataTable* settingsData = nullptr;  // "priceWater", "pricePill"
    platform::Ref<ThisPanel_Materials> panelMaterials;  // shows the tokens while the popup is open

    int buyOnePrice = 0;
    int buyAmmount = MIN_BUY;
    Rooms::Material buyMaterial = Rooms::Material::none;
    int priceWater = 0;
    int pricePill = 0;

    ThisPanel_MaterialBuy();
    ThisPanel_MaterialBuy(const ThisPanel_MaterialBuy&) = delete;
    ThisPanel_MaterialBuy& operator=(const ThisPanel_MaterialBuy&) = delete;

    // Fails naming the key when a price is missing or below 1.
    static void ValidateSettings(const ContentDataTable& settings);
    // Reads the prices; the scene calls it when it is built.
    void Init();
    void OnCreate() override;
    void OnFrame() override;

    // Water or pills only; any other material is ignored.
    void PanelOpen(Rooms::Material material);
    void ButtonUp();
    void ButtonDown();
    // Pays and closes; short of tokens it buys nothing.
    void ButtonBuy();
    void SetUpButtonBuy();

private:
    void BuyMaterial();
    void OnClosed() override;

    platform::Subscription buyClick, upClick, downClick;
};
