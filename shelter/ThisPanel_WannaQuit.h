#pragma once

#include "platform/core/Ref.h"
#include "shelter/HoboPopup.h"

namespace platform::ui {
class Text;
}

// A hobo who wants to quit tapped: keep him for cans or let him walk away.
class ThisPanel_WannaQuit : public HoboPopup {
public:
    static constexpr int COST_STAY = 5;  // cans

    platform::Ref<platform::ui::Text> textTokens;  // the cost
    platform::Ref<platform::ui::Text> textInfo;    // the question, with his name

    ThisPanel_WannaQuit();

    // The cost, and the keep button usable only with enough cans.
    void PanelSet() override;
    // Keeps him for the cans, while he is still there, still wants to quit and the cans suffice.
    void ButtonYes() override;
    // Lets him go, while he is still there and still wants to quit.
    void ButtonNo() override;

private:
    ThisHuman* Asked() const override;
};
