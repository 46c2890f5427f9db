/*
 * Plays a scale tween on the target with a sound at its start, and another sound whenever the
 * component is disabled.
 */
#include "framework/widgets/UIAppearEffectScaleUp.h"

#include "framework/audio/ManagerSounds.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"

void UIAppearEffectScaleUp::Animate() {
    UIAppearEffectBase::Animate();
    // The disappearing use opens with the same sound.
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(ManagerSounds::Sound::OPEN);
    platform::Transform& target = m_target->transform();
    // The tween receives only the final scale, so the starting one must be in place first.
    target.localScale = m_startScale;
    Play(platform::TransformTweens::Scale(target, m_finalScale, m_time));
}

void UIAppearEffectScaleUp::OnDisable() {
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(ManagerSounds::Sound::CLOSE);
}
