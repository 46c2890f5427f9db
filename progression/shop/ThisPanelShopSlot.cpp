/*
 * Fills the offer views of a shop card and keeps their buy buttons in step with the stock, the
 * price and the supply of rewarded videos. The group's SetupSlots gives a table row to each view
 * that has an offer, and the view's SetupSlot stores the ids, draws the row and subscribes to
 * later changes. From then on every refresh looks the offer up again through Record, so stock is
 * read from the shop and not from a copy. A timed card also rewrites its countdown once a second.
 */
#include "progression/shop/ThisPanelShopSlot.h"

#include <algorithm>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentRow.h"
#include "framework/helpers/Conversion.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/shop/ManagerShop.h"
#include "progression/shop/ThisPanelShop.h"
#include "services/ads/ManagerIronSource.h"
#include "shelter/ManagerResource.h"

namespace {
constexpr const char* AD = "ad";

std::shared_ptr<const platform::Sprite> Graphic(const std::string& name) {
    return platform::SpriteLibrary::Get().Find("Graphics/" + name);
}
}  // namespace

// Both subscriptions hold handlers that captured the bare this pointer, so they have to end with
// the component.
void ThisPanelShopSlot::OnDestroy() {
    availability.Reset();
    changes.Reset();
}

// Null also covers a missing panel or manager, so callers need a single check. The pointer is
// meant for use on the spot: a redraw can take the record away.
ShopOffer* ThisPanelShopSlot::Record() const {
    ManagerShop* manager = shop ? shop->mgrShop.Get() : nullptr;
    return manager ? manager->Offer(groupId, offerId) : nullptr;
}

// The ids must be stored before UpdateButtonText runs, because Record searches by them. The row is
// kept by address, so the table must outlive the view's use of slotData.
void ThisPanelShopSlot::SetupSlot(ThisPanelShop& panel, const std::string& bgImgName, const std::string& group,
                                  const ContentRow& row) {
    shop = &panel;
    groupId = group;
    offerId = row["id"].ToText();
    slotData = &row;
    if (background) background->sprite = Graphic(bgImgName);
    if (image) {
        image->sprite = Graphic(row["img"].ToText());
        auto& rect = platform::ui::RectTransform::Of(image->gameObject());
        const auto& back = background ? background->sprite : nullptr;
        // A picture shorter than the background is raised by half its height and centred.
        if (image->sprite && back && image->sprite->Size().y < back->Size().y) {
            // The height is read before SetNativeSize changes it, so the raise is half of the
            // laid-out height: at y 20 with a height of 100 the picture moves to y 70.
            const platform::Vector2 at = rect.GetAnchoredPosition();
            rect.SetAnchoredPosition({at.x, at.y + rect.GetSizeDelta().y * 0.5f});
            rect.SetPivot({0.5f, 0.5f});
        }
        image->SetNativeSize();
    }
    if (valueText) valueText->SetText("x" + std::to_string(row["value"].ToInt()));
    const auto [currency, amount] = ManagerShop::Price(row);
    priceOrCurrency = currency;
    priceValue = amount;
    UpdateButtonText();
    // The subscription reports changes, so the present state is applied by hand right after it.
    // With no ads manager the state is "no video", which still leaves the button usable to a
    // player with tokens.
    if (priceOrCurrency == AD) {
        if (ManagerIronSource* ads = Static_Managers::ManagerIronSource()) {
            availability = ads->RewardedVideoAvailabilityChanged.Subscribe([this](bool available) { OnAdAvailabilityChanged(available); });
            OnAdAvailabilityChanged(ads->IsRewardedVideoAvailable());
        } else {
            OnAdAvailabilityChanged(false);
        }
    }
    // A video that pays out while the shop is open shows at once.
    if (ManagerShop* manager = panel.mgrShop.Get())
        changes = manager->OffersChanged.Subscribe([this] {
            // The text goes first because it can only switch the button off. For an ad offer the
            // availability check that follows is what can switch it on again, and both agree that
            // a limit of 0 stays off.
            UpdateButtonText();
            if (priceOrCurrency == AD) {
                const ManagerIronSource* ads = Static_Managers::ManagerIronSource();
                OnAdAvailabilityChanged(ads && ads->IsRewardedVideoAvailable());
            }
        });
}

