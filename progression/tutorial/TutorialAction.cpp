#include "progression/tutorial/TutorialAction.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "progression/ManagerTutorial.h"

void TutorialAction::HandleConfig(const nlohmann::json& config) {
    if (!config.is_object()) throw std::invalid_argument("a tutorial step's config is no JSON object: " + config.dump());
    bool blend = false;
    for (const auto& [key, value] : config.items()) {
        if (key == "flip_arrow" && value.is_boolean() && value.get<bool>()) tutorialManager->FlipArrow();
        if (key == "gui_blend") blend = value.is_boolean() ? value.get<bool>() : false;
    }
    tutorialManager->ShowGuiBlend(blend);
}

void TutorialAction::Complete() {
    if (completed) return;
    completed = true;
    OnCompleted.Invoke();
}
