#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {
class Animator;
class SpriteRenderer;
}  // namespace platform

// Poses a work place's drawn prop from its animator: at rest it stands still with its lamp dark;
// in its "working" state its moving part strokes down and up once a cycle and its lamp is lit.
class ThisPositionObject : public platform::Component {
public:
    static constexpr const char* WORKING_STATE = "working";

    // Editor-set.
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::GameObject> movingPart;
    platform::Ref<platform::SpriteRenderer> lamp;
    float stroke = 0.12f;  // how far the part travels, in world units
    platform::Color lampOn = platform::Color::White();
    platform::Color lampOff = platform::Color::Black();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    float restY = 0;  // the part's height at rest
};
