#include "hobos/ThisPanelItemCells.h"

#include <algorithm>

#include "hobos/DataItems.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

std::shared_ptr<const platform::Sprite> ThisPanelItem_Selected::LoadImageSmall(const std::string& imageName) {
    return platform::SpriteLibrary::Get().Find(PATH_ITEM_SMALL + imageName);
}

std::optional<platform::Color> ThisPanelItem_Selected::TryParseColorFromHex(const std::string& colorHex) {
    platform::Color color;
    if (!platform::Color::TryParseHtml(colorHex.c_str(), color)) return std::nullopt;
    return color;
}

void ThisPanelItem_Selected::ShowItem(const DataItem& item, platform::ui::Image* picture, platform::ui::Image* back) {
    if (picture) picture->sprite = LoadImageSmall(item.slotItemSpriteName);
    if (back) back->color = TryParseColorFromHex("#" + item.slotBackColorHex).value_or(platform::Color::White());
}

void ThisPanelItem_Selected::SetUpItem(std::shared_ptr<DataItem> item) {
    dataItem = std::move(item);
    if (!dataItem) return;
    slotName = dataItem->slotName;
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
    const auto index = static_cast<std::size_t>(priceType);
    if (imageBackground && index < backgrounds.size()) imageBackground->sprite = backgrounds[index];
}

DataLocked ThisPanelItem_Locekd::dataLocked() const { return {adsVatched, priceValue, priceType}; }

platform::GameObject* ThisPanelItems_Cells::GetFreeCell() const {
    for (const auto& cell : cells)
        if (Content<ThisPanelItem_Empty>(cell.Get())) return cell.Get();
    return nullptr;
}

std::vector<ThisPanelItem_Locekd*> ThisPanelItems_Cells::GetLockedCells() const {
    std::vector<ThisPanelItem_Locekd*> locked;
    for (const auto& cell : cells)
        if (auto* lock = Content<ThisPanelItem_Locekd>(cell.Get())) locked.push_back(lock);
    return locked;
}

void ThisItemUI::SetItemUI(const DataItem& item, const platform::GameObject& fromPlace) {
    ThisPanelItem_Selected::ShowItem(item, imageItem.Get(), imageRarity.Get());
    transform().SetPosition(fromPlace.transform().GetPosition());
    transform().localScale = fromPlace.transform().localScale;
}

void DestroyChildrenNow(platform::Transform& parent) {
    const std::vector<platform::Transform*> children = parent.Children();
    for (platform::Transform* child : children) {
        child->SetParent(nullptr, false);
        child->gameObject().SetActive(false);
        platform::World::Get().Destroy(&child->gameObject());
    }
}
