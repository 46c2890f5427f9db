#include "framework/hud/ManagerUI.h"

#include "framework/audio/ManagerSounds.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/hud/ThisPanelTopMain.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBuildPlace.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisPanelBuilding.h"
#include "shelter/ThisPanelDestroyBuilding.h"

using platform::GameObject;
using Room = Rooms::Room;

namespace {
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

void ManagerUI::OnCreate() { instance = this; }

void ManagerUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ManagerUI::OnFirstFrame() { lastClickCloseUI = false; }

void ManagerUI::FreePlacesForBuildingShow(GameObject& card) {
    const auto* build = card.GetComponent<ThisCardBuild>();
    if (!build) throw std::runtime_error("The picked build card \"" + card.name + "\" has no price.");
    if (backlightPanel) backlightPanel->SetActive(false);
    lastClickCloseUI = true;
    if (managerCamera) managerCamera->locker.RemoveLock(CameraLocker::LockType::POPUP);
    if (auto* panel = buildPanel ? buildPanel->GetComponent<ThisPanelBuilding>() : nullptr)
        panel->ShowOrHideBuildingPanel();
    SwapButtonsBuildAndBuildCancel();
    if (managerBuilding) {
        ThisBuildPlace::MakeTappable(*managerBuilding);
        managerBuilding->PreBuild(build->roomId);
    }
    preBuildCard = &card;
}

void ManagerUI::FreePlacesForBuildingHide() {
    SwapButtonsBuildAndBuildCancel();
    if (managerBuilding) {
        managerBuilding->ShowFreeRooms(Room::free_lift, false);
        managerBuilding->ShowFreeRooms(Room::free_room, false);
    }
    if (mainTopPanel) mainTopPanel->SetActive(true);
    preBuildCard = nullptr;
}

bool ManagerUI::BuildHere(const std::vector<int>& x, const std::vector<int>& y, GameObject* replace) {
    ThisCardBuild* card = preBuildCard ? preBuildCard->GetComponent<ThisCardBuild>() : nullptr;
    if (!card || !managerBuilding) return false;
    const int price = card->roomPirceCurrent;
    if (!PayForBuild(price)) {
        platform::Log::Message("Not enough cans left for " + Rooms::RoomName(card->roomId) + ".");
        FreePlacesForBuildingHide();
        return false;
    }
    SwapButtonsBuildAndBuildCancel();
    preBuildCard = nullptr;
    managerBuilding->BuildRoom(x, y, card->roomId, 1, replace);
    ResourceGameEvent paid("can", static_cast<float>(-price), static_cast<float>(managerIncome->currentCans));
    if (auto* bus = GameEventBus::GetInstance()) bus->Dispatch(paid);
    Analytics::Analytics::CreateEvent("currency_can_spend", 2)
        .AddParam("value", price)
        .AddParam("place", "build")
        .Send();
    Analytics::Analytics::CreateEvent("room_build", 2)
        .AddParam("id", Rooms::RoomName(card->roomId))
        .AddParam("value", card->buildedRooms() + 1)
        .Send();
    card->buildedRooms(card->buildedRooms() + 1);
    if (auto* sounds = ManagerSounds::GetInstance()) {
        sounds->PlaySound(ManagerSounds::Sound::BUILD);
        sounds->PlaySound(ManagerSounds::Sound::BUY);
    }
    return true;
}

bool ManagerUI::PayForBuild(int price) {
    if (!managerIncome || managerIncome->currentCans < price) return false;
    managerIncome->ChangeCansValue(-price);
    return true;
}

void ManagerUI::SwapButtonsBuildAndBuildCancel() {
    if (buildButton) buildButton->SetActive(!buildButton->IsActiveSelf());
    if (buildButtonCancel) buildButtonCancel->SetActive(!buildButtonCancel->IsActiveSelf());
}

bool ManagerUI::IsBuildModeOn() const { return buildButtonCancel && buildButtonCancel->IsActiveSelf(); }

void ManagerUI::ShowDestroyButtonLift(bool show) {
    if (!buttonDestroyLift) return;
    const ThisRoom* lift = selectedRoom ? selectedRoom->GetComponent<ThisRoom>() : nullptr;
    const bool shown = show && lift && managerBuilding &&
                       managerBuilding->IsLiftAvailableForDestroy(lift->minMapIndex, lift->maxMapIndex);
    buttonDestroyLift->SetActive(shown);
    if (!shown) return;
    auto* button = buttonDestroyLift->GetComponent<platform::ui::Button>();
    if (!button) return;
    destroyLiftClick = button->onClick.Subscribe([this] {
        if (managerCamera) managerCamera->ChangeToMainCM();
        if (!panelDestroyBuilding || !selectedRoom) return;
        platform::Ref<GameObject> room = selectedRoom;
        panelDestroyBuilding->ShowPanel(
            [this, room] {
                auto* r = room ? room->GetComponent<ThisRoom>() : nullptr;
                if (!r || !managerBuilding) return;
                const int refund = managerBuilding->DestroyLift(*r);
                if (managerIncome) managerIncome->ChangeCansValue(refund);
            },
            room.Get());
    });
}

platform::Vector3 ManagerUI::CanvasPointOf(platform::Vector3 world) const {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return world;
    // Screen pixels run down from the top; the overlay canvas runs up from the bottom.
    const platform::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(platform::Screen::Height()) - screen.y, 0};
}

