/*
 * CheckAvailabilityAdd starts the Check routine, which asks the ad manager for a video every
 * THROBBERY_SPEED seconds and adds a dot each time there is none. While checking is set,
 * SetButtonText only stores its text, so the dots are not overwritten. The routine's own finish
 * and StopCheckingAndSetText both go through EndCheck, which clears the flag and shows the stored
 * text.
 */
#include "framework/widgets/ThisButtonAdd.h"

#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ads/ManagerIronSource.h"

void ThisButtonAdd::OnCreate() {
    button = gameObject().GetComponent<platform::ui::Button>();
    if (transform().ChildCount() > 0)
        buttonText = transform().GetChild(0)->gameObject().GetComponent<platform::ui::Text>();
    if (button) button->colors.disabledColor = platform::Color::FromBytes(175, 175, 175, 255);
}

void ThisButtonAdd::OnDisable() {
    if (checking) StopCheckingAndSetText("");
}

void ThisButtonAdd::StoreText(const std::string& text) {
    if (!text.empty()) buttonTextSet = text;
}

void ThisButtonAdd::SetButtonText(const std::string& text) {
    StoreText(text);
    if (!checking) buttonText->SetText(buttonTextSet);
}

void ThisButtonAdd::CheckAvailabilityAdd(const std::string& text) {
    if (!gameObject().IsActiveInHierarchy()) return;
    checking = true;
    StoreText(text);
    // A second check replaces the first and waits its full time anew; two routines together would
    // both append dots to the label.
    StopRoutine(checkRoutine);
    checkRoutine = StartRoutine(Check());
}

void ThisButtonAdd::StopCheckingAndSetText(const std::string& text) {
    StoreText(text);
    StopRoutine(checkRoutine);
    EndCheck();
}

void ThisButtonAdd::EndCheck() {
    checking = false;
    buttonText->SetText(buttonTextSet);
}

platform::Routine ThisButtonAdd::Check() {
    double waited = 0;
    double last = platform::Time::RealtimeSinceStartup();
    int dots = 0;
    button->SetInteractable(false);
    buttonText->SetText("");
    while (true) {
        const double now = platform::Time::RealtimeSinceStartup();
        waited += now - last;
        last = now;
        const ManagerIronSource* ads = Static_Managers::ManagerIronSource();
        const bool available = ads && ads->IsRewardedVideoAvailable();
        // The first poll comes before any waiting, so a video that is ready ends the check at
        // once. On a timeout available is false, and the button stays uninteractable.
        if (available || waited > WAIT_FOR_ADD) {
            button->SetInteractable(available);
            EndCheck();
            co_return;
        }
        // The clearing and the next dot happen in the same step, so the label goes from three dots
        // to one without showing empty in between.
        if (dots == THROBBERY_COUNT) {
            buttonText->SetText("");
            dots = 0;
        }
        buttonText->Append(".");
        ++dots;
        co_await platform::WaitRealtime(THROBBERY_SPEED);
    }
}
