#pragma once

#include "platform/core/Ref.h"
#include "shelter/HoboPopup.h"

class ContentDataTable;
namespace platform::ui {
class Text;
}

// A dead hobo tapped: bring him back for cans (per level) or give him up for good.
class ThisPanel_Resurect : public HoboPopup {
public:
    platform::Ref<platform::ui::Text> textCans;  // "have/cost"
    platform::Ref<platform::ui::Text> textInfo;  // the question, with his name
    const ContentDataTable* settingsData = nullptr;  // "cansToReviveHobo"
    int cansPerLevel = 0;
    int _reviveCost = 0;

    ThisPanel_Resurect();

    // Fails naming the key when the price per level is below 0.
    static void ValidateSettings(const ContentDataTable& settings);
    void Init();

    void PanelSet() override;
    // Pays and revives while he is still there and dead and the cans suffice; short of cans it
    // shakes and spends nothing.
    void ButtonYes() override;
    // Gives him up while he is still there and dead.
    void ButtonNo() override;

private:
    ThisHuman* Asked() const override;
};
