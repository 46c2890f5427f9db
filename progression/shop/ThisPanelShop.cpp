/*
 * Shows the shop window: opening it rebuilds the strip of group cards from the group table and the
 * manager's current draws, then locks the camera and scrolls to the requested card. While it is
 * shown, a resource gain reported by the manager is animated from the card that sold it. Closing
 * runs through an optional disappearing effect and ends in PanelCloseAction, which releases the
 * camera lock taken on opening.
 */
#include "progression/shop/ThisPanelShop.h"

#include <algorithm>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "progression/ThisPanelShopDropSlot.h"
#include "progression/shop/ManagerShop.h"
#include "progression/shop/ThisPanelShopSlot.h"
#include "services/analytics/Analytics.h"

// From the offer's card while the shop shows it; a video that pays out later is credited unseen.
void ThisPanelShop::ShowDrop(const std::string& groupId, const std::string& offerId, const std::string& currency,
                             float value) {
    ThisPanelShopDropSlot* drop = dropSlot.Get();
    // Cards are found by group id because SetupSlots gives each card that name.
    platform::Transform* card = content && IsShown() ? content->transform().Find(groupId) : nullptr;
    auto* group = card ? card->gameObject().GetComponent<ThisPanelShopGroupSlot>() : nullptr;
    if (!drop || !group) return;
    for (const auto& view : group->slots)
        if (view && view->offerId == offerId && view->gameObject().IsActiveSelf()) {
            const platform::Vector3 at = view->transform().GetPosition();
            drop->ShowDrop(currency, value, {at.x, at.y});
            return;
        }
}

bool ThisPanelShop::IsShown() const { return gameObject().IsActiveSelf(); }

void ThisPanelShop::PanelShow(const std::string& atSlot) {
    // Active first: the cards' timers run on them.
    gameObject().SetActive(true);
    SetupSlots();
    Initialize();
    if (!mgrCamera) mgrCamera = Static_Managers::ManagerCamera();
    // The lock is registered under this panel, and PanelCloseAction must pass the same type and
    // owner to release it.
    if (mgrCamera) mgrCamera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    Analytics::Analytics::CreateEvent("panel_shop_open", 0).Send();
    // Scrolling comes last: it needs the cards made by SetupSlots and the handler prepared by
    // Initialize.
    ScrollToItem(atSlot);
}

void ThisPanelShop::Initialize() {
    // Runs once it can succeed: if a part is unset or the handler does not report itself ready,
    // the flag stays false and the next opening tries again.
    if (m_isInitialized || !swipeHandler || !content) return;
    swipeHandler->InitializeSwipeHandler(platform::ui::RectTransform::Of(*content), scrollbar.Get(), 0, 0);
    m_isInitialized = swipeHandler->IsInitialized();
}

