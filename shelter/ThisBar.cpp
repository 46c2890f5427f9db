/*
 * Turns a stock and a demand into a slider fill, a boost and a glow color. Each setter stores its
 * input and then runs CalculateMarigins, SetUpBar and SetBoost in that order, because the later
 * steps read what the earlier ones wrote. A normalized stock of -1 marks the state without demand.
 * OnFrame moves the slider toward the target these steps leave behind.
 */
#include "shelter/ThisBar.h"

#include <algorithm>
#include <stdexcept>

#include "framework/content/ContentRow.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

void ThisBar::OnCreate() { m_slider = gameObject().GetComponent<platform::ui::Slider>(); }

void ThisBar::OnFirstFrame() { SetMargins(); }

void ThisBar::SetMargins() {
    if (!barData) throw std::runtime_error("The bar '" + gameObject().name + "' has no bar row.");
    const float r = (*barData)["marginValueRatio"].ToFloat();
    // With a ratio of 10 the margins are 10 and 20 and the cap 30, so a positive ratio puts the
    // zone borders at 1/3 and 2/3 of the bar.
    leftMargin = r;
    rightMargin = 2 * r;
    virtualCap = 3 * r;
    boost1 = (*barData)["boost1"].ToFloat();
    boost2 = (*barData)["boost2"].ToFloat();
    boost3 = (*barData)["boost3"].ToFloat();
    CalculateMarigins();
    SetUpBar();
    SetBoost();
}

void ThisBar::OnFrame() {
    // Each frame covers the fraction m_smoothSpeed of the distance left: at 0.02 a move from 0 to
    // 1 goes 0.02, 0.0396 and so on. The clamp is needed because SetBoost stores initValue as it
    // was set.
    if (m_slider)
        m_slider->SetValue(platform::Mathf::Lerp(m_slider->GetValue(), std::clamp(m_targetPosition, 0.0f, 1.0f),
                                                 m_smoothSpeed));
}

void ThisBar::demand(float value) {
    _demand = value;
    CalculateMarigins();
    SetUpBar();
    SetBoost();
}

void ThisBar::currentStock(float value) {
    _currentStock = value;
    CalculateMarigins();
    SetUpBar();
    SetBoost();
}

void ThisBar::CalculateMarigins() {
    // Before the margins are read there is no scale to measure by: the bar reads as without demand.
    if (virtualCap <= 0) {
        _normalizedLeftMargin = _normalizedRightMargin = 0;
        // SetUpBar and SetBoost compare with exactly -1, so the mark must stay this value.
        _normalizedCurrentStock = -1;
        return;
    }
    _normalizedLeftMargin = leftMargin / virtualCap;
    _normalizedRightMargin = rightMargin / virtualCap;
    // The test keeps a zero demand out of the division. With a cap of 30, a demand of 2 and a
    // stock of 30 the result is 30 / 60 = 0.5.
    _normalizedCurrentStock = _demand == 0 ? -1.0f : _currentStock / (virtualCap * _demand);
}

void ThisBar::SetUpBar() {
    m_targetPosition = std::clamp(_normalizedCurrentStock, 0.0f, 1.0f);
    // Without demand the first fill is initValue, set by SetBoost.
    if (!m_firstSet && m_slider && _normalizedCurrentStock != -1) {
        // The first known value is set at once instead of gliding in. SetBoost shares m_firstSet,
        // so only one of the two makes this jump.
        m_slider->SetValue(m_targetPosition);
        m_firstSet = true;
    }
}

void ThisBar::SetBoost() {
    if (_normalizedCurrentStock == -1) {
        for (auto& image : glow)
            if (image) image->color = initGlow;
        if (!m_firstSet && m_slider) {
            m_slider->SetValue(initValue);
            m_firstSet = true;
        }
        currentBoost = 0;
        // Replaces the 0 that SetUpBar got by clamping -1, which is why SetBoost has to run after
        // it.
        m_targetPosition = initValue;
        return;
    }
    for (auto& image : glow)
        if (image) image->color = platform::Color::Black();
    int zone = 2;
    currentBoost = boost3;
    // Both comparisons are strict, so a stock exactly on a margin belongs to the zone above it.
    // With borders at 1/3 and 2/3, 0.5 gives zone 1 and boost2.
    if (_normalizedCurrentStock < _normalizedLeftMargin) {
        zone = 0;
        currentBoost = boost1;
    } else if (_normalizedCurrentStock < _normalizedRightMargin) {
        zone = 1;
        currentBoost = boost2;
    }
    SetGlow(zone);
}

// The zone indexes glowColor without a range check, so it must be 0, 1 or 2.
void ThisBar::SetGlow(int zone) {
    for (auto& image : glow)
        if (image) image->color = glowColor[static_cast<std::size_t>(zone)];
}

// A demand equal to either margin still counts as center.
std::string ThisBar::GetZoneName() const {
    if (_demand < leftMargin) return "left";
    if (_demand > rightMargin) return "right";
    return "center";
}
