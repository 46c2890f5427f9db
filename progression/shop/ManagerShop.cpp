/*
 * Draws weighted random offers into one list of live groups, sells from that list and converts it
 * to and from the save record. Reading through GetSlots first redraws whatever has expired, and
 * each draw also sets the timer for the badge. A purchase goes from Buy to Deliver directly when
 * paid in a resource, or through ApplyToken, one video at a time, when priced in videos. Offers
 * are looked up again by id at each step, because a redraw replaces the records. The drawing and
 * pricing code relies on the table shapes that ValidateTables accepts.
 */
#include "progression/shop/ManagerShop.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "framework/audio/ManagerSounds.h"
#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "progression/ManagerLootboxes.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerTokens.h"

namespace {

constexpr const char* AD = "ad";
// The type is both the number of offers a group draws and the choice of card in
// ThisPanelShop::SetupSlots, so a new value needs a card there as well.
const std::set<int> CARD_TYPES{1, 3, 4};
const std::vector<std::string> REQUIRED_GROUPS{"tokens", "resource", "single_token", "single_can"};

// Marked noreturn so that the checks below can go on to use the value just tested without an else
// branch; FailCell must therefore never return.
[[noreturn]] void Refuse(const ContentDataTable& table, std::size_t row, const char* column, const std::string& what) {
    table.FailCell(row, column, what);
}

// Every candidate of a group, nested lists included, is an offer id of the offer table; no
// nested list is empty. Returns how many entries carry weight.
int CheckEntries(const ContentDataTable& groups, std::size_t row, const nlohmann::json& entries,
                 const ContentDataTable& offers) {
    // Nested lists come through here too, and a nested list counts as one entry however many
    // offers it holds. With a at weight 5, b at 0 and a list of c at 2 and d at 1, the result is
    // 2: a and the list.
    if (!entries.is_array() || entries.empty()) Refuse(groups, row, "slots", "a list of offer ids or nested lists is expected");
    int weighted = 0;
    for (const nlohmann::json& entry : entries) {
        if (entry.is_string()) {
            const ContentRow* offer = offers.GetRow(entry.get<std::string>());
            if (!offer) Refuse(groups, row, "slots", "the offer table has no offer \"" + entry.get<std::string>() + "\"");
            if ((*offer)["weight"].ToInt() > 0) ++weighted;
        } else if (entry.is_array()) {
            if (CheckEntries(groups, row, entry, offers) > 0) ++weighted;
        } else {
            Refuse(groups, row, "slots", "an entry is neither an offer id nor a list");
        }
    }
    return weighted;
}

}  // namespace

void ManagerShop::OnCreate() {
    Static_Managers::Publish(*this);
    slots.clear();
    SetBadge(true);
}

// An injected source takes precedence, which makes draws repeatable when that source is seeded.
platform::Random& ManagerShop::Source() const { return random ? *random : platform::Random::Shared(); }

void ManagerShop::SetBadge(bool shown) {
    if (platform::GameObject* badge = btnNotification.Get()) badge->SetActive(shown);
}

// The reference is to the live list, so a later draw or rebuild changes what the caller sees.
const ManagerShop::Groups& ManagerShop::GetSlots() {
    DrawSlots();
    return slots;
}

const ShopGroup* ManagerShop::Group(const std::string& groupId) const {
    const auto found = std::find_if(slots.begin(), slots.end(), [&](const auto& g) { return g.first == groupId; });
    return found == slots.end() ? nullptr : &found->second;
}

ShopOffer* ManagerShop::Offer(const std::string& groupId, const std::string& offerId) {
    // The cast only gives back the write access that the const lookup took away; this method
    // itself is not const. The pointer returned lasts until the group is redrawn or the list
    // grows, so keep the ids rather than the pointer across a wait.
    auto* group = const_cast<ShopGroup*>(Group(groupId));
    if (!group) return nullptr;
    const auto found = std::find_if(group->slots.begin(), group->slots.end(), [&](const auto& o) { return o.id == offerId; });
    return found == group->slots.end() ? nullptr : &*found;
}

const ContentRow* ManagerShop::OfferRow(const std::string& offerId) const {
    return shopSlotsData ? shopSlotsData->GetRow(offerId) : nullptr;
}

