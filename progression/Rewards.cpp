/*
 * Turns rows of the lootbox table into rewards that can be shown at once and credited later. The
 * factory picks the reward kind from the row, the constructor fills name, picture and amount, and
 * the factory then adds background and source. Apply hands the result to the resource service or
 * the inventory. A missing service, table row or item throws, so no half-built reward reaches a
 * card.
 */
#include "progression/Rewards.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/DataItem.h"
#include "hobos/FactoryItems.h"
#include "hobos/Inventory.h"
#include "platform/render/SpriteLibrary.h"
#include "shelter/ManagerResource.h"

namespace Hobo::Rewards {

namespace {

ManagerResource& Resources() {
    ManagerResource* resources = Static_Managers::ManagerResource();
    if (!resources || !resources->resourcesData) throw std::runtime_error("Rewards need the resource service.");
    return *resources;
}

} // namespace

Reward& Reward::SetRarityBasedBackground(const std::string& rarity) {
    background = platform::SpriteLibrary::Get().Find("Graphics/Lootboxes/background_" + rarity);
    return *this;
}

ResourceReward::ResourceReward(std::string resourceId, float amount) : id(std::move(resourceId)) {
    value = amount;
    ManagerResource& resources = Resources();
    const ContentRow* row = resources.resourcesData->GetRow(id);
    if (!row) throw std::runtime_error("The resources table has no row \"" + id + "\".");
    name = (*row)["name"].ToText();
    img = resources.GetBigImg(id);
}

// The service is looked up again here, since time may pass between showing and crediting. The
// source must be set before this call, as it is passed along.
void ResourceReward::Apply() { Resources().Add(id, value, source); }

ItemReward::ItemReward(const std::string& itemRarity, const std::string& itemType) {
    value = 1;
    FactoryItems* factory = Static_Factories::s_factoryItems.Get();
    if (!factory) throw std::runtime_error("Item rewards need the item factory.");
    // The item is made now, not in Apply, so the card shows the very item the player receives.
    dataItem = factory->ItemCreate(itemRarity, itemType);
    if (!dataItem) throw std::runtime_error("The item factory made no " + itemRarity + " " + itemType + ".");
    name = dataItem->Name();
    // toupper is undefined for negative values, hence the cast through unsigned char.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    img = FactoryItems::LoadImageSmall(dataItem->SpriteName());
}

void ItemReward::Apply() {
    Inventory* inventory = Static_Managers::Inventory();
    if (!inventory) throw std::runtime_error("Item rewards need the inventory.");
    // A full tab sends it to the loot list.
    if (!inventory->TryAddItem(dataItem, true)) inventory->loot.Add(dataItem);
}

std::string AmountText(float value) {
    char text[32];
    // %g drops trailing zeros but keeps six significant digits: 1000000 becomes "x1e+06".
    std::snprintf(text, sizeof text, "x%g", static_cast<double>(value));
    return text;
}

// The target column is a resource id for a resource and an item type for an item.
std::unique_ptr<Reward> RewardFactory::FromLootboxItem(const ContentRow& row) {
    const std::string type = row["type"].ToText();
    const std::string rarity = row["rarity"].ToText();
    std::unique_ptr<Reward> reward;
    if (type == "resource")
        reward = std::make_unique<ResourceReward>(row["target"].ToText(), row["amount"].ToFloat());
    else if (type == "item")
        reward = std::make_unique<ItemReward>(rarity, row["target"].ToText());
    else
        throw std::runtime_error("Not supported lootbox reward type: " + type);
    reward->SetRarityBasedBackground(rarity);
    reward->source = "lootbox";
    return reward;
}

} // namespace Hobo::Rewards
