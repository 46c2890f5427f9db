#pragma once

#include "framework/widgets/UIAppearEffectBase.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace platform {
class GameObject;
}

// Scales its target from one size to another, with the open sound as it starts and
// the close sound when the effect is disabled.
class UIAppearEffectScaleUp : public UIAppearEffectBase {
public:
    platform::Vector3 m_startScale{0, 0, 0};
    platform::Vector3 m_finalScale{1, 1, 1};
    platform::Ref<platform::GameObject> m_target;

    void OnDisable() override;

protected:
    void Animate() override;
};
