/*
 * Shows a finished batch over a production room, credits it when a button is tapped and plays the
 * collection. OnFirstFrame derives the material, icons and top bar goal from the room's type. Both
 * buttons end in CollectMaterialAllUI, which closes the batch, credits the stock and then starts
 * the CollectAnimation routine; x2 gets there through a payment callback that may come late. The
 * routine changes no stock, and it ends by closing the panel. PanelOpen puts back what the routine
 * hid or shrank, so the same objects serve batch after batch.
 */
#include "shelter/ThisRoomMaterial.h"

#include <algorithm>
#include <stdexcept>

#include "framework/audio/ManagerSounds.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ManagerMoods.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomProduction.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// What a production kind makes and where its collection goes.
struct Kind {
    Rooms::Material material;
    const char* iconTemplate;
    const char* icon;      // its counter on the top bar
    const char* resource;  // the key of its resource events
    const char* analytics;
};

// The kinds are built once and live as long as the program, so callers may hold the reference. A
// room type that produces nothing throws.
const Kind& KindOf(Rooms::Room room) {
    using Room = Rooms::Room;
    using Material = Rooms::Material;
    static const Kind scrap{Material::scrap, "MaterialUI/Scrap", "scrap", "scrap",
                            "currency_scrap_acquire"};
    static const Kind alcohol{Material::alcohol, "MaterialUI/Alcohol", "alcohol", "alcohol",
                              "currency_alcohol_acquire"};
    // The icon strings say "tabaco" while the event key and the analytics name say "tabacco", so
    // one field cannot stand in for another.
    static const Kind tabaco{Material::tabaco, "MaterialUI/Tabaco", "tabaco", "tabacco",
                             "currency_tabacco_acquire"};
    static const Kind water{Material::water, "MaterialUI/Water", "water", "water",
                            "currency_water_acquire"};
    static const Kind pill{Material::pill, "MaterialUI/Pill", "pill", "pill",
                           "currency_pill_acquire"};
    switch (room) {
        case Room::production_0: return scrap;
        case Room::production_1: return alcohol;
        case Room::production_2: return tabaco;
        case Room::production_3: return water;
        case Room::production_4: return pill;
        default: throw std::runtime_error("Room type for collecting material not supported.");
    }
}

void SetActive(const platform::Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const platform::Ref<platform::ui::Text>& text, int number) {
    if (text) text->SetText(std::to_string(number));
}

void SetAlpha(platform::ui::Image& image, float alpha) { image.color.a = alpha; }

platform::Tween Fade(platform::ui::Image& image, float to, float duration) {
    // The tween may outlive the image, so both lambdas go through a Ref: once the image is gone
    // they read 0 and write nothing.
    platform::Ref<platform::ui::Image> target = &image;
    return platform::Tweens::To<float>([target] { return target ? target->color.a : 0.0f; },
                                       [target](float a) {
                                           if (target) SetAlpha(*target, a);
                                       },
                                       to, duration)
        .SetTarget(image.gameObject());
}

void Dispatch(GameEvent& e) {
    if (GameEventBus* bus = Static_Managers::GameEventBus()) bus->Dispatch(e);
}

ManagerIncome& Income() {
    ManagerIncome* income = Static_Managers::ManagerIncome();
    if (!income) throw std::runtime_error("A collection needs ManagerIncome.");
    return *income;
}

}  // namespace

void ThisRoomMaterial::OnCreate() {
    if (const platform::Transform* parent = transform().GetParent())
        thisRoomProduction = parent->gameObject().GetComponent<ThisRoomProduction>();
    if (m_redScrapText) m_redScrapText->gameObject().SetActive(false);
    if (auto* button = m_button1 ? m_button1->GetComponentInChildren<platform::ui::Button>(true) : nullptr)
        click1 = button->onClick.Subscribe([this] { CollectMaterial_1x(); });
    if (buttonAdd && buttonAdd->button) click2 = buttonAdd->button->onClick.Subscribe([this] { CollectMaterial_2x(); });
}

GameObject* ThisRoomMaterial::RoomObject() const {
    const platform::Transform* parent = transform().GetParent();
    return parent ? &parent->gameObject() : nullptr;
}

