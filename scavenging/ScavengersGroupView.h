#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ScavengersAssignButtonView;
class ThisPanelHoboStats;
class ThisPanelScavengers;

// The row of scavenger slot cards, one per slot of the scavengers' group, and the sub-view above
// it for the selected card: the price of a locked slot, the hobo list for an open one, the
// supplies of a trip being prepared, the trip of a hobo sent out.
class ScavengersGroupView : public platform::Component {
public:
    // True while the row is shown: the hobo card offers its send-out button only then.
    static inline bool ViewIsVisible = false;

    // Editor-set.
    platform::Ref<platform::GameObject> m_assignButtonsParent;
    std::string m_assignButtonPrefab;  // the card's template
    float m_assignButtonWidth = 0;     // the card template's width
    platform::Ref<platform::GameObject> m_lockedView;
    platform::Ref<platform::GameObject> m_preparingView;
    platform::Ref<platform::GameObject> m_sentView;
    platform::Ref<platform::GameObject> m_assignView;
    platform::Ref<ThisPanelScavengers> m_panelScavengers;

    // The row is made as the scene is, under the popup's row while the popup is hidden; its cards
    // follow the group from then on.
    void OnCreate() override;
    void OnDestroy() override;
    // The popup shows the row, or hides it.
    void SetVisible(bool visible);

    const std::vector<platform::Ref<ScavengersAssignButtonView>>& ScavengersAssignButtons() const { return m_scavengersAssignButtons; }
    ScavengersAssignButtonView* CurrentScavengerAssignButton() const { return m_currentScavengerAssignButton.Get(); }
    // The card of the slot; null for an index that is none.
    ScavengersAssignButtonView* CardAt(int index) const;

    void RemoveScavengerFromCurrentSlot();
    // The hobo picked from the list (or sent by his card's button) goes on the selected open card.
    void AssignHoboToSlot(ThisPanelHoboStats& card);
    void OpenCorrectWindow(ScavengersAssignButtonView& card);
    void ShowTopPanels(bool assign, bool locked, bool preparing, bool sent);
    float GetAssignButtonWidth() const { return m_assignButtonWidth; }

private:
    std::vector<platform::Ref<ScavengersAssignButtonView>> m_scavengersAssignButtons;
    platform::Ref<ScavengersAssignButtonView> m_currentScavengerAssignButton;
    platform::Subscription hoboPicked;
    platform::Subscription cardPressed;
    platform::Subscription slotBought;
    platform::Subscription popupAsked;
};
