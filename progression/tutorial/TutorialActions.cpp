#include "progression/tutorial/TutorialActions.h"

#include "progression/tutorial/TutorialActionAnyClick.h"
#include "progression/tutorial/TutorialActionPopupClose.h"

std::unique_ptr<TutorialAction> TutorialActions::Make(std::string_view key) {
    if (key == "any_click") return std::make_unique<TutorialActionAnyClick>();
    if (key == "dialog_close") return std::make_unique<TutorialActionPopupClose>();
    return nullptr;
}
