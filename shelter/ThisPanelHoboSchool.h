#pragma once

#include <string>

#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/People.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"

class ManagerTokens;
class ThisHuman;
namespace platform::ui {
class Text;
}

// One student's row of the school panel: his level of the school's stat, the time his lesson
// still needs, and the one button that speeds the lesson up, collects it, or says why it cannot.
class ThisPanelHoboSchool : public platform::Component {
public:
    platform::Ref<platform::ui::Text> textLvl;
    platform::Ref<platform::ui::Text> textName;
    platform::Ref<platform::ui::Text> textTime;
    platform::Ref<ThisButtonAdd> buttonAdd;
    // Set by the panel before SetUp.
    platform::Ref<ThisHuman> human;
    People::Stats stat = People::Stats::none;
    platform::Ref<ManagerTokens> managerTokens;
    int lastTokens = ThisButtonAdd::INIT_LAST_TOKENS;  // the tokens at the previous refresh

    void SetUp();
    // "SPEED UP  <sprite=1>", with " + 50%" when a speed-up halves what remains.
    std::string CreateButtonText(float cycleTimeSec, float completePrecentage) const;
    void SetUpButtonAddText(const std::string& text);

private:
    int Tokens() const;
    // A label that stands for itself: no ad check, no time.
    void SetFixed(const std::string& label, bool interactable);
    void SpeedUp();

    platform::Subscription click;
};