void ThisRoomMaterial::OnFirstFrame() {
    const ThisRoom* room = RoomObject() ? RoomObject()->GetComponent<ThisRoom>() : nullptr;
    // Fails early for a panel under the wrong parent, since the room's type decides everything set
    // below.
    if (!room) throw std::runtime_error("The collect panel '" + gameObject().name + "' is not on a room.");
    const Kind& kind = KindOf(room->roomId);
    material = kind.material;
    materialUI = kind.iconTemplate;
    if (GameObject* ui = gameObject().GetWorld().Find("UI"))
        if (platform::Transform* hud = ui->transform().Find("Canvas_HUD")) canvas = &hud->gameObject();
    // Without the hub, destination stays null and the animation leaves the resource icons out.
    if (const ManagerUI* hub = Static_Managers::ManagerUI()) destination = hub->TopBarIcon(kind.icon);
    if (const auto path = Rooms::GetImageFromRoom(room->roomId); path && imageResource)
        if (auto sprite = gameObject().GetWorld().GetService<platform::SpriteLibrary>().Find(*path))
            imageResource->sprite = std::move(sprite);
    if (m_redScrapText)
        redPulse = platform::TransformTweens::Scale(m_redScrapText->transform(), m_redTextPulseScale, m_redTextPulseTime)
                       .SetEase(m_redTextPulseEase)
                       .SetLoops(-1, platform::LoopType::Yoyo);
}

void ThisRoomMaterial::OnFrame() {
    // Scrap alone has a cap here. For it, the red text and the normal amount swap, so one of the
    // two is visible at a time.
    if (material != Rooms::Material::scrap) return;
    const bool full = IsCapScrapFull(false);
    if (m_redScrapText) m_redScrapText->gameObject().SetActive(full);
    if (value) value->gameObject().SetActive(!full);
}

void ThisRoomMaterial::OnLateFrame() {
    if (_isOpen) KeepOnScreen();
}

void ThisRoomMaterial::KeepOnScreen() {
    GameObject* panel = GetPanelMaterialOnOff();
    if (!panel) return;
    auto& rect = platform::ui::RectTransform::Of(*panel);
    platform::Vector2 at = rect.GetAnchoredPosition();
    // The panel goes back to the middle before it is measured. Measured where the last frame left
    // it, an already shifted panel would seem to fit and jump back.
    at.x = 0;
    rect.SetAnchoredPosition(at);
    const platform::Rect onScreen = rect.GetScreenRect();
    // A panel without width cannot be judged, and the width is a divisor further down.
    if (onScreen.width <= 0) return;
    constexpr float margin = 4;  // pixels
    const float width = static_cast<float>(platform::Screen::Width());
    float shift = 0;
    // A left edge at -20 gives a shift of 24 pixels. If the panel is 300 units wide and covers 150
    // pixels, that makes 48 units. A panel too wide for both margins is aligned by its left edge.
    if (onScreen.x < margin) shift = margin - onScreen.x;
    else if (onScreen.XMax() > width - margin) shift = width - margin - onScreen.XMax();
    if (shift == 0) return;
    // In the panel's own units; its middle stays over the room.
    const float units = shift * rect.GetSize().x / onScreen.width;
    const float slack = platform::ui::RectTransform::Of(gameObject()).GetSize().x / 2;
    // The move is limited to half the width of this object's own rect on either side, even if part
    // of the panel then stays off the screen.
    at.x = std::clamp(units, -slack, slack);
    rect.SetAnchoredPosition(at);
}

GameObject* ThisRoomMaterial::GetPanelMaterialOnOff() const {
    platform::Transform* panel = transform().Find("Panel");
    return panel ? &panel->gameObject() : nullptr;
}

void ThisRoomMaterial::ShowAmount(int productionValue) {
    SetText(value, productionValue);
    SetText(m_redScrapText, productionValue);
    const float ratio = thisRoomProduction ? thisRoomProduction->cansRatio : 0.0f;
    // The bonus is rounded to whole cans: a ratio of 0.1 on a batch of 50 shows 5. Without a
    // production the ratio counts as 0.
    SetText(m_cansCountText, platform::Mathf::RoundToInt(ratio * static_cast<float>(productionValue)));
}

void ThisRoomMaterial::PanelOpen(int productionValue) {
    // CollectAnimation leaves the background off, the fader on and the parts at scale 0; all of
    // this is undone before the panel shows.
    if (background) background->gameObject().SetActive(true);
    if (m_screenFader) m_screenFader->gameObject().SetActive(false);
    SetActive(m_screenBlocker, false);
    for (const auto* part : {&m_cansPanel, &m_resourcePanel, &m_button1, &m_button2})
        if (*part) {
            // A scale tween still running would overwrite the scale set on the next line, so it is
            // stopped first.
            platform::TransformTweens::Kill((*part)->transform());
            (*part)->transform().localScale = {1, 1, 1};
        }
    _isOpen = true;
    if (GameObject* panel = GetPanelMaterialOnOff()) panel->SetActive(true);
    ShowAmount(productionValue);
    PanelSetUp();
    TweenOn();
}

