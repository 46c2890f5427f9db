#include "scavenging/ThisScavenger.h"

#include "hobos/ThisHuman.h"
#include "platform/ui/Text.h"

void ThisScavenger::SetViewPreparing(platform::GameObject& human) {
    Human = &human;
    ThisHuman* hobo = human.GetComponent<ThisHuman>();
    if (topText && hobo) topText->SetText(hobo->humanName);
    SetBottomText("PREPARING");
    if (hobo) hobo->SetAvaiableForScavenging(false);
}

void ThisScavenger::RemovePreparing() {
    if (ThisHuman* hobo = Human ? Human->GetComponent<ThisHuman>() : nullptr) hobo->SetAvaiableForScavenging(true);
}

void ThisScavenger::SetBottomText(const char* text) {
    if (bottomText) bottomText->SetText(text);
}
