#include "shelter/ThisPanel_Materials.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "shelter/ThisPanel_Material.h"

namespace {

constexpr platform::Ease ANIMATION_EASE = platform::Ease::InOutCubic;
// Heights closer than this count as the same: the moves end on their target.
constexpr float SAME_HEIGHT = 0.5f;

void Show(const platform::Ref<platform::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void ThisPanel_Materials::OnCreate() {
    if (buttonToggle)
        toggleClick = buttonToggle->onClick.Subscribe([this] {
            if (isPanelOpen)
                PanelBack();
            else
                PanelOpen(false);
        });
    if (buttonBack) backClick = buttonBack->onClick.Subscribe([this] { PanelBack(); });
}

void ThisPanel_Materials::OnFirstFrame() {
    currentOtherMaterial.Reset();
    isPanelOpen = true;
    InitScrolling();
    PanelClose(true);
}

float ThisPanel_Materials::HeightOf(int index) const {
    return panelMaterial[static_cast<std::size_t>(index)]->transform().localPosition.y;
}

bool ThisPanel_Materials::OnEntryZero(int index) const {
    return !initMaterialsPosY.empty() && std::fabs(HeightOf(index) - initMaterialsPosY[0]) < SAME_HEIGHT;
}

void ThisPanel_Materials::InitScrolling() {
    panelMaterial.clear();
    initMaterialsPosY.clear();
    if (!materials) return;
    const platform::Transform& list = materials->transform();
    for (int i = list.ChildCount() - 1; i >= 0; --i) {
        auto* entry = list.GetChild(i)->gameObject().GetComponent<ThisPanel_Material>();
        if (!entry) throw std::runtime_error("The material list has a child without an entry.");
        panelMaterial.emplace_back(entry);
        initMaterialsPosY.push_back(entry->transform().localPosition.y);
    }
}

void ThisPanel_Materials::FixScrolling() {
    if (panelMaterial.empty()) return;
    const float d = initMaterialsPosY[0] - HeightOf(0);
    if (d == 0) return;
    for (float& y : initMaterialsPosY) y -= d;
}

void ThisPanel_Materials::PanelClose(bool instant) {
    if (!isPanelOpen) return;
    Show(panelBack, false);
    FixScrolling();
    PanelRoll(instant ? 0 : ANIMATION_TIME);
}

void ThisPanel_Materials::PanelOpen(bool instant) {
    if (isPanelOpen) return;
    Show(panelBack, true);
    FixScrolling();
    PanelUnroll(instant ? 0 : ANIMATION_TIME);
}

void ThisPanel_Materials::MoveEntry(int index, float y, float time) {
    platform::Transform& entry = panelMaterial[static_cast<std::size_t>(index)]->transform();
    platform::TransformTweens::Kill(entry);
    const platform::Ref<ThisPanel_Materials> self(this);
    auto arrived = [self, index] {
        if (!self) return;
        if (index == 0)
            self->ChangeToArrowIcon();
        else
            self->HideMaterial(index);
    };
    if (time <= 0) {
        entry.localPosition.y = y;
        if (!isPanelOpen) arrived();
        return;
    }
    auto tween = platform::TransformTweens::LocalMoveY(entry, y, time).SetEase(ANIMATION_EASE);
    if (!isPanelOpen) tween.OnComplete(arrived);
}

void ThisPanel_Materials::PanelRoll(float time) {
    isPanelOpen = false;
    for (int i = 0; i < static_cast<int>(panelMaterial.size()); ++i) MoveEntry(i, initMaterialsPosY[0], time);
    if (!panelMaterialBack) return;
    platform::Transform& back = panelMaterialBack->transform();
    platform::TransformTweens::Kill(back);
    const platform::Vector3 flat{back.localScale.x, 0, back.localScale.z};
    if (time <= 0)
        back.localScale = flat;
    else
        platform::TransformTweens::Scale(back, flat, time).SetEase(ANIMATION_EASE);
}

void ThisPanel_Materials::PanelUnroll(float time) {
    isPanelOpen = true;
    for (int i = 0; i < static_cast<int>(panelMaterial.size()); ++i) {
        panelMaterial[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
        MoveEntry(i, initMaterialsPosY[static_cast<std::size_t>(i)], time);
    }
    if (!panelMaterial.empty()) {
        Show(panelMaterial[0]->plus, true);
        Show(panelMaterial[0]->arrow, false);
    }
    if (!panelMaterialBack) return;
    platform::Transform& back = panelMaterialBack->transform();
    platform::TransformTweens::Kill(back);
    const platform::Vector3 full{back.localScale.x, 1, back.localScale.z};
    if (time <= 0)
        back.localScale = full;
    else
        platform::TransformTweens::Scale(back, full, time).SetEase(ANIMATION_EASE);
}

void ThisPanel_Materials::ChangeToArrowIcon() {
    if (isPanelOpen || panelMaterial.empty() || !OnEntryZero(0)) return;
    Show(panelMaterial[0]->plus, false);
    Show(panelMaterial[0]->arrow, true);
}

void ThisPanel_Materials::HideMaterial(int index) {
    if (isPanelOpen || index <= 0 || index >= static_cast<int>(panelMaterial.size()) || !OnEntryZero(index)) return;
    // Standing in for entry 0 while the buy popup is open, it stays.
    if (panelMaterial[static_cast<std::size_t>(index)] == currentOtherMaterial) return;
    panelMaterial[static_cast<std::size_t>(index)]->gameObject().SetActive(false);
}

void ThisPanel_Materials::MaterialOtherShow(Rooms::Material material) {
    currentOtherMaterial.Reset();
    for (const auto& entry : panelMaterial)
        if (entry && entry->materialType == material) {
            currentOtherMaterial = entry;
            break;
        }
    if (!currentOtherMaterial) {
        platform::Log::Error("The material list has no entry for material " +
                             std::to_string(static_cast<int>(material)) + ".");
        return;
    }
    if (!panelMaterial.empty()) panelMaterial[0]->gameObject().SetActive(false);
    Show(currentOtherMaterial->plus, false);
    currentOtherMaterial->gameObject().SetActive(true);
}

void ThisPanel_Materials::MaterialOtherHide() {
    if (!currentOtherMaterial) return;
    Show(currentOtherMaterial->plus, true);
    // An unrolled list shows every entry at its own height.
    if (!isPanelOpen) currentOtherMaterial->gameObject().SetActive(false);
    currentOtherMaterial.Reset();
    if (!panelMaterial.empty()) panelMaterial[0]->gameObject().SetActive(true);
}
