/*
 * Leads the player through tutorials step by step. HandleStep opens a step's popup and sets up its
 * action; when the action completes, Proceed retires it, moves currentStep on and calls HandleStep
 * again. Running past the last step leads to EndTutorial, which starts the next tutorial if enough
 * hobos are there; otherwise HumanCountChanged tries again later. A step that cannot run goes
 * through Abandon, which clears the screen before ending the tutorial. InitTutorial sets all this
 * going and needs both tables set beforehand.
 */
#include "progression/ManagerTutorial.h"

#include <algorithm>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "framework/content/ContentDataTableExtensions.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/GameEventExtensions.h"
#include "framework/registries/Static_Managers.h"
#include "framework/settings/SettingsView.h"
#include "hobos/ManagerObjectHumans.h"
#include "platform/core/Log.h"

#include "platform/ui/RectTransform.h"
#include "framework/camera/ManagerCamera.h"
#include "progression/tutorial/TutorialActions.h"
#include "progression/tutorial/TutorialArrow.h"
#include "progression/tutorial/TutorialPopup.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"

namespace {

// HandleUI and TableProblems both check against this list; a new popup kind also needs its panel
// in HandleUI and its table in TableProblems.
const std::vector<std::string> kUiTypes = {"dialog", "info", "tip", "none"};

// The names the build panel's cards go by.
std::vector<std::string> BuildCardNames(const ContentLibrary& content) {
    std::vector<std::string> names;
    const ContentDataTable& roomNames = content.Table("roomNames");
    for (const ContentRow& card : content.Table("buildCardNames").data) {
        // A card without a row in roomNames goes by its own id.
        const ContentRow* named = roomNames.GetRow(card["id"].ToText());
        names.push_back(named ? (*named)["name"].ToText() : card["id"].ToText());
    }
    return names;
}

// What is wrong with an action's target, or nothing.
std::string TargetProblem(const std::string& action, const std::string& target, const ContentLibrary& content) {
    // These two actions are complete without a target, so whatever the column holds is accepted.
    if (action == "any_click" || action == "dialog_close") return "";
    if (target.empty()) return "the action \"" + action + "\" needs a target";
    if (action == "build" && target != "room" && target != "staircase")
        return "a build target is \"room\" or \"staircase\", not \"" + target + "\"";
    const bool card = action == "select_build_panel" || action == "select_locked_build_panel";
    // The names are gathered only for the two card actions. For the others the list is empty, and
    // the test of card keeps that from rejecting their targets.
    if (const std::vector<std::string> cards = card ? BuildCardNames(content) : std::vector<std::string>{};
        card && std::ranges::find(cards, target) == cards.end())
        return "no build card is called \"" + target + "\"";
    return "";
}

}  // namespace

void ManagerTutorial::OnCreate() {
    Static_Managers::Publish(*this);
    currentStep = FINISHED_STEP;
    tutorial.reset();
    // The lambda captures no manager; it looks up the published one at every call.
    SettingsView::tutorialRunning = [] { return !NoTutorialRunning(); };
}

void ManagerTutorial::OnDestroy() {
    // The callback is bound to this object, so a registration made by InitTutorial must not
    // outlive it.
    if (listening)
        if (GameEventBus* bus = Static_Managers::GameEventBus())
            bus->Unregister(GameEventType::HOBO_COUNT_CHANGE, GameEventCallback::Bind(this, &ManagerTutorial::HumanCountChanged));
}

bool ManagerTutorial::NoTutorialRunning() {
    const ManagerTutorial* tutorial = Static_Managers::ManagerTutorial();
    return !tutorial || tutorial->TutorialFinished();
}

bool ManagerTutorial::UsageLocked() {
    const ManagerTutorial* tutorial = Static_Managers::ManagerTutorial();
    return tutorial && tutorial->IsUsageLocked();
}

