/*
 * Turns the key of a tutorial step into a new action by comparing it with the known strings in
 * turn. The match is exact, upper and lower case included, so a key changed here has to change in
 * the steps table too. Some keys share a class and differ in the flag given to its constructor.
 */
#include "progression/tutorial/TutorialActions.h"

#include "progression/tutorial/TutorialActionAnyClick.h"
#include "progression/tutorial/TutorialActionBuild.h"
#include "progression/tutorial/TutorialActionCamera.h"
#include "progression/tutorial/TutorialActionPopupClose.h"
#include "progression/tutorial/TutorialActionRoomCollect.h"
#include "progression/tutorial/TutorialActionRoomSpeedup.h"
#include "progression/tutorial/TutorialActionSelect.h"
#include "progression/tutorial/TutorialActionSelectBuildPanel.h"
#include "progression/tutorial/TutorialActionUIButton.h"

std::unique_ptr<TutorialAction> TutorialActions::Make(std::string_view key) {
    if (key == "any_click") return std::make_unique<TutorialActionAnyClick>();
    if (key == "room_speedup") return std::make_unique<TutorialActionRoomSpeedup>();
    // Both build panel keys make the same class; the flag travels on to the panel in
    // BuildCardRequest::locked.
    if (key == "select_locked_build_panel") return std::make_unique<TutorialActionSelectBuildPanel>(true);
    if (key == "select_build_panel") return std::make_unique<TutorialActionSelectBuildPanel>(false);
    if (key == "camera") return std::make_unique<TutorialActionCamera>();
    if (key == "room_select") return std::make_unique<TutorialActionRoomSelect>();
    if (key == "dialog_close") return std::make_unique<TutorialActionPopupClose>();
    if (key == "room_collect") return std::make_unique<TutorialActionRoomCollect>(false);
    if (key == "room_bonus_collect") return std::make_unique<TutorialActionRoomCollect>(true);
    if (key == "hobo_select") return std::make_unique<TutorialActionHumanSelect>();
    if (key == "build") return std::make_unique<TutorialActionBuild>();
    if (key == "ui_button") return std::make_unique<TutorialActionUIButton>();
    // An unknown key is not reported here: the caller has to test for null before it calls Setup.
    return nullptr;
}