void ThisPanelShop::SetupSlots() {
    ManagerShop* manager = mgrShop.Get();
    if (!content || !manager || !manager->shopData) return;
    platform::World& world = gameObject().GetWorld();
    // Destroyed at the frame's end: detached now, so the strip is empty for the new cards.
    const std::vector<platform::Transform*> old = content->transform().Children();
    for (platform::Transform* child : old) {
        child->SetParent(nullptr, false);
        world.Destroy(&child->gameObject());
    }
    dropping = manager->ResourceDropping.Subscribe(
        [this](const std::string& group, const std::string& offer, const std::string& currency, float value) {
            ShowDrop(group, offer, currency, value);
        });
    // This call may redraw expired groups, so the cards below are built from the current offers.
    const ManagerShop::Groups& groups = manager->GetSlots();
    // Cards follow the table's order, while the manager keeps groups in the order first drawn;
    // hence the lookup by id instead of by position.
    for (const ContentRow& row : manager->shopData->data) {
        const int type = row["type"].ToInt();
        const std::string id = row["id"].ToText();
        // The empty string in the last branch makes the whole expression a temporary, which the
        // const reference keeps alive for this pass of the loop.
        const std::string& card = type == 1 ? singleSlot : type == 3 ? tripleSlot : type == 4 ? quadrupleSlot : std::string();
        if (card.empty()) {
            platform::Log::Error("Not supported slot type: " + std::to_string(type));
            continue;
        }
        platform::GameObject& made = world.Instantiate(card, &content->transform());
        made.name = id;
        auto* view = made.GetComponent<ThisPanelShopGroupSlot>();
        if (!view) continue;
        if (view->titleText) view->titleText->SetText(row["name"].ToText());
        // Before the clock is first set nothing is drawn: the card says so instead of its offers.
        const auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == id; });
        // A static empty list lets both branches below be lvalues, so the card receives the
        // manager's own list without a copy.
        static const std::vector<ShopOffer> none;
        view->SetupSlots(*this, row["bg_img"].ToText(), id, found == groups.end() ? none : found->second.slots);
        const std::int64_t time = row["time"].ToLong();
        // Gives the card the moment of its next draw, computed as in DrawSlots; an untimed or
        // undrawn group gets none.
        if (time > 0 && found != groups.end()) view->SetRedrawTime(found->second.drawTime + time);
    }
}

// An empty or unknown name scrolls to the first card and pulses nothing. The badge goes off in
// either case, as the player is now looking at the shop.
void ThisPanelShop::ScrollToItem(const std::string& atSlot) {
    platform::Transform* card = atSlot.empty() || !content ? nullptr : content->transform().Find(atSlot);
    if (swipeHandler && swipeHandler->IsInitialized())
        swipeHandler->ScrollToElement(card ? card->GetSiblingIndex() : 0, {});
    if (card) pulse = StartRoutine(Pulse(&card->gameObject()));
    if (notification) notification->SetActive(false);
}

void ThisPanelShop::ScrollShop(const std::string& currency) { ScrollToItem(currency == "token" ? "tokens" : "resource"); }

// Waits 0.2 seconds, then scales the card from 1 to 1.1, 0.95 and back to 1, at 0.15 seconds a
// leg. Halfway through the second leg the scale is 1.1 - 0.15 * 0.5 = 1.025.
platform::Routine ThisPanelShop::Pulse(platform::Ref<platform::GameObject> card) {
    co_await platform::WaitSeconds(0.2);
    float from = 1;
    for (const float to : {1.1f, 0.95f, 1.0f}) {
        for (float t = 0; t < 0.15f;) {
            t += platform::Time::DeltaTime();
            // Checked after each resume, because the card may have been destroyed by a rebuild
            // while the routine waited.
            if (!card) co_return;
            // The cap at 1 makes a leg end exactly on its target even when a long frame overshoots
            // the time.
            const float s = from + (to - from) * std::min(t / 0.15f, 1.0f);
            card->transform().localScale = {s, s, 1};
            co_await platform::NextFrame();
        }
        from = to;
    }
}

void ThisPanelShop::NextCardR() {
    if (swipeHandler) swipeHandler->ScrollToNextElement();
}

void ThisPanelShop::NextCardL() {
    if (swipeHandler) swipeHandler->ScrollToPreviousElement();
}

void ThisPanelShop::PanelClose() {
    // A panel already hidden has released its lock, so a second close does nothing.
    if (!IsShown()) return;
    if (!m_dissapearEffect) {
        PanelCloseAction();
        return;
    }
    // The panel stays active until the effect ends. The callback holds a Ref and tests it, since
    // the panel may be gone by then.
    closer.Close(*m_dissapearEffect, [self = platform::Ref<ThisPanelShop>(this)] {
        if (self) self->PanelCloseAction();
    });
}

void ThisPanelShop::PanelCloseAction() {
    if (mgrCamera) {
        mgrCamera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        mgrCamera->SwallowTouch();
    }
    gameObject().SetActive(false);
}