void ThisRoomMaterial::PanelClose() {
    _isOpen = false;
    // Switches off the "Panel" child and not this object, whose routine makes this call at its
    // end.
    if (GameObject* panel = GetPanelMaterialOnOff()) panel->SetActive(false);
    TweenOff();
}

void ThisRoomMaterial::PanelSetUp() {
    if (buttonAdd && buttonAdd->button) buttonAdd->button->SetInteractable(true);
    SetUpButtonCollect2x();
}

void ThisRoomMaterial::SetUpButtonCollect2x() {
    if (!buttonAdd) return;
    // With a token in stock the label carries sprite 1; otherwise it carries sprite 0 and the
    // button is asked to check its availability.
    const bool tokens = Static_Managers::ManagerIncome() && Static_Managers::ManagerIncome()->currentTokens() > 0;
    buttonAdd->SetButtonText("<sprite=" + std::string(tokens ? "1" : "0") + "> COLLECT");
    if (!tokens) buttonAdd->CheckAvailabilityAdd("");
}

void ThisRoomMaterial::TweenOn() {
    // Stopping the old pulse first keeps a second PanelOpen from leaving two loops at work on the
    // same alpha.
    sequence.Kill();
    if (!background) return;
    SetAlpha(*background, 1);
    sequence = platform::Tweens::NewSequence();
    // One second down to about 0.59 and one second back to 1, so the endless loop closes without a
    // jump.
    sequence.Append(Fade(*background, 0.5882353f, 1).SetEase(platform::Ease::InOutCubic))
        .Append(Fade(*background, 1, 1).SetEase(platform::Ease::InOutCubic));
    sequence.SetLoops(-1);
}

void ThisRoomMaterial::TweenOff() {
    sequence.Kill();
    // A stopped pulse leaves the alpha wherever it was, hence the reset to 1.
    if (background) SetAlpha(*background, 1);
}

bool ThisRoomMaterial::IsCapScrapFull(bool animate) const {
    if (material != Rooms::Material::scrap) return false;
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    // Stock exactly at the cap is not full yet: at 100 of 100 a batch can still be collected, at
    // 101 it cannot. OnFrame asks with animate off, as it would otherwise start the top bar
    // animation on frame after frame.
    const bool full = income && income->currentScrap() > income->currentScrapCap;
    if (full && animate)
        if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->AnimationScrapCapIsFullStart();
    return full;
}

int ThisRoomMaterial::GetCountCollectAnimations(int n) {
    // Squeezes an amount into a shorter countdown; it does not set how many icons fly. 15 gives
    // 12, 60 gives 23 and 200 gives 41. The bands meet without a step back: 20 and 21 both give
    // 15, 100 and 101 both give 31.
    if (n < 0) return 0;
    if (n < 10) return n;
    if (n <= 20) return 10 + (n - 10) / 2;
    if (n <= 100) return 15 + (n - 20) / 5;
    return 31 + (n - 100) / 10;
}

void ThisRoomMaterial::CollectMaterial_1x() {
    // Called ahead of the checks, so it also happens for a tap that collects nothing.
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->SwallowTouch();
    // Only a batch that waits pays; a second tap in the frame of the first finds none.
    if (IsCapScrapFull(true) || !thisRoomProduction || !thisRoomProduction->complete) return;
    CollectMaterialAllUI(thisRoomProduction->production);
    Collected.Invoke(*this);
    TweenOff();
}

void ThisRoomMaterial::CollectMaterial_2x() {
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->SwallowTouch();
    if (IsCapScrapFull(true) || !thisRoomProduction || !thisRoomProduction->complete) return;
    ManagerTokens* tokens = Static_Managers::ManagerTokens();
    if (!tokens) return;
    // The payment may be settled after this panel is gone, so the callback holds a Ref and not a
    // bare this. The serial is taken now, to tell later which batch was paid for.
    platform::Ref<ThisRoomMaterial> self = this;
    const std::uint32_t batch = thisRoomProduction->batchSerial();
    tokens->PayFor("DoubleCollectResources", RoomObject(), [self, batch] {
        if (self) self->CollectDoubleResources(batch);
    });
}

