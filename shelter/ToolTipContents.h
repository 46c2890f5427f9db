#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerIncome;
class ThisBar;
class ThisPanelToolTip2;
namespace platform::ui {
class Text;
}

// What the HUD's tooltips say: the value, the stock bar's boost per zone and the zones' stock ranges
// at the current demand, and the production boosts with the demands.
namespace ToolTipTexts {
// A stock, a count: the nearest whole number, halves to even.
std::string Whole(float value);
// A bar's boost: "+b% <sprite=0>" from 0 up, "b% <sprite=0>" below.
std::string Boost(float boost);
// The zones' stock ranges with L and R the margins times the demand: "<L", "L-R", ">R"; NO_ZONE
// without demand.
inline constexpr const char* NO_ZONE = "-";
std::string ZoneBelow(float left, float demand);
std::string ZoneBetween(float left, float right, float demand);
std::string ZoneAbove(float right, float demand);
// The sum of the boosts: "+s%" from 0 up, "s%" below.
std::string TotalBoost(float sum);
// One boost, green from 0 up and red below.
std::string ColouredBoost(float boost);
// A demand per minute to two decimals with its resource's inline sprite: " <sprite=n> /m".
std::string Demand(float perMinute, int sprite);
}  // namespace ToolTipTexts

// The content of one tooltip, filled on its first frame and, but for the tokens, every frame after.
class ToolTipContent : public platform::Component {
public:
    platform::Ref<ManagerIncome> managerIncome;  // found through the registries when unset
    platform::Ref<ThisPanelToolTip2> toolTip;    // the holder on its own object, when unset

    void OnFirstFrame() override;
    void OnFrame() override;
    virtual void UpdateData() = 0;

protected:
    virtual bool EveryFrame() const { return true; }
    static void Write(platform::GameObject* field, const std::string& text);
    ManagerIncome* Income();
    ThisPanelToolTip2* Holder();
};

class ToolTipCans : public ToolTipContent {
public:
    void UpdateData() override;
};

class ToolTipTokens : public ToolTipContent {
public:
    void UpdateData() override;

protected:
    bool EveryFrame() const override { return false; }  // keeps the value it opened with
};

class ToolTipHobo : public ToolTipContent {
public:
    void UpdateData() override;
};

// The three stock tooltips share their rows; each reads its own bar and demand.
class ToolTipStock : public ToolTipContent {
public:
    platform::Ref<ThisBar> boostBar;

    void OnFirstFrame() override;
    void UpdateData() override;
    void UpdateBarData();

protected:
    virtual ThisBar* Bar() = 0;
    virtual float Stock() = 0;
    virtual float Demand() = 0;
    virtual std::string Value() { return ToolTipTexts::Whole(Stock()); }
    virtual bool ShowsBoosts() const { return true; }
};

class ToolTipAlcohol : public ToolTipStock {
protected:
    ThisBar* Bar() override;
    float Stock() override;
    float Demand() override;
};

class ToolTipTabaco : public ToolTipStock {
protected:
    ThisBar* Bar() override;
    float Stock() override;
    float Demand() override;
};

class ToolTipScrap : public ToolTipStock {
protected:
    ThisBar* Bar() override;
    float Stock() override;
    float Demand() override;
    std::string Value() override;
    bool ShowsBoosts() const override { return false; }
};

class ToolTipProduction : public ToolTipContent {
public:
    platform::Ref<platform::GameObject> demandAlcohol, demandTabaco, demandScrap;

    void UpdateData() override;
    void UpdateBarDataDemand();
};
