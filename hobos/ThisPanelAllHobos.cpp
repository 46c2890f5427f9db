/*
 * Fills a scrolling list with one stats card for each assigned hobo. ShowPanel closes the panels
 * that would compete with it, replaces the old cards with new ones from the hobo registry, and
 * then sets up the swipe handler, which works on the children as they are at that moment.
 * SortCardsBySkill only reorders these cards. Closing may run a disappear effect first;
 * ClosePanelAction then hides the panel and releases the portraits, while the cards themselves
 * stay until the next ShowPanel.
 */
#include "hobos/ThisPanelAllHobos.h"

#include <algorithm>
#include <stdexcept>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ThisPanelAllHobosSkill.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "shelter/ThisPanelRoom.h"

// The camera is looked up by name; if it is not found, closing skips the lock and the touch.
void ThisPanelAllHobos::OnFirstFrame() {
    if (platform::GameObject* camera = gameObject().GetWorld().Find("ManagerCamera"))
        m_managerCamera = camera->GetComponent<ManagerCamera>();
}

bool ThisPanelAllHobos::IsShown() const { return gameObject().IsActiveInHierarchy(); }

// Returns the cards in sibling order and passes over children without a card component, so there
// can be fewer of them than ChildCount says.
std::vector<ThisPanelHoboStats*> ThisPanelAllHobos::Cards() const {
    std::vector<ThisPanelHoboStats*> out;
    if (!content) return out;
    for (platform::Transform* child : content->transform().Children())
        if (auto* card = child->gameObject().GetComponent<ThisPanelHoboStats>()) out.push_back(card);
    return out;
}

void ThisPanelAllHobos::ShowPanel() {
    if (ThisPanelHoboStats* single = Static_Panels::s_hoboCard.Get()) single->ButtonClosePanel();
    if (ThisPanelRoom* room = Static_Panels::s_panelRoom.Get(); room && room->IsShown()) room->PanelClose();
    DeleteAllCards();
    AddAllCards();
    // Counted after the new cards are in, so the note appears only when no hobo is assigned.
    if (emptyNote) emptyNote->SetActive(Cards().empty());
    Initialize();
    if (swipeHandler) swipeHandler->ScrollToElement(0, {});
    gameObject().SetActive(true);
    if (backlgiht) backlgiht->SetActive(true);
}

void ThisPanelAllHobos::DeleteAllCards() {
    if (!content) return;
    platform::World& world = gameObject().GetWorld();
    // The engine destroys at the end of the frame; out of the list at once, the new cards are
    // laid out alone.
    const std::vector<platform::Transform*> children = content->transform().Children();
    // Runs over a copy, because SetParent takes each card out of the live child list.
    for (platform::Transform* child : children) {
        platform::GameObject& card = child->gameObject();
        if (auto* stats = card.GetComponent<ThisPanelHoboStats>()) stats->ReleasePortrait();
        card.SetActive(false);
        child->SetParent(nullptr, false);
        world.Destroy(&card);
    }
}

void ThisPanelAllHobos::AddAllCards() {
    // A list that cannot be filled throws here instead of looking like a shelter without hobos.
    if (!content || !managerHumans) throw std::runtime_error("The all-hobos list has no card list or no hobo registry.");
    platform::World& world = gameObject().GetWorld();
    for (const ManagerObjectHumans::HumanList* list : managerHumans->humansAllAssigned())
        for (const auto& hobo : *list) {
            if (!hobo) continue;
            auto* card = world.Instantiate(hoboCard, &content->transform()).GetComponent<ThisPanelHoboStats>();
            if (!card) throw std::runtime_error("The hobo card template \"" + hoboCard + "\" makes no card.");
            card->SetUpPanel(*hobo);
            if (card->bottomButtonRoom) card->bottomButtonRoom->gameObject().SetActive(true);
            // Inside the list a card cannot be closed by itself; its room button is switched on
            // instead.
            if (card->closeButton) card->closeButton->SetInteractable(false);
        }
    if (panelAllHobosSkill) panelAllHobosSkill->SetSkill(0);
}

void ThisPanelAllHobos::Initialize() {
    if (!content) return;
    const int count = content->transform().ChildCount();
    // The handler is set up again only when the number of children changes: five cards replaced by
    // five others keep the earlier set-up.
    if (count == m_currentChildCount) return;
    m_currentChildCount = count;
    if (swipeHandler)
        swipeHandler->InitializeSwipeHandler(platform::ui::RectTransform::Of(*content), scrollbar.Get(), VISIBLE_CARDS,
                                             0);
}

void ThisPanelAllHobos::SortCardsBySkill(int indexStat) {
    // Guards the array access below; -1 turned into a size_t would become a huge index.
    if (indexStat < 0 || indexStat >= ThisPanelHoboStats::STATS) return;
    const auto k = static_cast<std::size_t>(indexStat);
    auto value = [k](const ThisPanelHoboStats* card) {
        const auto& slider = card->statsFinalSliders[k];
        // A card without this slider counts as 0 and sorts among the lowest.
        return slider ? slider->GetValue() : 0.0f;
    };
    std::vector<ThisPanelHoboStats*> cards = Cards();
    // Highest first, and stable: values 3, 5, 3 become 5, 3, 3 with the two equal cards in their
    // former order.
    std::stable_sort(cards.begin(), cards.end(),
                     [&](const ThisPanelHoboStats* a, const ThisPanelHoboStats* b) { return value(a) > value(b); });
    // Places are filled from the front, so a card already placed is not pushed away by a later
    // one.
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->transform().SetSiblingIndex(static_cast<int>(i));
}

void ThisPanelAllHobos::ClosePanel() {
    // A second press while the effect runs is ignored, so the closing action is not started twice.
    if (IsClosing()) return;
    // The lock goes as soon as closing starts, not when the effect ends.
    if (m_managerCamera) m_managerCamera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
    if (m_disappearEffect)
        closer.Close(*m_disappearEffect, [this] { ClosePanelAction(); });
    else
        ClosePanelAction();
}

void ThisPanelAllHobos::ClosePanelAction() {
    if (backlgiht) backlgiht->SetActive(false);
    // Keeps the touch that closed the panel from acting on the view behind it.
    if (m_managerCamera) m_managerCamera->SwallowTouch();
    // Hidden first: a portrait that a card outside the list shows meanwhile (the single card a
    // card's room button opened) must keep running.
    gameObject().SetActive(false);
    // The cards are still found in the hidden panel, since Cards walks the children whether they
    // are active or not.
    for (ThisPanelHoboStats* card : Cards()) card->ReleasePortrait();
}

void ThisPanelAllHobos::NextCardR() {
    if (swipeHandler) swipeHandler->ScrollToNextElement();
}

void ThisPanelAllHobos::NextCardL() {
    if (swipeHandler) swipeHandler->ScrollToPreviousElement();
}
