/*
 * Holds the object references of two tooltip layouts, without behaviour of their own; only the
 * detailed one also refers to an effect for its disappearance.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIAppearEffectBase;
namespace platform {
class GameObject;
}

// The one-value tooltip layout.
class ThisPanelToolTip1 : public platform::Component {
public:
    platform::Ref<platform::GameObject> value, info;
};

// The detailed tooltip layout.
class ThisPanelToolTip2 : public platform::Component {
public:
    platform::Ref<platform::GameObject> value, topInfo1, topInfo2, topInfo3, bottomInfo1, bottomInfo2, bottomInfo3;
    platform::Ref<UIAppearEffectBase> DisappearEffect;
};