std::pair<std::string, int> ManagerShop::Price(const ContentRow& offer) {
    const nlohmann::json& price = offer["price"].Json();
    // A price of another shape makes at() or get() throw; ValidateTables refuses such rows
    // beforehand.
    return {price.at(0).get<std::string>(), price.at(1).get<int>()};
}

void ManagerShop::DrawSlots() {
    // Draw times are clock seconds, so without a valid clock nothing is drawn and the existing
    // groups stay as they are.
    if (!ManagerTime::IsValid() || !shopData) return;
    std::int64_t earliest = NEVER;
    for (const ContentRow& row : shopData->data) {
        const std::string id = row["id"].ToText();
        const std::int64_t time = row["time"].ToLong();
        const std::int64_t now = ManagerTime::Now();
        auto existing = std::find_if(slots.begin(), slots.end(), [&](const auto& g) { return g.first == id; });
        // A group without a record is drawn at once. A time of 0 or less means it is never drawn
        // again after that.
        const bool due = existing == slots.end() || (time > 0 && now >= existing->second.drawTime + time);
        if (due) {
            // A redraw gives the offers the table's full limit again, whatever was bought before.
            const int limit = row["limit"].ToInt();
            std::vector<ShopOffer> drawn;
            for (const std::string& offerId : DrawSlot(row["slots"].Json(), row["type"].ToInt()))
                drawn.push_back({offerId, limit, 0});
            // Videos already watched stay with their offer when it is drawn again.
            if (existing != slots.end())
                for (ShopOffer& offer : drawn)
                    for (const ShopOffer& old : existing->second.slots)
                        if (old.id == offer.id) offer.appliedTokens = old.appliedTokens;
            // The new period starts now, not at the old expiry, so missed periods collapse into
            // one draw. Drawn at 1000 with a time of 600, a group expires at 1600; opened at 2000,
            // it is redrawn once and next expires at 2600.
            ShopGroup group{id, now, std::move(drawn)};
            if (existing == slots.end()) slots.emplace_back(id, std::move(group));
            else existing->second = std::move(group);
            // emplace_back may have moved the list's storage, so the iterator is looked up again
            // before the expiry below reads it.
            existing = std::find_if(slots.begin(), slots.end(), [&](const auto& g) { return g.first == id; });
        }
        if (time > 0) earliest = std::min(earliest, existing->second.drawTime + time);
    }
    ActivateNotification(earliest);
}

std::vector<std::string> ManagerShop::DrawSlot(const nlohmann::json& slotsInfos, int numToDraw) {
    std::vector<std::string> ids;
    if (!slotsInfos.is_array() || numToDraw < 0) return ids;
    const std::size_t count = slotsInfos.size();
    const auto n = static_cast<std::size_t>(numToDraw);
    // Asking for more offers than there are entries yields an empty list, not a partial one.
    if (n > count) {
        platform::Log::Error("Missing slots in Shop table!");
        return ids;
    }
    // When everything is taken there is nothing to choose: entries keep their table order and even
    // those of weight 0 appear. A nested list still draws one of its own offers at random.
    if (n == count) {
        for (const nlohmann::json& entry : slotsInfos) ids.push_back(GetSlotId(entry));
        return ids;
    }
    std::vector<int> weights;
    long long total = 0;
    for (const nlohmann::json& entry : slotsInfos) {
        // Negative weights count as 0, which keeps the running sum from falling and the total
        // equal to the sum of the entries left.
        weights.push_back(std::max(GetSlotWeight(entry), 0));
        total += weights.back();
    }
    std::vector<bool> taken(count, false);
    for (std::size_t k = 0; k < n; ++k) {
        // The total is summed in 64 bits and capped to what the int range of the random source can
        // take. With no weight left the source is not asked, and the fallback below chooses.
        const long long r = total > 0 ? Source().Range(0, static_cast<int>(std::min<long long>(total, 0x7fffffff))) : 0;
        long long sum = 0;
        std::size_t pick = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (taken[i]) continue;
            sum += weights[i];
            // Each entry owns a stretch of the total as long as its weight. With weights 5, 3 and
            // 2, a value of 6 passes the first sum, 5, and falls under the second, 8, so the
            // second entry is picked. The strict comparison keeps an entry of weight 0 from being
            // picked here.
            if (r < sum) {
                pick = i;
                break;
            }
        }
        // Fewer entries with weight than draws: the rest come in table order, never one twice.
        if (pick == count)
            pick = static_cast<std::size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
        taken[pick] = true;
        // The weight leaves the total before it is cleared; in the other order the total would
        // stay too high. After the second of 5, 3 and 2 is taken, the next draw runs over 7.
        total -= weights[pick];
        weights[pick] = 0;
        ids.push_back(GetSlotId(slotsInfos[pick]));
    }
    return ids;
}

