/*
 * Runs the stat drop-down: the toggle opens or closes the body, and picking a stat writes its
 * name, has the list reorder its cards and closes the body again. Whether it is open is read from
 * the body's own active flag, so there is no second flag to keep in step. The first frame records
 * the body's full size, which each opening animates back to.
 */
#include "hobos/ThisPanelAllHobosSkill.h"

#include <array>

#include "framework/audio/ManagerSounds.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ThisPanelAllHobos.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Indexed by the stat number that SetSkill also hands to SortCardsBySkill, so the order here must
// match that numbering: 3 shows STREET.
constexpr std::array<const char*, 5> statNames{"SCRAP", "ALCOHOL", "TABACO", "STREET", "STORAGE"};
}

void ThisPanelAllHobosSkill::OnFirstFrame() {
    if (!rectTransform) return;
    // Must be read before an opening flattens the body to height 0.
    initSizeDeltea = rectTransform->GetSizeDelta();
    initPosY = rectTransform->GetAnchoredPosition().y;
}

void ThisPanelAllHobosSkill::SetSkill(int indexStat) {
    // A number outside 0 to 4 changes nothing and leaves the drop-down as it was.
    if (indexStat < 0 || indexStat >= static_cast<int>(statNames.size())) return;
    if (textSkill) textSkill->SetText(statNames[static_cast<std::size_t>(indexStat)]);
    if (panelAllHobos) panelAllHobos->SortCardsBySkill(indexStat);
    PanelClose();
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(ManagerSounds::Sound::OPEN);
}

void ThisPanelAllHobosSkill::PanelOpenClose() {
    if (panelSKills && panelSKills->IsActiveSelf())
        PanelClose();
    else
        PanelOpen();
}

void ThisPanelAllHobosSkill::PanelOpen() {
    ImageArrowRotation(true);
    if (panelSKills) panelSKills->SetActive(true);
    if (backlight) backlight->SetActive(true);
    AnimationOpenPanel();
}

void ThisPanelAllHobosSkill::PanelClose() {
    ImageArrowRotation(false);
    if (panelSKills) panelSKills->SetActive(false);
    if (backlight) backlight->SetActive(false);
}

void ThisPanelAllHobosSkill::ImageArrowRotation(bool panelOpen) {
    if (imageArrow) imageArrow->transform().localRotation = panelOpen ? 0.0f : 90.0f;
}

void ThisPanelAllHobosSkill::AnimationOpenPanel() {
    if (!rectTransform) return;
    platform::ui::RectTransform& body = *rectTransform;
    body.SetSizeDelta({body.GetSizeDelta().x, 0});
    sequenceOpen.Complete();
    const float half = TIME_ANIMATION / 2;
    platform::Ref<platform::ui::RectTransform> target = &body;
    auto get = [target] { return target ? target->GetSizeDelta() : platform::Vector2{}; };
    auto set = [target](platform::Vector2 size) {
        if (target) target->SetSizeDelta(size);
    };
    sequenceOpen = platform::Tweens::NewSequence();
    // A body 200 high grows to 230 in 0.225 s, then settles at 200 in another 0.225 s.
    sequenceOpen
        .Append(platform::Tweens::To<platform::Vector2>(
                    get, set, {initSizeDeltea.x, initSizeDeltea.y * (1 + BOUNCE_PROPORTION)}, half)
                    .SetEase(EASE_BNOUNCE_IN))
        .Append(platform::Tweens::To<platform::Vector2>(get, set, initSizeDeltea, half).SetEase(EASE_BOUNCE_OUT));
}
