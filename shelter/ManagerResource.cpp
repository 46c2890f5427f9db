/*
 * Reads, adds and spends resources by string key; the main stocks live in ManagerIncome and
 * unknown keys go to otherResources. Paying checks the whole price first and then calls Add with
 * negative amounts, so spending sends its events the same way as gains do. A price with several
 * resources may have its shortfall turned into tokens. The collect methods do not use Add: they
 * credit the stock, send their own event and analytics, and then fly an icon to the top bar.
 */
#include "shelter/ManagerResource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/audio/ManagerSounds.h"
#include "framework/content/ContentDataTable.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"

namespace {

// A cast that keeps only the whole part, toward zero.
int Whole(float value) { return static_cast<int>(value); }

// A price must be a real amount: a negative one would pay the player.
bool IsPrice(float value) { return std::isfinite(value) && value >= 0; }

// These names serve the error text. "tabaco" and "cans" differ from the resource keys "tabacco"
// and "can", so in Get or Add they would be taken for unknown keys.
std::string MaterialName(Rooms::Material material) {
    switch (material) {
        case Rooms::Material::none:
            return "none";
        case Rooms::Material::alcohol:
            return "alcohol";
        case Rooms::Material::tabaco:
            return "tabaco";
        case Rooms::Material::scrap:
            return "scrap";
        case Rooms::Material::cans:
            return "cans";
        case Rooms::Material::token:
            return "token";
        case Rooms::Material::pill:
            return "pill";
        case Rooms::Material::water:
            return "water";
    }
    return std::to_string(static_cast<int>(material));
}

}  // namespace

ManagerIncome& ManagerResource::Income() const {
    ManagerIncome* income = mgrIncome.Get();
    if (!income) throw std::runtime_error("ManagerResource has no ManagerIncome.");
    return *income;
}

float ManagerResource::Get(const std::string& resource) const {
    const ManagerIncome& income = Income();
    if (resource == "pill") return static_cast<float>(income.currentPills);
    if (resource == "water") return static_cast<float>(income.currentWater);
    if (resource == "token") return static_cast<float>(income.currentTokens());
    if (resource == "can") return static_cast<float>(income.currentCans);
    if (resource == "alcohol") return income.currentAlcohol();
    if (resource == "tabacco") return income.currentTabaco();
    if (resource == "scrap") return income.currentScrap();
    // An unknown key reads as 0 rather than failing, so a misspelt one looks like an empty stock.
    const auto it = otherResources.find(resource);
    return it == otherResources.end() ? 0.0f : it->second;
}

// A negative value spends. Whether the stock covers it is the caller's matter, as in Pay, which
// checks first.
void ManagerResource::Add(const std::string& resource, float value, const std::string& source) {
    ManagerIncome& income = Income();
    // Whole drops the fraction toward zero: 2.7 adds 2 and -2.7 takes 2.
    if (resource == "pill") income.currentPills += Whole(value);
    else if (resource == "water") income.currentWater += Whole(value);
    else if (resource == "token") income.currentTokens(Whole(value) + income.currentTokens());
    else if (resource == "can") {
        if (value > 0)
            if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(ManagerSounds::Sound::CANS);
        income.ChangeCansValue(Whole(value));
    } else if (resource == "alcohol") income.currentAlcohol(income.currentAlcohol() + value);
    else if (resource == "tabacco") income.currentTabaco(income.currentTabaco() + value);
    else if (resource == "scrap") income.currentScrap(income.currentScrap() + value);
    else otherResources[resource] += value;

    ResourceGameEvent e(resource, value, Get(resource));
    ManagerObjectRooms::FocusOnMaker(e);
    if (GameEventBus* bus = Static_Managers::GameEventBus()) bus->Dispatch(e);
    // An empty source leaves the analytics out; otherwise the sign picks the event name and the
    // amount is sent as a positive number.
    if (!source.empty())
        Analytics::Analytics::CreateEvent("currency_" + resource + (value < 0 ? "_spend" : "_acquire"), 2)
            .AddParam("value", static_cast<double>(std::abs(value)))
            .AddParam("place", source)
            .Send();
}

