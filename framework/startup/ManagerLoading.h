#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace platform::ui {
class Slider;
class Text;
} // namespace platform::ui

// Loads the main scene in the background, shows the progress, and lets it replace
// the loading scene only once the consent step has ended.
class ManagerLoading : public platform::Component {
public:
    static constexpr const char* MainScene = "MainGame";

    // Editor-set.
    platform::Ref<platform::ui::Text> textLoad;
    platform::Ref<platform::ui::Slider> sliderLoad;

    std::int64_t loadStartTime = 0;
    std::shared_ptr<platform::AsyncOperation> sceneLoadOperation;
    bool allowSceneActivation = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void AllowSceneActivation();

private:
    platform::Routine LoadScene();
};
