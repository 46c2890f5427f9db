/*
 * Starts loading MainScene on the first frame and mirrors the progress in the slider and text
 * until it reaches 1. Destruction sends a game_loading event with the seconds since OnCreate,
 * which include any wait for permission to switch scenes.
 */
#include "framework/startup/ManagerLoading.h"

#include <string>

#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/analytics/Analytics.h"

void ManagerLoading::OnCreate() {
    allowSceneActivation = false;
    sceneLoadOperation = nullptr;
    loadStartTime = platform::Time::UtcNowSeconds();
}

void ManagerLoading::OnFirstFrame() { StartRoutine(LoadScene()); }

void ManagerLoading::OnDestroy() {
    Analytics::Analytics::CreateEvent("game_loading", 1)
        .AddParam("time", std::int64_t{platform::Time::UtcNowSeconds() - loadStartTime})
        .Send();
}

// Works before or after loading starts: the flag is kept for LoadScene to copy into a new
// operation, and an existing operation is told directly.
void ManagerLoading::AllowSceneActivation() {
    allowSceneActivation = true;
    if (sceneLoadOperation) sceneLoadOperation->allowSceneActivation = true;
}

platform::Routine ManagerLoading::LoadScene() {
    sceneLoadOperation = platform::World::Get().LoadSceneAsync(MainScene);
    sceneLoadOperation->allowSceneActivation = allowSceneActivation;
    while (sceneLoadOperation->progress < 1) {
        if (sliderLoad) sliderLoad->SetValue(sceneLoadOperation->progress);
        // The cast drops the fraction, so a progress of 0.678 shows as 67%.
        if (textLoad) textLoad->SetText(std::to_string(static_cast<int>(sceneLoadOperation->progress * 100)) + "%");
        co_await platform::WaitEndOfFrame();
    }
}