void ThisRoomMaterial::CollectDoubleResources(std::uint32_t batch) {
    const ThisRoomProduction* production = thisRoomProduction.Get();
    // If batch 7 was paid for but collected by x1 in the meantime, neither an empty room nor a
    // waiting batch 8 is credited. The scrap cap was asked before the payment and is not asked
    // again.
    if (!production || !production->complete || production->batchSerial() != batch) {
        platform::Log::Message("The doubled batch of '" + gameObject().name + "' was already collected.");
        return;
    }
    // The cans are worked out from the doubled amount too: a batch of 30 at a ratio of 0.1 pays 60
    // and 6 cans.
    CollectMaterialAllUI(2 * production->production);
    Collected.Invoke(*this);
    TweenOff();
}

void ThisRoomMaterial::CollectMaterialAllUI(int collect) {
    if (!thisRoomProduction) return;
    SetActive(m_screenBlocker, true);
    // The batch is closed before it is credited, so whatever reacts to the credit no longer finds
    // it waiting. The amount came in by value and does not depend on the production any more.
    thisRoomProduction->MaterialCollected();
    CollectMaterial(collect);
    StartRoutine(CollectAnimation(collect));
}

void ThisRoomMaterial::CollectMaterial(int collectAmmount) {
    const ThisRoom* room = RoomObject() ? RoomObject()->GetComponent<ThisRoom>() : nullptr;
    // A missing room becomes the type none, for which KindOf throws; that and a missing income
    // both stop the method before the stock changes.
    const Kind& kind = KindOf(room ? room->roomId : Rooms::Room::none);
    ManagerIncome& income = Income();
    const int cans = platform::Mathf::RoundToInt(
        (thisRoomProduction ? thisRoomProduction->cansRatio : 0.0f) * static_cast<float>(collectAmmount));
    income.ChangeCansValue(cans);

    const auto amount = static_cast<float>(collectAmmount);
    float current = 0;
    switch (kind.material) {
        // The new total is also kept in current for the event below. It is the sum handed to the
        // setter, not a value read back from it.
        case Rooms::Material::scrap: income.currentScrap(current = income.currentScrap() + amount); break;
        case Rooms::Material::alcohol: income.currentAlcohol(current = income.currentAlcohol() + amount); break;
        case Rooms::Material::tabaco: income.currentTabaco(current = income.currentTabaco() + amount); break;
        case Rooms::Material::water: current = static_cast<float>(income.currentWater += collectAmmount); break;
        // KindOf returns five materials and four have their own case, so pill is what remains.
        default: current = static_cast<float>(income.currentPills += collectAmmount); break;
    }
    Analytics::Analytics::CreateEvent(kind.analytics, 2).AddParam("value", collectAmmount).AddParam("place", "room").Send();
    ResourceGameEvent gained(kind.resource, amount, current);
    ManagerObjectRooms::FocusOnMaker(gained);
    Dispatch(gained);
    // A fresh batch of drink or smokes lifts the mood at once.
    if (kind.material == Rooms::Material::alcohol || kind.material == Rooms::Material::tabaco)
        if (ManagerMoods* moods = Static_Managers::ManagerMoods()) moods->ForceTick();

    Analytics::Analytics::CreateEvent("currency_can_acquire", 2).AddParam("value", cans).AddParam("place", "room").Send();
    // Sent even when the bonus rounds to 0. The total is read after ChangeCansValue has run.
    ResourceGameEvent bonus("can", static_cast<float>(cans), static_cast<float>(income.currentCans));
    Dispatch(bonus);
    income.UpdateBarsStock();
}

Vector3 ThisRoomMaterial::RoomOnCanvas() const {
    const platform::Camera* camera = platform::Camera::Main();
    const GameObject* room = RoomObject();
    if (!camera || !room) return {};
    // Screen pixels run down from the top; the overlay canvas runs up from the bottom.
    const Vector3 screen = camera->WorldToScreenPoint(room->transform().GetPosition());
    // On a screen 1080 pixels high, a room 200 from the top lies 880 from the bottom.
    return {screen.x, static_cast<float>(platform::Screen::Height()) - screen.y, 0};
}