bool ManagerTutorial::IsUsageLocked() const {
    // The id stays set after a tutorial ends, so it alone does not tell that one is running;
    // currentStep must be checked too.
    if (!tutorial || currentStep == FINISHED_STEP) return false;
    const ContentRow* row = TutorialRow();
    return row && (*row)["lock_usage"].ToBool();
}

const ContentRow* ManagerTutorial::TutorialRow() const {
    return tutorial && tutorialsData ? tutorialsData->GetRow(*tutorial) : nullptr;
}

std::vector<const ContentRow*> ManagerTutorial::StepsOf(const std::string& id) const {
    if (!tutorialStepsData) return {};
    // The "type" column of a step holds the id of the tutorial it belongs to.
    return ContentDataTableExtensions::CNTWhere(tutorialStepsData->data, "type", ContentValue::FromText(id));
}

void ManagerTutorial::InitTutorial(std::optional<std::string> tutorialId, int step) {
    tutorial = std::move(tutorialId);
    // A negative saved step starts the tutorial from its beginning.
    currentStep = std::max(step, 0);
    stepToSave = currentStep;
    if (!tutorialEnabled) {
        // Tutorials switched off count as finished: nothing waits for one.
        currentStep = stepToSave = FINISHED_STEP;
        PublishUsage();
        return;
    }
    // The flag keeps a second call from registering twice. It stays false when there is no bus, so
    // a later call can still register.
    if (!listening)
        if (GameEventBus* bus = Static_Managers::GameEventBus()) {
            bus->Register(GameEventType::HOBO_COUNT_CHANGE, GameEventCallback::Bind(this, &ManagerTutorial::HumanCountChanged));
            listening = true;
        }
    const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
    // Three cases meet here. A new or finished state with enough hobos has just been given its
    // steps by CanStartNextTutorial. A saved tutorial at step 3 is refused there, so its steps are
    // loaded and it resumes at 3. With no tutorial and too few hobos, the empty list makes
    // HandleStep end at once, and the manager waits for the count to change.
    if (!CanStartNextTutorial(humans ? humans->GetTotalHumansCount() : 0) && currentStep != FINISHED_STEP)
        currentTutorialSteps = tutorial ? StepsOf(*tutorial) : std::vector<const ContentRow*>{};
    HandleStep();
}

// Does more than ask: on true, the next tutorial is already made current at step 0 with its steps
// loaded, and the caller must go on to HandleStep. On false nothing has changed.
bool ManagerTutorial::CanStartNextTutorial(int humanCount) {
    if (tutorial && currentStep != FINISHED_STEP) return false;
    if (!tutorialsData) return false;
    const std::vector<ContentRow>& rows = tutorialsData->data;
    auto candidate = rows.begin();
    if (tutorial) {
        // Only the row right after the last tutorial is considered. If it needs 5 hobos and there
        // are 4, later rows wait too, even those that need fewer. An id that is not in the table
        // starts nothing.
        candidate = std::ranges::find_if(rows, [&](const ContentRow& row) { return row["id"].ToText() == *tutorial; });
        if (candidate != rows.end()) ++candidate;
    }
    if (candidate == rows.end()) return false;
    if (humanCount < (*candidate)["required_hobos"].ToInt()) return false;
    tutorial = (*candidate)["id"].ToText();
    currentStep = stepToSave = 0;
    currentTutorialSteps = StepsOf(*tutorial);
    return true;
}

void ManagerTutorial::HumanCountChanged(GameEvent& e) {
    if (!tutorialEnabled) return;
    const GameEventValue count = GameEventExtensions::GetPropertyValue(e, "count");
    // While a tutorial runs, CanStartNextTutorial refuses and the event has no effect; EndTutorial
    // asks again with the count of that moment.
    if (const int* n = std::get_if<int>(&count); n && CanStartNextTutorial(*n)) HandleStep();
}

