/*
 * Fills the drawings of single inventory cells, finds the locked ones in a grid and takes drawings
 * off their parents. Cells, detail panels and the flying icon share ShowItem, so an item looks the
 * same in each. The cells copy what they need for display and do not follow later changes by
 * themselves.
 */
#include "hobos/ThisPanelItemCells.h"

#include <algorithm>

#include "hobos/DataItems.h"
#include "hobos/FactoryItems.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ThisPanelItem_Selected::ShowItem(const DataItem& item, platform::ui::Image* picture, platform::ui::Image* back) {
    if (picture) picture->sprite = FactoryItems::LoadImageSmall(item.SpriteName());
    // A colour that does not parse falls back to white, so a reused image does not keep the
    // previous item's tint.
    if (back) back->color = FactoryItems::TryParseColorFromHex("#" + item.BackColorHex()).value_or(platform::Color::White());
}

void ThisPanelItem_Selected::SetUpItem(std::shared_ptr<DataItem> item) {
    // A null item is stored too, but the name, price and pictures of the earlier one stay.
    dataItem = std::move(item);
    if (!dataItem) return;
    slotName = dataItem->Name();
    slotPrice = dataItem->slotPrice;
    slotRarity = dataItem->slotRarity;
    slotStats = dataItem->slotStats;
    ShowItem(*dataItem, slotItem.Get(), slotBack.Get());
}

void ThisPanelItem_Locekd::SetUpSlot(const DataLocked& data,
                                     const std::vector<std::shared_ptr<const platform::Sprite>>& backgrounds) {
    priceValue = data.priceValue;
    priceType = data.priceType;
    adsVatched = data.adsVatched;
    // The price type is the index into the backgrounds; a type past their end leaves the image as
    // it is.
    const auto index = static_cast<std::size_t>(priceType);
    if (imageBackground && index < backgrounds.size()) imageBackground->sprite = backgrounds[index];
}


std::vector<ThisPanelItem_Locekd*> ThisPanelItems_Cells::GetLockedCells() const {
    std::vector<ThisPanelItem_Locekd*> locked;
    for (const auto& cell : cells)
        if (auto* lock = Content<ThisPanelItem_Locekd>(cell.Get())) locked.push_back(lock);
    return locked;
}

void ThisItemUI::SetItemUI(const DataItem& item, const platform::GameObject& fromPlace) {
    ThisPanelItem_Selected::ShowItem(item, imageItem.Get(), imageRarity.Get());
    // The position is taken in world space because the icon has another parent than the place it
    // starts from.
    transform().SetPosition(fromPlace.transform().GetPosition());
    transform().localScale = fromPlace.transform().localScale;
}

void DestroyNow(platform::Transform& object) {
    object.SetParent(nullptr, false);
    object.gameObject().SetActive(false);
    platform::World::Get().Destroy(&object.gameObject());
}

void DestroyChildrenNow(platform::Transform& parent) {
    // The list is copied first, since each DestroyNow takes a child off the parent being walked.
    const std::vector<platform::Transform*> children = parent.Children();
    for (platform::Transform* child : children) DestroyNow(*child);
}