void ThisPanelShopSlot::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
    if (imgButton) imgButton->SetInteractable(interactable);
}

void ThisPanelShopSlot::UpdateButtonText() {
    const ShopOffer* record = Record();
    if (!buttonText) return;
    // Exactly 0 means sold out; any other limit, even a negative one, leaves the offer on sale. An
    // offer whose record is gone reads the same as a sold-out one.
    if (!record || record->limit == 0) {
        buttonText->SetText("PURCHASED");
        SetInteractable(false);
        return;
    }
    // An ad price is shown as progress: with 1 applied and a price of 3 the text is "1/3", while a
    // resource price of 50 is just "50".
    const std::string price = priceOrCurrency == AD
                                  ? std::to_string(record->appliedTokens) + "/" + std::to_string(priceValue)
                                  : std::to_string(priceValue);
    buttonText->SetText("<sprite name=\"" + priceOrCurrency + "\"> " + price);
}

void ThisPanelShopSlot::OnAdAvailabilityChanged(bool isAvailable) {
    const ShopOffer* record = Record();
    const ManagerResource* resource = Static_Managers::ManagerResource();
    const bool tokens = resource && resource->Get("token") > 0;
    // Tokens stand in for a missing video: no video and 2 tokens enables the button, no video and
    // 0 tokens disables it. Neither helps once the limit is 0 or the record is gone.
    SetInteractable((isAvailable || tokens) && record && record->limit != 0);
}

void ThisPanelShopSlot::OnBuy() {
    ThisPanelShop* panel = shop.Get();
    ManagerShop* manager = panel ? panel->mgrShop.Get() : nullptr;
    // Answerable rejects taps that arrive while the panel is hidden or playing its closing
    // animation.
    if (!panel || !manager || !panel->Answerable()) return;
    // A price the player can't pay moves the strip to the card that sells that currency. The text
    // is refreshed after any result, since Buy may have changed the record.
    if (manager->Buy(groupId, offerId) == ManagerShop::Purchase::Short) panel->ScrollShop(priceOrCurrency);
    UpdateButtonText();
}

void ThisPanelShopGroupSlot::SetupSlots(ThisPanelShop& shop, const std::string& bgImgName, const std::string& groupId,
                                        const std::vector<ShopOffer>& slotsDatas) {
    const ManagerShop* manager = shop.mgrShop.Get();
    std::size_t shown = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ThisPanelShopSlot* view = slots[i].Get();
        if (!view) continue;
        // Views and offers are paired by index, so four views with three offers hide the fourth.
        // An offer without a table row hides its own view and doesn't shift the later ones.
        const ContentRow* row = manager && i < slotsDatas.size() ? manager->OfferRow(slotsDatas[i].id) : nullptr;
        view->gameObject().SetActive(row != nullptr);
        if (!row) continue;
        view->SetupSlot(shop, bgImgName, groupId, *row);
        ++shown;
    }
    if (emptyText) emptyText->SetActive(shown == 0);
}

void ThisPanelShopGroupSlot::SetRedrawTime(std::int64_t timestamp) {
    if (timeSlot) timeSlot->SetActive(true);
    redrawTimestamp = timestamp;
    // The timestamp is stored before the routine starts because Tick uses it for its first text.
    StartRoutine(Tick());
}

platform::Routine ThisPanelShopGroupSlot::Tick() {
    while (true) {
        // Writing before waiting spares the card a second with an old or blank timer.
        UpdateTime();
        co_await platform::WaitSeconds(1);
    }
}

void ThisPanelShopGroupSlot::UpdateTime() {
    if (!timeText) return;
    // The rest is worked out from the clock each time and not counted down, so late ticks add no
    // drift. Once the redraw time has passed it stays at 0 instead of going negative.
    const std::int64_t left = std::max<std::int64_t>(redrawTimestamp - ManagerTime::Now(), 0);
    timeText->SetText(Conversion::ConvertSecondsToDate(static_cast<float>(left), false));
}
