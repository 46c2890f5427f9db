/*
 * Shows one hobo's progress in one stat and gives the button the action that fits: speeding the
 * lesson up, taking the level, or none. SetUp reads the state anew on each call and picks the
 * case. SetFixed fills in the cases without a running time, SetUpButtonAddText the speed-up case.
 * SpeedUp hands the payment to ManagerTokens, whose callback applies the gain and refreshes the
 * school panel.
 */
#include "shelter/ThisPanelHoboSchool.h"

#include "framework/helpers/Conversion.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ExpManager.h"
#include "hobos/ThisHuman.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisPanelSchool.h"
#include "shelter/ThisRoomSchool.h"

namespace {

void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

const char* const noTime = "---";

}  // namespace

// Without a token manager or its income the count is 0, so the button takes its no-token form.
int ThisPanelHoboSchool::Tokens() const {
    const ManagerIncome* income = managerTokens ? managerTokens->managerIncome.Get() : nullptr;
    return income ? income->currentTokens() : 0;
}

void ThisPanelHoboSchool::SetUp() {
    ThisHuman* hobo = human.Get();
    const ExpManager* exp = Static_Managers::ExpManager();
    if (!hobo || !exp) return;
    // Dropped before the case is chosen, so that cases without an action do not keep the handler
    // of an earlier SetUp.
    click = {};
    const int lvl = ThisHuman::StatOf(hobo->stats(), stat);
    const int cap = exp->StatsCap(hobo->Level);
    SetText(textLvl, "LVL " + std::to_string(lvl));
    SetText(textName, hobo->humanName);
    const float progress = hobo->learn[stat];
    const platform::GameObject* room = hobo->room().Get();
    // Null if the hobo has no room or the room is not a school. Only the speed-up case needs it; a
    // finished lesson can be taken anywhere.
    const ThisRoomSchool* school = room ? room->GetComponent<ThisRoomSchool>() : nullptr;
    // Tested first, so a hobo on a break shows "ON BREAK" even with a finished lesson or at the
    // cap.
    if (hobo->IsOnTheParty()) {
        SetFixed("ON BREAK", false);
    } else if (lvl < cap && progress < 1) {
        // A hobo moved out since the panel opened has no lesson here to speed up.
        if (!school) {
            SetFixed(noTime, false);
            return;
        }
        const float cycle = school->GetLearnTimeSec(lvl);
        // Progress is the finished share of one cycle: with a cycle of 600 seconds and a progress
        // of 0.25, 450 seconds remain.
        SetText(textTime, Conversion::ConvertSecondsToDate((1 - progress) * cycle, true));
        SetUpButtonAddText(CreateButtonText(cycle, progress));
        if (buttonAdd && buttonAdd->button) click = buttonAdd->button->onClick.Subscribe([this] { SpeedUp(); });
    } else if (lvl < cap) {
        SetFixed("LVL UP", true);
        if (buttonAdd && buttonAdd->button)
            click = buttonAdd->button->onClick.Subscribe([this] {
                // The hobo is looked up again at the click, and SetUp then shows the case that
                // follows from the new level.
                if (ThisHuman* h = human.Get()) h->LearnStatClick();
                SetUp();
            });
    } else {
        SetFixed("MAX LVL", false);
    }
}

void ThisPanelHoboSchool::SetFixed(const std::string& label, bool interactable) {
    SetText(textTime, noTime);
    if (!buttonAdd) return;
    if (buttonAdd->button) buttonAdd->button->SetInteractable(interactable);
    buttonAdd->SetButtonText(label);
    buttonAdd->StopCheckingAndSetText("");
}

std::string ThisPanelHoboSchool::CreateButtonText(float cycleTimeSec, float completePrecentage) const {
    std::string text = "SPEED UP  <sprite=" + std::to_string(Tokens() > 0 ? 1 : 0) + ">";
    // The suffix appears only if one speed-up is shorter than the time left. With 450 seconds
    // remaining, an interval of 300 adds it and one of 450 does not.
    const float remaining = (1 - completePrecentage) * cycleTimeSec;
    if (managerTokens && static_cast<float>(managerTokens->finalSpeedUpInterval) < remaining) text += " + 50%";
    return text;
}

// lastTokens remembers the count of the previous call, so the ad check is asked for when tokens
// run out, not on each refresh. Going from 2 to 0 starts it; going from 0 to 0 only renews the
// label.
void ThisPanelHoboSchool::SetUpButtonAddText(const std::string& text) {
    const int tokens = Tokens();
    if (buttonAdd) {
        if (tokens > 0) {
            if (buttonAdd->button) buttonAdd->button->SetInteractable(true);
            buttonAdd->SetButtonText(text);
        } else if (lastTokens != 0) {
            buttonAdd->SetButtonText(text);
            buttonAdd->CheckAvailabilityAdd("");
        } else {
            buttonAdd->SetButtonText(text);
        }
    }
    lastTokens = tokens;
}

void ThisPanelHoboSchool::SpeedUp() {
    ThisHuman* hobo = human.Get();
    ManagerTokens* tokens = managerTokens.Get();
    if (!hobo || !tokens) return;
    // The callback captures these two Refs and not this panel, so the paid gain does not depend on
    // the panel still existing. Either object may be gone by then, which the callback tests.
    platform::Ref<ThisHuman> student = hobo;
    platform::Ref<platform::GameObject> school = hobo->room();
    // Paid once, for the school he is in now: a video that ends after he moved pays nothing here.
    tokens->PayFor("SpeedUpLearn", &hobo->gameObject(), [student, school] {
        ThisHuman* h = student.Get();
        ThisRoomSchool* room = school ? school->GetComponent<ThisRoomSchool>() : nullptr;
        if (!h || !room || h->room().Get() != school.Get()) return;
        room->SpeedUpHoboLearnApply(*h);
        // The refresh goes through the registered school panel, and only while it is shown.
        if (ThisPanelSchool* panel = Static_Panels::s_panelSchool.Get(); panel && panel->IsShown())
            panel->PanelUpdateAllData();
    });
}
