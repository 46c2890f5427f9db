/*
 * Runs the popup that prices a room's upgrade and carries it out. A request from the upgrades
 * manager reaches PanelOpen, which stores the room, fills the price rows and the now-and-next
 * values, shows the view and locks the camera. Upgrade reads the price afresh, pays, and only then
 * replaces the room. Closing may play an effect first, and PanelCloseAction then undoes what
 * opening did: it hides the view, releases the lock and clears the rows. The room reference is
 * shared by all these steps and can go empty meanwhile, so they check it.
 */
#include "shelter/ThisPanelRoomUpgrade.h"

#include <charconv>
#include <cmath>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/PanelRows.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/shop/ThisPanelShop.h"
#include "shelter/ManagerUpgrades.h"
#include "shelter/ThisPanelRoomUpgradeResource.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomProduction.h"
#include "shelter/ThisRoomWarehouse.h"

namespace {

const platform::Color shortfall{0.9f, 0.15f, 0.1f, 1};

// Whole units, as the rows show amounts.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

std::string Icon(const std::string& resource) { return "<sprite name=\"" + resource + "\">"; }

// The shortest text that reads back as the same number: 5 for 5, 2.5 for 2.5.
std::string General(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to the
    // returned end.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::shared_ptr<const platform::Sprite> KindIcon(const ThisRoom& room) {
    const auto path = Rooms::GetImageFromRoom(room.roomId);
    return path ? platform::SpriteLibrary::Get().Find(*path) : nullptr;
}

// The value the room has now and one level up, by what it is for.
std::pair<int, int> NowAndNext(const ThisRoom& room) {
    switch (Rooms::GetRoomPurpose(room.roomId)) {
        case Rooms::Purpose::bedroom:
            if (const auto* b = room.gameObject().GetComponent<ThisRoomBedroom>()) return {b->cap, b->nextLvlCap};
            break;
        case Rooms::Purpose::warehouse:
            if (const auto* w = room.gameObject().GetComponent<ThisRoomWarehouse>()) return {w->cap(), w->nextLvlCap};
            break;
        case Rooms::Purpose::production:
            if (const auto* p = room.gameObject().GetComponent<ThisRoomProduction>())
                return {p->production, p->nextLvlProduction};
            break;
        default:
            break;
    }
    // Reached when the purpose has no such value or the room lacks the matching component; the
    // popup then shows 0 for both.
    return {0, 0};
}

}  // namespace

void ThisPanelRoomUpgrade::OnCreate() {
    if (upgradeButton) click = upgradeButton->onClick.Subscribe([this] { Upgrade(); });
}

void ThisPanelRoomUpgrade::OnFirstFrame() {
    if (ManagerUpgrades* upgrades = managerUpgrades.Get())
        requests = upgrades->upgradePanelRequested.Subscribe([this](ThisRoom& r) { PanelOpen(r); });
}

bool ThisPanelRoomUpgrade::IsShown() const { return view && view->IsActiveSelf(); }

void ThisPanelRoomUpgrade::PanelOpen(ThisRoom& target) {
    room = &target;
    SetupRequired();
    SetupUpgraded();
    if (view) view->SetActive(true);
    // The lock is tied to this popup as its owner, and PanelCloseAction must remove it with the
    // same type and owner or the camera stays locked.
    if (managerCamera) managerCamera->locker.AddLock(CameraLocker::LockType::POPUP, this);
}