void ManagerTutorial::HandleStep() {
    PublishUsage();
    // FINISHED_STEP is the largest int, so it lies past the end of any list and also leads to
    // EndTutorial.
    if (!currentTutorialSteps || currentStep < 0 || currentStep >= static_cast<int>(currentTutorialSteps->size()))
        return EndTutorial();
    const ContentRow& step = *(*currentTutorialSteps)[static_cast<std::size_t>(currentStep)];
    // The popup must open before the action is set up. An action that completes in its set-up runs
    // the next step at once, and this popup would then open on top of that step's own.
    HandleUI(step["ui_type"].ToText(), step["ui_target"].ToText());
    HandleAction(step["action"].ToText(), step["target"].ToText(), step);
}

void ManagerTutorial::HandleUI(const std::string& type, const std::string& target) {
    // An unknown kind is only logged; the step still runs its action without a popup.
    TutorialPopup* popup = type == "dialog" ? dialogPanel.Get() : type == "info" ? infoPanel.Get() : type == "tip" ? tipPanel.Get() : nullptr;
    if (popup) popup->PanelOpen(target);
    else if (type != "none" && std::ranges::find(kUiTypes, type) == kUiTypes.end())
        platform::Log::Error("Not supported step type - " + type);
}

bool ManagerTutorial::HandleAction(const std::string& type, const std::string& target, const ContentRow& step) {
    std::unique_ptr<TutorialAction> action = TutorialActions::Make(type);
    if (!action) {
        Abandon("its action \"" + type + "\" is unknown");
        return false;
    }
    // This reference stays usable when Setup completes the action: Proceed then moves the pointer
    // to retired, but the object lives on until OnFrame clears that list.
    TutorialAction& made = *action;
    // The action is stored and subscribed before Setup, so a completion during the set-up already
    // finds everything Proceed needs.
    currentAction = std::move(action);
    actionDone = made.OnCompleted.Subscribe([this] { Proceed(); });
    if (!made.Setup(*this, target)) {
        Abandon("its target \"" + target + "\" is not there");
        return false;
    }
    // The action may have completed in its set-up; the next step then runs already.
    if (!made.Completed()) made.HandleConfig(step["config"].Json());
    return true;
}

void ManagerTutorial::Proceed() {
    if (!currentTutorialSteps || currentStep >= static_cast<int>(currentTutorialSteps->size())) return;
    // Proceed is called from within the action's own OnCompleted, so destroying the action here
    // would pull it from under its running code.
    retired.push_back(std::move(currentAction));
    actionDone = {};
    CloseOpenPopups();
    const ContentRow& step = *(*currentTutorialSteps)[static_cast<std::size_t>(currentStep)];
    // The resume point moves only at steps marked "save". With steps 0, 1 and 2 and only 1 marked,
    // it stays 0 until step 1 is done and then becomes 2, so a load during step 1 begins again at
    // 0.
    if (step["save"].ToBool()) stepToSave = currentStep + 1;
    Analytics::Analytics::CreateEvent("progress_tutorial", 1).AddParam("id", step["id"].ToText()).Send();
    ++currentStep;
    HandleStep();
}

void ManagerTutorial::CloseOpenPopups() {
    for (TutorialPopup* popup : {dialogPanel.Get(), infoPanel.Get(), tipPanel.Get()})
        if (popup) popup->PanelClose();
}

// Reads the current step's row for the log, so the steps must be loaded and currentStep must lie
// within them.
void ManagerTutorial::Abandon(const std::string& why) {
    const ContentRow& step = *(*currentTutorialSteps)[static_cast<std::size_t>(currentStep)];
    platform::Log::Error("The tutorial \"" + tutorial.value_or("") + "\" ends at its step \"" + step["id"].ToText() +
                         "\": " + why);
    // The subscription goes first, so that a completion raised by Skip cannot start the next step.
    actionDone = {};
    if (currentAction) {
        currentAction->Skip();
        retired.push_back(std::move(currentAction));
    }
    CloseOpenPopups();
    // All the tidying has to come before EndTutorial, which may start the next tutorial at once;
    // done afterwards, it would hide that tutorial's arrow and mask.
    HideArrow();
    HideMask();
    ShowPopupDimmers(true);
    ShowGuiBlend(false);
    EndTutorial();
}