platform::GameObject* ManagerUI::TopBarIcon(const std::string& resource) const {
    const ThisPanelTopMain* top = mainTopPanel ? mainTopPanel->GetComponent<ThisPanelTopMain>() : nullptr;
    if (!top) return nullptr;
    if (resource == "can") return top->imageCan.Get();
    if (resource == "pill") return top->imagePill.Get();
    if (resource == "water") return top->imageWater.Get();
    if (resource == "items") return top->imageHumans.Get();
    return nullptr;
}

void ManagerUI::FlyIcon(const std::string& iconTemplate, platform::Vector3 from, GameObject* target, float moveTime,
                        std::function<void()> onArrival) {
    if (!canvas || !target) return;
    GameObject& icon = gameObject().GetWorld().Instantiate(iconTemplate, &canvas->transform());
    icon.transform().SetPosition(from);
    platform::Ref<GameObject> flying = &icon;
    platform::TransformTweens::Move(icon.transform(), target->transform().GetPosition(), moveTime)
        .SetEase(COLLECT_EASE)
        .OnComplete([flying, arrived = std::move(onArrival)] {
            if (!flying) return;
            flying->GetWorld().Destroy(flying.Get());
            if (arrived) arrived();
        });
}

void ManagerUI::CollectCans(platform::Vector3 point, int amount, float moveTime, const char* place) {
    if (managerIncome) managerIncome->ChangeCansValue(amount);
    Analytics::Analytics::CreateEvent("currency_can_acquire", 2)
        .AddParam("value", amount)
        .AddParam("place", place)
        .Send();
    const float now = managerIncome ? static_cast<float>(managerIncome->currentCans) : 0;
    ResourceGameEvent gained("can", static_cast<float>(amount), now);
    if (auto* bus = GameEventBus::GetInstance()) bus->Dispatch(gained);
    FlyIcon("MaterialUI/Cans", point, TopBarIcon("can"), moveTime);
    if (auto* sounds = ManagerSounds::GetInstance()) sounds->PlaySound(ManagerSounds::Sound::CANS);
}

void ManagerUI::CollectCansUIFromCanvas(platform::Vector3 point, int amount, float moveTime) {
    CollectCans(point, amount, moveTime, "item_sell");
}

void ManagerUI::CollectCansUIFromGlobal(platform::Vector3 point, int amount, float moveTime) {
    CollectCans(CanvasPointOf(point), amount, moveTime, "scavenge");
}

void ManagerUI::FlyCansFromGlobal(platform::Vector3 point, float moveTime) {
    FlyIcon("MaterialUI/Cans", CanvasPointOf(point), TopBarIcon("can"), moveTime);
}

void ManagerUI::CollectItemsUIFromGlobal(platform::Vector3 point, float moveTime) {
    FlyIcon("MaterialUI/Items", CanvasPointOf(point), TopBarIcon("items"), moveTime);
}

void ManagerUI::CollectMaterialFromCanvas(Rooms::Material material, int amount, platform::Vector3 point,
                                          float moveTime) {
    const bool pill = material == Rooms::Material::pill;
    if (!pill && material != Rooms::Material::water)
        throw std::runtime_error("Collecting material: " + MaterialName(material) + " is not supported.");
    const char* resource = pill ? "pill" : "water";
    int now = 0;
    if (managerIncome) now = (pill ? managerIncome->currentPills : managerIncome->currentWater) += amount;
    Analytics::Analytics::CreateEvent(pill ? "currency_pill_acquire" : "currency_water_acquire", 2)
        .AddParam("value", amount)
        .AddParam("place", "side_panel")
        .Send();
    ResourceGameEvent gained(resource, static_cast<float>(amount), static_cast<float>(now));
    if (auto* bus = GameEventBus::GetInstance()) bus->Dispatch(gained);
    platform::Ref<ManagerIncome> income = managerIncome;
    FlyIcon(pill ? "MaterialUI/Pill" : "MaterialUI/Water", point, TopBarIcon(resource), moveTime, [income] {
        if (income) income->UpdateBarsStock();
    });
}

platform::Sequence ManagerUI::Pulse(const char* counter) {
    platform::Transform* panel = mainTopPanel ? mainTopPanel->transform().Find(counter) : nullptr;
    platform::Sequence pulse = platform::Tweens::NewSequence();
    if (!panel) return pulse;
    pulse.Append(platform::TransformTweens::Scale(*panel, 1.25f, 0.375f).SetEase(platform::Ease::InOutCubic))
        .Append(platform::TransformTweens::Scale(*panel, 1.0f, 0.375f).SetEase(platform::Ease::InOutCubic));
    return pulse;
}

void ManagerUI::AnimationShelterIsFullStart(bool playOnce) {
    sequenceHumans.Kill(true);
    sequenceHumans = Pulse("Hobo Panel");
    if (!playOnce) sequenceHumans.SetLoops(-1);
}

void ManagerUI::SheletrIsFullAnimationStop() {
    platform::Sequence running = sequenceHumans;
    sequenceHumans.OnStepComplete([running]() mutable { running.Kill(); });
}

void ManagerUI::AnimationScrapCapIsFullStart() {
    sequenceScrap.Kill(true);
    sequenceScrap = Pulse("Scrap Panel");
}
