#pragma once

#include "platform/app/Application.h"
#include "platform/core/Component.h"

// Sets the frame rate the game aims at.
class SetTargetFrames : public platform::Component {
public:
    int m_fpsCount = 60;

    void OnFirstFrame() override { platform::Application::SetTargetFrameRate(m_fpsCount); }
};