void ManagerResource::CreditRefund(int cans) {
    if (cans <= 0) return;
    ManagerResource* resources = Static_Managers::ManagerResource();
    // Throws rather than returning quietly, so that the caller learns the cans were not credited.
    // The empty source below keeps the refund out of the analytics.
    if (!resources)
        throw std::runtime_error("No ManagerResource to credit a refund of " + std::to_string(cans) + " cans.");
    resources->Add("can", static_cast<float>(cans), "");
}

bool ManagerResource::Pay(const std::string& resource, float value, const std::string& source) {
    // NaN has to be caught here: it would pass the comparison below, since NaN > stock is false.
    if (!IsPrice(value)) {
        platform::Log::Error("Refused the price " + std::to_string(value) + " of \"" + resource + "\".");
        return false;
    }
    if (value > Get(resource)) return false;
    Add(resource, -value, source);
    return true;
}

float ManagerResource::ConvertMissingToToken(const std::string& resource, float value) const {
    const float missing = value - Get(resource);
    // Returns before the table is read, so a covered need works even without a row.
    if (missing <= 0) return 0;
    const ContentRow* row = resourcesData ? resourcesData->GetRow(resource) : nullptr;
    if (!row) throw std::runtime_error("The resources table has no row \"" + resource + "\".");
    // Rounded to a millionth first: 30 × 0.1 must cost 3 tokens, not 4 for the float's last bit.
    const double tokens = static_cast<double>(missing) * (*row)["token_price"].ToFloat();
    // A part of a token costs a whole one: 25 missing at 0.1 make 2.5 and cost 3.
    return static_cast<float>(std::ceil(std::round(tokens * 1e6) / 1e6));
}

// Empty means a refused price, 0 means nothing is missing. Each resource is rounded up by itself:
// two that each miss half a token's worth cost 2 tokens, not 1.
std::optional<float> ManagerResource::ShortfallInTokens(const Price& price) const {
    float tokens = 0;
    for (const auto& [resource, need] : price) {
        if (!IsPrice(need)) {
            platform::Log::Error("Refused the price " + std::to_string(need) + " of \"" + resource + "\".");
            return std::nullopt;
        }
        if (resource != "token" && need > Get(resource)) tokens += ConvertMissingToToken(resource, need);
    }
    return tokens;
}

bool ManagerResource::CanPay(const Price& price, bool payTokens) const {
    const std::optional<float> tokens = ShortfallInTokens(price);
    if (!tokens || (*tokens > 0 && !payTokens)) return false;
    float priceTokens = 0;  // tokens the price asks for itself: missing ones cannot be paid in tokens
    for (const auto& [resource, need] : price)
        if (resource == "token") priceTokens += need;
    // The tokens asked for directly and those standing in for other goods come from one stock: 5
    // and 3 need 8 in hand.
    return priceTokens + *tokens <= Get("token");
}

bool ManagerResource::Pay(const Price& price, const std::string& source, bool payTokens) {
    if (!CanPay(price, payTokens)) return false;
    // Must be worked out before the loop, which lowers the stocks and would make the shortfall
    // look larger.
    const float tokens = ShortfallInTokens(price).value_or(0);
    // Takes what is there: a need of 50 with 20 in stock takes 20, and the other 30 are covered by
    // the tokens below.
    for (const auto& [resource, need] : price) Add(resource, -std::min(need, Get(resource)), source);
    if (tokens > 0) Add("token", -tokens, source);
    return true;
}

std::shared_ptr<const platform::Sprite> ManagerResource::GetResourceIcon(const std::string& resource) const {
    // Checking the row first turns an unknown resource into a log entry and null; GetImg alone
    // would throw.
    if (resourcesData && resourcesData->GetRow(resource)) return GetImg(resource);
    platform::Log::Error("Not supported resource icon (" + resource + ")!");
    return nullptr;
}

