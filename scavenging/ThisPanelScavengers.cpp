/*
 * Runs the scavengers popup: opening and closing it, moving between slot cards, and showing the
 * current card's trip with its buttons, log and finds. The current card lives in the group view,
 * and SetUpScavengerPanel fills the panel from that card's hobo, so recall, speed-up and
 * collecting change the trip first and then call it. The street's TripsAdvanced hook calls it too
 * while the popup is open. Moving goes through ScrollScavengerCard, whose Select sends the press
 * that makes the group view switch cards. m_isClosing blocks the wired buttons from the start of
 * the closing effect until PanelCloseAction is done.
 */
#include "scavenging/ThisPanelScavengers.h"

#include <algorithm>

#include "framework/camera/CameraLocker.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/clock/ManagerTime.h"
#include "framework/helpers/Conversion.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemInfo.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ScavengersAssignButtonView.h"
#include "scavenging/ScavengersGroupView.h"
#include "scavenging/ThisScavenger.h"
#include "scavenging/ThisStreet.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerTokens.h"

namespace {

void Show(const platform::Ref<platform::ui::Button>& button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

void DestroyChildren(const platform::Ref<platform::GameObject>& parent) {
    if (!parent) return;
    // Hidden at once, so that the layout and the drawing skip them before they go at the frame's end.
    for (platform::Transform* child : parent->transform().Children()) {
        // Children go only at the frame's end, so a second call in the same frame meets them again
        // and must pass them over.
        if (child->gameObject().IsDestroying()) continue;
        child->gameObject().SetActive(false);
        parent->GetWorld().Destroy(&child->gameObject());
    }
}

ManagerCamera* Camera() { return Static_Managers::ManagerCamera(); }

}  // namespace

void ThisPanelScavengers::OnCreate() {
    // The table is local to this method, so each subscription below copies its action; the buttons
    // are members and are reached by pointer.
    const std::pair<platform::Ref<platform::ui::Button>*, std::function<void()>> wiring[7] = {
        {&midButtonReturn, [this] { ScavengerReturn(); BlockRecallButtonForShortTime(); }}, {&midButtonSpeed, [this] { SpeedUp(); }},
        {&midButtonCollect, [this] { CollectCans(); }},     {&midButtonResend, [this] { ResendScavenger(); }},
        {&buttonClose, [this] { PanelClose(); }},           {&buttonLeft, [this] { SelectScavengerLeft(); }},
        {&buttonRight, [this] { SelectScavengerRight(); }}};
    for (int i = 0; i < 7; ++i)
        if (*wiring[i].first)
            clicks[i] = (*wiring[i].first)->onClick.Subscribe([this, action = wiring[i].second] {
                if (!m_isClosing) action();
            });
    if (ThisStreet* street = Static_Objects::s_street.Get())
        advanced = street->TripsAdvanced.Subscribe([this] {
            if (IsOpen()) SetUpScavengerPanel();
        });
}

// Slot -1 finds no card, so nothing is selected here and PanelOpen makes its own choice. If the
// popup is already open and not closing, PanelOpen returns at once and the Select alone switches
// the card.
void ThisPanelScavengers::OpenAt(int slot) {
    if (ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get()) card->ButtonClosePanel();
    // The selected card is the one the popup opens on.
    if (ScavengersAssignButtonView* card = m_groupView ? m_groupView->CardAt(slot) : nullptr) card->Select(false);
    PanelOpen();
}

void ThisPanelScavengers::PanelOpen() {
    if (IsOpen() && !m_isClosing) return;
    // No token count is -1, so the next SetUpButtonReturning calls CheckAvailabilityAdd even if 0
    // tokens were held last time.
    lastTokens = -1;
    if (backlightPanel) backlightPanel->SetActive(true);
    if (ManagerCamera* camera = Camera()) {
        camera->SwallowTouch();
        // The lock is held under this panel's pointer; PanelCloseAction must remove it with the
        // same type and owner.
        camera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    }
    gameObject().SetActive(true);
    if (m_groupView) m_groupView->SetVisible(true);
    SetUpScavengerPanel();
    UpdateCardsStatus();
    // The card to show: the selected one, else the first that is not out.
    ScavengersGroupView* group = m_groupView.Get();
    const ManagerUI* ui = Static_Managers::ManagerUI();
    ScavengersAssignButtonView* card = ui && ui->selectedScavengerCard
                                           ? ui->selectedScavengerCard->GetComponent<ScavengersAssignButtonView>()
                                           : nullptr;
    if (!card && group)
        for (const auto& each : group->ScavengersAssignButtons())
            if (each && each->SlotState() != ScavengingSlotState::Sent) {
                card = each.Get();
                break;
            }
    // With no card selected and all of them out, index 0 shows the first slot's trip.
    currentCardIndex = card ? card->GetCurrentButtonIndex() : 0;
    ScrollScavengerCard();
}

void ThisPanelScavengers::PanelClose() {
    if (m_isClosing || !IsOpen()) return;
    // Closing takes two steps: the flag stops taps and a second close while the effect plays, and
    // PanelCloseAction does the work when it ends, or at once if there is no effect.
    m_isClosing = true;
    if (!m_disappearEffect) return PanelCloseAction();
    // The effect may end after the panel is gone, so its callback holds a reference and checks it.
    m_disappearEffect->StartAnimation([self = platform::Ref<ThisPanelScavengers>(this)] {
        if (self) self->PanelCloseAction();
    });
}

void ThisPanelScavengers::PanelCloseAction() {
    if (ManagerScavengers* slots = Static_Managers::ManagerScavengers()) slots->group.FreeIdle();
    if (backlightPanel) backlightPanel->SetActive(false);
    gameObject().SetActive(false);
    if (m_groupView) m_groupView->SetVisible(false);
    if (ManagerCamera* camera = Camera()) {
        camera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        camera->SwallowTouch();
    }
    // Forgotten here, so that the next opening without a slot picks the first card that is not
    // out. The null passed below just puts the list's cards back to scale 1.
    if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->selectedScavengerCard = nullptr;
    ChooseScavengerCard(nullptr);
    m_isClosing = false;
}

ThisHuman* ThisPanelScavengers::CurrentHuman() const {
    const ScavengersAssignButtonView* card = m_groupView ? m_groupView->CurrentScavengerAssignButton() : nullptr;
    return card ? card->Hobo() : nullptr;
}

void ThisPanelScavengers::ClearLog() { DestroyChildren(midCollectInfo); }

void ThisPanelScavengers::SetUpScavengerPanel() {
    ScavengersAssignButtonView* card = m_groupView ? m_groupView->CurrentScavengerAssignButton() : nullptr;
    ThisHuman* human = CurrentHuman();
    // Without a sent hobo there is no trip to show. The log is emptied and the rest is left as it
    // was, since the group view shows another sub-view for the other states.
    if (!card || card->SlotState() != ScavengingSlotState::Sent || !human) return ClearLog();
    SlotOutside& trip = human->slotOutside;
    // The figure rises on the way out and falls on the way back. For a trip begun at 1000 with 600
    // seconds one way, it is 300 at 1300 and 300 again at 1900.
    const std::int64_t way = trip.GetCurrentWayTime(ManagerTime::Now());
    if (midTotalTime) midTotalTime->SetText("Time: " + Conversion::ConvertSecondsToDate(static_cast<float>(way), true));
    if (midTotalCans) midTotalCans->SetText(": " + std::to_string(trip.foundCans));
    SetUpCard(*card);
    SetUpScavengerLogs(trip);
    SetUpScavengerDropedItems(*human);
}

// The states are tested in turn and the first match wins. The bottom text belongs to the card
// itself, but the four middle buttons are shared by the whole panel, so they change only when this
// is the current card; UpdateCardsStatus runs this method for the other cards too.
void ThisPanelScavengers::SetUpCard(ScavengersAssignButtonView& card) {
    ThisScavenger* view = card.Scavenger();
    const ThisHuman* human = card.Hobo();
    if (!view || !human) return;
    // Index 0 is out scavenging, 1 returning and 2 waiting at the door, so cardColors needs at
    // least three entries. A card being prepared keeps the colour it has.
    auto colour = [&](int index) {
        if (view->image) view->image->color = cardColors[static_cast<std::size_t>(index)];
    };
    const bool current = m_groupView && m_groupView->CurrentScavengerAssignButton() == &card;
    // A trip being prepared says so, also for a hobo sent again from the back door.
    if (card.SlotState() == ScavengingSlotState::Preparing) {
        view->SetBottomText("PREPARING");
    } else if (human->inQueueBack()) {
        if (current) {
            Show(midButtonReturn, false);
            Show(midButtonSpeed, false);
            // Collect and resend exclude each other: while cans or items are left to hand in,
            // collect shows, and resend takes its place once both are gone.
            const bool collected = human->slotOutside.CollectedAllItems();
            Show(midButtonCollect, !collected);
            Show(midButtonResend, collected);
        }
        view->SetBottomText("WAITING");
        colour(2);
    } else if (human->slotOutside.returns) {
        if (current) {
            Show(midButtonReturn, false);
            Show(midButtonCollect, false);
            Show(midButtonResend, false);
            Show(midButtonSpeed, true);
        }
        view->SetBottomText("RETURNING");
        colour(1);
        if (current) SetUpButtonReturning(human->slotOutside);
    } else {
        if (current) {
            Show(midButtonSpeed, false);
            Show(midButtonCollect, false);
            Show(midButtonResend, false);
            Show(midButtonReturn, true);
            if (midButtonReturn) midButtonReturn->SetInteractable(true);
        }
        view->SetBottomText("SCAVENGING");
        colour(0);
    }
}

void ThisPanelScavengers::UpdateCardsStatus() {
    if (!m_groupView) return;
    // Cards without a hobo have no trip status and keep the look their own Draw gave them.
    for (const auto& card : m_groupView->ScavengersAssignButtons())
        if (card && card->Hobo()) SetUpCard(*card);
}

void ThisPanelScavengers::SetUpButtonReturning(const SlotOutside& trip) {
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    const ManagerTokens* tokens = Static_Managers::ManagerTokens();
    const int held = income ? income->currentTokens() : 0;
    // With 3 tokens held the text uses sprite 1, with none sprite 0. The 50% note is added while
    // the way left to walk is longer than finalSpeedUpInterval.
    std::string text = "SPEED UP  <sprite=" + std::to_string(held > 0 ? 1 : 0) + ">";
    if (tokens && trip.GetReturnTime(ManagerTime::Now()) > tokens->finalSpeedUpInterval) text += "+ 50%";
    if (ThisButtonAdd* button = buttonAdd.Get()) {
        button->SetButtonText(text);
        if (held > 0) {
            if (button->button) button->button->SetInteractable(true);
            button->SetButtonText(text);
        } else if (lastTokens != 0) {
            // Reached only when the count has just become 0 or lastTokens was set to -1, so the
            // refreshes that follow with 0 tokens do not repeat the check.
            button->CheckAvailabilityAdd("");
        }
    }
    lastTokens = held;
}

void ThisPanelScavengers::SetUpScavengerLogs(SlotOutside& trip) {
    ClearLog();
    std::vector<SlotOutside::LogLine> lines = trip.allInfo;
    // Outward lines come first by rising distance, then those of the way back by falling distance.
    // Out 60, out 20, back 20, back 50 becomes out 20, out 60, back 50, back 20. The sort is
    // stable, so lines written at the same distance keep their order.
    std::stable_sort(lines.begin(), lines.end(), [](const SlotOutside::LogLine& a, const SlotOutside::LogLine& b) {
        if (a.back != b.back) return !a.back;
        return a.back ? a.time > b.time : a.time < b.time;
    });
    // The trip keeps the sorted order, even when there is no place to show the log.
    trip.allInfo = lines;
    if (!midCollectInfo) return;
    platform::World& world = gameObject().GetWorld();
    for (const SlotOutside::LogLine& line : lines) {
        platform::GameObject& entry = world.Instantiate(LOG_LINE_TEMPLATE, &midCollectInfo->transform());
        // The text sits on the template's child named Info. An entry without it stays as the
        // template made it, and a line without text shows as empty.
        platform::Transform* info = entry.transform().Find("Info");
        if (auto* text = info ? info->gameObject().GetComponent<platform::ui::Text>() : nullptr) text->SetText(line.text.value_or(""));
    }
}

void ThisPanelScavengers::SetUpScavengerDropedItems(ThisHuman& human) {
    if (!contentDropedItems) return;
    std::vector<std::shared_ptr<DataItem>>& found = human.slotOutside.foundItems;
    // Made anew only when the finds change: a cell made again every frame could never be tapped.
    if (shownItemsOf.Get() == &human && shownItems == found) return;
    shownItemsOf = &human;
    // Copies the pointers, not the items: the comparison above notices an item added, removed or
    // swapped, but not a change inside one. The copy also shares ownership of the items until the
    // next rebuild.
    shownItems = found;
    DestroyChildren(contentDropedItems);
    platform::World& world = gameObject().GetWorld();
    // A tap can come after the hobo is gone, so the handlers hold a reference to him and check it.
    const platform::Ref<ThisHuman> hobo = &human;
    for (const auto& item : found) {
        platform::GameObject& cell = world.Instantiate(itemCellTemplate, &contentDropedItems->transform());
        platform::ui::RectTransform::Of(cell).SetSizeDelta({ITEM_CELL_SIZE, ITEM_CELL_SIZE});
        auto* view = cell.GetComponent<ThisPanelItem_Selected>();
        if (!view) continue;
        view->SetUpItem(item);
        if (!view->button) continue;
        view->tapAction = view->button->onClick.Subscribe([this, view, hobo] {
            if (m_isClosing || !hobo || !panelItemsInfo) return;
            // Takes the item out of the hobo's finds and tells whether it was still there, so a
            // second call for the same item returns false. The list is looked up again on each
            // call, because it may have changed since the cell was made.
            const auto take = [hobo](const std::shared_ptr<DataItem>& sold) {
                if (!hobo) return false;
                auto& found = hobo->slotOutside.foundItems;
                const auto it = std::ranges::find(found, sold);
                if (it == found.end()) return false;
                found.erase(it);
                return true;
            };
            panelItemsInfo->PanelOpen(*view, take, [this, hobo] {
                if (hobo) hobo->SetUpHeadFogCansAndItems();
                // Once take has erased the item, the finds differ from shownItems, so this refresh
                // makes the cells anew.
                SetUpScavengerPanel();
            });
        });
    }
    // Empty cells fill the grid up to EMPTY_ITEM_SLOTS. If that were 8, 3 finds would get 5 empty
    // cells, and 8 or more finds none.
    for (int i = static_cast<int>(found.size()); i < EMPTY_ITEM_SLOTS; ++i) {
        platform::GameObject& cell = world.Instantiate(emptyCellTemplate, &contentDropedItems->transform());
        platform::ui::RectTransform::Of(cell).SetSizeDelta({ITEM_CELL_SIZE, ITEM_CELL_SIZE});
    }
}

void ThisPanelScavengers::ScavengerSelected(platform::GameObject* scavengerCard) {
    ChooseScavengerCard(scavengerCard);
    SetUpScavengerPanel();
}

void ThisPanelScavengers::ChooseScavengerCard(platform::GameObject* card) {
    // Scales and remembers the card directly instead of through its Select. ButtonPressed is
    // therefore not sent, and the group view's current card stays what it was.
    if (bottomScavengerList)
        for (platform::Transform* child : bottomScavengerList->transform().Children()) child->localScale = {1, 1, 1};
    if (!card) return;
    if (ManagerUI* ui = Static_Managers::ManagerUI()) ui->selectedScavengerCard = card;
    card->transform().localScale = {1.2f, 1.2f, 1};
    lastTokens = -1;
}

void ThisPanelScavengers::SelectScavengerRight() {
    const ScavengersAssignButtonView* card = m_groupView ? m_groupView->CurrentScavengerAssignButton() : nullptr;
    const int count = bottomScavengerList ? bottomScavengerList->transform().ChildCount() : 0;
    if (!card || card->GetCurrentButtonIndex() + 1 >= count) return;
    // Counted from the group view's current card rather than from the old currentCardIndex, which
    // a direct tap on a card does not update. The row does not wrap: on the last card this method
    // has already returned.
    currentCardIndex = card->GetCurrentButtonIndex() + 1;
    ScrollScavengerCard();
}

void ThisPanelScavengers::SelectScavengerLeft() {
    const ScavengersAssignButtonView* card = m_groupView ? m_groupView->CurrentScavengerAssignButton() : nullptr;
    // Card 0 is the left end; there is no wrap to the last one.
    if (!card || card->GetCurrentButtonIndex() - 1 < 0) return;
    currentCardIndex = card->GetCurrentButtonIndex() - 1;
    ScrollScavengerCard();
}

void ThisPanelScavengers::ScrollScavengerCard() {
    if (!bottomScavengerList || currentCardIndex < 0 || currentCardIndex >= bottomScavengerList->transform().ChildCount()) return;
    // A slot index is used as a child position here, so the children of bottomScavengerList must
    // stand in slot order.
    platform::Transform& child = *bottomScavengerList->transform().GetChild(currentCardIndex);
    // Done before the row is looked up, so the card is selected even when the list cannot be
    // scrolled.
    if (auto* card = child.gameObject().GetComponent<ScavengersAssignButtonView>()) card->Select(false);
    auto* row = bottomScavengerList->GetComponent<platform::ui::RectTransform>();
    const float w = m_groupView ? m_groupView->GetAssignButtonWidth() : 0;
    if (!row) return;
    const float width = row->GetSizeDelta().x;
    // Card 2 is the one that rests at -40. If w + spacing is 200, card 0 gives 360, which is cut
    // to 0, card 2 gives -40 and card 4 gives -440, unless -width stops it earlier. The clamp
    // needs a width that is not negative.
    const float x = std::clamp((2 - static_cast<float>(currentCardIndex)) * (w + spacing) - 40, -width, 0.0f);
    // An earlier scroll is stopped first, or two tweens would move the row at once. It is found by
    // the row's object, which is why the new tween is given that target.
    platform::Tweens::Kill(row->gameObject(), false);
    const platform::Ref<platform::ui::RectTransform> moved = row;
    platform::Tweens::To<float>([moved] { return moved ? moved->GetAnchoredPosition().x : 0.0f; },
                                [moved](float at) {
                                    // The height is read afresh at each step, so the scroll
                                    // changes nothing but x.
                                    if (moved) moved->SetAnchoredPosition({at, moved->GetAnchoredPosition().y});
                                },
                                x, tweenTime)
        .SetTarget(row->gameObject());
}

void ThisPanelScavengers::BlockRecallButtonForShortTime() {
    if (!m_callbackButton) return;
    m_callbackButton->SetInteractable(false);
    // The delayed call works on its own reference to the button, so it does not depend on the
    // panel still being there.
    const platform::Ref<platform::ui::Button> button = m_callbackButton;
    platform::Tweens::DelayedCall(RECALL_BLOCK_TIME, [button] {
        if (button) button->SetInteractable(true);
    }).SetTarget(button->gameObject());
}

void ThisPanelScavengers::ScavengerReturn() {
    ThisHuman* human = CurrentHuman();
    ThisStreet* street = Static_Objects::s_street.Get();
    if (!human || !street) return;
    // The street changes the trip, and the refresh after it then reads the new state.
    street->ScevengerReturn(*human);
    SetUpScavengerPanel();
}

void ThisPanelScavengers::SpeedUp() {
    ThisHuman* human = CurrentHuman();
    ManagerTokens* tokens = Static_Managers::ManagerTokens();
    const ThisStreet* street = Static_Objects::s_street.Get();
    // Paid only for a trip on its way back.
    if (!human || !tokens || !street || !street->IsOutside(human->gameObject()) || !human->slotOutside.returns) return;
    tokens->SpeedUpScavengersTime(*human);
    SetUpScavengerPanel();
}

void ThisPanelScavengers::CollectCans() {
    ThisHuman* human = CurrentHuman();
    if (!human || !human->inQueueBack()) return;
    // One tap hands in one kind: the cans while there are some, and the items only when foundCans
    // is 0. A trip with both therefore needs more than one tap.
    if (human->slotOutside.foundCans > 0)
        human->CollectCans();
    else if (!human->slotOutside.foundItems.empty())
        human->CollectItems();
    SetUpScavengerPanel();
}

void ThisPanelScavengers::ResendScavenger() {
    // He goes back on the card he already holds. When the group accepts, Put selects the card and
    // the group view opens the view for its new state, so no refresh is called here.
    ScavengersAssignButtonView* card = m_groupView ? m_groupView->CurrentScavengerAssignButton() : nullptr;
    // The group sends him again only when he is back with everything handed in.
    if (ThisHuman* hobo = card ? card->Hobo() : nullptr) card->Put(*hobo);
}