// A nested list competes with its siblings by the sum of its contents: offers of 2 and 1 in a list
// weigh 3 together. An id the offer table does not have weighs 0.
int ManagerShop::GetSlotWeight(const nlohmann::json& slotInfo) const {
    if (slotInfo.is_array()) {
        int sum = 0;
        for (const nlohmann::json& entry : slotInfo) sum += GetSlotWeight(entry);
        return sum;
    }
    const ContentRow* row = slotInfo.is_string() ? OfferRow(slotInfo.get<std::string>()) : nullptr;
    return row ? std::max((*row)["weight"].ToInt(), 0) : 0;
}

// Works in turn with DrawSlot: a list draws one of its entries, which may again be a list, until
// an offer id is reached. An empty list or an entry of another kind gives an empty id.
std::string ManagerShop::GetSlotId(const nlohmann::json& slotInfo) {
    if (slotInfo.is_array()) {
        const std::vector<std::string> one = DrawSlot(slotInfo, 1);
        return one.empty() ? std::string() : one.front();
    }
    return slotInfo.is_string() ? slotInfo.get<std::string>() : std::string();
}

std::int64_t ManagerShop::GetSlotExpirationTime(const ShopGroup& group) const {
    const ContentRow* row = shopData ? shopData->GetRow(group.id) : nullptr;
    if (!row) return 0;
    const std::int64_t time = (*row)["time"].ToLong();
    // The table's current time is applied to the stored draw time, so a changed duration also
    // affects groups already drawn.
    return time > 0 ? group.drawTime + time : 0;
}

void ManagerShop::ActivateNotification(std::int64_t timestamp) {
    platform::GameObject* badge = btnNotification.Get();
    // With the badge already up, or with no timed group, no timer is set and a pending one is left
    // alone. The NEVER check also keeps that huge value out of the delay.
    if ((badge && badge->IsActiveSelf()) || timestamp == NEVER) return;
    // One reminder at a time: the next expiry is the earliest of all groups.
    CancelInvoke();
    // An expiry already past gives a delay of 0 instead of a negative one.
    const std::int64_t delay = std::max<std::int64_t>(timestamp - ManagerTime::Now(), 0);
    Invoke([this] { ActivateNotification(); }, static_cast<float>(delay));
}

void ManagerShop::ActivateNotification() { SetBadge(true); }

ManagerShop::Purchase ManagerShop::Buy(const std::string& groupId, const std::string& offerId) {
    ShopOffer* record = Offer(groupId, offerId);
    const ContentRow* row = OfferRow(offerId);
    if (!record || !row) return Purchase::Gone;
    // Only exactly 0 is sold out, since a negative limit means unlimited purchases.
    if (record->limit == 0) return Purchase::SoldOut;
    const auto [currency, amount] = Price(*row);
    if (currency == AD) {
        ManagerTokens* tokens = Static_Managers::ManagerTokens();
        if (!tokens) return Purchase::Gone;
        // The reward names this offer now, whatever is tapped while the video plays.
        tokens->PayFor("BuyShop", nullptr, [this, groupId, offerId] { ApplyToken(groupId, offerId); }, true);
        return Purchase::VideoAsked;
    }
    ManagerResource* resource = Static_Managers::ManagerResource();
    // Payment comes before delivery, and a refused payment leaves the offer untouched. Without a
    // resource manager the answer is Short as well.
    if (!resource || !resource->Pay(currency, static_cast<float>(amount), "shop")) return Purchase::Short;
    Deliver(groupId, *record, *row);
    return Purchase::Bought;
}