void ManagerTutorial::ActionFailed(const std::string& why) {
    // A report that comes when no action is running is ignored, as there is no step to abandon.
    if (currentAction && currentTutorialSteps && currentStep < static_cast<int>(currentTutorialSteps->size())) Abandon(why);
}

void ManagerTutorial::EndTutorial() {
    // No step follows to take the last one's shade away.
    ShowGuiBlend(false);
    stepToSave = FINISHED_STEP;
    // Must be set before CanStartNextTutorial is asked, which refuses while a step is current. The
    // tutorial id is kept on purpose: it marks the place in the table from which the next row is
    // found.
    currentStep = FINISHED_STEP;
    currentTutorialSteps.reset();
    // The next tutorial may be due already.
    const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
    // HandleStep publishes the usage itself, so the call below is needed only when nothing
    // follows. A tutorial without steps comes straight back here and the row after it is tried.
    if (tutorialEnabled && CanStartNextTutorial(humans ? humans->GetTotalHumansCount() : 0)) return HandleStep();
    PublishUsage();
}

void ManagerTutorial::PublishUsage() const {
    // The income manager holds its own copy of the answer, so this has to run again after every
    // change of tutorial or step.
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) income->usageLocked = IsUsageLocked();
}

void ManagerTutorial::OnFrame() {
    // Cleared before the touch is passed on: the touch may complete the current action, which must
    // then survive until the next frame.
    retired.clear();
    if (currentAction && platform::Input::TouchCount() > 0) currentAction->HandleTouch(platform::Input::GetTouch(0));
}

void ManagerTutorial::FlipArrow() {
    if (TutorialArrow* a = arrow.Get()) a->FlipArrow();
}

void ManagerTutorial::ShowGuiBlend(bool shown) {
    if (platform::GameObject* blend = guiBlend.Get()) blend->SetActive(shown);
}

bool ManagerTutorial::PointArrowAtUI(const std::string& path) {
    platform::GameObject* found = FindUI(path);
    // When the path leads nowhere, the arrow stays as it was.
    if (!found) return false;
    PointArrowAt(TutorialAction::GetUIRect(platform::ui::RectTransform::Of(*found)));
    return true;
}

void ManagerTutorial::PointArrowAt(const platform::Rect& screenRect) {
    TutorialArrow* a = arrow.Get();
    if (!a) return;
    a->gameObject().SetActive(true);
    a->Setup(screenRect);
}

void ManagerTutorial::HideArrow() {
    if (TutorialArrow* a = arrow.Get()) a->gameObject().SetActive(false);
}

void ManagerTutorial::ShowMask(const platform::Rect& hole, int clicks) {
    maskAsked.Invoke({TutorialMaskRequest::What::Show, hole, clicks, {}});
}

void ManagerTutorial::ShowMask(const platform::Rect& hole, std::function<void()> onHoleTap) {
    maskAsked.Invoke({TutorialMaskRequest::What::Show, hole, 3, std::move(onHoleTap)});
}

void ManagerTutorial::FitMask(const platform::Rect& hole) {
    maskAsked.Invoke({TutorialMaskRequest::What::Fit, hole, 3, {}});
}

void ManagerTutorial::MoveMask(const platform::Rect& hole) {
    maskAsked.Invoke({TutorialMaskRequest::What::Move, hole, 3, {}});
}

void ManagerTutorial::HideMask() { maskAsked.Invoke({TutorialMaskRequest::What::Hide, {}, 3, {}}); }

void ManagerTutorial::ShowPopupDimmers(bool shown) {
    for (TutorialPopup* popup : {dialogPanel.Get(), infoPanel.Get()})
        if (popup) popup->ShowBlend(shown);
}

