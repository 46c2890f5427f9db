#pragma once

#include "progression/tutorial/TutorialAction.h"

// Holds every touch off while the camera moves, to the object at the target path below the
// camera manager (or, for "null", wherever it goes now), and completes once it has arrived. A
// view turned to a target stays there afterwards: the player's next tap does not take it back.
class TutorialActionCamera final : public TutorialAction {
public:
    static constexpr float CHECK_SECONDS = 0.1f;
    // How near, in world units, the view must come to where it is going.
    static constexpr float SETTLED_DISTANCE = 0.5f;

    bool Setup(ManagerTutorial& tutorial, const std::string& target) override;
    void Skip() override { Clean(); }

    // The view has reached its target, or follows none.
    static bool CameraSettled();

private:
    void Check();
    void Clean();

    TutorialLoop checkSequence;
    bool setUp = false;
    bool turned = false;  // to a target of its own, not wherever the view went
};