void ManagerShop::ApplyToken(const std::string& groupId, const std::string& offerId) {
    ShopOffer* record = Offer(groupId, offerId);
    const ContentRow* row = OfferRow(offerId);
    // While the video played, a redraw may have removed the offer or another purchase used up its
    // limit.
    if (!record || !row || record->limit == 0) {
        platform::Log::Error("A video watched for shop offer " + offerId + " of " + groupId +
                               " came back after that offer left the shop.");
        return;
    }
    // For a price of three videos, the counts 1 and 2 are just kept; the third delivers, and
    // Deliver sets the count back to 0 for the next purchase.
    if (++record->appliedTokens >= Price(*row).second) Deliver(groupId, *record, *row);
    // Raised after the count and any delivery, so listeners read the final state.
    OffersChanged.Invoke();
}

void ManagerShop::Deliver(const std::string& groupId, ShopOffer& record, const ContentRow& row) {
    // Progress restarts with each delivery, otherwise the next purchase of a video offer would
    // need a single video.
    record.appliedTokens = 0;
    const std::string type = row["type"].ToText();
    if (type == "resource") {
        const std::string currency = row["target"].ToText();
        const float value = row["value"].ToFloat();
        // The picture reads the stock before the credit, to count up to it.
        ResourceDropping.Invoke(groupId, row["id"].ToText(), currency, value);
        if (ManagerResource* resource = Static_Managers::ManagerResource()) resource->Add(currency, value, "shop");
    } else if (ManagerLootboxes* lootboxes = Static_Managers::ManagerLootboxes()) {
        lootboxes->OpenLootbox(row["target"].ToText(), false);
    }
    Analytics::Analytics::CreateEvent("panel_shop_purchase_" + row["id"].ToText(), 0).Send();
    // A limit of 3 becomes 2, while -1 stays -1 and so never reaches the sold-out value.
    if (record.limit > 0) --record.limit;
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(ManagerSounds::Sound::BUY);
}

DataShop ManagerShop::SaveSlots() const {
    DataShop data;
    for (const auto& [id, group] : slots) {
        data.slotsIds.push_back(id);
        // The id goes into both parallel lists, in the same order; RebuildSlots pairs them by
        // index and drops everything if their lengths differ.
        ShopGroupSlotData& saved = data.slots.emplace_back(ShopGroupSlotData{group.id, group.drawTime, {}});
        for (const ShopOffer& offer : group.slots) saved.slots.push_back({offer.id, offer.limit, offer.appliedTokens});
    }
    return data;
}

void ManagerShop::RebuildSlots(const DataShop& dataShop) {
    const std::int64_t now = ManagerTime::Now();
    if (dataShop.slotsIds.size() != dataShop.slots.size())
        platform::Log::Error("The saved shop has " + std::to_string(dataShop.slotsIds.size()) + " group ids for " +
                             std::to_string(dataShop.slots.size()) + " groups: the shop draws its offers afresh.");
    else
        for (std::size_t i = 0; i < dataShop.slotsIds.size(); ++i) {
            const std::optional<std::string>& savedId = dataShop.slotsIds[i];
            const std::string id = savedId.value_or("");
            const ShopGroupSlotData& saved = dataShop.slots[i];
            const bool listed = savedId && shopData && shopData->GetRow(id);
            // One unknown offer rejects the whole group, as a group with a gap would show fewer
            // offers than its card holds.
            const bool known = std::all_of(saved.slots.begin(), saved.slots.end(),
                                           [&](const ShopSlotData& o) { return o.id && OfferRow(*o.id); });
            // Group(id) searches what is already in the list, so the first record of an id wins,
            // and a group drawn before this call also keeps its place.
            if (!listed || !known || Group(id)) {
                platform::Log::Error("The saved shop group " + (savedId ? id : "without an id") +
                                       (!listed ? " is no longer in the shop table" : !known ? " names an offer the shop no longer has" : " is saved twice") +
                                       ": it is left out.");
                continue;
            }
            ShopGroup group{id, saved.drawTime, {}};
            for (const ShopSlotData& offer : saved.slots)
                group.slots.push_back({*offer.id, offer.limit, std::max(offer.appliedTokens, 0)});
            slots.emplace_back(id, std::move(group));
        }
    bool ranOut = false;
    std::int64_t earliest = NEVER;
    for (const auto& [id, group] : slots) {
        const std::int64_t e = GetSlotExpirationTime(group);
        if (e <= 0) continue;
        // Expired groups are only noted here; the redraw itself waits for the next DrawSlots.
        ranOut = ranOut || now >= e;
        earliest = std::min(earliest, e);
    }
    // The badge is set first because ActivateNotification looks at it: if it is up no timer is
    // needed, otherwise one is set for the earliest expiry.
    SetBadge(slots.empty() || ranOut);
    ActivateNotification(earliest);
}