// Only adds rows and never removes old ones; it relies on PanelCloseAction having emptied the
// parent.
void ThisPanelRoomUpgrade::SetupRequired() {
    const ThisRoom* target = room.Get();
    const ManagerUpgrades* upgrades = managerUpgrades.Get();
    const ManagerResource* resources = Static_Managers::ManagerResource();
    if (!target || !upgrades || !resources || !requiredContent || !upgrades->IsUpgradeAvailable(*target)) return;
    platform::World& world = gameObject().GetWorld();
    float tokens = 0;
    for (const auto& [key, amount] : upgrades->GetUpgradePrice(*target)) {
        auto* row = world.Instantiate(requiredPrefab, &requiredContent->transform())
                        .GetComponent<ThisPanelRoomUpgradeResource>();
        if (!row) continue;
        const float have = resources->Get(key);
        row->Show(resources->GetBigImg(key), Whole(have) + "/" + Whole(amount));
        // With 60 in stock against a price of 100 the row reads "60/100" in the shortfall colour,
        // and the tokens for the missing 40 join the sum. A stock equal to the price costs no
        // tokens.
        if (amount > have) {
            if (row->text) row->text->color = shortfall;
            tokens += resources->ConvertMissingToToken(key, amount);
        }
    }
    if (upgradeButtonText)
        upgradeButtonText->SetText(tokens == 0 ? "UPGRADE" : "UPGRADE  " + Icon("token") + General(tokens));
    // The flag matches the one Upgrade passes to Pay, so the button and the payment judge the
    // price by the same rule.
    if (upgradeButton) upgradeButton->SetInteractable(resources->CanPay(upgrades->GetUpgradePrice(*target), true));
}

std::string ThisPanelRoomUpgrade::UpgradeRefusal() const {
    const ThisRoom* target = room.Get();
    const ManagerUpgrades* upgrades = managerUpgrades.Get();
    const ManagerResource* resources = Static_Managers::ManagerResource();
    // An empty answer means there is no upgrade to explain.
    if (!target || !upgrades || !resources || !upgrades->IsUpgradeAvailable(*target)) return "";
    std::string missing;
    for (const auto& [resource, amount] : upgrades->GetUpgradePrice(*target))
        if (const float lacking = amount - resources->Get(resource); lacking > 0)
            missing += (missing.empty() ? "" : ", ") + Whole(std::ceil(lacking)) + " " + Icon(resource);
    if (missing.empty()) return "Too few " + Icon("token") + " for this upgrade";
    return "Missing " + missing + ", and too few " + Icon("token") + " to make up for it";
}

void ThisPanelRoomUpgrade::SetupUpgraded() {
    const ThisRoom* target = room.Get();
    if (!target) return;
    const auto icon = KindIcon(*target);
    // The next value is read from the room itself, so this must run before the upgrade replaces
    // it.
    const auto [now, next] = NowAndNext(*target);
    if (currentProduction) currentProduction->Show(icon, std::to_string(now));
    if (upgradedProduction) upgradedProduction->Show(icon, std::to_string(next));
}

void ThisPanelRoomUpgrade::PanelClose() {
    // A second call during the closing effect is ignored, so the close action is not started
    // twice.
    if (isClosing.IsClosing()) return;
    if (disappearEffect)
        isClosing.Close(*disappearEffect, [this] { PanelCloseAction(); });
    else
        PanelCloseAction();
}

void ThisPanelRoomUpgrade::PanelCloseAction() {
    if (view) view->SetActive(false);
    if (managerCamera) {
        managerCamera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        managerCamera->SwallowTouch();
    }
    if (requiredContent) PanelRows::Clear(*requiredContent);
}

void ThisPanelRoomUpgrade::Upgrade() {
    // The button can still be pressed while the effect plays; without this test a second press
    // could pay again.
    if (isClosing.IsClosing()) return;
    ThisRoom* target = room.Get();
    ManagerUpgrades* upgrades = managerUpgrades.Get();
    ManagerResource* resources = Static_Managers::ManagerResource();
    // The room may have gone, or gone up already, since the popup opened.
    if (!target || !upgrades || !resources || !upgrades->IsUpgradeAvailable(*target)) {
        PanelClose();
        return;
    }
    // Payment comes first and must succeed, so a refused price leaves the room untouched.
    if (resources->Pay(upgrades->GetUpgradePrice(*target), "room_upgrade", true)) {
        ThisRoom& upgraded = upgrades->UpgradeRoom(*target);
        // The old room goes at the end of the frame; the view moves to the one that replaced it.
        if (managerCamera) managerCamera->ChangeToObjectCM(&upgraded.gameObject(), true);
    } else if (ThisPanelShop* shop = Static_Panels::s_panelShop.Get()) {
        // Even with tokens the player cannot pay: to the shop's tokens.
        shop->PanelShow("tokens");
    }
    // Reached after success and refusal alike, so the popup also makes way for the shop.
    PanelClose();
}
