#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

class ContentRow;

namespace platform::ui {
class Image;
class Slider;
}

// One HUD stock bar: the stock measured in minutes of demand, shown as a fill, a zone (low,
// middle, high) and the production boost of that zone.
class ThisBar : public platform::Component {
public:
    // Editor-set.
    float initValue = 0.5f;  // the fill while there is no demand
    platform::Color initGlow = platform::Color::White();
    std::array<platform::Color, 3> glowColor{platform::Color::White(), platform::Color::White(),
                                             platform::Color::White()};
    std::vector<platform::Ref<platform::ui::Image>> glow;
    const ContentRow* barData = nullptr;  // "marginValueRatio", "boost1", "boost2", "boost3"

    float currentBoost = 0;  // percent
    float leftMargin = 0, rightMargin = 0, virtualCap = 0;  // minutes of demand
    float boost1 = 0, boost2 = 0, boost3 = 0;
    float m_smoothSpeed = 0.02f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    float demand() const { return _demand; }
    void demand(float value);
    float currentStock() const { return _currentStock; }
    void currentStock(float value);

    float normalizedCurrentStock() const { return _normalizedCurrentStock; }
    float normalizedLeftMargin() const { return _normalizedLeftMargin; }
    float normalizedRightMargin() const { return _normalizedRightMargin; }
    float targetPosition() const { return m_targetPosition; }

    // Reads the margins and boosts from barData.
    void SetMargins();
    void CalculateMarigins();
    void SetUpBar();
    void SetBoost();
    void SetGlow(int zone);
    bool IsCurrentStockOnFirstBoost() const { return _normalizedCurrentStock < _normalizedLeftMargin; }
    // Compares the demand, not the stock, with the margins.
    std::string GetZoneName() const;

private:
    float _demand = 0;
    float _currentStock = 0;
    float _normalizedCurrentStock = -1;
    float _normalizedLeftMargin = 0;
    float _normalizedRightMargin = 0;
    float m_targetPosition = 0;
    bool m_firstSet = false;
    platform::ui::Slider* m_slider = nullptr;
};
