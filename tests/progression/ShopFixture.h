/*
 * Builds a ManagerShop on tables that a test writes as JSON rows, on top of the economy test
 * world. Use has to come first: shop and badge are null until it has run. Offers then appear once
 * GetSlots draws them, either directly or through Drawn.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "progression/shop/ManagerShop.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/shelter/economy_TestWorld.h"

namespace shoptest {

inline const nlohmann::json groupTypes = {{"id", "Text"},    {"name", "Text"},   {"type", "Number"}, {"time", "Number"},
                                          {"limit", "Number"}, {"bg_img", "Text"}, {"slots", "JSON"}};
inline const nlohmann::json offerTypes = {{"id", "Text"},     {"weight", "Number"}, {"img", "Text"},  {"value", "Number"},
                                          {"price", "JSON"}, {"type", "Text"},     {"target", "Text"}};

// The id doubles as the shown name. A time of 0 makes the group untimed, type is how many offers
// it draws, and slots lists the candidate offer ids.
inline nlohmann::json Group(const char* id, int type, int time, int limit, nlohmann::json slots) {
    return {{"id", id}, {"name", id}, {"type", type}, {"time", time}, {"limit", limit}, {"bg_img", "bg"}, {"slots", slots}};
}

// A price is a pair of currency and amount, so {"can", 250} costs 250 cans, and {"ad", 3} three
// videos.
inline nlohmann::json Offer(const char* id, int weight, nlohmann::json price = {"can", 250}, int value = 100,
                            const char* target = "scrap", const char* type = "resource") {
    return {{"id", id},       {"weight", weight}, {"img", "img"},   {"value", value},
            {"price", price}, {"type", type},     {"target", target}};
}

// The shop on the shipped economy, with its tables set by each test and a seeded draw.
class ShopTest : public economytest::EconomyTest {
protected:
    void Use(nlohmann::json groups, nlohmann::json offers) {
        // The manager is given the addresses of these two members, so they must outlive it, and a
        // second Use also changes what an earlier manager points to.
        groupsTable = hobotest::Table("shop", groupTypes, std::move(groups));
        offersTable = hobotest::Table("shopSlots", offerTypes, std::move(offers));
        platform::World::CreationBatch batch(world());
        platform::GameObject& o = headless.Create("Shop");
        badge = &headless.Create("Badge");
        shop = &o.AddComponent<ManagerShop>();
        shop->shopData = &groupsTable;
        shop->shopSlotsData = &offersTable;
        shop->btnNotification = badge;
        shop->random = &random;
    }
    // Showing the slots is what draws them, so that comes before the lookup. The reference points
    // into the shop; copy the group to compare it with a later draw.
    const ShopGroup& Drawn(const std::string& group) {
        shop->GetSlots();
        const ShopGroup* g = shop->Group(group);
        if (!g) throw std::runtime_error("no group " + group);
        return *g;
    }
    bool BadgeShown() const { return badge->IsActiveSelf(); }

    ContentDataTable groupsTable;
    ContentDataTable offersTable;
    // A second Use does not seed this again, so its draws continue the same sequence.
    platform::Random random{7};
    ManagerShop* shop = nullptr;
    platform::GameObject* badge = nullptr;
};

}  // namespace shoptest
