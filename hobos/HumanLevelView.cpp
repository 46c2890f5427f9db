/*
 * Shows a hobo's level as a number and animates it when the level rises. Enabling the view
 * refreshes it at once, and the first frame starts a routine that refreshes it again a frame
 * later. A level-up event plays two sounds and starts a routine that swaps the number at the peak
 * of the flash.
 */
#include "hobos/HumanLevelView.h"

#include <string>

#include "framework/audio/ManagerSounds.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisHuman.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace {
constexpr float LEVEL_UP_SCALE = 1.7f;

void PlaySound(ManagerSounds::Sound sound) {
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(sound);
}

platform::Color Lerp(platform::Color a, platform::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void HumanLevelView::OnCreate() {
    // The hobo must be assigned by now: one set later is shown, but his level-ups are not heard.
    if (!m_human) return;
    leveledUp = m_human->LeveledUp.Subscribe([this] {
        PlaySound(ManagerSounds::Sound::LEVEL_UP);
        PlaySound(m_human->gender == People::Gender::female ? ManagerSounds::Sound::FEMALE_HAPPY
                                                            : ManagerSounds::Sound::MALE_HAPPY);
        StartRoutine(LeveledUp());
    });
}

void HumanLevelView::OnEnable() { ShowLevel(); }

void HumanLevelView::OnFirstFrame() { StartRoutine(ShowNextFrame()); }

platform::Routine HumanLevelView::ShowNextFrame() {
    // The second refresh picks up a level that was set after OnEnable.
    co_await platform::NextFrame();
    ShowLevel();
}

void HumanLevelView::ShowLevel() {
    SetLook(m_defaultColor, 1);
    if (m_human) SetNumber(m_human->Level);
}

void HumanLevelView::SetNumber(int level) {
    if (m_textNumber) m_textNumber->SetText(std::to_string(level));
}

void HumanLevelView::SetLook(platform::Color color, float scale) {
    transform().localScale = {scale, scale, 1};
    if (m_textNumber) m_textNumber->color = color;
}

platform::Routine HumanLevelView::LeveledUp() {
    co_await platform::WaitSeconds(m_colorAnimationDelay);
    // Growing to the flash colour, showing the new number while big, shrinking back.
    for (float t = 0; t < m_colorFadeTime; t += platform::Time::DeltaTime()) {
        // Halfway, at 0.4 of 0.8 seconds, the scale is 1 + 0.7 * 0.5 = 1.35.
        SetLook(Lerp(m_defaultColor, m_colorOnLevelUp, t / m_colorFadeTime),
                1 + (LEVEL_UP_SCALE - 1) * t / m_colorFadeTime);
        co_await platform::NextFrame();
    }
    // The loop ends without drawing its last step, so the exact peak is set here.
    SetLook(m_colorOnLevelUp, LEVEL_UP_SCALE);
    // Read now and not at the event, so a further level gained during the delay is included.
    if (m_human) SetNumber(m_human->Level);
    for (float t = 0; t < m_colorFadeTime; t += platform::Time::DeltaTime()) {
        SetLook(Lerp(m_colorOnLevelUp, m_defaultColor, t / m_colorFadeTime),
                LEVEL_UP_SCALE - (LEVEL_UP_SCALE - 1) * t / m_colorFadeTime);
        co_await platform::NextFrame();
    }
    // Lands exactly on the default look, also when the fade time is 0 and both loops are skipped.
    SetLook(m_defaultColor, 1);
}