void ManagerShop::ValidateTables(const ContentDataTable& groups, const ContentDataTable& offers,
                                 const ContentDataTable& resources, const ContentDataTable& lootboxes) {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < offers.data.size(); ++i) {
        const ContentRow& row = offers.data[i];
        if (!ids.insert(row["id"].ToText()).second) Refuse(offers, i, "id", "the offer id is used twice");
        if (row["weight"].ToInt() < 0) Refuse(offers, i, "weight", "a weight is 0 or more");
        if (row["value"].ToDouble() <= 0) Refuse(offers, i, "value", "an offer gives more than 0");
        const nlohmann::json& price = row["price"].Json();
        // The order matters: the list and its size are checked before indexing, and the types
        // before the value is read. The upper bound keeps the amount within the int that Price
        // returns.
        if (!price.is_array() || price.size() != 2 || !price[0].is_string() || !price[1].is_number_integer() ||
            price[1].get<long long>() <= 0 || price[1].get<long long>() > 1'000'000'000)
            Refuse(offers, i, "price", "a price is [currency, whole amount above 0]");
        const std::string currency = price[0].get<std::string>();
        if (currency != AD && !resources.GetRow(currency))
            Refuse(offers, i, "price", "\"" + currency + "\" is neither a resource nor \"ad\"");
        const std::string type = row["type"].ToText();
        const std::string target = row["target"].ToText();
        if (type == "resource") {
            if (!resources.GetRow(target)) Refuse(offers, i, "target", "no resource \"" + target + "\"");
        } else if (type == "lootbox") {
            if (!lootboxes.GetRow(target)) Refuse(offers, i, "target", "no lootbox \"" + target + "\"");
        } else {
            // Nothing may be sold that the shop cannot deliver.
            Refuse(offers, i, "type", "Not supported reward type (" + type + ")");
        }
        (void)row["img"].ToText();
    }
    // Offer ids and group ids are separate namespaces, so the set starts over.
    ids.clear();
    for (std::size_t i = 0; i < groups.data.size(); ++i) {
        const ContentRow& row = groups.data[i];
        if (!ids.insert(row["id"].ToText()).second) Refuse(groups, i, "id", "the group id is used twice");
        const int type = row["type"].ToInt();
        if (!CARD_TYPES.contains(type)) Refuse(groups, i, "type", "Not supported slot type: " + std::to_string(type));
        const nlohmann::json& entries = row["slots"].Json();
        // This also proves that the cell is a list, which the size checks below rely on.
        const int weighted = CheckEntries(groups, i, entries, offers);
        if (entries.size() < static_cast<std::size_t>(type)) Refuse(groups, i, "slots", "Missing slots in Shop table!");
        // Weights matter only when there is a choice. A group of type 3 with five entries, two of
        // them weighted, is refused, because its third offer would come from the table order; with
        // exactly three entries it passes whatever they weigh.
        if (entries.size() > static_cast<std::size_t>(type) && weighted < type)
            Refuse(groups, i, "slots", "fewer entries with weight than the group draws");
        (void)row["time"].ToLong();
        (void)row["limit"].ToInt();
        (void)row["name"].ToText();
        (void)row["bg_img"].ToText();
    }
    for (const std::string& required : REQUIRED_GROUPS)
        if (!groups.GetRow(required))
            throw std::runtime_error("The shop table has no group \"" + required + "\": other panels send the player there.");
}
