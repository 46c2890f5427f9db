#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "progression/ShopRecords.h"
#include "progression/shop/ShopGroup.h"

class ContentDataTable;
class ContentRow;

namespace platform {
class GameObject;
class Random;
}  // namespace platform

// The shop's offers: every group of the group table draws its offers by weight from its own
// candidates; a timed group draws again once its time has run out. Keeps per offer the purchases
// left and the videos watched toward it, pays for and delivers purchases, and shows the badge on
// the shop button while a timed group has run out.
class ManagerShop : public platform::Component {
public:
    using Groups = std::vector<std::pair<std::string, ShopGroup>>;
    static constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::max();
    enum class Purchase { Bought, Short, SoldOut, Gone, VideoAsked };

    // Editor-set.
    const ContentDataTable* shopData = nullptr;       // one row per group
    const ContentDataTable* shopSlotsData = nullptr;  // one row per offer
    platform::Ref<platform::GameObject> btnNotification;
    platform::Random* random = nullptr;  // the shared source when null

    // Raised with the group id, the offer id, the resource and the amount just before a resource
    // offer is credited: the panel shows the gain rising from the offer's card.
    platform::Hook<const std::string&, const std::string&, const std::string&, float> ResourceDropping;
    // Raised when a watched video counted toward an offer, also one whose panel is closed.
    platform::Hook<> OffersChanged;

    void OnCreate() override;

    // Draws what is due, then gives every group's record in the order the groups were first drawn.
    const Groups& GetSlots();
    void DrawSlots();
    std::vector<std::string> DrawSlot(const nlohmann::json& slotsInfos, int numToDraw);
    int GetSlotWeight(const nlohmann::json& slotInfo) const;
    std::string GetSlotId(const nlohmann::json& slotInfo);
    // 0 for an untimed group or one the table no longer lists, else when it is drawn again.
    std::int64_t GetSlotExpirationTime(const ShopGroup& group) const;
    void ActivateNotification(std::int64_t timestamp);
    void ActivateNotification();

    const ShopGroup* Group(const std::string& groupId) const;
    ShopOffer* Offer(const std::string& groupId, const std::string& offerId);
    const ContentRow* OfferRow(const std::string& offerId) const;
    // The offer's price: a resource key or "ad", and the amount or the number of videos.
    static std::pair<std::string, int> Price(const ContentRow& offer);

    // Pays a resource-priced offer and delivers it; an offer priced in videos asks for one.
    Purchase Buy(const std::string& groupId, const std::string& offerId);
    // One watched video toward the offer; the last one needed delivers it.
    void ApplyToken(const std::string& groupId, const std::string& offerId);

    DataShop SaveSlots() const;
    // Puts the saved groups back. A group the table no longer lists, one naming an offer the table
    // does not have, a second record of one group or lists of unequal length are dropped with a
    // log line (a null id names nothing the table has): the next showing draws those groups afresh.
    void RebuildSlots(const DataShop& dataShop);

    // Start-up check of both tables; fails naming the table, the row and what is wrong.
    static void ValidateTables(const ContentDataTable& groups, const ContentDataTable& offers,
                               const ContentDataTable& resources, const ContentDataTable& lootboxes);

private:
    void Deliver(const std::string& groupId, ShopOffer& record, const ContentRow& row);
    void SetBadge(bool shown);
    platform::Random& Source() const;

    Groups slots;
};
