/*
 * Writes a hobo's name and phase on his card; outside preparation, Show leaves the lower text as
 * it was.
 */
#include "scavenging/ThisScavenger.h"

#include "hobos/ThisHuman.h"
#include "platform/ui/Text.h"

void ThisScavenger::Show(const ThisHuman& hobo, bool preparing) {
    if (topText) topText->SetText(hobo.humanName);
    if (preparing) SetBottomText("PREPARING");
}

void ThisScavenger::SetBottomText(const char* text) {
    if (bottomText) bottomText->SetText(text);
}
