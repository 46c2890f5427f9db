#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

class ContentRow;
struct DataItem;

namespace Hobo::Rewards {

// One gift from the tables: a resource amount or an item, with what the cards show.
class Reward {
public:
    std::string name;
    float value = 0;
    std::shared_ptr<const platform::Sprite> img;
    std::shared_ptr<const platform::Sprite> background;
    std::string source;  // the place analytics hears of when a resource is credited

    virtual ~Reward() = default;
    // Credits the reward to the player, at once.
    virtual void Apply() = 0;
    Reward& SetRarityBasedBackground(const std::string& rarity);
};

class ResourceReward : public Reward {
public:
    // Reads the name and picture from the resource service's table; an unknown id fails.
    ResourceReward(std::string resourceId, float amount);
    const std::string& GetResourceId() const { return id; }
    void Apply() override;

private:
    std::string id;
};

// A fresh random item from the item factory; credited to the inventory, or to the loot list when
// its tab is full.
class ItemReward : public Reward {
public:
    ItemReward(const std::string& itemRarity, const std::string& itemType);
    const std::shared_ptr<DataItem>& GetDataItem() const { return dataItem; }
    void Apply() override;

private:
    std::shared_ptr<DataItem> dataItem;
};

// A reward's amount as its cards write it: "x5", "x2.5".
std::string AmountText(float value);

class RewardFactory {
public:
    // A row of the lootbox items table; a type other than "resource" or "item" fails.
    static std::unique_ptr<Reward> FromLootboxItem(const ContentRow& row);
};

} // namespace Hobo::Rewards
