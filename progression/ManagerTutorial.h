#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/math/Rect.h"
#include "progression/tutorial/TutorialAction.h"
#include "progression/tutorial/TutorialMaskRequest.h"

class ContentDataTable;
class ContentLibrary;
class ContentRow;
class GameEvent;
class TutorialArrow;
class TutorialPopup;

// Runs the tutorials of the tutorials table one after the other, each once the shelter holds
// enough hobos: their steps in table order, each opening at most one popup and waiting for one
// action of the player. Remembers the step to resume from in the save and tells the economy
// whether stocks are used while a tutorial runs.
class ManagerTutorial : public platform::Component {
public:
    // The saved step of a tutorial that has ended, or of none running.
    static constexpr int FINISHED_STEP = INT_MAX;

    bool tutorialEnabled = true;
    const ContentDataTable* tutorialsData = nullptr;
    const ContentDataTable* tutorialStepsData = nullptr;
    platform::Ref<TutorialPopup> dialogPanel;
    platform::Ref<TutorialPopup> infoPanel;
    platform::Ref<TutorialPopup> tipPanel;
    platform::Ref<TutorialArrow> arrow;
    // The mask listens here; without one, the steps run uncovered.
    platform::Hook<const TutorialMaskRequest&> maskAsked;
    // An overlay the steps may ask for.
    platform::Ref<platform::GameObject> guiBlend;
    // Where the steps' UI targets are found, by path.
    platform::Ref<platform::GameObject> UICanvas;
    // Where the steps' hobos and rooms are found, by name.
    platform::Ref<platform::GameObject> humanParent;
    platform::Ref<platform::GameObject> roomParent;

    // The step after the last completed step that moves the resume point; saved.
    int stepToSave = FINISHED_STEP;

    // No tutorial runs: none has started, the last one has ended, or tutorials are off.
    bool TutorialFinished() const { return stepToSave == FINISHED_STEP; }
    // What the back key asks: a scene without a tutorial manager has no tutorial running.
    static bool NoTutorialRunning();
    // Stocks are not used while a tutorial that says so runs; otherwise they are.
    bool IsUsageLocked() const;
    static bool UsageLocked();

    // The running tutorial, or the last one that ran; none before any has started. Saved.
    const std::optional<std::string>& currentTutorial() const { return tutorial; }
    int CurrentStep() const { return currentStep; }
    TutorialAction* CurrentAction() const { return currentAction.get(); }

    // Once per scene start: (none, 0) for a new game, the saved values after a load,
    // (none, FINISHED_STEP) for a save without a tutorial record.
    void InitTutorial(std::optional<std::string> tutorialId, int step);
    // The current step is done: the next one starts.
    void Proceed();

    // What the actions show.
    void FlipArrow();
    void ShowGuiBlend(bool shown);
    // Points the arrow at the UI object at path below the canvas; false when there is none.
    bool PointArrowAtUI(const std::string& path);
    void PointArrowAt(const platform::Rect& screenRect);
    void HideArrow();
    // The mask with its hole over hole: after clicks taps outside it the cover darkens; touches in
    // the hole go through, or with onHoleTap the first one runs it instead.
    void ShowMask(const platform::Rect& hole, int clicks);
    void ShowMask(const platform::Rect& hole, std::function<void()> onHoleTap);
    // The hole moved and sized over a target that moves, keeping the taps counted and the callback.
    void FitMask(const platform::Rect& hole);
    // The hole's centre moved to hole's, its size kept.
    void MoveMask(const platform::Rect& hole);
    void HideMask();
    // The dimmers behind the dialog and the info card.
    void ShowPopupDimmers(bool shown);
    // The camera held still for the tutorial, by one owner; the owner frees only its own hold.
    void LockCamera(const void* owner, bool locked);
    platform::GameObject* FindUI(const std::string& path) const;
    platform::GameObject* FindHuman(const std::string& name) const;
    platform::GameObject* FindRoom(const std::string& name) const;
    // The running action found in play that it cannot complete: the tutorial ends cleanly.
    void ActionFailed(const std::string& why);

    // Every step row that could not run, one line each naming it; empty when all are sound.
    static std::vector<std::string> TableProblems(const ContentLibrary& content);

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    bool CanStartNextTutorial(int humanCount);
    void HandleStep();
    void HandleUI(const std::string& type, const std::string& target);
    bool HandleAction(const std::string& type, const std::string& target, const ContentRow& step);
    void HumanCountChanged(GameEvent& e);
    std::vector<const ContentRow*> StepsOf(const std::string& id) const;
    const ContentRow* TutorialRow() const;
    // A step that cannot complete ends its tutorial with nothing left on the screen.
    void Abandon(const std::string& why);
    void EndTutorial();
    // Tells the economy whether stocks are used now.
    void PublishUsage() const;
    void CloseOpenPopups();

    std::optional<std::string> tutorial;
    std::optional<std::vector<const ContentRow*>> currentTutorialSteps;
    int currentStep = FINISHED_STEP;
    std::unique_ptr<TutorialAction> currentAction;
    platform::Subscription actionDone;
    // Actions that completed this frame; an action may still be on the stack when it is done.
    std::vector<std::unique_ptr<TutorialAction>> retired;
    bool listening = false;
};