void ThisRoomMaterial::DropSequence(GameObject& target, GameObject& goal, float time) {
    const Vector3 s = RoomOnCanvas();
    const Vector3 d = goal.transform().GetPosition();
    platform::Transform& icon = target.transform();
    icon.SetPosition(s);
    auto* image = target.GetComponent<platform::ui::Image>();
    platform::Sequence flight = platform::Tweens::NewSequence();
    // The list begins with the goal, and the two points after it shape the way. From s (200, 300)
    // to d (600, 1000) they are (400, 300) and (600, 130).
    flight.Insert(0, platform::TransformTweens::Path(icon, {d, {(d.x + s.x) / 2, s.y, 0}, {d.x, 0.1f * (s.y + d.y), 0}},
                                                      time, 10)
                         .SetEase(platform::Ease::Linear));
    if (image) {
        flight.Insert(0, Fade(*image, 1, 0.29f).SetEase(platform::Ease::Linear));
        // This fade ends at 0.6 seconds, later than the 0.54 of the path its caller asks for, so
        // the icon fades out fully at the goal before OnComplete destroys it.
        flight.Insert(0.35f, Fade(*image, 0, 0.25f).SetEase(platform::Ease::Linear));
    }
    // The templates are drawn at their full size at scale 1: they grow to twice that and settle back.
    flight.Insert(0, platform::TransformTweens::Scale(icon, 2.0f, 0.29f).SetEase(platform::Ease::InOutBack));
    flight.Insert(0.3f, platform::TransformTweens::Scale(icon, 1.0f, 0.25f).SetEase(platform::Ease::Linear));
    platform::Ref<GameObject> flying = &target;
    // The pulse goes to the parent of the goal icon. Both references are checked on landing, as
    // either object may be gone by then.
    platform::Ref<GameObject> counter =
        goal.transform().GetParent() ? &goal.transform().GetParent()->gameObject() : nullptr;
    flight.OnComplete([flying, counter] {
        if (flying) flying->GetWorld().Destroy(flying.Get());
        if (!counter) return;
        platform::Sequence pulse = platform::Tweens::NewSequence();
        // Up and down take 0.08 seconds together, the same as the wait between two launches, so
        // pulses of successive icons hardly overlap.
        pulse.Append(platform::TransformTweens::Scale(counter->transform(), 1.15f, 0.04f).SetEase(platform::Ease::InOutBack))
            .Append(platform::TransformTweens::Scale(counter->transform(), 1.0f, 0.04f).SetEase(platform::Ease::InOutBack));
    });
}

platform::Routine ThisRoomMaterial::CollectAnimation(int collect) {
    const int count = GetCountCollectAnimations(collect);
    const ManagerUI* hub = Static_Managers::ManagerUI();
    GameObject* cansGoal = hub ? hub->TopBarIcon("can") : nullptr;
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(ManagerSounds::Sound::CANS);
    for (const auto* part : {&m_cansPanel, &m_button1, &m_resourcePanel, &m_button2})
        if (*part) {
            platform::Transform& t = (*part)->transform();
            platform::TransformTweens::Scale(t, 1.3f, 0.35f).SetEase(platform::Ease::InOutBack);
            // The delay of 0.375 lets the growth of 0.35 finish first; two tweens on one scale
            // would fight.
            platform::TransformTweens::Scale(t, 0.0f, 0.5f).SetEase(platform::Ease::InOutSine).SetDelay(0.375f);
        }
    if (background) background->gameObject().SetActive(false);
    if (m_screenFader) {
        m_screenFader->gameObject().SetActive(true);
        SetAlpha(*m_screenFader, 1);
        Fade(*m_screenFader, 0, 0.85f);
    }
    platform::World& world = gameObject().GetWorld();
    // Seven rounds belong to the divisor 6 below: with a count of 12 the texts run 12, 10, 8, 6,
    // 4, 2, 0. Another number of rounds would need another divisor to end at 0.
    for (int i = 0; i < 7; ++i) {
        if (canvas) {
            auto fly = [&](const std::string& icon, GameObject* goal) {
                if (!goal || icon.empty()) return;
                GameObject& flying = world.Instantiate(icon, &canvas->transform());
                if (auto* image = flying.GetComponent<platform::ui::Image>()) SetAlpha(*image, 0);
                // Starts invisible and at no size, because DropSequence fades and grows it from
                // whatever it finds.
                flying.transform().localScale = {0, 0, 0};
                DropSequence(flying, *goal, 0.54f);
            };
            fly(materialUI, destination.Get());
            fly("MaterialUI/Cans", cansGoal);
        }
        co_await platform::WaitSeconds(0.08);
        const int left = platform::Mathf::RoundToInt((1.0 - i / 6.0) * count);
        SetText(value, left);
        SetText(m_cansCountText, left);
    }
    // The last icon starts at 0.48 seconds and flies for 0.54, reaching its goal at 1.02; seven
    // waits of 0.08 plus this one come to the same moment.
    co_await platform::WaitSeconds(0.46);
    // The blocker has been on since CollectMaterialAllUI, so the routine has to get here to
    // release the screen.
    SetActive(m_screenBlocker, false);
    PanelClose();
    // A batch that finished while the collection played shows its panel again.
    if (thisRoomProduction && thisRoomProduction->complete && thisRoomProduction->thisRoom)
        thisRoomProduction->thisRoom->RoomFrontPanelSet();
}