void ManagerTutorial::LockCamera(const void* owner, bool locked) {
    ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (!camera) return;
    if (locked) camera->locker.AddLock(CameraLocker::LockType::TUTORIAL, owner);
    else camera->locker.RemoveLock(CameraLocker::LockType::TUTORIAL, owner);
}

namespace {

// Searches depth first and never returns the parent itself. An inactive child is not a match, but
// its own children are still searched, so the object found can lie below an inactive one.
platform::GameObject* FindNamed(const platform::GameObject* parent, const std::string& name) {
    if (!parent || name.empty()) return nullptr;
    for (platform::Transform* child : parent->transform().Children()) {
        if (child->gameObject().name == name && child->gameObject().IsActiveSelf()) return &child->gameObject();
        if (platform::GameObject* found = FindNamed(&child->gameObject(), name)) return found;
    }
    return nullptr;
}

}  // namespace

platform::GameObject* ManagerTutorial::FindUI(const std::string& path) const {
    platform::GameObject* canvas = UICanvas.Get();
    // Unlike FindNamed, this adds no check that the object is active.
    platform::Transform* found = canvas && !path.empty() ? canvas->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

platform::GameObject* ManagerTutorial::FindHuman(const std::string& name) const { return FindNamed(humanParent.Get(), name); }

platform::GameObject* ManagerTutorial::FindRoom(const std::string& name) const { return FindNamed(roomParent.Get(), name); }

std::vector<std::string> ManagerTutorial::TableProblems(const ContentLibrary& content) {
    const ContentDataTable& tutorials = content.Table("tutorials");
    const ContentDataTable& steps = content.Table("tutorialSteps");
    // "none" has no table here, so a step of that kind passes without its "ui_target" being looked
    // up.
    const std::map<std::string, const ContentDataTable*> popups = {
        {"dialog", &content.Table("tutorialDialogs")}, {"info", &content.Table("tutorialInfos")}, {"tip", &content.Table("tutorialTips")}};
    std::vector<std::string> problems;
    for (const ContentRow& step : steps.data) {
        const std::string where = "content file \"" + steps.name + ".json\", row \"" + step["id"].ToText() + "\": ";
        const std::string type = step["type"].ToText();
        if (!tutorials.GetRow(type)) problems.push_back(where + "no tutorial is called \"" + type + "\"");
        const std::string ui = step["ui_type"].ToText();
        const std::string uiTarget = step["ui_target"].ToText();
        if (std::ranges::find(kUiTypes, ui) == kUiTypes.end()) problems.push_back(where + "\"" + ui + "\" is no popup kind");
        else if (const auto popup = popups.find(ui); popup != popups.end() && !popup->second->GetRow(uiTarget))
            problems.push_back(where + "the " + ui + " \"" + uiTarget + "\" is not in " + popup->second->name + ".json");
        const std::string action = step["action"].ToText();
        // The action made here is dropped at once; only whether the name is known matters. The
        // target is checked just for known actions, so a step gives at most one line about its
        // action.
        if (!TutorialActions::Make(action)) problems.push_back(where + "\"" + action + "\" is no tutorial action");
        else if (const std::string problem = TargetProblem(action, step["target"].ToText(), content); !problem.empty())
            problems.push_back(where + problem);
    }
    for (const ContentRow& tip : content.Table("tutorialTips").data) {
        // A cell that is not JSON becomes a null value, which fails the array test below and is
        // reported like any other bad position.
        const nlohmann::json position = tip["position"].IsJson() ? tip["position"].Json() : nlohmann::json();
        // The tests run left to right, so the elements are read only once the value is known to be
        // an array of two.
        if (!position.is_array() || position.size() != 2 || !position[0].is_number() || !position[1].is_number())
            problems.push_back("content file \"tutorialTips.json\", row \"" + tip["id"].ToText() +
                               "\", column \"position\": not two numbers");
    }
    return problems;
}
