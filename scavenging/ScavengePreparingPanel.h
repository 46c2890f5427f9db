#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class GameEvent;
class ScavengersGroupView;
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

// The trip being prepared on the selected card: how many units of alcohol and tobacco the hobo
// takes along, which sets the trip time; start sends him, cancel frees the card.
class ScavengePreparingPanel : public platform::Component {
public:
    // Editor-set.
    platform::Ref<ScavengersGroupView> m_groupView;
    platform::Ref<platform::ui::Text> m_timeText;
    platform::Ref<platform::ui::Text> m_alcoholAmount;
    platform::Ref<platform::ui::Button> m_alcoholIncrease;
    platform::Ref<platform::ui::Button> m_alcoholDecrease;
    platform::Ref<platform::ui::Text> m_tabacoAmount;
    platform::Ref<platform::ui::Button> m_tabacoIncrease;
    platform::Ref<platform::ui::Button> m_tabacoDecrease;
    platform::Ref<platform::ui::Button> m_cancelButton;
    platform::Ref<platform::ui::Button> m_startButton;

    int m_alcohol = 0;
    int m_tabaco = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetValues();
    void ChangeAlcohol(bool increase);
    void ChangeTabaco(bool increase);
    // "Time: " with the days, hours and minutes of the trip; empty without a card.
    std::string GetTimeText() const;
    static std::string TimeText(float minutes);
    void SendScavenger();
    void CancelScavenger();

private:
    void OnResource(GameEvent& event);
    void ManageArrowButtons();
    void ClampToStocks();
    void UpdateView();
    platform::Subscription clicks[6];
};
