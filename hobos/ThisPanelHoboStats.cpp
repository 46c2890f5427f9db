/*
 * Fills one card from one hobo and drives the modes around it. ShowPanel activates the card and
 * SetUpPanel does the change of hobo: it lets go of the old one, stores the new one in human, then
 * sets buttons, stats, portrait and item slots, while OnFrame keeps the numbers current. Assigning
 * switches the buttons, the rooms and the camera together, and ButtonHumanCancel ends that mode
 * for every path that leaves it. The static cards list lets cards showing the same hobo agree on
 * when his portrait camera may stop.
 */
#include "hobos/ThisPanelHoboStats.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "framework/camera/ManagerCamera.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "hobos/ExpManager.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "hobos/ThisPanelItems.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelHoboStats_Portrait.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ScavengersGroupView.h"
#include "scavenging/ThisGoOut.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoom.h"

using platform::GameObject;

namespace {

void Show(const platform::Ref<platform::ui::Button>& button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetSlider(const platform::Ref<platform::ui::Slider>& slider, float value, float maximum) {
    if (!slider) return;
    slider->SetMaxValue(maximum);
    slider->SetValueWithoutNotify(value);
}

}  // namespace

ThisPanelHoboStats::ThisPanelHoboStats() { cards.push_back(this); }

// The list holds raw pointers, so a card must leave it here or ShownElsewhere would read a
// destroyed card.
ThisPanelHoboStats::~ThisPanelHoboStats() { std::erase(cards, this); }

// The assign button is not among these because its handler is tied to a hobo; ShowButtons
// subscribes it.
void ThisPanelHoboStats::OnCreate() {
    Init();
    if (bottomButtonCancel) cancelClick = bottomButtonCancel->onClick.Subscribe([this] { ButtonHumanCancel(); });
    if (closeButton) closeClick = closeButton->onClick.Subscribe([this] { ButtonClosePanel(); });
    if (bottomButtonRoom) roomClick = bottomButtonRoom->onClick.Subscribe([this] { ButtonRoom(); });
    if (m_streetAssignButton) streetClick = m_streetAssignButton->onClick.Subscribe([this] { AssignHoboToStreet(); });
    partyChanged = ManagerEventsAlcohol::PartyMemberChanged.Subscribe(
        [this](ThisHuman& hobo, bool joined) { OnPartyChanged(hobo, joined); });
}

// Acts just for the single card while it is shown, and for the hobo who is both on it and selected
// in the hub. The reload runs the whole setup again, which also decides anew whether the assign
// button can be pressed.
void ThisPanelHoboStats::OnPartyChanged(ThisHuman& hobo, bool joined) {
    if (listCard || !IsShown() || human.Get() != &hobo.gameObject()) return;
    if (managerUI && managerUI->selectedHuman.Get() != &hobo.gameObject()) return;
    hobo.ShowWaterOrPill(true);
    PanelReload();
    // A partier cannot be assigned.
    if (joined) ButtonHumanCancel();
}

void ThisPanelHoboStats::OnDestroy() { ReleasePortrait(); }

void ThisPanelHoboStats::Init() {
    managerUI = Static_Managers::ManagerUI();
    managerCamera = Static_Managers::ManagerCamera();
    managerObjectRooms = Static_Managers::ManagerObjectRooms();
    // The single card ends assign mode once a hobo is in; one fetched from the back-door queue
    // is shown as he is now.
    if (!listCard)
        assigned = ThisRoom::HumanAssignedToRoom.Subscribe([this](ThisRoom&, ThisHuman& human, bool fromBackQueue) {
            // Assign mode ends when any hobo is assigned, not just the shown one.
            ButtonHumanCancel();
            if (fromBackQueue) SetUpPanel(human.gameObject());
        });
}

void ThisPanelHoboStats::ListenForHobos() {
    picked = ThisHuman::Picked.Subscribe([this](ThisHuman& hobo, bool) { ShowPanel(hobo.gameObject()); });
    unselected = ThisHuman::Unselected.Subscribe([this](ThisHuman&) { ButtonClosePanel(); });
    roomTapped = ThisRoom::Tapped.Subscribe([this](ThisRoom&) { ButtonClosePanel(); });
}

// Level, experience and stats are reread here, so changes to them need no reload; name, buttons
// and portrait are set by SetUpPanel.
void ThisPanelHoboStats::OnFrame() {
    if (const ThisHuman* hobo = Human()) UpdateStatsAll(*hobo);
}

ThisHuman* ThisPanelHoboStats::Human() const { return human ? human->GetComponent<ThisHuman>() : nullptr; }

ThisHumanCamera* ThisPanelHoboStats::PortraitCamera() const {
    const ThisHuman* hobo = Human();
    return hobo && hobo->cameraTV ? hobo->cameraTV->GetComponent<ThisHumanCamera>() : nullptr;
}

bool ThisPanelHoboStats::AvailableForScavenging() const {
    const ThisHuman* hobo = Human();
    return hobo && hobo->AvailableForScavenging();
}

void ThisPanelHoboStats::SetAvaiableForScavenging(bool available) {
    if (ThisHuman* hobo = Human()) hobo->SetAvaiableForScavenging(available);
}

void ThisPanelHoboStats::ShowPanel(GameObject& shown) {
    // Shown first: a card opened for the first time finds its managers as it is created.
    gameObject().SetActive(true);
    if (managerUI) managerUI->selectedHuman = &shown;
    SetUpPanel(shown);
}

// A hobo has one camera however many cards show him. If the single card and a list card both film
// him, closing one finds the other here and leaves the camera on. A card without a target, as for
// a hobo in the street, does not count.
bool ThisPanelHoboStats::ShownElsewhere(const GameObject& hobo) const {
    return std::any_of(cards.begin(), cards.end(), [&](const ThisPanelHoboStats* card) {
        return card != this && card->human.Get() == &hobo && card->IsShown() && card->m_renderTarget;
    });
}

void ThisPanelHoboStats::ReleasePortrait() {
    ThisHumanCamera* camera = PortraitCamera();
    if (camera && !ShownElsewhere(*human)) camera->TurnOff();
    m_renderTarget.reset();
}

// The old hobo must be let go before human is overwritten, since Human and PortraitCamera both
// read it. PanelReload passes the same hobo in again, who is then let go and taken up anew.
void ThisPanelHoboStats::SetUpPanel(GameObject& shown) {
    if (ThisHuman* old = Human()) {
        old->HumanUnselect();
        ShowHeadFogGoAway(human.Get(), false);
    }
    // The old hobo's camera stops here; his target goes when the new one replaces it, so that
    // showing the same hobo again keeps his texture.
    if (ThisHumanCamera* camera = PortraitCamera(); camera && !ShownElsewhere(*human)) camera->TurnOff();
    human = &shown;
    ThisHuman* hobo = Human();
    if (!hobo) throw std::runtime_error("The hobo card was given '" + shown.name + "', who is no hobo.");
    SetText(hoboName, hobo->humanName);
    ShowButtons(shown);
    UpdateStatsAll(*hobo);

    if (hobo->inStreet()) {
        m_renderTarget.reset();
        if (renderImage) renderImage->Show(gameObject().GetWorld().GetService<platform::SpriteLibrary>().Find(noiseSprite));
    } else {
        auto target = std::make_shared<ThisHumanCamera::RenderTarget>();
        if (ThisHumanCamera* camera = PortraitCamera()) {
            camera->SetUpOutput(target);
            camera->TurnOn();
        }
        if (renderImage) renderImage->Show(target);
        // This member has to keep the target, because renderImage holds it only weakly. The
        // assignment comes last so that the old target lives until the camera has been given the
        // new one.
        m_renderTarget = std::move(target);
    }
    ShowHeadFogGoAway(human.Get(), true);
    SetSlotsAll();
}

void ThisPanelHoboStats::PanelReload() {
    if (human) SetUpPanel(*human);
}

// One cap, set by the level, serves all the stats. With a cap of 10, a final stat of 7 and a
// stats() value of 5 set the two sliders to 7 and 5 out of 10, and the text reads 7/10.
void ThisPanelHoboStats::UpdateStatsAll(const ThisHuman& hobo) {
    const ExpManager* exp = Static_Managers::ExpManager();
    if (!exp) throw std::runtime_error("No ExpManager: the hobo card cannot show the stat caps.");
    const int cap = exp->StatsCap(hobo.Level);
    const std::string capText = std::to_string(cap);
    // k picks both the stat and its widgets, so the widget arrays must follow the order of
    // People::STATS, which may hold no more entries than they do.
    for (std::size_t k = 0; k < People::STATS.size(); ++k) {
        const People::Stats stat = People::STATS[k];
        const int final = ThisHuman::StatOf(hobo.statsFinal, stat);
        SetSlider(statsFinalSliders[k], static_cast<float>(final), static_cast<float>(cap));
        SetSlider(statsSliders[k], static_cast<float>(ThisHuman::StatOf(hobo.stats(), stat)), static_cast<float>(cap));
        SetText(statsValues[k], std::to_string(final) + "/" + capText);
    }
    if (hobo.room() && bottomButtonRoom)
        if (auto* label = bottomButtonRoom->gameObject().GetComponentInChildren<platform::ui::Text>(true))
            label->SetText(hobo.room()->name);
    SetText(m_levelText, "LVL " + std::to_string(hobo.Level));
    const int required = exp->ExpRequired(hobo.Level);
    // The slider is given a share: 30 of 120 makes 0.25. A requirement of 0 shows an empty bar
    // instead of dividing by zero.
    if (m_expSlider)
        m_expSlider->SetValueWithoutNotify(required > 0 ? static_cast<float>(hobo.CurrentExp) / static_cast<float>(required)
                                                        : 0.0f);
    SetText(m_expText, std::to_string(hobo.CurrentExp) + "/" + std::to_string(required));
}

void ThisPanelHoboStats::ShowButtons(GameObject& shown) {
    // Sending out is offered while the scavengers' cards are shown, for a hobo who may go.
    const ThisHuman* candidate = shown.GetComponent<ThisHuman>();
    const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
    Show(m_streetAssignButton,
         ScavengersGroupView::ViewIsVisible && candidate && slots && slots->group.MayGoOut(*candidate));
    Show(bottomButtonAssign, true);
    Show(bottomButtonCancel, false);
    if (!bottomButtonAssign) return;
    platform::Ref<GameObject> target = &shown;
    // Subscribed anew for each shown hobo, so that the click assigns that one; the Ref is tested
    // at the click because he may be gone by then. The camera move comes second, so the rooms view
    // replaces the main view that ButtonHumanAssign sets.
    assignClick = bottomButtonAssign->onClick.Subscribe([this, target] {
        if (!target) return;
        ButtonHumanAssign(*target);
        MoveCameraOnAssignClicked();
    });
    const ThisHuman* hobo = shown.GetComponent<ThisHuman>();
    const ThisRoom* room = hobo && hobo->room() ? hobo->room()->GetComponent<ThisRoom>() : nullptr;
    // The button stays visible but cannot be pressed for a partier or while his room is attacked;
    // a hobo without a room is not held back by the attack test.
    const bool busy = !hobo || hobo->IsOnTheParty() || (room && room->IsRoomAttacked);
    bottomButtonAssign->SetInteractable(!busy);
}

void ThisPanelHoboStats::ButtonHumanAssign(GameObject& assigned) {
    SwapButtons(true);
    const ThisHuman* hobo = assigned.GetComponent<ThisHuman>();
    if (hobo) Rooms::HumanAssignRoomsShow(*hobo);
    if (managerCamera) {
        managerCamera->SetAssigning(true);
        managerCamera->ChangeToMainCM();
    }
}

// Also called when no assigning is under way, as on closing or on opening an item slot, so each
// step must bear being repeated. The slots are checked again because an assignment may have taken
// him out of the queue, where they cannot be used. SwapButtons also brings back the go-away icon.
void ThisPanelHoboStats::ButtonHumanCancel() {
    SwapButtons(false);
    Rooms::HumanAssignRoomsHide();
    if (managerCamera) managerCamera->SetAssigning(false);
    SetSlotsInteractive();
}

void ThisPanelHoboStats::MoveCameraOnAssignClicked() {
    if (managerCamera) managerCamera->ChangeToRoomsView();
}

void ThisPanelHoboStats::SwapButtons(bool assign) {
    ShowHeadFogGoAway(human.Get(), !assign);
    Show(bottomButtonAssign, !assign);
    Show(bottomButtonCancel, assign);
}

void ThisPanelHoboStats::ShowHeadFogGoAway(GameObject* shown, bool show) {
    // Sending queued hobos away opens only once the shelter has grown a little.
    const ManagerFeaturesBlocker* gates = Static_Managers::ManagerFeaturesBlocker();
    // While the feature is locked, neither a show nor a hide request touches the icon. Once it is
    // open, show false hides it for any hobo, and show true needs one who is queued and does not
    // already want to quit.
    if (!gates || !gates->GetIsFeatureIsUnlocked(Feature::DeletingHobosFromQueue)) return;
    const ThisHuman* hobo = shown ? shown->GetComponent<ThisHuman>() : nullptr;
    if (hobo && hobo->ui)
        hobo->ui->Show(ThisHumanUI::Widget::goAway, show && hobo->inQueue() && !hobo->GetHoboWannaQuit());
}

void ThisPanelHoboStats::SetSlotsAll() {
    SetSlotsInteractive();
    SetSlotsActions();
    SetSlotsItems();
}

void ThisPanelHoboStats::SetSlotsInteractive() {
    const ThisHuman* hobo = Human();
    for (const auto& slot : slots)
        if (slot) slot->intercatible(hobo && !hobo->inQueue());
}

void ThisPanelHoboStats::SetSlotsActions() {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (const auto& slot = slots[i]; slot && slot->button)
            slot->tapAction = slot->button->onClick.Subscribe([this, i] {
                // Assign mode is left before the items panel takes over; i is the tapped slot,
                // passed on as a number.
                ButtonHumanCancel();
                if (ThisPanelItems* items = Static_Panels::s_panelItems.Get())
                    items->HumanShowItem(static_cast<int>(i), *this);
            });
}

void ThisPanelHoboStats::SetSlotsItems() {
    const ThisHuman* hobo = Human();
    if (!hobo) return;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->SetSlotItem(hobo->itemsWear()[i]);
}

void ThisPanelHoboStats::ButtonClosePanel() {
    // A hidden card has nothing to close; an effect started now would hide the card again when it
    // ends, should it be opened meanwhile (a tap on a hobo, a list card's room button).
    if (!IsShown()) return;
    if (m_dissapearEffect)
        closer.Close(*m_dissapearEffect, [this] { PanelCloseAction(); });
    else
        PanelCloseAction();
}

void ThisPanelHoboStats::PanelCloseAction() {
    // Hidden first, so a ButtonClosePanel call reached from the steps below ends at its IsShown
    // test.
    gameObject().SetActive(false);
    ButtonHumanCancel();
    if (managerCamera) managerCamera->SwallowTouch();
    if (ThisHuman* hobo = Human()) {
        // The view that framed him beside the card goes back to the player's.
        if (managerCamera && managerCamera->GetCurrentFollow() == hobo->GetCameraFocusPoint())
            managerCamera->ChangeToMainCM();
        hobo->HumanUnselect();
        ReleasePortrait();
        // Has to come after ButtonHumanCancel, which shows the go-away icon again for a queued
        // hobo.
        ShowHeadFogGoAway(human.Get(), false);
    }
    // The hub's selected hobo is the one on the open card.
    if (!listCard && managerUI && managerUI->selectedHuman == human) managerUI->selectedHuman = nullptr;
}

// Leads to wherever the hobo is. For one in the street or the back queue the camera goes to the
// goOut object and the popup is asked for his slot, or for -1 when there is no scavengers manager.
// Any other hobo opens on the single card and the camera turns to his focus point. The list closes
// even if the card has no hobo.
void ThisPanelHoboStats::ButtonRoom() {
    if (managerCamera) managerCamera->SwallowTouch();
    if (ThisPanelAllHobos* list = gameObject().GetComponentInParent<ThisPanelAllHobos>()) list->ClosePanel();
    ThisHuman* hobo = Human();
    if (!hobo) return;
    if (hobo->inStreet() || hobo->inQueueBack()) {
        if (managerCamera && managerObjectRooms) managerCamera->ChangeToObjectCM(managerObjectRooms->goOut.Get(), false);
        // His trip's card, in the scavengers popup.
        const ManagerScavengers* slots = Static_Managers::ManagerScavengers();
        ThisGoOut::PopupAsked.Invoke(slots ? slots->group.SlotOf(*hobo) : -1);
        return;
    }
    if (ThisPanelHoboStats* single = Static_Panels::s_hoboCard.Get()) single->ShowPanel(*human);
    if (managerCamera) managerCamera->ChangeToObjectCM(hobo->GetCameraFocusPoint(), true);
}

void ThisPanelHoboStats::AssignHoboToStreet() { PanelSelected.Invoke(*this); }