std::shared_ptr<const platform::Sprite> ManagerResource::GetImg(const std::string& resource) const {
    return GetImg(resource, "img");
}

std::shared_ptr<const platform::Sprite> ManagerResource::GetBigImg(const std::string& resource) const {
    return GetImg(resource, "img_big");
}

std::shared_ptr<const platform::Sprite> ManagerResource::GetImg(const std::string& resource,
                                                                const std::string& column) const {
    const ContentRow* row = resourcesData ? resourcesData->GetRow(resource) : nullptr;
    if (!row) throw std::runtime_error("The resources table has no row \"" + resource + "\".");
    return platform::SpriteLibrary::Get().Find("Graphics/" + (*row)[column].ToText());
}

// The cans are credited before the icon flies, so the stock does not depend on the flight or on a
// hub being present. The point is in canvas coordinates.
void ManagerResource::CollectCans(platform::Vector3 point, int amount, float moveTime, const char* place) {
    ManagerIncome& income = Income();
    income.ChangeCansValue(amount);
    Analytics::Analytics::CreateEvent("currency_can_acquire", 2)
        .AddParam("value", amount)
        .AddParam("place", place)
        .Send();
    ResourceGameEvent gained("can", static_cast<float>(amount), static_cast<float>(income.currentCans));
    if (auto* bus = Static_Managers::GameEventBus()) bus->Dispatch(gained);
    if (ManagerUI* hub = Static_Managers::ManagerUI())
        hub->FlyIcon("MaterialUI/Cans", point, hub->TopBarIcon("can"), moveTime);
    if (auto* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(ManagerSounds::Sound::CANS);
}

void ManagerResource::CollectCansUIFromCanvas(platform::Vector3 point, int amount, float moveTime) {
    CollectCans(point, amount, moveTime, "item_sell");
}

void ManagerResource::CollectCansUIFromGlobal(platform::Vector3 point, int amount, float moveTime) {
    const ManagerUI* hub = Static_Managers::ManagerUI();
    // Without a hub the point stays unconverted, which does not matter, as no icon is flown then
    // either.
    CollectCans(hub ? hub->CanvasPointOf(point) : point, amount, moveTime, "scavenge");
}

void ManagerResource::CollectMaterialFromCanvas(Rooms::Material material, int amount, platform::Vector3 point,
                                                float moveTime) {
    const bool pill = material == Rooms::Material::pill;
    // Throws before any stock is touched.
    if (!pill && material != Rooms::Material::water)
        throw std::runtime_error("Collecting material: " + MaterialName(material) + " is not supported.");
    const char* resource = pill ? "pill" : "water";
    ManagerIncome& income = Income();
    // The conditional yields a reference to the field itself, so += changes the stock and now
    // holds the new total.
    const int now = (pill ? income.currentPills : income.currentWater) += amount;
    Analytics::Analytics::CreateEvent(pill ? "currency_pill_acquire" : "currency_water_acquire", 2)
        .AddParam("value", amount)
        .AddParam("place", "side_panel")
        .Send();
    ResourceGameEvent gained(resource, static_cast<float>(amount), static_cast<float>(now));
    if (auto* bus = Static_Managers::GameEventBus()) bus->Dispatch(gained);
    ManagerUI* hub = Static_Managers::ManagerUI();
    // The icon may land after the ManagerIncome is gone, so the callback holds a Ref and tests it
    // instead of keeping a plain reference.
    platform::Ref<ManagerIncome> counters = &income;
    // The counter shows the new stock as the icon lands; at once with no hub to fly it.
    if (!hub) return income.UpdateBarsStock();
    hub->FlyIcon(pill ? "MaterialUI/Pill" : "MaterialUI/Water", point, hub->TopBarIcon(resource), moveTime, [counters] {
        if (counters) counters->UpdateBarsStock();
    });
}
